/*
 * Maps a mode and a level index to the functions that build the level and describe its
 * walkthrough. The tables hold plain function pointers that templates fill in from each level's
 * type, so no level is built until its entry is called. A level either brings its own Build and
 * Guide or supplies only a Setup to a shared builder.
 */
#include "content/LevelCatalog.h"

#include "content/GameAssets.h"
#include "content/PatrolCourse.h"
#include "content/ScanLevel.h"
#include "content/TruckLoadLevel.h"
#include "content/levels/BodyScannerLevel.h"
#include "content/levels/CargoLevel.h"
#include "content/levels/DogCareLevel.h"
#include "content/levels/DogNoseLevel.h"
#include "content/levels/FirstPatrolLevel.h"
#include "content/levels/HandScannerLevel.h"
#include "content/levels/LaneChangeLevel.h"
#include "content/levels/LicenceLevel.h"
#include "content/levels/LongStraightLevel.h"
#include "content/levels/NightChaseLevel.h"
#include "content/levels/NightNewsLevel.h"
#include "content/levels/NightPatrolLevel.h"
#include "content/levels/PapersLevel.h"
#include "content/levels/RainCargoLevel.h"
#include "content/levels/RainRunLevel.h"
#include "content/levels/RampJumpLevel.h"
#include "content/levels/ReportingForDutyLevel.h"
#include "content/levels/RunnerChaseLevel.h"
#include "content/levels/StormChaseLevel.h"
#include "content/levels/TwoJumpsLevel.h"

namespace content {

namespace {

// A level with its own builder and walkthrough.
template <class Level>
constexpr LevelEntry Entry()
{
    return LevelEntry{&Level::Build, &Level::Guide};
}

// A level that is only its setup for a builder shared with the others of its kind.
template <class Builder, class Level>
constexpr LevelEntry SetupEntry()
{
    // Neither lambda captures anything, which lets both convert to plain function pointers; both
    // ask the same Setup(), so the walkthrough describes the setup that is built.
    return LevelEntry{[](GameplayContext& context, engine::GameObject* level) { Builder::Build(context, level, Level::Setup()); },
                      [] { return Builder::Guide(Level::Setup()); }};
}

template <class Level>
constexpr LevelEntry Patrol()
{
    return SetupEntry<PatrolCourse, Level>();
}

// The position is the level index that Guide looks up, so an entry inserted in the middle shifts
// those after it.
const std::vector<LevelEntry> kCareer = {
    Entry<ReportingForDutyLevel>(),
    Entry<DogCareLevel>(),
    Entry<PapersLevel>(),
    Entry<DogNoseLevel>(),
    SetupEntry<TruckLoadLevel, CargoLevel>(),
    SetupEntry<ScanLevel, HandScannerLevel>(),
    Entry<LicenceLevel>(),
    SetupEntry<TruckLoadLevel, RainCargoLevel>(),
    SetupEntry<ScanLevel, BodyScannerLevel>(),
    Entry<NightNewsLevel>(),
};

const std::vector<LevelEntry> kPatrol = {
    Patrol<FirstPatrolLevel>(), Patrol<LaneChangeLevel>(),  Patrol<LongStraightLevel>(), Patrol<RampJumpLevel>(),
    Patrol<RunnerChaseLevel>(), Patrol<RainRunLevel>(),     Patrol<TwoJumpsLevel>(),     Patrol<NightPatrolLevel>(),
    Patrol<NightChaseLevel>(),  Patrol<StormChaseLevel>(),
};

}  // namespace

// Any mode other than 0 gets the patrol list.
const std::vector<LevelEntry>& LevelCatalog::Levels(int mode) { return mode == 0 ? kCareer : kPatrol; }

LevelGuide LevelCatalog::Guide(int mode, int level)
{
    const auto& levels = Levels(mode);
    // An index outside the list gives a default guide with no steps.
    if (level < 0 || level >= static_cast<int>(levels.size())) return {};
    LevelGuide guide = levels[static_cast<size_t>(level)].guide();
    guide.mode = mode;
    guide.level = level;
    guide.title = GameAssets::current().LevelTitle(mode, level);
    return guide;
}

std::string LevelCatalog::ObjectName(int mode, int level)
{
    // The mode counts from 1 in the name but the level from 0: mode 1, level 3 gives Mode2Level3.
    return "Mode" + std::to_string(mode + 1) + "Level" + std::to_string(level);
}

}  // namespace content
