#pragma once
// Faces drawn for the interface: the dialogue panel's speaker and the
// player's avatars. One painter, so every face shares its style: a round
// badge with shoulders, a face with hair, eyes, brows and mouth, and an
// officer's cap for uniformed people, with smooth edges at any size.
#include <cstdint>
#include <string>

#include "platform/core/Color.h"
#include "platform/ui/Sprite.h"

namespace content {

struct FaceLook {
    engine::Color skin;
    engine::Color hair;
    engine::Color outfit;
    engine::Color ground;  // the badge behind the head
    bool cap = false;
    bool beard = false;
};

class Portraits {
public:
    // Sharp on the dialogue panel's portrait at the largest screens.
    static constexpr int kPixels = 128;

    static engine::SpriteRef Face(const FaceLook& look, int size, const std::string& name);
    // A civilian's look picked from a seed (a driver's name), so the same
    // person always has the same face; `ground` is their badge's colour.
    static FaceLook Civilian(std::uint32_t seed, engine::Color ground);
    // The player's officers: look `index` of six skins and five hair colours, in uniform and cap.
    static FaceLook Officer(int index, engine::Color ground);
    static std::uint32_t Seed(const std::string& text);
};

}  // namespace content
