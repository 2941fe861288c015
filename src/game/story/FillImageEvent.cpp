/*
 * Moves the gauge one step per Update in the direction istrue gives; the click handlers only set
 * that flag and leave the image alone.
 */
#include "game/story/FillImageEvent.h"

void FillImageEvent::Update()
{
    if (istrue)
        FillimageIncrease();
    else
        FillImageDecrease();
}

void FillImageEvent::FillimageIncrease()
{
    if (!fillimage) return;
    if (fillimage->fillAmount() <= 1.0f) fillimage->set_fillAmount(fillimage->fillAmount() + plusValue);
    // Tested after the increase, so the frame that reaches exactly 1 already raises the event.
    if (fillimage->fillAmount() == 1.0f) FinalEvent.Invoke();
}

void FillImageEvent::FillImageDecrease()
{
    if (!fillimage) return;
    if (fillimage->fillAmount() >= 0.0f) fillimage->set_fillAmount(fillimage->fillAmount() - minusValue);
}

void FillImageEvent::DownClick() { istrue = true; }

void FillImageEvent::UpClick() { istrue = false; }
