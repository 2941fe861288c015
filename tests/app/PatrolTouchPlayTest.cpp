// A patrol level in a real window, driven as a person on a phone would
// with nothing but the on-screen controls: the X server's pointer presses the
// accelerator and the steering keys (one at a time, as a single pointer
// can), and the person decides from what the HUD shows: the arrow to the
// next gate and the speedometer. No key of the keyboard is touched. The lane
// change's gates sit left and right of the lanes in turn, so the car must be
// steered as well as driven.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "XTestHandsOutput.h"
#include "app/autoplay/Hands.h"
#include "content/Content.h"
#include "content/GameplayHud.h"
#include "content/GameplayScene.h"
#include "content/PatrolHud.h"
#include "content/levels/LaneChangeLevel.h"
#include "core/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "GameWindowTest.h"
#include "support/window/WindowTest.h"

using namespace engine;

namespace {

using content::PatrolHud;

class PatrolTouchPlayTest : public app_test::GameWindowTest {
protected:
    // The centre of an on-screen control, once the HUD shows it and takes presses.
    static std::optional<Vector2> Control(const char* name)
    {
        GameObject* control = GameObject::Find(name);
        if (!control || !CanvasGroup::Effective(control).interactable) return std::nullopt;
        return control->GetComponent<RectTransform>()->screenRect().center();
    }

    // Which way the HUD's arrow points, degrees clockwise from straight ahead (-180..180).
    static std::optional<float> ArrowTurn(const content::PatrolGauges& gauges)
    {
        if (!gauges.arrow || !gauges.arrow->gameObject()->activeInHierarchy()) return std::nullopt;
        for (size_t i = 0; i < gauges.arrowFrames.size(); ++i) {
            if (gauges.arrow->sprite() != gauges.arrowFrames[i]) continue;
            const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(gauges.arrowFrames.size());
            return turn > 180.0f ? turn - 360.0f : turn;
        }
        return std::nullopt;
    }
};

TEST_F(PatrolTouchPlayTest, TheLaneChangeIsWonWithTheOnScreenControlsAlone)
{
    std::string error;
    auto output = app_test::XTestHandsOutput::Open(display(), window().handle(), &error);
    if (!output) GTEST_SKIP() << "no X test extension: " << error;
    app::autoplay::Hands hands(engine(), *output);
    hands.Attach();
    PlayerPrefs::SetInt(ProgressKeys::ModeNumber, 1);
    PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(1), content::LaneChangeLevel::kIndex);
    engine().scenes().LoadScene(content::GameplayScene::kName);

    // Cruising speed on the speedometer, mph.
    constexpr int kCruise = 28;
    const char* shots = std::getenv("PLAY_PNG_DIR");
    bool won = false, lost = false, accelerated = false, steered = false;
    const char* holding = nullptr;
    for (int frame = 1; frame <= 60 * 85 && !won && !lost; ++frame) {
        output->Flush();
        if (shots && frame % 300 == 0) {
            std::string ignored;
            ScreenshotWriter::WritePng(
                Render(1), std::filesystem::path(shots) / ("patrol-touch-" + std::to_string(frame / 60) + "s.png"),
                &ignored);
        } else {
            Step();
        }
        won = GameObject::Find(content::GameplayHud::kCompletePanel) != nullptr;
        lost = GameObject::Find(content::GameplayHud::kFailPanel) != nullptr;
        auto* gauges = engine().FindObjectOfType<content::PatrolGauges>();
        if (!gauges || !gauges->isActiveAndEnabled() || !gauges->speed) continue;
        // What the HUD says: where the next gate is, and how fast the car goes.
        const std::optional<float> turn = ArrowTurn(*gauges);
        const int mph = std::atoi(gauges->speed->text().c_str());
        const char* want = nullptr;
        if (turn && *turn < -1.0f)
            want = PatrolHud::kSteerLeft;
        else if (turn && *turn > 1.0f)
            want = PatrolHud::kSteerRight;
        else if (turn && mph < kCruise)
            want = PatrolHud::kAccelerator;
        // One pointer: let go first, press the next control in a later frame.
        if (holding && want != holding) {
            hands.Drag(std::nullopt);
            holding = nullptr;
            continue;
        }
        const std::optional<Vector2> at = want ? Control(want) : std::nullopt;
        if (!at) continue;
        hands.Drag(*at);
        holding = want;
        accelerated = accelerated || want == PatrolHud::kAccelerator;
        steered = steered || want != PatrolHud::kAccelerator;
    }
    hands.Drag(std::nullopt);
    output->Flush();
    EXPECT_TRUE(won) << (lost ? "the level was lost" : "the level did not end within 85 s");
    EXPECT_TRUE(accelerated);
    EXPECT_TRUE(steered);
    EXPECT_TRUE(output->refused().empty());
}

}  // namespace
