// The add-on's own version: written into the stream's header and compared by the update check.
#pragma once

inline constexpr const char* AddOnVersion = "2.62";
