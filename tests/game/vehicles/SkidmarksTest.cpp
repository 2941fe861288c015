/*
 * Checks how skid marks are recorded as segments that link back to the one before, and where they
 * are stored. Load builds one object, with or without a GroundMarks component of its own, and adds
 * the receiver to it. The tests pass the index returned by one AddSkidMark call into a later one
 * to continue a strip, or -1 to start a new one.
 */
#include <gtest/gtest.h>

#include "game/vehicles/Skidmarks.h"
#include "platform/core/GameObject.h"
#include "platform/core/GroundMarks.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SkidmarksTest : public testing_support::EngineTest {
protected:
    void Load(bool withMarks)
    {
        LoadScene("Marks", [this, withMarks] {
            GameObject* go = GameObject::Create("Skidmarks");
            if (withMarks) existing = go->AddComponent<GroundMarks>();
            // Added after any GroundMarks, so that the receiver can find marks already on its
            // object.
            receiver = go->AddComponent<Skidmarks>();
        });
    }
    Ref<GroundMarks> existing;
    Ref<Skidmarks> receiver;
};

TEST_F(SkidmarksTest, SegmentsLinkIntoStripsKeptWhereTheWindowDrawsThem)
{
    Load(false);
    GroundMarks* marks = receiver->GetComponent<GroundMarks>();
    ASSERT_NE(marks, nullptr) << "added for the window to draw";
    EXPECT_EQ(receiver->marks, marks);
    EXPECT_TRUE(receiver->segments().empty());

    const int first = receiver->AddSkidMark({0, 0, 0}, Vector3::up(), 0.8f, -1);
    const int second = receiver->AddSkidMark({0, 0, 1}, Vector3::up(), 0.5f, first);
    // A normal of length 2 goes in and is expected back with length 1.
    const int other = receiver->AddSkidMark({5, 0, 0}, {0, 2, 0}, 0.8f, -1);
    ASSERT_EQ(receiver->segments().size(), 3u);
    EXPECT_NE(first, second);
    EXPECT_EQ(receiver->segments()[first].previous, -1) << "a strip starts";
    EXPECT_EQ(receiver->segments()[second].previous, first) << "and goes on";
    EXPECT_EQ(receiver->segments()[other].previous, -1) << "another strip";
    EXPECT_FLOAT_EQ(receiver->segments()[second].intensity, 0.5f);
    EXPECT_EQ(receiver->segments()[other].normal, Vector3::up());
    EXPECT_NEAR(receiver->segments()[second].position.z, 1.0f, 1e-6f);
    EXPECT_EQ(&receiver->segments(), &marks->sections()) << "one list, read by the renderer";

    // A point on top of the last one is not laid again.
    EXPECT_EQ(receiver->AddSkidMark({0, 0, 1.01f}, Vector3::up(), 0.8f, second), second);
    // Only 0.01 units from the last point, the call returns the old index and adds nothing.
    EXPECT_EQ(receiver->segments().size(), 3u);
}

TEST_F(SkidmarksTest, UsesTheMarksAlreadyOnItsObject)
{
    Load(true);
    EXPECT_EQ(receiver->marks, existing.get());
    EXPECT_EQ(receiver->gameObject()->GetComponents<GroundMarks>().size(), 1u);
    receiver->AddSkidMark({0, 0, 0}, Vector3::up(), 0.8f, -1);
    EXPECT_EQ(existing->sections().size(), 1u);
}

}  // namespace
