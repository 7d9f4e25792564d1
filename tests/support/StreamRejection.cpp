/*
 * Passes only if the reader throws a StreamError at exactly the given offset; `what` names the
 * damage in the failure message.
 */
#include "StreamRejection.h"

#include <gtest/gtest.h>

#include "StreamReader.h"

namespace testsupport {

void ExpectRejectedAt(const std::vector<unsigned char>& bytes, std::size_t offset, const char* what) {
    try {
        streamreader::ReadStream(bytes);
        ADD_FAILURE() << what << " was accepted";
    } catch (const streamreader::StreamError& error) {
        EXPECT_EQ(error.Offset(), offset) << what << ": " << error.what();
    }
}

} // namespace testsupport
