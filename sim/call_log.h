// The call log: every game call the script made, with its frame, role name,
// decoded arguments and raw argument slots, so a failing test can print the
// calls that led to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// Argument kinds of the sim's own table:
//   i 32-bit signed   h model/stat hash   e entity handle   b boolean (0 or 1)
//   x handle of a blip, checkpoint or camera
//   m handle of a scaleform movie   r render target id (each its own numbering:
//     one may equal a blip's)
//   f 32-bit float    s text address      p out-parameter address
struct Value {
    char kind = 'i';
    int64_t integer = 0;    // i, h, e, b
    float real = 0.0f;      // f
    std::string text;       // s (empty for a null pointer, see isNull)
    bool isNull = false;    // s, p
    uintptr_t address = 0;  // s, p
    uint64_t serial = 0;    // e: which entity the handle named at the call (world.h), 0 for none
    // False for a declared argument the call did not push: the slot still
    // holds what an earlier call left there, and a handler reading it is an
    // error (NativeCall's accessors report it).
    bool pushed = true;

    int32_t Int() const { return static_cast<int32_t>(integer); }
    uint32_t Hash() const { return static_cast<uint32_t>(integer); }
    bool Bool() const { return integer != 0; }
    std::string Describe() const;
};

struct Call {
    int frame = 0;
    uint64_t hash = 0;
    std::string role;
    std::vector<Value> args;  // every declared argument, pushed or not
    std::vector<uint64_t> raw;  // the slots the call pushed
    std::string Describe() const;  // e.g. "frame 3: SetWaveScale(0.02)"
};

class CallLog {
public:
    void Add(Call call) { calls_.push_back(std::move(call)); }
    void Clear() { calls_.clear(); }
    const std::vector<Call>& All() const { return calls_; }
    std::vector<const Call*> CallsTo(const std::string& role) const;
    size_t CountOf(const std::string& role) const { return CallsTo(role).size(); }
    // Index of the first call to the role at or after `from`; Size() when none.
    size_t IndexOf(const std::string& role, size_t from = 0) const;
    // Role names in order, optionally only those in the filter.
    std::vector<std::string> Roles(const std::vector<std::string>& only = {}) const;
    // The last `count` calls, one per line.
    std::string Tail(size_t count) const;
    size_t Size() const { return calls_.size(); }

private:
    std::vector<Call> calls_;
};

}  // namespace sim
