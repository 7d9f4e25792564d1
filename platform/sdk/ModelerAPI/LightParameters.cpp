// A light's extra parameters, which the host keeps with the parameters of materials.
#include "ModelerAPI/Light.h"
#include "ModelerAPI/Parameter.h"

namespace ModelerAPI {

void Light::GetExtraParameters(ParameterList& parameters) const {
    parameters = number != 0 ? ParameterList(KHParameterOwner{KH_PARAMETERS_OF_LIGHT, element, number})
                             : ParameterList();
}

} // namespace ModelerAPI
