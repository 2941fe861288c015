/*
 * Opens an SDL window fit for an OpenGL 3.3 core context and closes it again. SDL counts the
 * starts of its video subsystem, so every successful InitVideo is paired with one
 * SDL_QuitSubSystem: in Open when no window comes up, in DisplayAvailable right after the test,
 * otherwise in the destructor.
 */
#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// A variable set to nothing counts as not set.
bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

// Starts SDL's video on the desktop the environment names.
bool InitVideo()
{
    // SDL's own handlers would turn Ctrl-C into a quit event only while events are pumped.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the named kind of desktop is tried: a failing try of another prints its complaints.
    if (!Named("SDL_VIDEODRIVER")) {
        // A driver is hinted only when exactly one of the two displays is named; with both or
        // neither, SDL chooses for itself.
        if (Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (Named("WAYLAND_DISPLAY") && !Named("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error)
{
    if (!InitVideo()) {
        if (error) *error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // A software renderer must do: no GPU is needed.
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, -1);
    int width = options.width, height = options.height;
    SDL_Rect desktop;
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        // The smaller ratio keeps the shape, and the 1.0 keeps a small window from growing: 2560
        // by 1440 on a desktop of 1280 by 1000 has ratios 0.5 and 0.69, and becomes 1280 by 720.
        double scale = std::min({1.0, static_cast<double>(desktop.w) / width, static_cast<double>(desktop.h) / height});
        width = std::max(1, static_cast<int>(width * scale));
        height = std::max(1, static_cast<int>(height * scale));
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    if (!window) {
        // The reason is read before the subsystem is shut down, while it is still the latest SDL
        // error.
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Window>(new Window(window));
}

bool Window::DisplayAvailable(std::string* error)
{
    if (!InitVideo()) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::~Window()
{
    // The window has to go before the video subsystem it belongs to.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::DrawableSize(int* width, int* height) const { SDL_GL_GetDrawableSize(window_, width, height); }

void Window::Size(int* width, int* height) const { SDL_GetWindowSize(window_, width, height); }


}  // namespace engine
