#pragma once
// Paints the car: the body plate gets its own copy of its material, the face
// plate keeps the material it shares with other objects, and every frame
// both take the colour of the chosen entry of `skinColors`.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"
#include "platform/model/ModelRenderer.h"

class CarColors : public engine::Behaviour {
public:
    engine::Ref<engine::ModelRenderer> skinPlate;
    engine::Ref<engine::ModelRenderer> facePlate;
    engine::MaterialRef skinMat;
    engine::MaterialRef faceMat;
    std::vector<engine::MaterialRef> skinColors;
    int skinColorCurrentIndex = 0;
    int skinColorOldIndex = 0;  // kept with the car's setup; nothing reads it

    void Start() override;
    void Update() override;
};
