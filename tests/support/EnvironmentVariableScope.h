// Sets an environment variable for the lifetime of a scope and puts back what was there.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class EnvironmentVariableScope {
public:
    EnvironmentVariableScope(std::string name, const std::string& value) : name(std::move(name)) {
        if (const char* before = std::getenv(this->name.c_str()))
            previous = before;
        ::setenv(this->name.c_str(), value.c_str(), 1);
    }
    ~EnvironmentVariableScope() {
        if (previous)
            ::setenv(name.c_str(), previous->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    EnvironmentVariableScope(const EnvironmentVariableScope&) = delete;
    EnvironmentVariableScope& operator=(const EnvironmentVariableScope&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

} // namespace testsupport
