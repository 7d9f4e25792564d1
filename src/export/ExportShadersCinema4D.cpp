/*
 * Passes the number of every material that the walk gives to the writer, which looks up the
 * parameters itself, and counts one ShC4D per call.
 */
#include "export/ExportShadersCinema4D.h"

#include "ModelerAPI/Model.h"
#include "export/ExportContext.h"
#include "export/NumberedWalk.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

void ExportShadersCinema4D(ExportContext& context) {
    WalkNumbered(context, Resources::Cinema4DShadersTitle, context.model->GetMaterialCount(),
                 [&](Int32 number) {
                     context.writer->WriteMaterialParameters(number);
                     ++context.statistics.ShC4D;
                 });
}
