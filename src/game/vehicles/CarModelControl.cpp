/*
 * Plays the door swings that CarEntryController starts: its SwingDoor sets the flag, start time
 * and duration, and LateUpdate turns the door until that time has run out.
 */
#include "game/vehicles/CarModelControl.h"

#include "game/vehicles/CarMotor.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"

using namespace engine;

void CarModelControl::Start()
{
    collider = GetComponent<MeshCollider>();
    carMotor = GetComponent<CarMotor>();
}

void CarModelControl::LateUpdate()
{
    const float now = Time::time();
    for (EntryPoint& point : entryPoints) {
        if (!point.hasDoor || point.animator || !(point.enter || point.exit)) continue;
        if (now > point.startTime + point.curveDuration) {
            point.enter = false;
            point.exit = false;
            continue;
        }
        const AnimationCurve& curve = point.exit ? point.exitCurve : point.enterCurve;
        // The curve is read by seconds since the start, and its value is the angle in degrees.
        const float degrees = curve.Evaluate(now - point.startTime);
        if (point.doorModel) point.doorModel->set_localRotation(Quaternion::AngleAxis(degrees, point.hingeAxis));
    }
}
