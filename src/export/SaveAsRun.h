// The save-as run: the settings dialog, then the stream into the file that the host chose.
#pragma once

class ExportContext;

// Runs the settings dialog on the context's settings and, when the user confirmed them and they were
// stored, the export. Throws WRL::Cancel when they were not, and whatever ExportModel throws.
void ExportWithSettingsDialog(ExportContext& context);
