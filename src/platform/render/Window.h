#pragma once
// The game's window on the desktop (SDL2), sized in pixels. Opening it needs a
// display; without one Open fails with a reason instead of exiting.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Checkpoint";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool hidden = false;  // tests draw without showing the window
    // A window larger than the desktop shrinks to fit it, keeping its shape.
    bool fitToDisplay = true;
};

class Window {
public:
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    // Whether a display answers here; the reason in `error` when not.
    static bool DisplayAvailable(std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // What OpenGL draws into, in pixels (larger than the window on a high-density display).
    void DrawableSize(int* width, int* height) const;
    // The window in the units of mouse positions.
    void Size(int* width, int* height) const;
    SDL_Window* handle() const { return window_; }

private:
    explicit Window(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

}  // namespace engine
