/*
 * Turns the stored comparison result into a visible mark and locks the button.
 */
#include "game/checkpoint/ButtonInfo.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

using namespace engine;

namespace {
constexpr int kMatchMark = 0;
constexpr int kMismatchMark = 1;
}  // namespace

void ButtonInfo::SetColor()
{
    const int mark = True ? kMatchMark : kMismatchMark;
    // A button with too few children shows no mark but is still locked.
    if (mark < transform()->childCount()) transform()->GetChild(mark)->gameObject()->SetActive(true);
    if (auto* button = GetComponent<Button>()) button->set_interactable(false);
}
