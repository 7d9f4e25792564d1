// The add-on's version text: in the stream's header, in the settings dialog, and compared by the
// update check.
#pragma once

inline constexpr const char* AddOnVersionText = "2.62";
