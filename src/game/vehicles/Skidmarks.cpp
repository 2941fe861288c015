/*
 * Forwards skid segments to a GroundMarks component, which is found or added on first use.
 */
#include "game/vehicles/Skidmarks.h"

#include "platform/core/GameObject.h"

using namespace engine;

void Skidmarks::Awake() { Marks(); }

int Skidmarks::AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex)
{
    return Marks()->AddSection(position, normal, intensity, lastIndex);
}

const std::vector<GroundMarkSection>& Skidmarks::segments() const
{
    // A shared empty list lets this const reader return a reference without adding the component.
    static const std::vector<GroundMarkSection> none;
    return marks ? marks->sections() : none;
}

GroundMarks* Skidmarks::Marks()
{
    if (!marks) marks = GetComponent<GroundMarks>();
    if (!marks) marks = gameObject()->AddComponent<GroundMarks>();
    return marks.get();
}
