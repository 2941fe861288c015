/*
 * Drives an InputField with simulated pointer, text and key input and checks its text, focus and
 * callbacks. Focus comes first in most edits, since typed text is ignored until the field has been
 * clicked; Type and Press queue input for the coming frame and run the frames that consume it. The
 * listeners added in the constructor log into ended and changed, which show how often an edit
 * ended or the text changed, and with what text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITest.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Lies inside the field, which spans x 100..300 and y 100..140.
constexpr Vector2 kOnField{150, 120};

class InputFieldTest : public ui_test::UITest {
protected:
    InputFieldTest()
    {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* box = MakeImage("Name", canvas->transform(), {100, 100, 200, 40});
        field = box->gameObject()->AddComponent<InputField>();
        label = MakeRect("Text", box->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
        label->set_raycastTarget(false);
        hint = MakeRect("Placeholder", box->transform(), {0, 0, 200, 40})->gameObject()->AddComponent<Text>();
        hint->set_text("Enter your name");
        field->set_textComponent(label);
        field->set_placeholder(hint);
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        field->onValueChanged.AddListener([this](const std::string& t) { changed.push_back(t); });
        MakeButton("Elsewhere", canvas->transform(), {500, 100, 100, 40}, nullptr);
    }

    void Focus()
    {
        Click(kOnField);
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(field->isFocused());
    }
    void Type(const std::string& text)
    {
        input().Next().Text(text);
        Frames(1);
    }
    void Press(KeyCode key)
    {
        input().Next().KeyDown(key);
        // The release comes one frame after the press, hence the two frames run below.
        input().At(1).KeyUp(key);
        Frames(2);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> ended, changed;
};

TEST_F(InputFieldTest, TypedTextGoesIntoTheFocusedField)
{
    Type("ignored");
    EXPECT_EQ("", field->text());

    Focus();
    EXPECT_TRUE(hint->enabled());
    Type("Ali");
    Type("ce");
    EXPECT_EQ("Alice", field->text());
    EXPECT_EQ("Alice", label->text());
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(5, field->caretPosition());
    // There is one report per frame of typing, not one per character: the three letters of the
    // first batch arrive together as "Ali".
    EXPECT_EQ((std::vector<std::string>{"Ali", "Alice"}), changed);
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, TextTypedInTheFrameOfTheFocusingPressIsNotTaken)
{
    // The x arrives with the press and is dropped; the y arrives with the release a frame later,
    // when the field already has the focus.
    input().Next().PointerDown(0, kOnField).Text("x");
    input().At(1).PointerUp(0, kOnField).Text("y");
    Frames(2);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ("y", field->text());
}

TEST_F(InputFieldTest, ReturnEndsTheEditWithTheText)
{
    Focus();
    Type("Bob");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ((std::vector<std::string>{"Bob"}), ended);

    // Typing after the end goes nowhere.
    Type("zz");
    EXPECT_EQ("Bob", field->text());
}

TEST_F(InputFieldTest, NewlineInTheTypedTextEndsTheEditAndIsNotKept)
{
    Focus();
    // The newline ends the edit as Return does, and the rest of the same batch is dropped with it.
    Type("Eve\nrest");
    EXPECT_EQ("Eve", field->text());
    EXPECT_EQ((std::vector<std::string>{"Eve"}), ended);
}

TEST_F(InputFieldTest, ReturnKeyAndNewlineInOneFrameEndOnce)
{
    Focus();
    // Two end signals in the same frame must still give a single onEndEdit call.
    input().Next().Text("Kim\n").KeyDown(KeyCode::Return);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"Kim"}), ended);
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEdit)
{
    Focus();
    Type("Dan");
    Click({550, 120});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ((std::vector<std::string>{"Dan"}), ended);

    // A press on empty screen takes the focus away as well.
    Focus();
    Click({700, 500});
    // The second edit changed nothing, yet its end is reported too, with the text as it was.
    EXPECT_EQ((std::vector<std::string>{"Dan", "Dan"}), ended);
    EXPECT_EQ(nullptr, EventSystem::current().currentSelectedGameObject());
}

TEST_F(InputFieldTest, ClickingTheFocusedFieldKeepsEditing)
{
    Focus();
    Type("Jo");
    Click(kOnField);
    Type("e");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ("Joe", field->text());
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters)
{
    Focus();
    Type("Zoë");
    // In UTF-8 the ë takes two bytes; removing just the last byte would leave a broken character
    // behind.
    Type("\b");
    EXPECT_EQ("Zo", field->text());
    Press(KeyCode::Backspace);
    EXPECT_EQ("Z", field->text());
    // The first backspace empties the field and the other two find nothing to remove.
    Type("\b\b\b");
    EXPECT_EQ("", field->text());
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndEnds)
{
    field->set_text("Old");
    Focus();
    Type("er");
    Press(KeyCode::Escape);
    EXPECT_EQ("Old", field->text());
    // Escape still raises onEndEdit, but with the restored text instead of the typed one.
    EXPECT_EQ((std::vector<std::string>{"Old"}), ended);
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters)
{
    field->set_characterLimit(4);
    Focus();
    Type("Zoë Smith");
    // This is four characters but five bytes in UTF-8, so a limit counted in bytes would lose the
    // space.
    EXPECT_EQ("Zoë ", field->text());
    field->set_text("Jonathan");
    EXPECT_EQ("Jona", field->text());
    field->set_characterLimit(2);
    EXPECT_EQ("Jo", field->text());
}

TEST_F(InputFieldTest, ControlCharactersAreNotTyped)
{
    Focus();
    // The literal is split because a hex escape takes in all hex digits that follow it: \x01c
    // would be read as one character.
    Type("a\tb\x01" "c");
    EXPECT_EQ("abc", field->text());
}

TEST_F(InputFieldTest, SettingTheTextShowsItWithoutEndingAnEdit)
{
    field->set_text("Saved");
    EXPECT_EQ("Saved", label->text());
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ((std::vector<std::string>{"Saved"}), changed);
    field->SetTextWithoutNotify("Quiet");
    EXPECT_EQ("Quiet", label->text());
    EXPECT_EQ(1u, changed.size());
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, LockedFieldTakesNoFocus)
{
    field->set_interactable(false);
    Click(kOnField);
    Type("x");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ("", field->text());
}

TEST_F(InputFieldTest, HidingTheFieldDropsTheFocusQuietly)
{
    Focus();
    Type("Al");
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(ended.empty());
    field->gameObject()->SetActive(true);
    // Showing the field again does not bring the focus back, so the x is lost while the earlier
    // text stays.
    Type("x");
    EXPECT_EQ("Al", field->text());
}

}  // namespace
