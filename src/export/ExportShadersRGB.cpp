/*
 * Writes two integers, the head number and the materials type, then walks the model's materials
 * and names each through NameMaterial before the writer gets it. When the host cannot list its
 * material attributes, nothing is written, not even the two integers, and no progress phase opens.
 */
#include "export/ExportShadersRGB.h"

#include <algorithm>

#include "ACAPI/Attributes.h"
#include "ModelerAPI/Model.h"
#include "export/ExportContext.h"
#include "export/MaterialNaming.h"
#include "export/SectionProgress.h"
#include "host/ExportSettings.h"
#include "host/Generation.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

// The head's first number, from the host's material attributes; false when the host cannot list them.
bool ReadMaterialHead(Int32* head) {
    GS::Array<API_Attribute> attributes;
    if (ACAPI::GetAttributesByType(API_MaterialID, attributes) != NoError)
        return false;
    // The head is the number of attributes or the largest index among them, depending on the
    // host's generation: indices 1, 2 and 7 give 3 or 7. An empty list gives 0 either way.
    if (!Generation::MaterialHeadHasLargestIndex()) {
        *head = static_cast<Int32>(attributes.GetSize());
        return true;
    }
    *head = 0;
    for (const API_Attribute& attribute : attributes)
        *head = std::max(*head, attribute.index);
    return true;
}

} // namespace

void ExportShadersRGB(ExportContext& context) {
    Int32 head = 0;
    if (!ReadMaterialHead(&head))
        return;
    ExportWriter& writer = *context.writer;
    writer.WriteInteger(head);
    writer.WriteInteger(context.settings->materialsType);

    const Int32 materialCount = context.model->GetMaterialCount();
    OpenSectionPhase(context, Resources::MaterialsTitle, materialCount);
    ModelerAPI::Material material;
    for (Int32 number = 1; number <= materialCount; ++number) {
        context.model->GetMaterial(
            ModelerAPI::AttributeIndex(ModelerAPI::AttributeIndex::MaterialIndex, number, -2), &material);
        const MaterialNaming naming = NameMaterial(material);
        writer.WriteMaterial(number, naming.name, naming.reference, naming.kind);
        ++context.statistics.Sh;
        SetSectionValue(number);
        ThrowIfCanceled();
    }
}
