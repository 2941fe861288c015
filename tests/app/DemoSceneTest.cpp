/*
 * Runs the demo scene frame by frame in a test engine and checks its motion, log lines, quit time
 * and run counter. The fixture records each log line that starts with "Demo" along with its game
 * time, and LoadDemo must run before the shapes or those lines are examined.
 */
#include "content/DemoScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Content.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using content::DemoScene;

struct Logged {
    std::string text;
    double time;
};

class DemoSceneTest : public testing_support::EngineTest {
protected:
    DemoSceneTest()
    {
        // Listening starts before any scene loads, so the line logged at scene start is caught
        // too.
        engine().log().AddListener([this](const std::string& text, engine::LogType) {
            if (text.rfind("Demo", 0) == 0) logged.push_back({text, engine().time().time});
        });
        content::RegisterScenes(engine().scenes());
    }
    void LoadDemo()
    {
        engine().scenes().LoadScene(DemoScene::kName);
        Frames(1);  // the scene is built at the end of this frame
        Frames(1);  // and starts in this one
        // Game time is already past zero here, so tests that wait for an absolute time subtract
        // this.
        startTime = engine().time().time;
    }
    std::vector<engine::Transform*> Shapes() const
    {
        engine::GameObject* root = engine::GameObject::Find("Demo");
        std::vector<engine::Transform*> shapes;
        // Without a root the list stays empty, and the caller's size check fails instead of a null
        // being followed.
        if (root)
            for (engine::Transform* child : root->transform()->children()) shapes.push_back(child);
        return shapes;
    }
    // Never cleared, so after several loads the newest line is at the back.
    std::vector<Logged> logged;
    double startTime = 0.0;
};

TEST_F(DemoSceneTest, ComesAfterTheGameScenes)
{
    EXPECT_GT(engine().scenes().IndexOf(DemoScene::kName), engine().scenes().IndexOf("Gameplay"));
}

TEST_F(DemoSceneTest, ShapesCircleEvenlySpaced)
{
    LoadDemo();
    auto shapes = Shapes();
    ASSERT_EQ(shapes.size(), static_cast<size_t>(DemoScene::kShapes));
    // Positions are copied because the transforms move on during the second that follows.
    std::vector<engine::Vector3> before;
    for (engine::Transform* t : shapes) {
        EXPECT_NE(t->gameObject()->GetComponent<engine::ShapeRenderer>(), nullptr) << t->gameObject()->name;
        engine::Vector3 p = t->position();
        EXPECT_NEAR(std::hypot(p.x, p.z), DemoScene::kRadius, 1e-4);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
        before.push_back(p);
    }
    // Neighbours sit a third of the circle apart: chord = r * sqrt(3).
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(engine::Vector3::Distance(before[i], before[(i + 1) % before.size()]),
                    DemoScene::kRadius * std::sqrt(3.0f), 1e-3);

    Seconds(1.0);
    for (size_t i = 0; i < shapes.size(); ++i) {
        engine::Vector3 now = shapes[i]->position();
        EXPECT_NEAR(std::hypot(now.x, now.z), DemoScene::kRadius, 1e-4);
        // The dot product over the squared radius is the cosine of the angle turned. Rounding
        // could push it just past 1, where acos gives NaN, hence the clamp.
        const float turned = std::acos(std::clamp(engine::Vector3::Dot(before[i], now) /
                                                      (DemoScene::kRadius * DemoScene::kRadius),
                                                  -1.0f, 1.0f)) *
                             engine::Mathf::Rad2Deg;
        EXPECT_NEAR(turned, DemoScene::kDegreesPerSecond, 0.5) << "one second of turning";
    }
}

TEST_F(DemoSceneTest, LogsEverySecondThenQuitsAfterTen)
{
    LoadDemo();
    // Stops a tenth of a second short of the limit: for a limit of 10, at 9.9 s of game time, and
    // the next step reaches 10.1 s.
    Seconds(DemoScene::kQuitAfterSeconds - 0.1 - startTime);
    EXPECT_FALSE(engine().quitRequested());
    Seconds(0.2);
    EXPECT_TRUE(engine().quitRequested());

    // One run line, one line per second and one closing line: 12 for a limit of 10. The run line
    // takes index 0, so second n is at index n.
    ASSERT_EQ(logged.size(), static_cast<size_t>(DemoScene::kQuitAfterSeconds + 2));
    EXPECT_EQ(logged.front().text, "Demo run 1");
    for (int second = 1; second <= DemoScene::kQuitAfterSeconds; ++second) {
        const Logged& line = logged[static_cast<size_t>(second)];
        EXPECT_EQ(line.text, "Demo running: " + std::to_string(second) + " s");
        // In the first frame at or after each whole second of game time.
        EXPECT_GE(line.time, second - 1e-4) << line.text;
        // The window is one frame at 60 fps, shifted slightly early to absorb rounding: for second
        // 3, from 2.9999 to about 3.0166.
        EXPECT_LT(line.time, second + 1.0 / 60 - 1e-4) << line.text;
    }
    EXPECT_EQ(logged.back().text, "Demo done, quitting");
}

TEST_F(DemoSceneTest, CountsRunsInTheSavedPreferences)
{
    // The count must carry over from one load to the next within the same engine, starting from no
    // saved runs.
    for (int run = 1; run <= 3; ++run) {
        LoadDemo();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DemoScene::kRunsKey), run);
        EXPECT_EQ(logged.back().text, "Demo run " + std::to_string(run));
    }
}

}  // namespace
