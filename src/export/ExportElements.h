// The ELEMENTS section: one record per kept element; placed objects and lamps also carry their
// library part's name, placement, sizes and heights.
#pragma once

#include "ACAPI/Database.h"
#include "ACAPI/LibraryParts.h"

class ExportContext;

void ExportElements(ExportContext& context);

// The library part's a and b and both "ZZYZX" heights, 1.0 where they cannot be had. False when the
// element's extra data cannot be read.
bool GetObjectSizes(const ExportContext& context, const API_Element& element, const API_LibPart& libPart,
                    double* libraryA, double* libraryB, double* height, double* libraryHeight);

// Overwrites the 256-byte name with the lamp's "TAVO_item_no" text when it has one.
bool GetLampItemNumber(const ExportContext& context, const API_Element& element, Int32 libPartIndex,
                       char* name);
