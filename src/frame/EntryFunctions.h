// The add-on's four entry functions, which the host calls through the entry table.
#pragma once

#include "EntryTable.h"
#include "GS/Types.h"

// Fills the add-on's name (string list 32000 item 2) and description (item 4); returns 1.
Int32 DescribeAddOn(KHAddOnDescription* description);
// Registers the file type, then the menu; the first failing code, else 0.
GSErrCode RegisterAddOn();
// Installs the 3D save handler, then the menu handler; the first failing code, else 0.
GSErrCode Initialize();
// The add-on holds nothing between host calls: always 0.
GSErrCode ReleaseAddOn();
