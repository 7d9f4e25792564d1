/*
 * Reads the parts of a scene that concern textures and the library: pictures loaded from files or
 * made from one colour, the shading and extra parameters of materials, and the library folders.
 * ReadTextures draws all textures of a scene from one PixelBudget, so each texture has only what
 * the earlier ones left. Failures of the picture code are caught and raised again through the
 * JsonPlace concerned, so that they name a position in the file. CheckMaterialTextures runs last,
 * on a model whose materials and textures are both read.
 */
#include <optional>
#include <string>

#include "scene/JsonTextureParts.h"
#include "scene/ScenePictures.h"

namespace simhost {

namespace {

// Limits each side, not the area: 16384 x 16384 would be 2^28 pixels, twice the whole scene's
// budget, so the budget still has to decide about large textures.
constexpr int32_t MaxGeneratedSide = 16384;

SceneColor ReadColorOf(const JsonPlace& place) {
    if (place.Size() != 3)
        place.Fail("expected three components (red, green, blue)");
    return SceneColor{place.At(0).Number(), place.At(1).Number(), place.At(2).Number()};
}

// Leaves the array untouched when the key is missing, so the defaults it came with remain.
void ReadColor(const JsonPlace& place, std::string_view key, double (&color)[3]) {
    if (const std::optional<JsonPlace> value = place.Find(key)) {
        const SceneColor read = ReadColorOf(*value);
        color[0] = read.red;
        color[1] = read.green;
        color[2] = read.blue;
    }
}

SceneTexture ReadTexture(const JsonPlace& place, const std::filesystem::path& folder, PixelBudget& budget) {
    const std::string name = place.String("name", "");
    SceneTexture texture;
    if (const std::optional<JsonPlace> picture = place.Find("picture")) {
        const std::filesystem::path file = folder / picture->String();
        std::optional<SceneTexture> read;
        try {
            // Two kinds of failure come back: an exception when the picture exceeds the budget,
            // and an empty result when the file cannot be read as a picture. Both are reported at
            // the "picture" member.
            read = TextureOfPictureFile(name, file, budget);
        } catch (const PictureTooLarge& error) {
            picture->Fail(error.what());
        }
        if (!read)
            picture->Fail(file.string() + " is no picture that the host reads");
        texture = std::move(*read);
    } else {
        // Width and height are required only when there is no picture; a side of 0 is accepted
        // here. Without a colour the texture becomes mid grey.
        const int32_t width = place["width"].Int32In(0, MaxGeneratedSide);
        const int32_t height = place["height"].Int32In(0, MaxGeneratedSide);
        const std::optional<JsonPlace> color = place.Find("color");
        try {
            texture = TextureOfColor(name, width, height,
                                     color ? ReadColorOf(*color) : SceneColor{0.5, 0.5, 0.5}, budget);
        } catch (const PictureTooLarge& error) {
            place.Fail(error.what());
        }
    }
    // The sizes that the texture already has serve as fallbacks, so the file overrides them only
    // where it gives a value.
    texture.xSize = place.Number("xSize", texture.xSize);
    texture.ySize = place.Number("ySize", texture.ySize);
    texture.bumpMap = place.Bool("bumpMap", false);
    texture.transparent = place.Bool("transparent", false);
    texture.mirrorX = place.Bool("mirrorX", false);
    texture.mirrorY = place.Bool("mirrorY", false);
    return texture;
}

// An array of numbers or of texts: one row gives dim2 0, rows of lists give dim1 x dim2.
template <typename Item, typename Read>
void ReadArray(const JsonPlace& place, SceneExtraParameter& parameter, std::vector<Item>& items, Read read) {
    // The first item decides the shape, and the items are stored flat, row after row.
    // [[1,2],[3,4]] gives dim1 2, dim2 2 and the items 1, 2, 3, 4; [1,2,3] gives dim1 3 and dim2
    // 0; an empty array gives 0 and 0.
    parameter.isArray = true;
    parameter.dim1 = static_cast<int32_t>(place.Size());
    // The count is tested first because At does not check its index.
    const bool rows = parameter.dim1 > 0 && place.At(0).Value().is_array();
    parameter.dim2 = rows ? static_cast<int32_t>(place.At(0).Size()) : 0;
    for (std::size_t i = 0; i < place.Size(); ++i) {
        const JsonPlace row = place.At(i);
        if (!rows) {
            // In a flat array a nested list fails inside `read`, which expects a number or a text.
            // The reverse case, a bare item among rows, fails in Size below.
            items.push_back(read(row));
            continue;
        }
        if (row.Size() != static_cast<std::size_t>(parameter.dim2))
            row.Fail("expected " + std::to_string(parameter.dim2) + " items, as the first row has");
        for (std::size_t j = 0; j < row.Size(); ++j)
            items.push_back(read(row.At(j)));
    }
}

// The first member found decides, in the order "value", "numbers", "texts"; further ones are not
// read. A "value" that is no text has to be a number and keeps the default type.
SceneExtraParameter ReadExtraParameter(const JsonPlace& place) {
    SceneExtraParameter parameter;
    parameter.name = place["name"].String();
    if (const std::optional<JsonPlace> value = place.Find("value")) {
        if (value->Value().is_string()) {
            parameter.type = KH_EXTRA_TEXT;
            parameter.text = value->String();
        } else {
            parameter.number = value->Number();
        }
    } else if (const std::optional<JsonPlace> numbers = place.Find("numbers")) {
        parameter.type = KH_EXTRA_NUMBER_ARRAY;
        ReadArray(*numbers, parameter, parameter.numbers,
                  [](const JsonPlace& item) { return item.Number(); });
    } else if (const std::optional<JsonPlace> texts = place.Find("texts")) {
        parameter.type = KH_EXTRA_TEXT_ARRAY;
        ReadArray(*texts, parameter, parameter.texts, [](const JsonPlace& item) { return item.String(); });
    } else {
        // With no value at all the type cannot be derived, so here it is required.
        parameter.type = place["type"].Int32();
    }
    // The host's own type and array flag, when they are not what the value says.
    parameter.type = place.Int32("type", parameter.type);
    parameter.isArray = place.Bool("array", parameter.isArray);
    return parameter;
}

} // namespace

std::vector<SceneTexture> ReadTextures(const JsonPlace& root, const std::filesystem::path& folder) {
    std::vector<SceneTexture> textures;
    // Declared outside the loop so that all textures share it; one budget per texture would leave
    // the scene's total unbounded.
    PixelBudget budget;
    if (const std::optional<JsonPlace> list = root.Find("textures"))
        for (std::size_t i = 0; i < list->Size(); ++i)
            textures.push_back(ReadTexture(list->At(i), folder, budget));
    return textures;
}

SceneShading ReadShading(const JsonPlace& place) {
    SceneShading shading;
    // Each field is its own fallback, so a shading that gives a few members keeps the defaults for
    // the rest.
    shading.transparency = place.Number("transparency", shading.transparency);
    shading.transparencyAttenuation =
        place.Number("transparencyAttenuation", shading.transparencyAttenuation);
    shading.emissionAttenuation = place.Number("emissionAttenuation", shading.emissionAttenuation);
    ReadColor(place, "emissionColor", shading.emissionColor);
    shading.ambientReflection = place.Number("ambientReflection", shading.ambientReflection);
    shading.diffuseReflection = place.Number("diffuseReflection", shading.diffuseReflection);
    shading.shining = place.Number("shining", shading.shining);
    shading.specularReflection = place.Number("specularReflection", shading.specularReflection);
    ReadColor(place, "specularColor", shading.specularColor);
    shading.textureRotationAngle = place.Number("textureRotation", shading.textureRotationAngle);
    return shading;
}

std::vector<SceneExtraParameter> ReadExtraParameters(const JsonPlace& place) {
    std::vector<SceneExtraParameter> parameters;
    for (std::size_t i = 0; i < place.Size(); ++i)
        parameters.push_back(ReadExtraParameter(place.At(i)));
    return parameters;
}

LibraryFolders ReadLibraryFolders(const JsonPlace& root, const std::filesystem::path& folder) {
    LibraryFolders library;
    if (const std::optional<JsonPlace> list = root.Find("libraryFolders"))
        for (std::size_t i = 0; i < list->Size(); ++i)
            library.folders.push_back(folder / list->At(i).String());
    return library;
}

void CheckMaterialTextures(const JsonPlace& root, const SceneModel& model) {
    // Files from before the scene format had textures name texture numbers that stand for nothing.
    if (!root.Find("textures"))
        return;
    for (std::size_t k = 0; k < model.materials.size(); ++k) {
        const int32_t texture = model.materials[k].texture;
        // With three textures the numbers 0 to 3 pass, while -1 and 4 fail. A number that fails
        // must come from the file, since a missing "texture" was read as 0, so the lookup of that
        // member below finds it.
        if (texture < 0 || static_cast<std::size_t>(texture) > model.textures.size())
            root["materials"].At(k)["texture"].Fail(
                "texture " + std::to_string(texture) + " does not exist (the scene has " +
                std::to_string(model.textures.size()) + " textures, numbered from 1)");
    }
}

} // namespace simhost
