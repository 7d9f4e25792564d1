// The host library's exception classes.
#pragma once

#include <cstddef>
#include <string>

#include "GS/Types.h"

namespace GS {

// Defines an exception hierarchy joined by virtual inheritance. One shared GSException holds the
// message, place, code and cause, while the derived classes add only their type name and a
// matching HeapCopy. Code that holds a GSException reference can therefore print or copy the real
// type through virtual calls.
class OChannel;

class GSException {
public:
    GSException(const char* message = nullptr, const char* fileName = nullptr, UInt32 lineNumber = 0,
                const GSException* causedBy = nullptr, GSErrCode errorCode = 0);
    GSException(const GSException&) = default;
    GSException& operator=(const GSException&) = default;
    virtual ~GSException();

    // Exceptions live in the host's memory manager, so that a deleting destructor gives the memory back
    // there.
    static void* operator new(std::size_t size);
    // As the destructor is virtual, a delete through a GSException pointer passes the start of the
    // whole object here, even where the virtual base lies at another address.
    static void operator delete(void* memory) noexcept;

    virtual const char* TypeName() const { return "GSException"; }
    // A derived class must override this to copy its own type; without that, the copy would be
    // sliced down to a base.
    virtual GSException* HeapCopy() const;
    virtual void Print(OChannel& channel) const;

    const std::string& GetMessage() const { return message; }
    const std::string& GetFileName() const { return fileName; }
    UInt32 GetLineNumber() const { return lineNumber; }
    GSErrCode GetErrorCode() const { return errorCode; }
    const std::string& GetCause() const { return cause; }

private:
    std::string message;
    std::string fileName;
    UInt32 lineNumber = 0;
    GSErrCode errorCode = 0;
    std::string cause; // the type name of the causing exception, when there was one
};

// A virtual base is initialised by the most derived class, so the GSException arguments below
// count only when the object made is a plain RootException.
class RootException : public virtual GSException {
public:
    RootException(const char* message = nullptr, const char* fileName = nullptr, UInt32 lineNumber = 0,
                  GSErrCode errorCode = 0)
        : GSException(message, fileName, lineNumber, nullptr, errorCode) {}
    const char* TypeName() const override { return "RootException"; }
    GSException* HeapCopy() const override;
};

// The concrete failures: each is constructed as the most derived class of its virtual bases.
#define KUBRO_GS_EXCEPTION(Name, defaultCode)                                                                \
    class Name : public virtual RootException {                                                              \
    public:                                                                                                  \
        Name(const char* message = nullptr, const char* fileName = nullptr, UInt32 lineNumber = 0,           \
             GSErrCode errorCode = defaultCode)                                                              \
            : GSException(message, fileName, lineNumber, nullptr, errorCode),                                \
              RootException(message, fileName, lineNumber, errorCode) {}                                     \
        const char* TypeName() const override { return #Name; }                                              \
        GSException* HeapCopy() const override;                                                              \
    };

// A GeneralException made with only a message hands -7003 straight to GSException, and
// GetErrorCode() returns it. The macro merely declares HeapCopy, so a class added here also needs
// a definition in Exceptions.cpp.
KUBRO_GS_EXCEPTION(NullPointerException, -50)
KUBRO_GS_EXCEPTION(OutOfMemoryException, -108)
KUBRO_GS_EXCEPTION(GeneralException, -7003)

#undef KUBRO_GS_EXCEPTION

} // namespace GS
