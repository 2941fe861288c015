#pragma once
// The records of a run's trace, as the program's tests read them.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/JsonValue.h"

namespace app_test {

// Every line of the trace file, in order; a line that is not JSON fails the test.
std::vector<engine::JsonValue> ReadTrace(const std::filesystem::path& file);
// The records of that type, in order.
std::vector<engine::JsonValue> OfType(const std::vector<engine::JsonValue>& records, const std::string& type);

}  // namespace app_test
