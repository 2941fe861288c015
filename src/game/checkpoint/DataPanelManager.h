#pragma once
// The records panel: the looked-at driver's papers beside the checkpoint's
// records. Each press compares one field and marks both of its buttons;
// after five comparisons the Done button appears.
#include <vector>

#include "core/SingletonStorage.h"
#include "game/checkpoint/PlayerData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

// The document column, field by field.
struct OriginalButtons {
    engine::Ref<engine::Button> CompanyBtn;
    engine::Ref<engine::Button> ModelNameBtn;
    engine::Ref<engine::Button> OwnerBtn;
    engine::Ref<engine::Button> WeightBtn;
    engine::Ref<engine::Button> ModelYearBtn;
    engine::Ref<engine::Button> ColorBtn;
};

// The records column, in the same field order.
struct CompareButton {
    engine::Ref<engine::Button> CompanycompareBtn;
    engine::Ref<engine::Button> ModelNamecompareBtn;
    engine::Ref<engine::Button> OwnercompareBtn;
    engine::Ref<engine::Button> WeightcompareBtn;
    engine::Ref<engine::Button> ModelYearcompareBtn;
    engine::Ref<engine::Button> ColorcompareBtn;
};

class DataPanelManager : public engine::Behaviour, public SingletonStorage<DataPanelManager> {
public:
    // The records panel created last.
    using SingletonStorage<DataPanelManager>::instance;

    OriginalButtons OriginalButtuns;
    CompareButton CompareButtuns;
    // Every driver's record, by the driver's DriverDataNumber.
    std::vector<PlayerData> PD;
    int PDIndex = 0;
    // The record the spawn operations use.
    int Temp = 0;
    int buttonclickcount = 0;
    bool istrueincreament = false;
    engine::Ref<engine::Button> Done;
    engine::Ref<engine::Transform> SpawnPoint;
    // Carried for the scene.
    engine::Ref<engine::GameObject> DataPanel;

    DataPanelManager();

    // Shows record `i`; in the body-scanner level this completes the check.
    void ChangeValues(int i);
    // Compares field `value`: 0 company, 1 model name, 2 owner, 3 weight,
    // 4 model year, 5 colour.
    void Compare(int value);
    void SpawnCar();
    void SpawnNewCar(int num);
    engine::Prefab GetTheCar() const;

private:
    struct Field;
    static const std::vector<Field>& Fields();
    bool HasRecord(int i) const { return i >= 0 && i < static_cast<int>(PD.size()); }
};
