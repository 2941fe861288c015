#pragma once
// The full-screen card of a promoted game: artwork, title, description, a
// button to its store page and a close button. Standing in for a rewarded ad,
// the close button unlocks only after a countdown and closing grants the
// reward; otherwise closing tells the ad controller the ad it replaced closed.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/promotion/CrossPromoCreater.h"

class CrossPromotionDialog : public engine::Behaviour {
public:
    static constexpr int kRewardCountdownSeconds = 5;
    // Horizontal distance of the panel from the screen edge when it sits
    // beside a native banner.
    static constexpr float kBesideBannerOffset = 60.0f;

    engine::Ref<engine::Image> crossPromoBG;
    engine::Ref<engine::Image> img_BG;
    engine::Ref<engine::Image> img_Icon;
    engine::Ref<engine::Image> crossImage;
    engine::Ref<engine::Text> txt_Title;
    engine::Ref<engine::Text> txt_Discription;
    engine::Ref<engine::Text> closeText;
    engine::Ref<engine::Text> rewardedTimer;
    engine::Ref<engine::Button> btn_Get;
    engine::Ref<engine::Button> btn_Cross;
    engine::Ref<engine::Button> btn_cross_Menu;
    engine::Ref<engine::GameObject> giftIcon;
    engine::Ref<engine::RectTransform> crossPromoObj;

    bool isRewarded = false;
    std::string bundleId;
    std::string appID;

    void SetCrossPromotion(const CrossPromoCreater& crossPromo);
    void GetGame();
    void CloseAd();
    void HideNativeBanner();
    engine::Routine StartRewarded();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void SubscribeHideNativeBanner();
    void UnsubscribeHideNativeBanner();

    engine::DelegateToken nativeBannerShown_;
};
