#pragma once
// The star-rating dialog: it pauses the game, lights the stars up to the one
// pressed, and on rate records a high rating and starts the store-review
// step; any rating then closes it and resumes the game.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class NativeAndroidRateDialogListener : public engine::Behaviour {
public:
    // Star numbers above this one count as a high rating.
    static constexpr int kHighRatingAbove = 2;

    engine::Ref<engine::Text> title;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::SpriteRef activeStar;
    engine::SpriteRef passiveStar;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::GameObject> finalPanel;
    int index = 1;

    void Start() override;

    // `starIndex` is the pressed star's own object; its name is its number.
    void starsClicked(engine::GameObject* starIndex);
    void rateInStoreClicked();
    void laterBtnClicked();
};
