// The committed model files as the game uses them: every file in the models
// folder loads, carries the nodes the content hangs things on (wheels,
// doors, seats, hands, lamps), faces its triangles outwards, and its bodies
// have the clips the animators play on joints that exist; the scenes build
// without a missing model or node.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/FreeDriveScene.h"
#include "content/GameplayScene.h"
#include "core/ProgressKeys.h"
#include "platform/core/AssetFiles.h"
#include "platform/core/GameObject.h"
#include "platform/model/ModelLibrary.h"
#include "platform/model/ModelRig.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

// Shared by all eight person files in the table, so a node added here is demanded of every outfit.
const Names kPersonNodes = {"Body", "Hips", "Head", "Hand_L", "Hand_R", "Foot_L", "Foot_R"};
const Names kPersonClips = {"Idle", "Walk", "Talk",          "Gesture",       "HandsUp",    "Sit",        "Drive",
                            "SitTalk", "SitGesture", "Use", "Pain", "Death Forward", "Death Back", "Death Side"};
const Names kCarNodes = {"Body", "Wheel", "Door", "Seat", "SpareWheel", "WheelFL", "WheelFR", "WheelRL", "WheelRR"};

struct Expected {
    Names nodes;
    Names clips;
};

// Every file the folder holds, with what the content needs of it.
const std::map<std::string, Expected>& Table()
{
    // The lambda runs once, on the first call; later calls return the same map, so the tests can
    // loop over the reference without building it again. Keys are bare file names, because the
    // folder test compares them with directory entries.
    static const std::map<std::string, Expected> table = [] {
        std::map<std::string, Expected> t;
        // Each outfit becomes a file name, so "officer" gives "person_officer.glb", and every one
        // needs the same nodes and clips.
        for (const char* outfit : {"officer", "chief", "civilian0", "civilian1", "civilian2", "civilian3", "civilian4", "civilian5"})
            t[std::string("person_") + outfit + ".glb"] = {kPersonNodes, kPersonClips};
        t["dog.glb"] = {{"Body", "Spine", "Head", "Jaw", "Tail"}, {"Idle", "Walk", "Sniff", "Sit", "Bark"}};
        for (const char* car : {"car_sedan.glb", "car_hatch.glb", "car_suv.glb", "car_sport.glb"}) t[car] = {kCarNodes, {}};
        // Works on a copy, so the two light bar nodes are asked of the patrol car alone: its 9 car
        // nodes become 11, while the four civilian cars keep the plain list.
        Names patrol = kCarNodes;
        patrol.insert(patrol.end(), {"LightBarRed", "LightBarBlue"});
        t["patrol_car.glb"] = {patrol, {}};
        // Written out instead of built from kCarNodes, because the truck has a LoadDoor where the
        // cars have a SpareWheel.
        t["truck.glb"] = {{"Body", "Wheel", "Door", "Seat", "LoadDoor", "WheelFL", "WheelFR", "WheelRL", "WheelRR"}, {}};
        t["booth.glb"] = {{"Booth"}, {}};
        t["barrier.glb"] = {{"Post", "Arm"}, {}};
        t["terminal.glb"] = {{"Terminal"}, {}};
        t["computer.glb"] = {{"Computer", "RecordsScreen", "LicenceScreen"}, {}};
        t["lever.glb"] = {{"LeverPost", "Lever"}, {}};
        t["book.glb"] = {{"Book"}, {}};
        t["hand_scanner.glb"] = {{"HandScanner"}, {}};
        t["body_scanner.glb"] = {{"BodyScanner"}, {}};
        t["crate.glb"] = {{"Crate", "Lid"}, {}};
        t["contents.glb"] = {{"Fruit", "Weapon"}, {}};
        t["fence.glb"] = {{"Fence"}, {}};
        t["signs.glb"] = {{"SignStop", "SignCheckpoint", "SignYard", "SignExit", "SignSpeed"}, {}};
        t["tree_pine.glb"] = {{"Tree"}, {}};
        t["tree_round.glb"] = {{"Tree"}, {}};
        t["street_light.glb"] = {{"StreetLight"}, {}};
        for (const char* b : {"building_office.glb", "building_warehouse.glb", "building_house.glb"}) t[b] = {{"Building"}, {}};
        t["road.glb"] = {{"Road", "Lane"}, {}};
        t["highway.glb"] = {{"Highway"}, {}};
        t["gate.glb"] = {{"Post", "Banner"}, {}};
        t["ramp.glb"] = {{"Ramp"}, {}};
        t["grooming_table.glb"] = {{"GroomingTable"}, {}};
        t["grooming_tools.glb"] = {{"FurBrush", "Conditioner", "WaterBucket", "CleaningCloth"}, {}};
        t["markers.glb"] = {{"GuideArrow", "LeverRing", "DropSpot", "YardGround", "StationMark"}, {}};
        return t;
    }();
    return table;
}

class ModelFilesTest : public testing_support::EngineTest {
protected:
    // Holds the asset as a shared pointer; the tests assert that it is not null before they look
    // inside.
    std::shared_ptr<const ModelAsset> Get(const std::string& file) { return engine().GetSystem<ModelLibrary>().Get(file); }
};

}  // namespace

TEST_F(ModelFilesTest, TheFolderHoldsExactlyTheFilesTheContentNeeds)
{
    // Comparing two sets catches both directions: a file in the folder that the table lacks, and a
    // table entry with no file. A new model therefore needs a row in Table() as well.
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFiles::Root() / "models"))
        found.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const auto& [file, _] : Table()) expected.insert(file);
    EXPECT_EQ(found, expected);
}

TEST_F(ModelFilesTest, EveryFileHasTheNodesAndClipsTheContentUses)
{
    for (const auto& [file, expected] : Table()) {
        auto asset = Get(file);
        // Stops the test here, since the next lines read through the pointer. The checks inside
        // the loops only expect, so one run reports every missing node and clip of the files that
        // load.
        ASSERT_TRUE(asset) << file;
        // FindNode gives an index, and 0 is a valid one, so the test is for "not negative" and not
        // for "true".
        for (const std::string& node : expected.nodes) EXPECT_GE(asset->FindNode(node), 0) << file << " has no " << node;
        for (const std::string& clip : expected.clips) EXPECT_TRUE(asset->Clip(clip)) << file << " has no clip " << clip;
    }
}

TEST_F(ModelFilesTest, EveryTriangleFacesTheWayItsNormalPoints)
{
    for (const auto& [file, _] : Table()) {
        auto asset = Get(file);
        ASSERT_TRUE(asset) << file;
        int inward = 0, total = 0;
        for (const ModelMesh& mesh : asset->meshes)
            for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                // Three indices make a triangle. The loop tests i + 2 against the size, so an
                // empty mesh is skipped and a trailing incomplete triple is never read.
                const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                              c = mesh.vertices[mesh.indices[i + 2]].position;
                // The order of the corners decides the direction. With a (0,0,0), b (1,0,0) and c
                // (0,1,0) the cross product is (0,0,1); against a normal of (0,0,1) the dot is 1
                // and passes. Swap b and c and it is -1, counted as inward.
                const Vector3 face = Vector3::Cross(b - a, c - a);
                // A sliver with almost no area has no reliable direction. The limit is on the
                // squared length, so it drops cross products shorter than about 1e-6.
                if (face.sqrMagnitude() < 1e-12f) continue;
                ++total;
                // Only the first corner's normal is compared. A dot of exactly zero counts as
                // inward too, which also catches a normal of zero length.
                if (Vector3::Dot(face, mesh.vertices[mesh.indices[i]].normal) <= 0.0f) ++inward;
            }
        // Without this, a file with no usable triangles would pass with zero inward ones.
        EXPECT_GT(total, 0) << file;
        EXPECT_EQ(inward, 0) << file << ": of " << total;
    }
}

TEST_F(ModelFilesTest, EveryClipKeysJointsTheRigBuilds)
{
    for (const auto& [file, expected] : Table()) {
        // Only the people and the dog list clips; for those, every clip in the file is checked
        // below, not just the ones the table names.
        if (expected.clips.empty()) continue;
        auto asset = Get(file);
        ASSERT_TRUE(asset) << file;
        // The joint count below reads skins[0], so there has to be exactly one skin first.
        ASSERT_EQ(asset->skins.size(), 1u) << file;
        EXPECT_LE(asset->skins[0].joints.size(), static_cast<size_t>(ModelSkin::kMaxJoints)) << file;
        EXPECT_GE(asset->nodes[static_cast<size_t>(asset->FindNode("Body"))].skin, 0) << file << ": the body follows the skin";
        // The rig is built under a fresh object, and curve paths are looked up relative to it, so
        // a path must match the names of the joints level by level.
        GameObject* body = GameObject::Create(file);
        ModelRig::Build(*asset, body->transform());
        for (const auto& clip : asset->clips) {
            EXPECT_GT(clip->length(), 0.0f) << file << " " << clip->name();
            EXPECT_FALSE(clip->curves().empty()) << file << " " << clip->name();
            for (const ClipCurve& curve : clip->curves())
                EXPECT_TRUE(body->transform()->Find(curve.path)) << file << " " << clip->name() << ": " << curve.path;
        }
    }
}

TEST_F(ModelFilesTest, TheScenesBuildWithoutAMissingModelOrNode)
{
    std::vector<std::string> errors;
    // Listens before anything is registered or loaded, so messages from both steps are caught.
    // Searching backwards from position 0 is a "starts with" test: only errors that begin with
    // "Model " are kept.
    engine().log().AddListener([&errors](const std::string& text, LogType type) {
        if (type == LogType::Error && text.rfind("Model ", 0) == 0) errors.push_back(text);
    });
    content::RegisterScenes(engine().scenes());
    content::RegisterAssets(engine());
    // The gameplay scene builds every level of both modes; the test track has its own cars and people.
    PlayerPrefs::SetInt(ProgressKeys::ModeNumber, 1);
    // The mode and level are read from the preferences, so they are set before the scene loads.
    PlayerPrefs::SetInt(ProgressKeys::LevelOfMode(1), 0);
    engine().scenes().LoadScene(content::GameplayScene::kName);
    Frames(2);
    engine().scenes().LoadScene(content::FreeDriveScene::kName);
    Frames(2);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}
