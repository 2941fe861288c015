#pragma once
// Keeps the trace records of one type that the running engine writes.
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace services_test {

inline std::vector<engine::JsonValue>* RecordTrace(engine::Engine& e, std::vector<engine::JsonValue>& into,
                                                   const std::string& type)
{
    e.trace().SetObserver([&into, type](const std::string& t, const engine::JsonValue& line) {
        if (t == type) into.push_back(line);
    });
    return &into;
}

}  // namespace services_test
