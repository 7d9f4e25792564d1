// One export run over the context: the header, every section in the stream's order, the trailer.
#pragma once

class ExportContext;

// Writes the complete stream. A user cancel ends it with a new WRL::Cancel, any other failure with
// GS::GeneralException; the progress window is closed either way. The caller deletes the file then.
void ExportModel(ExportContext& context);

// The header, with the export file's name and the project's name.
void ExportHeader(ExportContext& context);
