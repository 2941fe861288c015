#pragma once
// The game's own look on top of the engine's UI building blocks: canvases
// laid out for 1280 x 720, its palette, its labels and buttons, sliders,
// toggles, text entries, loading screens and round badges. Positions are
// canvas units from the anchor; every node is centred on its position.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiBuild.h"

namespace content {

class UiKit : public engine::UiBuild {
public:
    static constexpr engine::Vector2 kReferenceResolution{1280.0f, 720.0f};
    static constexpr const char* kLoadingScreen = "LoadingScreen";

    // The palette of the game's screens.
    static constexpr engine::Color kPanel{0.1f, 0.13f, 0.2f, 0.92f};
    static constexpr engine::Color kAccent{0.95f, 0.7f, 0.15f, 1.0f};
    static constexpr engine::Color kGo{0.2f, 0.65f, 0.3f, 1.0f};
    static constexpr engine::Color kStop{0.8f, 0.2f, 0.2f, 1.0f};
    static constexpr engine::Color kNeutral{0.25f, 0.4f, 0.65f, 1.0f};
    static constexpr engine::Color kText{0.96f, 0.96f, 0.96f, 1.0f};

    // A screen-space canvas at the root of the scene (or under `parent`).
    static engine::GameObject* CanvasRoot(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);

    // Where a node sits and what it shows, by name: each call below takes
    // one of these, written with designated initialisers, so a call reads
    // `{.position = {0, 40}, .size = {360, 100}, .caption = "PLAY"}`.
    struct BoxDef {
        engine::Vector2 anchor = kCenter;
        engine::Vector2 position{};
        engine::Vector2 size{100, 100};
        engine::Color color = engine::Color::white();
    };
    struct LabelDef {
        engine::Vector2 anchor = kCenter;
        engine::Vector2 position{};
        engine::Vector2 size{300, 50};
        std::string text;
        int fontSize = 24;
        bool bold = false;
    };
    struct ButtonDef {
        engine::Vector2 anchor = kCenter;
        engine::Vector2 position{};
        engine::Vector2 size{240, 76};
        engine::Color color = kNeutral;
        // Empty: no caption; else a bold label "Caption" over the button.
        std::string caption;
        int fontSize = 26;
    };
    struct SliderDef {
        engine::Vector2 anchor = kCenter;
        engine::Vector2 position{};
        engine::Vector2 size{420, 30};
        float minValue = 0.0f;
        float maxValue = 1.0f;
    };
    struct ToggleDef {
        engine::Vector2 anchor = kCenter;
        engine::Vector2 position{};
        std::string caption;
    };
    struct InputFieldDef {
        engine::Vector2 anchor = kCenter;
        engine::Vector2 position{};
        engine::Vector2 size{520, 70};
        std::string placeholder;
    };

    static engine::Image* Box(const std::string& name, engine::Transform* parent, const BoxDef& def);
    // Labels in the game's text colour; they let the pointer through.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, const LabelDef& def);
    static engine::Button* Button(const std::string& name, engine::Transform* parent, const ButtonDef& def);
    // A horizontal slider with a fill and a handle.
    static engine::Slider* Slider(const std::string& name, engine::Transform* parent, const SliderDef& def);
    // A box with a check mark and the caption to its right.
    static engine::Toggle* Toggle(const std::string& name, engine::Transform* parent, const ToggleDef& def);
    static engine::InputField* InputField(const std::string& name, engine::Transform* parent, const InputFieldDef& def);
    // A full-parent loading screen, inactive: child 0 its backdrop and title,
    // child 1 a slider from 0 to `sliderMax`, child 2 the percentage label.
    static engine::GameObject* LoadingScreen(engine::Transform* parent, float sliderMax, const std::string& title);

    // A round badge in `fill` with a ring of `ring`.
    static engine::SpriteRef Badge(engine::Color fill, engine::Color ring, const std::string& name);
    // Gives an image the badge as its picture, untinted: the image's colour
    // multiplies its sprite, so a tinted badge would show its colours squared.
    static void SetBadge(engine::Image* image, engine::Color fill, engine::Color ring, const std::string& name);
};

}  // namespace content
