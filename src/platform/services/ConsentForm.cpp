/*
 * Forwards a form's show call to the service that made it, sharing ownership of the form; once
 * that service is gone the call does nothing and the callback never runs.
 */
#include "platform/services/ConsentForm.h"

#include "platform/services/ConsentService.h"

namespace engine {

void ConsentForm::Show(std::function<void(std::optional<FormError>)> onDismissed)
{
    // The weak link expires when the service's destructor releases its handle, so a form that
    // outlives the service does not reach a dead pointer.
    auto link = service_.lock();
    if (!link) return;
    (*link)->Present(shared_from_this(), std::move(onDismissed));
}

}  // namespace engine
