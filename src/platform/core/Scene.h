#pragma once
// A loaded scene: name, build index and a handle the objects carry.
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return handle != 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

}  // namespace engine
