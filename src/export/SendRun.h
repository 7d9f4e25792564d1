// The send run: the stream into the context's file, then the file handed to Cinema 4D and the user told.
#pragma once

class ExportContext;

// Obtains the Cinema 4D executable (WRL::Cancel when there is none), writes the stream, closes the
// file, starts or activates Cinema 4D with it and shows the notices. A path that cannot be made, or
// an executable that cannot be started, is reported in an alert instead of the finish notice; the
// complete stream stays either way. Throws whatever ExportModel throws.
void SendToCinema4D(ExportContext& context);
