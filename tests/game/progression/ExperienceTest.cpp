/*
 * Builds small scenes in code and checks how XPManager and AddXpParticles change PlayerPrefs,
 * sliders, labels and spawned icons. The XP tests write saved values, load the panel so the
 * manager shows them, award a result and then compare the stored numbers with what the bars and
 * labels show; the two can differ until the panel is enabled again. The burst tests start a burst,
 * step frames and read the icons as children of a spawn point. Their times are game time sampled
 * once per frame, so the tolerances are one thirtieth of a second.
 */
#include <gtest/gtest.h>

#include "game/progression/AddXpParticles.h"
#include "game/progression/CashMover.h"
#include "game/progression/XPManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A result panel with one experience bar (maximum 5), one achievement bar and
// the labels.
class Experience : public testing_support::EngineTest {
protected:
    // Saved values that the bars and labels should show must be in PlayerPrefs before this call,
    // because the panel reads them when it is enabled. An award reads the saved fill again by
    // itself, so a value written after Load still counts for the next IncreaseXPBar.
    void Load(bool withLevelLabel = true)
    {
        LoadScene("Results", [this, withLevelLabel] {
            GameObject* panel = GameObject::Create("Panel");
            bar = GameObject::Create("XpBar", panel->transform())->AddComponent<Slider>();
            bar->set_maxValue(5.0f);
            achievement = GameObject::Create("AchievementBar", panel->transform())->AddComponent<Slider>();
            // Far above the achievement values used here, which reach 7 at most, so this maximum
            // plays no part in the results.
            achievement->set_maxValue(100.0f);
            total = GameObject::Create("Total", panel->transform())->AddComponent<Text>();
            otherTotal = GameObject::Create("Total2", panel->transform())->AddComponent<Text>();
            xp = panel->AddComponent<XPManager>();
            xp->XPBar = {bar};
            xp->AchievmentBar = {achievement};
            xp->XpCountText = {total, otherTotal};
            // Without the label the manager's AchievementLevelText stays empty, which is the case
            // AMissingLevelLabelIsSkipped needs.
            if (withLevelLabel) {
                levelLabel = GameObject::Create("Level", panel->transform())->AddComponent<Text>();
                xp->AchievementLevelText = levelLabel;
            }
        });
    }
    static float Saved(const char* key) { return PlayerPrefs::GetFloat(key); }

    Ref<XPManager> xp;
    Ref<Slider> bar, achievement;
    Ref<Text> total, otherTotal, levelLabel;
};

// The saved fields are written before the award and the rest is expected after it. The field fill
// is the stored value and barShows is the slider's, which differ when the bar fills: 0 is stored
// while 5 is shown.
struct AwardCase {
    const char* name;
    float savedFill, savedTotal, savedAchievement;
    bool win;
    float fill, total, achievementValue, level;
    float barShows;
};

class Awards : public Experience, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(Awards, ResultAwardsAdvanceTheSavedTotals)
{
    const AwardCase& c = GetParam();
    PlayerPrefs::SetFloat("XPValue", c.savedFill);
    PlayerPrefs::SetFloat("totalachievCount", c.savedTotal);
    PlayerPrefs::SetFloat("AchievmentValue", c.savedAchievement);
    // One number seeds both achievement keys, so the expected value and level start equal and rise
    // together.
    PlayerPrefs::SetFloat("AchievementLevelCount", c.savedAchievement);
    Load();
    // A win adds 1 to the fill and 100 to the total, a loss 0.5 and 50.
    c.win ? xp->IncreaseXPBar(1, 100, 1) : xp->IncreaseXPBar(0.5f, 50, 1);

    EXPECT_FLOAT_EQ(Saved("XPValue"), c.fill);
    EXPECT_FLOAT_EQ(Saved("totalachievCount"), c.total);
    EXPECT_FLOAT_EQ(Saved("AchievmentValue"), c.achievementValue);
    EXPECT_FLOAT_EQ(Saved("AchievementLevelCount"), c.level);
    EXPECT_FLOAT_EQ(bar->value(), c.barShows) << "the bar keeps what it showed until enabled again";
    EXPECT_FLOAT_EQ(xp->TotalXP, c.total);
    EXPECT_EQ(otherTotal->text(), total->text());
}

// The bar counts as full once the sum is 5 or more. WinFillsTheBar goes 4.5 + 1 = 5.5: the stored
// fill restarts at 0 without carrying the extra 0.5, the achievement goes from 2 to 3 and the
// total from 700 to 800. A sum of exactly 5 (4 + 1) fills it too, while 3 + 0.5 = 3.5 is just
// stored.
INSTANTIATE_TEST_SUITE_P(
    Table, Awards,
    ::testing::Values(AwardCase{"FirstWin", 0, 0, 0, true, 1, 100, 0, 0, 1},
                      AwardCase{"WinFillsTheBar", 4.5f, 700, 2, true, 0, 800, 3, 3, 5},
                      AwardCase{"WinOnAnExactlyFullFill", 4, 500, 0, true, 0, 600, 1, 1, 5},
                      AwardCase{"LossBelowTheTop", 3, 300, 1, false, 3.5f, 350, 1, 1, 3.5f},
                      AwardCase{"LossReachingTheTop", 4.5f, 400, 0, false, 0, 450, 1, 1, 5},
                      AwardCase{"OverflowCountsAsFull", 5.5f, 0, 0, false, 0, 50, 1, 1, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Experience, LabelsShowTheTotalInTheFloatsDefaultForm)
{
    PlayerPrefs::SetFloat("totalachievCount", 150.0f);
    PlayerPrefs::SetFloat("AchievementLevelCount", 2.0f);
    Load();
    EXPECT_EQ(total->text(), "150");
    EXPECT_EQ(levelLabel->text(), " LEVEL :  2");
    // 150 + 2.5 = 152.5: the total label follows the award at once, without enabling the panel
    // again.
    xp->IncreaseXPBar(0.5f, 2.5f, 1);
    EXPECT_EQ(total->text(), "152.5");
}

TEST_F(Experience, AFullBarShowsTheBareAchievementValue)
{
    PlayerPrefs::SetFloat("XPValue", 4.0f);
    PlayerPrefs::SetFloat("AchievmentValue", 6.0f);
    Load();
    // 4 + 1 = 5 fills the bar, so the achievement goes from 6 to 7. The label then holds the
    // number alone, without the " LEVEL :  " prefix it gets when the panel loads.
    xp->IncreaseXPBar(1, 100, 1);
    EXPECT_EQ(levelLabel->text(), "7");
    EXPECT_FLOAT_EQ(achievement->value(), 7.0f);
}

TEST_F(Experience, EnablingReadsTheBarsAgain)
{
    PlayerPrefs::SetFloat("XPValue", 2.0f);
    PlayerPrefs::SetFloat("AchievmentValue", 4.0f);
    Load();
    EXPECT_FLOAT_EQ(bar->value(), 2.0f);
    EXPECT_FLOAT_EQ(achievement->value(), 4.0f);
    // The bar still shows 2, but the award starts from the stored 4.5. Had it started from the
    // slider, 2 + 1 = 3 would not have filled the bar.
    PlayerPrefs::SetFloat("XPValue", 4.5f);
    xp->IncreaseXPBar(1, 100, 1);
    EXPECT_FLOAT_EQ(bar->value(), 5.0f);
    xp->gameObject()->SetActive(false);
    xp->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(bar->value(), 0.0f);
    EXPECT_FLOAT_EQ(achievement->value(), 5.0f);
}

TEST_F(Experience, AMissingLevelLabelIsSkipped)
{
    Load(false);
    PlayerPrefs::SetFloat("XPValue", 4.5f);
    // 4.5 + 1 passes the maximum, which is the path that writes the level label, so the empty
    // reference is really met.
    xp->IncreaseXPBar(1, 100, 1);
    EXPECT_FLOAT_EQ(Saved("AchievementLevelCount"), 1.0f);
}

// ---- reward bursts -----------------------------------------------------------

class RewardBursts : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        LoadScene("Results", [this] {
            GameObject* root = GameObject::Create("Panel");
            completeSpawn = GameObject::Create("CompleteSpawn", root->transform())->transform();
            completeSpawn->set_position({1, 2, 0});
            failedSpawn = GameObject::Create("FailedSpawn", root->transform())->transform();
            failedSpawn->set_position({-1, 2, 0});
            completeTarget = GameObject::Create("CompleteTarget", root->transform())->transform();
            completeTarget->set_position({5, 6, 0});
            failedTarget = GameObject::Create("FailedTarget", root->transform())->transform();
            bursts = root->AddComponent<AddXpParticles>();
            // The builder makes an icon with a speedFactor of 2, the figure the glide test uses
            // for its expected position.
            bursts->XpPrefeb = Prefab{"XpIcon", [] {
                                          GameObject* icon = GameObject::Create("XpIcon");
                                          icon->AddComponent<CashMover>()->speedFactor = 2.0f;
                                          return icon;
                                      }};
            bursts->SpawnPointLevelComplete = completeSpawn;
            bursts->SpawnPointLevelFailed = failedSpawn;
            bursts->SecondPositionLevelComplete = completeTarget;
            bursts->SecondPositionLevelFailed = failedTarget;
            bursts->delayTime = 0.2f;
            bursts->HowMuchPartilce = 5;
        });
    }

    // Game times (from `start`) at which the spawn point's child count rose.
    std::vector<double> SpawnTimes(Transform* spawn, double start, double seconds)
    {
        // Only a rise above the highest count seen so far is recorded, so an icon removed during
        // the window could hide a later spawn. Windows must therefore end before the first icon
        // goes, 1.5 seconds after it appeared.
        std::vector<double> times;
        int seen = spawn->childCount();
        while (engine().time().time - start < seconds) {
            Frames(1);
            for (; seen < spawn->childCount(); ++seen) times.push_back(engine().time().time - start);
        }
        return times;
    }

    Ref<AddXpParticles> bursts;
    Ref<Transform> completeSpawn, failedSpawn, completeTarget, failedTarget;
};

TEST_F(RewardBursts, TheCompleteBurstStartsAfterASecondAndSpacesItsIcons)
{
    EXPECT_EQ(AddXpParticles::instance.get(), bursts.get());
    double start = engine().time().time;
    bursts->XpAddPartilcesLevelComplete();
    std::vector<double> times = SpawnTimes(completeSpawn.get(), start, 2.0);
    ASSERT_EQ(times.size(), 5u);
    EXPECT_NEAR(times[0], 1.0, 1.0 / 30);
    // Five icons have four gaps of delayTime between them: 4 × 0.2 = 0.8 seconds.
    EXPECT_NEAR(times[4] - times[0], 0.8, 1.0 / 30);
    EXPECT_EQ(bursts->HowMuchPartilce, 0);

    Transform* icon = completeSpawn->GetChild(0);
    EXPECT_EQ(icon->gameObject()->GetComponent<CashMover>()->pos2.get(), completeTarget.get());
}

TEST_F(RewardBursts, TheFailedBurstStartsAtOnceAndBothShareOneCount)
{
    double start = engine().time().time;
    bursts->HowMuchPartilce = 3;
    bursts->XpAddPartilcesLevelFailed();
    EXPECT_EQ(failedSpawn->childCount(), 1) << "the first icon spawns when the burst starts";
    Transform* first = failedSpawn->GetChild(0);
    EXPECT_FLOAT_EQ(first->position().x, -1.0f);
    EXPECT_FLOAT_EQ(first->position().y, 2.0f);
    // Three icons spawn at about 0, 0.2 and 0.4 seconds, so half a second uses up the count.
    SpawnTimes(failedSpawn.get(), start, 0.5);
    EXPECT_EQ(bursts->HowMuchPartilce, 0);

    bursts->XpAddPartilcesLevelComplete();
    // Longer than the one-second lead of the complete burst, so icons would have appeared had the
    // shared count not been 0.
    Seconds(1.5);
    EXPECT_EQ(completeSpawn->childCount(), 0) << "nothing is left to spawn until the scene loads again";
}

TEST_F(RewardBursts, IconsGlideOnUnscaledTimeAndGoAfterOneAndAHalfSeconds)
{
    bursts->HowMuchPartilce = 1;
    bursts->XpAddPartilcesLevelFailed();
    Ref<Transform> icon = failedSpawn->GetChild(0);
    // Game time almost stops here, so visible movement can come only from unscaled time.
    Time::set_timeScale(0.0001f);
    Frames(1);
    // k = speedFactor × unscaled frame time; target is the origin.
    float k = 2.0f * Time::unscaledDeltaTime();
    EXPECT_NEAR(icon->position().x, -1.0f * (1 - k), 1e-5);
    EXPECT_NEAR(icon->position().y, 2.0f * (1 - k), 1e-5);
    Frames(60);
    EXPECT_TRUE(icon) << "removal waits for game time";
    EXPECT_LT(std::fabs(icon->position().x), 0.2f);

    Time::set_timeScale(1.0f);
    Ref<Transform> second;
    bursts->HowMuchPartilce = 1;
    double spawned = engine().time().time;
    bursts->XpAddPartilcesLevelFailed();
    // The first icon may still be a child, because hardly any game time passed for it, so the new
    // one is taken from the end. The Ref turns false once the icon is destroyed, which ends the
    // wait.
    second = failedSpawn->GetChild(failedSpawn->childCount() - 1);
    while (second && engine().time().time - spawned < 3.0) Frames(1);
    EXPECT_NEAR(engine().time().time - spawned, 1.5, 1.0 / 30);
}

}  // namespace
