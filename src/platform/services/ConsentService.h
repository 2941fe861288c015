#pragma once
// The ad network's consent service: whether this user's consent is needed
// and has been given, refreshed on request, with a consent form to load and
// show. The status is kept in the saved preferences. Callbacks run on the main
// thread after the service's latency. Settings "consent": requireConsent (the
// region needs consent, for testing), latency (seconds), failUpdate and
// failLoad (make those steps fail), deviceHashedId (this device's id for the
// debug geography; default: a hash of the device's unique id).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/services/ConsentForm.h"

namespace engine {

class Engine;
class MainThreadDispatcher;

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };
enum class ConsentChoice { Consent, DoNotConsent };

// The debug geography applies only on the listed test devices.
struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

class ConsentService : public EngineSystem {
public:
    static constexpr SystemSlot kSystemSlot = SystemSlot::Consent;
    static constexpr const char* kStatusKey = "ConsentStatus";
    static constexpr const char* kChoiceKey = "ConsentChoice";

    explicit ConsentService(Engine& engine);
    ~ConsentService() override;

    // Learns whether the user's region needs consent. A user under the age of
    // consent is never asked (not required). Fails while the network is offline.
    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  std::function<void(std::optional<FormError>)> onUpdated);
    ConsentStatus consentStatus() const { return status_; }
    bool IsConsentFormAvailable() const { return formAvailable_; }
    bool CanRequestAds() const { return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained; }
    // Needs a successful update that found a form.
    void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded);
    // Forgets the stored answer (testing): the status is unknown again.
    void Reset();
    std::string deviceHashedId() const { return deviceHashedId_; }

    // The user (window, autoplay, tests) answers or closes the form on screen.
    bool formPresented() const { return static_cast<bool>(presented_); }
    bool AnswerForm(ConsentChoice choice);
    bool DismissForm();

    // "UNKNOWN", "NOT_REQUIRED", "REQUIRED", "OBTAINED".
    static const char* StatusName(ConsentStatus status);

private:
    friend class ConsentForm;
    void Present(const std::shared_ptr<ConsentForm>& form, std::function<void(std::optional<FormError>)> onDismissed);
    void EndPresentation();
    void SetStatus(ConsentStatus status);
    void Later(std::function<void()> fn);
    void Pump();

    Engine& engine_;
    MainThreadDispatcher& dispatcher_;
    double latency_;
    std::string deviceHashedId_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool updated_ = false;
    bool formAvailable_ = false;
    std::shared_ptr<ConsentForm> presented_;
    std::function<void(std::optional<FormError>)> onDismissed_;
    struct Timed {
        double due;
        std::uint64_t seq;
        std::function<void()> fn;
    };
    std::vector<Timed> timed_;
    std::uint64_t nextSeq_ = 0;
    std::shared_ptr<ConsentService*> self_;
};

}  // namespace engine
