// What the benchmarks count of the script's own work, apart from the sim's:
// its heap allocations (the C library's made on its behalf included) and,
// under callgrind, the instructions it executes.
#pragma once

#include <cstdint>

namespace bench {

// Allocations (malloc, calloc, realloc, the aligned ones, and so every
// operator new) made so far while the script's own code ran, and in all.
// Counted in a build without AddressSanitizer (the benchmarks' release
// build): a sanitised one keeps its own allocator and reads 0.
uint64_t ScriptAllocations();
uint64_t AllAllocations();

// Instructions, counted by callgrind with collection off from the start
// (--collect-atstart=no) and switched on only while a count is open and the
// script's own code runs, so the sim's answers and the frame's hand-over are
// left out. `dumpBase` is the --callgrind-out-file given to valgrind: each
// count is read back from the dump it closes with.
bool UnderCallgrind();
void SetCallgrindOutput(const char* dumpBase);
void OpenCount();
// Closes the open count: the script's own instructions since it opened
// (0 when the dump could not be read, or named none of the host's functions). BRINECREST_BENCH_KEEP_DUMPS set in
// the environment keeps the dumps for callgrind_annotate.
uint64_t CloseCount();

}  // namespace bench
