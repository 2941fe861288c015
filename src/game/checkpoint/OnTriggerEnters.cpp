/*
 * Counts the list entries that contain the collider's tag and raises the enter or exit event that
 * many times.
 */
#include "game/checkpoint/OnTriggerEnters.h"

#include "platform/physics/Collider.h"

using namespace engine;

int OnTriggerEnters::Matches(const std::string& tag) const
{
    int n = 0;
    // With entries "Car" and "CarFront", a collider tagged "Car" counts 2, while one tagged
    // "CarFront" counts 1.
    for (const std::string& entry : tags)
        if (entry.find(tag) != std::string::npos) ++n;
    return n;
}

void OnTriggerEnters::OnTriggerEnter(Collider& other)
{
    for (int n = Matches(other.tag()); n > 0; --n) Triggerenter.Invoke();
}

void OnTriggerEnters::OnTriggerExit(Collider& other)
{
    for (int n = Matches(other.tag()); n > 0; --n) exitTriggerEnter.Invoke();
}
