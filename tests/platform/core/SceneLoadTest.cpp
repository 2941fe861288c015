/*
 * Checks how scenes are replaced: at once by name or index, or through an asynchronous operation
 * that a routine can wait for. The fixture registers two scenes whose builders count their runs,
 * and makes the first one active. A requested load is carried out by stepping frames, not by the
 * call itself, so each test asks, steps, and then looks at the active scene, the counters and the
 * surviving objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Probe.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using core_test::Probe;

namespace {

class SceneLoad : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        // The order of registration gives the build indices: A is 0 and B is 1.
        engine().scenes().Register("A", [this] {
            ++builtA;
            GameObject::Create("SceneObjectA");
        });
        engine().scenes().Register("B", [this] {
            ++builtB;
            GameObject::Create("SceneObjectB");
        });
        // Keeps the names from the trace's scene records, so a test can compare the loads with
        // what was recorded.
        engine().trace().SetObserver([this](const std::string& type, const JsonValue& line) {
            if (type == "scene") sceneRecords.push_back(line.Get("name").AsString());
        });
        SceneManager::LoadScene("A");
        // The load needs this frame to take effect; afterwards builtA is 1 and A is active.
        Frames(1);
    }
    int builtA = 0, builtB = 0;
    std::vector<std::string> sceneRecords;
};

TEST_F(SceneLoad, AReloadKeepsOnlyTheRootsMarkedToSurvive)
{
    auto* keeper = GameObject::Create("Keeper");
    auto* keeperChild = GameObject::Create("KeeperChild", keeper->transform());
    // The marked object sits under Holder, so it can survive only if its root does. That is why
    // Holder is looked up after the reload.
    auto* nestedMarked = GameObject::Create("Nested", GameObject::Create("Holder")->transform());
    Object::DontDestroyOnLoad(keeper);
    Object::DontDestroyOnLoad(nestedMarked);  // marks the root it belongs to
    Ref<GameObject> sceneObject(GameObject::Find("SceneObjectA"));
    Ref<GameObject> plain(GameObject::Create("Plain"));
    ASSERT_TRUE(sceneObject);

    SceneManager::LoadScene("A");
    EXPECT_TRUE(sceneObject) << "the load waits for the end of the frame";
    Frames(1);
    // One build from SetUp and one from the reload: loading the active scene again rebuilds it.
    EXPECT_EQ(builtA, 2);
    EXPECT_FALSE(sceneObject);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(Ref<GameObject>(keeper));
    // The surviving root keeps its child, although the child itself was never marked.
    EXPECT_EQ(keeper->transform()->GetChild(0), keeperChild->transform());
    EXPECT_NE(GameObject::Find("Holder"), nullptr);
    ASSERT_NE(GameObject::Find("SceneObjectA"), nullptr);
    EXPECT_NE(GameObject::Find("SceneObjectA"), sceneObject.get());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    EXPECT_EQ(sceneRecords, (std::vector<std::string>{"A", "A"}));
}

TEST_F(SceneLoad, AnUnknownSceneIsAnErrorAndNothingChanges)
{
    std::vector<std::string> errors;
    engine().log().AddListener([&](const std::string& text, LogType type) {
        if (type == LogType::Error) errors.push_back(text);
    });
    SceneManager::LoadScene("Nowhere");
    // Two scenes are registered, so 7 is out of range. Each of the three bad requests must log one
    // error and leave scene A as it was.
    SceneManager::LoadScene(7);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    Frames(1);
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    EXPECT_EQ(builtA, 1);
}

TEST_F(SceneLoad, BuildIndicesFollowRegistration)
{
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    SceneManager::LoadScene(1);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(SceneLoad, AnAsyncLoadReachesNinetyPercentThenCompletesOnALaterFrame)
{
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    EXPECT_FALSE(op->isDone());
    // The first frame brings the load to 0.9 with the old scene still active. The second one swaps
    // the scenes and sets the progress to 1.
    Frames(1);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_EQ(builtB, 1);
    EXPECT_EQ(GameObject::Find("SceneObjectA"), nullptr);
}

TEST_F(SceneLoad, HoldingActivationKeepsTheLoadAtNinetyPercent)
{
    auto op = SceneManager::LoadSceneAsync("B");
    // Set before the first frame, since a load that is not held back activates on the second one.
    op->allowSceneActivation = false;
    Frames(30);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(builtB, 0);
    op->allowSceneActivation = true;
    // The load was waiting ready at 0.9, so a single frame completes it.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
}

// The routine takes the shared pointer by value, which keeps the operation alive while it waits on
// a reference to it.
Routine AwaitTheLoad(std::shared_ptr<AsyncOperation> op, std::vector<std::string>* log)
{
    log->push_back("waiting at " + std::to_string(op->progress()).substr(0, 3));
    co_await AwaitLoad(*op);
    log->push_back("loaded " + SceneManager::GetActiveScene().name + " done=" + (op->isDone() ? "1" : "0"));
}

TEST_F(SceneLoad, ARoutineOnASurvivingObjectAwaitsTheLoad)
{
    auto* loader = GameObject::Create("Loader");
    // Without this the loader would go with scene A, and its routine would end before it could log
    // the result.
    Object::DontDestroyOnLoad(loader);
    auto* probe = loader->AddComponent<Probe>();
    std::vector<std::string> log;
    auto op = SceneManager::LoadSceneAsync("B");
    probe->StartCoroutine(AwaitTheLoad(op, &log));
    Frames(1);
    EXPECT_EQ(log.size(), 1u);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting at 0.0", "loaded B done=1"}));
}

TEST_F(SceneLoad, ARoutineOnAnObjectOfTheOldSceneDiesWithIt)
{
    auto* probe = GameObject::Create("Local")->AddComponent<Probe>();
    std::vector<std::string> log;
    // The host belongs to scene A, so the swap destroys it and the routine never gets to its
    // second line. Four frames are more than the load needs.
    probe->StartCoroutine(AwaitTheLoad(SceneManager::LoadSceneAsync("B"), &log));
    Frames(4);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SceneLoad, ImmediateLoadsReplaceAPendingOneAndTheLastWins)
{
    SceneManager::LoadScene("B");
    SceneManager::LoadScene("A");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    // The request for B was replaced before a frame could carry it out, so its builder must not
    // have run at all.
    EXPECT_EQ(builtB, 0);
}

}  // namespace
