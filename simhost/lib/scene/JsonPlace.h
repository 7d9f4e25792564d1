// A value of a scene file together with its place in the file (a JSON pointer), so that every
// complaint about it names where it is. Readers of the scene's parts take a JsonPlace and read
// typed values from it; any value of the wrong type or out of range throws SceneError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace simhost {

// The largest magnitude of a number in a scene file (1e9 m, a million kilometres): scaled by the
// largest export scale (1e6) and offset by a location offset of the same bound, a length stays far
// from overflowing, also when squared.
constexpr double MaxSceneNumber = 1e9;

class JsonPlace {
public:
    JsonPlace(const nlohmann::json& value, std::string pointer)
        : value(&value), pointer(std::move(pointer)) {}

    const std::string& Pointer() const { return pointer; }
    const nlohmann::json& Value() const { return *value; }

    // Members of an object. A missing member that is required fails; Find gives nothing for it.
    JsonPlace operator[](std::string_view key) const;
    std::optional<JsonPlace> Find(std::string_view key) const;

    // Elements of an array; Size fails unless the value is an array.
    std::size_t Size() const;
    JsonPlace At(std::size_t index) const;

    void RequireObject() const;
    double Number() const; // finite, at most MaxSceneNumber in magnitude
    int32_t Int32() const; // integral, in range
    int32_t Int32In(int32_t lowest, int32_t highest) const;
    bool Bool() const;
    std::string String() const;

    // Optional members with a default.
    double Number(std::string_view key, double fallback) const;
    int32_t Int32(std::string_view key, int32_t fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string fallback) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string TypeName() const;
    [[noreturn]] void Expected(const char* what) const;

    const nlohmann::json* value;
    std::string pointer;
};

} // namespace simhost
