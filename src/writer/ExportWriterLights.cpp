// The LIGHTS record.
#include "CH/CH.h"
#include "ModelerAPI/Parameter.h"
#include "writer/ExportWriter.h"

// The record is a fixed head followed by a counted list of parameter records. The values are
// written as given, so the caller must already have scaled the lengths and turned the cone angles
// into degrees.
void ExportWriter::WriteLight(Int32 object, Int32 kind, const char* name, Int32 number,
                              const LightValues& values, const ModelerAPI::ParameterList& parameters) {
    file->WriteLong(object);
    file->WriteLong(kind);
    // Holds at most 255 bytes of the name and its NUL; a longer name is cut.
    char text[256];
    CHTruncate(name, text, sizeof text);
    WriteString(text);
    file->WriteLong(number);
    file->WriteDouble(values.red);
    file->WriteDouble(values.green);
    file->WriteDouble(values.blue);
    WritePoint(values.positionX, values.positionY, values.positionZ);
    WritePoint(values.targetX, values.targetY, values.targetZ);
    file->WriteLong(values.castsShadow ? 1 : 0);
    file->WriteDouble(values.attenuation);
    file->WriteDouble(values.radius);
    file->WriteDouble(values.coneAngle1);
    file->WriteDouble(values.coneAngle2);
    file->WriteDouble(values.angleFalloff);
    file->WriteDouble(values.minDistance);
    file->WriteDouble(values.maxDistance);
    file->WriteDouble(values.distanceFalloff);
    // The count announces how many parameter records follow, so the loop writes one for each
    // position, counted from 1, and skips none.
    file->WriteLong(parameters.GetParameterCount());
    for (Int32 position = 1; position <= parameters.GetParameterCount(); ++position) {
        // Without a key no text is replaced: a light's parameters carry the host's values.
        ModelerAPI::Parameter parameter;
        parameters.GetParameter(position, parameter);
        WriteParameter(parameter, "");
    }
}
