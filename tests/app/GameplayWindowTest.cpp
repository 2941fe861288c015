// The gameplay scene in a real window at the desktop size: the checkpoint
// fills the view, the HUD's hand button shows in its own rectangle exactly
// when the inspector looks at something to use, and a level plays from start
// to finish with nothing but the X server's mouse and keyboard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "XTestHandsOutput.h"
#include "app/autoplay/AutoPlayer.h"
#include "content/Content.h"
#include "content/GameplayScene.h"
#include "content/GameplayHud.h"
#include "content/LookHighlight.h"
#include "content/SiteLayout.h"
#include "content/UiKit.h"
#include "core/ProgressKeys.h"
#include "game/checkpoint/FPS.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "GameWindowTest.h"
#include "support/window/WindowTest.h"

using namespace engine;

namespace {

class GameplayWindowTest : public app_test::GameWindowTest {
protected:
    void OpenLevel(int level, int mode = 0)
    {
        PlayerPrefs::SetInt(ProgressKeys::ModeNumber, mode);
        PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(mode), level);
        engine().scenes().LoadScene(content::GameplayScene::kName);
    }

    // Turns the inspector's body and eye towards a world point.
    static void Face(Vector3 point)
    {
        GameObject* player = GameObject::Find(content::GameplayScene::kPlayer);
        Transform* eye = GameObject::Find(content::GameplayScene::kPlayerCamera)->transform();
        const Vector3 to = point - eye->position();
        player->transform()->set_rotation(Quaternion::Euler(0, std::atan2(to.x, to.z) * Mathf::Rad2Deg, 0));
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        eye->set_localRotation(Quaternion::Euler(std::atan2(-to.y, flat) * Mathf::Rad2Deg, 0, 0));
    }

    // Points inside the round button, clear of its icon and its caption.
    std::vector<Vector2> InsideHandButton()
    {
        // Hidden objects are not found by name; the inspector holds the button.
        auto* inspector = engine().FindObjectOfType<FPS>();
        if (!inspector || !inspector->HandButton) return {};
        const Rect r = inspector->HandButton->GetComponent<RectTransform>()->screenRect();
        const Vector2 c = r.center();
        return {{c.x - 0.33f * r.width, c.y}, {c.x + 0.33f * r.width, c.y}, {c.x - 0.25f * r.width, c.y - 0.25f * r.height}};
    }
    static const std::uint8_t* At(const PixelImage& image, Vector2 p)
    {
        return image.AtScreen(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(GameplayWindowTest, TheHandButtonShowsInItsRectangleWhenTheTerminalIsInSight)
{
    OpenLevel(3);
    Render(2);
    // Turned to the barrier and the queue: a full view, and nothing to use in reach.
    Face({0.0f, 1.0f, -20.0f});
    const PixelImage road = Render(120);
    std::set<std::uint32_t> colours;
    for (size_t i = 0; i < road.rgba.size(); i += 4)
        colours.insert((road.rgba[i] / 16u) << 8 | (road.rgba[i + 1] / 16u) << 4 | (road.rgba[i + 2] / 16u));
    EXPECT_GT(colours.size(), 40u) << "the view looks blank";
    const std::vector<Vector2> inside = InsideHandButton();
    ASSERT_FALSE(inside.empty()) << "no inspector with a hand button";
    for (Vector2 p : inside)
        EXPECT_FALSE(render_test::Near(At(road, p), content::UiKit::kAccent))
            << "hand button drawn while hidden at " << p.x << "," << p.y;

    Face(content::SiteLayout::kTerminalPos);
    // Long enough for the level's fade in from black and the HUD's return after it.
    const PixelImage terminal = Render(90);
    for (Vector2 p : inside)
        EXPECT_TRUE(render_test::Near(At(terminal, p), content::UiKit::kAccent))
            << p.x << "," << p.y << ": " << render_test::Describe(At(terminal, p));
}

// A person's first level, with nothing but what the screen shows and the X
// server's mouse: the level starts facing the terminal, the highlight says
// what the hand would do, the person clicks the hand button, reads the
// chief's lines (clicking NEXT once each is typed out) and watches the tour
// to the end. The built-in player takes no part. With PLAY_PNG_DIR set, the
// view as the highlight first shows lands there.
TEST_F(GameplayWindowTest, APersonPlaysTheFirstLevelByTheHighlightAlone)
{
    std::string error;
    auto mouse = app_test::XTestHandsOutput::Open(display(), window().handle(), &error);
    if (!mouse) GTEST_SKIP() << "no X test extension: " << error;
    OpenLevel(0);
    std::string outcome;
    auto click = [&mouse](GameObject* button) {
        const Vector2 at = button->GetComponent<RectTransform>()->screenRect().center();
        mouse->Send(PointerButtonEvent{0, true, at}, 0);
        mouse->Send(PointerButtonEvent{0, false, at}, 2);
    };
    std::string hintSeen;
    int handClicks = 0;
    int lineSteadyFrames = 0, pressedAt = -100;
    std::string lastLine;
    constexpr int kMaxFrames = 60 * 60;
    for (int frame = 1; frame <= kMaxFrames && outcome.empty(); ++frame) {
        mouse->Flush();
        Step();
        if (GameObject::Find(content::GameplayHud::kCompletePanel)) outcome = "complete";
        if (GameObject::Find(content::GameplayHud::kFailPanel)) outcome = "failed";
        if (frame - pressedAt < 20) continue;  // the last click lands first
        if (GameObject* next = GameObject::Find(content::GameplayHud::kDialogueNext)) {
            // A line is read once it has stopped typing for half a second.
            Transform* panel = GameObject::Find(content::GameplayHud::kDialoguePanel)->transform();
            const std::string text = panel->GetChild(3)->gameObject()->GetComponent<Text>()->text();
            lineSteadyFrames = text == lastLine ? lineSteadyFrames + 1 : 0;
            lastLine = text;
            if (lineSteadyFrames >= 30) {
                click(next);
                pressedAt = frame;
                lineSteadyFrames = 0;
            }
            continue;
        }
        // The HUD shows once it has faded in; a click that did not take is tried again a second later.
        GameObject* hint = GameObject::Find(content::LookHighlight::kHint);
        GameObject* group = GameObject::Find("HudGroup");
        const auto* hud = group ? group->GetComponent<CanvasGroup>() : nullptr;
        if (hint && hud && hud->alpha() >= 1.0f && hud->blocksRaycasts() && frame - pressedAt >= 60) {
            hintSeen = hint->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text();
            if (const char* shots = std::getenv("PLAY_PNG_DIR"); shots && handClicks == 0)
                ScreenshotWriter::WritePng(Render(1), std::filesystem::path(shots) / "first-level-highlight.png", &error);
            auto* inspector = engine().FindObjectOfType<FPS>();
            ASSERT_NE(inspector, nullptr);
            click(inspector->HandButton.get());
            ++handClicks;
            pressedAt = frame;
        }
    }
    EXPECT_EQ(hintSeen, "ATTEND") << "the highlight named what the hand would do at the terminal";
    EXPECT_GE(handClicks, 1);
    EXPECT_EQ(outcome, "complete") << "the level did not end well within a minute";
    EXPECT_TRUE(mouse->refused().empty());
    EXPECT_EQ(engine().GetSystem<InputSystem>().scripted(), nullptr) << "the window's own input stayed in place";
}

// The built-in player's hands become X mouse and keyboard events, which reach
// the game through SDL and the window's event pump like a person's would:
// the papers level (walking, looking, the HUD and the records panel), the
// grooming level (a tool dragged with the mouse, which the window lets act
// as a finger) and the first patrol (driving with the arrow keys). With
// PLAY_PNG_DIR set, a screenshot every five seconds lands there.
struct PlayCase {
    int mode;
    int level;
};

class MouseAndKeyboardPlay : public GameplayWindowTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(MouseAndKeyboardPlay, TheLevelPlaysToTheEnd)
{
    const auto [mode, level] = GetParam();
    std::string error;
    auto output = app_test::XTestHandsOutput::Open(display(), window().handle(), &error);
    if (!output) GTEST_SKIP() << "no X test extension: " << error;
    auto& player = engine().GetSystem<app::autoplay::AutoPlayer>();
    player.SendTo(*output);
    player.Start({mode, level, app::autoplay::Verdict::Right});
    OpenLevel(level, mode);

    const char* shots = std::getenv("PLAY_PNG_DIR");
    constexpr int kMaxFrames = 60 * 90;
    for (int frame = 1; frame <= kMaxFrames && !player.finished(); ++frame) {
        output->Flush();
        if (shots && frame % 300 == 0) {
            std::string ignored;
            ScreenshotWriter::WritePng(Render(1), std::filesystem::path(shots) /
                                           ("mode" + std::to_string(mode) + "-level" + std::to_string(level) + "-" +
                                            std::to_string(frame / 60) + "s.png"),
                                       &ignored);
        } else {
            Step();
        }
    }
    ASSERT_TRUE(player.finished()) << "the level did not end within 90 s";
    EXPECT_FALSE(player.failed()) << player.problem();
    ASSERT_EQ(player.levels().size(), 1u);
    EXPECT_EQ(player.levels()[0].outcome, "complete");
    EXPECT_TRUE(output->refused().empty()) << output->refused().front();
    EXPECT_EQ(engine().GetSystem<InputSystem>().scripted(), nullptr) << "the window's own input stayed in place";
}

INSTANTIATE_TEST_SUITE_P(Levels, MouseAndKeyboardPlay, testing::Values(PlayCase{0, 1}, PlayCase{0, 2}, PlayCase{1, 0}),
                         [](const testing::TestParamInfo<PlayCase>& info) {
                             return "mode" + std::to_string(info.param.mode) + "_level" + std::to_string(info.param.level);
                         });

}  // namespace
