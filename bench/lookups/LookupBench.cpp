// kubro-lookup-bench: the lookups of the stream reader, of kubro-dump's extraction and of the
// export's embedded-file table at sizes where a walk per record would show.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
