#pragma once
// Links from a page: the device's launcher hands its last argument (the
// address; the opener program before it means nothing here) to the browser,
// which opens it in a new tab that cannot reach back into the game's.
#include <string>
#include <vector>

namespace engine {

class WebLinks {
public:
    // A DeviceSystem launcher.
    static bool Open(const std::vector<std::string>& argv);
};

}  // namespace engine
