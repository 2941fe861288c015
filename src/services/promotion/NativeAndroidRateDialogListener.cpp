/*
 * Turns a star press into a rating and acts on it when the rate button is pressed. Start pauses
 * the game and locks that button; starsClicked stores the number and unlocks it. Both ways out end
 * in laterBtnClicked, which restores the time scale and destroys the dialog.
 */
#include "services/promotion/NativeAndroidRateDialogListener.h"

#include <charconv>

#include "adapi/AdConstants.h"
#include "adapi/AdPlacement.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "services/promotion/InappReviewManager.h"

using namespace engine;

void NativeAndroidRateDialogListener::Start()
{
    Time::set_timeScale(0.0f);
    if (rateButton) rateButton->set_interactable(false);
    if (title) title->set_text("Enjoying " + Application::productName());
}

void NativeAndroidRateDialogListener::starsClicked(GameObject* starIndex)
{
    if (!starIndex) return;
    const std::string& name = starIndex->name;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be a number: "3" passes, "3a" does not, and the earlier choice then
    // stays.
    if (error != std::errc{} || end != name.data() + name.size()) {
        // A star whose name is not its number cannot say what was chosen.
        Debug::LogWarning("Rating: the star '" + name + "' is not named by its number");
        return;
    }
    index = number;
    // Positions count from zero, so index 2 lights three stars; index 3 lights four and is the
    // first high rating.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->set_sprite(static_cast<int>(i) <= index ? activeStar : passiveStar);
    if (rateButton) rateButton->set_interactable(true);
    if (index > kHighRatingAbove && finalPanel) finalPanel->SetActive(true);
}

void NativeAndroidRateDialogListener::rateInStoreClicked()
{
    // The review coroutine runs on the controller's object, so destroying this dialog straight
    // afterwards does not stop it.
    if (index > kHighRatingAbove) {
        // The review manager lives on the ad controller's object.
        if (AdPlacement* ads = AdPlacement::current.get())
            if (auto* review = ads->GetComponent<InappReviewManager>()) review->showRateMenu();
        AdConstants::userHasRatedApp();
    }
    laterBtnClicked();
}

void NativeAndroidRateDialogListener::laterBtnClicked()
{
    Time::set_timeScale(1.0f);
    Object::Destroy(gameObject());
}
