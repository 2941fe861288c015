// The services' overlay in a window: the simulated network's full-screen ad
// card and banner, and the consent form, drawn and answered with presses.
#include "platform/render/ServiceOverlay.h"

#include <gtest/gtest.h>

#include <atomic>

#include "support/window/WindowTest.h"
#include "platform/core/JsonValue.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdSize.h"
#include "platform/services/BannerView.h"
#include "platform/services/ConsentService.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

namespace {

using engine::Color;
using engine::ServiceOverlay;
using engine::Vector2;
using render_test::Near;

// Expected in the corner of the ad card and on the consent button, so a pixel of this colour shows
// that the overlay was drawn.
const Color kAccent{0.16f, 0.42f, 0.86f};

class ServiceOverlayTest : public render_test::WindowTest {
protected:
    ServiceOverlayTest()
    {
        // The waits in the tests must outlast these delays: initialising takes 0.1 s against a
        // wait of 0.3, and loading 0.2 s against 0.5. Equal min and max leave no spread in the
        // loading time.
        engine::Settings& s = engine().settings();
        s.Set("adNetwork.initLatency", 0.1);
        s.Set("adNetwork.loadLatency", engine::JsonValue::Parse(R"({"min": 0.2, "max": 0.2})").value());
        s.Set("adNetwork.rewardedLength", 2.0);
        s.Set("consent.requireConsent", true);
        s.Set("consent.latency", 0.1);
    }
    void SetUp() override
    {
        WindowTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the camera is made.
        if (IsSkipped() || HasFatalFailure()) return;
        MakeCamera({0, 0, -5}, {0, 0, 0});
    }
    engine::AdNetwork& network() { return engine().GetSystem<engine::AdNetwork>(); }
    void Initialize()
    {
        network().Initialize([](const engine::InitializationStatus&) {});
        Seconds(0.3);
        ASSERT_TRUE(network().initialized());
    }
    // True means the overlay took the press, false that it is left to the game. The point is in
    // the same coordinates as the layout's rectangles, with y growing upwards.
    bool Press(Vector2 at) { return ServiceOverlay::HandlePress(engine(), at, width_, height_); }
    engine::ServiceOverlayLayout layout() const { return ServiceOverlay::LayoutFor(width_, height_); }
};

TEST_F(ServiceOverlayTest, AFullScreenAdIsACardThatClosesWithItsButton)
{
    Initialize();
    auto ad = engine::InterstitialAd::Create("interstitial-unit");
    std::atomic<int> closed{0};
    ad->OnAdClosed.Add([&closed] { ++closed; });
    ad->Load({});
    Seconds(0.5);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    Seconds(0.1);
    ASSERT_TRUE(network().presentation());
    EXPECT_TRUE(ServiceOverlay::Modal(engine()));

    const auto l = layout();
    const engine::PixelImage card = Render(1);
    // Probes four pixels in from the card's left and top edges; yMax is the top because y grows
    // upwards.
    EXPECT_TRUE(Near(card.AtScreen(static_cast<int>(l.card.x) + 4, static_cast<int>(l.card.yMax()) - 4), kAccent));
    EXPECT_LT(card.AtScreen(2, 2)[0], 20) << "the game behind is covered";

    // Taking a press and acting on it are separate: this one is swallowed, yet the ad must still
    // be up afterwards. Only the close button ends it.
    EXPECT_TRUE(Press(l.card.center())) << "the card takes every press";
    Seconds(0.1);
    EXPECT_TRUE(network().presentation());
    EXPECT_TRUE(Press(l.close.center()));
    Seconds(0.1);
    EXPECT_FALSE(network().presentation());
    EXPECT_EQ(closed.load(), 1);
    EXPECT_FALSE(ServiceOverlay::Modal(engine()));
    // The same pixel as before, now without the card's colour, shows that closing also stops the
    // drawing.
    EXPECT_FALSE(Near(Render(1).AtScreen(static_cast<int>(l.card.x) + 4, static_cast<int>(l.card.yMax()) - 4), kAccent));
}

TEST_F(ServiceOverlayTest, ARewardedAdOffersNoCloseUntilItHasEarned)
{
    Initialize();
    auto ad = engine::RewardedAd::Create("rewarded-unit");
    ad->Load({});
    Seconds(0.5);
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    Seconds(0.1);
    ASSERT_TRUE(network().presentation());
    const auto l = layout();
    // Only about 0.1 s of the 2 s set as the rewarded length has passed, so the press is taken but
    // closes nothing.
    EXPECT_TRUE(Press(l.close.center()));
    Seconds(0.1);
    EXPECT_TRUE(network().presentation()) << "closed before its length";
    // Together with the time already shown this passes the 2 s length, after which closing becomes
    // available.
    Seconds(2.0);
    ASSERT_TRUE(network().closeAvailable());
    EXPECT_TRUE(Press(l.close.center()));
    Seconds(0.1);
    EXPECT_FALSE(network().presentation());
}

TEST_F(ServiceOverlayTest, BannersShowWhereTheySitAndTakeTheirClicks)
{
    Initialize();
    auto banner = engine::BannerView::Create("banner-unit", engine::AdSize::Banner(), engine::AdPosition::Bottom);
    std::atomic<int> opened{0};
    banner->OnAdOpening.Add([&opened] { ++opened; });
    banner->LoadAd({});
    Seconds(0.5);
    ASSERT_EQ(network().VisibleBanners().size(), 1u);
    const engine::Rect r = banner->screenRect();
    const engine::PixelImage image = Render(1);
    EXPECT_TRUE(Near(image.AtScreen(static_cast<int>(r.x) + 3, static_cast<int>(r.center().y)), Color(0.12f, 0.13f, 0.18f)));
    // Unlike the card, a banner claims only its own rectangle and leaves the rest of the window to
    // the game.
    EXPECT_FALSE(ServiceOverlay::Modal(engine()));
    EXPECT_FALSE(Press({r.center().x, r.yMax() + 10})) << "above the banner the game gets the press";
    EXPECT_TRUE(Press(r.center()));
    Seconds(0.1);
    EXPECT_EQ(opened.load(), 1);
    banner->Hide();
    Seconds(0.1);
    // The very point that was taken before now falls through, so hiding a banner must also give up
    // its press area.
    EXPECT_FALSE(Press(r.center()));
}

TEST_F(ServiceOverlayTest, TheConsentFormRecordsTheAnswerPressed)
{
    auto& consent = engine().GetSystem<engine::ConsentService>();
    // The steps depend on each other: the update makes a form available, loading hands it to the
    // callback, and only Show presents it. Each request is given 0.3 s, as its answer is delayed
    // by the latency of 0.1 s.
    consent.RequestConsentInfoUpdate({}, {});
    Seconds(0.3);
    ASSERT_TRUE(consent.IsConsentFormAvailable());
    bool dismissed = false;
    // The inner callback runs when the form is dismissed, well after this call returns, so the
    // flag it captures by reference has to live until then.
    consent.LoadConsentForm([&](std::shared_ptr<engine::ConsentForm> form, std::optional<engine::FormError>) {
        form->Show([&](std::optional<engine::FormError>) { dismissed = true; });
    });
    Seconds(0.3);
    ASSERT_TRUE(consent.formPresented());
    const auto l = layout();
    const engine::PixelImage image = Render(1);
    EXPECT_TRUE(Near(image.AtScreen(static_cast<int>(l.consent.x) + 3, static_cast<int>(l.consent.y) + 3), kAccent));
    EXPECT_TRUE(ServiceOverlay::Modal(engine()));

    EXPECT_TRUE(Press(l.doNotConsent.center()));
    Seconds(0.3);
    EXPECT_FALSE(consent.formPresented());
    EXPECT_TRUE(dismissed);
    // Obtained means that an answer was given, not that it was yes: a refusal ends in the same
    // status, and only the stored choice tells them apart.
    EXPECT_EQ(consent.consentStatus(), engine::ConsentStatus::Obtained);
    EXPECT_EQ(engine().GetSystem<engine::PrefsStore>().GetString(engine::ConsentService::kChoiceKey), "DO_NOT_CONSENT");
}

}  // namespace
