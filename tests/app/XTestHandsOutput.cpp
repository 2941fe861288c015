/*
 * Turns engine input events into fake X motion, button and key events, sent over a display
 * connection of its own. Open refuses a server without the XTest extension before any object
 * exists. Send only queues an event with the flush it is due at; Flush delivers what is due, keeps
 * the rest and advances the count. Deliver chooses the X calls by event type, and keys that cannot
 * be sent end up in refused_.
 */
#include "XTestHandsOutput.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace app_test {

using namespace engine;

namespace {

// The keys the player uses, by their X names; letters are their own names.
std::string KeysymName(engine::KeyCode key)
{
    // X key names are case-sensitive, hence "space" but "BackSpace".
    static const std::map<engine::KeyCode, std::string> kNamed = {
        {engine::KeyCode::UpArrow, "Up"},      {engine::KeyCode::DownArrow, "Down"}, {engine::KeyCode::LeftArrow, "Left"},
        {engine::KeyCode::RightArrow, "Right"}, {engine::KeyCode::Return, "Return"}, {engine::KeyCode::Space, "space"},
        {engine::KeyCode::Escape, "Escape"},   {engine::KeyCode::Backspace, "BackSpace"},
    };
    if (auto it = kNamed.find(key); it != kNamed.end()) return it->second;
    const int k = static_cast<int>(key), a = static_cast<int>(engine::KeyCode::A), z = static_cast<int>(engine::KeyCode::Z);
    // Relies on the letter codes being consecutive: A + 2 gives 'c'.
    if (k >= a && k <= z) return std::string(1, static_cast<char>('a' + (k - a)));
    return {};
}

}  // namespace

std::unique_ptr<XTestHandsOutput> XTestHandsOutput::Open(const std::string& display, SDL_Window* window,
                                                         std::string* error)
{
    Display* d = XOpenDisplay(display.c_str());
    if (!d) {
        *error = "cannot open X display " + display;
        return nullptr;
    }
    int event = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(d, &event, &errorBase, &major, &minor)) {
        // No object owns the connection yet, so it is closed by hand; after the return below, the
        // destructor does it.
        XCloseDisplay(d);
        *error = "the X server has no test extension";
        return nullptr;
    }
    return std::unique_ptr<XTestHandsOutput>(new XTestHandsOutput(d, window));
}

XTestHandsOutput::~XTestHandsOutput() { XCloseDisplay(display_); }

void XTestHandsOutput::Send(const InputEvent& event, int framesFromNow)
{
    // With flushes_ at 5 and framesFromNow at 2, the event is due at 7: two flushes pass and the
    // third delivers it. Negative values count as 0, the next flush.
    pending_.push_back({flushes_ + std::max(0, framesFromNow), event});
}

void XTestHandsOutput::Flush()
{
    std::vector<Pending> later;
    for (Pending& p : pending_) {
        if (p.due <= flushes_)
            Deliver(p.event);
        else
            later.push_back(std::move(p));
    }
    pending_ = std::move(later);
    ++flushes_;
    // Xlib buffers requests; XSync sends them and waits until the server has processed them.
    XSync(display_, False);
}

void XTestHandsOutput::MoveTo(Vector2 screen)
{
    int x = 0, y = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, nullptr, &h);
    // Engine y grows upwards from the window's bottom, X y downwards from the screen's top. For a
    // window at y 100 and 720 high, screen.y 20 becomes 100 + 720 - 20 = 800. The -1 means the
    // screen the pointer is on.
    XTestFakeMotionEvent(display_, -1, x + static_cast<int>(std::lround(screen.x)),
                         y + h - static_cast<int>(std::lround(screen.y)), CurrentTime);
}

void XTestHandsOutput::Button(int xButton, bool down) { XTestFakeButtonEvent(display_, xButton, down, CurrentTime); }

void XTestHandsOutput::Key(const std::string& keysym, bool down)
{
    const KeySym sym = keysym.empty() ? NoSymbol : XStringToKeysym(keysym.c_str());
    // Keycode 0 means that no key of the server's layout gives this symbol.
    const ::KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display_, sym);
    if (code == 0) {
        refused_.push_back(keysym.empty() ? "a key without an X name" : keysym);
        return;
    }
    XTestFakeKeyEvent(display_, code, down, CurrentTime);
}

void XTestHandsOutput::Deliver(const InputEvent& event)
{
    std::visit(
        [this](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyEvent>) {
                Key(KeysymName(e.key), e.down);
            } else if constexpr (std::is_same_v<E, PointerMoveEvent>) {
                MoveTo(e.position);
            } else if constexpr (std::is_same_v<E, PointerButtonEvent>) {
                // The move goes first so that the click lands at the event's position.
                if (e.position) MoveTo(*e.position);
                // The engine counts left, right, middle; X counts left, middle, right.
                static constexpr int kXButton[] = {1, 3, 2};
                if (e.button >= 0 && e.button < 3) Button(kXButton[e.button], e.down);
            } else if constexpr (std::is_same_v<E, ScrollEvent>) {
                // X reports the wheel as buttons 4 (up) and 5 (down). One press and release is one
                // notch, whatever the size of delta.
                const int button = e.delta.y > 0 ? 4 : 5;
                Button(button, true);
                Button(button, false);
            } else if constexpr (std::is_same_v<E, TouchEvent>) {
                // A touch is played as the left button: Began presses, Ended or Canceled releases,
                // and other phases only move the pointer.
                if (e.position) MoveTo(*e.position);
                if (e.phase == TouchPhase::Began) Button(1, true);
                if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) Button(1, false);
            } else {
                for (char c : e.text) {
                    const std::string name = c == ' ' ? "space" : std::string(1, c);
                    Key(name, true);
                    Key(name, false);
                }
            }
        },
        event);
}

}  // namespace app_test
