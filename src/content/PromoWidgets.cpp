/*
 * Assembles the two cross-promotion widgets, a still picture and a video, and connects their parts
 * to the AdWidget or VideoAdWidget component that runs them. Both use the same frame, click area,
 * marks and close button. The click area, the marks and the picture or video area start inactive,
 * and the component receives references to them. Children are added from back to front, so the
 * order of the calls decides what covers what.
 */
#include "content/PromoWidgets.h"

#include "content/UiKit.h"
#include "content/PromoClipPicture.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Resources.h"
#include "platform/ui/Mask.h"
#include "services/promotion/AdWidget.h"
#include "services/promotion/CrossPromoCreater.h"
#include "services/promotion/VideoAdWidget.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kSize{300, 160};
constexpr Color kFrame{0.05f, 0.06f, 0.1f, 0.9f};

// The widget's frame, with the cross that closes it drawn last, over the rest.
GameObject* Frame(const char* name, Transform* parent, Vector2 anchor, Vector2 position)
{
    Image* frame = UiKit::Box(name, parent, {.anchor = anchor, .position = position, .size = kSize, .color = kFrame});
    frame->set_raycastTarget(false);
    return frame->gameObject();
}

void CloseButton(GameObject* widget)
{
    Button* close = UiKit::Button(PromoWidgets::kClose, widget->transform(),
                                  {.anchor = UiKit::kTopRight, .position = {-16, -16}, .size = {30, 30},
                                   .color = UiKit::kStop, .caption = "x", .fontSize = 18});
    Ref<GameObject> self = widget;
    // The handler holds a Ref and tests it, so a click after the widget is gone does nothing.
    // Closing only deactivates the widget, so it can be shown again.
    close->onClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
}

// The mark that says this is an advertisement, and the store button's picture.
void Marks(GameObject* widget, Ref<Image>& adLogo, Ref<Image>& download)
{
    Transform* w = widget->transform();
    adLogo = UiKit::Box("AdMark", w, {.anchor = UiKit::kTopLeft, .position = {22, -14}, .size = {36, 20}, .color = UiKit::kAccent});
    UiKit::Label("AdText", adLogo->transform(), {.size = {36, 20}, .text = "AD", .fontSize = 14, .bold = true})
        ->set_color(Color::black());
    download = UiKit::Box("Download", w, {.anchor = UiKit::kBottomRight, .position = {-50, 22}, .size = {84, 30}, .color = UiKit::kGo});
    UiKit::Label("DownloadText", download->transform(), {.size = {84, 30}, .text = "GET", .fontSize = 18, .bold = true});
    for (Image* image : {adLogo.get(), download.get()}) {
        // The marks lie over the click area and must let clicks through to it.
        image->set_raycastTarget(false);
        image->gameObject()->SetActive(false);
    }
}

Button* ClickArea(GameObject* widget)
{
    // Transparent but as large as the widget, so a click anywhere on the frame outside the close
    // button can reach it.
    Button* area = UiKit::Button("ClickArea", widget->transform(), {.size = kSize, .color = Color::clear()});
    area->gameObject()->SetActive(false);
    return area;
}

}  // namespace

GameObject* PromoWidgets::Image(Transform* parent, Vector2 anchor, Vector2 position)
{
    GameObject* widget = Frame(kImageWidget, parent, anchor, position);
    auto* promo = widget->AddComponent<AdWidget>();
    // Created before the picture and marks, so it lies beneath them; they ignore raycasts, which
    // is what lets it receive the click.
    promo->clickableButton = ClickArea(widget);
    engine::Image* picture = UiKit::Box("Picture", widget->transform(), {.size = kSize - Vector2{12, 12}});
    picture->set_raycastTarget(false);
    picture->gameObject()->SetActive(false);
    promo->renderImage = picture;
    Marks(widget, promo->adLogo, promo->downloadButton);
    // Added last so that it lies above the click area and gets its own clicks.
    CloseButton(widget);
    return widget;
}

GameObject* PromoWidgets::Video(Transform* parent, Vector2 anchor, Vector2 position)
{
    GameObject* widget = Frame(kVideoWidget, parent, anchor, position);
    auto* promo = widget->AddComponent<VideoAdWidget>();
    auto* player = widget->AddComponent<VideoPlayer>();
    // The clip shows in the widget only, never over the whole view.
    player->set_renderMode(VideoRenderMode::APIOnly);
    // Unscaled time keeps the clip running while the game's time scale is zero.
    player->set_timeUpdateMode(VideoTimeUpdateMode::UnscaledGameTime);
    promo->videoplayer = player;
    promo->clickableButton = ClickArea(widget);

    // The video area masks the art that pans behind it.
    const Vector2 area = kSize - Vector2{12, 12};
    engine::Image* screen = UiKit::Box("VideoArea", widget->transform(), {.size = area, .color = Color::black()});
    screen->set_raycastTarget(false);
    // The art grows larger than this area and slides sideways, so without the mask it would spill
    // over the frame.
    screen->gameObject()->AddComponent<Mask>();
    engine::Image* art = UiKit::Box("Art", screen->transform(), {.size = area});
    art->set_raycastTarget(false);
    screen->gameObject()->SetActive(false);
    auto* picture = widget->AddComponent<PromoClipPicture>();
    picture->player = player;
    picture->picture = art;
    // PromoClipPicture sizes and moves the art from this. At the clip's start the art is 432 by
    // 222 and offset by 72; at the end it is 518.4 wide and offset by -115.2.
    picture->area = area;
    promo->videoArea = screen->gameObject();
    Ref<engine::Image> adMark, download;
    Marks(widget, adMark, download);
    promo->adAread = adMark->gameObject();

    // One clip per promoted game, over its promo picture.
    for (const Asset* asset : Resources::LoadAll(CrossPromoCreater::kResourceFolder)) {
        const CrossPromoCard* card = asset->As<CrossPromoCard>();
        // Assets that are not cards, empty cards and cards without a promo picture are skipped, so
        // each clip added has art to show.
        if (!card || !*card || !(*card)->sprite_Promo) continue;
        auto clip = VideoClip::Create((*card)->game_Title, kClipSeconds);
        // The key is the clip's address, which PromoClipPicture compares with the player's current
        // clip, so the very same clip object must go into customAds.
        picture->art[clip.get()] = (*card)->sprite_Promo;
        promo->customAds.push_back({clip, (*card)->bundle_Id, (*card)->ios_GameID});
    }
    CloseButton(widget);
    return widget;
}

}  // namespace content
