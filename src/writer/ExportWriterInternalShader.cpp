// The SHADERS_INTERNAL record: the material's texture with its placement, then its surface values.
#include <string>

#include "ModelerAPI/Model.h"
#include "host/ExportSettings.h"
#include "writer/AngleUnits.h"
#include "writer/ExportWriter.h"

// The record has two layouts: a false with no texture fields, or a true followed by the name, the
// angle, two sizes and four flags. Both then go on with a true and thirteen doubles. The first
// flag alone tells a reader which layout it has, so the order of the fields must not change.
void ExportWriter::WriteInternalShader(Int32 materialNumber, const char* textureFileName) {
    ModelerAPI::Material material;
    model->GetMaterial(
        ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, materialNumber, -2), &material);
    // textureFileName must not be null, since its first byte is read here; an empty name selects
    // the layout without a texture.
    if (!settings->exportTextures || textureFileName[0] == '\0') {
        file->WriteBool(false);
    } else {
        ModelerAPI::AttributeIndex textureIndex(ModelerAPI::AttributeIndex::TextureIndex);
        material.GetTextureIndex(textureIndex);
        ModelerAPI::Texture texture;
        model->GetTexture(textureIndex, &texture);
        // The name of the embedded file when the texture has one, so that the importer finds it.
        const TextureData* embedded = FindTextureByIndex(textureIndex.GetIndex());
        // The lookup finds only files that AddTextureFile has already pushed, so embedding must
        // come before this record; otherwise the caller's name is written.
        const std::string name = embedded != nullptr ? OutputFileName(*embedded) : textureFileName;
        file->WriteBool(true);
        WriteString(name.c_str());
        // Radians become degrees: a quarter turn, about 1.5708, is written as 90.
        file->WriteDouble(material.GetTextureRotationAngle() * DegreesPerRadian);
        file->WriteDouble(texture.GetXSize());
        file->WriteDouble(texture.GetYSize());
        file->WriteBool(texture.IsBumpMapPattern());
        file->WriteBool(texture.IsTransparentPattern());
        file->WriteBool(texture.IsMirroredInX());
        file->WriteBool(texture.IsMirroredInY());
    }
    file->WriteBool(true);
    const ModelerAPI::Color emission = material.GetEmissionColor();
    const ModelerAPI::Color specular = material.GetSpecularColor();
    for (const double value :
         {material.GetTransparency(), material.GetTransparencyAttenuation(),
          material.GetEmissionAttenuation(), emission.red, emission.green, emission.blue,
          material.GetAmbientReflection(), material.GetDiffuseReflection(), material.GetShining(),
          material.GetSpecularReflection(), specular.red, specular.green, specular.blue})
        file->WriteDouble(value);
}
