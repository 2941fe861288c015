/*
 * Sizes, places and draws the panels behind the three banner kinds. The sizing methods store a
 * pixel size and drop the old texture, falling back to a size derived from the screen's dpi when
 * the view has none yet. OnGUI then finds a positive size without a texture, adds a margin, builds
 * the texture and caches its position through GetBannerPosition; later passes only draw. The size
 * fields therefore decide whether a panel shows, and the texture pointer decides whether it must
 * be rebuilt. Separately, Awake and Update keep LastSafeArea current, which GetBannerPosition
 * reads for the bottom-left placement.
 */
#include "services/device/BannerBgManager.h"

#include "adapi/AdPlacement.h"
#include "core/FloatText.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/BannerView.h"
#include "platform/ui/GUI.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Texture2D.h"

using namespace engine;

// Each Rect holds x, y, width and height as fractions of the screen, which GetSafeArea multiplies
// out. On a 1125 x 2436 portrait screen the first entry gives y = 102 and height = 2202; turned to
// 2436 x 1125, the second gives x = 132 and width = 2172.
const Rect BannerBgManager::NSA_iPhoneX[2] = {Rect(0.0f, 0.04187192f, 1.0f, 0.9039409f),
                                              Rect(0.054187194f, 0.056f, 0.89162564f, 0.944f)};
const Rect BannerBgManager::NSA_iPhoneXsMax[2] = {Rect(0.0f, 0.03794643f, 1.0f, 0.9129464f),
                                                  Rect(0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f)};
// The two Pixel tables share their portrait entry and differ in landscape. This one starts at x =
// 0 and leaves the inset at the right end; the next starts at 0.05777027 and reaches the right
// edge, as its x and width add up to 1.
const Rect BannerBgManager::NSA_Pixel3XL_LSL[2] = {Rect(0.0f, 0.0f, 1.0f, 0.94222975f),
                                                   Rect(0.0f, 0.0f, 0.94222975f, 1.0f)};
const Rect BannerBgManager::NSA_Pixel3XL_LSR[2] = {Rect(0.0f, 0.0f, 1.0f, 0.94222975f),
                                                   Rect(0.05777027f, 0.0f, 0.94222975f, 1.0f)};

namespace {
// Without a current placement this reads as false, so the default sizes come from the dpi instead
// of the screen width.
bool HasSmartbanner() { return AdPlacement::current && AdPlacement::current->HasSmartbanner; }

// A texture of the background's size filled with `fill`, its border pixels in `border`.
std::shared_ptr<Texture2D> BuildBackground(int width, int height, Color fill, Color border, int borderX, int borderY)
{
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
    // The painter captures by value, so it stays valid if it runs after this function has
    // returned. With a width of 320 and borderX of 3, columns 0 to 2 and 317 to 319 take the
    // border colour.
    texture->PaintOnFirstUse([=](int x, int y) {
        return x < borderX || x >= width - borderX || y < borderY || y >= height - borderY ? border : fill;
    });
    return texture;
}

// A background takes the size of `view`, giving up the texture of its old
// size; false while the view has no size yet.
bool TakeViewSize(const BannerView& view, std::shared_ptr<Texture2D>& texture, float& width, float& height)
{
    // The texture goes even when the view has no size: OnGUI builds only where there is none, so a
    // kept texture would go on showing the old size. On false, the caller must overwrite the sizes
    // stored below with its defaults.
    texture.reset();
    width = view.GetWidthInPixels();
    height = view.GetHeightInPixels();
    return width > 0.0f && height > 0.0f;
}

// A background gives up its area and its texture.
void DropBackground(std::shared_ptr<Texture2D>& texture, float& width, float& height)
{
    texture.reset();
    // Clearing the texture alone would make the next OnGUI build it again; the zero size is what
    // keeps the panel hidden.
    width = height = 0.0f;
}

// Returns the first of a portrait and landscape pair, or null when no device is simulated.
const Rect* SimulatedArea(SimDevice device)
{
    switch (device) {
    case SimDevice::iPhoneX: return BannerBgManager::NSA_iPhoneX;
    case SimDevice::iPhoneXsMax: return BannerBgManager::NSA_iPhoneXsMax;
    case SimDevice::Pixel3XL_LSL: return BannerBgManager::NSA_Pixel3XL_LSL;
    case SimDevice::Pixel3XL_LSR: return BannerBgManager::NSA_Pixel3XL_LSR;
    case SimDevice::None: break;
    }
    return nullptr;
}
}  // namespace

// ---- sizing ----------------------------------------------------------------

void BannerBgManager::SetBannerSize(const BannerView& view)
{
    if (!TakeViewSize(view, bannerTexture, bannerWidht, bannerHeight)) SetDefaultBannerSize();
}

// At 160 dpi without a smart banner this gives 290 x 30, which OnGUI's margin turns into 320 x 50.
// The texture is not touched here; on the way from SetBannerSize, TakeViewSize has already dropped
// it.
void BannerBgManager::SetDefaultBannerSize()
{
    const float dpi = Screen::dpi();
    defaultBannerWidht = HasSmartbanner() ? static_cast<float>(Screen::width()) : dpi * 290.0f / 160.0f;
    defaultBannerHeight = dpi * 30.0f / 160.0f;
    bannerWidht = defaultBannerWidht;
    bannerHeight = defaultBannerHeight;
}

void BannerBgManager::DestroyBannerBG() { DropBackground(bannerTexture, bannerWidht, bannerHeight); }

void BannerBgManager::SetAdaptivBannerSize(const BannerView& view)
{
    if (!TakeViewSize(view, adaptiveTexture, adaptiveBannerWidht, adaptiveBannerHeight)) SetDefaultAdaptiveBannerSize();
}

// OnGUI adds 30 to the height when it builds the texture, so 160 dpi gives 20 here and 50 on
// screen.
void BannerBgManager::SetDefaultAdaptiveBannerSize()
{
    defaultAdaptiveWidht = static_cast<float>(Screen::width());
    defaultAdaptiveHeight = Screen::dpi() * 20.0f / 160.0f;
    adaptiveBannerWidht = defaultAdaptiveWidht;
    adaptiveBannerHeight = defaultAdaptiveHeight;
}

void BannerBgManager::DestroyAdaptiveBannerBG() { DropBackground(adaptiveTexture, adaptiveBannerWidht, adaptiveBannerHeight); }

void BannerBgManager::SetNativeSize(const BannerView& view)
{
    if (!TakeViewSize(view, nativeTexture, nativeWidht, nativeHeight)) SetDefaultNativeSize();
}

// At 160 dpi without a smart banner this gives 270 x 230, drawn as 300 x 250 once OnGUI has added
// its margin.
void BannerBgManager::SetDefaultNativeSize()
{
    const float dpi = Screen::dpi();
    defaultNativeWidht = HasSmartbanner() ? static_cast<float>(Screen::width()) : dpi * 270.0f / 160.0f;
    defaultNativeHeight = dpi * 230.0f / 160.0f;
    nativeWidht = defaultNativeWidht;
    nativeHeight = defaultNativeHeight;
}

void BannerBgManager::DestroyNativeG() { DropBackground(nativeTexture, nativeWidht, nativeHeight); }

// ---- placement -------------------------------------------------------------

BannerPositionValues BannerBgManager::GetBannerPosition(int pos, const Texture2D& texture, bool /*applySafeArea*/,
                                                        int type) const
{
    // Every caller places without the safe area; that is the only placement defined.
    const int W = Screen::width();
    // The size comes from the finished texture, so it already includes the margin; the texture
    // must exist before a position can be asked for.
    const int H = Screen::height();
    const int w = texture.width();
    const int h = texture.height();
    const int bw = borderWidth;
    const int lw = label_Widht;
    const int fs = label_FontSize;
    const int sy = static_cast<int>(LastSafeArea.y);
    // This goes negative when the background is wider than the screen. A default smart banner on a
    // 1080-pixel screen is 1110 wide, so x is -15; with the default label fields its label starts
    // at -15 + 1110 - 35 = 1060 and its 20 pixels end exactly at the screen edge.
    const int centredX = W / 2 - w / 2;
    // The label sits at the right end of a centred background; a smart banner
    // spans the screen, so its label keeps clear of the border and the edge.
    const int centredLabelX = type == kBanner && HasSmartbanner() ? centredX + w - (bw + lw + fs) : centredX + w - lw;

    // A position outside 0 to 6 keeps these zeros, which puts both the panel and its label at the
    // top-left corner.
    int posX = 0, posY = 0, labelX = 0, labelY = 0;
    switch (pos) {
    case 0:  // top
        posX = centredX;
        posY = 0;
        labelX = centredLabelX;
        labelY = posY + h - bw - fs;
        break;
    case 1:  // bottom
        posX = centredX;
        posY = H - h;
        labelX = centredLabelX;
        labelY = posY + bw;
        break;
    case 2:  // top-left
        posX = 0;
        posY = 0;
        labelX = posX + w - lw;
        labelY = posY + h - bw - 12;
        break;
    case 3:  // top-right
        posX = W - w;
        posY = 0;
        labelX = posX + bw;
        labelY = posY + h - bw - fs;
        break;
    case 4:  // bottom-left, lifted by the bottom inset
        posX = 0;
        posY = H - h - sy;
        labelX = posX + w - lw;
        labelY = posY + bw;
        break;
    case 5:  // bottom-right
        posX = W - w;
        posY = H - h;
        labelX = posX + bw;
        labelY = posY + bw;
        break;
    case 6:  // centre
        posX = centredX;
        posY = H / 2 - h / 2;
        labelX = centredLabelX;
        labelY = posY + h - bw - fs;
        break;
    default: break;
    }
    // The adaptive background is as wide as the screen, so it starts at the left edge whichever
    // position was chosen. The label keeps the x worked out above.
    if (type == kAdaptive) posX = 0;
    BannerPositionValues values;
    values.posX = static_cast<float>(posX);
    values.posY = static_cast<float>(posY);
    values.labelX = static_cast<float>(labelX);
    values.labelY = static_cast<float>(labelY);
    return values;
}

// ---- drawing ---------------------------------------------------------------

void BannerBgManager::OnGUI()
{
    AdPlacement* controller = AdPlacement::current.get();
    if (!controller || !controller->showBannerBackground) return;

    // Visibility is derived from the sizes on every pass, so the Set and Destroy methods need not
    // touch these flags.
    showBannerBg = bannerWidht > 0.0f && bannerHeight > 0.0f;
    showAdaptiveBg = adaptiveBannerWidht > 0.0f && adaptiveBannerHeight > 0.0f;
    showNativeBg = nativeWidht > 0.0f && nativeHeight > 0.0f;
    SafeAreaRect = ScreenSafeArea ? ScreenSafeArea->safeArea() : Screen::safeArea();

    const float W = static_cast<float>(Screen::width());
    // The horizontal space outside the safe area: a 2400-pixel screen with a 2200-pixel safe area
    // gives 200, and a full-width safe area gives 0.
    const float shift = W - SafeAreaRect.width;
    GUIStyle label;
    label.fontSize = label_FontSize;
    label.fontStyle = FontStyle::Bold;
    label.normal.textColor = adLabelColor;

    auto drawLabel = [&](const BannerPositionValues& pos, float dx) {
        GUI::Label(Rect(pos.labelX + dx, pos.labelY, static_cast<float>(label_Widht), static_cast<float>(label_Height)), "AD",
                   label);
    };
    // The standard and native backgrounds keep their banner's size plus a margin
    // and move with the safe area's horizontal inset.
    auto drawFitted = [&](std::shared_ptr<Texture2D>& texture, BannerPositionValues& pos, float& width, float& height,
                          Color fill, Color border, AdPosition position, int type) {
        // Width and height refer to the manager's own fields, so the margin stays in them and must
        // be added once per sizing. The texture check ensures that: 290 x 30 becomes 320 x 50
        // here, and later passes skip the block. Dropping the texture without setting a new size
        // would grow the panel again, to 350 x 70.
        if (!texture) {
            width += 30.0f;
            height += 20.0f;
            texture = BuildBackground(static_cast<int>(width), static_cast<int>(height), fill, border, borderWidth, borderWidth);
            pos = GetBannerPosition(static_cast<int>(position), *texture, false, type);
            texture->Apply();
        }
        // The texture's whole-pixel size is used because the float fields may carry a fraction
        // that was cut off when it was built.
        GUI::DrawTexture(
            Rect(pos.posX + shift, pos.posY, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            texture);
        drawLabel(pos, shift);
    };

    if (showBannerBg)
        drawFitted(bannerTexture, bannerPos, bannerWidht, bannerHeight, BannerColor, bannerBorderColor,
                   controller->banner_Position, kBanner);

    if (showAdaptiveBg) {
        // Built once per sizing like the other kinds, but the width is replaced by the screen's
        // and only the height grows. The side borders are 1 pixel wide, while top and bottom use
        // borderWidth.
        if (!adaptiveTexture) {
            adaptiveBannerWidht = W;
            adaptiveBannerHeight += 30.0f;
            adaptiveTexture = BuildBackground(Screen::width(), static_cast<int>(adaptiveBannerHeight), adaptiveColor,
                                              adaptiveBorderColor, 1, borderWidth);
            adaptivePos = GetBannerPosition(static_cast<int>(controller->adaptiveBannerPosition), *adaptiveTexture, false,
                                            kAdaptive);
            adaptiveTexture->Apply();
        }
        // No safe-area shift is applied, since the panel spans the whole screen.
        GUI::DrawTexture(Rect(adaptivePos.posX, adaptivePos.posY, W, adaptiveBannerHeight), adaptiveTexture);
        drawLabel(adaptivePos, 0.0f);
    }

    if (showNativeBg)
        drawFitted(nativeTexture, nativePos, nativeWidht, nativeHeight, nativeColor, nativeBorderColor,
                   controller->nativebannerPosition, kNative);
}

// ---- safe area -------------------------------------------------------------

void BannerBgManager::Awake()
{
    // Both flags must be set before Refresh, because the first Refresh reaches ApplySafeArea,
    // which reads them.
    ConformX = false;
    ConformY = false;
    Refresh();
}

void BannerBgManager::Update() { Refresh(); }

void BannerBgManager::Refresh()
{
    const Rect safeArea = GetSafeArea();
    const int W = Screen::width();
    const int H = Screen::height();
    const Screen::ScreenOrientation orientation = Screen::orientation();
    // The zero LastScreenSize makes the first call on a real screen pass this test. Orientation is
    // compared too, since turning from one landscape side to the other keeps the screen size.
    if (safeArea != LastSafeArea || W != LastScreenSize[0] || H != LastScreenSize[1] || orientation != LastOrientation) {
        LastScreenSize = {W, H};
        LastOrientation = orientation;
        ApplySafeArea(safeArea);
    }
}

Rect BannerBgManager::GetSafeArea() const
{
    const Rect* simulated = SimulatedArea(Sim);
    // Phone safe areas are simulated only on the development machine; a phone
    // reports its own.
    if (!simulated || Application::isMobilePlatform()) return Screen::safeArea();
    const float W = static_cast<float>(Screen::width());
    const float H = static_cast<float>(Screen::height());
    // A square screen counts as landscape.
    const Rect n = W < H ? simulated[0] : simulated[1];
    return Rect(n.x * W, n.y * H, n.width * W, n.height * H);
}

void BannerBgManager::ApplySafeArea(Rect r)
{
    // The area is stored before the widening below, because Refresh compares it with the raw value
    // from GetSafeArea. Storing the widened one would look like a change on every update of a
    // screen with insets.
    LastSafeArea = r;
    const float W = static_cast<float>(Screen::width());
    const float H = static_cast<float>(Screen::height());
    // An axis that does not conform takes the full screen extent. The adjusted rectangle goes only
    // into the log line; placement reads LastSafeArea.
    if (!ConformX) {
        r.x = 0.0f;
        r.width = W;
    }
    if (!ConformY) {
        r.y = 0.0f;
        r.height = H;
    }
    if (Logging)
        Debug::Log("New safe area applied to " + gameObject()->name + ": x=" + FloatText(r.x) + ", y=" + FloatText(r.y) +
                   ", w=" + FloatText(r.width) + ", h=" + FloatText(r.height) + " on full extents w=" +
                   std::to_string(Screen::width()) + ", h=" + std::to_string(Screen::height()));
}
