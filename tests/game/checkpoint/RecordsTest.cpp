// The records panel: a driver's papers against the checkpoint's records,
// field by field, with the marks and the Done button.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CheckpointSite.h"
#include "game/checkpoint/ButtonInfo.h"
#include "game/checkpoint/DataPanelManager.h"
#include "platform/ui/Button.h"

using namespace engine;
using namespace checkpoint_test;

namespace {

// Two columns of six field buttons, papers and records, are wired to a DataPanelManager, and the
// tests drive it by index. ChangeValues selects a record and fills the labels; Compare then marks
// one field in both columns and counts it, which governs when Done appears. A field has the same
// index in the button lists, in the arrays given to Record and in the expected results, so their
// order must stay in step. The later tests reach the same panel by looking at a driver and by
// spawning a record's vehicle.
constexpr int kFields = 6;

// A field button with its label and its two marks.
struct FieldButton {
    Ref<Button> button;
    Ref<ButtonInfo> info;
    Ref<GameObject> match, mismatch;

    // Fresh, Matched and Mismatched exclude one another. A compared button is no longer
    // interactable, and a field with both marks showing satisfies none of them.
    bool Fresh() const { return !match->activeSelf() && !mismatch->activeSelf() && button->interactable(); }
    bool Matched() const { return match->activeSelf() && !mismatch->activeSelf() && !button->interactable(); }
    bool Mismatched() const { return !match->activeSelf() && mismatch->activeSelf() && !button->interactable(); }
    std::string Text() const { return info->Value->text(); }
};

FieldButton MakeField(const std::string& name, GameObject* panel)
{
    FieldButton f;
    GameObject* go = Node(name, panel);
    f.button = go->AddComponent<Button>();
    f.info = go->AddComponent<ButtonInfo>();
    // Both marks start inactive, so the field begins as Fresh.
    f.match = Node(name + "Match", go, false);
    f.mismatch = Node(name + "Mismatch", go, false);
    f.info->Value = Node(name + "Label", go)->AddComponent<Text>();
    return f;
}

// Array positions are the field indices: 0 company, 1 model name, 2 owner, 3 weight, 4 model year,
// 5 colour. Both halves must keep this order, or a field would be compared with the wrong text.
PlayerData Record(std::array<const char*, kFields> papers, std::array<const char*, kFields> records)
{
    PlayerData d;
    d.Companytxt = papers[0];
    d.ModelNametxt = papers[1];
    d.Ownertxt = papers[2];
    d.Weighttxt = papers[3];
    d.ModelYeartxt = papers[4];
    d.Colortxt = papers[5];
    d.CompanyComparetxt = records[0];
    d.ModelNameComparetxt = records[1];
    d.OwnerComparetxt = records[2];
    d.WeightComparetxt = records[3];
    d.ModelYearComparetxt = records[4];
    d.ColorComparetxt = records[5];
    return d;
}

class RecordsTest : public CheckpointTest {
protected:
    void StartWithPanel(int level)
    {
        Start(level, [this] {
            GameObject* panel = Node("DataPanel");
            auto* m = panel->AddComponent<DataPanelManager>();
            for (int i = 0; i < kFields; ++i) {
                papers[static_cast<size_t>(i)] = MakeField("Paper" + std::to_string(i), panel);
                records[static_cast<size_t>(i)] = MakeField("Record" + std::to_string(i), panel);
            }
            // Position i here is what Compare(i) acts on, and it must line up with position i in
            // CompareButtuns.
            m->OriginalButtuns = {papers[0].button, papers[1].button, papers[2].button,
                                  papers[3].button, papers[4].button, papers[5].button};
            m->CompareButtuns = {records[0].button, records[1].button, records[2].button,
                                 records[3].button, records[4].button, records[5].button};
            // Record 0 agrees in every field. Record 1 differs at index 2, "Bo Kern" against "Bo
            // kern", and at index 4, "2021" against "2012".
            m->PD = {
                Record({"Nordfrakt", "Hauler 9", "Ada Moss", "7200 kg", "2019", "Blue"},
                       {"Nordfrakt", "Hauler 9", "Ada Moss", "7200 kg", "2019", "Blue"}),
                Record({"Vestline", "Courier", "Bo Kern", "2100 kg", "2021", "Red"},
                       {"Vestline", "Courier", "Bo kern", "2100 kg", "2012", "Red"}),
            };
            // Starts hidden, so that its appearance can be tied to a comparison.
            done = Node("Done", panel, false);
            m->Done = done->AddComponent<Button>();
            m->DataPanel = panel;
            manager = m;
        });
    }

    std::array<FieldButton, kFields> papers, records;
    Ref<GameObject> done;
    Ref<DataPanelManager> manager;
};

TEST_F(RecordsTest, ShowingARecordFillsBothColumnsFieldByField)
{
    StartWithPanel(2);
    EXPECT_EQ(DataPanelManager::instance.get(), manager.get());
    manager->ChangeValues(1);
    EXPECT_EQ(manager->PDIndex, 1);
    const std::array<const char*, kFields> paperTexts{"Vestline", "Courier", "Bo Kern", "2100 kg", "2021", "Red"};
    const std::array<const char*, kFields> recordTexts{"Vestline", "Courier", "Bo kern", "2100 kg", "2012", "Red"};
    for (int i = 0; i < kFields; ++i) {
        EXPECT_EQ(papers[static_cast<size_t>(i)].Text(), paperTexts[static_cast<size_t>(i)]) << "field " << i;
        EXPECT_EQ(records[static_cast<size_t>(i)].Text(), recordTexts[static_cast<size_t>(i)]) << "field " << i;
        EXPECT_TRUE(papers[static_cast<size_t>(i)].Fresh());
    }
    // Only indices 0 and 1 exist. An index out of range leaves both the current record and the
    // labels as they were.
    manager->ChangeValues(7);  // no such record
    EXPECT_EQ(manager->PDIndex, 1);
    EXPECT_EQ(papers[0].Text(), "Vestline");
}

struct CompareCase {
    int record;
    // Expected result by field index; false means that the two texts differ.
    std::array<bool, kFields> matches;
};

class CompareTest : public RecordsTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(CompareTest, EachFieldIsMarkedOnBothColumnsByAnExactComparison)
{
    StartWithPanel(2);
    manager->ChangeValues(GetParam().record);
    for (int i = 0; i < kFields; ++i) {
        manager->Compare(i);
        const bool match = GetParam().matches[static_cast<size_t>(i)];
        const FieldButton& paper = papers[static_cast<size_t>(i)];
        const FieldButton& record = records[static_cast<size_t>(i)];
        // The result is also stored in the paper button's info, apart from the visible marks.
        EXPECT_EQ(paper.info->True, match) << "field " << i;
        EXPECT_TRUE(match ? paper.Matched() : paper.Mismatched()) << "field " << i;
        EXPECT_TRUE(match ? record.Matched() : record.Mismatched()) << "field " << i;
        // Fields not yet compared must stay fresh, which shows that Compare(i) marks no field
        // ahead of it.
        for (int j = i + 1; j < kFields; ++j) EXPECT_TRUE(papers[static_cast<size_t>(j)].Fresh());
    }
}

INSTANTIATE_TEST_SUITE_P(Records, CompareTest,
                         ::testing::Values(CompareCase{0, {true, true, true, true, true, true}},
                                           // the owner differs only in the case of one letter
                                           CompareCase{1, {true, true, false, true, false, true}}),
                         [](const auto& info) { return "Record" + std::to_string(info.param.record); });

TEST_F(RecordsTest, DoneAppearsAfterTheFifthComparisonAndTheSixthChangesNothingElse)
{
    StartWithPanel(2);
    manager->ChangeValues(0);
    // An index out of range is not counted, and with no comparisons made it does not show Done
    // either.
    manager->Compare(9);
    EXPECT_EQ(manager->buttonclickcount, 0) << "no such field";
    EXPECT_FALSE(Shown(done));
    for (int i = 0; i < 4; ++i) manager->Compare(i);
    EXPECT_FALSE(Shown(done));
    manager->Compare(4);
    EXPECT_TRUE(Shown(done));
    EXPECT_EQ(manager->buttonclickcount, 5);
    EXPECT_FALSE(manager->istrueincreament);

    // Hidden by hand, so that showing it a second time would be noticed.
    done->SetActive(false);
    manager->Compare(5);
    EXPECT_EQ(manager->buttonclickcount, 6);
    EXPECT_FALSE(Shown(done)) << "the sixth comparison does not show Done again";
    EXPECT_TRUE(papers[5].Matched()) << "but the sixth field is compared";
    // The count is 6 here, so an index out of range leaves Done hidden.
    manager->Compare(9);
    EXPECT_FALSE(Shown(done));
}

TEST_F(RecordsTest, AnUnknownFieldShowsDoneOnlyOnceFiveComparisonsAreMade)
{
    StartWithPanel(2);
    manager->ChangeValues(0);
    for (int i = 0; i < 5; ++i) manager->Compare(i);
    done->SetActive(false);
    // The count is exactly 5 here, and an index out of range then shows Done without being
    // counted. With 0 or 6 comparisons, as in the test above, the same kind of call shows nothing.
    manager->Compare(-1);
    EXPECT_TRUE(Shown(done));
    EXPECT_EQ(manager->buttonclickcount, 5);
}

TEST_F(RecordsTest, ComparisonsHoldWhenAnotherRecordIsShown)
{
    StartWithPanel(2);
    manager->ChangeValues(1);
    manager->Compare(2);
    // Record 0's owner does match, so a mark that followed the shown record would change here. The
    // mark and the count belong to the comparison already made.
    manager->ChangeValues(0);
    EXPECT_TRUE(papers[2].Mismatched()) << "nothing returns a field to fresh";
    EXPECT_EQ(manager->buttonclickcount, 1);
}

class LookCompletesCheckTest : public RecordsTest, public ::testing::WithParamInterface<int> {};

TEST_P(LookCompletesCheckTest, OnlyInTheBodyScannerLevelDoesLookingAtTheDriverCompleteTheCheck)
{
    const int level = GetParam();
    StartWithPanel(level);
    GameObject* driver = Solid("Driver", "Driver", {0.0f, 1.6f, 16.0f});
    // The index of the record that looking at this driver brings up, here the one owned by "Bo
    // Kern".
    driver->AddComponent<CheckCriminal>()->DriverDataNumber = 1;
    Look(Ref<GameObject>(driver));
    EXPECT_EQ(manager->PDIndex, 1);
    EXPECT_EQ(papers[2].Text(), "Bo Kern");
    // The record is shown at both levels, but the flag is set only at level 8.
    EXPECT_EQ(site.fps->DogIsCheck, level == 8);
}

INSTANTIATE_TEST_SUITE_P(Levels, LookCompletesCheckTest, ::testing::Values(2, 8));

TEST_F(RecordsTest, ARecordsVehicleIsCreatedAtTheSpawnPoint)
{
    StartWithPanel(2);
    GameObject* spawn = Node("SpawnPoint");
    spawn->transform()->set_position({5.0f, 0.0f, -40.0f});
    spawn->transform()->set_rotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    manager->SpawnPoint = spawn->transform();
    std::vector<Ref<GameObject>> built;
    // The prefab is a name with a factory. The factory keeps a Ref to each copy in `built`, so the
    // test can count the copies and inspect them.
    manager->PD[1].CarPrefab = Prefab{"Courier", [&] {
                                          built.emplace_back(Node("Courier"));
                                          return built.back().get();
                                      }};

    manager->SpawnNewCar(1);
    EXPECT_EQ(manager->Temp, 1);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0]->transform()->parent(), spawn->transform()) << "a child of the spawn point";
    EXPECT_EQ(manager->PDIndex, 1);
    EXPECT_EQ(manager->GetTheCar().name, "Courier");

    // Moves PDIndex back to 0. SpawnCar takes no index, so the 1 found afterwards shows that it
    // returns to the record chosen by SpawnNewCar, whose number is in Temp.
    manager->ChangeValues(0);
    manager->SpawnCar();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1]->transform()->parent(), nullptr) << "the second copy has no parent";
    // Without a parent, the copy must be given the spawn point's position and rotation directly.
    EXPECT_EQ(built[1]->transform()->position(), (Vector3{5.0f, 0.0f, -40.0f}));
    EXPECT_NEAR(Quaternion::Angle(built[1]->transform()->rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)), 0.0f, 1e-3f);
    EXPECT_EQ(manager->PDIndex, 1);
}

}  // namespace
