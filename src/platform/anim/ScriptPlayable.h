#pragma once
// A playable whose behaviour is of a known type, as clips and mixers create
// them: `ScriptPlayable<MyMixer>::Create(graph, inputCount)`.
#include <memory>
#include <utility>

#include "platform/anim/PlayableGraph.h"

namespace engine {

template <class T>
class ScriptPlayable : public Playable {
public:
    ScriptPlayable() = default;
    // Views a playable as one of type T (GetBehaviour is null when it is not).
    explicit ScriptPlayable(const Playable& p) : Playable(p) {}

    static ScriptPlayable Create(PlayableGraph& graph, int inputCount = 0)
    {
        return ScriptPlayable(graph.CreatePlayable(std::make_unique<T>(), inputCount));
    }
    // The behaviour starts as a copy of `templateBehaviour`.
    static ScriptPlayable Create(PlayableGraph& graph, const T& templateBehaviour, int inputCount = 0)
    {
        return ScriptPlayable(graph.CreatePlayable(std::make_unique<T>(templateBehaviour), inputCount));
    }

    T* GetBehaviour() const { return dynamic_cast<T*>(Playable::GetBehaviour()); }
};

}  // namespace engine
