#pragma once
// A build-time helper for the textures under the resources. It has no
// behaviour at run time; scenes may still carry it.
#include "platform/core/Behaviour.h"

class ResourcesTextureOptimization : public engine::Behaviour {};
