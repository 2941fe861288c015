/*
 * Translates SDL key codes and mouse button numbers into the engine's own. Letters, digits and
 * function keys are worked out by distance from the first of their run, and other keys are looked
 * up in a table.
 */
#include "platform/render/SdlKeyMap.h"

#include <SDL.h>

namespace engine {

namespace {

// Works only while the KeyCode values of a run are consecutive and in SDL's order.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

struct Pair {
    SDL_Keycode sdl;
    KeyCode key;
};

// Searched from the top, so the first match wins; a key outside the three runs needs an entry here
// to be recognised.
const Pair kKeys[] = {
    {SDLK_SPACE, KeyCode::Space},         {SDLK_RETURN, KeyCode::Return},
    {SDLK_ESCAPE, KeyCode::Escape},       {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},             {SDLK_DELETE, KeyCode::Delete},
    {SDLK_INSERT, KeyCode::Insert},       {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},             {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},   {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},   {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},       {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},      {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},    {SDLK_COMMA, KeyCode::Comma},
    {SDLK_PERIOD, KeyCode::Period},       {SDLK_MINUS, KeyCode::Minus},
    {SDLK_EQUALS, KeyCode::Equals},       {SDLK_SLASH, KeyCode::Slash},
    {SDLK_SEMICOLON, KeyCode::Semicolon}, {SDLK_QUOTE, KeyCode::Quote},
    {SDLK_LEFTBRACKET, KeyCode::LeftBracket}, {SDLK_RIGHTBRACKET, KeyCode::RightBracket},
    {SDLK_BACKSLASH, KeyCode::Backslash}, {SDLK_BACKQUOTE, KeyCode::BackQuote},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
};

}  // namespace

KeyCode KeyFromSdl(int code)
{
    // SDLK_c - SDLK_a is 2, so C becomes KeyCode::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return Offset(KeyCode::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(KeyCode::Alpha0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(KeyCode::F1, code - SDLK_F1);
    for (const Pair& p : kKeys)
        if (p.sdl == code) return p.key;
    // Translate takes None as a key without meaning and queues nothing.
    return KeyCode::None;
}

// SDL counts left, middle, right as 1, 2, 3, while here right comes before middle, so subtracting
// 1 would swap the two. Other buttons give -1, which Translate ignores.
int MouseButtonFromSdl(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    case SDL_BUTTON_X2: return 4;
    default: return -1;
    }
}

}  // namespace engine
