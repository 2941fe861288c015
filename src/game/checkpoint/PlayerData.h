#pragma once
// One driver's record: what the driver's papers say and what the
// checkpoint's records say, field by field, and the driver's vehicle.
#include <string>

#include "platform/core/Prefab.h"

class PlayerData {
public:
    engine::Prefab CarPrefab;
    std::string Companytxt;
    std::string ModelNametxt;
    std::string Ownertxt;
    std::string Weighttxt;
    std::string ModelYeartxt;
    std::string Colortxt;
    std::string CompanyComparetxt;
    std::string ModelNameComparetxt;
    std::string OwnerComparetxt;
    std::string WeightComparetxt;
    std::string ModelYearComparetxt;
    std::string ColorComparetxt;
};
