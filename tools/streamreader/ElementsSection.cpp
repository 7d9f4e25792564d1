/*
 * Reads the element records, each with its layer, class and story positions, its GUID and, for a
 * library part, its placement. The three positions are checked against the counts in the shared
 * state, not against parsed tables. The resulting array keeps stream order, since polygons and
 * lights name an element by its position in it.
 */
#include "GuidText.h"
#include "Sections.h"

namespace streamreader {

namespace {

// An element whose type, story or layer has no record names position 0, also when that section is
// empty.
int32_t ReadTableReference(StreamCursor& cursor, const char* what, StreamState& state, Counter section,
                           const char* sectionName) {
    // With 4 records, 0 to 3 pass. With none, only 0 passes, so a 0 given back does not prove that
    // there is a record to look up.
    const std::size_t at = cursor.Offset();
    const int32_t position = cursor.Long(what);
    const int32_t count = state.Count(section);
    if (!(position == 0 && count == 0))
        CheckReference(cursor, at, what, position, count, sectionName);
    return position;
}

// The coordinates come as x, y, z here, unlike the triples that ReadPoint takes, which carry z
// second. ReadPoint must not replace these three reads.
nlohmann::json ReadPlacement(StreamCursor& cursor) {
    nlohmann::json placement;
    placement["name"] = cursor.Str("library part name");
    placement["x"] = cursor.Real("placement x");
    placement["y"] = cursor.Real("placement y");
    placement["z"] = cursor.Real("placement z");
    placement["angle"] = cursor.Real("angle");
    placement["a"] = cursor.Real("a");
    placement["b"] = cursor.Real("b");
    placement["flag"] = cursor.Bool("object flag");
    placement["libraryA"] = cursor.Real("library a");
    placement["libraryB"] = cursor.Real("library b");
    placement["height"] = cursor.Real("height");
    placement["libraryHeight"] = cursor.Real("library height");
    placement["hasGeometry"] = cursor.Bool("has geometry");
    return placement;
}

} // namespace

nlohmann::json ParseElements(StreamCursor& cursor, StreamState& state) {
    nlohmann::json elements = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Object); ++i) {
        nlohmann::json element;
        element["layer"] = ReadTableReference(cursor, "element layer", state, Counter::Layer, "LAYERS");
        element["class"] = ReadTableReference(cursor, "element class", state, Counter::Class, "CLASS");
        element["story"] = ReadTableReference(cursor, "element story", state, Counter::Story, "STORY");
        const std::size_t guidAt = cursor.Offset();
        const std::string guid = cursor.CStr("element guid");
        if (!IsBracedGuid(guid))
            cursor.FailAt(guidAt, "element guid \"" + guid + "\" is not a GUID between braces");
        element["guid"] = guid;
        // The key is there for every element, and null tells that the stream carries no placement.
        // The placement fields may be read only after a true flag, or every later read would be
        // shifted.
        element["placement"] = nullptr;
        if (cursor.Bool("is library part"))
            element["placement"] = ReadPlacement(cursor);
        elements.push_back(std::move(element));
    }
    return elements;
}

} // namespace streamreader
