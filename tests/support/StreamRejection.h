// Checks that the stream reader refuses a damaged stream at the byte where it goes wrong.
#pragma once

#include <cstddef>
#include <vector>

namespace testsupport {

void ExpectRejectedAt(const std::vector<unsigned char>& bytes, std::size_t offset, const char* what);

} // namespace testsupport
