// The sim's own table of game functions, written from what the script relies
// on and independently of the product's game-call layer, so that a wrong hash
// in the product is caught rather than mirrored. One row per function: hash,
// role name, argument kinds (see call_log.h) and the handler that acts on the
// world model. Rows live in sim/natives/*.cpp, one file per domain; a domain
// is added by listing its table in native_table.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/call_log.h"
#include "sim/world.h"

namespace sim {

// What a handler sees of one call: the decoded arguments, and the result
// slots it fills (32-bit values and floats at byte 0, positions at 0, 8, 16).
// Every declared argument can be read; one the call did not push reads as
// whatever an earlier call left in its slot, as in the game, and the read is
// reported as an error.
struct NativeCall {
    const Call& call;
    uint64_t* result;

    const Value& Arg(size_t i) const;
    int32_t Int(size_t i) const { return Arg(i).Int(); }
    uint32_t Hash(size_t i) const { return Arg(i).Hash(); }
    bool Bool(size_t i) const { return Arg(i).Bool(); }
    float Float(size_t i) const { return Arg(i).real; }
    const std::string& Text(size_t i) const { return Arg(i).text; }
    bool IsNull(size_t i) const { return Arg(i).isNull; }
    template <typename T>
    T* Out(size_t i) const {
        return reinterpret_cast<T*>(Arg(i).address);
    }
    Vec3 Position(size_t first) const { return Vec3{Float(first), Float(first + 1), Float(first + 2)}; }

    void ReturnInt(int32_t value) const;
    // An entity handle given to the script: from now on the script may name it.
    void ReturnEntity(int32_t handle) const;
    void ReturnBool(bool value) const { ReturnInt(value ? 1 : 0); }
    void ReturnFloat(float value) const;
    void ReturnVector(const Vec3& value) const;
    void ReturnText(const char* text) const;
};

using NativeHandler = void (*)(const NativeCall&);

struct NativeDef {
    uint64_t hash;
    const char* role;
    const char* kinds;  // one letter per parameter the game declares (all of them)
    NativeHandler handler;  // null: the model does not cover this call yet (a loud failure)
};

struct NativeTable {
    const NativeDef* rows;
    size_t count;
};

template <size_t N>
constexpr NativeTable TableOf(const NativeDef (&rows)[N]) {
    return NativeTable{rows, N};
}

// A handler for calls whose only effect the model keeps is the log entry.
void RecordOnly(const NativeCall&);

const NativeDef* FindNative(uint64_t hash);
const NativeDef* FindNativeByRole(const std::string& role);

// Domain tables (sim/natives/*.cpp).
NativeTable CoreNatives();
NativeTable EntityNatives();
NativeTable MapNatives();
NativeTable ScreenNatives();
NativeTable RenderNatives();
NativeTable BlipNatives();
NativeTable WaterNatives();

}  // namespace sim
