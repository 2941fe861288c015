/*
 * Builds the garage screen in code and wires it to a Garage component that sits on the panel
 * itself. Each item gets a button that calls Buy with its index and a tag that is rewritten
 * whenever the Garage raises onChanged. Opening and closing swap the active state of menu and
 * panel, then exchange the banners. The listeners hold Ref handles and test them before use.
 */
#include "content/GaragePanel.h"

#include "content/GarageCatalog.h"
#include "content/UiKit.h"
#include "game/progression/AdMoment.h"
#include "game/progression/Garage.h"
#include "game/progression/SaveManager.h"

namespace content {

using namespace engine;

std::string GaragePanel::ColourButton(int colour) { return "GarageColour" + std::to_string(colour); }
std::string GaragePanel::AvatarButton(int avatar) { return "GarageAvatar" + std::to_string(avatar); }

namespace {

constexpr float kColoursY = 120, kAvatarsY = -90;

// Under an item: its price while for sale, then whether it is owned or in use.
struct Tag {
    Ref<Text> label;
    GarageItem item;
};

// Ownership is tested first, so a colour shows ON CAR only when it is both owned and chosen; an
// owned avatar ends at OWNED, since no choice is looked up for it.
std::string TagText(const GarageItem& item)
{
    if (!Garage::Owns(item)) return "$" + std::to_string(item.price);
    if (item.kind == GarageItem::Kind::CarColor && Garage::ChosenCarColor() == item.index) return "ON CAR";
    return "OWNED";
}

Text* PriceTag(Transform* under, Vector2 position)
{
    return UiKit::Label("Price", under, {.anchor = UiKit::kBottom, .position = position, .size = {170, 34}, .fontSize = 22, .bold = true});
}

// In both directions the banner in use is hidden before the other is shown, so the two are not
// asked to stand together.
void BannerStep(bool garageOpen)
{
    AdMoment::Run(
        [garageOpen](AdController& ad) {
            if (garageOpen) {
                ad.HideBannerAd();
                ad.ShowAdaptiveBannerAd();
            } else {
                ad.HideAdaptiveBannerAd();
                ad.ShowBannerAd();
            }
        },
        "", "");
}

}  // namespace

Garage* GaragePanel::Build(Transform* root, GameObject* menu, SaveManager* save, const std::vector<SpriteRef>& avatars)
{
    Image* panel = UiKit::Panel(kPanel, root, Color(0.1f, 0.14f, 0.22f, 1.0f));
    Transform* p = panel->transform();
    auto* garage = panel->gameObject()->AddComponent<Garage>();
    garage->saveManager = save;
    // One avatar item per sprite, which keeps the lookup avatars[item.index] below in range.
    garage->items = GarageCatalog::Items(static_cast<int>(avatars.size()));
    UiKit::Label("GarageTitle", p, {.anchor = UiKit::kTop, .position = {0, -70}, .size = {900, 70}, .text = "GARAGE", .fontSize = 52, .bold = true});
    garage->balanceText = UiKit::Label(kBalance, p, {.anchor = UiKit::kTopRight, .position = {-170, -70}, .size = {260, 60}, .fontSize = 36, .bold = true});
    garage->balanceText->set_color(UiKit::kAccent);
    garage->messageText = UiKit::Label(kMessage, p, {.position = {0, -215}, .size = {1100, 50}, .fontSize = 26});
    UiKit::Label("ColoursTitle", p, {.position = {0, kColoursY + 100}, .size = {900, 44}, .text = "PATROL CAR COLOURS", .fontSize = 28, .bold = true});
    UiKit::Label("AvatarsTitle", p, {.position = {0, kAvatarsY + 100}, .size = {900, 44}, .text = "AVATARS", .fontSize = 28, .bold = true});

    // Build returns while the onChanged listener lives on, so the listener shares ownership of the
    // list; a plain local vector captured by reference would be gone by the first purchase.
    auto tags = std::make_shared<std::vector<Tag>>();
    Ref<Garage> self = garage;
    for (int i = 0; i < static_cast<int>(garage->items.size()); ++i) {
        const GarageItem& item = garage->items[static_cast<size_t>(i)];
        Button* button = nullptr;
        if (item.kind == GarageItem::Kind::CarColor) {
            const Color colour = GarageCatalog::Colours()[static_cast<size_t>(item.index)].color;
            // Colours stand 220 apart: index 0 at x = -440 and index 4 at 440, so the five are
            // centred.
            button = UiKit::Button(ColourButton(item.index), p,
                                   {.position = {-440.0f + 220.0f * item.index, kColoursY}, .size = {180, 100}, .color = colour});
            UiKit::Label("Name", button->transform(), {.anchor = UiKit::kTop, .position = {0, 20}, .size = {200, 30}, .text = item.name, .fontSize = 18});
        } else {
            button = UiKit::Button(AvatarButton(item.index), p,
                                   {.position = {-450.0f + 180.0f * item.index, kAvatarsY}, .size = {120, 120}, .color = Color::white()});
            button->GetComponent<Image>()->set_sprite(avatars[static_cast<size_t>(item.index)]);
        }
        tags->push_back({PriceTag(button->transform(), {0, -22}), item});
        // Captures the position in garage->items, not item.index, which starts again at 0 for
        // avatars: with five colours, avatar 0 is item 5.
        button->onClick.AddListener([self, i] {
            if (self) self->Buy(i);
        });
    }
    garage->onChanged.AddListener([tags] {
        for (const Tag& tag : *tags)
            if (tag.label) tag.label->set_text(TagText(tag.item));
    });
    // The price labels are made without text; this first call fills them.
    garage->onChanged.Invoke();

    Ref<GameObject> garagePanel = panel->gameObject();
    Ref<GameObject> menuPanel = menu;
    Button* close = UiKit::Button(kCloseButton, p, {.anchor = UiKit::kBottomLeft, .position = {110, 60}, .size = {180, 64}, .color = UiKit::kStop, .caption = "BACK", .fontSize = 24});
    close->onClick.AddListener([garagePanel, menuPanel] {
        if (garagePanel) garagePanel->SetActive(false);
        if (menuPanel) menuPanel->SetActive(true);
        BannerStep(false);
    });
    Button* open = UiKit::Button(kOpenButton, menu->transform(), {.position = {-400, -80}, .size = {300, 80}, .color = UiKit::kAccent, .caption = "GARAGE"});
    open->onClick.AddListener([garagePanel, menuPanel, self] {
        if (menuPanel) menuPanel->SetActive(false);
        if (garagePanel) garagePanel->SetActive(true);
        // Refreshes the tags on each opening, so ownership or a choice that changed while the
        // panel was closed shows.
        if (self) self->onChanged.Invoke();
        BannerStep(true);
    });
    panel->gameObject()->SetActive(false);
    return garage;
}

}  // namespace content
