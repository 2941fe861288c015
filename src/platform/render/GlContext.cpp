/*
 * Creates an OpenGL context for an SDL window, loads the GL functions through GLEW and refuses
 * anything below 3.3. The steps depend on each other: GLEW needs a current context, and the
 * version test needs GLEW.
 */
#include "platform/render/GlContext.h"

#include <GL/glew.h>
#include <SDL.h>

#include "platform/render/Window.h"

namespace engine {

std::unique_ptr<GlContext> GlContext::Create(Window& window, bool vsync, std::string* error)
{
    SDL_GLContext context = SDL_GL_CreateContext(window.handle());
    if (!context) {
        if (error) *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Owned from here on, so the early returns below also delete the context. The window is held
    // by reference and must outlive the result.
    std::unique_ptr<GlContext> result(new GlContext(window, context));
    SDL_GL_MakeCurrent(window.handle(), context);
    // Core profiles hide the extension strings GLEW looks for unless told to try anyway.
    glewExperimental = GL_TRUE;
    GLenum status = glewInit();
    // glewInit's probing leaves an error flag behind on core profiles.
    while (glGetError() != GL_NO_ERROR) {
    }
    // GLEW reports a missing GLX display after it has loaded the core functions, as can happen
    // under Wayland, so that status is no failure.
    if (status != GLEW_OK && status != GLEW_ERROR_NO_GLX_DISPLAY) {
        if (error) *error = std::string("cannot load OpenGL: ") + reinterpret_cast<const char*>(glewGetErrorString(status));
        return nullptr;
    }
    if (!GLEW_VERSION_3_3) {
        if (error) *error = "OpenGL 3.3 is not available";
        return nullptr;
    }
    // The interval applies to the current context, so this must follow SDL_GL_MakeCurrent.
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    result->description_ = std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", " +
                           reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return result;
}

GlContext::~GlContext() { SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_)); }

void GlContext::Swap() { SDL_GL_SwapWindow(window_.handle()); }

}  // namespace engine
