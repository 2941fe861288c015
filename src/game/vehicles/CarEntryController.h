#pragma once
// The driver's get-in and get-out: a secondary-button press next to the
// car's driver door seats the driver (hidden, in the car, which then has a
// driver), a press while seated sets the driver down beside the door again
// and parks the car. The driver door swings each time, and the chase camera
// takes over from the on-foot camera while driving.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class CarMotor;
struct EntryPoint;

class CarEntryController : public engine::Behaviour {
public:
    engine::Ref<CarMotor> targetCar;
    bool insideVehicle = false;
    float reach = 3.0f;  // how near the driver door a press gets the driver in
    engine::Ref<engine::GameObject> chaseCamera;
    engine::Ref<engine::GameObject> onFootCamera;

    void Start() override;
    void Update() override;
    void GetIn();
    void GetOut();

private:
    EntryPoint* DriverDoor() const;
    void SwingDoor(bool getIn);
    void Show(bool visible);
    void ShowCameras();
};
