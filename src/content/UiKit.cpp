/*
 * Puts the game's palette and default sizes on top of the engine's UI builders. The plain calls
 * unpack a definition struct and pass it on; the slider, toggle and text entry are assembled from
 * boxes and labels, and the loading screen from those in turn. Badge draws a round picture by
 * formula, and SetBadge puts it on an image, as the slider does for its knob.
 */
#include "content/UiKit.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace engine;

GameObject* UiKit::CanvasRoot(const std::string& name, int sortingOrder, Transform* parent)
{
    return UiBuild::CanvasRoot(name, sortingOrder, kReferenceResolution, parent);
}

Image* UiKit::Box(const std::string& name, Transform* parent, const BoxDef& def)
{
    return UiBuild::Box(name, parent, def.anchor, def.position, def.size, def.color);
}

Text* UiKit::Label(const std::string& name, Transform* parent, const LabelDef& def)
{
    Text* label = UiBuild::Label(name, parent, def.anchor, def.position, def.size, def.text, def.fontSize,
                                 def.bold ? FontStyle::Bold : FontStyle::Normal);
    // Set for every label, so a caller who wants another colour sets it on the returned text
    // afterwards.
    label->set_color(kText);
    return label;
}

Button* UiKit::Button(const std::string& name, Transform* parent, const ButtonDef& def)
{
    // Inside this class the bare name Button means this function, so the engine's type needs its
    // namespace. The same goes for Slider, Toggle and InputField below.
    engine::Button* button = UiBuild::Button(name, parent, def.anchor, def.position, def.size, def.color);
    if (!def.caption.empty()) Caption(button, "Caption", def.caption, def.fontSize)->set_color(kText);
    return button;
}

// The track is the root and carries the slider component. The fill and the handle each sit in a
// stretched area of their own under it, the handle's made later so that it is drawn over the fill.
Slider* UiKit::Slider(const std::string& name, Transform* parent, const SliderDef& def)
{
    Image* track = Box(name, parent, {def.anchor, def.position, def.size, Color(0.05f, 0.05f, 0.08f, 0.9f)});
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    RectTransform* fillArea = Stretch("Fill Area", track->transform(), 3.0f);
    RectTransform* fill = Stretch("Fill", fillArea->transform());
    fill->gameObject()->AddComponent<Image>()->set_color(kAccent);
    // The fill only shows the value; without a raycast of its own it leaves the pointer to the
    // track behind it.
    fill->gameObject()->GetComponent<Image>()->set_raycastTarget(false);
    RectTransform* handleArea = Stretch("Handle Slide Area", track->transform());
    // A little taller than the track: at the default height of 30 the knob is 36 across and stands
    // out 3 units above and below.
    const float knobSize = def.size.y * 1.2f;
    RectTransform* handle = Node("Handle", handleArea->transform(), kCenter, {0, 0}, {knobSize, knobSize});
    auto* knob = handle->gameObject()->AddComponent<Image>();
    SetBadge(knob, kText, Color(0.6f, 0.6f, 0.65f), name + " handle");
    slider->set_fillRect(fill);
    slider->set_handleRect(handle);
    slider->set_targetGraphic(knob);
    slider->set_minValue(def.minValue);
    slider->set_maxValue(def.maxValue);
    return slider;
}

Toggle* UiKit::Toggle(const std::string& name, Transform* parent, const ToggleDef& def)
{
    Image* box = Box(name, parent, {def.anchor, def.position, {44, 44}, kText});
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    Image* check = Box("Checkmark", box->transform(), {.size = {28, 28}, .color = kStop});
    // Presses on the mark must reach the box, which carries the toggle.
    check->set_raycastTarget(false);
    toggle->set_graphic(check);
    // Nodes are centred on their position, so a width of 200 at 110 from the box's right edge runs
    // from 10 to 210: a gap of 10 before the caption.
    Text* label =
        Label("Caption", box->transform(),
              {.anchor = kRight, .position = {110, 0}, .size = {200, 44}, .text = def.caption, .fontSize = 22});
    label->set_alignment(TextAnchor::MiddleLeft);
    return toggle;
}

InputField* UiKit::InputField(const std::string& name, Transform* parent, const InputFieldDef& def)
{
    Image* box = Box(name, parent, {def.anchor, def.position, def.size, Color(0.95f, 0.95f, 0.97f, 1.0f)});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    // Leaves 10 units free on the left and right, so the default width of 520 gives 500 for the
    // text. The typed text and the hint share this size and so start at the same place.
    const Vector2 inner{def.size.x - 20, def.size.y};
    Text* text = Label("Text", box->transform(), {.size = inner, .fontSize = 26});
    // Label has just made the text nearly white, which could not be read on this pale box.
    text->set_color(Color(0.1f, 0.1f, 0.15f, 1.0f));
    text->set_alignment(TextAnchor::MiddleLeft);
    Text* hint = Label("Placeholder", box->transform(), {.size = inner, .text = def.placeholder, .fontSize = 24});
    hint->set_color(Color(0.45f, 0.45f, 0.5f, 1.0f));
    hint->set_alignment(TextAnchor::MiddleLeft);
    field->set_textComponent(text);
    field->set_placeholder(hint);
    field->set_characterLimit(16);
    return field;
}

// The three children are found by index, so the order of creation here is part of the contract: a
// node added before or between them shifts the others. The backdrop also comes first so that the
// slider and the percentage are drawn over it.
GameObject* UiKit::LoadingScreen(Transform* parent, float sliderMax, const std::string& title)
{
    RectTransform* screen = Stretch(kLoadingScreen, parent);
    Image* backdrop = Panel("Backdrop", screen->transform(), Color(0.05f, 0.07f, 0.12f, 1.0f));
    Label("Title", backdrop->transform(),
          {.position = {0, 120}, .size = {900, 80}, .text = title, .fontSize = 44, .bold = true});
    // Not interactable, since it reports progress and the player must not drag it.
    Slider("Progress", screen->transform(), {.position = {0, -80}, .size = {700, 28}, .maxValue = sliderMax})
        ->set_interactable(false);
    Label("Percent", screen->transform(), {.position = {0, -140}, .text = "0%", .fontSize = 30, .bold = true});
    screen->gameObject()->SetActive(false);
    return screen->gameObject();
}

void UiKit::SetBadge(engine::Image* image, Color fill, Color ring, const std::string& name)
{
    image->set_sprite(Badge(fill, ring, name));
    image->set_color(Color::white());
}

// Colours each pixel from its distance to the centre: first the blend from fill to ring, then the
// fade at the outer edge.
SpriteRef UiKit::Badge(Color fill, Color ring, const std::string& name)
{
    // Large enough to be drawn near its own size, its edges shaded by how much
    // of each pixel the circle covers (from the distance to the edge), so the
    // round buttons stay smooth at any size.
    constexpr int kSize = 128;
    // One pixel short of the half size, so the radius is 63 and the soft edge fits inside the
    // picture.
    constexpr float kRadius = kSize / 2.0f - 1.0f;
    constexpr float kRingWidth = 14.0f;
    return Picture(
        kSize, kSize,
        [=](int x, int y) {
            // Measured from the pixel's middle, hence the half: columns 63 and 64 lie equally far
            // from the centre, and the circle comes out symmetrical.
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A ramp one pixel wide: 1 up to a distance of 62.5, 0.5 at 63, 0 from 63.5 on.
            const float inside = std::clamp(kRadius - r + 0.5f, 0.0f, 1.0f);
            // The same ramp at the ring's inner edge, 63 - 14 = 49: pure fill up to 48.5, pure
            // ring from 49.5 on.
            const float ringShare = std::clamp(r - (kRadius - kRingWidth) + 0.5f, 0.0f, 1.0f);
            Color c = Color::Lerp(fill, ring, ringShare);
            // Multiplied rather than set, so a translucent fill or ring keeps its own alpha.
            c.a *= inside;
            return c;
        },
        name);
}

}  // namespace content
