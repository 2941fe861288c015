#pragma once
// The consent flow run when its scene starts: refresh the consent
// information, load the form when there is one, show it while consent is
// required, and hand over to the ad controller's initialisation once the
// flow has an outcome or fails.
#include <memory>
#include <optional>

#include "platform/core/Behaviour.h"

#include "platform/services/ConsentForm.h"

class GDPRScript : public engine::Behaviour {
public:
    std::shared_ptr<engine::ConsentForm> _consentForm;

    void Start() override;

    void OnConsentInfoUpdated(std::optional<engine::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm, std::optional<engine::FormError> error);
    void OnShowForm(std::optional<engine::FormError> error);

private:
    static void InitializeAds();
};
