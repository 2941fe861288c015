/*
 * Shows one record from PD as two sets of field texts and lets the player compare them pair by
 * pair. Fields() ties each field to its two strings and two buttons, so showing and comparing work
 * from the same table. ChangeValues sets PDIndex, which Compare reads, so a record has to be shown
 * before its fields are compared. Both spawn methods end by showing the record of the car they
 * spawn.
 */
#include "game/checkpoint/DataPanelManager.h"

#include <string>

#include "game/checkpoint/ButtonInfo.h"
#include "game/checkpoint/FPS.h"
#include "game/checkpoint/LevelIndex.h"

using namespace engine;

namespace {
constexpr int kCompareCountForDone = 5;
constexpr int kBodyScannerLevel = 8;

// Null both for an unset button and for one without a ButtonInfo, so callers need a single test.
ButtonInfo* Info(const Ref<Button>& button) { return button ? button->GetComponent<ButtonInfo>() : nullptr; }

void Write(const Ref<Button>& button, const std::string& text)
{
    ButtonInfo* info = Info(button);
    if (info && info->Value) info->Value->set_text(text);
}

void Mark(const Ref<Button>& button, bool equal)
{
    if (ButtonInfo* info = Info(button)) {
        // Stored before SetColor runs, because SetColor reads it to choose the mark.
        info->True = equal;
        info->SetColor();
    }
}
}  // namespace

// One field of a record: its two texts and its two buttons.
struct DataPanelManager::Field {
    // These are pointers to members, not to values: applied to a record or a button set, they pick
    // the field there, so one table serves every record.
    std::string PlayerData::*document;
    std::string PlayerData::*record;
    Ref<Button> OriginalButtons::*documentButton;
    Ref<Button> CompareButton::*recordButton;
};

const std::vector<DataPanelManager::Field>& DataPanelManager::Fields()
{
    // The position in this list is the number Compare takes: 0 is the company, 2 the owner, 5 the
    // colour. Reordering the entries changes which field a caller's number selects.
    static const std::vector<Field> fields = {
        {&PlayerData::Companytxt, &PlayerData::CompanyComparetxt, &OriginalButtons::CompanyBtn,
         &CompareButton::CompanycompareBtn},
        {&PlayerData::ModelNametxt, &PlayerData::ModelNameComparetxt, &OriginalButtons::ModelNameBtn,
         &CompareButton::ModelNamecompareBtn},
        {&PlayerData::Ownertxt, &PlayerData::OwnerComparetxt, &OriginalButtons::OwnerBtn,
         &CompareButton::OwnercompareBtn},
        {&PlayerData::Weighttxt, &PlayerData::WeightComparetxt, &OriginalButtons::WeightBtn,
         &CompareButton::WeightcompareBtn},
        {&PlayerData::ModelYeartxt, &PlayerData::ModelYearComparetxt, &OriginalButtons::ModelYearBtn,
         &CompareButton::ModelYearcompareBtn},
        {&PlayerData::Colortxt, &PlayerData::ColorComparetxt, &OriginalButtons::ColorBtn,
         &CompareButton::ColorcompareBtn},
    };
    return fields;
}

DataPanelManager::DataPanelManager() { instance = this; }

void DataPanelManager::ChangeValues(int i)
{
    // An index without a record leaves the texts and PDIndex as they were.
    if (!HasRecord(i)) return;
    const PlayerData& data = PD[static_cast<size_t>(i)];
    for (const Field& field : Fields()) Write(OriginalButtuns.*field.documentButton, data.*field.document);
    for (const Field& field : Fields()) Write(CompareButtuns.*field.recordButton, data.*field.record);
    PDIndex = i;
    if (CurrentLevelIndex() == kBodyScannerLevel) {
        if (FPS* inspector = FPS::instance.get()) inspector->DogIsCheck = true;
    }
}

void DataPanelManager::Compare(int value)
{
    const auto& fields = Fields();
    // A number outside the table or a missing record is not counted, though the test for Done
    // below still runs.
    if (value >= 0 && value < static_cast<int>(fields.size()) && HasRecord(PDIndex)) {
        const Field& field = fields[static_cast<size_t>(value)];
        const PlayerData& data = PD[static_cast<size_t>(PDIndex)];
        // The match is exact, so texts that differ only in case or spacing count as different.
        const bool equal = data.*field.document == data.*field.record;
        Mark(OriginalButtuns.*field.documentButton, equal);
        Mark(CompareButtuns.*field.recordButton, equal);
        istrueincreament = true;
        ++buttonclickcount;
        istrueincreament = false;
    }
    // Done appears at the fifth comparison, one fewer than the six fields, so one field may stay
    // unchecked. A sixth comparison takes the count past 5 and does not touch Done again.
    if (buttonclickcount == kCompareCountForDone && Done) Done->gameObject()->SetActive(true);
}

void DataPanelManager::SpawnCar()
{
    // Works on the index held in Temp, which SpawnNewCar sets; without a spawn point the panel is
    // left unchanged too.
    if (!HasRecord(Temp) || !SpawnPoint) return;
    if (const Prefab& car = PD[static_cast<size_t>(Temp)].CarPrefab)
        Instantiate(car, SpawnPoint->position(), SpawnPoint->rotation());
    ChangeValues(Temp);
}

void DataPanelManager::SpawnNewCar(int num)
{
    // Stored before the check, so an index without a record also replaces Temp, and GetTheCar then
    // returns an empty Prefab.
    Temp = num;
    if (!HasRecord(num)) return;
    // A record without a prefab spawns nothing but is still shown in the panel.
    if (const Prefab& car = PD[static_cast<size_t>(num)].CarPrefab) Instantiate(car, SpawnPoint.get());
    ChangeValues(num);
}

Prefab DataPanelManager::GetTheCar() const { return HasRecord(Temp) ? PD[static_cast<size_t>(Temp)].CarPrefab : Prefab{}; }
