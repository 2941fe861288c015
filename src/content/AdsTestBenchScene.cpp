/*
 * Builds a screen of ad controls from a table. Build first creates the controller object, then a
 * canvas carrying TestingAds, and lays out one button per kButtons entry, each bound to a
 * TestingAds method. A text label to the right of the buttons is handed to TestingAds as its
 * debugText. Register adds the resources first and then gives Build to the scene system under
 * kName.
 */
#include "content/AdsTestBenchScene.h"

#include <string>

#include "ads/AdController.h"
#include "ads/AdPanels.h"
#include "content/UiKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"
#include "services/analytics/TrelixAnalysisManager.h"
#include "services/device/BannerBgManager.h"
#include "services/device/GDPRScript.h"
#include "services/device/WebsiteSettings.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/InappReviewManager.h"
#include "services/promotion/PromotionResources.h"
#include "services/promotion/TestingAds.h"

using namespace engine;

namespace content {

namespace {

// A caption paired with a pointer to a TestingAds method. The table needs no instance; the object
// is supplied when the button is pressed.
struct BenchButton {
    const char* caption;
    void (TestingAds::*operation)();
};

// In columns: banners, then requests, then shows and the internet check.
const BenchButton kButtons[] = {
    {"Show Banner", &TestingAds::ShowBanner},
    {"Hide Banner", &TestingAds::HideBanner},
    {"Destroy Banner", &TestingAds::DestroyBanner},
    {"Show Adaptive", &TestingAds::ShowAdaptiveBanner},
    {"Hide Adaptive", &TestingAds::HideAdaptiveBanner},
    {"Destroy Adaptive", &TestingAds::DestroyAdaptiveBanner},
    {"Show Native", &TestingAds::ShowNativeBanner},
    {"Hide Native", &TestingAds::HideNativeBanner},
    {"Destroy Native", &TestingAds::DestroyNativeBanner},
    {"Request Static", &TestingAds::RequestStaticAd},
    {"Request Interstitial", &TestingAds::RequestInterstitilAd},
    {"Request Rewarded", &TestingAds::RequestRewardedAd},
    {"Request Rewarded Interstitial", &TestingAds::RequestRewardedInterstitialAd},
    {"Show Static", &TestingAds::ShowStaticAd},
    {"Show Interstitial", &TestingAds::ShowInterstitilAd},
    {"Show Rewarded", &TestingAds::ShowRewardedAd},
    {"Show Rewarded Interstitial", &TestingAds::ShowRewardedInterstitialAd},
    {"Check Internet", &TestingAds::CheckInternet},
};

// Entries fill a column downwards before the next one starts, so the 18 buttons stand as 7, 7 and
// 4. More than 21 would need a fourth column, which is where the log label begins.
constexpr int kRows = 7;
constexpr float kButtonWidth = 250, kButtonHeight = 60, kGap = 14;

// The controller and the companions the bench drives, for a bench started on
// its own; a controller already running keeps its place and this one goes.
// It carries no event receiver: the receiver moves the app on to the next
// scene once the ad network is ready, which would leave the bench.
void BuildController()
{
    GameObject* go = GameObject::Create(AdsTestBenchScene::kController);
    go->AddComponent<TrelixAnalysisManager>();
    auto* promotions = go->AddComponent<CrossPromoManager>();
    promotions->FetchCrossPromos();
    go->AddComponent<BannerBgManager>();
    go->AddComponent<InappReviewManager>();
    go->AddComponent<GDPRScript>();
    auto* controller = go->AddComponent<AdController>();
    controller->showCrossPromotions = true;
    controller->showBannerBackground = true;
    // Looks up the component added to this same object above, so TrelixAnalysisManager has to be
    // added before this line.
    controller->analyticsHandler = go->GetComponent<TrelixAnalysisManager>();
    // The counters, the reward confirmation and the dialogs the full-screen
    // and rewarded ads are shown behind.
    AdPanels::Attach(*controller);
}

}  // namespace

void AdsTestBenchScene::Build()
{
    BuildController();

    GameObject* root = UiKit::CanvasRoot("BenchCanvas", 0);
    auto* bench = root->AddComponent<TestingAds>();
    // The canvas is created under another name and takes the name that lookups use here.
    root->name = kBench;
    // The click handlers hold this reference rather than the raw pointer, so a press after the
    // bench is destroyed does nothing.
    Ref<TestingAds> self = bench;

    for (int i = 0; i < static_cast<int>(std::size(kButtons)); ++i) {
        // Entry 9 gives column 1, row 2, so its top-left corner is at x = 14 + 264 = 278 and y =
        // -14 - 2 * 74 = -162; y is negative going down from the top.
        const int column = i / kRows, row = i % kRows;
        RectTransform* rt = UiBuild::Node(kButtons[i].caption, root->transform(), UiBuild::kTopLeft,
                                          {kGap + column * (kButtonWidth + kGap), -kGap - row * (kButtonHeight + kGap)},
                                          {kButtonWidth, kButtonHeight}, UiBuild::kTopLeft);
        rt->gameObject()->AddComponent<Image>()->set_color(Color(0.2f, 0.35f, 0.55f));
        auto* button = rt->gameObject()->AddComponent<Button>();
        auto operation = kButtons[i].operation;
        button->onClick.AddListener([self, operation] {
            if (self) (self.get()->*operation)();
        });
        UiBuild::Label(UiBuild::Stretch("Label", rt->transform()), kButtons[i].caption, 20);
    }

    // The label starts after three columns, at 14 + 3 * 264 = 806, and takes what is left of a
    // 1280 by 720 layout: 460 wide and 692 high.
    const float logX = kGap + 3 * (kButtonWidth + kGap);
    RectTransform* log = UiBuild::Node(kLogLabel, root->transform(), UiBuild::kTopLeft, {logX, -kGap},
                                       {1280 - logX - kGap, 720 - 2 * kGap}, UiBuild::kTopLeft);
    auto* label = log->gameObject()->AddComponent<Text>();
    label->set_fontSize(18);
    // The log only displays text, so it is kept from catching presses.
    label->set_raycastTarget(false);
    bench->debugText = label;
}

int AdsTestBenchScene::Register(SceneSystem& scenes)
{
    TrelixInternetAvailability::WebsiteSettings::Register();
    PromotionResources::Register();
    return scenes.Register(kName, &Build);
}

}  // namespace content
