// The two runs of the benchmark binary beside the wall-clock benchmarks.
#pragma once

namespace bench {

// Records a frame of each steady benchmark and writes its floor's source to
// `path` (left untouched when unchanged). 0 on success.
int WriteFloors(const char* path);
// Under callgrind: prints each steady frame's and each operation's own
// instructions, game calls and allocations, a steady frame against its
// floor; 1 when a steady frame is over its bound or allocates. `only`, when
// not empty, keeps the benchmarks whose name holds it.
int CountInstructions(const char* callgrindOutput, const char* only);

}  // namespace bench
