// The export run: its sections in stream order. Adding a section: see the checklist at the head of
// docs/stream-format.md.
#include "export/ExportModel.h"

#include "ACAPI/Database.h"
#include "CH/CH.h"
#include "GS/Exceptions.h"
#include "ModelerAPI/Model.h"
#include "export/ExportBoundingBox.h"
#include "export/ExportCameraSets.h"
#include "export/ExportCameras.h"
#include "export/ExportClasses.h"
#include "export/ExportContext.h"
#include "export/ExportElements.h"
#include "export/ExportLayers.h"
#include "export/ExportLights.h"
#include "export/ExportMeshes.h"
#include "export/ExportShadersCinema4D.h"
#include "export/ExportShadersInternal.h"
#include "export/ExportShadersRGB.h"
#include "export/ExportStories.h"
#include "export/ExportTextures.h"
#include "export/FailureCause.h"
#include "host/ApiErrorName.h"
#include "host/Cancel.h"
#include "host/ErrorCodes.h"
#include "host/ExportSettings.h"
#include "host/HostAdapter.h"
#include "host/MaterialsType.h"
#include "host/ResourceStrings.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

constexpr USize HeaderTextSize = 1024;

void ReadOriginOffset(ExportContext& context) {
    if (!context.settings->useOffsetCoords)
        return;
    const GSErrCode error = HostGetLocationOffset(&context.originOffset.x, &context.originOffset.y);
    if (error != NoError) {
        ReportDebug("Error: Cannot get offset: #%s\n", ApiErrorName(&error));
        context.originOffset = OriginOffset();
    }
}

// The phases that the progress window is told of. The sections open theirs under their own
// conditions, so the number opened can differ.
Int32 PhaseCount(const ExportContext& context) {
    const ExportSettings& settings = *context.settings;
    const Int32 materialsType = settings.materialsType;
    Int32 phases = 9;
    if (materialsType > OnlyColorMaterials &&
        (settings.exportTextures || materialsType == Cinema4DEngineMaterials)) {
        phases = context.model->GetTextureCount() != 0 ? 11 : 9;
        if (materialsType == Cinema4DEngineMaterials)
            phases += 2;
    }
    if (settings.exportLights)
        phases += 2;
    if (settings.exportCameras)
        phases += 2;
    return phases;
}

void ExportSections(ExportContext& context) {
    const Int32 materialsType = context.settings->materialsType;
    ExportHeader(context);
    ExportBoundingBox(context);
    ExportShadersRGB(context);
    ExportTextures(context);
    if (materialsType > OnlyColorMaterials)
        ExportShadersInternal(context);
    if (materialsType == Cinema4DEngineMaterials)
        ExportShadersCinema4D(context);
    ExportClasses(context);
    ExportStories(context);
    ExportLayers(context);
    ExportElements(context);
    ExportMeshes(context);
    ExportLights(context);
    ExportCameraSets(context);
    ExportCameras(context);
    context.writer->WriteStatistics(context.statistics);
    // A stream whose bytes did not all reach the file must not pass for a finished one.
    context.writer->Finish();
}

// A copy of the text as a C string, cut at a character boundary to fit the header's 1024 bytes.
void HeaderText(const GS::UniString& text, char (&buffer)[HeaderTextSize]) {
    CHTruncate(text.ToCStr().Get(), buffer, HeaderTextSize);
}

} // namespace

void ExportModel(ExportContext& context) {
    ReadOriginOffset(context);
    ProgressInit(&context.strings->progressTexts[Resources::ProgressWindowTitle], PhaseCount(context),
                 nullptr);
    try {
        ExportSections(context);
    } catch (const WRL::Cancel&) {
        ProgressClose();
        throw WRL::Cancel(nullptr, nullptr, 0, WRL::Cancel::ErrorCode);
    } catch (...) {
        ReportFailureCause();
        ProgressClose();
        throw GS::GeneralException(nullptr, nullptr, 0, ErrorCodes::GeneralFailure);
    }
    ProgressClose();
}

void ExportHeader(ExportContext& context) {
    IO::Name fileName;
    if (context.saveParams.saveFileIOName != nullptr)
        fileName = *context.saveParams.saveFileIOName;
    fileName.DeleteExtension();
    char exportName[HeaderTextSize];
    char projectName[HeaderTextSize];
    HeaderText(fileName.ToString(), exportName);
    HeaderText(context.settings->projectName.ToString(), projectName);
    context.writer->WriteHeader(exportName, projectName);
}
