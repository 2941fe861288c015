#pragma once
// Marks an ambient vehicle; its movement is its path follower's.
#include "platform/core/Behaviour.h"

class AICarController : public engine::Behaviour {};
