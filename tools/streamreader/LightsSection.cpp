/*
 * Reads the light records, each with a fixed run of fields and then a counted list of parameters.
 * Every light is checked against the one before it, through the element and number kept from the
 * last round, which enforces the order of the section. The element position is checked against the
 * ELEMENTS count in the shared state, and the parameters are left to ReadParameter.
 */
#include "Sections.h"

namespace streamreader {

namespace {

// The least that a parameter record takes: the empty name and a type.
constexpr std::size_t SmallestParameterBytes = 4 + 1 + 4;

// Bounds the count by the bytes left before anything is read or stored for it. With 20 bytes left
// and items of at least 9, 20 / 9 gives 2, so a count of 3 fails at once. Dividing avoids a
// product that could overflow. smallestItem must not be 0.
int32_t ReadCount(StreamCursor& cursor, const char* what, std::size_t smallestItem) {
    const std::size_t at = cursor.Offset();
    const int32_t count = cursor.Long(what);
    if (count < 0)
        cursor.FailAt(at, std::string(what) + " is negative: " + std::to_string(count));
    if (static_cast<std::size_t>(count) > cursor.Remaining() / smallestItem)
        cursor.FailAt(at, std::string(what) + " " + std::to_string(count) + " runs past the trailer");
    return count;
}

} // namespace

// A light names its element by the element's ELEMENTS position. Lights come in the order of their
// elements, and an element's lights by their numbers, from 1, with gaps for the lights left out.
nlohmann::json ParseLights(StreamCursor& cursor, StreamState& state) {
    nlohmann::json lights = nlohmann::json::array();
    // No element has position -1, so the first light always starts a new element and its number
    // may be 1 or more.
    int32_t previousObject = -1;
    int32_t previousNumber = 0;
    for (int32_t i = 0; i < state.Count(Counter::Lights); ++i) {
        nlohmann::json light;
        const std::size_t objectAt = cursor.Offset();
        const int32_t object = cursor.Long("light element");
        CheckReference(cursor, objectAt, "light element", object, state.Count(Counter::Object), "ELEMENTS");
        // An equal position is fine, as one element can have several lights.
        if (object < previousObject)
            cursor.FailAt(objectAt, "light element " + std::to_string(object) +
                                        " comes after the lights of " + std::to_string(previousObject));
        const std::size_t kindAt = cursor.Offset();
        const int32_t kind = cursor.Long("light kind");
        if (kind < 0 || kind > 2)
            cursor.FailAt(kindAt, "light kind " + std::to_string(kind) + " is not 0, 1 or 2");
        light["element"] = object;
        light["kind"] = kind;
        light["name"] = cursor.Str("light name");
        const std::size_t numberAt = cursor.Offset();
        const int32_t number = cursor.Long("light number");
        // After light 3 of element 4, the next light of element 4 needs at least number 4, while a
        // light of element 5 may start at 1 again. Repeated numbers within an element therefore
        // fail, and gaps pass.
        const int32_t lowest = object == previousObject ? previousNumber + 1 : 1;
        if (number < lowest)
            cursor.FailAt(numberAt,
                          "light number " + std::to_string(number) + " is below " + std::to_string(lowest));
        // Both values move on only after the checks above have used the old ones.
        previousObject = object;
        previousNumber = number;
        light["number"] = number;
        light["color"] = {cursor.Real("light red"), cursor.Real("light green"), cursor.Real("light blue")};
        light["position"] = ReadPoint(cursor, "light position");
        light["target"] = ReadPoint(cursor, "light target");
        // This flag is stored as a Long, unlike the flags read with Bool, so its range is checked
        // here before it becomes true or false.
        const std::size_t shadowAt = cursor.Offset();
        const int32_t shadow = cursor.Long("light shadow flag");
        if (shadow != 0 && shadow != 1)
            cursor.FailAt(shadowAt, "light shadow flag " + std::to_string(shadow) + " is not 0 or 1");
        light["castsShadow"] = shadow == 1;
        light["attenuation"] = cursor.Real("light attenuation");
        light["radius"] = cursor.Real("light radius");
        light["coneAngles"] = {cursor.Real("light cone angle"), cursor.Real("light cone angle")};
        light["angleFalloff"] = cursor.Real("light angle falloff");
        light["minDistance"] = cursor.Real("light minimum distance");
        light["maxDistance"] = cursor.Real("light maximum distance");
        light["distanceFalloff"] = cursor.Real("light distance falloff");
        // The bound is a lower limit for the size of a record, so a count that passes can still
        // run out of bytes in ReadParameter.
        const int32_t count = ReadCount(cursor, "light parameter count", SmallestParameterBytes);
        nlohmann::json parameters = nlohmann::json::array();
        for (int32_t p = 0; p < count; ++p)
            parameters.push_back(ReadParameter(cursor));
        light["parameters"] = std::move(parameters);
        lights.push_back(std::move(light));
    }
    return lights;
}

} // namespace streamreader
