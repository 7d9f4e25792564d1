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
constexpr double DegreesPerRadian = 57.29577951308232;

LightValues ValuesOf(const ExportContext& context, const ModelerAPI::Light& light) {
    const double scale = context.settings->exportScale;
    const OriginOffset& offset = context.originOffset;
    const ModelerAPI::Color color = light.GetColor();
    const ModelerAPI::Vertex position = light.GetPosition(ModelerAPI::CoordinateSystem::World);
    const ModelerAPI::Vector direction = light.GetDirection(ModelerAPI::CoordinateSystem::World);
    const double maxDistance = light.GetMaxDistance();
    const double minDistance = light.GetMinDistance();
    const double distanceFalloff = light.GetDistanceFalloff();
    const StreamPoint at = CoordinateTransform(context)(position.x, position.y, position.z);

    LightValues values;
    values.red = color.red;
    values.green = color.green;
    values.blue = color.blue;
    values.positionX = at.x;
    values.positionY = at.y;
    values.positionZ = at.z;
    // The target: the position moved along the direction, as the host holds it, by the reach.
    values.targetX = (position.x + offset.x + direction.x * maxDistance) * scale;
    values.targetY = (position.y + offset.y + direction.y * maxDistance) * scale;
    values.targetZ = (position.z + direction.z * maxDistance) * scale;
    values.castsShadow = light.CastsShadow();
    // The importer's formula, from the unscaled distances; a divisor of 0 gives infinity.
    values.attenuation = 1.0 / (distanceFalloff * ((maxDistance - minDistance) * 0.5 - minDistance) + 1.0);
    values.radius = light.GetRadius();
    values.coneAngle1 = light.GetFalloffAngle1() * DegreesPerRadian * 2;
    values.coneAngle2 = light.GetFalloffAngle2() * DegreesPerRadian * 2;
    values.angleFalloff = light.GetAngleFalloff();
    values.minDistance = minDistance * scale;
    values.maxDistance = maxDistance * scale;
    values.distanceFalloff = distanceFalloff;
    return values;
}

} // namespace

bool WriteLightRecord(ExportContext& context, const ModelerAPI::Light& light, Int32 objectNumber,
                      const char* name, Int32 lightNumber) {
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
    const GS::UniString::CStr name = context.strings->elementTypeNames[LightName].ToCStr();
    WalkElementLights(context, elementCount,
                      [&](const ModelerAPI::Light& light, Int32 objectNumber, Int32 number) {
                          WriteLightRecord(context, light, objectNumber, name.Get(), number);
                      });
}
