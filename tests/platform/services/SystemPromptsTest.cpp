/*
 * Checks how the engine answers store review and tracking prompts, and how it lists installed
 * packages, without a real operating system behind them. The answers come from the engine's
 * settings, the tracking answer is kept in the preferences store, and the prompts shown are
 * counted through trace records of type "prompt" that the fixture collects. A test therefore has
 * to change a setting before the call that reads it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TraceRecorder.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/InstalledPackages.h"
#include "platform/services/SystemPrompts.h"
#include "support/EngineTest.h"

namespace {

using engine::JsonValue;
using engine::SystemPrompts;
using engine::TrackingAuthorizationStatus;

class SystemPromptsTest : public testing_support::EngineTest {
protected:
    SystemPromptsTest() { services_test::RecordTrace(engine(), prompts, "prompt"); }
    SystemPrompts& system() { return engine().GetSystem<SystemPrompts>(); }

    // Asks once and returns the answer after one frame. The callback writes to a local by
    // reference, which works because the frame that delivers the answer runs before this returns.
    // An empty result means that no answer came in that frame.
    std::optional<TrackingAuthorizationStatus> AskTracking()
    {
        std::optional<TrackingAuthorizationStatus> answer;
        system().RequestTrackingAuthorization([&](TrackingAuthorizationStatus s) { answer = s; });
        EXPECT_FALSE(answer) << "answered on a later frame";
        Frames(1);
        return answer;
    }

    std::vector<JsonValue> prompts;
};

TEST_F(SystemPromptsTest, AStoreReviewRequestIsRecorded)
{
    system().RequestStoreReview();
    system().RequestStoreReview();
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].Get("name").AsString(), "store_review");
}

TEST_F(SystemPromptsTest, TheTrackingPromptIsAskedOnceAndItsAnswerKept)
{
    engine().settings().Set("consent.trackingAnswer", "Denied");
    EXPECT_EQ(system().trackingStatus(), TrackingAuthorizationStatus::NotDetermined);
    EXPECT_EQ(AskTracking(), TrackingAuthorizationStatus::Denied);
    EXPECT_EQ(AskTracking(), TrackingAuthorizationStatus::Denied);
    // Two requests but one record: the second was answered from the stored value, with no new
    // prompt.
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Get("name").AsString(), "app_tracking");
    EXPECT_EQ(prompts[0].Get("status").AsString(), "Denied");
    EXPECT_EQ(engine().GetSystem<engine::PrefsStore>().GetString(SystemPrompts::kTrackingKey), "Denied");
    EXPECT_EQ(system().trackingStatus(), TrackingAuthorizationStatus::Denied);
}

TEST_F(SystemPromptsTest, TheTrackingAnswerDefaultsToAuthorizedAndAnUnknownAnswerIsDenied)
{
    EXPECT_EQ(AskTracking(), TrackingAuthorizationStatus::Authorized);
    // Without the stored answer the next request reads the setting again; otherwise it would
    // repeat Authorized.
    engine().GetSystem<engine::PrefsStore>().DeleteKey(SystemPrompts::kTrackingKey);
    engine().settings().Set("consent.trackingAnswer", "maybe");
    EXPECT_EQ(AskTracking(), TrackingAuthorizationStatus::Denied);
}

TEST_F(SystemPromptsTest, InstalledPackagesComeFromTheSettings)
{
    EXPECT_TRUE(engine::InstalledPackages::List().empty());
    EXPECT_FALSE(engine::InstalledPackages::IsInstalled("com.example.game"));
    engine().settings().Set("packages.installed", JsonValue::Parse(R"(["com.example.game", 7, "org.other.app"])").value());
    // The number 7 is no string and is left out, while the names around it keep their order.
    EXPECT_EQ(engine::InstalledPackages::List(), (std::vector<std::string>{"com.example.game", "org.other.app"}));
    EXPECT_TRUE(engine::InstalledPackages::IsInstalled("com.example.game"));
    EXPECT_FALSE(engine::InstalledPackages::IsInstalled("com.example"));
    EXPECT_FALSE(engine::InstalledPackages::IsInstalled(""));
}

}  // namespace
