// One field of every record of a section that the stream reader gave, for comparing a whole column.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::vector<nlohmann::json> Column(const nlohmann::json& records, const char* field) {
    std::vector<nlohmann::json> values;
    for (const nlohmann::json& record : records)
        values.push_back(record[field]);
    return values;
}

} // namespace testsupport
