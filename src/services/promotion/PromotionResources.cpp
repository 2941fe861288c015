/*
 * Draws the card and star pictures, builds the dialog object trees in code and registers all of it
 * with the engine's resources. Register turns each object entry of the settings array into a card
 * through CardFromSettings, which in turn draws that card's sprites, and stores it as data. The
 * dialogs are registered as prefabs that hold a builder function, so Register itself creates no
 * dialog objects. Each builder adds the dialog's component to the root and then fills its fields
 * with the parts it creates. Register needs a current engine whose settings are already loaded,
 * because it reads them once.
 */
#include "services/promotion/PromotionResources.h"

#include <cstdio>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuild.h"
#include "services/promotion/CrossPromoManager.h"
#include "services/promotion/CrossPromotionDialog.h"
#include "services/promotion/NativeAndroidRateDialogListener.h"
#include "services/promotion/PluginCallbacksTest.h"

using namespace engine;

namespace PromotionResources {

namespace {

// ---- generated pictures -------------------------------------------------------

Color ReadColor(const JsonValue& rgb, Color fallback)
{
    // A list of the wrong length is rejected whole: [1, 0.5] gives the fallback, not a half-read
    // colour. Channel values are passed on without clamping, and alpha is fixed at 1.
    if (!rgb.isArray() || rgb.size() != 3) return fallback;
    const auto& a = rgb.AsArray();
    return Color(static_cast<float>(a[0].AsDouble()), static_cast<float>(a[1].AsDouble()),
                 static_cast<float>(a[2].AsDouble()), 1.0f);
}

SpriteRef Icon(Color fill, Color ring, const std::string& name)
{
    // The ring covers coordinates 0 to 5 and 58 to 63 on both axes, which leaves a 52 by 52 area
    // of fill in the middle.
    constexpr int kSize = 64, kRing = 6;
    return UiBuild::Picture(
        kSize, kSize,
        [=](int x, int y) { return x < kRing || y < kRing || x >= kSize - kRing || y >= kSize - kRing ? ring : fill; },
        name);
}

// Along a row, 16 pixels out of every 64 belong to the band: x + y from 0 to 15 is lit, 16 to 63
// is not, and 64 to 79 is lit again. Lit pixels are the gradient colour moved a quarter of the way
// to white.
SpriteRef Promo(Color from, Color to, const std::string& name)
{
    constexpr int kWidth = 256, kHeight = 128;
    return UiBuild::Picture(
        kWidth, kHeight,
        [=](int x, int y) {
            // A diagonal band across the gradient, so promo pictures differ in shape as well as colour.
            const bool band = ((x + y) / 16) % 4 == 0;
            // Dividing by kHeight - 1 makes the ends exact: row 0 is `from` and row 127 is `to`.
            const Color c = Color::Lerp(from, to, static_cast<float>(y) / (kHeight - 1));
            return band ? Color::Lerp(c, Color::white(), 0.25f) : c;
        },
        name);
}

SpriteRef Solid(Color color, const std::string& name)
{
    // Every pixel has the same colour, so a tiny picture loses nothing when stretched.
    return UiBuild::Picture(4, 4, [=](int, int) { return color; }, name);
}

// A square star mark: a filled diamond on a clear background.
SpriteRef Star(Color color, const std::string& name)
{
    constexpr int kSize = 32;
    return UiBuild::Picture(
        kSize, kSize,
        [=](int x, int y) {
            // The sum of the horizontal and vertical distances from (16, 16) is compared with 14,
            // so the points of the diamond lie at 2 and 30 on each axis, and the corner (0, 0),
            // with a sum of 32, stays clear.
            const int dx = x - kSize / 2, dy = y - kSize / 2;
            return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= kSize / 2 - 2 ? color : Color::clear();
        },
        name);
}

// ---- layout helpers ---------------------------------------------------------

constexpr Vector2 kCenter = UiBuild::kCenter;

// Like the two helpers below, this fixes the anchor to kCenter, so positions are offsets from the
// parent's centre and not from a corner.
Image* ImageAt(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color)
{
    return UiBuild::Box(name, parent, kCenter, position, size, color);
}

Text* Label(const std::string& name, Transform* parent, Vector2 position, Vector2 size, const std::string& text,
            int fontSize, FontStyle style = FontStyle::Normal)
{
    return UiBuild::Label(name, parent, kCenter, position, size, text, fontSize, style);
}

Button* ButtonAt(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
                 const std::string& caption, int fontSize)
{
    Button* button = UiBuild::Button(name, parent, kCenter, position, size, color);
    // An empty caption creates no label child, and fontSize is then unused, which is why callers
    // pass 0 with it.
    if (!caption.empty()) UiBuild::Caption(button, "Label", caption, fontSize);
    return button;
}

// A screen-filling canvas above the game, with a dimmed backdrop that keeps
// presses off the game below.
GameObject* DialogRoot(const std::string& name, Vector2 referenceResolution, int sortingOrder)
{
    GameObject* root = UiBuild::CanvasRoot(name, sortingOrder, referenceResolution);
    UiBuild::Panel("Backdrop", root->transform(), Color(0, 0, 0, 0.6f));
    return root;
}

// ---- the cross-promotion dialog ------------------------------------------------

constexpr int kDialogSortingOrder = 200;

GameObject* BuildCrossPromotionDialog()
{
    GameObject* root = DialogRoot("TrelixCrossPromotions", {1280, 720}, kDialogSortingOrder);
    auto* dialog = root->AddComponent<CrossPromotionDialog>();

    RectTransform* panel = UiBuild::Node("Panel", root->transform(), kCenter, {0, 0}, {880, 600});
    // The panel starts inactive and nothing in this builder turns it on; the dialog gets hold of
    // it through crossPromoObj.
    panel->gameObject()->SetActive(false);
    dialog->crossPromoObj = panel;
    dialog->crossPromoBG = panel->gameObject()->AddComponent<Image>();
    Transform* p = panel->transform();

    dialog->img_BG = ImageAt("Promo", p, {0, 120}, {820, 300}, Color::white());
    dialog->img_Icon = ImageAt("Icon", p, {-330, -110}, {120, 120}, Color::white());
    // Title and description stay empty here because the template is built without knowing which
    // card it will present.
    dialog->txt_Title = Label("Title", p, {60, -80}, {560, 50}, "", 34, FontStyle::Bold);
    dialog->txt_Discription = Label("Description", p, {60, -140}, {560, 70}, "", 22);
    dialog->btn_Get = ButtonAt("GetButton", p, {0, -240}, {320, 80}, Color(0.2f, 0.7f, 0.3f), "GET", 32);

    Button* close = ButtonAt("CloseButton", p, {400, 260}, {64, 64}, Color(0.85f, 0.2f, 0.2f), "", 0);
    // The builder attaches no press handler to the cross or to GET; it only hands the dialog
    // references to them.
    dialog->btn_Cross = close;
    dialog->crossImage = close->GetComponent<Image>();
    dialog->closeText = Label("CloseText", close->transform(), {0, 0}, {64, 64}, "X", 30, FontStyle::Bold);
    dialog->rewardedTimer = Label("RewardTimer", p, {250, 260}, {240, 50}, "", 24, FontStyle::Bold);
    dialog->giftIcon = ImageAt("Gift", p, {-400, 260}, {64, 64}, Color::white())->gameObject();
    // The component lookup needs no null check, since ImageAt has just returned the Image on this
    // very object.
    dialog->giftIcon->GetComponent<Image>()->set_sprite(Icon(Color(1.0f, 0.8f, 0.1f), Color(0.8f, 0.1f, 0.3f), "gift"));

    // A quieter way out under the store button; it closes like the cross.
    Button* menuClose = ButtonAt("NoThanks", p, {0, -295}, {240, 30}, Color(0, 0, 0, 0), "No thanks", 18);
    dialog->btn_cross_Menu = menuClose;
    // The handler captures a Ref and tests it at each press, instead of keeping a bare pointer
    // that could outlive the dialog.
    Ref<CrossPromotionDialog> self = dialog;
    menuClose->onClick.AddListener([self] {
        if (self) self->CloseAd();
    });
    return root;
}

// ---- the rating dialog ------------------------------------------------------

constexpr int kRatingSortingOrder = 210;
constexpr int kStars = 5;

// Serves both orientations: the vertical positions are measured from the panel's top or bottom
// edge, so a change of panelSize moves the rows with the edges. With a height of 440, top is 220,
// the title sits at 160 and the lower buttons at -160; with 480 they sit at 180 and -180.
GameObject* BuildRateDialog(const std::string& name, Vector2 referenceResolution, Vector2 panelSize)
{
    GameObject* root = DialogRoot(name, referenceResolution, kRatingSortingOrder);
    auto* rating = root->AddComponent<NativeAndroidRateDialogListener>();
    rating->activeStar = Star(Color(1.0f, 0.8f, 0.1f), "star_on");
    rating->passiveStar = Star(Color(0.45f, 0.45f, 0.45f), "star_off");

    RectTransform* panel = UiBuild::Node("Panel", root->transform(), kCenter, {0, 0}, panelSize);
    panel->gameObject()->AddComponent<Image>()->set_color(Color(0.16f, 0.18f, 0.22f));
    Transform* p = panel->transform();
    const float top = panelSize.y / 2;

    rating->title = Label("Title", p, {0, top - 60}, {panelSize.x - 40, 50}, "", 32, FontStyle::Bold);
    Label("Question", p, {0, top - 115}, {panelSize.x - 40, 40}, "How many stars would you give it?", 22);

    Ref<NativeAndroidRateDialogListener> self = rating;
    constexpr float kStarSize = 72, kStarGap = 12;
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on x = 0. The step is 72 + 12 = 84, so the five stars stand at -168,
        // -84, 0, 84 and 168.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * (kStarSize + kStarGap);
        // Each star is named by its number: the dialog reads the rating from the name.
        Button* star = ButtonAt(std::to_string(i), p, {x, top - 200}, {kStarSize, kStarSize}, Color::white(), "", 0);
        auto* image = star->GetComponent<Image>();
        image->set_sprite(rating->passiveStar);
        // Stars are pushed in loop order, so the index in `stars` equals the number in the star's
        // name, 0 to 4.
        rating->stars.push_back(image);
        Ref<GameObject> starObject = star->gameObject();
        star->onClick.AddListener([self, starObject] {
            if (self && starObject) self->starsClicked(starObject.get());
        });
    }

    // The thanks line fits between stars and buttons. In the 440-high panel it spans -95 to -35,
    // while the stars reach down to -16 and the buttons up to -125. Moving any of these rows means
    // checking both panel heights.
    RectTransform* thanks = UiBuild::Node("FinalPanel", p, kCenter, {0, top - 285}, {panelSize.x - 40, 60});
    Label("Thanks", thanks->transform(), {0, 0}, {panelSize.x - 40, 60}, "Thank you! Tell others in the store.", 22);
    thanks->gameObject()->SetActive(false);
    rating->finalPanel = thanks->gameObject();

    rating->rateButton = ButtonAt("RateButton", p, {110, -top + 60}, {200, 70}, Color(0.2f, 0.6f, 0.9f), "RATE", 28);
    rating->rateButton->onClick.AddListener([self] {
        if (self) self->rateInStoreClicked();
    });
    Button* later = ButtonAt("LaterButton", p, {-110, -top + 60}, {200, 70}, Color(0.4f, 0.4f, 0.45f), "LATER", 28);
    later->onClick.AddListener([self] {
        if (self) self->laterBtnClicked();
    });
    // Leaving by the cross runs the same handler as LATER, so the two cannot drift apart.
    rating->exitButton =
        ButtonAt("ExitButton", p, {panelSize.x / 2 - 36, top - 36}, {52, 52}, Color(0.85f, 0.2f, 0.2f), "X", 26);
    rating->exitButton->onClick.AddListener([self] {
        if (self) self->laterBtnClicked();
    });
    return root;
}

}  // namespace

CrossPromoCard CardFromSettings(const JsonValue& entry)
{
    auto card = std::make_shared<CrossPromoCreater>();
    card->game_Title = entry.Get("title").AsString();
    card->game_Discription = entry.Get("description").AsString();
    card->bundle_Id = entry.Get("bundleId").AsString();
    card->ios_GameID = entry.Get("iosId").AsString();
    card->ratings_Android = static_cast<float>(entry.Get("ratingsAndroid").AsDouble());
    card->ratings_IOS = static_cast<float>(entry.Get("ratingsIOS").AsDouble());
    const Color color = ReadColor(entry.Get("color"), Color(0.3f, 0.3f, 0.6f));
    const Color accent = ReadColor(entry.Get("accent"), Color(0.9f, 0.9f, 0.9f));
    // The base for the sprite names, falling back to the title when there is no bundle id. A
    // bundle id of "com.example.game" gives "com.example.game.icon", ".promo" and ".background"
    // variants.
    const std::string id = card->bundle_Id.empty() ? card->game_Title : card->bundle_Id;
    card->sprite_Icon = Icon(color, accent, id + ".icon");
    // Both platforms share the one generated icon.
    card->sprite_Icon_IOS = card->sprite_Icon;
    card->sprite_Promo = Promo(color, accent, id + ".promo");
    // True is the fallback, so a card goes without a background sprite only when the settings turn
    // it off. The colour keeps 40% of the card's own: the default (0.3, 0.3, 0.6) becomes (0.12,
    // 0.12, 0.24).
    if (entry.Get("background").AsBool(true))
        card->sprite_BG = Solid(Color::Lerp(color, Color::black(), 0.6f), id + ".background");
    return card;
}

void Register()
{
    ResourceRegistry& resources = Engine::current().resources();
    const JsonValue& cards = Engine::current().settings().Get("adServices.crossPromotionCards");
    int n = 0;
    for (const JsonValue& entry : cards.AsArray()) {
        if (!entry.isObject()) {
            Debug::LogWarning("Cross-promotion card " + std::to_string(n) + " is not an object; skipped");
            continue;
        }
        // Numbered paths keep the settings' order in the folder listing.
        char path[64];
        // The counter moves only for registered cards, so a skipped entry leaves no gap in the
        // paths. Padding to three digits keeps text order equal to numeric order, as "002" sorts
        // before "010" where "2" would sort after "10"; this holds up to 999.
        std::snprintf(path, sizeof path, "%s/%03d", CrossPromoCreater::kResourceFolder, n++);
        resources.RegisterData(path, CardFromSettings(entry));
    }
    resources.RegisterPrefab(CrossPromoManager::kDialogResource, Prefab{"TrelixCrossPromotions", &BuildCrossPromotionDialog});
    // The two rating templates differ only in name, reference resolution and panel size; the
    // wrapping lambdas supply those to the shared builder.
    resources.RegisterPrefab(PluginCallbacksTest::kLandscapeRateDialog,
                             Prefab{PluginCallbacksTest::kLandscapeRateDialog, [] {
                                        return BuildRateDialog(PluginCallbacksTest::kLandscapeRateDialog, {1280, 720},
                                                               {640, 440});
                                    }});
    resources.RegisterPrefab(PluginCallbacksTest::kPortraitRateDialog,
                             Prefab{PluginCallbacksTest::kPortraitRateDialog, [] {
                                        return BuildRateDialog(PluginCallbacksTest::kPortraitRateDialog, {720, 1280},
                                                               {620, 480});
                                    }});
}

}  // namespace PromotionResources
