/*
 * Aims the object at a camera through LookCam, called from either Start or Update depending on the
 * flag, not both.
 */
#include "game/vehicles/LookAtCamera.h"

#include "platform/core/Transform.h"

using namespace engine;

void LookAtCamera::Start()
{
    if (!lookAtCamera) lookAtCamera = Camera::main();
    if (lookOnlyOnAwake) LookCam();
}

void LookAtCamera::Update()
{
    if (!lookOnlyOnAwake) LookCam();
}

void LookAtCamera::LookCam()
{
    if (lookAtCamera) transform()->LookAt(lookAtCamera->transform()->position());
}
