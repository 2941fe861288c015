#pragma once
// A small promotion picture placed in a menu: it rotates through promoted
// games (its own entries, or the cross-promotion manager's cards), skips
// games already installed and opens the shown game's store page when pressed.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/promotion/CrossPromoCreater.h"

struct CustomAdWidget {
    engine::SpriteRef adRender;
    std::string bundleId;
    std::string appId;
};

class AdWidget : public engine::Behaviour {
public:
    static constexpr float kChooseSeconds = 0.2f;
    static constexpr float kButtonSeconds = 1.0f;
    static constexpr float kShowSeconds = 60.0f;

    bool isCustomWidget = false;
    std::vector<CustomAdWidget> customAds;
    // Rotation through `customAds`, shared by every image widget.
    static inline engine::ClassWide<int> customWidetSequence{0};

    engine::Ref<engine::Image> renderImage;
    engine::Ref<engine::Image> adLogo;
    engine::Ref<engine::Image> downloadButton;
    engine::Ref<engine::Button> clickableButton;
    std::vector<CrossPromoCard> crossPromos;
    std::string appId;

    void Start() override;

    void DownloadButtonClicked();
    // Picks the next entry; false when the widget has removed itself.
    bool CreateNewAdWidget();
    void EnableDisbaleBanner(bool active);

private:
    engine::Routine Cycle();
};
