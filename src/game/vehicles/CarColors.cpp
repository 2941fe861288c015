#include "game/vehicles/CarColors.h"

using namespace engine;

namespace {

// Our materials have no shaders: how a surface is drawn besides its colour
// is its glow and pattern, and that is what travels with the colour.
void Paint(Material& target, const Material& source)
{
    target.color = source.color;
    target.emission = source.emission;
    target.checker = source.checker;
    target.checkerColor = source.checkerColor;
}

}  // namespace

void CarColors::Start()
{
    if (skinPlate) skinMat = skinPlate->material();
    if (facePlate) faceMat = facePlate->sharedMaterial;
}

void CarColors::Update()
{
    if (skinPlate) skinMat = skinPlate->sharedMaterial;
    if (facePlate) faceMat = facePlate->sharedMaterial;
    // An index outside the list has no colour to give.
    if (skinColorCurrentIndex < 0 || skinColorCurrentIndex >= static_cast<int>(skinColors.size())) return;
    const MaterialRef& chosen = skinColors[skinColorCurrentIndex];
    if (!chosen) return;
    if (skinMat) Paint(*skinMat, *chosen);
    if (faceMat) Paint(*faceMat, *chosen);
}
