// The key state table. The callback may run outside the script fiber, so each
// field is atomic; a reader may still see the two fields of a slot from two
// different messages, which affects at most the one test being made.
#include "host/keyboard_state.h"

#include <atomic>
#include <iterator>

#include "data/key_controls.h"
#include "host/game_calls.h"
#include "host/platform.h"

ButtonBinding menuButtonBindings[kMenuButtonCount] = {
    kDefaultMenuButtons[kSelectButton], kDefaultMenuButtons[kBackButton],
    kDefaultMenuButtons[kUpButton], kDefaultMenuButtons[kDownButton]};
uint32_t contextKey = kDefaultContextKey;
int32_t contextControl = kDefaultContextControl;

namespace {

struct KeySlot {
    std::atomic<uint64_t> messageTime{0};
    std::atomic<int32_t> released{0};
};

KeySlot keyStateTable[kKeySlotCount];

}  // namespace

void OnKeyboardMessage(uint32_t key, uint16_t, uint8_t, int32_t, int32_t, int32_t, int32_t isUpNow) {
    if (key >= static_cast<uint32_t>(kKeySlotCount)) return;
    keyStateTable[key].messageTime.store(GetTickCount64(), std::memory_order_relaxed);
    keyStateTable[key].released.store(isUpNow, std::memory_order_relaxed);
}

bool IsKeyDown(uint32_t key) {
    if (key >= static_cast<uint32_t>(kKeySlotCount)) return false;
    const KeySlot& slot = keyStateTable[key];
    return GetTickCount64() < slot.messageTime.load(std::memory_order_relaxed) + kKeyHoldLimitMs &&
           slot.released.load(std::memory_order_relaxed) == 0;
}

namespace {

// What the script found held and keeps claimed until it is let go, at most
// one entry each: the menu buttons' keys and controls, the context key and
// control and the helm's exit control all fit.
struct HeldSource {
    uint32_t key;     // kNoKey for a control
    int32_t control;  // kNoControl for a key
    bool polled;      // a key read from the keyboard's state at this moment
};
constexpr int kHeldSlots = kMenuButtonCount * 3 + 3;
HeldSource heldSources[kHeldSlots];
int heldCount = 0;

void RememberHeld(const HeldSource& source) {
    for (int i = 0; i < heldCount; ++i)
        if (heldSources[i].key == source.key && heldSources[i].control == source.control) return;
    if (heldCount < kHeldSlots) heldSources[heldCount++] = source;
}

bool KeyPolledDown(uint32_t key) {
    return (static_cast<uint16_t>(GetAsyncKeyState(static_cast<int>(key))) & 0x8000u) != 0;
}

// One frame's claims, each control once: every control of the table and the
// own control of each binding (no more than the held slots) fit.
constexpr int kMostClaims = static_cast<int>(std::size(kKeyControlRows)) * kMostControlsOfAKey + kHeldSlots;
struct ClaimList {
    int32_t controls[kMostClaims];
    int count = 0;

    void Add(int32_t control) {
        if (control == kNoControl) return;
        for (int i = 0; i < count; ++i)
            if (controls[i] == control) return;
        if (count < kMostClaims) controls[count++] = control;
    }
    void AddRow(const KeyControlsRow& row) {
        for (int32_t control : row.controls)
            if (control != 0) Add(control);
    }
    void AddKey(uint32_t key) {
        if (key == kNoKey) return;
        if (const KeyControlsRow* row = ControlsOfKey(key)) AddRow(*row);
    }
    void AddKeysPressing(int32_t control) {
        if (control == kNoControl) return;
        for (const KeyControlsRow& row : kKeyControlRows)
            if (KeyPressesControl(row, control)) AddRow(row);
    }
    void Commit() const {
        for (int i = 0; i < count; ++i) DisableControlAction(kControlGroup, controls[i], true);
    }
};

}  // namespace

bool IsContextKeyPressed() {
    // Asked every frame a prompt shows, so the claim lasts as long as the prompt.
    const ButtonBinding context{contextKey, kNoKey, contextControl};
    ClaimBindings(&context, 1);
    if (ClaimedControlHeld(contextControl)) return true;
    if (!KeyPolledDown(contextKey)) return false;
    RememberHeld(HeldSource{contextKey, kNoControl, true});
    return true;
}

bool ContextKeysAreDefault() {
    return contextKey == kDefaultContextKey && contextControl == kDefaultContextControl;
}

namespace {

// Working out a set's claims walks the whole key table for every binding,
// many times the cost of the claims themselves, and the menus and prompts
// claim the same few sets every frame: each set's list is kept beside the
// bindings it came from and worked out again only when they change (a
// settings load), whoever changed them.
constexpr int kMostRememberedBindings = 1 + kMenuButtonCount;  // the menus' phone and buttons
constexpr int kRememberedSets = 4;  // a menu's, the context prompt's, the helm's exit, one spare

struct RememberedClaims {
    ButtonBinding bindings[kMostRememberedBindings];
    int bindingCount = 0;  // 0: empty
    ClaimList claims;

    bool Holds(const ButtonBinding* from, int count) const {
        if (count != bindingCount) return false;
        for (int i = 0; i < count; ++i)
            if (from[i].firstKey != bindings[i].firstKey || from[i].secondKey != bindings[i].secondKey ||
                from[i].control != bindings[i].control)
                return false;
        return true;
    }
};
RememberedClaims rememberedClaims[kRememberedSets];
int nextRememberedSet = 0;

void WorkOutClaims(const ButtonBinding* bindings, int count, ClaimList& claims) {
    // The bindings' own controls first, in their order.
    for (int i = 0; i < count; ++i) claims.Add(bindings[i].control);
    for (int i = 0; i < count; ++i) {
        claims.AddKey(bindings[i].firstKey);
        claims.AddKey(bindings[i].secondKey);
        claims.AddKeysPressing(bindings[i].control);
    }
}

}  // namespace

void ClaimBindings(const ButtonBinding* bindings, int count) {
    if (count <= 0 || count > kMostRememberedBindings) {
        ClaimList claims;
        WorkOutClaims(bindings, count, claims);
        claims.Commit();
        return;
    }
    for (const RememberedClaims& set : rememberedClaims) {
        if (!set.Holds(bindings, count)) continue;
        set.claims.Commit();
        return;
    }
    RememberedClaims& set = rememberedClaims[nextRememberedSet];
    nextRememberedSet = (nextRememberedSet + 1) % kRememberedSets;
    for (int i = 0; i < count; ++i) set.bindings[i] = bindings[i];
    set.bindingCount = count;
    set.claims = ClaimList{};
    WorkOutClaims(bindings, count, set.claims);
    set.claims.Commit();
}

void ClaimControl(int32_t control) {
    const ButtonBinding alone{kNoKey, kNoKey, control};
    ClaimBindings(&alone, 1);
}

bool ClaimedControlHeld(int32_t control) {
    if (control == kNoControl || !IsDisabledControlPressed(kControlGroup, control)) return false;
    RememberHeld(HeldSource{kNoKey, control, false});
    return true;
}

bool ClaimedKeyHeld(uint32_t key) {
    if (key == kNoKey || !IsKeyDown(key)) return false;
    RememberHeld(HeldSource{key, kNoControl, false});
    return true;
}

void KeepHeldControlsClaimed() {
    if (heldCount == 0) return;
    ClaimList claims;
    for (int i = 0; i < heldCount; ++i) {
        claims.Add(heldSources[i].control);
        claims.AddKey(heldSources[i].key);
        claims.AddKeysPressing(heldSources[i].control);
    }
    claims.Commit();
    int kept = 0;
    for (int i = 0; i < heldCount; ++i) {
        const HeldSource& source = heldSources[i];
        const bool held = source.control != kNoControl ? IsDisabledControlPressed(kControlGroup, source.control)
                          : source.polled              ? KeyPolledDown(source.key)
                                                       : IsKeyDown(source.key);
        if (held) heldSources[kept++] = source;
    }
    heldCount = kept;
}

void ForgetHeldControls() { heldCount = 0; }
