#include "content/PatrolRig.h"

#include "content/DrivableCar.h"
#include "content/GarageCatalog.h"
#include "content/Lamps.h"
#include "content/LightBar.h"
#include "content/ModelKit.h"
#include "content/ShapeKit.h"
#include "game/vehicles/CarColors.h"
#include "game/vehicles/CarMotor.h"
#include "game/vehicles/Skidmarks.h"
#include "platform/core/GroundMarks.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kPolice{0.1f, 0.2f, 0.55f, 1.0f};

GameObject* Car(Transform* parent)
{
    DrivableCar::Parts parts = DrivableCar::Build(PatrolRig::kCar, parent, {0, 0.8f, 0}, ModelKit::kPatrolCar, kPolice);
    GameObject* car = parts.car;
    car->tag = PatrolRig::kCarTag;
    Transform* t = car->transform();
    // The light bar's two lamps, on the roof of the lowered body, lit by the bar alone.
    auto* bar = car->AddComponent<LightBar>();
    for (bool isRed : {true, false}) {
        auto* lamp = ModelKit::Model(isRed ? "LightRed" : "LightBlue", parts.body->transform(), ModelKit::kPatrolCar,
                                     isRed ? "LightBarRed" : "LightBarBlue", {isRed ? -0.35f : 0.35f, 1.57f, -0.3f})
                         ->GetComponent<ModelRenderer>();
        lamp->glow = 0.0f;
        (isRed ? bar->red : bar->blue) = lamp->material();
    }
    // The bar's light reaches the road round the car by day and by night.
    for (bool isRed : {true, false}) {
        GameObject* glow = ShapeKit::Point(isRed ? "LightRedGlow" : "LightBlueGlow", t, {isRed ? -0.6f : 0.6f, 1.9f, -0.3f});
        auto* light = glow->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = isRed ? Color(1.0f, 0.15f, 0.1f, 1.0f) : Color(0.2f, 0.35f, 1.0f, 1.0f);
        light->range = 9.0f;
        (isRed ? bar->redLight : bar->blueLight) = light;
    }
    Lamps::Headlights(t, 2.1f, 0.7f);
    // The inspector is at the wheel from the start: there is no getting in.
    parts.motor->hasDriver = true;
    // The body in the colour bought in the garage.
    auto* paint = car->AddComponent<CarColors>();
    paint->skinPlate = parts.body;
    GarageCatalog::Paint(*paint);
    return car;
}

}  // namespace

void PatrolRig::Start(Vector3 position, float yawDegrees) const
{
    if (!car || !root) return;
    car->transform()->set_position(position);
    car->transform()->set_rotation(Quaternion::Euler(0, yawDegrees, 0));
    if (camera) camera->transform()->set_position(position + Quaternion::Euler(0, yawDegrees, 0) * Vector3{0, 2.5f, -7.0f});
    root->SetActive(true);
    car->SetActive(true);
    if (camera) camera->SetActive(true);
}

PatrolRig PatrolRig::Build(Transform* parent)
{
    PatrolRig rig;
    GameObject* root = ShapeKit::Point(kRig, parent);
    GameObject* marks = ShapeKit::Point("Skidmarks", root->transform());
    marks->AddComponent<GroundMarks>();
    marks->AddComponent<Skidmarks>();
    // The car is an object of its own, beside the rig: the chase camera reads
    // the car's motion from the body on the root of what it follows.
    GameObject* car = Car(parent);

    GameObject* chase = DrivableCar::ChaseCamera(parent, car->transform(), {0, 2.5f, -7});
    rig.listener = chase->AddComponent<AudioListener>();

    root->SetActive(false);
    car->SetActive(false);
    chase->SetActive(false);
    rig.root = root;
    rig.car = car;
    rig.camera = chase;
    return rig;
}

}  // namespace content
