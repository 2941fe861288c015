/*
 * Builds the touch controls, clock, target arrow and speedometer of a patrol course and leaves
 * them inactive. Build attaches a PatrolGauges to the root object and hands it the widgets it has
 * to refresh; Show then activates the root and starts those gauges for one course. The arrow and
 * steering icons are computed pixel by pixel by the functions here.
 */
#include "content/PatrolHud.h"

#include <cmath>
#include <string>

#include "content/UiKit.h"
#include "platform/core/Mathf.h"
#include "platform/input/KeyCode.h"

namespace content {

using namespace engine;

namespace {

constexpr Color kKeyColor{0.12f, 0.15f, 0.22f, 0.55f};
constexpr Color kPedalColor{0.2f, 0.55f, 0.3f, 0.6f};
constexpr Color kBrakeColor{0.7f, 0.2f, 0.2f, 0.6f};
constexpr Color kHandbrakeColor{0.75f, 0.5f, 0.1f, 0.6f};
constexpr int kPictureSize = 64;

// Which side of the edge from a to b the point p lies on, by its sign.
float Side(Vector2 p, Vector2 a, Vector2 b)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside means on the same side of all three edges. Both signs are accepted, so the corners may be
// given in either winding, and points on an edge count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c)
{
    const float d1 = Side(p, a, b), d2 = Side(p, b, c), d3 = Side(p, c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// A white arrow on a dark disc, pointing `degrees` clockwise from up.
SpriteRef ArrowPicture(float degrees)
{
    // Each pixel is turned back by the angle rather than the arrow turned forward, so the shape
    // tests below stay upright. At 90 degrees the pixel at (26, 0) maps to (0, 26), the arrow's
    // tip, so the picture points right.
    const float rad = degrees * Mathf::Deg2Rad;
    const float c = std::cos(rad), s = std::sin(rad);
    return UiKit::Picture(
        kPictureSize, kPictureSize,
        [=](int x, int y) {
            const float half = kPictureSize / 2.0f;
            const Vector2 p{x + 0.5f - half, y + 0.5f - half};
            if (p.magnitude() > half - 0.5f) return Color::clear();
            // Into the arrow's own frame, where it points up (+y).
            const Vector2 q{p.x * c - p.y * s, p.x * s + p.y * c};
            const bool head = InTriangle(q, {0, 26}, {-17, 4}, {17, 4});
            // The shaft runs up to y = 5 while the head starts at y = 4, an overlap that leaves no
            // gap between them.
            const bool shaft = std::abs(q.x) <= 6.5f && q.y >= -24 && q.y <= 5;
            return head || shaft ? UiKit::kAccent : Color(0.05f, 0.07f, 0.12f, 0.75f);
        },
        "PatrolArrow" + std::to_string(static_cast<int>(degrees)));
}

// A white triangle pointing left or right, for the steering keys.
SpriteRef SteerPicture(bool right)
{
    return UiKit::Picture(
        kPictureSize, kPictureSize,
        [=](int x, int y) {
            Vector2 p{x + 0.5f - kPictureSize / 2.0f, y + 0.5f - kPictureSize / 2.0f};
            // Mirrors the pixel instead of the triangle, so both keys share one set of corners.
            if (!right) p.x = -p.x;
            return InTriangle(p, {20, 0}, {-14, 22}, {-14, -22}) ? UiKit::kText : Color::clear();
        },
        right ? "SteerRight" : "SteerLeft");
}

// Makes one on-screen key and registers it with the gauges. The TouchKey goes on the same object
// as the face image because PatrolGauges::Update looks the Image up from the key to recolour it.
// An empty caption makes no label, and the font size is then ignored.
TouchKey* Key(PatrolGauges& gauges, const std::string& name, Transform* parent, UiKit::BoxDef box, KeyCode key,
              const std::string& caption, int fontSize)
{
    Image* face = UiKit::Box(name, parent, box);
    auto* touch = face->gameObject()->AddComponent<TouchKey>();
    touch->key = key;
    if (!caption.empty())
        UiKit::Label("Caption", face->transform(),
                     {.size = box.size, .text = caption, .fontSize = fontSize, .bold = true});
    // These two lists are matched by index, so a key and its resting colour must be added together
    // and in the same order.
    gauges.keys.emplace_back(touch);
    gauges.keyColors.push_back(box.color);
    return touch;
}

TouchKey* SteerKey(PatrolGauges& gauges, const std::string& name, Transform* parent, float x, KeyCode key, bool right)
{
    TouchKey* touch =
        Key(gauges, name, parent,
            {.anchor = UiKit::kBottomLeft, .position = {x, 120}, .size = {160, 160}, .color = kKeyColor}, key, "", 0);
    Image* icon = UiKit::Box("Icon", touch->transform(), {.size = {110, 110}, .color = Color::white()});
    icon->set_sprite(SteerPicture(right));
    // The icon lies over the key's face, so it must not take the touch meant for the key.
    icon->set_raycastTarget(false);
    return touch;
}

}  // namespace

// Does nothing on a HUD that was not built. Begin refreshes the gauges within this call, so the
// values of a previous course are replaced as soon as the root is switched on.
void PatrolHud::Show(GameObject* car, std::vector<Ref<GameObject>> targets, bool runner, float seconds) const
{
    if (!root || !gauges) return;
    root->SetActive(true);
    gauges->Begin(car, std::move(targets), runner, seconds);
}

PatrolHud PatrolHud::Build(Transform* hudGroup)
{
    PatrolHud hud;
    RectTransform* area = UiKit::Stretch(kRoot, hudGroup);
    Transform* a = area->transform();
    auto* gauges = area->gameObject()->AddComponent<PatrolGauges>();

    // The centres are 180 apart and the keys 160 wide, which leaves 20 between them.
    SteerKey(*gauges, kSteerLeft, a, 110, KeyCode::LeftArrow, false);
    SteerKey(*gauges, kSteerRight, a, 290, KeyCode::RightArrow, true);
    Key(*gauges, kAccelerator, a,
        {.anchor = UiKit::kBottomRight, .position = {-105, 160}, .size = {150, 240}, .color = kPedalColor},
        KeyCode::UpArrow, "GAS", 30);
    Key(*gauges, kBrake, a,
        {.anchor = UiKit::kBottomRight, .position = {-275, 120}, .size = {150, 160}, .color = kBrakeColor},
        KeyCode::DownArrow, "BRAKE", 26);
    Key(*gauges, kHandbrake, a,
        {.anchor = UiKit::kBottomRight, .position = {-275, 275}, .size = {150, 100}, .color = kHandbrakeColor},
        KeyCode::B, "HANDBRAKE", 20);

    Image* clockFace = UiKit::Box(
        kClock, a, {.anchor = UiKit::kTop, .position = {0, -128}, .size = {170, 64}, .color = UiKit::kPanel});
    // The text here only fills the label until the gauges write the real time.
    gauges->clock =
        UiKit::Label("Time", clockFace->transform(), {.size = {170, 64}, .text = "0:00", .fontSize = 40, .bold = true});

    // Picture i points i * 15 degrees clockwise, the spacing PatrolGauges::ArrowFrame assumes from
    // the size of the list. The list must be filled before front() is read below, so kArrowFrames
    // has to be at least 1.
    for (int i = 0; i < kArrowFrames; ++i) gauges->arrowFrames.push_back(ArrowPicture(360.0f * i / kArrowFrames));
    // The arrow beside the clock and the target under it keep to the top of the screen, above the horizon where the
    // marker hangs over the target itself.
    gauges->arrow = UiKit::Box(
        kTargetArrow, a, {.anchor = UiKit::kTop, .position = {-135, -128}, .size = {64, 64}, .color = Color::white()});
    gauges->arrow->set_sprite(gauges->arrowFrames.front());
    gauges->targetLabel =
        UiKit::Label(kTargetLabel, a,
                     {.anchor = UiKit::kTop, .position = {0, -184}, .size = {340, 40}, .fontSize = 24, .bold = true});

    // Beside the steering keys, clear of the car the camera trails.
    Image* dial =
        UiKit::Box(kSpeedometer, a,
                   {.anchor = UiKit::kBottomLeft, .position = {470, 110}, .size = {140, 140}, .color = Color::white()});
    UiKit::SetBadge(dial, UiKit::kPanel, UiKit::kAccent, kSpeedometer);
    gauges->speed = UiKit::Label("Speed", dial->transform(),
                                 {.position = {0, 12}, .size = {140, 70}, .text = "0", .fontSize = 50, .bold = true});
    UiKit::Label("Unit", dial->transform(), {.position = {0, -36}, .size = {140, 30}, .text = "MPH", .fontSize = 20});

    area->gameObject()->SetActive(false);
    hud.root = area->gameObject();
    hud.gauges = gauges;
    return hud;
}

}  // namespace content
