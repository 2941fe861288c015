/*
 * Checks a tool that gives a model's visible parts mesh colliders, or strips the colliders again,
 * and then removes itself. The scene holds one object that qualifies and several that each miss
 * one condition, so a single call shows the whole selection rule. Results are read from the
 * components, from the log and, for the fitted shape, from a ray cast into the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/GenerateColliders.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ShapeRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A booth model: the booth itself and a desk that already has a collider,
// a lamp whose renderer is off, a hidden sign and an empty anchor.
class GenerateCollidersTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        token = engine().log().AddListener([this](const std::string& text, LogType) { logs.push_back(text); });
        LoadScene("Booth", [this] {
            booth = GameObject::Create("Booth");
            booth->transform()->set_position({0, 0, 10});
            auto* body = booth->AddComponent<ShapeRenderer>();
            // With the centre at half the height, the box stands on the booth's origin and reaches
            // from 0 to 3 in height; the new collider must take over both values.
            body->size = {2, 3, 2};
            body->center = {0, 1.5f, 0};
            desk = Child("Desk");
            desk->AddComponent<ShapeRenderer>();
            desk->AddComponent<BoxCollider>();
            lamp = Child("Lamp");
            lamp->AddComponent<ShapeRenderer>()->set_enabled(false);
            sign = Child("Sign");
            sign->AddComponent<ShapeRenderer>();
            // The sign itself is active and drawn; a collider that is merely switched off still
            // counts as having one.
            sign->AddComponent<BoxCollider>()->set_enabled(false);
            GameObject* hidden = Child("HiddenPanel");
            hidden->AddComponent<ShapeRenderer>();
            hidden->SetActive(false);
            hiddenPanel = hidden;
            anchor = Child("Anchor");
            tool = booth->AddComponent<GenerateColliders>();
        });
        // Drops what was logged while loading, because the test compares the whole list.
        logs.clear();
    }
    void TearDown() override { engine().log().RemoveListener(token); }

    GameObject* Child(const std::string& name) { return GameObject::Create(name, booth->transform()); }

    std::vector<std::string> logs;
    DelegateToken token;
    Ref<GameObject> booth, desk, lamp, sign, hiddenPanel, anchor;
    Ref<GenerateColliders> tool;
};

TEST_F(GenerateCollidersTest, EveryActiveModelWithoutAColliderGetsAFittedMeshColliderAndIsNamedInTheLog)
{
    tool->GenerateChildColliders();
    // The tool is gone as soon as the call returns, with no frame in between, so callers must not
    // use it again.
    EXPECT_FALSE(tool);
    EXPECT_EQ(booth->GetComponent<GenerateColliders>(), nullptr);
    EXPECT_EQ(logs, (std::vector<std::string>{"Add MeshCollider To Object Named Booth"}));

    auto* fitted = booth->GetComponent<MeshCollider>();
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->size(), Vector3(2, 3, 2));
    EXPECT_EQ(fitted->center(), Vector3(0, 1.5f, 0));
    for (const Ref<GameObject>& untouched : {desk, lamp, sign, hiddenPanel, anchor})
        EXPECT_EQ(untouched->GetComponent<MeshCollider>(), nullptr) << untouched->name;

    // Lets a frame pass with the new collider in place before the ray is cast.
    Frames(1);
    RaycastHit hit;
    // The ray runs just under the top at 3. Without the centre offset the box would end at 1.5 and
    // the ray would pass over it.
    ASSERT_TRUE(Physics::Raycast({0, 2.9f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject(), booth.get());
}

TEST_F(GenerateCollidersTest, RemovingTakesEveryColliderAwayAndThenItself)
{
    // Puts a collider on an inactive object, so that removal has to reach hidden parts as well.
    hiddenPanel->AddComponent<BoxCollider>();
    tool->RemoveChildColliders();
    EXPECT_FALSE(tool);
    EXPECT_TRUE(booth->GetComponentsInChildren<Collider>(true).empty());
    // Only colliders go; what draws the desk must still be there.
    EXPECT_NE(desk->GetComponent<ShapeRenderer>(), nullptr);
}

}  // namespace
