#pragma once
// The built-in player's hands as real mouse and keyboard input: each event
// becomes what the X server's test extension would get from a device, so it
// reaches the game through the window's own event path, as a person's would.
// Touches become the mouse (which the window lets act as a touch).
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/HandsOutput.h"

struct _XDisplay;
struct SDL_Window;

namespace app_test {

class XTestHandsOutput final : public app::autoplay::HandsOutput {
public:
    // A connection of its own to `display`; null with `error` when the server
    // or its test extension is not there.
    static std::unique_ptr<XTestHandsOutput> Open(const std::string& display, SDL_Window* window, std::string* error);
    ~XTestHandsOutput() override;

    void Send(const engine::InputEvent& event, int framesFromNow) override;
    // Sends what is due before the coming frame and waits until the server has it.
    void Flush();
    // Events the X keyboard could not type, for a report.
    const std::vector<std::string>& refused() const { return refused_; }

private:
    XTestHandsOutput(_XDisplay* display, SDL_Window* window) : display_(display), window_(window) {}
    void Deliver(const engine::InputEvent& event);
    void MoveTo(engine::Vector2 screen);
    void Button(int xButton, bool down);
    void Key(const std::string& keysym, bool down);

    struct Pending {
        long long due;
        engine::InputEvent event;
    };
    _XDisplay* display_;
    SDL_Window* window_;
    long long flushes_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::string> refused_;
};

}  // namespace app_test
