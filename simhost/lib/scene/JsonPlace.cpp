/*
 * Reads typed values out of a parsed JSON tree while carrying the pointer that led to each one, so
 * that a failure can say where it happened. Find and At step down to a child and extend the
 * pointer; the typed getters check the JSON kind first and throw through Expected or Fail. A place
 * holds only the address of its value, so the parsed document must outlive every place taken from
 * it.
 */
#include "scene/JsonPlace.h"

#include <cmath>

#include "scene/SceneError.h"

namespace simhost {

namespace {

// A key as it stands in a JSON pointer: "~" and "/" are escaped.
std::string PointerToken(std::string_view key) {
    std::string token;
    for (char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

} // namespace

JsonPlace JsonPlace::operator[](std::string_view key) const {
    std::optional<JsonPlace> member = Find(key);
    if (!member)
        Fail("the member \"" + std::string(key) + "\" is missing");
    return *member;
}

std::optional<JsonPlace> JsonPlace::Find(std::string_view key) const {
    RequireObject();
    const auto found = value->find(key);
    if (found == value->end())
        return std::nullopt;
    return JsonPlace(*found, pointer + "/" + PointerToken(key));
}

std::size_t JsonPlace::Size() const {
    if (!value->is_array())
        Expected("an array");
    return value->size();
}

JsonPlace JsonPlace::At(std::size_t index) const {
    // Checks neither kind nor bound: the caller must already know that the value is an array with
    // more than `index` elements, usually from Size.
    return JsonPlace((*value)[index], pointer + "/" + std::to_string(index));
}

void JsonPlace::RequireObject() const {
    if (!value->is_object())
        Expected("an object");
}

double JsonPlace::Number() const {
    if (!value->is_number())
        Expected("a number");
    const double number = value->get<double>();
    if (!std::isfinite(number))
        Fail("the number is not finite");
    if (std::fabs(number) > MaxSceneNumber)
        Fail(value->dump() + " is beyond 1e9, the largest magnitude that a scene takes");
    return number;
}

int32_t JsonPlace::Int32() const {
    return Int32In(INT32_MIN, INT32_MAX);
}

int32_t JsonPlace::Int32In(int32_t lowest, int32_t highest) const {
    if (!value->is_number())
        Expected("an integer");
    const double number = value->get<double>();
    // Judges the value, not its spelling: 3.0 passes as 3 and 2.5 fails. Infinity equals its own
    // floor, hence the separate finite test.
    if (number != std::floor(number) || !std::isfinite(number))
        Expected("an integer");
    // Compared as double before the cast, since casting a double outside the range of int32_t is
    // undefined.
    if (number < lowest || number > highest)
        Fail(value->dump() + " is out of range (" + std::to_string(lowest) + " to " +
             std::to_string(highest) + ")");
    return static_cast<int32_t>(number);
}

bool JsonPlace::Bool() const {
    if (!value->is_boolean())
        Expected("true or false");
    return value->get<bool>();
}

std::string JsonPlace::String() const {
    if (!value->is_string())
        Expected("a string");
    return value->get<std::string>();
}

double JsonPlace::Number(std::string_view key, double fallback) const {
    const std::optional<JsonPlace> member = Find(key);
    // The fallback stands in for a missing member only. One that is present but null or of the
    // wrong type still throws, here and in the other overloads with a fallback.
    return member ? member->Number() : fallback;
}

int32_t JsonPlace::Int32(std::string_view key, int32_t fallback) const {
    const std::optional<JsonPlace> member = Find(key);
    return member ? member->Int32() : fallback;
}

bool JsonPlace::Bool(std::string_view key, bool fallback) const {
    const std::optional<JsonPlace> member = Find(key);
    return member ? member->Bool() : fallback;
}

std::string JsonPlace::String(std::string_view key, std::string fallback) const {
    const std::optional<JsonPlace> member = Find(key);
    return member ? member->String() : std::move(fallback);
}

void JsonPlace::Fail(const std::string& message) const {
    throw SceneError((pointer.empty() ? std::string("/") : pointer) + ": " + message);
}

std::string JsonPlace::TypeName() const {
    return value->type_name();
}

void JsonPlace::Expected(const char* what) const {
    // A number is shown with its value, so reading 2.5 as an integer gives "expected an integer,
    // found a number 2.5".
    Fail(std::string("expected ") + what + ", found " +
         (value->is_number() ? "a number " + value->dump() : TypeName()));
}

} // namespace simhost
