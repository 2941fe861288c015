/*
 * Parses a trace of one JSON value per line into records and picks out those of one type.
 */
#include "TraceRecords.h"

#include <gtest/gtest.h>

#include <fstream>

namespace app_test {

using engine::JsonValue;

std::vector<JsonValue> ReadTrace(const std::filesystem::path& file)
{
    std::vector<JsonValue> records;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto value = JsonValue::Parse(line);
        // EXPECT does not stop the loop: the bad line is left out and later lines are still read.
        EXPECT_TRUE(value.has_value()) << line;
        if (value) records.push_back(*value);
    }
    return records;
}

std::vector<JsonValue> OfType(const std::vector<JsonValue>& records, const std::string& type)
{
    std::vector<JsonValue> out;
    for (const auto& r : records)
        if (r.Get("type").AsString() == type) out.push_back(r);
    return out;
}

}  // namespace app_test
