#include "content/UiKit.h"

#include <cmath>

namespace content {

using namespace engine;

GameObject* UiKit::CanvasRoot(const std::string& name, int sortingOrder, Transform* parent)
{
    return UiBuild::CanvasRoot(name, sortingOrder, kReferenceResolution, parent);
}

Text* UiKit::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& text, int fontSize, bool bold)
{
    Text* label = UiBuild::Label(name, parent, anchor, position, size, text, fontSize,
                                 bold ? FontStyle::Bold : FontStyle::Normal);
    label->set_color(kText);
    return label;
}

Button* UiKit::Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      Color color, const std::string& caption, int fontSize)
{
    engine::Button* button = UiBuild::Button(name, parent, anchor, position, size, color);
    if (!caption.empty()) Caption(button, "Caption", caption, fontSize)->set_color(kText);
    return button;
}

Slider* UiKit::Slider(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                      float minValue, float maxValue)
{
    Image* track = Box(name, parent, anchor, position, size, Color(0.05f, 0.05f, 0.08f, 0.9f));
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    RectTransform* fillArea = Stretch("Fill Area", track->transform(), 3.0f);
    RectTransform* fill = Stretch("Fill", fillArea->transform());
    fill->gameObject()->AddComponent<Image>()->set_color(kAccent);
    fill->gameObject()->GetComponent<Image>()->set_raycastTarget(false);
    RectTransform* handleArea = Stretch("Handle Slide Area", track->transform());
    RectTransform* handle = Node("Handle", handleArea->transform(), kCenter, {0, 0}, {size.y * 1.2f, size.y * 1.2f});
    auto* knob = handle->gameObject()->AddComponent<Image>();
    SetBadge(knob, kText, Color(0.6f, 0.6f, 0.65f), name + " handle");
    slider->set_fillRect(fill);
    slider->set_handleRect(handle);
    slider->set_targetGraphic(knob);
    slider->set_minValue(minValue);
    slider->set_maxValue(maxValue);
    return slider;
}

Toggle* UiKit::Toggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                      const std::string& caption)
{
    Image* box = Box(name, parent, anchor, position, {44, 44}, kText);
    auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
    Image* check = Box("Checkmark", box->transform(), kCenter, {0, 0}, {28, 28}, kStop);
    check->set_raycastTarget(false);
    toggle->set_graphic(check);
    Text* label = Label("Caption", box->transform(), kRight, {110, 0}, {200, 44}, caption, 22);
    label->set_alignment(TextAnchor::MiddleLeft);
    return toggle;
}

InputField* UiKit::InputField(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                              const std::string& placeholder)
{
    Image* box = Box(name, parent, anchor, position, size, Color(0.95f, 0.95f, 0.97f, 1.0f));
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    Text* text = Label("Text", box->transform(), kCenter, {0, 0}, {size.x - 20, size.y}, "", 26);
    text->set_color(Color(0.1f, 0.1f, 0.15f, 1.0f));
    text->set_alignment(TextAnchor::MiddleLeft);
    Text* hint = Label("Placeholder", box->transform(), kCenter, {0, 0}, {size.x - 20, size.y}, placeholder, 24);
    hint->set_color(Color(0.45f, 0.45f, 0.5f, 1.0f));
    hint->set_alignment(TextAnchor::MiddleLeft);
    field->set_textComponent(text);
    field->set_placeholder(hint);
    field->set_characterLimit(16);
    return field;
}

GameObject* UiKit::LoadingScreen(Transform* parent, float sliderMax, const std::string& title)
{
    RectTransform* screen = Stretch(kLoadingScreen, parent);
    Image* backdrop = Panel("Backdrop", screen->transform(), Color(0.05f, 0.07f, 0.12f, 1.0f));
    Label("Title", backdrop->transform(), kCenter, {0, 120}, {900, 80}, title, 44, true);
    Slider("Progress", screen->transform(), kCenter, {0, -80}, {700, 28}, 0.0f, sliderMax)->set_interactable(false);
    Label("Percent", screen->transform(), kCenter, {0, -140}, {300, 50}, "0%", 30, true);
    screen->gameObject()->SetActive(false);
    return screen->gameObject();
}

void UiKit::SetBadge(engine::Image* image, Color fill, Color ring, const std::string& name)
{
    image->set_sprite(Badge(fill, ring, name));
    image->set_color(Color::white());
}

SpriteRef UiKit::Badge(Color fill, Color ring, const std::string& name)
{
    constexpr int kSize = 32;
    return Picture(
        kSize, kSize,
        [=](int x, int y) {
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > kSize / 2.0f - 0.5f) return Color::clear();
            return r > kSize / 2.0f - 4.0f ? ring : fill;
        },
        name);
}

}  // namespace content
