/*
 * Sends debug text to the host through one function, WriteToHost, whether it comes as raw bytes
 * over the channel or as a printf-style call.
 */
#include "DB/DB.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "ACAPI/HostConnection.h"

namespace {

void WriteToHost(const std::string& text) {
    ACAPI::HostCall<&KHHostFunctions::environment, &KHEnvironmentFunctions::debugOutput>(text.c_str());
}

class DebugChannel : public GS::OChannel {
public:
    GSErrCode WriteBin(const char* data, USize size) override {
        WriteToHost(std::string(data, size));
        return NoError;
    }
};

DebugChannel debugChannel;

} // namespace

GS::OChannel& dbChannel = debugChannel;

void DBPrintf(const char* format, ...) {
    if (format == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The measuring pass uses up `arguments`, so the writing pass needs its own copy.
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length > 0) {
        std::string text(static_cast<std::size_t>(length), '\0');
        // The extra byte lets vsnprintf write its NUL over the string's own terminator.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
        WriteToHost(text);
    }
    va_end(again);
}
