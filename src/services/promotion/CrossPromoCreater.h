#pragma once
// A promoted game: the pictures, texts and store id of one cross-promotion
// card. Cards are data assets stored under `kResourceFolder`.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

struct CrossPromoCreater {
    static constexpr const char* kResourceFolder = "Cross Promotions/Cards";

    engine::SpriteRef sprite_Icon;
    engine::SpriteRef sprite_Icon_IOS;
    // The dialog background; the promo picture stands in when it is absent.
    engine::SpriteRef sprite_BG;
    engine::SpriteRef sprite_Promo;
    std::string game_Title;
    std::string game_Discription;
    // The store package id: the store link and the installed check.
    std::string bundle_Id;
    std::string ios_GameID;
    float ratings_Android = 0.0f;
    float ratings_IOS = 0.0f;
    // Set each time the card is shown: whether it stands in for a rewarded ad.
    bool isRewarded = false;
};

using CrossPromoCard = std::shared_ptr<CrossPromoCreater>;
