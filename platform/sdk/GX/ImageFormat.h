// Tells a picture's file type from its first bytes.
#pragma once

#include <cstddef>

#include "FTM/FileType.h"

namespace GX {

// The bytes needed to tell every type that has a signature.
constexpr std::size_t ImageSignatureBytes = 16;

// The type whose signature starts the bytes; FTM::UnknownType when none does (a Targa file has none).
FTM::TypeID TypeOfSignature(const unsigned char* head, std::size_t size);

} // namespace GX
