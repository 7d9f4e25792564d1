/*
 * Writes one class record for each id in this generation's element type list, in list order, with
 * the name that the host gives for the type.
 */
#include "export/ExportClasses.h"

#include "ACAPI/Database.h"
#include "export/ExportContext.h"
#include "export/SectionProgress.h"
#include "host/Generation.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

// Never polled for a cancel: the section is short and asks the host nothing slow.
void ExportClasses(ExportContext& context) {
    OpenSectionPhase(context, Resources::ClassTitle, Generation::ElementTypeProgressMaximum());
    for (const Int32 typeId : Generation::ElementTypeIds())
        WriteClassRecord(context, typeId);
}

void WriteClassRecord(ExportContext& context, Int32 typeId) {
    API_ElemType type;
    type.typeID = typeId;
    GS::UniString name;
    // A type that the host cannot name still gets its record, so the count, which is also the
    // progress value, advances once per id.
    if (ACAPI_GetElementTypeName(type, name) == NoError)
        context.writer->WriteClass(typeId, name.ToCStr().Get());
    else
        context.writer->WriteClass(typeId, "Unknown");
    ++context.statistics.Class;
    SetSectionValue(context.statistics.Class);
}
