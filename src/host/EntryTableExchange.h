// The add-on's side of the entry-table exchange: GetExportedFuncAddrs hands the host the entry
// functions, SetImportedFuncAddrs takes the host's function table.
#pragma once

#include "EntryTable.h"
#include "GS/Types.h"

struct AddOnEntryFunctions {
    Int32 (*describe)(KHAddOnDescription* description) = nullptr;
    GSErrCode (*registerAddOn)() = nullptr;
    GSErrCode (*initialize)() = nullptr;
    GSErrCode (*release)() = nullptr;
};

// The add-on's frame gives its entry functions once, when the deliverable is loaded. Until the host
// has handed over its table, describe answers 0 and the other three the host's general error, without
// calling them.
void SetAddOnEntryFunctions(const AddOnEntryFunctions& functions);
