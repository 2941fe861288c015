#pragma once
// The scene objects of the profile popup: its animator (whose object is the
// popup), the name entry, the avatar list with a selection marker per avatar,
// and where the chosen name and picture are shown.
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

struct EnterNameAndAvatar {
    engine::Ref<engine::Animator> myAnim;
    // Names of the opening and closing states, each playing a clip of the same name.
    std::string animOpen;
    std::string animClose;
    engine::Ref<engine::Button> continueBtn;
    engine::Ref<engine::InputField> field;
    // By avatar index.
    std::vector<engine::Ref<engine::GameObject>> selectIcons;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Image> SelectedAvatar;
    // By avatar index.
    std::vector<engine::SpriteRef> totalAvatar;
    engine::Ref<engine::Text> PlayerName;
};
