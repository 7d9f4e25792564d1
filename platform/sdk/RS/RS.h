// The host's resource calls: items of string lists and dialog definitions from a resource module.
#pragma once

#include "GS/UniString.h"
#include "RS/ResourceModule.h"

namespace RS {

// The add-on's own resource module, which the host interface keeps for it; null until registered.
GSResModule OwnModule();
// Registers the add-on's own module (null forgets it) and gives the one registered before.
GSResModule SetOwnModule(GSResModule module);

} // namespace RS

// Reads item `item` (from 1) of string list `list` into text. False, with text emptied, when the
// module lacks the list or the item.
bool RSGetIndString(GS::UniString* text, Int32 list, Int32 item, GSResModule module = RS::OwnModule());
// The same into a C string buffer of textSize bytes (UTF-8), cut to fit with its terminating NUL.
bool RSGetIndString_ParamAdapter(char* text, Int32 textSize, Int32 list, Int32 item,
                                 GSResModule module = RS::OwnModule());
// The dialog definition `number`, none when the module lacks it.
std::optional<RS::DialogDefinition> RSGetDialog(Int32 number, GSResModule module = RS::OwnModule());
