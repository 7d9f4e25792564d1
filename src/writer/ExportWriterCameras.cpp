// The CAMERASETS and CAMERAS records, and the camera-set table through which cameras name their set.
#include <cstdio>

#include "CH/CH.h"
#include "writer/ExportWriter.h"

void ExportWriter::WriteCameraSet(const API_Guid& guid, const GS::UniString& name) {
    cameraSets.Push(guid);
    WriteString(name.ToCStr().Get());
}

// The first set with this GUID wins; -1 when no CAMERASETS record carries it.
Int32 ExportWriter::CameraSetPosition(const API_Guid& guid) const {
    for (UIndex position = 0; position < cameraSets.GetSize(); ++position)
        if (cameraSets[position] == guid)
            return static_cast<Int32>(position);
    return -1;
}

void ExportWriter::WriteCamera(const char* typeName, Int32 number, const CameraView& view,
                               const API_Guid& cameraSetGuid, const API_Guid& cameraGuid) {
    const Int32 cameraSet = CameraSetPosition(cameraSetGuid);
    char text[256];
    CHTruncate(typeName, text, sizeof text);
    WriteString(text);
    file->WriteLong(number);
    const GS::Guid guid = ToGSGuid(cameraGuid);
    if (guid.IsNull())
        text[0] = '\0';
    else
        std::snprintf(text, sizeof text, "{%s}", guid.ToUniString().ToCStr().Get());
    WriteCString(text);
    WritePoint(view.eyeX, view.eyeY, view.eyeZ);
    WritePoint(view.targetX, view.targetY, view.targetZ);
    file->WriteDouble(view.angle1);
    file->WriteDouble(view.angle2);
    file->WriteLong(cameraSet);
}
