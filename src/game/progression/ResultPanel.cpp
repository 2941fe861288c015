/*
 * Writes a level's outcome into the widgets of a result panel. The methods do not depend on each
 * other or on call order, and a widget that is not set is skipped.
 */
#include "game/progression/ResultPanel.h"

#include "core/FloatText.h"

using namespace engine;

void ResultPanel::ShowLevel(const std::string& name)
{
    if (levelName) levelName->set_text(name);
}

void ResultPanel::ShowStars(int earned)
{
    // All stars are coloured again on every call, so nothing stays lit from an earlier result:
    // with 2 earned, stars 0 and 1 are lit and star 2 is not.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->set_color(static_cast<int>(i) < earned ? starLit : starUnlit);
}

void ResultPanel::ShowCash(int amount)
{
    if (cashText) cashText->set_text("+$" + std::to_string(amount));
}

void ResultPanel::ShowExperience(float points)
{
    if (experienceText) experienceText->set_text("+" + FloatText(points) + " XP");
}

void ResultPanel::ShowReason(const std::string& reason)
{
    if (reasonText) reasonText->set_text(reason);
}
