/*
 * Registers each listener with the current engine's AudioSystem and forwards the static volume and
 * pause calls there, so these settings are shared by all listeners and do not depend on any one
 * instance.
 */
#include "platform/anim/AudioListener.h"

#include "platform/anim/AudioSystem.h"
#include "platform/core/Engine.h"

namespace engine {

AudioListener::AudioListener() { Engine::current().GetSystem<AudioSystem>().Register(this); }

float AudioListener::volume() { return Engine::current().GetSystem<AudioSystem>().listenerVolume(); }
void AudioListener::set_volume(float v) { Engine::current().GetSystem<AudioSystem>().set_listenerVolume(v); }
bool AudioListener::pause() { return Engine::current().GetSystem<AudioSystem>().listenerPaused(); }
void AudioListener::set_pause(bool paused) { Engine::current().GetSystem<AudioSystem>().set_listenerPaused(paused); }

}  // namespace engine
