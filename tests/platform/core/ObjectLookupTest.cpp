/*
 * Checks how objects are found by behaviour type, how prefabs are placed and when the engine's
 * object version changes. The shared fixture sets up a live, a disabled, an inactive and a
 * destroyed Probe, and the lookup tests compare results with those pointers in object order.
 * WakeProbe captures its placement during Awake, which shows what Instantiate had finished by
 * then. The version tests apply one change to settled objects and look at whether the number
 * differs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "support/EngineTest.h"
#include "platform/core/Probe.h"

using namespace engine;

namespace {

// Remembers where its object stood when it woke.
class WakeProbe : public Behaviour {
public:
    Vector3 awakePosition;
    Transform* awakeParent = nullptr;
    void Awake() override
    {
        // Copied at this moment, so a test can tell placement done before Awake from placement
        // done after it.
        awakePosition = transform()->position();
        awakeParent = transform()->parent();
    }
};

class ObjectLookupTest : public testing_support::EngineTest {
protected:
    // The EngineTest base is constructed before this body, and test bodies run after it, so tests
    // on this fixture start with these objects in place.
    ObjectLookupTest()
    {
        // In creation order: live, disabled behaviour, inactive object, destroyed component.
        live = GameObject::Create("Live")->AddComponent<core_test::Probe>();
        disabled = GameObject::Create("Disabled")->AddComponent<core_test::Probe>();
        disabled->set_enabled(false);
        inactive = GameObject::Create("Inactive")->AddComponent<core_test::Probe>();
        inactive->gameObject()->SetActive(false);
        // Only the component is destroyed; the object "Gone" stays, now without a Probe for a
        // search to find.
        Object::DestroyImmediate(GameObject::Create("Gone")->AddComponent<core_test::Probe>());
    }

    core_test::Probe* live = nullptr;
    core_test::Probe* disabled = nullptr;
    core_test::Probe* inactive = nullptr;
};

struct LookupCase {
    bool includeInactive;
    // When false, a search without inactive ones has nothing left to return, which covers the
    // empty list and the null single result.
    bool liveEnabled;
};

class ObjectLookup : public ObjectLookupTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ObjectLookup, ListsWhatTheFlagAdmitsInCreationOrderAndSkipsTheDestroyed)
{
    const LookupCase& c = GetParam();
    if (!c.liveEnabled) live->set_enabled(false);
    std::vector<core_test::Probe*> found = engine().FindObjectsOfType<core_test::Probe>(c.includeInactive);
    std::vector<core_test::Probe*> expected;
    // With the flag set, disabled and inactive probes are admitted alike, so switching off the
    // live one changes nothing.
    if (c.includeInactive) expected = {live, disabled, inactive};
    else if (c.liveEnabled) expected = {live};
    EXPECT_EQ(found, expected);
    EXPECT_EQ(FindObjectOfType<core_test::Probe>(c.includeInactive), expected.empty() ? nullptr : expected.front())
        << "the single lookup gives the first of the list";
}

INSTANTIATE_TEST_SUITE_P(Flags, ObjectLookup,
                         ::testing::Values(LookupCase{false, true}, LookupCase{false, false}, LookupCase{true, true},
                                           LookupCase{true, false}));

TEST_F(ObjectLookupTest, LaterChangesKeepTheObjectOrderAcrossDestroysAndFrames)
{
    // The first lookup learns the type; what comes after must still be found in object order.
    ASSERT_EQ(engine().FindObjectsOfType<WakeProbe>(true).size(), 0u);
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    // Attached to the second object before the first gets any. The result must still list the
    // first object's behaviours ahead, and those two in the order they were added.
    WakeProbe* onSecond = second->AddComponent<WakeProbe>();
    WakeProbe* onFirst = first->AddComponent<WakeProbe>();
    WakeProbe* alsoOnFirst = first->AddComponent<WakeProbe>();
    EXPECT_EQ(engine().FindObjectsOfType<WakeProbe>(), (std::vector<WakeProbe*>{onFirst, alsoOnFirst, onSecond}));

    Object::Destroy(first);
    // Destroy takes effect with the frame, so the lookup has to wait for it. The pointers to the
    // first object's behaviours must not be used after this.
    Frames(1);
    WakeProbe* onThird = GameObject::Create("Third")->AddComponent<WakeProbe>();
    EXPECT_EQ(engine().FindObjectsOfType<WakeProbe>(), (std::vector<WakeProbe*>{onSecond, onThird}));
    EXPECT_EQ(engine().FindObjectsOfType<Behaviour>(true).size(), 5u) << "three probes of the fixture and two here";
}

TEST_F(ObjectLookupTest, AnotherTypeIsNotFound)
{
    // The fixture holds only Probe behaviours, so even the widest search finds no WakeProbe.
    EXPECT_EQ(engine().FindObjectOfType<WakeProbe>(true), nullptr);
    EXPECT_TRUE(engine().FindObjectsOfType<WakeProbe>(true).empty());
}

TEST_F(ObjectLookupTest, APlacedInstanceStandsInPlaceUnderItsParentBeforeItWakes)
{
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->set_position({10, 0, 0});
    Prefab prefab{"Thing", [] {
                      GameObject* go = GameObject::Create("Thing");
                      go->AddComponent<WakeProbe>();
                      return go;
                  }};
    // The builder adds the component before the parent and pose are applied, yet Awake must
    // already see both, so waking is held back. With the parent at x = 10, a world x of 1 means a
    // local x of -9.
    GameObject* go = Instantiate(prefab, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0), parent);
    ASSERT_NE(go, nullptr);
    auto* probe = go->GetComponent<WakeProbe>();
    EXPECT_EQ(probe->awakeParent, parent);
    EXPECT_FLOAT_EQ(probe->awakePosition.x, 1.0f) << "the position is a world position, set before Awake";
    EXPECT_FLOAT_EQ(probe->awakePosition.z, 3.0f);
    EXPECT_NEAR(go->transform()->rotation().eulerAngles().y, 90.0f, 1e-3f);

    // Without a pose the object keeps the local position its builder left, zero here, so its world
    // x is 10 + 0.
    GameObject* plain = Instantiate(prefab, parent);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<WakeProbe>()->awakeParent, parent);
    EXPECT_FLOAT_EQ(plain->GetComponent<WakeProbe>()->awakePosition.x, 10.0f) << "kept local: at the parent";
}

TEST_F(ObjectLookupTest, AnEmptyPrefabBuildsNothing)
{
    // A default Prefab has no builder to run, and both forms of the call answer with null.
    EXPECT_EQ(Instantiate(Prefab{}, Vector3{1, 2, 3}, Quaternion::identity()), nullptr);
    EXPECT_EQ(Instantiate(Prefab{}), nullptr);
}

// What the searches find changes only with a change of the objects'
// version: each change that can alter a search moves it on.
struct VersionCase {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so a change can work only on
    // the two objects passed in.
    void (*change)(core_test::Probe& live, GameObject& other);
    bool moves;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class ObjectsVersion : public ObjectLookupTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ObjectsVersion, MovesOnWithEveryChangeASearchCouldSee)
{
    GameObject* other = GameObject::Create("Other");
    // Lets work pending from the setup finish before the version is read; otherwise it could be
    // mistaken for the effect of the change.
    Frames(1);
    const std::uint64_t before = engine().objectsVersion();
    Frames(2);
    ASSERT_EQ(engine().objectsVersion(), before) << "frames alone change nothing";
    GetParam().change(*live, *other);
    // Only a difference is required. How far the number moves is left open, so one change may
    // raise it more than once.
    EXPECT_EQ(engine().objectsVersion() != before, GetParam().moves);
}

// Position and name play no part in a search by type, so those rows expect no move. A new parent
// does count, since whether an object is active also depends on its parents.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectsVersion,
    ::testing::Values(
        VersionCase{"nothing", [](core_test::Probe&, GameObject&) {}, false},
        VersionCase{"moving", [](core_test::Probe& p, GameObject&) { p.transform()->set_position({1, 2, 3}); }, false},
        VersionCase{"renaming", [](core_test::Probe& p, GameObject&) { p.gameObject()->name = "Renamed"; }, false},
        VersionCase{"objectMade", [](core_test::Probe&, GameObject&) { GameObject::Create("New"); }, true},
        VersionCase{"componentAdded", [](core_test::Probe&, GameObject& o) { o.AddComponent<core_test::Probe>(); }, true},
        VersionCase{"behaviourSwitchedOff", [](core_test::Probe& p, GameObject&) { p.set_enabled(false); }, true},
        VersionCase{"objectDeactivated", [](core_test::Probe& p, GameObject&) { p.gameObject()->SetActive(false); }, true},
        VersionCase{"deactivatedAgain", [](core_test::Probe&, GameObject& o) {
                        // The object ends as it began, yet the version must differ: it tells that
                        // something changed, not what the state is.
                        o.SetActive(false);
                        o.SetActive(true);
                    },
                    true},
        VersionCase{"movedUnderAnotherParent",
                    [](core_test::Probe& p, GameObject& o) { p.transform()->SetParent(o.transform()); }, true},
        VersionCase{"componentDestroyed", [](core_test::Probe& p, GameObject&) { Object::DestroyImmediate(&p); }, true},
        VersionCase{"objectDestroyed", [](core_test::Probe&, GameObject& o) { Object::DestroyImmediate(&o); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
