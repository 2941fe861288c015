/*
 * Reads assets/settings.json from the source tree and checks what the network and ad services make
 * of its values. The file is parsed anew for each test, which then builds its own Engine and
 * merges the settings into it before it asks for a service or derives the ad behaviour from them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/NetworkEnvironment.h"

namespace {

using namespace engine;

// The embedded default settings: the services must run offline with them.
class ShippedSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream in(std::filesystem::path(CHECKPOINT_SOURCE_DIR) / "assets" / "settings.json");
        std::ostringstream text;
        text << in.rdbuf();
        auto parsed = JsonValue::Parse(text.str());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on
        // settings that are absent or not an object.
        ASSERT_TRUE(parsed && parsed->isObject());
        settings = *parsed;
    }
    JsonValue settings;
};

TEST_F(ShippedSettingsTest, TheNetworkIsSimulatedAndEveryProbeStaysOnLoopback)
{
    Engine e;
    e.settings().Merge(settings);
    auto& network = e.GetSystem<NetworkEnvironment>();
    EXPECT_TRUE(network.simulated());
    EXPECT_TRUE(network.online());
    EXPECT_FALSE(network.probeSites().empty());
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    for (const auto& site : network.probeSites()) EXPECT_EQ(network.Route(site).rfind("http://127.0.0.1:", 0), 0u) << site;
}

TEST_F(ShippedSettingsTest, TheAdNetworkServesEveryKindFromReadyAdapters)
{
    Engine e;
    e.settings().Merge(settings);
    AdNetworkBehaviour b = AdNetworkBehaviour::FromSettings(e.settings());
    EXPECT_GT(b.fillRate, 0.0);
    EXPECT_LE(b.loadLatencyMin, b.loadLatencyMax);
    EXPECT_EQ(b.seed, static_cast<std::uint64_t>(settings.Get("seed").AsInt())) << "the run's seed drives the network";
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial, AdKind::AppOpen})
        EXPECT_GT(b.ecpm[kind], 0.0) << AdKindName(kind);
    // A fatal check, since the loop after it would pass on an empty list without testing anything.
    ASSERT_FALSE(b.adapters.empty());
    for (const auto& a : b.adapters) EXPECT_TRUE(a.ready) << a.className;
}

}  // namespace
