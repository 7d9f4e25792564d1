#include "export/ExportCameras.h"

#include "ACAPI/Cameras.h"
#include "export/CoordinateTransform.h"
#include "export/ElementListWalk.h"
#include "export/ExportContext.h"
#include "host/ExportSettings.h"
#include "host/ResourceStrings.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

constexpr UIndex CameraTypeName = 22;      // "Camera": a floor plan camera
constexpr UIndex CurrentViewTypeName = 23; // "ACCamera": the 3D window's view

// The eye and the target as stream points; the angles as the host gives them.
CameraView ViewOf(const ExportContext& context, const API_PerspectiveValues& perspective) {
    const CoordinateTransform transform(context);
    const StreamPoint eye = transform(perspective.eyeX, perspective.eyeY, perspective.eyeHeight);
    const StreamPoint target = transform(perspective.targetX, perspective.targetY, perspective.targetHeight);
    return CameraView{
        eye.x, eye.y, eye.z, target.x, target.y, target.z, perspective.viewCone, perspective.rollAngle};
}

// The current view's angles go out as the projection settings give them: unlike a camera
// element's, they are degrees already.
void ExportCurrentView(ExportContext& context) {
    API_ProjectionSettings projection;
    if (ACAPI_Get3DProjectionSettings(&projection) != NoError || !projection.isPerspective)
        return;
    const GS::UniString::CStr typeName = context.strings->elementTypeNames[CurrentViewTypeName].ToCStr();
    context.writer->WriteCamera(typeName.Get(), 0, ViewOf(context, projection.perspective), API_Guid(),
                                API_Guid());
    ++context.statistics.Camera;
}

} // namespace

void ExportCameras(ExportContext& context) {
    if (context.settings->exportCurrentCamera)
        ExportCurrentView(context);
    if (!context.settings->exportCameras)
        return;
    GS::Array<API_Guid> guids;
    const GSErrCode listed = ACAPI_GetElementList(API_CameraID, &guids);
    OpenSectionPhase(context, Resources::CamerasTitle, static_cast<Int32>(guids.GetSize()));
    const GS::UniString::CStr typeName = context.strings->elementTypeNames[CameraTypeName].ToCStr();
    Int32 number = 0;
    WalkElementList(guids, listed, [&](const API_Element& camera) {
        CameraView view = ViewOf(context, camera.camera.perspective);
        view.angle1 *= DegreesPerRadian;
        view.angle2 *= DegreesPerRadian;
        context.writer->WriteCamera(typeName.Get(), ++number, view, camera.camera.cameraSetGuid,
                                    camera.header.guid);
        ++context.statistics.Camera;
    });
}
