/*
 * Creates the WebGL context, makes it current, and from then on keeps the drawing buffer in step
 * with the element's CSS size. Fit is meant to be called again whenever that size may have
 * changed, and Present once a frame's drawing is done. The object owns the context and destroys it
 * at the end.
 */
#include "platform/web/WebCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Past this, a phone's 3x screen costs more to fill than it shows.
constexpr double kMaxPixelRatio = 2.0;

std::string Text(GLenum name)
{
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "?";
}

}  // namespace

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, std::string* error)
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // With an alpha channel, as the renderer's multisampled scene is: WebGL 2 blits only between equal formats.
    attributes.alpha = EM_TRUE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    // The browser may discard the buffer after showing it, so a frame cannot build on the pixels
    // of the last one.
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Handles are positive; zero or a negative result code means failure. `error` may be null.
    if (context <= 0) {
        if (error) *error = "the browser gives no WebGL 2 context for " + selector + " (code " + std::to_string(context) + ")";
        return nullptr;
    }
    // Must come before the glGetString calls below, which read from the current context.
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<int>(context)));
    canvas->description_ = Text(GL_RENDERER) + ", " + Text(GL_VERSION);
    canvas->Fit();
    return canvas;
}

WebCanvas::~WebCanvas() { emscripten_webgl_destroy_context(context_); }

bool WebCanvas::Fit()
{
    double cssWidth = 0.0, cssHeight = 0.0;
    emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
    // A phone with a ratio of 3 is held to 2, so an element 390 CSS pixels wide gets a buffer of
    // 780.
    pixelRatio_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMaxPixelRatio);
    // A collapsed or hidden element measures 0; the buffer still gets at least one pixel each way.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    // Setting a canvas's size clears it even when the size is the same, so an unchanged size
    // returns early.
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
    return true;
}

void WebCanvas::Present()
{
    // Translucent drawing leaves alpha below 1 where it blends; the page would show through there.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // glClear obeys the colour mask, so only alpha is written and the drawn colours stay.
    glClear(GL_COLOR_BUFFER_BIT);
    // Without this the next frame's drawing would change alpha alone.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace engine
