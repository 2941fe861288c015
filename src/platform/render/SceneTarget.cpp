#include "platform/render/SceneTarget.h"

#include <GL/glew.h>

#include <algorithm>

namespace engine {

SceneTarget::~SceneTarget() { Release(); }

void SceneTarget::Release()
{
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

void SceneTarget::Begin(int width, int height)
{
    if (samples_ > 0 && !failed_ && (width != width_ || height != height_ || !framebuffer_)) {
        Release();
        width_ = width;
        height_ = height;
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        const int samples = std::min(samples_, static_cast<int>(most));
        if (samples > 1) {
            glGenRenderbuffers(1, &colour_);
            glBindRenderbuffer(GL_RENDERBUFFER, colour_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
            glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            glGenFramebuffers(1, &framebuffer_);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
            const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            samples_ = samples;
            if (!complete) {
                Release();
                failed_ = true;
            }
        } else {
            failed_ = true;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void SceneTarget::Resolve()
{
    if (!framebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine
