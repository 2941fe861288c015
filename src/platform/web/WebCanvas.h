#pragma once
// The page's canvas with its WebGL 2 context (OpenGL ES 3.0, what the
// renderer's shaders are written for on the web). The drawing buffer follows
// the element's size on the screen in device pixels, so a phone draws sharp.
#include <memory>
#include <string>

namespace engine {

class WebCanvas {
public:
    // Opens the canvas `selector` names (e.g. "#canvas") and makes its context current.
    static std::unique_ptr<WebCanvas> Open(const std::string& selector, std::string* error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // After a frame is drawn: makes it opaque, so the browser shows it as drawn.
    void Present();
    // Sizes the drawing buffer to the element; true when that changed its size.
    bool Fit();
    // The drawing buffer, in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Drawing-buffer pixels per CSS pixel of the element.
    double pixelRatio() const { return pixelRatio_; }
    const std::string& selector() const { return selector_; }
    // "renderer name, GL version" as the browser reports them.
    const std::string& description() const { return description_; }

private:
    WebCanvas(std::string selector, int context) : selector_(std::move(selector)), context_(context) {}

    std::string selector_;
    int context_;
    int width_ = 0;
    int height_ = 0;
    double pixelRatio_ = 1.0;
    std::string description_;
};

}  // namespace engine
