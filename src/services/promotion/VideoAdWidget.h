#pragma once
// A small promotion video placed in a menu: it plays its entries in turn,
// skips games already installed and opens the shown game's store page when
// pressed.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/VideoClip.h"
#include "platform/anim/VideoPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassWide.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

struct CustomVideoWidget {
    std::shared_ptr<const engine::VideoClip> videoClip;
    std::string bundleId;
    std::string appId;
};

class VideoAdWidget : public engine::Behaviour {
public:
    static constexpr float kButtonSeconds = 1.0f;

    engine::Ref<engine::VideoPlayer> videoplayer;
    engine::Ref<engine::Button> clickableButton;
    engine::Ref<engine::GameObject> adAread;
    engine::Ref<engine::GameObject> videoArea;
    std::vector<CustomVideoWidget> customAds;
    // Rotation through `customAds`, shared by every video widget.
    static inline engine::ClassWide<int> customWidetSequence{0};
    std::string appId;

    void Start() override;

    void DownloadButtonClicked();
    // Picks the next entry; false when the widget has removed itself.
    bool CreateNewVideo();
    void EnableDisbaleBanner(bool active);

private:
    engine::Routine Cycle();
};
