/*
 * Checks lookup of registered assets by path: single loads of data and prefabs, folder listings,
 * and the warnings that failed loads leave behind. The fixture registers a small set of assets and
 * collects warnings from the engine's log, so a test can check both the returned value and whether
 * the miss was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ResourcesTest : public testing_support::EngineTest {
protected:
    ResourcesTest()
    {
        engine().log().AddListener([this](const std::string& text, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
        // B is registered before A so that a listing in path order differs from one in
        // registration order. "CardsOther" shares the letters of the folder "Cards" but lies
        // outside it, which catches a plain prefix match.
        engine().resources().RegisterPrefab("Cards/B", Prefab{"B", [] { return GameObject::Create("B"); }});
        engine().resources().RegisterData("Cards/A", std::string("text of A"));
        engine().resources().RegisterData("Cards/Nested/C", 3);
        engine().resources().RegisterData("CardsOther", 4);
        engine().resources().RegisterData("RemoteDeviceSettings", std::string("{}"));
    }
    std::vector<std::string> warnings;
};

TEST_F(ResourcesTest, AnUnknownPathGivesNothingAndAWarning)
{
    EXPECT_EQ(Resources::Load("Missing/Thing"), nullptr);
    EXPECT_FALSE(Resources::LoadPrefab("Missing/Prefab"));
    EXPECT_EQ(Resources::LoadData<std::string>("Missing/Data"), nullptr);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("Missing/Thing"), std::string::npos);
}

TEST_F(ResourcesTest, DataAndPrefabsLoadByPath)
{
    ASSERT_NE(Resources::LoadData<std::string>("Cards/A"), nullptr);
    EXPECT_EQ(*Resources::LoadData<std::string>("Cards/A"), "text of A");
    // Asking for the wrong data type gives null without a warning, as the empty list below
    // confirms. Asking for a prefab where data is registered does add one.
    EXPECT_EQ(Resources::LoadData<int>("Cards/A"), nullptr) << "a value of another type is not handed out";
    Prefab p = Resources::LoadPrefab("Cards/B");
    ASSERT_TRUE(p);
    GameObject* go = Instantiate(p);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name, "B");
    EXPECT_TRUE(warnings.empty());
    EXPECT_FALSE(Resources::LoadPrefab("Cards/A"));
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(ResourcesTest, LoadAllListsAFolderInPathOrder)
{
    std::vector<std::string> paths;
    for (const Asset* a : Resources::LoadAll("Cards")) paths.push_back(a->path);
    EXPECT_EQ(paths, (std::vector<std::string>{"Cards/A", "Cards/B", "Cards/Nested/C"}));
    // A trailing slash must not change the result.
    EXPECT_EQ(Resources::LoadAll("Cards/"), Resources::LoadAll("Cards"));
    EXPECT_TRUE(Resources::LoadAll("Nothing").empty());
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
