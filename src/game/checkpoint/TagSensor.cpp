/*
 * Matches a collider whose tag equals either watched tag; Tag3 is not compared.
 */
#include "game/checkpoint/TagSensor.h"

#include "platform/physics/Collider.h"

bool TagSensor::Watched(const engine::Collider& other) const { return other.tag() == Tag || other.tag() == Tag2; }
