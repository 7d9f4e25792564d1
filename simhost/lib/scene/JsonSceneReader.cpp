/*
 * Fills a Scene from JSON text. ParseJsonScene builds the JSON value, wraps it in a JsonPlace and
 * hands that root to one reader for each part of the scene; a missing list counts as an empty one.
 * The order of the readers matters where a later one is handed what earlier ones filled: the
 * texture check, the elements and the cameras. ReadJsonScene loads the file's bytes, passes the
 * file's folder on and puts the file's name before the message of a SceneError.
 */
#include "scene/JsonSceneReader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "JsonValueBuilder.h"
#include "scene/JsonSceneParts.h"
#include "scene/JsonTextureParts.h"
#include "scene/SceneError.h"

namespace simhost {

namespace {

// Calls `read` on the list's items in their order in the file, which the readers keep, since a
// position can serve as a number later.
template <typename Read> void ForEach(const JsonPlace& root, std::string_view key, Read read) {
    const std::optional<JsonPlace> list = root.Find(key);
    if (!list)
        return;
    for (std::size_t i = 0; i < list->Size(); ++i)
        read(list->At(i));
}

// Layers and material attributes: each with an index of its own, unique, from 1.
std::vector<SceneAttribute> ReadAttributes(const JsonPlace& root, std::string_view key) {
    std::vector<SceneAttribute> attributes;
    std::set<int32_t> indexes;
    ForEach(root, key, [&](const JsonPlace& place) {
        SceneAttribute attribute;
        const JsonPlace index = place["index"];
        // Gaps and any order are allowed, so 5 before 2 is fine; 0, negative numbers and repeats
        // are not.
        attribute.index = index.Int32In(1, INT32_MAX);
        if (!indexes.insert(attribute.index).second)
            index.Fail("the index " + std::to_string(attribute.index) + " is given twice");
        attribute.name = place["name"].String();
        attributes.push_back(std::move(attribute));
    });
    return attributes;
}

// The words are compared exactly, so "Lamp" fails instead of passing for an object. A part without
// a type never gets here and keeps the default, KH_LIBPART_OBJECT.
int32_t ReadLibraryPartType(const JsonPlace& place) {
    const std::string type = place.String();
    if (type == "object")
        return KH_LIBPART_OBJECT;
    if (type == "lamp")
        return KH_LIBPART_LAMP;
    if (type == "file")
        return KH_LIBPART_FILE;
    place.Fail("expected \"object\", \"lamp\" or \"file\", found \"" + type + "\"");
}

std::vector<SceneLibraryPart> ReadLibraryParts(const JsonPlace& root) {
    std::vector<SceneLibraryPart> parts;
    ForEach(root, "libraryParts", [&](const JsonPlace& place) {
        SceneLibraryPart part;
        part.documentName = place["name"].String();
        // Without a file name of its own, the part takes its document name for both.
        part.fileName = place.String("fileName", part.documentName);
        if (const std::optional<JsonPlace> type = place.Find("type"))
            part.typeID = ReadLibraryPartType(*type);
        // The struct's own value is the default, so a missing size stays 1.0.
        part.a = place.Number("a", part.a);
        part.b = place.Number("b", part.b);
        if (const std::optional<JsonPlace> parameters = place.Find("parameters"))
            part.parameters = ReadParameters(*parameters);
        parts.push_back(std::move(part));
    });
    return parts;
}

SceneColor ReadColor(const JsonPlace& place) {
    // The count is checked before the components are taken by position.
    if (place.Size() != 3)
        place.Fail("expected three components (red, green, blue)");
    return SceneColor{place.At(0).Number(), place.At(1).Number(), place.At(2).Number()};
}

// A material's number is its place in this list, from 1: moving an entry renumbers the ones it
// passes.
std::vector<SceneMaterial> ReadMaterials(const JsonPlace& root) {
    std::vector<SceneMaterial> materials;
    ForEach(root, "materials", [&](const JsonPlace& place) {
        SceneMaterial material;
        material.name = place.String("name", "");
        material.externalReference = place.Int32("externalReference", 0);
        // Taken as it stands here, since the textures are not read yet; CheckMaterialTextures
        // looks at it afterwards.
        material.texture = place.Int32("texture", 0);
        if (const std::optional<JsonPlace> color = place.Find("surfaceColor"))
            material.surfaceColor = ReadColor(*color);
        if (const std::optional<JsonPlace> shading = place.Find("shading"))
            material.shading = ReadShading(*shading);
        if (const std::optional<JsonPlace> parameters = place.Find("parameters"))
            material.parameters = ReadExtraParameters(*parameters);
        materials.push_back(std::move(material));
    });
    return materials;
}

// Stories from the lowest up, their indexes consecutive.
std::vector<SceneStory> ReadStories(const JsonPlace& root) {
    std::vector<SceneStory> stories;
    ForEach(root, "stories", [&](const JsonPlace& place) {
        SceneStory story;
        const JsonPlace index = place["index"];
        // The range check comes first, so that the cast to 16 bits cannot change the value.
        story.index = static_cast<int16_t>(index.Int32In(INT16_MIN, INT16_MAX));
        // The first story may have any index; each later one must follow its predecessor. Indexes
        // -1, 0, 1 pass, while 0, 2 fails with "expected the index 1". The sum is an int, so it
        // does not wrap after 32767.
        if (!stories.empty() && story.index != stories.back().index + 1)
            index.Fail("expected the index " + std::to_string(stories.back().index + 1) +
                       ": stories go from the lowest up, one index after the other");
        story.name = place.String("name", "");
        story.level = place["level"].Number();
        story.height = place.Number("height", story.height);
        stories.push_back(std::move(story));
    });
    return stories;
}

std::map<int32_t, std::string> ReadElementTypeNames(const JsonPlace& root) {
    std::map<int32_t, std::string> names;
    const std::optional<JsonPlace> list = root.Find("elementTypeNames");
    if (!list)
        return names;
    list->RequireObject();
    for (const auto& [key, value] : list->Value().items()) {
        // Goes through the place, not the bare value, so that a fault is reported at this key.
        const JsonPlace name = (*list)[key];
        int32_t id = 0;
        std::istringstream digits(key);
        // The whole key must be one number that fits 32 bits: "12" is read to its end and gives
        // 12, "12a" leaves the "a" unread and fails, and so does an empty key.
        if (!(digits >> id) || !digits.eof())
            name.Fail("the key is not an element type id");
        names[id] = name.String();
    }
    return names;
}

// The offset may be left out and is then 0, 0; once given, x and y are both read without a
// default.
SceneOffset ReadOffset(const JsonPlace& root) {
    const std::optional<JsonPlace> offset = root.Find("locationOffset");
    if (!offset)
        return {};
    return SceneOffset{(*offset)["x"].Number(), (*offset)["y"].Number()};
}

} // namespace

Scene ParseJsonScene(std::string_view text, const std::filesystem::path& folder) {
    nlohmann::json document;
    try {
        document = BuildJsonValue(text);
    } catch (const JsonSyntaxError& error) {
        throw SceneError(std::string("not valid JSON: ") + error.what());
    }
    // The parser takes a NUL byte for the end of the text, so that whatever follows one would be lost.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw SceneError("not valid JSON: a NUL byte at byte " + std::to_string(nul + 1) +
                         ", after the JSON value");
    const JsonPlace root(document, "");
    root.RequireObject();
    Scene scene;
    scene.attributes.layers = ReadAttributes(root, "layers");
    scene.attributes.materials = ReadAttributes(root, "materialAttributes");
    scene.attributes.libraryParts = ReadLibraryParts(root);
    scene.model.materials = ReadMaterials(root);
    scene.model.textures = ReadTextures(root, folder);
    // Needs both the materials and the textures, so it follows the two readers.
    CheckMaterialTextures(root, scene.model);
    scene.attributes.libraryFolders = ReadLibraryFolders(root, folder);
    scene.model.stories = ReadStories(root);
    scene.model.locationOffset = ReadOffset(root);
    scene.model.elementTypeNames = ReadElementTypeNames(root);
    // ReadElements is handed the scene as filled so far, so the attributes, materials, textures
    // and stories come before it.
    if (const std::optional<JsonPlace> elements = root.Find("elements"))
        scene.model.elements = ReadElements(*elements, scene);
    // Handed the finished element list, hence last.
    scene.cameras = ReadCameras(root, scene.model.elements);
    return scene;
}

Scene ReadJsonScene(const std::filesystem::path& file) {
    // Binary, so that no line ending is translated and byte positions in messages match the file.
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw SceneError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        // For a bare file name the parent path is empty, which is also the parameter's default.
        return ParseJsonScene(text.str(), file.parent_path());
    } catch (const SceneError& error) {
        // A PictureTooLarge is a SceneError too: it is caught here and leaves as a plain
        // SceneError with the file's name in front.
        throw SceneError(file.string() + ": " + error.what());
    }
}

} // namespace simhost
