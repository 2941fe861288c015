/*
 * Poses the virtual cameras first, then steps the brains, so a brain shows poses of this frame and
 * not the last.
 */
#include "platform/camera/CameraSystem.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"

namespace engine {

void CameraSystem::AfterLateUpdate()
{
    for (VirtualCamera* v : FindObjectsOfType<VirtualCamera>()) v->UpdatePose();
    for (CameraBrain* brain : FindObjectsOfType<CameraBrain>()) brain->ManualUpdate();
}

}  // namespace engine
