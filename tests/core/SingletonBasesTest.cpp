/*
 * Exercises three singleton bases through empty derived types. An instance of Singleton goes away
 * with its scene and is found or created again by the next Instance call, whereas the other two
 * bases keep their first object across loads and remove a duplicate. Those two share one templated
 * scenario, which is handed the scene loader as a callback.
 */
#include <gtest/gtest.h>

#include "core/GenericSingletonClass.h"
#include "core/Singleton.h"
#include "core/SingletonDoNotDestroy.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneLocal : public Singleton<SceneLocal> {};
class Persistent : public GenericSingletonClass<Persistent> {};
class PersistentLast : public SingletonDoNotDestroy<PersistentLast> {};

using SingletonBases = testing_support::EngineTest;

TEST_F(SingletonBases, SingletonCreatesAnObjectNamedAfterTheTypeWhenNoneExists)
{
    LoadScene("S", [] {});
    SceneLocal* s = SceneLocal::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name, "SceneLocal");
    EXPECT_EQ(SceneLocal::Instance(), s);
}

TEST_F(SingletonBases, SingletonFindsTheSceneComponentAndIsReplacedAfterItsSceneUnloads)
{
    SceneLocal* inScene = nullptr;
    LoadScene("S", [&] { inScene = GameObject::Create("Holder")->AddComponent<SceneLocal>(); });
    EXPECT_EQ(SceneLocal::Instance(), inScene);
    // The Ref turns false once its component is destroyed, which the raw pointer could not show.
    Ref<SceneLocal> old = inScene;
    LoadScene("T", [] {});
    EXPECT_FALSE(old);
    SceneLocal* fresh = SceneLocal::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name, "SceneLocal");
}

// The builder adds T to two objects in one scene, so the order of the AddComponent calls decides
// that "First" must win.
template <class T>
void ExpectFirstStaysAndDuplicateIsRemoved(const std::function<void(std::function<void()>)>& load)
{
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    load([&] {
        first = GameObject::Create("First");
        first->AddComponent<T>();
        second = GameObject::Create("Second");
        second->AddComponent<T>();
    });
    // Taken before the frame runs, so that the checks can tell a destroyed object from a live one
    // without touching the raw pointers.
    Ref<GameObject> firstRef = first, secondRef = second;
    Engine::current().Frame();
    EXPECT_TRUE(firstRef);
    EXPECT_FALSE(secondRef) << "a duplicate's object is destroyed at creation";
    EXPECT_EQ(T::Instance()->gameObject(), first);
    load([] {});
    EXPECT_TRUE(firstRef) << "the instance survives scene loads";
    EXPECT_EQ(T::Instance()->gameObject(), first);
}

TEST_F(SingletonBases, GenericSingletonKeepsTheFirstAcrossLoads)
{
    // The scenario loads twice, so the counter yields "S0" and then "S1", two different scenes.
    int n = 0;
    ExpectFirstStaysAndDuplicateIsRemoved<Persistent>(
        [&](std::function<void()> b) { LoadScene("S" + std::to_string(n++), std::move(b)); });
}

TEST_F(SingletonBases, DoNotDestroyKeepsTheFirstAcrossLoads)
{
    int n = 0;
    ExpectFirstStaysAndDuplicateIsRemoved<PersistentLast>(
        [&](std::function<void()> b) { LoadScene("S" + std::to_string(n++), std::move(b)); });
}

TEST_F(SingletonBases, ADestroyedInstanceIsFoundOrCreatedAnew)
{
    LoadScene("S", [] {});
    Persistent* a = Persistent::Instance();
    // No frame runs between the destruction and the next lookup, so Instance has to notice the
    // loss at once.
    Object::DestroyImmediate(a->gameObject());
    Persistent* b = Persistent::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(b->gameObject()->name, "Persistent");
}

}  // namespace
