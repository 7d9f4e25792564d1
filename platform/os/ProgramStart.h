// Starting a program that outlives the call: never through a shell, never waited for.
#pragma once

#include <string>
#include <vector>

namespace os {

// Starts `program` with `arguments` as its argv[1...], each passed as it is. A program named without
// a slash is looked for in the folders of PATH, as a shell would, but no shell is involved.
// The program runs detached: in a session of its own, with standard input on /dev/null and none
// of the caller's other files, and it is the system's to reap, so that neither a wait nor a
// zombie is left to the caller. Gives 0 once the program runs, else the errno of the failure.
int StartDetached(const std::string& program, const std::vector<std::string>& arguments);

} // namespace os
