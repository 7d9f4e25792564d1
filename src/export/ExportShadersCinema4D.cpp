#include "export/ExportShadersCinema4D.h"

#include "ModelerAPI/Model.h"
#include "export/ExportContext.h"
#include "export/NumberedWalk.h"
#include "writer/ExportWriter.h"

namespace {

constexpr Int32 Cinema4DShadersTitle = 6;

} // namespace

void ExportShadersCinema4D(ExportContext& context) {
    WalkNumbered(context, Cinema4DShadersTitle, context.model->GetMaterialCount(), [&](Int32 number) {
        context.writer->WriteMaterialParameters(number);
        ++context.statistics.ShC4D;
    });
}
