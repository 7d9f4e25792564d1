// The exit statuses of kubro-host.
#pragma once

namespace simhost {

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1;
constexpr int ExitCancelled = 2;
constexpr int ExitUsage = 64;

} // namespace simhost
