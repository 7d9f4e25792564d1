/*
 * Wraps a host error code and a short description in an exception, prefixing the message with its
 * source.
 */
#include "ModelerAPI/HostFailure.h"

#include <string>

#include "GS/Exceptions.h"

namespace ModelerAPI {

void ThrowHostFailure(const char* what, KHErr code) {
    const std::string message = std::string("model reader: ") + what;
    throw GS::GeneralException(message.c_str(), __FILE__, __LINE__, code);
}

} // namespace ModelerAPI
