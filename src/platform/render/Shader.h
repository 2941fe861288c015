#pragma once
// A linked GLSL program (OpenGL 3.3 core) and its uniforms by name.
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Shader {
public:
    // Compiles and links; null with the driver's log in `error` when that fails.
    static std::unique_ptr<Shader> Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                                         std::string* error);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Use() const;
    // -1 for a uniform the program does not have (the driver may drop unused ones).
    int Uniform(const char* name);
    void Set(const char* name, int v);
    void Set(const char* name, float v);
    void Set(const char* name, float x, float y);
    void Set(const char* name, float x, float y, float z);
    void Set(const char* name, float x, float y, float z, float w);
    void SetMatrix(const char* name, const float* columnMajor4x4);

private:
    explicit Shader(unsigned program) : program_(program) {}
    unsigned program_;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
