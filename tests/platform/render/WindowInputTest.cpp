// The window's input end to end: real X events (made with xdotool) through
// SDL and the event pump into the engine's input, the UI's event system and
// an input field.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/window/WindowTest.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using engine::Rect;

// Puts both anchors and the pivot at the parent's lower-left corner, so the position and size set
// below are simply the rectangle's own, measured from that corner. The tests can then aim the
// pointer with the same numbers.
engine::RectTransform* Place(engine::Transform* parent, Rect r)
{
    engine::RectTransform* rt = engine::RectTransform::Create("Control", parent);
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_anchoredPosition({r.x, r.y});
    rt->set_sizeDelta({r.width, r.height});
    return rt;
}

// Counts the frames in which the space key is reported as newly pressed; one key stroke must give
// exactly one.
class KeyWatcher final : public engine::Behaviour {
public:
    int presses = 0;
    void Update() override
    {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) ++presses;
    }
};

class WindowInputTest : public render_test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to stop by itself before it uses the window.
        if (IsSkipped() || HasFatalFailure()) return;
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        canvas = engine::RectTransform::Create("Canvas")->gameObject()->AddComponent<engine::Canvas>();
        for (int i = 0; i < 5; ++i) Step();  // the window is mapped and placed
    }
    // Runs xdotool with `args` at a screen point (pixels, origin bottom-left) of the window.
    void Xdotool(const std::string& args, engine::Vector2 at = {})
    {
        // X counts y downwards from the top of the screen, so the point is flipped inside the
        // window: at.y = 130 becomes y + height_ - 130. The window's position is asked for on each
        // call, as it may have moved.
        int x = 0, y = 0;
        SDL_GetWindowPosition(window().handle(), &x, &y);
        std::string command = "xdotool mousemove --sync " + std::to_string(x + static_cast<int>(at.x)) + " " +
                              std::to_string(y + height_ - static_cast<int>(at.y)) + " " + args;
        // A non-zero status means that the command failed, and the test reports the whole command
        // line. The assertion is also why this helper returns void.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(WindowInputTest, AClickPressesTheButtonUnderThePointer)
{
    const Rect r(200, 100, 120, 60);
    engine::RectTransform* rt = Place(canvas->transform(), r);
    rt->gameObject()->AddComponent<engine::Image>();
    int clicks = 0;
    rt->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    Xdotool("click 1", r.center());
    // The X events arrive some time after xdotool returns, so the loop steps until the click shows
    // up, for ten frames at most.
    for (int i = 0; i < 10 && clicks == 0; ++i) Step();
    EXPECT_EQ(clicks, 1);
    // The tolerance allows for whole-pixel rounding and for the flip of the y axis.
    EXPECT_NEAR(engine::Input::mousePosition().x, r.center().x, 1.5f);
    EXPECT_NEAR(engine::Input::mousePosition().y, r.center().y, 1.5f);

    Xdotool("click 1", {r.x - 30, r.y});
    // Nothing is expected to happen here, so there is no sign to wait for and all ten frames are
    // run.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(clicks, 1) << "a click beside the button";
}

TEST_F(WindowInputTest, KeysAndTypedTextReachTheGame)
{
    auto* watcher = engine::GameObject::Create("Keys")->AddComponent<KeyWatcher>();
    const Rect r(100, 150, 300, 50);
    engine::RectTransform* rt = Place(canvas->transform(), r);
    rt->gameObject()->AddComponent<engine::Image>();
    auto* field = rt->gameObject()->AddComponent<engine::InputField>();
    engine::RectTransform* label = engine::RectTransform::Create("Text", rt->transform());
    auto* text = label->gameObject()->AddComponent<engine::Text>();
    text->set_color(engine::Color::black());
    field->set_textComponent(text);
    std::string ended;
    field->onEndEdit.AddListener([&ended](const std::string& t) { ended = t; });

    // The field is under the pointer but has not been clicked, so it has no focus yet and the key
    // goes to the watcher.
    Xdotool("key space", r.center());
    for (int i = 0; i < 10 && watcher->presses == 0; ++i) Step();
    EXPECT_EQ(watcher->presses, 1);

    Xdotool("click 1", r.center());
    for (int i = 0; i < 5; ++i) Step();
    // Without focus the typed text would go nowhere, so there is no point in going on.
    ASSERT_TRUE(field->isFocused());
    Xdotool("type --delay 20 Ofc3r", r.center());
    for (int i = 0; i < 10; ++i) Step();
    // BackSpace takes the final 'r' off "Ofc3r", and Return ends the edit, which fires onEndEdit
    // with "Ofc3".
    Xdotool("key BackSpace key Return", r.center());
    for (int i = 0; i < 10 && ended.empty(); ++i) Step();
    EXPECT_EQ(field->text(), "Ofc3");
    EXPECT_EQ(ended, "Ofc3");
}

class FocusWatcher final : public engine::Behaviour {
public:
    std::vector<bool> seen;
    void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
};

// These tests put events straight into SDL's queue, so they need neither xdotool nor a window
// manager that grants focus.
class WindowEventsTest : public render_test::WindowTest {
protected:
    void Send(Uint8 windowEvent)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        e.window.windowID = SDL_GetWindowID(window().handle());
        // SDL_PushEvent returns 1 when the event was queued; 0 means that a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

TEST_F(WindowEventsTest, FocusSizeAndClosingReachTheEngine)
{
    auto* watcher = engine::GameObject::Create("Focus")->AddComponent<FocusWatcher>();
    Step();
    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    Step();
    EXPECT_FALSE(engine().focused());
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(watcher->seen.empty());
    EXPECT_FALSE(watcher->seen.back());
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    Step();
    EXPECT_TRUE(engine().focused());
    EXPECT_TRUE(watcher->seen.back());

    struct SizeCase {
        int width, height;
        engine::Screen::ScreenOrientation orientation;
    };
    for (const SizeCase& c : {SizeCase{800, 450, engine::Screen::ScreenOrientation::LandscapeLeft},
                              SizeCase{360, 640, engine::Screen::ScreenOrientation::Portrait}}) {
        SDL_SetWindowSize(window().handle(), c.width, c.height);
        // The window system may apply a new size a few frames late, so this waits for the width,
        // for at most 20 steps, before the other values are read.
        for (int i = 0; i < 20 && engine::Screen::width() != c.width; ++i) Step();
        EXPECT_EQ(engine::Screen::width(), c.width);
        EXPECT_EQ(engine::Screen::height(), c.height);
        EXPECT_EQ(engine::Screen::orientation(), c.orientation);
        EXPECT_EQ(engine::Screen::safeArea(), Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)));
    }

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    // Pump is called directly, not through a step, because its return value is what tells the run
    // to end.
    EXPECT_FALSE(events().Pump()) << "closing the window ends the run";
}

}  // namespace
