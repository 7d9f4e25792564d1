// Any bytes either read as a stream or are refused with a StreamError; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <span>

#include "StreamReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        const nlohmann::json stream = streamreader::ReadStream(std::span<const unsigned char>(data, size));
        // As kubro-dump prints it: the host's C texts may be no UTF-8.
        (void)stream.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        (void)streamreader::Summary(stream);
    } catch (const streamreader::StreamError&) {
    }
    return 0;
}
