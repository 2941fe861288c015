/*
 * Each handler starts a linear tween of this object's scale, lasting `speed` seconds, towards a
 * fixed target.
 */
#include "game/checkpoint/ScaleIncreaseDecreaseManager.h"

#include "platform/motion/Tweens.h"

using namespace engine;

void ScaleIncreaseDecreaseManager::onpointdown() { Tweens::Scale(transform(), minimum, speed)->SetEase(Ease::Linear); }

void ScaleIncreaseDecreaseManager::onpointup() { Tweens::Scale(transform(), maximum, speed)->SetEase(Ease::Linear); }
