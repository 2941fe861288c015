/*
 * Drives the consent flow on the engine's own time: an update settles the status, and where
 * consent is required a form is loaded, shown, and then answered or dismissed. Requests answer
 * through callbacks after a latency, so the fixture's Update and Load start a request, advance the
 * engine and hand back what the callback received. Order matters, because loading a form before
 * any update fails. Further tests cover the debug geography, the age tag, simulated failures and a
 * status that outlives the engine in its data directory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TraceRecorder.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/ConsentService.h"
#include "platform/services/NetworkEnvironment.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class ConsentServiceTest : public testing_support::EngineTest {
protected:
    // The latency of 0.25 s lies between the checkpoints of the helpers: Update expects no answer
    // after 0.2 s and one after 0.3 s. Change it and those waits have to change too.
    ConsentServiceTest() { engine().settings().Set("consent.latency", 0.25); }

    ConsentService& consent() { return engine().GetSystem<ConsentService>(); }

    // Refreshes and waits for the answer; nullopt error means success.
    std::optional<FormError> Update(ConsentRequestParameters parameters = {})
    {
        bool done = false;
        std::optional<FormError> error;
        // The callback captures locals by reference, so it has to run before this function
        // returns. The waits below add up to 0.3 s, past the latency of 0.25 s.
        consent().RequestConsentInfoUpdate(parameters, [&](std::optional<FormError> e) {
            done = true;
            error = e;
        });
        Seconds(0.2);
        EXPECT_FALSE(done) << "the answer takes the service's latency";
        Seconds(0.1);
        EXPECT_TRUE(done);
        return error;
    }

    std::pair<std::shared_ptr<ConsentForm>, std::optional<FormError>> Load()
    {
        // Stays a null form with no error if the callback never runs, which the check of done
        // tells from a real answer.
        std::pair<std::shared_ptr<ConsentForm>, std::optional<FormError>> out;
        bool done = false;
        consent().LoadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
            done = true;
            out = {std::move(f), e};
        });
        Seconds(0.3);
        EXPECT_TRUE(done);
        return out;
    }
};

TEST_F(ConsentServiceTest, OutsideARegionThatNeedsConsentNothingIsAsked)
{
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(consent().IsConsentFormAvailable());
    // Ads are allowed here although nobody was asked, because the status is NotRequired rather
    // than Unknown or Required.
    EXPECT_TRUE(consent().CanRequestAds());
    auto [form, error] = Load();
    EXPECT_FALSE(form);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, FormError::kFormUnavailable);
}

TEST_F(ConsentServiceTest, ARequiredConsentIsAskedWithTheFormAndTheAnswerIsKept)
{
    engine().settings().Set("consent.requireConsent", true);
    std::vector<JsonValue> prompts;
    services_test::RecordTrace(engine(), prompts, "prompt");
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(consent().IsConsentFormAvailable());
    EXPECT_FALSE(consent().CanRequestAds());

    auto [form, error] = Load();
    ASSERT_TRUE(form);
    EXPECT_FALSE(error);
    // Two layers: the outer optional is empty until the callback runs, the inner one holds the
    // error it was given. A set outer with an empty inner therefore means the form closed without
    // an error.
    std::optional<std::optional<FormError>> dismissed;
    form->Show([&](std::optional<FormError> e) { dismissed = e; });
    EXPECT_TRUE(consent().formPresented());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].Get("name").AsString(), "consent_form");
    // Four times the latency, so a form that closed by itself would have been noticed.
    Seconds(1.0);
    EXPECT_FALSE(dismissed) << "the form waits for the user";

    EXPECT_TRUE(consent().AnswerForm(ConsentChoice::DoNotConsent));
    EXPECT_FALSE(consent().formPresented());
    Seconds(0.3);
    ASSERT_TRUE(dismissed);
    EXPECT_FALSE(*dismissed);
    // A refusal also counts as Obtained: the status says that the user has answered, and the
    // choice itself is stored under its own key.
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
    auto& prefs = engine().GetSystem<PrefsStore>();
    EXPECT_EQ(prefs.GetString(ConsentService::kStatusKey), "OBTAINED");
    EXPECT_EQ(prefs.GetString(ConsentService::kChoiceKey), "DO_NOT_CONSENT");

    // Asked again later, the kept answer stands.
    EXPECT_FALSE(Update());
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
}

TEST(ConsentPersistenceTest, TheStatusSurvivesARestart)
{
    // The process id keeps test runs that go on at the same time out of each other's directory.
    // Removing it first clears what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("consent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        // Each block stands for one run of the program. Its engine is destroyed at the closing
        // brace, before the next engine opens the same directory.
        EngineOptions options;
        options.dataDir = dir;
        Engine e(std::move(options));
        e.settings().Set("consent.requireConsent", true);
        auto& consent = e.GetSystem<ConsentService>();
        // Both arguments are empty: default parameters and no callback. This engine does not get
        // the fixture's latency setting, so the half second that follows has to cover the default
        // latency.
        consent.RequestConsentInfoUpdate({}, {});
        e.AdvanceSeconds(0.5);
        consent.LoadConsentForm([](std::shared_ptr<ConsentForm> form, std::optional<FormError>) { form->Show({}); });
        e.AdvanceSeconds(0.5);
        ASSERT_TRUE(consent.AnswerForm(ConsentChoice::Consent));
    }
    {
        EngineOptions options;
        options.dataDir = dir;
        Engine e(std::move(options));
        EXPECT_EQ(e.GetSystem<ConsentService>().consentStatus(), ConsentStatus::Obtained);
        e.GetSystem<ConsentService>().Reset();
        EXPECT_EQ(e.GetSystem<ConsentService>().consentStatus(), ConsentStatus::Unknown);
    }
    {
        // The third run shows that Reset cleared the stored status and not just the copy held by
        // the second engine.
        EngineOptions options;
        options.dataDir = dir;
        Engine e(std::move(options));
        EXPECT_EQ(e.GetSystem<ConsentService>().consentStatus(), ConsentStatus::Unknown);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(ConsentServiceTest, ADismissedFormLeavesConsentRequiredAndAFormIsShownOnce)
{
    engine().settings().Set("consent.requireConsent", true);
    Update();
    auto [form, error] = Load();
    ASSERT_TRUE(form);
    int dismissals = 0;
    form->Show([&](std::optional<FormError> e) {
        EXPECT_FALSE(e);
        ++dismissals;
    });
    EXPECT_TRUE(consent().DismissForm());
    // The first call took the form off the screen, so the second finds none and returns false. It
    // also must not run the callback again, which the count of one confirms.
    EXPECT_FALSE(consent().DismissForm());
    Seconds(0.3);
    EXPECT_EQ(dismissals, 1);
    // Closing the form is not an answer, so the question stays open.
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Required);

    std::optional<FormError> again;
    // The same form object is shown a second time. Nothing appears on screen, and the refusal
    // arrives through the callback like other errors.
    form->Show([&](std::optional<FormError> e) { again = e; });
    EXPECT_FALSE(consent().formPresented());
    Seconds(0.3);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->code, FormError::kFormAlreadyUsed);
    EXPECT_FALSE(consent().AnswerForm(ConsentChoice::Consent)) << "no form on screen";
}

// One row of the table: the inputs to an update and the status it must lead to. The name becomes
// the suffix of the generated test's name.
struct GeographyCase {
    const char* name;
    bool requireSetting;
    DebugGeography geography;
    bool listed;  // this device among the test devices
    bool underAge;
    ConsentStatus expected;
};

class ConsentGeographyTest : public ConsentServiceTest, public ::testing::WithParamInterface<GeographyCase> {};

TEST_P(ConsentGeographyTest, TheDebugGeographyAppliesOnlyOnListedTestDevices)
{
    const GeographyCase& c = GetParam();
    engine().settings().Set("consent.requireConsent", c.requireSetting);
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = c.underAge;
    parameters.debugSettings.geography = c.geography;
    // The list holds a foreign id in each case, so the rows for an unlisted device test that the
    // id is compared, not merely that the list is empty.
    parameters.debugSettings.testDeviceHashedIds = {"OTHER"};
    if (c.listed) parameters.debugSettings.testDeviceHashedIds.push_back(consent().deviceHashedId());
    EXPECT_FALSE(Update(parameters));
    EXPECT_EQ(consent().consentStatus(), c.expected);
    // A form is on offer exactly when the status is Required.
    EXPECT_EQ(consent().IsConsentFormAvailable(), c.expected == ConsentStatus::Required);
}

// The first two rows differ only in whether the device is listed: EEA takes effect in one and is
// ignored in the other, where the setting false gives NotRequired. The third row has NotEEA
// override a setting of true, the fourth lets the setting decide, and in the last the age tag
// outweighs the setting.
INSTANTIATE_TEST_SUITE_P(
    Geographies, ConsentGeographyTest,
    ::testing::Values(
        GeographyCase{"EeaOnATestDevice", false, DebugGeography::EEA, true, false, ConsentStatus::Required},
        GeographyCase{"EeaOnAnotherDevice", false, DebugGeography::EEA, false, false, ConsentStatus::NotRequired},
        GeographyCase{"NotEeaOnATestDevice", true, DebugGeography::NotEEA, true, false, ConsentStatus::NotRequired},
        GeographyCase{"DisabledFollowsTheSetting", true, DebugGeography::Disabled, true, false, ConsentStatus::Required},
        GeographyCase{"UnderAgeIsNeverAsked", true, DebugGeography::Disabled, false, true, ConsentStatus::NotRequired}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentDeviceIdTest, TheHashedIdIsStableAcrossRunsAndCanBeSet)
{
    // Each id comes from an engine of its own, and none of these engines is given a data
    // directory, so equal ids cannot come from a file kept between them.
    std::string first, second, fixed;
    {
        Engine e;
        first = e.GetSystem<ConsentService>().deviceHashedId();
    }
    {
        Engine e;
        second = e.GetSystem<ConsentService>().deviceHashedId();
    }
    {
        Engine e;
        e.settings().Set("consent.deviceHashedId", "33BE7E0A1F2C");
        fixed = e.GetSystem<ConsentService>().deviceHashedId();
    }
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(first.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(first, second);
    // A configured id is taken as it stands: this one has 12 digits, where a generated one has 16.
    EXPECT_EQ(fixed, "33BE7E0A1F2C");
}

// One way to make the flow fail. With failsUpdate false, the update still succeeds and only the
// later load fails.
struct FailureCase {
    const char* name;
    const char* setting;  // switched on, or empty for the offline network
    bool failsUpdate;
};

class ConsentFailureTest : public ConsentServiceTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConsentFailureTest, FailuresArriveAsErrorsAndChangeNothing)
{
    const FailureCase& c = GetParam();
    engine().settings().Set("consent.requireConsent", true);
    if (*c.setting)
        engine().settings().Set(c.setting, true);
    else
        engine().GetSystem<NetworkEnvironment>().set_simulatedOnline(false);
    auto error = Update();
    // For the load switch the update must succeed, which shows that the switch affects nothing but
    // the load. In the other rows the status stays Unknown, although consent is required by the
    // settings.
    EXPECT_EQ(static_cast<bool>(error), c.failsUpdate);
    if (c.failsUpdate) {
        EXPECT_EQ(consent().consentStatus(), ConsentStatus::Unknown);
        EXPECT_FALSE(consent().IsConsentFormAvailable());
    }
    // Loading fails in each row, either by its own switch or after an update that did not succeed.
    auto [form, loadError] = Load();
    EXPECT_FALSE(form);
    ASSERT_TRUE(loadError);
    EXPECT_FALSE(loadError->message.empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, ConsentFailureTest,
                         ::testing::Values(FailureCase{"UpdateSwitch", "consent.failUpdate", true},
                                           FailureCase{"Offline", "", true},
                                           FailureCase{"LoadSwitch", "consent.failLoad", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentServiceTest, LoadingBeforeAnyUpdateFails)
{
    auto [form, error] = Load();
    EXPECT_FALSE(form);
    ASSERT_TRUE(error);
    // Not the same error as kFormUnavailable, which is what a load gives after an update has found
    // that no consent is needed.
    EXPECT_EQ(error->code, FormError::kInternalError);
}

}  // namespace
