// The add-on's own resources: every string list and dialog definition, as data compiled into each
// deliverable, with the variants of the build's host generation.
#pragma once

#include <string>
#include <vector>

#include "RS/ResourceModule.h"

namespace Resources {

const RS::ResourceModule& Module();
// Makes Module() the add-on's own resource module. Called by the code that reads the resources, not
// from a static initialiser: a link that takes the add-on's objects from a static library would drop
// an object that nothing references, and its initialiser with it.
void RegisterOwnModule();

// The parts of the module, one file each.
std::vector<std::string> StringList(Int32 number);
RS::DialogDefinition SettingsDialog(); // 32505
RS::DialogDefinition UpdateDialog();   // 32550
RS::DialogDefinition FinishNotice();   // 32560
RS::DialogDefinition DirectNotice();   // 32570

// A dialog button as this build places it: the older layout puts buttons 2 higher and 4 taller.
RS::Rect ButtonRect(Int16 x, Int16 y, Int16 width, Int16 height);

} // namespace Resources
