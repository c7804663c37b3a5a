// The floors' fingerprint and the writer of their source.
#include "bench/floors.h"

#include <cinttypes>
#include <cstring>
#include <string>

namespace bench {

// Ties a recorded steady frame to its generated floor: finds a floor by name in the compiled-in
// table, hashes a recorded call list, and prints the C++ source of such a table. WriteFloorSource
// stores CallsFingerprint's value in each row, so a later recording can be hashed the same way and
// compared with the row FindFloor returns. Changing the hash therefore makes floors already
// written mismatch until they are written again. Names must match exactly; one without a row gives
// null.
const FloorFrame* FindFloor(const char* name) {
    for (int i = 0; i < kFloorFrameCount; ++i) {
        if (std::strcmp(kFloorFrames[i].name, name) == 0) return &kFloorFrames[i];
    }
    return nullptr;
}

uint64_t CallsFingerprint(const std::vector<sim::Call>& calls) {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    const auto mix = [&h](uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    };
    for (const sim::Call& call : calls) {
        // Argument values stay out of the hash: a frame that passes other coordinates to the same
        // functions still matches its floor.
        mix(call.hash);
        mix(call.raw.size());
    }
    return h;
}

namespace {

std::string CString(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            // Always three octal digits, where C++ ends the escape, so a digit that follows stays
            // text: a newline and then 7 become \0127.
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

void WriteFloorSource(std::FILE* out, const std::vector<RecordedFrame>& frames) {
    std::fprintf(out,
                 "// Written by brinecrest_bench --write-floors from one recorded frame of each\n"
                 "// steady benchmark: the same game calls with constant arguments.\n"
                 "#include <cstdint>\n\n#include \"bench/floors.h\"\n#include \"host/host_library.h\"\n\n"
                 "namespace {\n\n"
                 "// Where the game writes an out-parameter's answer.\n"
                 "alignas(16) uint64_t answers[64];\n"
                 "const uintptr_t kAnswers = reinterpret_cast<uintptr_t>(answers);\n");
    for (size_t f = 0; f < frames.size(); ++f) {
        std::fprintf(out, "\n// %s: %zu calls\nvoid Floor%zu() {\n", frames[f].name, frames[f].calls.size(), f);
        for (const sim::Call& call : frames[f].calls) {
            std::fprintf(out, "    nativeInit(0x%016" PRIX64 "ull);  // %s\n", call.hash, call.role.c_str());
            for (size_t i = 0; i < call.raw.size(); ++i) {
                const sim::Value& arg = call.args[i];
                // A null string or pointer falls through to the last branch and is pushed as its
                // recorded raw value.
                if (arg.kind == 's' && !arg.isNull) {
                    std::fprintf(out, "    nativePush64(reinterpret_cast<uintptr_t>(%s));\n",
                                 CString(arg.text).c_str());
                } else if (arg.kind == 'p' && !arg.isNull) {
                    // The recorded address belonged to the recording process, so every non-null
                    // out-parameter is pointed at the generated file's one shared array instead.
                    std::fprintf(out, "    nativePush64(kAnswers);\n");
                } else {
                    std::fprintf(out, "    nativePush64(0x%" PRIX64 "ull);\n", call.raw[i]);
                }
            }
            std::fprintf(out, "    nativeCall();\n");
        }
        std::fprintf(out, "}\n");
    }
    std::fprintf(out, "\nconst bench::FloorFrame floors[] = {\n");
    for (size_t f = 0; f < frames.size(); ++f) {
        std::fprintf(out, "    {\"%s\", %zu, 0x%016" PRIX64 "ull, Floor%zu},\n", frames[f].name,
                     frames[f].calls.size(), CallsFingerprint(frames[f].calls), f);
    }
    std::fprintf(out,
                 "};\n\n}  // namespace\n\n"
                 "const bench::FloorFrame* const bench::kFloorFrames = floors;\n"
                 "const int bench::kFloorFrameCount = %zu;\n",
                 frames.size());
}

}  // namespace bench
