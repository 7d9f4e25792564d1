/*
 * Builds, copies and prints the exception objects and routes their heap memory through
 * MemoryManager. HeapCopy uses the class's operator new, so making a copy can itself throw
 * OutOfMemoryException.
 */
#include "GS/Exceptions.h"

#include <cstdio>

#include "GS/MemoryManager.h"
#include "GS/OChannel.h"

namespace GS {

// Null texts become empty strings, because a std::string cannot be built from a null pointer. Of
// the cause only the type name is kept, so the causing exception need not outlive this one.
GSException::GSException(const char* message, const char* fileName, UInt32 lineNumber,
                         const GSException* causedBy, GSErrCode errorCode)
    : message(message != nullptr ? message : ""), fileName(fileName != nullptr ? fileName : ""),
      lineNumber(lineNumber), errorCode(errorCode), cause(causedBy != nullptr ? causedBy->TypeName() : "") {}

GSException::~GSException() = default;

void* GSException::operator new(std::size_t size) {
    return MemoryManager::Allocate(size, 0, true);
}
void GSException::operator delete(void* memory) noexcept {
    MemoryManager::Free(memory);
}

GSException* GSException::HeapCopy() const {
    return new GSException(*this);
}

void GSException::Print(OChannel& channel) const {
    char line[64];
    const int length = std::snprintf(line, sizeof line, " (line %u, code %d)\n", lineNumber, errorCode);
    const std::string text = std::string(TypeName()) + ": " + message + " " + fileName;
    channel.WriteBin(text.data(), static_cast<USize>(text.size()));
    channel.WriteBin(line, static_cast<USize>(length));
}

GSException* RootException::HeapCopy() const {
    return new RootException(*this);
}
GSException* NullPointerException::HeapCopy() const {
    return new NullPointerException(*this);
}
GSException* OutOfMemoryException::HeapCopy() const {
    return new OutOfMemoryException(*this);
}
GSException* GeneralException::HeapCopy() const {
    return new GeneralException(*this);
}

} // namespace GS
