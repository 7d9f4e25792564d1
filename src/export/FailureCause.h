// The cause of a failed export run, for the host's debug output: the run itself reports only the
// general failure, and a full disk must be told from a damaged model.
#pragma once

// Writes one line "Kubro_export:: The export failed: TYPE: MESSAGE (code N)" for the exception
// being handled (N is 0 for one that carries no code); called only inside a catch block. Never
// throws: the run's own failure must go on.
void ReportFailureCause() noexcept;
