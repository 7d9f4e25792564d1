// Starting a program that outlives the call: never through a shell, never waited for.
//
// Both starts run the program detached: in a session of its own, with standard input on /dev/null
// and none of the caller's other files, and it is the system's to reap, so that neither a wait nor
// a zombie is left to the caller. Each argument is passed as it is. Both give 0 once the program
// runs, else the errno of the failure.
#pragma once

#include <string>
#include <vector>

namespace os {

// Starts the program file at `path` with `arguments` as its argv[1...]. The path must be absolute:
// any other is refused with EINVAL, so that a file that the user chose is never looked for in PATH
// nor read against whatever the working folder is.
int StartProgramFile(const std::string& path, const std::vector<std::string>& arguments);

// Starts the program `name`, looked for in the folders of PATH as a shell would, but without one.
// A name that holds a slash is refused with EINVAL: a location is StartProgramFile's.
int StartProgramByName(const std::string& name, const std::vector<std::string>& arguments);

} // namespace os
