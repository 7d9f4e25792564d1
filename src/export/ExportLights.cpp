/*
 * Turns the lights that the element walk yields into light records, or does nothing when the
 * settings leave lights out. Each light's type is first mapped to a stream kind, and a light
 * without one is dropped. For the rest, the host's values are converted and go to the writer
 * together with the light's extra parameters.
 */
#include "export/ExportLights.h"

#include "ModelerAPI/Parameter.h"
#include "export/CoordinateTransform.h"
#include "export/ElementLightWalk.h"
#include "host/ExportSettings.h"
#include "host/ResourceStrings.h"
#include "resources/ResourceIds.h"
#include "writer/ExportWriter.h"

namespace {

constexpr UIndex LightName = 21; // "Light"

LightValues ValuesOf(const ExportContext& context, const ModelerAPI::Light& light) {
    const CoordinateTransform transform(context);
    const ModelerAPI::Color color = light.GetColor();
    const ModelerAPI::Vertex position = light.GetPosition(ModelerAPI::CoordinateSystem::World);
    const ModelerAPI::Vector direction = light.GetDirection(ModelerAPI::CoordinateSystem::World);
    const double maxDistance = light.GetMaxDistance();
    const double minDistance = light.GetMinDistance();
    // These three stay unscaled for the attenuation below: a maximum of 10, a minimum of 2 and a
    // falloff of 1 give 1 / (1 * (8 * 0.5 - 2) + 1), a third.
    const double distanceFalloff = light.GetDistanceFalloff();
    const StreamPoint at = transform(position.x, position.y, position.z);
    // The target: the position moved along the direction, as the host holds it, by the reach.
    const StreamPoint target = transform.Moved(position.x, position.y, position.z, direction.x * maxDistance,
                                               direction.y * maxDistance, direction.z * maxDistance);

    LightValues values;
    values.red = color.red;
    values.green = color.green;
    values.blue = color.blue;
    values.positionX = at.x;
    values.positionY = at.y;
    values.positionZ = at.z;
    values.targetX = target.x;
    values.targetY = target.y;
    values.targetZ = target.z;
    values.castsShadow = light.CastsShadow();
    // The importer's formula, from the unscaled distances; a divisor of 0 gives infinity.
    values.attenuation = 1.0 / (distanceFalloff * ((maxDistance - minDistance) * 0.5 - minDistance) + 1.0);
    values.radius = light.GetRadius();
    // Turned from radians to degrees and doubled: pi / 8 goes out as 45.
    values.coneAngle1 = light.GetFalloffAngle1() * DegreesPerRadian * 2;
    values.coneAngle2 = light.GetFalloffAngle2() * DegreesPerRadian * 2;
    values.angleFalloff = light.GetAngleFalloff();
    // The distances themselves go out scaled, unlike those in the attenuation.
    values.minDistance = transform.Length(minDistance);
    values.maxDistance = transform.Length(maxDistance);
    values.distanceFalloff = distanceFalloff;
    return values;
}

} // namespace

bool WriteLightRecord(ExportContext& context, const ModelerAPI::Light& light, Int32 objectNumber,
                      const char* name, Int32 lightNumber) {
    // Decided before the count is raised, so the statistics hold only lights that are passed to
    // the writer.
    const std::optional<Int32> kind = LightKind(light.GetType());
    if (!kind)
        return false;
    ++context.statistics.Lights;
    const LightValues values = ValuesOf(context, light);
    ModelerAPI::ParameterList parameters;
    light.GetExtraParameters(parameters);
    context.writer->WriteLight(objectNumber, *kind, name, lightNumber, values, parameters);
    return true;
}

void ExportLights(ExportContext& context) {
    if (!context.settings->exportLights)
        return;
    const Int32 elementCount = context.model->GetElementCount();
    OpenSectionPhase(context, Resources::LightsTitle, elementCount);
    // Kept in a local for the whole walk, because the pointer from Get refers to text that this
    // object holds.
    const GS::UniString::CStr name = context.strings->elementTypeNames[LightName].ToCStr();
    // The light numbers come from the walk, not from the count of records written, so the result
    // of WriteLightRecord is not needed here.
    WalkElementLights(context, elementCount,
                      [&](const ModelerAPI::Light& light, Int32 objectNumber, Int32 number) {
                          WriteLightRecord(context, light, objectNumber, name.Get(), number);
                      });
}
