/*
 * Decides whether consent is needed, hands out forms and records the answer to the one on screen.
 * Updates, loads and form results go through Later, which stamps them with a due time; Pump moves
 * the due ones to the dispatcher, whose tasks do the work and call back. A successful update sets
 * the flags that a later form load checks. Showing a form stores it and its callback until
 * AnswerForm or DismissForm ends the presentation. Status changes are written to the preferences
 * at once, and the constructor reads them back.
 */
#include "platform/services/ConsentService.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/SystemInfo.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/NetworkEnvironment.h"

namespace engine {

namespace {

// The constructor finds a stored status by comparing its text with the name of each entry here, so
// a status left out of this list would not survive a restart.
constexpr ConsentStatus kStatuses[] = {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                                       ConsentStatus::Obtained};

// The id the debug geography is keyed on: a stable hash of the device's id, so
// the id itself never has to be written into a setting.
std::string HashDeviceId(const std::string& id)
{
    std::uint64_t h = 1469598103934665603ull;
    // Reading bytes as unsigned keeps those of 0x80 and above from being sign-extended before the
    // xor, which would change the hash between platforms.
    for (unsigned char c : id) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen hex digits and the terminator. Zero padding and capitals give one fixed spelling,
    // which matters because test device ids are compared as exact strings.
    char text[17];
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace

const char* ConsentService::StatusName(ConsentStatus status)
{
    switch (status) {
    case ConsentStatus::NotRequired: return "NOT_REQUIRED";
    case ConsentStatus::Required: return "REQUIRED";
    case ConsentStatus::Obtained: return "OBTAINED";
    case ConsentStatus::Unknown: break;
    }
    return "UNKNOWN";
}

ConsentService::ConsentService(Engine& engine)
    : engine_(engine),
      dispatcher_(engine.GetSystem<MainThreadDispatcher>()),
      latency_(std::max(0.0, engine.settings().GetNumber("consent.latency", 0.2))),
      deviceHashedId_(engine.settings().GetString("consent.deviceHashedId")),
      self_(std::make_shared<ConsentService*>(this))
{
    // An id from the settings wins; the device's own id is hashed only when none is set.
    if (deviceHashedId_.empty()) deviceHashedId_ = HashDeviceId(SystemInfo::deviceUniqueIdentifier());
    const std::string stored = engine.GetSystem<PrefsStore>().GetString(kStatusKey);
    // Stored text that matches no name leaves the status Unknown. The member is assigned directly,
    // as SetStatus would write the same value back.
    for (auto s : kStatuses)
        if (stored == StatusName(s)) status_ = s;
    dispatcher_.AddPump([this] { Pump(); });
}

ConsentService::~ConsentService() { self_.reset(); }

void ConsentService::Later(std::function<void()> fn)
{
    // With a latency of 0.2, a call made at clock time 10.0 falls due at 10.2. The sequence number
    // records call order for entries that share a due time.
    timed_.push_back({engine_.clock().Now() + latency_, nextSeq_++, std::move(fn)});
}

void ConsentService::Pump()
{
    const double now = engine_.clock().Now();
    std::vector<Timed> due;
    std::vector<Timed> later;
    // Due entries leave the list before they are handed on, so each is queued once; the rest wait
    // for a later pump.
    for (auto& t : timed_) (t.due <= now ? due : later).push_back(std::move(t));
    timed_ = std::move(later);
    // Calls made at the same clock time have equal due times, so the sequence number decides:
    // (10.2, 3) goes before (10.2, 4).
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) { return a.due < b.due || (a.due == b.due && a.seq < b.seq); });
    for (auto& t : due) dispatcher_.Enqueue(std::move(t.fn));
}

void ConsentService::SetStatus(ConsentStatus status)
{
    // An unchanged status costs no preference write.
    if (status == status_) return;
    status_ = status;
    engine_.GetSystem<PrefsStore>().SetString(kStatusKey, StatusName(status));
}

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                              std::function<void(std::optional<FormError>)> onUpdated)
{
    const auto& ids = parameters.debugSettings.testDeviceHashedIds;
    // Test device membership is settled now, and the parameters are copied into the delayed task,
    // so the caller may change or drop its own afterwards.
    const bool testDevice = std::find(ids.begin(), ids.end(), deviceHashedId_) != ids.end();
    Debug::Log("Consent: this device's hashed id is " + deviceHashedId_ +
               (testDevice ? " (a test device)" : "; list it among the test devices to use a debug geography"));
    Later([this, parameters, testDevice, onUpdated = std::move(onUpdated)] {
        std::optional<FormError> error;
        // The settings and the network are examined when the delay ends, not when the request is
        // made. A forced failure takes precedence over being offline.
        if (engine_.settings().GetBool("consent.failUpdate"))
            error = FormError{FormError::kInternalError, "The consent information could not be updated."};
        else if (!engine_.GetSystem<NetworkEnvironment>().online())
            error = FormError{FormError::kNetworkError, "Network error: the consent server cannot be reached."};
        // On an error the status and both flags keep their earlier values, so a failed refresh
        // does not undo a previous successful update.
        if (!error) {
            bool regionNeedsConsent = engine_.settings().GetBool("consent.requireConsent");
            // On a test device the debug geography overrides the setting in both directions:
            // NotEEA gives false even when requireConsent is true.
            if (testDevice && parameters.debugSettings.geography != DebugGeography::Disabled)
                regionNeedsConsent = parameters.debugSettings.geography == DebugGeography::EEA;
            // For example, a listed device set to EEA needs consent, but with the under-age tag
            // this is still false and the status becomes NotRequired.
            const bool ask = regionNeedsConsent && !parameters.tagForUnderAgeOfConsent;
            updated_ = true;
            formAvailable_ = ask;
            // NotRequired replaces even an earlier Obtained. When consent is needed, Obtained
            // stays, yet the form remains available so that the user can change the answer.
            if (!ask)
                SetStatus(ConsentStatus::NotRequired);
            else if (status_ != ConsentStatus::Obtained)
                SetStatus(ConsentStatus::Required);
        }
        // Called after the status and flags are set, so the callback can query the service and see
        // the new state.
        if (onUpdated) onUpdated(error);
    });
}

void ConsentService::LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded)
{
    Later([this, onLoaded = std::move(onLoaded)] {
        std::optional<FormError> error;
        // Checked when the delay ends, so an update that completes between the call and this point
        // counts.
        if (!updated_)
            error = FormError{FormError::kInternalError, "Request a consent information update before loading a form."};
        else if (!formAvailable_)
            error = FormError{FormError::kFormUnavailable, "No consent form is available."};
        else if (engine_.settings().GetBool("consent.failLoad"))
            error = FormError{FormError::kInternalError, "The consent form could not be loaded."};
        std::shared_ptr<ConsentForm> form;
        // The constructor is private and open to this class as a friend, which std::make_shared
        // could not use. The form gets only a weak link to the service.
        if (!error) form.reset(new ConsentForm(self_));
        // The callback receives either a form or an error, never both.
        if (onLoaded) onLoaded(std::move(form), error);
    });
}

void ConsentService::Present(const std::shared_ptr<ConsentForm>& form,
                             std::function<void(std::optional<FormError>)> onDismissed)
{
    std::optional<FormError> error;
    // A form counts as used only once it is accepted below, so one refused because another is on
    // screen can be shown later.
    if (form->used_)
        error = FormError{FormError::kFormAlreadyUsed, "The consent form has already been shown."};
    else if (presented_)
        error = FormError{FormError::kInternalError, "Another consent form is on screen."};
    if (error) {
        // Refusals are delayed like results, so the callback does not run inside the caller's
        // Show.
        Later([onDismissed = std::move(onDismissed), error] {
            if (onDismissed) onDismissed(error);
        });
        return;
    }
    form->used_ = true;
    // This reference keeps the form alive while it is on screen, even if the caller lets go of its
    // own.
    presented_ = form;
    onDismissed_ = std::move(onDismissed);
    JsonValue fields = JsonValue::MakeObject();
    fields.Set("name", "consent_form");
    engine_.trace().Record("prompt", fields);
}

void ConsentService::EndPresentation()
{
    // The screen is free at once, before the delayed callback, so another form may be shown in
    // between. Taking the callback out of the member keeps that form's callback from replacing it.
    presented_.reset();
    Later([onDismissed = std::exchange(onDismissed_, {})] {
        if (onDismissed) onDismissed(std::nullopt);
    });
}

bool ConsentService::AnswerForm(ConsentChoice choice)
{
    if (!presented_) return false;
    // Either answer is a recorded decision: consent is no longer to be asked for.
    SetStatus(ConsentStatus::Obtained);
    // The status is Obtained for both answers, so the actual choice is kept under its own key.
    engine_.GetSystem<PrefsStore>().SetString(kChoiceKey, choice == ConsentChoice::Consent ? "CONSENT" : "DO_NOT_CONSENT");
    EndPresentation();
    return true;
}

bool ConsentService::DismissForm()
{
    // Closing without an answer touches neither status nor choice: a status of Required stays
    // Required.
    if (!presented_) return false;
    EndPresentation();
    return true;
}

void ConsentService::Reset()
{
    auto& prefs = engine_.GetSystem<PrefsStore>();
    prefs.DeleteKey(kStatusKey);
    prefs.DeleteKey(kChoiceKey);
    // Set directly, because SetStatus would write the name back under the key just deleted.
    status_ = ConsentStatus::Unknown;
    updated_ = false;
    formAvailable_ = false;
}

}  // namespace engine
