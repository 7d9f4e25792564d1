#include "export/ExportCameraSets.h"

#include "ACAPI/Cameras.h"
#include "export/ElementListWalk.h"
#include "export/ExportContext.h"
#include "host/ExportSettings.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

void ExportCameraSets(ExportContext& context) {
    if (!context.settings->exportCameras)
        return;
    GS::Array<API_Guid> guids;
    const GSErrCode listed = ACAPI_GetElementList(API_CameraSetID, &guids);
    // The phase opens whether or not the list could be had: its maximum is what the list holds.
    OpenSectionPhase(context, Resources::CameraSetsTitle, static_cast<Int32>(guids.GetSize()));
    WalkElementList(guids, listed, [&](const API_Element& set) {
        context.writer->WriteCameraSet(set.header.guid, GS::UniString(set.cameraSet.name));
        ++context.statistics.CameraSet;
    });
}
