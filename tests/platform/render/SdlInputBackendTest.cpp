/*
 * Feeds hand-built SDL events to the input backend and reads the outcome through the engine's
 * Input calls. An event goes into Translate along with the window's metrics, and a frame must then
 * run before Input shows the change. Translate's result tells whether the event was taken, which
 * is how the tests check that unmapped keys, mouse events made from touches and unknown fingers
 * are turned away. The key and button tables are checked on their own, without an engine.
 */
#include "platform/render/SdlInputBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/SdlKeyMap.h"
#include "support/EngineTest.h"

namespace {

using engine::KeyCode;
using engine::Vector2;

// A window of 400 × 300 units drawn at twice the density.
const engine::WindowMetrics kMetrics{400, 300, 800, 600};

SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The which field names the mouse; SDL_TOUCH_MOUSEID there marks an event SDL derived from a
// touch.
SDL_Event Button(Uint8 button, bool down, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from its top left, not in window units as
// for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(SdlKeyMap, NamesTheGamesKeys)
{
    // Caps lock stands for the keys without a counterpart, which map to None.
    const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_F1, KeyCode::F1},       {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [sdl, key] : table) EXPECT_EQ(engine::KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
    // SDL counts left, middle, right from 1, while the engine has right as 1 and middle as 2, so
    // subtracting one would swap those two.
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
}

class SdlInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<engine::SdlInputBackend>();
        // The raw pointer is taken before ownership moves to the InputSystem, and it is valid only
        // as long as that system keeps this backend.
        backend = owned.get();
        engine().GetSystem<engine::InputSystem>().SetBackend(std::move(owned));
    }
    // Only for events the backend must take; those it must refuse go to Translate directly.
    void Feed(const SDL_Event& e) { EXPECT_TRUE(backend->Translate(e, kMetrics)); }
    engine::SdlInputBackend* backend = nullptr;
};

TEST_F(SdlInputTest, KeysHoldThroughRepeatsAndTextArrives)
{
    Feed(Key(SDLK_w, true));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Typed text comes from its own event and not from the key press, so it can hold characters
    // that the W key alone would not give.
    std::snprintf(text.text.text, sizeof text.text.text, "w\xC3\xA9");
    Feed(text);
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(engine::Input::inputString(), "w\xC3\xA9");
    // The first press has had its frame, so a repeat mistaken for a press would make GetKeyDown
    // true again.
    Feed(Key(SDLK_w, true, true));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKey(KeyCode::W));
    EXPECT_FALSE(engine::Input::GetKeyDown(KeyCode::W)) << "a repeat is no new press";
    Feed(Key(SDLK_w, false));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(backend->Translate(Key(SDLK_CAPSLOCK, true), kMetrics));
}

TEST_F(SdlInputTest, PointerIsInDrawablePixelsFromTheBottomLeft)
{
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 50;
    Feed(move);
    Frames(1);
    engine::Vector3 p = engine::Input::mousePosition();
    EXPECT_FLOAT_EQ(p.x, 200.0f);
    EXPECT_FLOAT_EQ(p.y, 600.0f - 100.0f);

    // No motion event comes first, so the button event itself must move the pointer: 290 units are
    // 580 pixels from the top, which leaves 20 from the bottom.
    Feed(Button(SDL_BUTTON_RIGHT, true, 10, 290));
    Frames(1);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(engine::Input::mousePosition().y, 20.0f);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    // A flipped wheel reports its movement with the sign reversed, so 2 must arrive as -2.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Input::mouseScrollDelta().y, -2.0f);

    // Mouse events SDL makes up from touches are not the mouse.
    EXPECT_FALSE(backend->Translate(Button(SDL_BUTTON_LEFT, true, 5, 5, SDL_TOUCH_MOUSEID), kMetrics));
}

TEST_F(SdlInputTest, FingersGetSmallIdsReusedWhenLifted)
{
    // SDL's ids may be any number; the engine hands out 0 and 1 in order of arrival. The first
    // finger lands at 0.25 × 800 = 200 across and 600 - 0.25 × 600 = 450 up.
    Feed(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.5f));
    Frames(1);
    ASSERT_EQ(engine::Input::touchCount(), 2);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(engine::Input::GetTouch(1).fingerId, 1);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.x, 200.0f);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(0).position.y, 450.0f);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);

    // Finger 2002 stays down and keeps id 1, so 0 is the only low id that becomes free for the
    // next finger.
    Feed(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f));
    Feed(Finger(SDL_FINGERMOTION, 2002, 0.8f, 0.5f));
    Frames(1);
    Feed(Finger(SDL_FINGERDOWN, 3003, 0.1f, 0.9f));
    Frames(1);
    // The new touch is searched for by its phase, as its index is not assumed; the flag keeps the
    // test from passing when the loop finds none.
    bool sawNew = false;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        engine::Touch t = engine::Input::GetTouch(i);
        if (t.phase == engine::TouchPhase::Began) {
            sawNew = true;
            EXPECT_EQ(t.fingerId, 0) << "the lifted finger's id is free again";
        }
    }
    EXPECT_TRUE(sawNew);
    // A finger never seen going down moves nothing.
    EXPECT_FALSE(backend->Translate(Finger(SDL_FINGERMOTION, 9999, 0.5f, 0.5f), kMetrics));
}

}  // namespace
