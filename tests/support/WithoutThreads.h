// Runs work in a child process in which no thread can be started: the system refuses every thread
// start (a seccomp filter), so work that would start one fails instead, and a test can tell.
#pragma once

#include <functional>

namespace testsupport {

// The exit code of a forked child that refuses thread starts and then runs `work`, which gives the
// child's exit code (0 to 124). Throws when the child cannot be made or does not end normally.
int ExitCodeWithoutThreads(const std::function<int()>& work);

} // namespace testsupport
