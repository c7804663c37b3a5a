// Allocation counting by standing in for the C library's allocator (each
// entry forwards to glibc's own), instruction counting through callgrind's
// client requests at the script's boundary with the sim.
#include "bench/counting.h"

#include <valgrind/callgrind.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "sim/sim.h"

namespace {

uint64_t scriptAllocations = 0;
uint64_t allAllocations = 0;

[[maybe_unused]] void CountAllocation() {
    ++allAllocations;
    if (sim::ScriptOwnCodeRunning()) ++scriptAllocations;
}

bool countOpen = false;
bool collecting = false;  // callgrind's collection on the script's thread
std::string callgrindOutput;
int dumps = 0;

// On the script's thread, at each call into the host and each return. Every
// hand-over between the game and the script happens inside a host call, so
// collection is off whenever another thread runs.
void OnScriptBoundary(bool ownCodeRuns) {
    const bool collect = countOpen && ownCodeRuns;
    if (collect == collecting) return;
    CALLGRIND_TOGGLE_COLLECT;
    collecting = collect;
}

}  // namespace

// The glibc allocator under its own names; ASan brings its own allocator,
// which these would bypass, so a sanitised build keeps the C library's.
#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) noexcept {
    CountAllocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    CountAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
    CountAllocation();
    return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
void* memalign(size_t alignment, size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept {
    CountAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    CountAllocation();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}
#endif

namespace bench {

uint64_t ScriptAllocations() { return scriptAllocations; }
uint64_t AllAllocations() { return allAllocations; }

bool UnderCallgrind() { return RUNNING_ON_VALGRIND != 0; }

void SetCallgrindOutput(const char* dumpBase) { callgrindOutput = dumpBase; }

void OpenCount() {
    sim::SetScriptBoundaryHook(OnScriptBoundary);
    CALLGRIND_ZERO_STATS;
    countOpen = true;
}

namespace {

// The host's functions (the sim's side of every call, the platform's two)
// and the hook: what callgrind collects of them is the sliver on either side
// of a toggle, the measurement's and not the script's.
bool BoundaryFunction(const std::string& name) {
    static const char* const kNames[] = {"nativeInit(",     "nativePush64(",      "nativeCall(",
                                         "scriptWait(",     "GetTickCount64(",    "GetAsyncKeyState(",
                                         "(anonymous namespace)::OnScriptBoundary("};
    for (const char* prefix : kNames) {
        if (name.compare(0, std::strlen(prefix), prefix) == 0) return true;
    }
    return false;
}

// A function's name after "fn=" or "cfn=", whole or through callgrind's
// "(id) name" compression, whose ids hold across the dumps of a run.
std::string FunctionName(const std::string& field) {
    static std::map<std::string, std::string> names;  // "(id)" -> name
    const size_t close = field.find(')');
    // An id is digits: "(anonymous namespace)::..." is a whole name.
    if (field.empty() || field[0] != '(' || close == std::string::npos || close < 2 ||
        field.find_first_not_of("0123456789", 1) != close) {
        return field;
    }
    const std::string id = field.substr(0, close + 1);
    if (close + 1 < field.size()) names[id] = field.substr(close + 2);
    return names[id];
}

// The instructions of a dump outside the boundary functions: each function's
// own cost lines summed (a cost line after "calls=" is a call's inclusive
// cost, the callee's already).
uint64_t ScriptInstructions(FILE* dump, uint64_t& boundary) {
    int positions = 1;  // the fields before a cost line's count: "positions: line", or "instr line"
    bool excluded = false;
    bool afterCall = false;
    uint64_t total = 0;
    boundary = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, dump) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (text.compare(0, 10, "positions:") == 0) {
            positions = 0;
            for (size_t at = 10; (at = text.find_first_not_of(' ', at)) != std::string::npos;
                 at = text.find(' ', at)) {
                ++positions;
            }
        } else if (text.compare(0, 3, "fn=") == 0) {
            excluded = BoundaryFunction(FunctionName(text.substr(3)));
            afterCall = false;
        } else if (text.compare(0, 4, "cfn=") == 0) {
            FunctionName(text.substr(4));
        } else if (text.compare(0, 6, "calls=") == 0) {
            afterCall = true;
        } else if (!text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
                                     text[0] == '-' || text[0] == '*')) {
            // The first event's count follows the position fields.
            size_t at = 0;
            for (int field = 0; field < positions && at != std::string::npos; ++field) {
                at = text.find(' ', at);
                if (at != std::string::npos) at = text.find_first_not_of(' ', at);
            }
            if (at != std::string::npos && !afterCall) {
                const uint64_t cost = std::strtoull(text.c_str() + at, nullptr, 10);
                if (excluded) {
                    boundary += cost;
                } else {
                    total += cost;
                }
            }
            afterCall = false;
        }
    }
    return total;
}

}  // namespace

uint64_t CloseCount() {
    countOpen = false;
    CALLGRIND_DUMP_STATS_AT("brinecrest_bench");
    // callgrind numbers its dumps from 1 after the file name it was given.
    const std::string path = callgrindOutput + "." + std::to_string(++dumps);
    FILE* dump = std::fopen(path.c_str(), "r");
    if (dump == nullptr) return 0;
    uint64_t boundary = 0;
    uint64_t instructions = ScriptInstructions(dump, boundary);
    // Every frame leaves the script through scriptWait: a dump without a
    // boundary function was read wrong (its names or format changed), and its
    // count would take the sim's work for the script's.
    if (boundary == 0) instructions = 0;
    std::fclose(dump);
    if (std::getenv("BRINECREST_BENCH_KEEP_DUMPS") == nullptr) std::remove(path.c_str());
    return instructions;
}

}  // namespace bench
