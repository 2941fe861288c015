/*
 * Drives the standard, adaptive and native banners through the ad controller and checks two
 * outcomes: the area the banner background reserves and the load records of the simulated network.
 * The fixture fixes the screen and translates a banner kind into the matching request, switch,
 * query and stored size, so one test body can run for several kinds. A test makes the controller
 * ready first, then changes a switch, the reachability or the fill rate, and only then asks for a
 * banner. Areas are mostly read before the next frame, load counts after a few frames.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AdsTest.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/services/NetworkEnvironment.h"
#include "services/device/BannerBgManager.h"

using namespace engine;
using ads_test::AdsTest;
using ads_test::EventCount;
using Banner = AdController::BannerAdTypes;

namespace {

// Equality is exact, which holds because the tests compare sizes that were set, not sums that
// could round.
struct Area {
    float width;
    float height;
    bool operator==(const Area&) const = default;
};

// Lets a failed comparison print "320 x 50" instead of raw bytes; it has to stay in the namespace
// of Area, where GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Area& a) { return os << a.width << " x " << a.height; }

// A 160 dpi screen: one density-independent point is one pixel. Sizes are read
// right after the controller sets them: the background's next drawing pass
// adds its border margins to the stored sizes.
class Banners : public AdsTest {
protected:
    Banners()
    {
        DeviceSystem& device = engine().GetSystem<DeviceSystem>();
        // This is a copy, so the edits below take effect only through set_profile; the fields not
        // touched here keep their values.
        DeviceProfile profile = device.profile();
        profile.dpi = 160.0f;
        profile.width = 1280;
        profile.height = 720;
        device.set_profile(profile);
    }
    // The background is switched on before the controller wakes up, and `more` runs after that, so
    // a test can still override it. An empty `more` has to be skipped, since calling an empty
    // std::function throws.
    AdController* Ready(const Configure& more = {})
    {
        return ReadyController([&](AdController& c) {
            c.showBannerBackground = true;
            if (more) more(c);
        });
    }
    // Goes through the class-wide instance, so call it, and AreaOf with it, only once Ready() has
    // made a controller.
    BannerBgManager& Background() { return *AdController::instance->GetComponent<BannerBgManager>(); }
    // The standard kind breaks out to the last return, so there is a value on each path without a
    // default label; compilers can then still warn when a new kind is not handled.
    Area AreaOf(Banner type)
    {
        BannerBgManager& bg = Background();
        switch (type) {
        case Banner::ADAPTIVE: return {bg.adaptiveBannerWidht, bg.adaptiveBannerHeight};
        case Banner::NATIVE: return {bg.nativeWidht, bg.nativeHeight};
        case Banner::BANNER: break;
        }
        return {bg.bannerWidht, bg.bannerHeight};
    }
    // The area expected when no view is made. The adaptive width equals the 1280 pixels set in the
    // constructor, and each size differs from the kind's view area (290 x 30 against 320 x 50 for
    // the standard banner), so a test can tell which of the two was applied.
    static Area DefaultArea(Banner type)
    {
        switch (type) {
        case Banner::ADAPTIVE: return {1280.0f, 20.0f};
        case Banner::NATIVE: return {270.0f, 230.0f};
        case Banner::BANNER: break;
        }
        return {290.0f, 30.0f};
    }
    // Calls the request methods themselves instead of ShowBannerAd(type), so the refusal that
    // RefusedRequest sees comes from the request and not from the show path.
    static void Request(AdController& c, Banner type)
    {
        switch (type) {
        case Banner::BANNER: c.RequestBannerAd(); return;
        case Banner::ADAPTIVE: c.RequestAdaptiveBannerAd(); return;
        case Banner::NATIVE: c.RequestNativeBannerAd(0, AdPosition::Top); return;
        }
    }
    static void SwitchOff(Banner type)
    {
        switch (type) {
        case Banner::BANNER: AdConstants::showBannerAd = false; return;
        case Banner::ADAPTIVE: AdConstants::showAdaptiveBannerAd = false; return;
        case Banner::NATIVE: AdConstants::showNativeBannerAd = false; return;
        }
    }
    // Tells whether the controller holds a view of this kind. Requesting below asks about a load
    // still under way; after a failed load or a destroy both must be false.
    static bool Held(AdController& c, Banner type)
    {
        switch (type) {
        case Banner::ADAPTIVE: return c.IsAdaptiveBannerAdAvailable();
        case Banner::NATIVE: return c.IsNativeBannerAdAvailable();
        case Banner::BANNER: break;
        }
        return c.IsBannerAdAvailable();
    }
    static bool Requesting(AdController& c, Banner type)
    {
        switch (type) {
        case Banner::ADAPTIVE: return c.IsAdaptiveBannerBeingRequested();
        case Banner::NATIVE: return c.IsNativeBannerAdBeingRequested();
        case Banner::BANNER: break;
        }
        return c.IsBannerAdBeingRequested();
    }
    // Counts the loads of all kinds together, native included, so a test that expects an exact
    // number has to use one kind only.
    std::size_t BannerLoads() const { return Ads("banner", "load").size(); }
    // Changes what the device reports, which is separate from the AdConstants::isInternetAvaialble
    // flag; OfflineShow needs the two to disagree.
    void Unreachable() { engine().GetSystem<NetworkEnvironment>().set_reachability(NetworkReachability::NotReachable); }
};

// Becomes part of the test names, so it may hold only letters, digits and underscores.
const char* BannerName(Banner type)
{
    switch (type) {
    case Banner::ADAPTIVE: return "Adaptive";
    case Banner::NATIVE: return "Native";
    case Banner::BANNER: break;
    }
    return "Standard";
}

// ---- the remote keys -------------------------------------------------------

struct GateCase {
    const char* name;
    bool native;                // showNativeBannerAd() rather than ShowBannerAd()
    std::optional<bool> value;  // the remote key's value; none: the key is unknown
    const char* unit;           // the unit then requested, or null
};

class RemoteGate : public Banners, public ::testing::WithParamInterface<GateCase> {};

// A gate that is off or unknown must leave the area at 0 x 0. That is stricter than a refused
// request, which can still reserve the default area.
TEST_P(RemoteGate, TheEntryPointsAskTheirRemoteKeyAndDoNothingAtAllWhenItIsOff)
{
    const GateCase& c = GetParam();
    AdController* controller = Ready();
    const char* key = c.native ? "BigBanner_Ad_Active" : "Banner_Ad_Active";
    // With no value nothing is set, so the controller meets a key it has no answer for, and that
    // must count as off.
    if (c.value) SetRemote({{key, *c.value}});
    if (c.native) controller->showNativeBannerAd();
    else controller->ShowBannerAd();
    Frames(2);
    const auto loads = Ads("banner", "load");
    if (!c.unit) {
        EXPECT_TRUE(loads.empty());
        EXPECT_EQ(AreaOf(c.native ? Banner::NATIVE : Banner::BANNER), (Area{0.0f, 0.0f}));
        return;
    }
    // Has to stop the test on a mismatch, because the next line indexes the first record.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].unit, c.unit);
}

INSTANTIATE_TEST_SUITE_P(Keys, RemoteGate,
                         ::testing::Values(GateCase{"StandardUnknown", false, std::nullopt, nullptr},
                                           GateCase{"StandardOff", false, false, nullptr},
                                           GateCase{"StandardOn", false, true, "sim-android-banner"},
                                           GateCase{"NativeUnknown", true, std::nullopt, nullptr},
                                           GateCase{"NativeOff", true, false, nullptr},
                                           GateCase{"NativeOn", true, true, "sim-android-native-banner"}),
                         [](const auto& info) { return info.param.name; });

// ---- default areas ---------------------------------------------------------

struct AreaCase {
    Banner type;
    bool reachable;
    // Whether the default area is expected; otherwise the area must be 0 x 0.
    bool defaultArea;
};

std::string AreaCaseName(const ::testing::TestParamInfo<AreaCase>& info)
{
    return std::string(BannerName(info.param.type)) + (info.param.reachable ? "Reachable" : "Unreachable");
}

class RefusedRequest : public Banners, public ::testing::WithParamInterface<AreaCase> {};

// With its switch off, an adaptive banner reserves 1280 x 20 on a reachable device and nothing on
// an unreachable one, while the standard banner reserves 290 x 30 in both cases.
TEST_P(RefusedRequest, ReservesTheDefaultAreaTheStandardBannerAlwaysTheOthersOnlyWithReachability)
{
    const AreaCase& c = GetParam();
    AdController* controller = Ready();
    SwitchOff(c.type);
    if (!c.reachable) Unreachable();
    Request(*controller, c.type);
    EXPECT_EQ(AreaOf(c.type), (c.defaultArea ? DefaultArea(c.type) : Area{0.0f, 0.0f}));
    Frames(2);
    EXPECT_EQ(BannerLoads(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Areas, RefusedRequest,
                         ::testing::Values(AreaCase{Banner::BANNER, true, true}, AreaCase{Banner::BANNER, false, true},
                                           AreaCase{Banner::ADAPTIVE, true, true}, AreaCase{Banner::ADAPTIVE, false, false},
                                           AreaCase{Banner::NATIVE, true, true}, AreaCase{Banner::NATIVE, false, false}),
                         AreaCaseName);

// Uses the same case type as RefusedRequest, but the table differs in one row: an unreachable
// standard banner reserves nothing here, because ShowBannerAd(type) is asked instead of the
// request method.
class OfflineShow : public Banners, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(OfflineShow, WithoutInternetOnlyAReachableDeviceKeepsTheArea)
{
    const AreaCase& c = GetParam();
    AdController* controller = Ready();
    // Set after Ready(), so the start-up still runs with a working connection.
    AdConstants::isInternetAvaialble = false;
    if (!c.reachable) Unreachable();
    controller->ShowBannerAd(c.type);
    EXPECT_EQ(AreaOf(c.type), (c.defaultArea ? DefaultArea(c.type) : Area{0.0f, 0.0f}));
    Frames(2);
    EXPECT_EQ(BannerLoads(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Areas, OfflineShow,
                         ::testing::Values(AreaCase{Banner::BANNER, true, true}, AreaCase{Banner::BANNER, false, false},
                                           AreaCase{Banner::ADAPTIVE, true, true}, AreaCase{Banner::ADAPTIVE, false, false},
                                           AreaCase{Banner::NATIVE, true, true}, AreaCase{Banner::NATIVE, false, false}),
                         AreaCaseName);

// ---- held views ------------------------------------------------------------

struct KindCase {
    Banner type;
    const char* unit;
    AdPosition position;  // from the settings file
    Area viewArea;        // the view's pixels on a 160 dpi, 1280 x 720 screen
    const char* loadedLine;
    // The argument expected in AdAnalysis; the paid event names the kind differently, for example
    // ADAPTIVE there and ADAPTIVE_BANNER here.
    const char* loadedReport;
    const char* openingLine;
    const char* openingReport;  // empty: none
    const char* paidKind;
};

class EachBanner : public Banners, public ::testing::WithParamInterface<KindCase> {
protected:
    // Returns a reference to the class-wide event, because EventCount keeps it to unsubscribe
    // later. The native kind reports success through its show event.
    AdEvent<AdController::bannerLoadingSuccessful>& Success() const
    {
        switch (GetParam().type) {
        case Banner::ADAPTIVE: return AdController::adaptiveBannerLoadingSuccessfulMethod;
        case Banner::NATIVE: return AdController::nativeBannerShowMethod;
        case Banner::BANNER: break;
        }
        return AdController::bannerLoadingSuccessfulMethod;
    }
    // Finds the view by unit id. The standard and adaptive kinds share one unit, so this is
    // unambiguous only while a test shows a single kind.
    std::shared_ptr<BannerView> VisibleView() const
    {
        for (auto& view : Engine::current().GetSystem<AdNetwork>().VisibleBanners())
            if (view->unitId() == GetParam().unit) return view;
        return nullptr;
    }
};

TEST_P(EachBanner, AHeldViewIsShownAgainWithoutReloading)
{
    const KindCase& c = GetParam();
    AdController* controller = Ready();
    EventCount success(Success());
    controller->ShowBannerAd(c.type);
    // The area already has the view's size before the load is filled.
    EXPECT_EQ(AreaOf(c.type), c.viewArea);
    ASSERT_TRUE(RunUntil([&] { return success.count == 1; }, 1.0));
    EXPECT_TRUE(Logged(c.loadedLine));
    EXPECT_EQ(analytics->Count(std::string("AdAnalysis(") + c.loadedReport + ")"), 1);
    std::shared_ptr<BannerView> view = VisibleView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->position(), c.position);

    controller->HideBannerAd(c.type);
    EXPECT_FALSE(view->visible());
    EXPECT_EQ(AreaOf(c.type), (Area{0.0f, 0.0f}));
    controller->ShowBannerAd(c.type);
    EXPECT_TRUE(view->visible());
    // No frame has run since the second show, so the success event must fire inside the call
    // itself.
    EXPECT_EQ(success.count, 2);
    EXPECT_EQ(AreaOf(c.type), c.viewArea);
    Frames(5);
    EXPECT_EQ(BannerLoads(), 1u);
}

TEST_P(EachBanner, DestroyingFreesTheAreaAndTheNextShowStartsOver)
{
    const KindCase& c = GetParam();
    AdController* controller = Ready();
    controller->ShowBannerAd(c.type);
    // Waits for the load to finish, so this covers a destroy after loading; the next test covers
    // one during it.
    ASSERT_TRUE(RunUntil([&] { return !Requesting(*controller, c.type); }, 1.0));
    controller->DestroyBannerAd(c.type);
    EXPECT_FALSE(Held(*controller, c.type));
    EXPECT_EQ(AreaOf(c.type), (Area{0.0f, 0.0f}));
    EXPECT_FALSE(VisibleView());
    controller->ShowBannerAd(c.type);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(VisibleView()); }, 1.0));
    EXPECT_EQ(BannerLoads(), 2u);
}

TEST_P(EachBanner, ADestroyWhileLoadingLeavesNoRequestBehind)
{
    const KindCase& c = GetParam();
    AdController* controller = Ready();
    controller->ShowBannerAd(c.type);
    ASSERT_TRUE(Requesting(*controller, c.type));
    controller->DestroyBannerAd(c.type);
    // A request flag left set would make the next show count as a repeat: it would only reserve
    // the default area, and the load count would stay at 1 instead of reaching 2.
    EXPECT_FALSE(Requesting(*controller, c.type));
    controller->ShowBannerAd(c.type);
    EXPECT_EQ(BannerLoads(), 2u);
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(VisibleView()); }, 1.0));
}

TEST_P(EachBanner, AFailedLoadDropsTheViewFiresTheFailureAndLeavesTheArea)
{
    const KindCase& c = GetParam();
    AdController* controller = Ready();
    // Set once the controller is ready, so only the banner's load goes unfilled.
    SetNetwork(0.0);
    int failures = 0;
    // The three events have the same type, so the conditional yields the event itself and not a
    // copy; a subscription on a copy would never hear the controller.
    auto& failed = c.type == Banner::BANNER     ? AdController::bannerLoadingFailedMethod
                   : c.type == Banner::ADAPTIVE ? AdController::adaptiveBannerLoadingFailedMethod
                                                : AdController::nativeBannerLoadingFailedMethod;
    const auto token = failed.Add([&] { ++failures; });
    controller->ShowBannerAd(c.type);
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }, 1.0));
    failed.Remove(token);
    EXPECT_FALSE(Held(*controller, c.type));
    EXPECT_FALSE(Requesting(*controller, c.type));
    // The background is not told; the area goes when a failure subscriber destroys the banner.
    EXPECT_GE(AreaOf(c.type).width, c.viewArea.width);
    // At least, not equal: frames have passed while waiting, and the background's drawing may have
    // added its margins.
    EXPECT_GE(AreaOf(c.type).height, c.viewArea.height);
    controller->DestroyBannerAd(c.type);
    EXPECT_EQ(AreaOf(c.type), (Area{0.0f, 0.0f}));
    // Four times the fill delay, long enough for a retry to show up as a second load.
    Seconds(2.0);
    EXPECT_EQ(BannerLoads(), 1u);
}

TEST_P(EachBanner, OpeningAndPaidEventsReportTheirKind)
{
    const KindCase& c = GetParam();
    AdController* controller = Ready([](AdController& ac) { ac.sendAdPaidEvents = true; });
    controller->ShowBannerAd(c.type);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(VisibleView()); }, 1.0));
    Frames(2);
    int paid = 0;
    // rfind with position 0 is a starts-with test, and each match adds 1. The comma after the kind
    // keeps one kind from matching a longer name.
    for (const auto& call : analytics->calls) paid += call.rfind(std::string("PaidAdAnalytics(") + c.paidKind + ",simads.", 0) == 0;
    EXPECT_EQ(paid, 1);
    // Cleared so that the comparison at the end sees only the calls caused by the click.
    analytics->calls.clear();
    ASSERT_TRUE(network().ClickBanner(*VisibleView()));
    Frames(2);
    EXPECT_TRUE(Logged(c.openingLine));
    const std::vector<std::string> expected =
        *c.openingReport ? std::vector<std::string>{std::string("AdAnalysis(") + c.openingReport + ")"} : std::vector<std::string>{};
    EXPECT_EQ(analytics->calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachBanner,
    ::testing::Values(KindCase{Banner::BANNER, "sim-android-banner", AdPosition::Bottom, {320.0f, 50.0f},
                               "------ BANNER AD LOADED -------", "BANNER", "------ SHOWING BANNER AD -------", "BANNER", "BANNER"},
                      KindCase{Banner::ADAPTIVE, "sim-android-banner", AdPosition::Bottom, {1280.0f, 90.0f},
                               "------ ADAPTIVE BANNER AD LOADED -------", "ADAPTIVE_BANNER",
                               "------ SHOWING ADAPTIVE BANNER AD -------", "ADAPTIVE_BANNER", "ADAPTIVE"},
                      KindCase{Banner::NATIVE, "sim-android-native-banner", AdPosition::BottomLeft, {300.0f, 250.0f},
                               "------ NATIVE BANNER AD LOADED -------", "NATIVE_BANNER",
                               "------ SHOWING NATIVE BANNER AD -------", "", "NATIVE"}),
    [](const auto& info) { return BannerName(info.param.type); });

// The first show sets 320 x 50, the second, still during the load, replaces it with 290 x 30, and
// after a second there is still just one load.
TEST_F(Banners, ASecondRequestBeforeTheLoadOnlyReservesTheDefaultArea)
{
    AdController* controller = Ready();
    controller->ShowBannerAd(Banner::BANNER);
    EXPECT_EQ(AreaOf(Banner::BANNER), (Area{320.0f, 50.0f}));
    controller->ShowBannerAd(Banner::BANNER);
    EXPECT_EQ(AreaOf(Banner::BANNER), DefaultArea(Banner::BANNER));
    Seconds(1.0);
    EXPECT_EQ(BannerLoads(), 1u);
}

TEST_F(Banners, HidingAKindWithoutAViewOnlyTellsTheBackground)
{
    AdController* controller = Ready();
    // Reserves 1280 x 20 by hand, so that the 0 x 0 below proves the hide reached the background
    // although there was no view to hide.
    Background().SetDefaultAdaptiveBannerSize();
    controller->HideAdaptiveBannerAd();
    EXPECT_EQ(AreaOf(Banner::ADAPTIVE), (Area{0.0f, 0.0f}));
    EXPECT_FALSE(controller->IsAdaptiveBannerAdAvailable());
}

TEST_F(Banners, TheSmartSizeSpansTheScreen)
{
    AdController* controller = Ready([](AdController& c) { c.HasSmartbanner = true; });
    controller->ShowBannerAd(Banner::BANNER);
    // Stops here when no size was stored, since the next line dereferences it.
    ASSERT_TRUE(controller->Banner_adSize);
    EXPECT_EQ(controller->Banner_adSize->type(), AdSize::Type::Smart);
    EXPECT_EQ(controller->BannerView()->size(), AdSize::SmartBanner());
}

}  // namespace
