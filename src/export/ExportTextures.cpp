/*
 * Runs up to three passes, each under its own settings, that embed files through the writer. A
 * model texture is taken from the library when original textures are wanted and a matching picture
 * exists, and is otherwise encoded from its pixel map. Shader images and photometric files are
 * named by parameters of materials and lights and go through ExportParameterFiles. That function
 * skips base names already embedded, so the model textures, which come first, win over later files
 * of the same name.
 */
#include "export/ExportTextures.h"

#include <string>

#include "CH/CH.h"
#include "GS/Exceptions.h"
#include "ModelerAPI/Model.h"
#include "ModelerAPI/Parameter.h"
#include "export/ElementLightWalk.h"
#include "export/ExportContext.h"
#include "export/LibraryFiles.h"
#include "export/NumberedWalk.h"
#include "export/TexturePixelMap.h"
#include "host/ExportSettings.h"
#include "host/HostAdapter.h"
#include "host/MaterialsType.h"
#include "host/ResourceStrings.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

constexpr Int32 NamelessTexturePrefixItem = 1;
constexpr const char* ShaderImageKey = "C4D_SHIMAGE_FILE";
constexpr const char* PhotometricFileKey = "C4D_PHO_FILE";
constexpr Int32 NameSize = 256;

// The texture's name without its extension; empty when the texture has none or the host cannot give it.
std::string TextureBaseName(const ModelerAPI::Texture& texture) {
    char name[NameSize] = {};
    try {
        CHTruncate(texture.GetName().ToCStr(), name, NameSize);
    } catch (const GS::GSException&) {
        // A name that the host cannot give counts as no name, so the texture gets a numbered one
        // and the export goes on.
        return {};
    }
    StripExtension(name);
    return name;
}

void ExportModelTextures(ExportContext& context) {
    const Int32 textureCount = context.model->GetTextureCount();
    if (textureCount < 1)
        return;
    char outputName[TextureNameBufferSize];
    WalkNumbered(context, Resources::ModelTexturesTitle, textureCount, [&](Int32 number) {
        ExportModelTexture(context, number, outputName);
        // One name is pushed per number, also when no record was written, so that entry k belongs
        // to texture k + 1. ExportShadersInternal looks names up by that position, and a skipped
        // push would shift all later ones.
        context.textureNames.Push(GS::UniString(outputName));
    });
}

void ExportShaderImages(ExportContext& context) {
    ModelerAPI::Material material;
    WalkNumbered(context, Resources::ShaderImagesTitle, context.model->GetMaterialCount(), [&](Int32 number) {
        context.model->GetMaterial(
            ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, number, -2), &material);
        ModelerAPI::ParameterList parameters;
        material.GetExtraParameters(parameters);
        ExportParameterFiles(context, ShaderImageKey, parameters);
    });
}

// The files that the lights which the LIGHTS section writes name.
void ExportPhotometricFiles(ExportContext& context) {
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, Resources::PhotometricFilesTitle, elementCount);
    WalkElementLights(context, elementCount, [&](const ModelerAPI::Light& light, Int32, Int32) {
        if (!LightKind(light.GetType()))
            return;
        ModelerAPI::ParameterList parameters;
        light.GetExtraParameters(parameters);
        ExportParameterFiles(context, PhotometricFileKey, parameters);
    });
}

} // namespace

void ExportTextures(ExportContext& context) {
    const ExportSettings& settings = *context.settings;
    // The comparison rests on the numeric order of the materials types. The shader images below
    // need exactly one type and do not depend on exportTextures.
    if (settings.materialsType >= InternalEngineMaterials && settings.exportTextures)
        ExportModelTextures(context);
    if (settings.materialsType == Cinema4DEngineMaterials)
        ExportShaderImages(context);
    if (settings.exportLights)
        ExportPhotometricFiles(context);
}

void ExportModelTexture(ExportContext& context, Int32 number, char* outputName) {
    ModelerAPI::Texture texture;
    context.model->GetTexture(
        ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::TextureIndex, number, -2), &texture);
    const std::string base = TextureBaseName(texture);
    std::string output;
    // Without a name there is nothing to search the library with, so originalTextures is not
    // asked. The number keeps nameless textures apart: texture 7 becomes the prefix text followed
    // by 7.jpg.
    if (base.empty()) {
        output = std::string(context.strings->miscTexts[NamelessTexturePrefixItem].ToCStr()) +
                 std::to_string(number) + ".jpg";
        ExportTexturePixelMap(context, texture, output.c_str(), number);
    } else {
        char name[NameSize] = {};
        // The search works on a copy because ExportOriginalTexture overwrites its buffer with the
        // picture's file name on success. With the base name brick, a library file brick.png gives
        // the output name brick.png, while the pixel map gives brick.jpg.
        CHTruncate(base.c_str(), name, NameSize);
        if (context.settings->originalTextures && ExportOriginalTexture(context, texture, name, number)) {
            output = name;
        } else {
            output = base + ".jpg";
            ExportTexturePixelMap(context, texture, output.c_str(), number);
        }
    }
    CHTruncate(output.c_str(), outputName, TextureNameBufferSize);
}

bool ExportOriginalTexture(ExportContext& context, const ModelerAPI::Texture& texture, char* name,
                           Int32 number) {
    ImageFileInfo picture;
    // The search has to come first, since it fills in the size that the other two tests read.
    // Width and height must both match: a picture of 512 by 512 is refused for a texture of 512 by
    // 256, and the caller then encodes the pixel map.
    if (!FindLibraryImage(context, name, picture) ||
        picture.width != static_cast<UInt32>(texture.GetPixelMapXSize()) ||
        picture.height != static_cast<UInt32>(texture.GetPixelMapYSize()))
        return false;
    context.writer->AddTextureFile(picture.mimeText, number, picture.fileName, picture.data);
    ++context.statistics.Tex;
    CHTruncate(picture.fileName, name, NameSize);
    return true;
}
