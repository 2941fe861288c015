#pragma once
// The garage of the level selection: the patrol car's colours and the
// avatars for sale, each with its price or whether it is owned, the balance,
// the answer to the last purchase and the way back to the menu. The adaptive
// banner stands in for the standard one while the garage is open.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

class Garage;
class SaveManager;

namespace content {

class GaragePanel {
public:
    static constexpr const char* kPanel = "GaragePanel";
    static constexpr const char* kOpenButton = "GarageButton";
    static constexpr const char* kCloseButton = "GarageClose";
    static constexpr const char* kMessage = "GarageMessage";
    static constexpr const char* kBalance = "GarageBalance";

    static std::string ColourButton(int colour);
    static std::string AvatarButton(int avatar);

    // The panel (inactive) under `root` and its Garage, and the button on
    // `menu` that opens it in the menu's place.
    static Garage* Build(engine::Transform* root, engine::GameObject* menu, SaveManager* save,
                         const std::vector<engine::SpriteRef>& avatars);
};

}  // namespace content
