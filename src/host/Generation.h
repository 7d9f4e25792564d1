// Everything that differs between the builds for host API generations 21 to 29.
// Each deliverable fixes its generation in one translation unit; the rest of the add-on asks here.
#pragma once

#include <span>

#include "GS/Types.h"

namespace Generation {

// The host API generation of this build.
Int32 Number();

// The version word of the entry table: generation x 65536 + the interface revision.
UInt32 EntryVersionWord();
// The API number of the entry table: generation x 1000.
Int32 ApiNumber();

// The element type ids that the CLASS section writes, in order, and the maximum of its progress phase.
std::span<const Int32> ElementTypeIds();
Int32 ElementTypeProgressMaximum();

// Whether the SHADERS_RGB head starts with the largest material attribute index (otherwise with the
// number of material attributes).
bool MaterialHeadHasLargestIndex();

// The mask with which an element's extra data is read.
UInt64 ExtraDataMask();

// Host error names: the name of a code that the host does not define, and the two names that the
// builds for 21 to 23 spell with a "FORELEM" ending.
const char* UnknownErrorName();
const char* BadPropertyErrorName();
const char* BadClassificationErrorName();

// Resources: what separates the lines of a resource text of several lines.
const char* ResourceLineBreak();
// Whether the dialogs use the older layout: buttons 2 higher and 4 taller, and a '&' of a group box
// label written doubled.
bool OlderDialogLayout();
// The style word of the texture quality's integer edit in the export settings dialog.
Int32 QualityEditStyle();

} // namespace Generation
