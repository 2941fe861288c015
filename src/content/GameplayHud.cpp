/*
 * Builds the gameplay interface in code as three stacked canvases: the in-game controls, the story
 * layer with dialogue and subtitles, and the overlay with results, pause and loading. Each builder
 * creates its widgets under a common root and writes pointers to them into one GameplayHud value,
 * which Build returns so that other code can bind events and switch panels. Many panels are
 * created inactive and wait for that code to show them. The overlay step also creates the managers
 * for experience, reward icons and screens, and it reads fields the in-game step has filled, so
 * the order of the steps matters.
 */
#include "content/GameplayHud.h"

#include "content/BannerInset.h"
#include "content/HudIcons.h"
#include "content/ResultScreens.h"
#include "content/UiKit.h"
#include "game/progression/AddXpParticles.h"
#include "game/progression/CashMover.h"
#include "game/progression/ProgressionSceneConfig.h"
#include "game/progression/UIManager.h"
#include "game/progression/XPManager.h"
#include "game/story/ActiveInActiveEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/RuntimeAnimatorController.h"
#include "platform/camera/TouchLookPad.h"
#include "platform/camera/TouchStick.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"

namespace content {

using namespace engine;

// Column 0 is the papers and any other column the records, so (0, 2) gives "PaperField2" and (1,
// 2) gives "RecordField2". RecordsPanel names its buttons through this function, so a lookup by
// the same call finds them.
std::string GameplayHud::FieldButton(int column, int field)
{
    return std::string(column == 0 ? "PaperField" : "RecordField") + std::to_string(field);
}

std::string GameplayHud::GroomingToolButton(int tool) { return "GroomingTool" + std::to_string(tool); }

namespace {

using Hud = GameplayHud;

// HUD canvases draw in this order, the fade panel last of all.
constexpr int kHudOrder = 10;
constexpr int kStoryOrder = 20;
constexpr int kOverlayOrder = 30;

// Indexed by field number and shared by both cards, so row 2 is the owner in the papers and in the
// records. The same index picks the entry in paperFields and recordFields, so reordering the names
// changes what each button stands for.
constexpr const char* kFieldNames[Hud::kRecordFields] = {"Company", "Model", "Owner", "Weight", "Model year", "Colour"};
// The document check's frame: a title bar across the top, a card each side and the window between them.
constexpr float kRecordsWidth = 1240, kRecordsHeight = 560, kRecordsTitleHeight = 60, kRecordsWindowWidth = 300;
// The two cards share what the window leaves: (1240 - 300) / 2 = 470 for each.
constexpr float kRecordCardWidth = (kRecordsWidth - kRecordsWindowWidth) / 2;
// Indexed by tool number, the same index that groomingTools and GroomingToolButton use.
constexpr const char* kToolNames[Hud::kGroomingTools] = {"BRUSH", "CONDITIONER", "CLOTH", "BUCKET"};

// Makes a square UiKit button and then gives its image a badge. One size serves as width and
// height, which keeps the badge from being stretched.
Button* RoundButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size, Color color,
                    const std::string& caption)
{
    Button* button = UiKit::Button(name, parent,
                                   {.anchor = anchor,
                                    .position = position,
                                    .size = {size, size},
                                    .color = color,
                                    .caption = caption,
                                    .fontSize = 22});
    UiKit::SetBadge(button->GetComponent<Image>(), color, UiKit::kText, name);
    return button;
}

// A round button with its icon over a smaller caption.
Button* IconButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, float size, Color color,
                   const std::string& caption, HudIcons::Icon icon)
{
    Button* button = RoundButton(name, parent, anchor, position, size, color, caption);
    // Icon and caption are placed as fractions of the button so that they stay apart at every
    // size. At 150 the icon is 75 wide and raised by 15, so its lower edge is 22.5 below the
    // centre; the caption is centred 42 below with a height of 37.5, so it starts at 23.25.
    Image* picture = UiKit::Box("Icon", button->transform(), {.position = {0, size * 0.1f}, .size = {size * 0.5f, size * 0.5f}});
    picture->set_sprite(HudIcons::Picture(icon));
    // The icon lies over the button's own image and must not take the touch in its place.
    picture->set_raycastTarget(false);
    if (Transform* label = button->transform()->Find("Caption")) {
        auto* rect = label->GetComponent<RectTransform>();
        rect->set_anchoredPosition({0, -size * 0.28f});
        rect->set_sizeDelta({size, size * 0.25f});
        // Replaces the font size of 22 that RoundButton set. The cast drops the fraction: 150
        // gives 21, and 110 gives 15 from 15.4.
        label->GetComponent<Text>()->set_fontSize(static_cast<int>(size * 0.14f));
    }
    return button;
}

// The on-screen stick on the left, the look pad on the right.
GameObject* PlayerControls(Transform* group)
{
    // The canvas group, the stick and the look pad sit on one stretched object. Overlay later
    // fetches the CanvasGroup from the returned object for the UIManager, so the group has to stay
    // on this object and not on a child.
    RectTransform* controls = UiKit::Stretch("PlayerControls", group);
    GameObject* go = controls->gameObject();
    go->AddComponent<CanvasGroup>();
    go->AddComponent<TouchStick>();
    go->AddComponent<TouchLookPad>();
    Image* ring = UiKit::Box(
        "StickRing", controls->transform(),
        {.anchor = UiKit::kBottomLeft, .position = {170, 170}, .size = {220, 220}, .color = Color(1, 1, 1, 0.15f)});
    UiKit::SetBadge(ring, Color(1, 1, 1, 0.15f), Color(1, 1, 1, 0.4f), "StickRing");
    ring->set_raycastTarget(false);
    // The knob is a child of the ring, so position zero is the ring's centre and the knob follows
    // when the ring is moved.
    Image* knob = UiKit::Box("StickKnob", ring->transform(),
                             {.position = {0, 0}, .size = {90, 90}, .color = Color(1, 1, 1, 0.4f)});
    UiKit::SetBadge(knob, Color(1, 1, 1, 0.4f), Color(1, 1, 1, 0.6f), "StickKnob");
    knob->set_raycastTarget(false);
    return go;
}

// Fills paperFields and recordFields together with the done and close buttons, and leaves the
// whole panel hidden. Both cards come from the same loop, so a layout change applies to the papers
// and the records alike and their rows stay level with each other.
void RecordsPanel(Hud& hud, Transform* group)
{
    // A frame round the middle of the view: the officer opens the check facing the driver (or the
    // computer), so the papers' card on the left and the records' card on the right leave the face
    // between them. Opaque, from under the instruction bar across the screen, so no panel of the HUD
    // peeks out round it.
    RectTransform* panel = UiKit::Node(Hud::kRecordsPanel, group, UiKit::kCenter, {0, -20}, {kRecordsWidth, kRecordsHeight});
    Transform* p = panel->transform();
    const Color backing = Color(0.1f, 0.13f, 0.2f, 1.0f);
    // Half the bar's height below the top edge, so that the bar's centre sits there and its upper
    // edge meets the frame's.
    const Vector2 titleAt{0, -kRecordsTitleHeight / 2};
    UiKit::Box("RecordsTitleBar", p,
               {.anchor = UiKit::kTop, .position = titleAt, .size = {kRecordsWidth, kRecordsTitleHeight}, .color = backing});
    UiKit::Label("RecordsTitle", p,
                 {.anchor = UiKit::kTop,
                  .position = titleAt,
                  .size = {600, 50},
                  .text = "DOCUMENT CHECK",
                  .fontSize = 30,
                  .bold = true});
    // The distance from the middle to a card's centre: (300 + 470) / 2 = 385. A card then runs
    // from 150 to 620, which is exactly from the window's edge to the frame's edge.
    const float cardX = (kRecordsWindowWidth + kRecordCardWidth) / 2;
    const Vector2 cardSize{kRecordCardWidth, kRecordsHeight - kRecordsTitleHeight};
    for (int column = 0; column < 2; ++column) {
        const bool papers = column == 0;
        // The cards are 60 shorter than the frame and moved down by 30, so they start right under
        // the title bar and end at the frame's bottom.
        Transform* card = UiKit::Box(papers ? "PapersCard" : "RecordsCard", p,
                                     {.position = {papers ? -cardX : cardX, -kRecordsTitleHeight / 2},
                                      .size = cardSize,
                                      .color = backing})
                              ->transform();
        UiKit::Label(papers ? "PapersHeader" : "RecordsHeader", card,
                     {.anchor = UiKit::kTop,
                      .position = {0, -30},
                      .size = {280, 40},
                      .text = papers ? "PAPERS" : "RECORDS",
                      .fontSize = 24,
                      .bold = true});
        for (int field = 0; field < Hud::kRecordFields; ++field) {
            // Rows are 56 apart and the boxes 52 high, which leaves a gap of 4. Field 0 lies at
            // 130 and field 5 at -150, so a further field would have to fit into what is left of
            // the card below that.
            const float y = 130.0f - 56.0f * field;
            UiKit::Label("FieldName" + std::to_string(field), card,
                         {.position = {-155, y}, .size = {140, 50}, .text = kFieldNames[field], .fontSize = 20});
            Image* box = UiKit::Box(Hud::FieldButton(column, field), card,
                                    {.position = {70, y}, .size = {300, 52}, .color = Color(0.9f, 0.9f, 0.92f, 1.0f)});
            // The button component goes onto a plain box, not through UiKit::Button, so the marks
            // created next are the first children and keep the indices 0 and 1.
            Button* button = box->gameObject()->AddComponent<Button>();
            // Child 0 the match mark, child 1 the mismatch mark, then the value.
            Image* match =
                UiKit::Box("Match", box->transform(),
                           {.anchor = UiKit::kRight, .position = {-24, 0}, .size = {36, 36}, .color = UiKit::kGo});
            match->set_raycastTarget(false);
            match->gameObject()->SetActive(false);
            // Both marks occupy the same spot, so at most one of them should be active at a time.
            Image* mismatch =
                UiKit::Box("Mismatch", box->transform(),
                           {.anchor = UiKit::kRight, .position = {-24, 0}, .size = {36, 36}, .color = UiKit::kStop});
            mismatch->set_raycastTarget(false);
            mismatch->gameObject()->SetActive(false);
            // Moved left and narrowed to leave room for the marks: the text area ends 98 right of
            // the box's centre, and a mark begins at 150 - 24 - 18 = 108.
            Text* value = UiKit::Label("Value", box->transform(),
                                       {.position = {-22, 0}, .size = {240, 52}, .text = "", .fontSize = 21});
            value->set_color(Color(0.1f, 0.1f, 0.15f, 1.0f));
            (papers ? hud.paperFields : hud.recordFields)[static_cast<size_t>(field)] = button;
        }
    }
    // Under the window, clear of the face.
    Button* done = UiKit::Button(Hud::kRecordsDone, p,
                                 {.anchor = UiKit::kBottom,
                                  .position = {0, 45},
                                  .size = {240, 70},
                                  .color = UiKit::kGo,
                                  .caption = "DONE",
                                  .fontSize = 30});
    // Hidden separately from the panel: activating the panel brings up the close button but not
    // this one, which has to be activated on its own.
    done->gameObject()->SetActive(false);
    Button* close = UiKit::Button(Hud::kRecordsClose, p,
                                  {.anchor = UiKit::kTopRight,
                                   .position = {-36, -kRecordsTitleHeight / 2},
                                   .size = {48, 48},
                                   .color = UiKit::kStop,
                                   .caption = "X",
                                   .fontSize = 24});
    hud.recordsPanel = panel->gameObject();
    hud.recordsDone = done;
    hud.recordsClose = close;
    panel->gameObject()->SetActive(false);
}

// Fills the fields for the normal play view. The canvas starts inactive and its group starts at
// alpha zero, so making the HUD visible takes two steps: activate the canvas and raise the group's
// alpha. Overlay passes both to the UIManager and therefore has to run after this function.
void InGameHud(Hud& hud, Transform* parent)
{
    GameObject* canvas = UiKit::CanvasRoot(Hud::kHudCanvas, kHudOrder, parent);
    canvas->SetActive(false);  // the start-up chain switches it on
    RectTransform* group = UiKit::Stretch("HudGroup", canvas->transform());
    group->gameObject()->AddComponent<BannerInset>();
    group->gameObject()->AddComponent<CanvasGroup>()->set_alpha(0.0f);
    Transform* g = group->transform();
    hud.hudCanvas = canvas;
    hud.hudGroup = group->gameObject();
    hud.playerControls = PlayerControls(g);
    hud.patrol = PatrolHud::Build(g);

    hud.handButton = IconButton(Hud::kHandButton, g, UiKit::kBottomRight, {-140, 170}, 150, UiKit::kAccent, "HAND", HudIcons::Icon::Hand);
    hud.dogButton = IconButton(Hud::kDogButton, g, UiKit::kBottomRight, {-320, 110}, 110, UiKit::kNeutral, "DOG", HudIcons::Icon::Paw);
    hud.scannerButton = IconButton(Hud::kScannerButton, g, UiKit::kBottomRight, {-320, 240}, 110, UiKit::kNeutral, "SCAN", HudIcons::Icon::Scanner);
    hud.recordsButton = IconButton(Hud::kRecordsButton, g, UiKit::kBottomRight, {-320, 370}, 110, UiKit::kNeutral, "FILES", HudIcons::Icon::Files);
    // The box tool's own button: pick up, then put down.
    hud.pickButton = IconButton(Hud::kPickButton, g, UiKit::kBottomRight, {-140, 340}, 120, UiKit::kGo, "BOX", HudIcons::Icon::Box);
    // These five start hidden one by one, while the pause button and the instruction bar stay
    // active with the canvas. A button added to the row above also has to be listed here if it
    // should start hidden.
    for (const auto& button : {hud.handButton, hud.dogButton, hud.scannerButton, hud.recordsButton, hud.pickButton})
        button->gameObject()->SetActive(false);

    // The two buttons are 280 wide and centred at -160 and 160, so a gap of 40 separates the
    // opposite verdicts. Switching the parent node shows or hides both together.
    RectTransform* verdict = UiKit::Node(Hud::kVerdictPanel, g, UiKit::kBottom, {0, 110}, {620, 110});
    hud.jailButton = UiKit::Button(
        Hud::kJailButton, verdict->transform(),
        {.position = {-160, 0}, .size = {280, 96}, .color = UiKit::kStop, .caption = "TO JAIL", .fontSize = 32});
    hud.accessButton = UiKit::Button(
        Hud::kAccessButton, verdict->transform(),
        {.position = {160, 0}, .size = {280, 96}, .color = UiKit::kGo, .caption = "ACCESS", .fontSize = 32});
    hud.verdictPanel = verdict->gameObject();
    verdict->gameObject()->SetActive(false);

    // The instruction bar: its first child carries the text; the toggle slides it up out of view and back.
    Image* bar = UiKit::Box(Hud::kInstructionBar, g,
                            {.anchor = UiKit::kTop, .position = {0, -50}, .size = {820, 70}, .color = UiKit::kPanel});
    UiKit::Label("InstructionText", bar->transform(),
                 {.position = {0, 0}, .size = {800, 64}, .text = "", .fontSize = 24});
    // The move is relative to where the bar rests. Its centre is 50 below the top edge, so a rise
    // of 90 puts it 40 above; with half its height being 35, the lower edge clears the screen edge
    // by 5. A taller bar needs a longer slide.
    TweenAnimationSettings slide;
    slide.type = TweenAnimationType::LocalMove;
    slide.endValue = {0.0f, 90.0f, 0.0f};
    slide.relative = true;
    slide.duration = 0.3f;
    // Without this the bar would begin to slide away by itself instead of waiting for the toggle.
    slide.autoPlay = false;
    bar->gameObject()->AddComponent<TweenAnimation>()->set_settings(slide);
    hud.instructionBar = bar->gameObject();
    // A sibling of the bar and not its child, because a child would slide out of view with it and
    // leave nothing to bring the bar back.
    hud.instructionToggle = RoundButton(Hud::kInstructionToggle, g, UiKit::kTop, {-470, -50}, 60, UiKit::kNeutral, "i");

    Image* objective =
        UiKit::Box(Hud::kObjectivePanel, g,
                   {.anchor = UiKit::kTopLeft, .position = {210, -150}, .size = {380, 90}, .color = UiKit::kPanel});
    hud.objectiveText = UiKit::Label("ObjectiveText", objective->transform(),
                                     {.position = {0, 0}, .size = {360, 84}, .text = "", .fontSize = 20});
    hud.objectivePanel = objective->gameObject();
    objective->gameObject()->SetActive(false);

    hud.pauseButton = RoundButton(Hud::kPauseButton, g, UiKit::kTopRight, {-60, -60}, 80, UiKit::kPanel, "II");
    // Under the pause button: beside it the instruction bar's end is near on narrow screens.
    hud.cashLabel = UiKit::Label("CashLabel", g,
                                 {.anchor = UiKit::kTopRight,
                                  .position = {-100, -128},
                                  .size = {180, 40},
                                  .text = "",
                                  .fontSize = 26,
                                  .bold = true});
    hud.cashLabel->set_alignment(TextAnchor::MiddleRight);

    // The backing is fully transparent and serves as a common parent, so one switch shows or hides
    // the whole row of tools.
    Image* grooming =
        UiKit::Box(Hud::kGroomingPanel, g,
                   {.anchor = UiKit::kBottom, .position = {0, 60}, .size = {900, 100}, .color = Color::clear()});
    // Buttons 200 wide at steps of 220 leave gaps of 20. The four centres are -330, -110, 110 and
    // 330, which is symmetric about the middle; a different number of tools needs a different
    // starting offset.
    for (int tool = 0; tool < Hud::kGroomingTools; ++tool)
        hud.groomingTools[static_cast<size_t>(tool)] =
            UiKit::Button(Hud::GroomingToolButton(tool), grooming->transform(),
                          {.position = {-330.0f + 220.0f * tool, 0},
                           .size = {200, 84},
                           .color = UiKit::kNeutral,
                           .caption = kToolNames[tool],
                           .fontSize = 22});
    hud.groomingPanel = grooming->gameObject();
    grooming->gameObject()->SetActive(false);

    // Built last so that the opaque check panel comes after its siblings and covers the HUD
    // elements it overlaps.
    RecordsPanel(hud, g);
}

// Both transitions test the same integer: 1 leads from Showing to Closing, and 0 leads back. Code
// that drives the panel therefore only sets "state", and the same controller serves for reopening.
std::shared_ptr<RuntimeAnimatorController> DialogueAnimations()
{
    auto controller = RuntimeAnimatorController::Create("DialoguePanel");
    controller->AddInt("state");
    controller->AddState("Showing", 0.2f, false);
    controller->AddState("Closing", 0.2f, false);
    controller->AddTransition("Showing", "Closing", {{AnimatorConditionMode::Equals, "state", 1}}, 0.1f);
    controller->AddTransition("Closing", "Showing", {{AnimatorConditionMode::Equals, "state", 0}}, 0.1f);
    return controller;
}

// Holds what cut scenes and conversations show. The video screen, the dialogue, the skip button
// and the subtitle are separate children of the canvas, so each can be shown without the others.
void StoryCanvas(Hud& hud, Transform* parent)
{
    GameObject* canvas = UiKit::CanvasRoot("StoryCanvas", kStoryOrder, parent);
    Transform* c = canvas->transform();

    // Created first, so the black screen lies behind the dialogue, the skip button and the
    // subtitle that follow.
    Image* video = UiKit::Panel(Hud::kVideoScreen, c, Color::black());
    hud.videoScreen = video->gameObject();
    video->gameObject()->SetActive(false);

    // Children by index: 0 portrait, 1 name, 2 the mark shown while a line is up, 3 the line; then next.
    RectTransform* container = UiKit::Stretch("DialogueContainer", c);
    container->gameObject()->AddComponent<BannerInset>();
    Image* panel =
        UiKit::Box(Hud::kDialoguePanel, container->transform(),
                   {.anchor = UiKit::kBottom, .position = {0, 130}, .size = {1040, 220}, .color = UiKit::kPanel});
    Transform* p = panel->transform();
    // The portrait has to be created before the other children, since they are found by index;
    // inserting a widget ahead of them shifts every later index.
    UiKit::Box("Portrait", p,
               {.anchor = UiKit::kLeft, .position = {110, 0}, .size = {150, 150}, .color = Color::white()});
    Text* speaker = UiKit::Label("Speaker", p,
                                 {.anchor = UiKit::kTopLeft,
                                  .position = {330, -34},
                                  .size = {400, 44},
                                  .text = "",
                                  .fontSize = 28,
                                  .bold = true});
    speaker->set_color(UiKit::kAccent);
    speaker->set_alignment(TextAnchor::MiddleLeft);
    Image* typing =
        UiKit::Box("LineMark", p,
                   {.anchor = UiKit::kBottomRight, .position = {-40, 40}, .size = {24, 24}, .color = UiKit::kAccent});
    typing->set_raycastTarget(false);
    Text* line = UiKit::Label("Line", p, {.position = {80, -10}, .size = {780, 120}, .text = "", .fontSize = 26});
    line->set_alignment(TextAnchor::UpperLeft);
    hud.dialogueNext = UiKit::Button(Hud::kDialogueNext, p,
                                     {.anchor = UiKit::kBottomRight,
                                      .position = {-120, 40},
                                      .size = {150, 56},
                                      .color = UiKit::kGo,
                                      .caption = "NEXT",
                                      .fontSize = 24});
    panel->gameObject()->AddComponent<Animator>()->set_runtimeAnimatorController(DialogueAnimations());
    hud.dialoguePanel = panel->gameObject();
    // The panel and its container are both switched off. An active panel inside an inactive
    // container stays invisible, so both have to be activated before a conversation can be seen.
    panel->gameObject()->SetActive(false);
    container->gameObject()->SetActive(false);

    hud.skipButton = UiKit::Button(Hud::kSkipButton, c,
                                   {.anchor = UiKit::kTopRight,
                                    .position = {-130, -160},
                                    .size = {200, 64},
                                    .color = UiKit::kPanel,
                                    .caption = "SKIP >>",
                                    .fontSize = 26});
    hud.skipButton->gameObject()->SetActive(false);

    Text* subtitle = UiKit::Label(
        Hud::kSubtitle, c,
        {.anchor = UiKit::kBottom, .position = {0, 70}, .size = {1100, 70}, .text = "", .fontSize = 30, .bold = true});
    // Lets subtitle lines carry markup, such as a colour for part of the text.
    subtitle->set_richText(true);
    hud.subtitle = subtitle->gameObject();
    subtitle->gameObject()->SetActive(false);
}

// The experience under either result: one bar with its total and one rank
// bar with its level, so that a filled bar counts once. It comes up with
// whichever result panel opens.
struct ExperienceStrip {
    Slider* xpBar;
    Slider* rankBar;
    Text* total;
    Text* rank;
};

// Builds one strip on the overlay itself and not inside a result panel, because both results share
// it. Every panel passed in gets an event component whose enable event switches the strip on. The
// pointers are used without a check, so they must not be null.
ExperienceStrip Experience(Transform* overlay, std::initializer_list<GameObject*> panels)
{
    RectTransform* strip = UiKit::Node("ExperienceStrip", overlay, UiKit::kCenter, {0, 30}, {1000, 140});
    Transform* s = strip->transform();
    UiKit::Label("XpCaption", s, {.position = {-380, 30}, .size = {200, 40}, .text = "EXPERIENCE", .fontSize = 22});
    Slider* xpBar = UiKit::Slider(
        "XpBar", s,
        {.position = {40, 30}, .size = {560, 30}, .minValue = 0.0f, .maxValue = ProgressionSceneConfig::kXpBarMax});
    // The bars only display progress, so dragging must not change their values. The rank bar below
    // is locked for the same reason.
    xpBar->set_interactable(false);
    Text* total = UiKit::Label("XpTotal", s,
                               {.position = {400, 30}, .size = {160, 40}, .text = "0", .fontSize = 28, .bold = true});
    UiKit::Label("RankCaption", s, {.position = {-380, -30}, .size = {200, 40}, .text = "RANK", .fontSize = 22});
    Slider* rankBar = UiKit::Slider("RankBar", s,
                                    {.position = {40, -30},
                                     .size = {560, 20},
                                     .minValue = 0.0f,
                                     .maxValue = ProgressionSceneConfig::kAchievementBarMax});
    rankBar->set_interactable(false);
    Text* rank = UiKit::Label("RankLevel", s,
                              {.position = {400, -30}, .size = {200, 40}, .text = "", .fontSize = 22, .bold = true});
    strip->gameObject()->SetActive(false);
    // The listener holds a Ref instead of a raw pointer, so it can test whether the strip still
    // exists before switching it on.
    Ref<GameObject> self = strip->gameObject();
    for (GameObject* panel : panels)
        panel->AddComponent<ActiveInActiveEvent>()->enable.AddListener([self] {
            if (self) self->SetActive(true);
        });
    return {xpBar, rankBar, total, rank};
}

// Returns a prefab made of a name and a function that assembles the icon from nothing. The
// function captures no variables, so it can run long after this call has returned. The icon is
// created without a parent, and placing it is left to the code that spawns it.
Prefab RewardIcon()
{
    return Prefab{"RewardIcon", [] {
                      RectTransform* icon = RectTransform::Create("RewardIcon");
                      icon->set_sizeDelta({36, 36});
                      auto* image = icon->gameObject()->AddComponent<Image>();
                      image->set_sprite(UiKit::Badge(UiKit::kAccent, Color(1.0f, 0.95f, 0.6f), "RewardIcon"));
                      // Keeps an icon that passes over a button from taking the button's touches.
                      image->set_raycastTarget(false);
                      icon->gameObject()->AddComponent<CashMover>()->speedFactor = ProgressionSceneConfig::kRewardIconSpeed;
                      return icon->gameObject();
                  }};
}

// Must run after InGameHud: it reads hudCanvas, hudGroup, playerControls and cashLabel, and it
// calls through two of them without a null check. The canvas holds the screens, while the managers
// are added to the root object, so they do not depend on the canvas being active.
void Overlay(Hud& hud, GameObject* ui, Transform* parent)
{
    GameObject* canvas = UiKit::CanvasRoot("OverlayCanvas", kOverlayOrder, parent);
    Transform* c = canvas->transform();

    ResultScreens::Screen complete = ResultScreens::Complete(c, Hud::kCompletePanel);
    ResultScreens::Screen fail = ResultScreens::Failed(c, Hud::kFailPanel);
    // Slot 0 is the completed level and slot 1 the failed one. The restart and home arrays have a
    // third slot, filled further down for the pause panel, which has no next button.
    for (size_t slot = 0; slot < 2; ++slot) {
        const ResultScreens::Screen& screen = slot == 0 ? complete : fail;
        hud.nextButtons[slot] = screen.next;
        hud.restartButtons[slot] = screen.restart;
        hud.homeButtons[slot] = screen.home;
    }
    hud.completeView = complete.view;
    hud.failView = fail.view;
    // The same offer button of a result screen means doubled cash after a success and a second
    // chance after a failure.
    hud.doubleCashButton = complete.offer;
    hud.secondChanceButton = fail.offer;
    // The panels have to exist by now, since the strip hooks into them. Being created after them,
    // it also lies above their backgrounds.
    ExperienceStrip experience = Experience(c, {complete.panel.get(), fail.panel.get()});

    Image* pause = UiKit::Panel(Hud::kPausePanel, c, Color(0.05f, 0.07f, 0.12f, 0.85f));
    Transform* pp = pause->transform();
    UiKit::Label("PauseTitle", pp,
                 {.position = {0, 230}, .size = {900, 90}, .text = "PAUSED", .fontSize = 64, .bold = true});
    hud.resumeButton = UiKit::Button(
        Hud::kResumeButton, pp,
        {.position = {0, 110}, .size = {320, 90}, .color = UiKit::kGo, .caption = "RESUME", .fontSize = 36});
    // The pause panel's name goes into the names of its restart and home buttons, which tells them
    // apart from the buttons of the same kind on other panels.
    const std::string pauseName = Hud::kPausePanel;
    hud.restartButtons[2] = UiKit::Button(
        Hud::RestartButton(pauseName), pp,
        {.position = {-260, -220}, .size = {240, 76}, .color = UiKit::kNeutral, .caption = "RESTART", .fontSize = 26});
    hud.homeButtons[2] = UiKit::Button(
        Hud::HomeButton(pauseName), pp,
        {.position = {260, -220}, .size = {240, 76}, .color = UiKit::kPanel, .caption = "HOME", .fontSize = 26});
    UiKit::Label("MusicLabel", pp, {.position = {-360, 10}, .size = {200, 44}, .text = "Music", .fontSize = 26});
    hud.musicSlider = UiKit::Slider("MusicSlider", pp,
                                    {.position = {0, 10},
                                     .size = {420, 28},
                                     .minValue = 0.0f,
                                     .maxValue = ProgressionSceneConfig::kVolumeSliderMax});
    UiKit::Label("EffectsLabel", pp, {.position = {-360, -70}, .size = {200, 44}, .text = "Effects", .fontSize = 26});
    hud.effectsSlider = UiKit::Slider("EffectsSlider", pp,
                                      {.position = {0, -70},
                                       .size = {420, 28},
                                       .minValue = 0.0f,
                                       .maxValue = ProgressionSceneConfig::kVolumeSliderMax});
    hud.muteMusic = UiKit::Toggle("MuteMusic", pp, {.position = {330, 10}, .caption = "Mute"});
    hud.muteEffects = UiKit::Toggle("MuteEffects", pp, {.position = {330, -70}, .caption = "Mute"});
    hud.pausePanel = pause->gameObject();
    pause->gameObject()->SetActive(false);

    GameObject* loading = UiKit::LoadingScreen(c, ProgressionSceneConfig::kCountingSliderMax, "Loading the next shift...");
    // Created last on the highest canvas so that it can cover everything, including the loading
    // screen. It starts fully transparent and inactive, so a fade has to activate it as well as
    // raise its alpha.
    Image* fade = UiKit::Panel("FadingPanel", c, Color(0, 0, 0, 0));
    fade->gameObject()->SetActive(false);

    // The bars and the total are lists in XPManager, and each gets exactly one entry here, for the
    // shared strip.
    auto* xp = ui->AddComponent<XPManager>();
    xp->XPBar = {experience.xpBar};
    xp->AchievmentBar = {experience.rankBar};
    xp->XpCountText = {experience.total};
    xp->AchievementLevelText = experience.rank;

    auto* particles = ui->AddComponent<AddXpParticles>();
    particles->XpPrefeb = RewardIcon();
    // Each result has its own start and target points, taken from its own screen, so the icons fly
    // within the panel that is open.
    particles->SpawnPointLevelComplete = complete.spawn;
    particles->SpawnPointLevelFailed = fail.spawn;
    particles->SecondPositionLevelComplete = complete.target;
    particles->SecondPositionLevelFailed = fail.target;
    particles->delayTime = ProgressionSceneConfig::kRewardIconDelay;
    particles->HowMuchPartilce = ProgressionSceneConfig::kRewardIcons;

    // Gathers the screens built above under one manager. PlayerControls and controlfreekPenal lead
    // to the same object: the first switches it as a whole, the second is its CanvasGroup.
    auto* manager = ui->AddComponent<UIManager>();
    manager->canvas = hud.hudCanvas;
    manager->UiCanvas = canvas;
    manager->canvasGroup = hud.hudGroup->GetComponent<CanvasGroup>();
    manager->PlayerControls = hud.playerControls;
    manager->FadingPanel = fade->gameObject();
    manager->LoadingScreen = loading;
    // The overlay canvas needs no camera of its own here; the object stands
    // for it so the HUD can switch it like the other screens.
    manager->uiCamera = GameObject::Create("UiCamera", ui->transform());
    manager->uiCamera->SetActive(false);
    manager->controlfreekPenal = hud.playerControls->GetComponent<CanvasGroup>();
    manager->ObjectiveCompletePanel = complete.panel;
    manager->ObjectiveFailPanel = fail.panel;
    manager->cash = {hud.cashLabel};
    manager->pauseScreen = hud.pausePanel;
    manager->XPM = xp;
    hud.ui = manager;
}

}  // namespace

// The three steps share one hud value, and Overlay depends on what InGameHud stored in it.
// Everything hangs under the "GameplayUI" object, so removing that object takes the canvases and
// the managers with it.
GameplayHud GameplayHud::Build(Transform* parent)
{
    GameplayHud hud;
    GameObject* ui = GameObject::Create("GameplayUI", parent);
    InGameHud(hud, ui->transform());
    StoryCanvas(hud, ui->transform());
    Overlay(hud, ui, ui->transform());
    return hud;
}

}  // namespace content
