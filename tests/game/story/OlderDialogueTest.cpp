/*
 * Drives the older dialogue manager in a scene with one panel, one text line and the manager that
 * refers to both. The tests hand it a record or push sentences straight into its queue, advance it
 * with NextDialogue and whole frames, then read the label and the panel.
 */
#include <gtest/gtest.h>

#include "game/story/DialgoueManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class OlderDialogueTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        LoadScene("OldTalk", [this] {
            panel = GameObject::Create("OldPanel");
            label = GameObject::Create("OldLine", panel->transform())->AddComponent<Text>();
            manager = GameObject::Create("OldDialogue")->AddComponent<DialgoueManager>();
            manager->dialogueText = label.get();
            manager->dialoguePenal = panel;
        });
        Frames(1);
    }

    Ref<GameObject> panel;
    Ref<Text> label;
    Ref<DialgoueManager> manager;
};

TEST_F(OlderDialogueTest, StartingTakesNoSentencesSoNextClosesThePanel)
{
    Dialgoue record;
    record.name = "Guard";
    record.Dilog1 = "Halt";
    manager->StartDialogue(record);
    EXPECT_TRUE(manager->sentences.empty());
    manager->NextDialogue();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(OlderDialogueTest, AQueuedSentenceIsTypedOneCharacterPerFrameAndNextCutsIt)
{
    manager->sentences.push("Stop");
    manager->sentences.push("Go");
    manager->NextDialogue();
    // The call itself types the first character, so two more frames give three. The second
    // NextDialogue drops the unfinished "p" and starts at "G" on an emptied label.
    EXPECT_EQ(label->text(), "S");
    Frames(2);
    EXPECT_EQ(label->text(), "Sto");
    manager->NextDialogue();
    EXPECT_EQ(label->text(), "G");
    Frames(5);
    EXPECT_EQ(label->text(), "Go");
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
