/*
 * Fills one "Scenery" object from two fixed tables, one for buildings and signs and one for trees.
 * Positions are local to that object, so they match the site's coordinates only while its parents
 * add no offset.
 */
#include "content/SiteScenery.h"

#include <iterator>

#include "content/ModelKit.h"
#include "content/SiteLayout.h"

namespace content {

using namespace engine;
using namespace SiteLayout;

namespace {

// `node` serves both as the new object's name and as the node picked from the file, so the
// buildings all share one name.
struct Placed {
    const char* file;
    const char* node;
    Vector3 at;
    float yaw;
};

// Clear of the road, the far lane, the booth, the yard and the drop spots.
constexpr Placed kPlaced[] = {
    {"building_office.glb", "Building", {-22.0f, 0, 8.0f}, 90.0f},
    {"building_warehouse.glb", "Building", {-34.0f, 0, 44.0f}, 90.0f},
    {"building_house.glb", "Building", {24.0f, 0, -20.0f}, -90.0f},
    {"building_house.glb", "Building", {25.0f, 0, 6.0f}, -80.0f},
    {"building_office.glb", "Building", {26.0f, 0, 40.0f}, -90.0f},
    {"signs.glb", "SignCheckpoint", {-6.0f, 0, -45.0f}, 180.0f},
    {"signs.glb", "SignStop", {-5.2f, 0, -1.5f}, 180.0f},
    {"signs.glb", "SignExit", {-5.2f, 0, 24.0f}, 180.0f},
    {"signs.glb", "SignSpeed", {5.2f, 0, -25.0f}, 180.0f},
};

constexpr Vector3 kTrees[] = {
    {-14.0f, 0, -30.0f}, {-17.0f, 0, -14.0f}, {-15.0f, 0, 24.0f}, {-28.0f, 0, 22.0f}, {-13.0f, 0, 62.0f},
    {-26.0f, 0, 66.0f},  {16.0f, 0, -40.0f},  {17.0f, 0, -6.0f},  {18.0f, 0, 20.0f},  {16.0f, 0, 54.0f},
    {-30.0f, 0, -4.0f},  {30.0f, 0, 24.0f},   {-20.0f, 0, -50.0f}, {22.0f, 0, 70.0f},
};

}  // namespace

void SiteScenery::Build(Transform* parent)
{
    Transform* root = GameObject::Create("Scenery", parent)->transform();
    for (const Placed& p : kPlaced) ModelKit::Model(p.node, root, p.file, p.node, p.at, p.yaw);
    // The index picks both model and heading, so reordering the table changes the trees: index 2
    // is a pine turned 74 degrees, index 3 a round tree turned 111.
    for (int i = 0; i < static_cast<int>(std::size(kTrees)); ++i)
        ModelKit::Model("Tree", root, i % 2 ? "tree_round.glb" : "tree_pine.glb", "Tree", kTrees[i], 37.0f * static_cast<float>(i));
}

}  // namespace content
