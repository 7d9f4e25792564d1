// The walk over the lights of the kept elements, which the LIGHTS section and the photometric files
// of TEXTURES share, and the light types that the stream carries.
#pragma once

#include <optional>
#include <utility>

#include "ModelerAPI/Light.h"
#include "export/ModelWalk.h"

// The LIGHTS record's kind of a host light type; nothing for the types that the stream leaves out.
inline std::optional<Int32> LightKind(Int32 hostType) {
    switch (hostType) {
    case ModelerAPI::Light::PointLight:
        return 0;
    case ModelerAPI::Light::SpotLight:
        return 1;
    case ModelerAPI::Light::DirectionLight:
        return 2;
    default:
        return std::nullopt;
    }
}

// Calls work(light, objectNumber, lightNumber) for every light of every kept element, of every type.
// The object number is the element's ELEMENTS position: every kept element counts, with lights or
// without. The progress value and the cancel test come after every kept element.
template <typename Work>
void WalkElementLights(const ExportContext& context, Int32 elementCount, Work&& work) {
    Int32 objectNumber = 0;
    ModelerAPI::Light light;
    WalkModel(context, elementCount, CancelPolling::EveryKeptElement,
              [&](const ModelerAPI::Element& element, Int32) {
                  const Int32 lightCount = element.GetLightCount();
                  for (Int32 number = 1; number <= lightCount; ++number) {
                      element.GetLight(number, &light);
                      work(std::as_const(light), objectNumber, number);
                  }
                  ++objectNumber;
              });
}
