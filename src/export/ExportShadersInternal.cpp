/*
 * Walks the model's materials and gives the writer each one's number together with the output file
 * name of its texture. The names come from context.textureNames, which ExportTextures fills, so
 * that section has to run first; while the array is empty, every material gets an empty name.
 */
#include "export/ExportShadersInternal.h"

#include "CH/CH.h"
#include "ModelerAPI/Model.h"
#include "export/ExportContext.h"
#include "export/ExportTextures.h"
#include "export/NumberedWalk.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

// The output file name that TEXTURES chose for the material's texture; empty when it has none.
void TextureFileNameOf(const ExportContext& context, const ModelerAPI::Material& material, char* name) {
    name[0] = '\0';
    ModelerAPI::AttributeIndex textureIndex(ModelerAPI::AttributeIndex::TextureIndex);
    material.GetTextureIndex(textureIndex);
    const Int32 texture = textureIndex.GetIndex();
    // Texture numbers start at 1 and the array at 0: texture 3 reads entry 2 and needs at least
    // three names. A number outside that range leaves the name empty.
    if (textureIndex.IsValid() && texture > 0 &&
        static_cast<USize>(texture - 1) < context.textureNames.GetSize())
        CHTruncate(context.textureNames[static_cast<UIndex>(texture - 1)].ToCStr(), name,
                   TextureNameBufferSize);
}

} // namespace

void ExportShadersInternal(ExportContext& context) {
    ModelerAPI::Material material;
    char textureFileName[TextureNameBufferSize];
    WalkNumbered(
        context, Resources::InternalShadersTitle, context.model->GetMaterialCount(), [&](Int32 number) {
            context.model->GetMaterial(
                ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, number, -2), &material);
            TextureFileNameOf(context, material, textureFileName);
            context.writer->WriteInternalShader(number, textureFileName);
            ++context.statistics.ShInt;
        });
}
