/*
 * Runs the consent flow as a chain of asynchronous steps: Start asks for fresh consent
 * information, its answer leads to loading a form, and the loaded form is shown while consent is
 * required. Each service call gets a lambda that holds a Ref to this component and tests it before
 * calling back. A failed update or load is logged and goes straight on to InitializeAds, which
 * acts only when an AdPlacement exists.
 */
#include "services/device/GDPRScript.h"

#include "adapi/AdPlacement.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ConsentService.h"

using namespace engine;

namespace {
ConsentService& Consent() { return Engine::current().GetSystem<ConsentService>(); }

// The hashed id of the build's test device: the debug geography applies only there.
std::string TestDeviceHashedId() { return Engine::current().settings().GetString("adServices.consentTestDeviceHashedId"); }

std::string Describe(const FormError& error) { return "Consent error " + std::to_string(error.code) + ": " + error.message; }
}  // namespace

void GDPRScript::Start()
{
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.geography = DebugGeography::EEA;
    const std::string testDevice = TestDeviceHashedId();
    // An unset id adds nothing, so the list stays empty instead of holding an empty id.
    if (!testDevice.empty()) request.debugSettings.testDeviceHashedIds.push_back(testDevice);
    Debug::Log("Consent request: debug geography EEA, test device '" + testDevice + "', under age of consent: no");
    Ref<GDPRScript> self = this;
    Consent().RequestConsentInfoUpdate(request, [self](std::optional<FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void GDPRScript::OnConsentInfoUpdated(std::optional<FormError> error)
{
    if (error) {
        Debug::LogError(Describe(*error));
        InitializeAds();
        return;
    }
    if (Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm()
{
    Ref<GDPRScript> self = this;
    Consent().LoadConsentForm([self](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void GDPRScript::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm, std::optional<FormError> error)
{
    if (error) {
        Debug::LogError(Describe(*error));
        InitializeAds();
        return;
    }
    // Kept in the member so that the form outlives this callback while it is shown.
    _consentForm = std::move(consentForm);
    if (_consentForm && Consent().consentStatus() == ConsentStatus::Required) {
        Ref<GDPRScript> self = this;
        _consentForm->Show([self](std::optional<FormError> dismissError) {
            if (self) self->OnShowForm(std::move(dismissError));
        });
    }
}

void GDPRScript::OnShowForm(std::optional<FormError> error)
{
    if (error) {
        Debug::LogError(Describe(*error));
        return;
    }
    // Fetches the next form at once; OnLoadConsentForm shows it only if the status is still
    // Required and otherwise just keeps it in _consentForm.
    LoadConsentForm();
    InitializeAds();
}

void GDPRScript::InitializeAds()
{
    if (AdPlacement::current) AdPlacement::current->InitializeAdNetwork();
}
