#pragma once
// A private X server for windowed tests: Xvfb on a display number it picks
// itself, stopped again when the object goes. DISPLAY points at it meanwhile.
#include <memory>
#include <string>

namespace testing_support {

class XvfbServer {
public:
    // Null with the reason when Xvfb is missing or does not come up.
    static std::unique_ptr<XvfbServer> Start(int width, int height, std::string* error);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display() const { return display_; }

private:
    XvfbServer(int pid, std::string display, std::string previous, bool hadPrevious);
    int pid_;
    std::string display_;
    std::string previousDisplay_;
    bool hadPreviousDisplay_;
};

}  // namespace testing_support
