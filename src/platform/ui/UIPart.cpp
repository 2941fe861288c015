/*
 * Each hook bumps the shared revision before handing on to Behaviour, so code run from there
 * already sees the new count.
 */
#include "platform/ui/UIPart.h"

#include "platform/ui/UIRevision.h"

namespace engine {

UIPart::UIPart() { UIRevision::Bump(); }

UIPart::~UIPart() { UIRevision::Bump(); }

void UIPart::OnComponentEnabled()
{
    UIRevision::Bump();
    Behaviour::OnComponentEnabled();
}

void UIPart::OnComponentDisabled()
{
    UIRevision::Bump();
    Behaviour::OnComponentDisabled();
}

}  // namespace engine
