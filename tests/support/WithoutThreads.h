// Runs work on a thread of its own that can start no thread: the system refuses every thread start
// from it (a seccomp filter, which binds that thread alone), so work that would start one fails
// instead, and a test can tell. The rest of the process, such as a test's servers, runs as before.
#pragma once

#include <functional>

namespace testsupport {

// What `work` gives, run on a new thread that refuses thread starts. Throws what `work` throws, or
// when the system refuses the filter.
int ResultWithoutThreadStarts(const std::function<int()>& work);

} // namespace testsupport
