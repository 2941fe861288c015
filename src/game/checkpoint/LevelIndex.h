#pragma once
// The level index every per-level rule of the checkpoint reads: the saved
// first-mode level, counted from 0, read the same way in both modes.
#include "core/ProgressKeys.h"
#include "platform/prefs/PlayerPrefs.h"

inline int CurrentLevelIndex() { return engine::PlayerPrefs::GetInt(ProgressKeys::Level); }
