#pragma once
// Paints a coloured, bordered panel with an "AD" label behind each banner
// kind while the ad controller says that banner is (or is about to be) on
// screen, and tracks the screen's safe area. The ad controller sizes and
// clears the backgrounds; each background's texture is built once per sizing
// and drawn in the immediate-mode pass.
#include <array>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Screen.h"

namespace engine {
class BannerView;
class SafeArea;
class Texture2D;
}  // namespace engine

// Where a background (top-left corner) and its label box are drawn, in
// pixels from the screen's top-left corner.
struct BannerPositionValues {
    float posX = 0.0f;
    float posY = 0.0f;
    float labelX = 0.0f;
    float labelY = 0.0f;
};

// Devices whose safe area can be simulated inside the development editor.
enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

class BannerBgManager : public engine::Behaviour {
public:
    // Banner kinds, as the ad controller numbers them.
    static constexpr int kBanner = 0;
    static constexpr int kAdaptive = 1;
    static constexpr int kNative = 2;

    engine::Color BannerColor{0.12f, 0.12f, 0.12f, 1.0f};
    engine::Color adaptiveColor{0.12f, 0.12f, 0.12f, 1.0f};
    engine::Color nativeColor{0.12f, 0.12f, 0.12f, 1.0f};
    engine::Color bannerBorderColor{0.85f, 0.65f, 0.1f, 1.0f};
    engine::Color adaptiveBorderColor{0.85f, 0.65f, 0.1f, 1.0f};
    engine::Color nativeBorderColor{0.85f, 0.65f, 0.1f, 1.0f};
    engine::Color adLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

    float bannerWidht = 0.0f, bannerHeight = 0.0f;
    float adaptiveBannerWidht = 0.0f, adaptiveBannerHeight = 0.0f;
    float nativeWidht = 0.0f, nativeHeight = 0.0f;
    float defaultBannerWidht = 0.0f, defaultBannerHeight = 0.0f;
    float defaultAdaptiveWidht = 0.0f, defaultAdaptiveHeight = 0.0f;
    float defaultNativeWidht = 0.0f, defaultNativeHeight = 0.0f;

    bool showBannerBg = false, showAdaptiveBg = false, showNativeBg = false;

    // None means the next drawing pass builds the texture.
    std::shared_ptr<engine::Texture2D> bannerTexture, adaptiveTexture, nativeTexture;
    BannerPositionValues bannerPos, adaptivePos, nativePos;

    int borderWidth = 3;
    int label_Widht = 20;
    int label_Height = 20;
    int label_FontSize = 12;

    engine::Ref<engine::SafeArea> ScreenSafeArea;
    engine::Rect SafeAreaRect;

    static inline engine::ClassWide<SimDevice> Sim{SimDevice::None};
    // Normalised safe areas of the simulated devices: [0] portrait, [1] landscape.
    static const engine::Rect NSA_iPhoneX[2];
    static const engine::Rect NSA_iPhoneXsMax[2];
    static const engine::Rect NSA_Pixel3XL_LSL[2];
    static const engine::Rect NSA_Pixel3XL_LSR[2];

    engine::Rect LastSafeArea{0, 0, 0, 0};
    std::array<int, 2> LastScreenSize{0, 0};
    engine::Screen::ScreenOrientation LastOrientation = engine::Screen::ScreenOrientation::AutoRotation;
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    // Sizing, called by the ad controller. A view reporting a size of 0 or
    // less gets its kind's default size.
    void SetBannerSize(const engine::BannerView& view);
    void SetDefaultBannerSize();
    void DestroyBannerBG();
    void SetAdaptivBannerSize(const engine::BannerView& view);
    void SetDefaultAdaptiveBannerSize();
    void DestroyAdaptiveBannerBG();
    void SetNativeSize(const engine::BannerView& view);
    void SetDefaultNativeSize();
    void DestroyNativeG();

    // `pos` is the ad controller's banner position (0 top .. 6 centre), `type`
    // the banner kind. Only the form without safe-area placement is defined.
    BannerPositionValues GetBannerPosition(int pos, const engine::Texture2D& texture, bool applySafeArea, int type) const;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    void Refresh();
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect r);
};
