/*
 * Builds GLSL programs from a vertex and a fragment source and sets their uniforms by name. Build
 * compiles both stages, links them and hands out a Shader only when all three steps worked,
 * deleting the GL objects it made on the way out otherwise. The Shader owns the program and
 * remembers each uniform's location after the first lookup. Use must come before Set, because
 * glUniform calls write to the program in use, not to the one the location was asked from.
 */
#include "platform/render/Shader.h"

#include <GL/glew.h>

#include <vector>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program)
{
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. With no log it is 0, and the single zero byte
    // kept here still makes an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

#ifdef __EMSCRIPTEN__
// WebGL 2 reads GLSL ES 3.00: the shaders' language, with the precision stated.
constexpr const char* kVersion =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
#else
constexpr const char* kVersion = "#version 330 core\n";
#endif

// Returns 0 on failure, with the log in `error` if given, and leaves no shader object behind.
GLuint Compile(GLenum type, const char* source, std::string* error)
{
    GLuint shader = glCreateShader(type);
    // GL joins the two strings. The #version line has to come first, so the sources passed in must
    // not carry one of their own.
    const char* sources[] = {kVersion, source};
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    if (error) *error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<Shader> Shader::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                                      std::string* error)
{
    std::string problem;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, &problem);
    if (!vs) {
        if (error) *error = name + " vertex shader: " + problem;
        return nullptr;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, &problem);
    if (!fs) {
        glDeleteShader(vs);
        if (error) *error = name + " fragment shader: " + problem;
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes when the program does, so
    // neither outcome of the link needs to free it again.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        if (error) *error = name + " program: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Shader>(new Shader(program));
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use() const { glUseProgram(program_); }

int Shader::Uniform(const char* name)
{
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = glGetUniformLocation(program_, name);
    // A missing uniform's -1 is remembered too; glUniform calls ignore that location, so setting
    // it does nothing.
    uniforms_.emplace(name, location);
    return location;
}

void Shader::Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
void Shader::Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
void Shader::Set(const char* name, float x, float y) { glUniform2f(Uniform(name), x, y); }
void Shader::Set(const char* name, float x, float y, float z) { glUniform3f(Uniform(name), x, y, z); }
void Shader::Set(const char* name, float x, float y, float z, float w) { glUniform4f(Uniform(name), x, y, z, w); }
void Shader::SetMatrix(const char* name, const float* m) { glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, m); }

}  // namespace engine
