#pragma once
// Experience and achievements on the result panels: the bar fill, the total
// experience, the achievement value and level, all saved as floats. A full
// experience bar raises the achievement by one and starts again from zero.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class XPManager : public engine::Behaviour {
public:
    // Each slider's maximum comes from the scene.
    std::vector<engine::Ref<engine::Slider>> XPBar;
    // Index-matched to XPBar.
    std::vector<engine::Ref<engine::Slider>> AchievmentBar;
    float TotalXP = 0.0f;
    std::string XpValue = "XPValue";
    std::string AchievmentVlaue = "AchievmentValue";
    std::string TotalXPCount = "totalachievCount";
    std::string AchievementLevelCount = "AchievementLevelCount";
    std::vector<engine::Ref<engine::Text>> XpCountText;
    // May be absent.
    engine::Ref<engine::Text> AchievementLevelText;

    void Awake() override;
    void OnEnable() override;

    void IncreaseXPBar(float xpValue, float XpCount, float achieveValue);
    // Every experience bar showing its maximum converts into `count` achievement.
    void IncreaseAchievmentBar(float count);

private:
    void ShowTotal();
};
