/*
 * Runs the consent script in a small scene and checks how each path ends: whether a form is up,
 * how often ads were initialised and which errors were logged. A test first writes its settings,
 * then calls Start() to build the scene, lets engine time pass with Seconds() and reads the
 * consent service and the script. The fixture's two listeners collect initialisations and errors
 * in the background. Failures are produced through settings and a simulated offline network, or by
 * calling the script's callback directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/ConsentService.h"
#include "platform/services/NetworkEnvironment.h"
#include "services/device/AppTrackingTransparencyExample.h"
#include "services/device/GDPRScript.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

// The consent flow beside an ad controller whose own start-up is switched
// off, so every initialisation comes from the flow. An effective
// initialisation announces itself through the controller's loadNextScene.
class ConsentFlowTest : public testing_support::EngineTest {
protected:
    ConsentFlowTest()
    {
        // loadNextScene belongs to the class, not to one controller, so the token is kept for
        // removing this listener again. Both listeners are in place before Start(), so events
        // raised while the scene loads are counted too.
        initializations_ = AdController::loadNextScene.Add([this] { ++initializations; });
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    // The delegate outlives the fixture and the lambda holds this; left registered, it would write
    // to a destroyed test.
    ~ConsentFlowTest() override { AdController::loadNextScene.Remove(initializations_); }

    void Start()
    {
        // The controller is disabled in the same statement that adds it, before the script joins
        // the object. script is filled in here, so it is null until Start() has run.
        LoadScene("Consent", [this] {
            GameObject* go = GameObject::Create("AdController");
            go->AddComponent<AdController>()->set_enabled(false);
            script = go->AddComponent<GDPRScript>();
        });
    }
    ConsentService& consent() { return engine().GetSystem<ConsentService>(); }

    GDPRScript* script = nullptr;
    int initializations = 0;
    std::vector<std::string> errors;

private:
    DelegateToken initializations_;
};

TEST_F(ConsentFlowTest, OutsideTheConsentRegionsTheFlowEndsAfterTheRefresh)
{
    engine().settings().Set("consent.requireConsent", false);
    Start();
    Seconds(3.0);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::NotRequired);
    EXPECT_FALSE(consent().formPresented());
    EXPECT_FALSE(script->_consentForm);
    EXPECT_EQ(initializations, 0) << "the controller's own start-up initialises; the flow has nothing to hand over";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ConsentFlowTest, AUserWhoMustConsentSeesTheFormUntilAnsweringAndAdsStartOnce)
{
    engine().settings().Set("consent.requireConsent", true);
    Start();
    Seconds(1.0);
    ASSERT_TRUE(consent().formPresented());
    ASSERT_TRUE(script->_consentForm);
    EXPECT_EQ(initializations, 0);

    // Closed without an answer: consent is still required, so the attempt to
    // initialise is turned away and a fresh form comes up again.
    const auto firstForm = script->_consentForm;
    // A true result proves that a form really was up to be dismissed. The first form was
    // remembered beforehand, so that the comparison below tells a newly loaded form from the old
    // one shown again.
    ASSERT_TRUE(consent().DismissForm());
    Seconds(1.0);
    EXPECT_EQ(initializations, 0);
    EXPECT_TRUE(consent().formPresented());
    EXPECT_NE(script->_consentForm, firstForm);

    ASSERT_TRUE(consent().AnswerForm(ConsentChoice::Consent));
    Seconds(1.0);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(initializations, 1);
    EXPECT_FALSE(consent().formPresented()) << "a form is loaded again but not shown once consent is obtained";
    EXPECT_TRUE(script->_consentForm);
    // Extra time after the answer would expose a late second initialisation.
    Seconds(3.0);
    EXPECT_EQ(initializations, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ConsentFlowTest, TheBuildsTestDeviceGetsTheDebugGeographyOfTheConsentRegion)
{
    // On its own this setting gives NotRequired, as in the first test. Registering this device's
    // own hashed id as the test device turns the result into Required.
    engine().settings().Set("consent.requireConsent", false);
    engine().settings().Set("adServices.consentTestDeviceHashedId", consent().deviceHashedId());
    Start();
    Seconds(1.0);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Required);
    EXPECT_TRUE(consent().formPresented());
}

struct FailureCase {
    const char* name;
    // Null when the case needs no setting, as for the missing network.
    const char* setting;  // switched on
    bool offline;
    // Expected count: 1 when the controller accepts the handover, 0 when it turns it away.
    int initializations;
};

class ConsentFailureTest : public ConsentFlowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConsentFailureTest, AFailedStepIsLoggedAsAnErrorAndHandsOverToTheController)
{
    engine().settings().Set("consent.requireConsent", true);
    if (GetParam().setting) engine().settings().Set(GetParam().setting, true);
    if (GetParam().offline) engine().GetSystem<NetworkEnvironment>().set_simulatedOnline(false);
    Start();
    Seconds(2.0);
    // Exactly one error: the failed step is reported once, and the handover adds no error of its
    // own.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(initializations, GetParam().initializations);
    EXPECT_FALSE(consent().formPresented());
}

INSTANTIATE_TEST_SUITE_P(Steps, ConsentFailureTest,
                         ::testing::Values(FailureCase{"NoNetworkAtStart", nullptr, true, 1},
                                           FailureCase{"RefreshFails", "consent.failUpdate", false, 1},
                                           // The refresh found consent required, so the
                                           // controller's own consent gate turns the attempt away.
                                           FailureCase{"FormFailsToLoad", "consent.failLoad", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsentFlowTest, AFailureWhenTheFormIsDismissedIsOnlyLogged)
{
    engine().settings().Set("consent.requireConsent", false);
    Start();
    Seconds(1.0);
    // Called directly because no consent is required here, so the service has no form whose
    // dismissal could fail.
    script->OnShowForm(FormError{FormError::kInternalError, "the form could not be dismissed"});
    Seconds(1.0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the form could not be dismissed"), std::string::npos);
    EXPECT_EQ(initializations, 0);
    EXPECT_FALSE(script->_consentForm) << "no new form was loaded";
}

TEST_F(ConsentFlowTest, TheTrackingAnswerIsReportedUnderTheApplicationsVersion)
{
    engine().settings().Set("app.version", "2.3.4");
    std::vector<JsonValue> events;
    engine().trace().SetObserver([&](const std::string& type, const JsonValue& line) {
        if (type == "analytics") events.push_back(line);
    });
    Start();
    auto* tracking = script->gameObject()->AddComponent<AppTrackingTransparencyExample>();
    // The version becomes the parameter's key and the answer its value, and the event is there as
    // soon as the call returns.
    tracking->appTracking("Denied");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Get("sink").AsString(), "engine");
    EXPECT_EQ(events[0].Get("name").AsString(), "AppTracking");
    EXPECT_EQ(events[0].Get("params").Dump(), R"({"2.3.4":"Denied"})");
}

}  // namespace
