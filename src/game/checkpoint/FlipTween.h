#pragma once
// A two-way switch on an authored tween (a door, a sliding bar): it plays
// forward when `on` is off, back when on, and `on` flips either way.
namespace engine {
class TweenAnimation;
}

void FlipTween(engine::TweenAnimation* tween, bool& on);
