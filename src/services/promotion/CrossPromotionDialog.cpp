/*
 * Fills the dialog from one card, places it around the native banner and runs its closing rules.
 * SetCrossPromotion is the entry point: it chooses the position, copies the texts and ids, wires
 * the buttons and either starts the reward countdown or unlocks closing at once. While the panel
 * is centred, a subscription keeps hiding the native banner until the dialog is disabled or
 * destroyed. CloseAd removes the dialog through the manager and then reports to the ad controller
 * according to isRewarded and the current ad type.
 */
#include "services/promotion/CrossPromotionDialog.h"

#include "adapi/AdConstants.h"
#include "adapi/AdPlacement.h"
#include "platform/core/Screen.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/StorePage.h"

using namespace engine;

namespace {
void SetActive(const Ref<GameObject>& go, bool active)
{
    if (go) go->SetActive(active);
}
template <class T>
void SetActive(const Ref<T>& component, bool active)
{
    if (component) component->gameObject()->SetActive(active);
}
void SetInteractable(const Ref<Button>& button, bool interactable)
{
    if (button) button->set_interactable(interactable);
}
void SetSprite(const Ref<Image>& image, const SpriteRef& sprite)
{
    if (image) image->set_sprite(sprite);
}
void SetText(const Ref<Text>& label, const std::string& text)
{
    if (label) label->set_text(text);
}
// Anchors and pivot share one point, so the offset is the gap between matching edges. Anchor (1,
// 0.5) with offset (-60, 0) puts the panel's right edge 60 units inside the parent's right edge,
// centred vertically.
void Place(RectTransform& panel, Vector2 anchor, Vector2 offset)
{
    panel.set_anchorMin(anchor);
    panel.set_anchorMax(anchor);
    panel.set_pivot(anchor);
    panel.set_anchoredPosition(offset);
}
}  // namespace

void CrossPromotionDialog::SetCrossPromotion(const CrossPromoCreater& crossPromo)
{
    AdPlacement* controller = AdPlacement::current.get();
    // Without a controller, -1 matches neither corner and the panel ends up centred.
    const int nativePosition = controller ? static_cast<int>(controller->nativebannerPosition) : -1;
    // Positions of the ad controller's banners: 4 bottom-left, 5 bottom-right.
    constexpr int kBottomLeft = 4, kBottomRight = 5;
    const bool landscapeLeft = Screen::orientation() == Screen::ScreenOrientation::LandscapeLeft;
    // The panel takes the side opposite the banner: a bottom-left banner sends it to the right
    // edge, a bottom-right one to the left. The banner can then stay visible.
    if (crossPromoObj && landscapeLeft && nativePosition == kBottomLeft) {
        Place(*crossPromoObj, {1.0f, 0.5f}, {-kBesideBannerOffset, 0.0f});
    } else if (crossPromoObj && landscapeLeft && nativePosition == kBottomRight) {
        Place(*crossPromoObj, {0.0f, 0.5f}, {kBesideBannerOffset, 0.0f});
    } else {
        // A centred panel leaves no room for the banner. Hiding it once is not enough, since it
        // may be shown again while the dialog is open, so the show event is followed too.
        HideNativeBanner();
        SubscribeHideNativeBanner();
        if (crossPromoObj) Place(*crossPromoObj, {0.5f, 0.5f}, {0.0f, 0.0f});
    }

    SetActive(crossPromoObj, true);
    AdConstants::IsAdWasShowing = true;

    SetSprite(crossPromoBG, crossPromo.sprite_BG ? crossPromo.sprite_BG : crossPromo.sprite_Promo);
    SetSprite(img_Icon, crossPromo.sprite_Icon);
    SetSprite(img_BG, crossPromo.sprite_Promo);
    SetText(txt_Title, crossPromo.game_Title);
    SetText(txt_Discription, crossPromo.game_Discription);
    bundleId = crossPromo.bundle_Id;
    appID = crossPromo.ios_GameID;
    isRewarded = crossPromo.isRewarded;

    Ref<CrossPromotionDialog> self = this;
    if (btn_Get) {
        // Old listeners go first, so filling the same dialog twice does not make one press act
        // twice.
        btn_Get->onClick.RemoveAllListeners();
        btn_Get->onClick.AddListener([self] {
            if (self) self->GetGame();
        });
    }
    if (btn_Cross) {
        btn_Cross->onClick.RemoveAllListeners();
        btn_Cross->onClick.AddListener([self] {
            if (self) self->CloseAd();
        });
    }

    // The close button is locked only on the rewarded path; here the other path undoes any lock
    // the prefab or an earlier fill left behind.
    if (isRewarded) {
        StartCoroutine(StartRewarded());
    } else {
        SetActive(rewardedTimer, false);
        SetActive(giftIcon, false);
        SetInteractable(btn_cross_Menu, true);
        SetInteractable(btn_Cross, true);
        SetActive(btn_Cross, true);
        SetActive(closeText, true);
    }
}

void CrossPromotionDialog::GetGame() { StorePage::Open(bundleId); }

void CrossPromotionDialog::CloseAd()
{
    if (CrossPromoManager::instance) CrossPromoManager::instance->DestroyCrossPromotion();
    AdPlacement* controller = AdPlacement::current.get();
    if (!controller) return;
    // The reward flag wins over the controller's ad type. For an ad type other than the two below,
    // the dialog closes without a report.
    if (isRewarded) {
        controller->GaveReward();
    } else if (controller->cur_AdType == AdPlacement::AdType::STATIC) {
        controller->StaticAdClosed();
    } else if (controller->cur_AdType == AdPlacement::AdType::INTERSTITIAL) {
        controller->VideoAdClosed();
    }
}

void CrossPromotionDialog::HideNativeBanner()
{
    AdPlacement* controller = AdPlacement::current.get();
    if (controller && controller->IsNativeBannerAdAvailable()) controller->HideBannerAd(AdPlacement::BannerAdTypes::NATIVE);
}

// Counts from 5 down to 0 with a one-second wait after each number, so the close button unlocks
// after about six seconds, not five.
Routine CrossPromotionDialog::StartRewarded()
{
    SetActive(rewardedTimer, true);
    SetActive(closeText, false);
    SetActive(giftIcon, true);
    SetInteractable(btn_cross_Menu, false);
    SetInteractable(btn_Cross, false);
    // The colour is read before dimming so its red, green and blue can be put back. Alpha ends at
    // 1 whatever it was before.
    const Color kept = crossImage ? crossImage->color() : Color::white();
    if (crossImage) crossImage->set_color(Color(kept.r, kept.g, kept.b, 0.5f));

    // Real seconds: a paused game does not hold the countdown.
    for (int n = kRewardCountdownSeconds; n >= 0; --n) {
        SetText(rewardedTimer, "REWARD IN " + std::to_string(n) + "s");
        co_await WaitForSecondsRealtime(1.0f);
    }

    SetActive(rewardedTimer, false);
    SetActive(closeText, true);
    SetActive(btn_Cross, true);
    SetActive(giftIcon, false);
    SetInteractable(btn_Cross, true);
    if (crossImage) crossImage->set_color(Color(kept.r, kept.g, kept.b, 1.0f));
    SetInteractable(btn_cross_Menu, true);
}

void CrossPromotionDialog::OnDisable() { UnsubscribeHideNativeBanner(); }

void CrossPromotionDialog::OnDestroy() { UnsubscribeHideNativeBanner(); }

void CrossPromotionDialog::SubscribeHideNativeBanner()
{
    // The token doubles as the "subscribed" flag, so repeated fills keep a single entry in the
    // event list.
    if (nativeBannerShown_) return;
    Ref<CrossPromotionDialog> self = this;
    nativeBannerShown_ = AdPlacement::nativeBannerShowMethod.Add([self] {
        if (self) self->HideNativeBanner();
    });
}

void CrossPromotionDialog::UnsubscribeHideNativeBanner()
{
    if (!nativeBannerShown_) return;
    // The event list is class-wide: it outlives the controller, so the entry
    // is removed whether or not a controller still exists.
    AdPlacement::nativeBannerShowMethod.Remove(nativeBannerShown_);
    // Clearing the token makes the second call harmless when OnDestroy follows OnDisable.
    nativeBannerShown_ = {};
}
