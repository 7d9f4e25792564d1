// A light of a model element, with its shape, colour and extra parameters.
#pragma once

#include "GS/Types.h"
#include "LightRecord.h"
#include "ModelerAPI/Color.h"
#include "ModelerAPI/Vector.h"
#include "ModelerAPI/Vertex.h"

namespace ModelerAPI {

class ParameterList;

class Light {
public:
    enum Type : Int32 {
        AmbientLight = KH_LIGHT_AMBIENT,
        PointLight = KH_LIGHT_POINT,
        DirectionLight = KH_LIGHT_DIRECTION,
        SpotLight = KH_LIGHT_SPOT,
        SunLight = KH_LIGHT_SUN,
        AreaLight = KH_LIGHT_AREA,
    };

    // The host's light type: one of Type, or any other value the host uses.
    Int32 GetType() const { return record.type; }
    Color GetColor() const { return Color{record.color[0], record.color[1], record.color[2]}; }
    Vertex GetPosition(CoordinateSystem system = CoordinateSystem::World) const;
    Vector GetDirection(CoordinateSystem system = CoordinateSystem::World) const;
    double GetMaxDistance() const { return record.maxDistance; }
    double GetMinDistance() const { return record.minDistance; }
    double GetDistanceFalloff() const { return record.distanceFalloff; }
    double GetAngleFalloff() const { return record.angleFalloff; }
    // Radians from the light's axis: half the cone's opening.
    double GetFalloffAngle1() const { return record.falloffAngle1; }
    double GetFalloffAngle2() const { return record.falloffAngle2; }
    double GetRadius() const { return record.radius; }
    bool CastsShadow() const { return record.castsShadow != 0; }
    void GetExtraParameters(ParameterList& parameters) const;

    // In the host's model: the number of the light's element and the light's number in it, from 1;
    // 0 for a light never filled.
    Int32 GetElementNumber() const { return element; }
    Int32 GetLightNumber() const { return number; }

private:
    friend class Element;
    Int32 element = 0;
    Int32 number = 0;
    KHLight record{};
};

} // namespace ModelerAPI
