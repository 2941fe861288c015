#pragma once
// A camera: where the view is, its lens, and the conversions between screen
// pixels (origin bottom-left), viewport units (0..1) and the world. The view
// looks along the transform's forward; z of a screen or viewport point is the
// distance in front of the camera.
#include <optional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ray.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {

class Camera final : public Behaviour {
public:
    // The first enabled camera on an active object tagged "MainCamera"; null when none.
    static Camera* main();
    // Every enabled camera on an active object, by depth (lowest first, drawn first).
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void set_fieldOfView(float degrees);
    float nearClipPlane() const { return nearClipPlane_; }
    void set_nearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void set_farClipPlane(float d) { farClipPlane_ = d; }
    bool orthographic() const { return orthographic_; }
    void set_orthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }  // half the view's height in world units
    void set_orthographicSize(float size) { orthographicSize_ = size; }
    float depth() const { return depth_; }
    void set_depth(float d) { depth_ = d; }

    // Width over height: the screen's unless set; ResetAspect follows the screen again.
    float aspect() const;
    void set_aspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

private:
    // Camera-space half extents of the view at distance 1 (perspective) or at any distance (orthographic).
    Vector2 HalfExtents() const;

    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    std::optional<float> aspect_;
};

}  // namespace engine
