// The records computer shows its records page until the licence task starts;
// then it calls up the driver's licence in place of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "SceneTest.h"

using namespace engine;

namespace {

class LicenceScreenTest : public content_test::SceneTest {
protected:
    GameObject* Named(const std::string& name)
    {
        for (const auto& go : engine().objects())
            if (go && go->name == name) return go.get();
        return nullptr;
    }
};

TEST_F(LicenceScreenTest, TheComputerCallsUpTheLicenceOnceTheTaskStarts)
{
    LoadLevel(0, 6);
    GameObject* records = Named("RecordsScreen");
    GameObject* licence = Named("LicenceScreen");
    GameObject* task = Named("ComputerLamp");
    ASSERT_TRUE(records && licence && task);
    Frames(5);
    EXPECT_TRUE(records->activeInHierarchy());
    EXPECT_FALSE(licence->activeSelf());

    task->SetActive(true);
    Frames(1);
    EXPECT_FALSE(records->activeSelf());
    EXPECT_TRUE(licence->activeInHierarchy());
}

}  // namespace
