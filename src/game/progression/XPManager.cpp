/*
 * Adds awarded experience to the saved totals and shows them on bars and labels. IncreaseXPBar
 * saves the new fill, sets the bars, adds to the total and then calls IncreaseAchievmentBar, which
 * looks for full bars. The preferences carry the values between scenes, while Awake and OnEnable
 * bring the display back in line with them.
 */
#include "game/progression/XPManager.h"

#include "core/FloatText.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

void XPManager::Awake()
{
    TotalXP = PlayerPrefs::GetFloat(TotalXPCount);
    ShowTotal();
    if (AchievementLevelText)
        AchievementLevelText->set_text(" LEVEL :  " + FloatText(PlayerPrefs::GetFloat(AchievementLevelCount)));
}

// Reading again on each enable also shows progress that was saved while this object was off.
void XPManager::OnEnable()
{
    float fill = PlayerPrefs::GetFloat(XpValue);
    Debug::Log("XP bar fill " + FloatText(fill));
    for (const auto& bar : XPBar)
        if (bar) bar->set_value(fill);
    float achievement = PlayerPrefs::GetFloat(AchievmentVlaue);
    Debug::Log("Achievement value " + FloatText(achievement));
    for (const auto& bar : AchievmentBar)
        if (bar) bar->set_value(achievement);
}

// The bars must be set before the achievement step, which tests the sliders and not the saved
// fill. With a maximum of 1 and 0.5 saved, an award of 0.5 fills the bar: the achievement rises by
// `achieveValue`, the level by one, and the saved fill returns to 0.
void XPManager::IncreaseXPBar(float xpValue, float XpCount, float achieveValue)
{
    float fill = PlayerPrefs::GetFloat(XpValue) + xpValue;
    PlayerPrefs::SetFloat(XpValue, fill);
    for (const auto& bar : XPBar)
        if (bar) bar->set_value(fill);
    PlayerPrefs::SetFloat(TotalXPCount, PlayerPrefs::GetFloat(TotalXPCount) + XpCount);
    TotalXP = PlayerPrefs::GetFloat(TotalXPCount);
    ShowTotal();
    IncreaseAchievmentBar(achieveValue);
}

void XPManager::IncreaseAchievmentBar(float count)
{
    for (size_t i = 0; i < XPBar.size(); ++i) {
        const auto& bar = XPBar[i];
        if (!bar || bar->value() != bar->maxValue()) continue;
        // Read afresh for each bar, so a second full bar adds to the result of the first.
        float achievement = PlayerPrefs::GetFloat(AchievmentVlaue) + count;
        PlayerPrefs::SetFloat(AchievmentVlaue, achievement);
        if (i < AchievmentBar.size() && AchievmentBar[i]) AchievmentBar[i]->set_value(achievement);
        PlayerPrefs::SetFloat(AchievementLevelCount, PlayerPrefs::GetFloat(AchievementLevelCount) + 1.0f);
        // No remainder is carried over. The slider itself stays full until OnEnable or the next
        // award sets it again.
        PlayerPrefs::SetFloat(XpValue, 0.0f);
    }
    float achievement = PlayerPrefs::GetFloat(AchievmentVlaue);
    Debug::Log("Achievement value " + FloatText(achievement));
    Debug::Log("Achievement level " + FloatText(PlayerPrefs::GetFloat(AchievementLevelCount)));
    if (AchievementLevelText) AchievementLevelText->set_text(FloatText(achievement));
}

void XPManager::ShowTotal()
{
    for (const auto& label : XpCountText)
        if (label) label->set_text(FloatText(TotalXP));
}
