/*
 * Turns the inspector's current look target into a crosshair colour, a word over the hand button
 * and an outline, afresh in each LateUpdate. Build makes the widgets and ties them to the
 * component; LateUpdate gets the text from Word and the object to outline from Drawn, then passes
 * that object to Mark. Mark keeps two pieces of state: marked_, the object outlined last, and
 * owned_, the outlines added here, which are the only ones it switches on or off.
 */
#include "content/LookHighlight.h"

#include <algorithm>
#include <cmath>

#include "content/UiKit.h"
#include "game/checkpoint/FPS.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/model/ModelRenderer.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

using namespace engine;

namespace {

constexpr float kCrosshairSize = 30.0f;

struct WordRow {
    const char* tag;
    const char* word;
};
constexpr WordRow kWords[] = {
    {"Attandance", "ATTEND"}, {"handButton", "PULL"}, {"CarDoor", "OPEN"}, {"Driver", "TALK"},
    {"Box", "TAKE"},           {"Computer", "CHECK"},   {"Criminal", "SEARCH"},
};

// A thin ring with a dot, its edges smoothed over a pixel of the picture.
SpriteRef CrosshairPicture()
{
    constexpr int kSize = 64;
    return UiKit::Picture(
        kSize, kSize,
        [](int x, int y) {
            // Measured from the pixel's middle, so the picture is symmetric: columns 31 and 32 lie
            // at -0.5 and 0.5.
            const float dx = x + 0.5f - kSize / 2.0f, dy = y + 0.5f - kSize / 2.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Solid within 2 pixels of radius 26 and gone at 3: a radius of 28.5 gives an alpha of
            // 0.5. The dot below fades the same way between 5.5 and 6.5.
            const float ring = std::clamp(3.0f - std::fabs(r - 26.0f), 0.0f, 1.0f);
            const float dot = std::clamp(6.5f - r, 0.0f, 1.0f);
            return Color(1, 1, 1, std::max(ring, dot));
        },
        "Crosshair");
}

}  // namespace

LookHighlight* LookHighlight::Build(GameObject* canvas, GameObject* hud, GameObject* handButton)
{
    Image* cross = UiKit::Box(kCrosshair, canvas->transform(), {.size = {kCrosshairSize, kCrosshairSize}, .color = kIdle});
    cross->set_sprite(CrosshairPicture());
    cross->set_raycastTarget(false);
    auto* highlight = hud->AddComponent<LookHighlight>();
    highlight->crosshair = cross;
    // Without a hand button the hint stays null, and LateUpdate then skips the word.
    if (handButton) {
        Image* pill = UiKit::Box(kHint, handButton->transform(),
                                 {.anchor = UiKit::kTop, .position = {0, 24}, .size = {150, 38}, .color = UiKit::kPanel});
        pill->set_raycastTarget(false);
        Text* word = UiKit::Label("Word", pill->transform(), {.size = {150, 38}, .fontSize = 22, .bold = true});
        word->set_color(UiKit::kAccent);
        highlight->hint = word;
    }
    return highlight;
}

std::string LookHighlight::Word(const std::string& tag)
{
    // Tags must match exactly, so "Box" gives "TAKE", while a tag outside the table gives an empty
    // string, which blanks the hint.
    for (const WordRow& row : kWords)
        if (tag == row.tag) return row.word;
    return {};
}

GameObject* LookHighlight::Drawn(GameObject* target)
{
    // Climbs from the target towards the root and stops at the first object with shapes in its
    // subtree. A bare collider under a drawn body thus yields the body. If no ancestor has shapes
    // the target itself is returned, and a null target comes back as null.
    for (GameObject* go = target; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (!go->GetComponentsInChildren<ShapeRenderer>().empty() || !go->GetComponentsInChildren<ModelRenderer>().empty())
            return go;
    return target;
}

void LookHighlight::LateUpdate()
{
    FPS* inspector = FPS::instance.get();
    // While the HUD is faded out (a conversation, a cut-scene) nothing is offered, so nothing is marked.
    const CanvasGroup* hud = GetComponent<CanvasGroup>();
    // A HUD without a CanvasGroup counts as visible; an alpha of exactly 0.5 already counts as
    // faded out.
    const bool onFoot = inspector && inspector->isActiveAndEnabled() && (!hud || hud->alpha() > 0.5f);
    GameObject* target = onFoot ? inspector->lookTarget.get() : nullptr;
    if (crosshair) {
        // Only the inspector on foot aims; at the wheel of the patrol car there is nothing to aim.
        if (crosshair->gameObject()->activeSelf() != onFoot) crosshair->gameObject()->SetActive(onFoot);
        crosshair->set_color(target ? UiKit::kAccent : kIdle);
    }
    if (hint && target) hint->set_text(Word(target->tag));
    Mark(target ? Drawn(target) : nullptr);
}

// LateUpdate no longer runs on a disabled component, so the outline has to be put out here or it
// would stay lit.
void LookHighlight::OnDisable() { Mark(nullptr); }

void LookHighlight::Mark(GameObject* drawn)
{
    // LateUpdate calls this with the same object for as long as the look rests on it, so an
    // unchanged mark ends here.
    if (drawn == marked_.get()) return;
    auto mine = [this](Outline* outline) {
        return std::any_of(owned_.begin(), owned_.end(), [outline](const Ref<Outline>& o) { return o.get() == outline; });
    };
    // The old outline is disabled rather than removed, so looking at the same object again finds
    // it and reuses it.
    if (marked_)
        if (auto* old = marked_->GetComponent<Outline>(); old && mine(old)) old->set_enabled(false);
    marked_ = drawn;
    if (!drawn) return;
    Outline* outline = drawn->GetComponent<Outline>();
    // An outline that is already there keeps its own colour, width and enabled state unless it was
    // added by this highlight.
    if (!outline) {
        outline = drawn->AddComponent<Outline>();
        outline->set_outlineColor(UiKit::kAccent);
        outline->set_outlineWidth(kOutlineWidth);
        // Drops references to outlines that no longer exist, so the list does not keep growing as
        // marked objects come and go.
        std::erase_if(owned_, [](const Ref<Outline>& o) { return !o; });
        owned_.push_back(outline);
    }
    if (mine(outline)) outline->set_enabled(true);
}

}  // namespace content
