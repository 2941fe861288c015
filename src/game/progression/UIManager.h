#pragma once
// The gameplay scene's interface: the in-play HUD (a fading canvas group with
// the touch controls), the overlay canvas with the result, pause and loading
// panels, the fade to black, and the cash labels. Level results arrive here,
// award experience and open their panel with its ad step.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class XPManager;

class UIManager : public engine::Behaviour {
public:
    // Experience awarded by a result: bar fill, total experience, achievement per full bar.
    struct ResultAward {
        float xpValue, xpCount, achieveValue;
    };
    static constexpr ResultAward kWinAward{1.0f, 100.0f, 1.0f};
    static constexpr ResultAward kLossAward{0.5f, 50.0f, 1.0f};

    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> UiCanvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> PlayerControls;
    engine::Ref<engine::GameObject> FadingPanel;
    // Child 1 carries a slider for 0 to 100, child 2 a label.
    engine::Ref<engine::GameObject> LoadingScreen;
    engine::Ref<engine::GameObject> uiCamera;
    // The touch controls' panel, faded one step ahead of the HUD.
    engine::Ref<engine::CanvasGroup> controlfreekPenal;
    int percounter = 100;
    engine::Ref<engine::Image> FadeImage;
    bool fadeState = false;
    engine::Ref<engine::GameObject> ObjectiveCompletePanel;
    engine::Ref<engine::GameObject> ObjectiveFailPanel;
    std::vector<engine::Ref<engine::Text>> cash;
    engine::Ref<engine::GameObject> pauseScreen;
    engine::Ref<XPManager> XPM;

    // HUD on and the fade image taken from the fading panel: a link of the
    // gameplay start-up chain.
    void Init();
    // True fades the HUD out and stops it taking input; false brings it back.
    void OffControls(bool state);
    void carControls(bool state);
    // Fade to black over `Time` seconds, hold 1 s, fade back over `Time` seconds.
    void Fading(float Time);
    // Called at the fade's two turning points; nothing needs stopping.
    void stopPlayerState(bool state);
    // The loading screen into scene `name`.
    void Loading(const std::string& name);
    void ObjectiveComplete();
    void ObjectiveFail();
    void PauseGame();
    void ResumeGame();
    void CashUpdate(int val);

    // The HUD fader.
    void Update() override;

private:
    engine::Routine FadeRoutine(float time);
    void ShowResultPanel(engine::GameObject* panel);
};
