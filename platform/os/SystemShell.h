// What the add-on asks of the desktop: open a web address in the user's browser, and beep.
// The real shell starts `xdg-open`; tests and the host program can put another in its place.
#pragma once

#include <string>

#include "GS/Types.h"

namespace os {

class SystemShell {
public:
    virtual ~SystemShell() = default;
    // Starts the desktop's opener with the address as its one argument; false when it could not start.
    virtual bool StartOpener(const std::string& address) = 0;
    virtual void Beep(UInt32 type) = 0;
};

// The shell in use; the real one unless another was set.
SystemShell& CurrentShell();
// Puts a shell in place of the real one (null: the real one again); gives the one set before.
SystemShell* SetShell(SystemShell* shell);

} // namespace os

// The system calls of the add-on, in their own names. ShellExecuteA opens only http and https
// addresses with the verb "open"; anything else is refused and noted in the host's debug output.
// It gives a value above 32 when the opener started, as the system call does.
Int64 ShellExecuteA(void* window, const char* verb, const char* file, const char* parameters,
                    const char* directory, Int32 showMode);
bool MessageBeep(UInt32 type);
