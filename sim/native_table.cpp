// Dispatch of the game calls: nativeInit/nativePush64/nativeCall collect one
// call, decode it against the table, log it and run its handler. The fake is
// stricter than the game: a 32-bit argument with a non-zero high half, a
// boolean other than 0 or 1, more arguments than the function declares, a
// handler's read of a declared argument the call did not push, an unknown
// hash or a call on a deleted entity (other than asking whether it exists)
// is reported as an error that fails the test. A call that pushes fewer
// arguments than declared is taken, as the game takes it. The result slots hold junk
// wherever the handler writes nothing, so a result read wider than it was
// written (a 32-bit value read as 64 bits) shows.
#include "sim/native_table.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "sim/sim.h"

namespace sim {

namespace {

const std::vector<NativeTable>& Domains() {
    static const std::vector<NativeTable> domains = {
        CoreNatives(), EntityNatives(), MapNatives(), ScreenNatives(), RenderNatives(), BlipNatives(), WaterNatives(),
    };
    return domains;
}

const std::map<uint64_t, const NativeDef*>& ByHash() {
    static const std::map<uint64_t, const NativeDef*> index = [] {
        std::map<uint64_t, const NativeDef*> m;
        for (const NativeTable& t : Domains())
            for (size_t i = 0; i < t.count; ++i) {
                if (m.count(t.rows[i].hash)) std::fprintf(stderr, "sim: hash listed twice: %s\n", t.rows[i].role);
                m[t.rows[i].hash] = &t.rows[i];
            }
        return m;
    }();
    return index;
}

// What the bytes of a result slot hold before the handler writes: never 0 or
// 1 in either half, so a wide read of a boolean or handle is wrong at once.
constexpr uint64_t kJunk = 0xA5C3A5C3A5C3A5C3ull;

// The host's call context has one argument stack for all calls, and
// nativeInit resets only its argument count: a slot the script does not push
// keeps the value an earlier call left in it (see the public reimplementation
// Give-Two/ScriptHookV, Scripting/NativeInvoker.h: scrNativeCallContext::Reset
// sets the argument and data counts to 0 and leaves the shared NativeArgStack
// of 32 slots as it is).
constexpr size_t kArgumentSlots = 32;
struct Pending {
    bool open = false;
    uint64_t hash = 0;
    size_t count = 0;
    uint64_t slots[kArgumentSlots];
};
Pending pending;
uint64_t resultSlots[4];

void FillWithJunk() {
    for (uint64_t& slot : resultSlots) slot = kJunk;
}
void ResetPending() {
    pending.open = false;
    pending.hash = 0;
    pending.count = 0;
    for (uint64_t& slot : pending.slots) slot = kJunk;
}

// Only the existence test may name an entity that was deleted.
// A handle the game has handed to another entity since the script got it,
// or one the script knows is gone: even asking whether it exists would
// answer for whoever holds it next.
bool NamesAnEntityHandedOn(const Call& call) {
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (call.args[i].kind != 'e' || !call.args[i].pushed || call.args[i].Int() == 0) continue;
        if (!StaleForScript(call.args[i].Int())) continue;
        ReportError(call.role + " on #" + std::to_string(call.args[i].Int()) + " (argument " + std::to_string(i + 1) +
                    "): the script's entity of that handle is gone (the script had learned so, or the game has "
                    "given the handle to another)");
        return true;
    }
    return false;
}

bool NamesADeletedEntity(const Call& call) {
    if (NamesAnEntityHandedOn(call)) return true;
    if (call.role == "DoesEntityExist") return false;
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (call.args[i].kind != 'e' || !call.args[i].pushed) continue;
        const Entity* e = FindEntity(call.args[i].Int());
        if (e != nullptr && !e->exists) {
            ReportError(call.role + " on #" + std::to_string(call.args[i].Int()) + " (argument " +
                        std::to_string(i + 1) + "), which was deleted");
            return true;
        }
    }
    return false;
}

std::string HashText(uint64_t hash) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "0x%016llX", static_cast<unsigned long long>(hash));
    return buffer;
}

// Text arguments are read from the script's memory; a cap keeps a wild
// pointer to unterminated memory from running away.
std::string ReadText(uint64_t address, bool& isNull) {
    isNull = address == 0;
    if (isNull) return {};
    const char* text = reinterpret_cast<const char*>(static_cast<uintptr_t>(address));
    return std::string(text, strnlen(text, 4096));
}

bool Decode(const NativeDef& def, Call& call) {
    const size_t declared = std::strlen(def.kinds);
    if (call.raw.size() > declared) {
        ReportError(std::string(def.role) + ": " + std::to_string(call.raw.size()) + " arguments pushed, " +
                    std::to_string(declared) + " declared");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < declared; ++i) {
        Value v;
        v.kind = def.kinds[i];
        v.pushed = i < call.raw.size();
        const uint64_t slot = pending.slots[i];
        if (!v.pushed) {
            // Decoded as the game would see it, without the checks of a pushed value.
            const uint32_t low = static_cast<uint32_t>(slot);
            v.address = static_cast<uintptr_t>(slot);
            v.integer = v.kind == 'h' ? static_cast<int64_t>(low) : static_cast<int64_t>(static_cast<int32_t>(low));
            std::memcpy(&v.real, &low, sizeof v.real);
            call.args.push_back(std::move(v));
            continue;
        }
        switch (v.kind) {
            case 's':
                v.address = static_cast<uintptr_t>(slot);
                v.text = ReadText(slot, v.isNull);
                break;
            case 'p':
                v.address = static_cast<uintptr_t>(slot);
                v.isNull = slot == 0;
                break;
            default: {
                if ((slot >> 32) != 0) {
                    ReportError(std::string(def.role) + ": argument " + std::to_string(i + 1) +
                                " has a non-zero high half (" + HashText(slot) + ")");
                    ok = false;
                }
                const uint32_t low = static_cast<uint32_t>(slot);
                if (v.kind == 'f') {
                    std::memcpy(&v.real, &low, sizeof v.real);
                } else if (v.kind == 'h') {
                    v.integer = low;
                } else {
                    v.integer = static_cast<int32_t>(low);
                }
                if (v.kind == 'b' && low > 1) {
                    ReportError(std::string(def.role) + ": boolean argument " + std::to_string(i + 1) + " is " +
                                std::to_string(low));
                    ok = false;
                }
            }
        }
        call.args.push_back(std::move(v));
    }
    return ok;
}

}  // namespace

const Value& NativeCall::Arg(size_t i) const {
    static const Value kNone;
    if (i >= call.args.size()) {
        ReportError(call.role + " reads argument " + std::to_string(i + 1) + ", which it does not declare");
        return kNone;
    }
    const Value& v = call.args[i];
    if (!v.pushed)
        ReportError(call.role + " reads argument " + std::to_string(i + 1) + ", which the call did not push (" +
                    std::to_string(call.raw.size()) + " of " + std::to_string(call.args.size()) +
                    " pushed; the slot holds " + HashText(pending.slots[i]) + " from an earlier call)");
    return v;
}

void NativeCall::ReturnInt(int32_t value) const { std::memcpy(result, &value, sizeof value); }
void NativeCall::ReturnEntity(int32_t handle) const {
    HandToScript(handle);
    ReturnInt(handle);
}
void NativeCall::ReturnFloat(float value) const { std::memcpy(result, &value, sizeof value); }
void NativeCall::ReturnVector(const Vec3& value) const {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(result);
    std::memcpy(bytes + 0, &value.x, sizeof value.x);
    std::memcpy(bytes + 8, &value.y, sizeof value.y);
    std::memcpy(bytes + 16, &value.z, sizeof value.z);
}
void NativeCall::ReturnText(const char* text) const {
    const uint64_t address = reinterpret_cast<uintptr_t>(text);
    std::memcpy(result, &address, sizeof address);
}

void RecordOnly(const NativeCall&) {}

const NativeDef* FindNative(uint64_t hash) {
    auto it = ByHash().find(hash);
    return it == ByHash().end() ? nullptr : it->second;
}

const NativeDef* FindNativeByRole(const std::string& role) {
    for (const auto& [hash, def] : ByHash())
        if (role == def->role) return def;
    return nullptr;
}

namespace host {

void NativeInit(uint64_t hash) {
    if (pending.open) ReportError("nativeInit(" + HashText(hash) + ") while the call " + HashText(pending.hash) + " was still open");
    pending.open = true;
    pending.hash = hash;
    pending.count = 0;
}

void NativePush64(uint64_t value) {
    if (!pending.open) ReportError("nativePush64 without nativeInit");
    if (pending.count == kArgumentSlots) {
        ReportError("nativePush64: more than " + std::to_string(kArgumentSlots) + " arguments");
        return;
    }
    pending.slots[pending.count++] = value;
}

uint64_t* NativeCall() {
    FillWithJunk();
    if (!pending.open) {
        ReportError("nativeCall without nativeInit");
        return resultSlots;
    }
    pending.open = false;
    Call call;
    call.frame = FrameNumber();
    call.hash = pending.hash;
    call.raw.assign(pending.slots, pending.slots + pending.count);
    const NativeDef* def = FindNative(pending.hash);
    if (def == nullptr) {
        call.role = "unknown " + HashText(pending.hash);
        ReportError("the game has no function " + HashText(pending.hash) + " (" + std::to_string(call.raw.size()) +
                    " arguments)");
        MutableLog().Add(std::move(call));
        return resultSlots;
    }
    call.role = def->role;
    const bool decoded = Decode(*def, call);
    for (Value& v : call.args)
        if (v.kind == 'e') v.serial = SerialOf(v.Int());
    MutableLog().Add(call);
    if (!decoded || NamesADeletedEntity(MutableLog().All().back())) return resultSlots;
    if (def->handler == nullptr) {
        ReportError(std::string(def->role) + " is not modelled by the simulated game yet");
        return resultSlots;
    }
    def->handler(sim::NativeCall{MutableLog().All().back(), resultSlots});
    return resultSlots;
}

void ResetNatives() {
    ResetPending();
    FillWithJunk();
}

}  // namespace host

}  // namespace sim
