#pragma once
// The gameplay scene's screens, in three canvases:
//  - the in-play HUD: a fading group with the touch controls (stick and look
//    pad), the hand, dog, scanner and records buttons, the verdict panel,
//    the instruction bar with its toggle, the objective panel, the pause
//    button, the cash label and the records panel;
//  - the story canvas above it: the dialogue panel, the skip button, the
//    subtitle label and the video screen, which stay usable while a
//    conversation or cut-scene locks the HUD;
//  - the overlay: level-complete, level-failed and pause panels with their
//    experience bars, labels and reward burst points, the loading screen and
//    the fade panel.
// Build() makes them and the HUD's components (UIManager, XPManager,
// AddXpParticles); the scene wires the buttons to the game.
#include <array>
#include <string>

#include "content/PatrolHud.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class ResultPanel;
class UIManager;

namespace content {

class GameplayHud {
public:
    // Object names the built-in player and the tests look up.
    static constexpr const char* kHudCanvas = "HudCanvas";
    static constexpr const char* kHandButton = "HandButton";
    static constexpr const char* kDogButton = "DogButton";
    static constexpr const char* kScannerButton = "ScannerButton";
    static constexpr const char* kRecordsButton = "RecordsButton";
    static constexpr const char* kPickButton = "PickButton";
    static constexpr const char* kVerdictPanel = "VerdictPanel";
    static constexpr const char* kJailButton = "JailButton";
    static constexpr const char* kAccessButton = "AccessButton";
    static constexpr const char* kInstructionBar = "InstructionBar";
    static constexpr const char* kInstructionToggle = "InstructionToggle";
    static constexpr const char* kObjectivePanel = "ObjectivePanel";
    static constexpr const char* kPauseButton = "PauseButton";
    static constexpr const char* kRecordsPanel = "RecordsPanel";
    static constexpr const char* kRecordsDone = "RecordsDone";
    static constexpr const char* kRecordsClose = "RecordsClose";
    static constexpr const char* kDialoguePanel = "DialoguePanel";
    static constexpr const char* kDialogueNext = "DialogueNext";
    static constexpr const char* kSkipButton = "SkipButton";
    static constexpr const char* kSubtitle = "Subtitle";
    static constexpr const char* kVideoScreen = "VideoScreen";
    static constexpr const char* kCompletePanel = "LevelCompletePanel";
    static constexpr const char* kFailPanel = "LevelFailedPanel";
    static constexpr const char* kPausePanel = "PausePanel";
    static constexpr const char* kResumeButton = "ResumeButton";
    static constexpr const char* kGroomingPanel = "GroomingPanel";
    static constexpr int kRecordFields = 6;
    static constexpr int kGroomingTools = 4;

    // Names of the result and pause panels' buttons: `panel` is kCompletePanel, kFailPanel or kPausePanel.
    static std::string NextButton(const std::string& panel) { return panel + "Next"; }
    static std::string RestartButton(const std::string& panel) { return panel + "Restart"; }
    static std::string HomeButton(const std::string& panel) { return panel + "Home"; }
    // The records panel's field buttons: column 0 the papers, 1 the records.
    static std::string FieldButton(int column, int field);
    static std::string GroomingToolButton(int tool);

    engine::Ref<UIManager> ui;
    engine::Ref<engine::GameObject> hudCanvas, hudGroup, playerControls;
    // The patrol's controls and gauges, shown while a course is driven.
    PatrolHud patrol;
    engine::Ref<engine::Button> handButton, dogButton, scannerButton, recordsButton, pickButton;
    engine::Ref<engine::GameObject> verdictPanel;
    engine::Ref<engine::Button> jailButton, accessButton;
    engine::Ref<engine::GameObject> instructionBar;
    engine::Ref<engine::Button> instructionToggle;
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::Text> objectiveText;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Text> cashLabel;
    // The records panel: the twelve field buttons (papers then records, by field), Done and close.
    engine::Ref<engine::GameObject> recordsPanel;
    std::array<engine::Ref<engine::Button>, kRecordFields> paperFields, recordFields;
    engine::Ref<engine::Button> recordsDone, recordsClose;
    // The grooming mini-game's tool buttons.
    engine::Ref<engine::GameObject> groomingPanel;
    std::array<engine::Ref<engine::Button>, kGroomingTools> groomingTools;
    // The dialogue panel (portrait, name, typing mark, line) and its next button.
    engine::Ref<engine::GameObject> dialoguePanel;
    engine::Ref<engine::Button> dialogueNext;
    engine::Ref<engine::Button> skipButton;
    engine::Ref<engine::GameObject> subtitle;
    engine::Ref<engine::GameObject> videoScreen;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::Button> resumeButton;
    // Next, restart and home of the complete, failed and pause panels.
    std::array<engine::Ref<engine::Button>, 3> nextButtons, restartButtons, homeButtons;
    // What the two result panels show, and their offers bought with an ad.
    engine::Ref<ResultPanel> completeView, failView;
    engine::Ref<engine::Button> doubleCashButton, secondChanceButton;
    engine::Ref<engine::Slider> musicSlider, effectsSlider;
    engine::Ref<engine::Toggle> muteMusic, muteEffects;

    static GameplayHud Build(engine::Transform* parent);
};

}  // namespace content
