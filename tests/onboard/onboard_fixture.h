// What the life-on-board tests share: an owned yacht built at anchorage 12
// with the guests a test asks for, the places of the jacuzzi as the build
// captured them, the context key, and the call log read per ped.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "onboard/jacuzzi.h"
#include "persistence/yacht_record.h"
#include "sim/entities.h"
#include "tests/support/harness.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"
#include "world/yacht_spawn.h"

namespace onboard_test {

// The one dictionary the yacht keeps claimed: the bartender's loop.
inline constexpr const char* kBartenderDict = "anim@mini@yacht@bar@drink@IDLE_A";
// The jacuzzi's prompts with the default keys.
using ::kEnterHelp;
using ::kExitHelp;

inline sim::Vec3 AsVec(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }
inline sim::Vec3 Place(int seat) { return AsVec(yachtPositions.jacuzziSeatPos[seat]); }
inline sim::Vec3 Centre() { return AsVec(yachtPositions.jacuzziCentrePos); }
inline sim::Vec3 Offset(const sim::Vec3& at, float dx, float dy, float dz) {
    return sim::Vec3{at.x + dx, at.y + dy, at.z + dz};
}

// Frames from a clip's start to the first frame whose progress reads 0.99 or
// more, with the sim's clip length (4000 ms) and frame step.
inline int FramesToClipEnd() {
    constexpr int kClipMs = 4000;
    int frames = 1;
    while (static_cast<double>(frames * sim::kDefaultFrameMs) < 0.99 * kClipMs) ++frames;
    return frames;
}

// The draws the build makes for the jacuzzi party: a guest (of the first
// model, with the first dictionary) at each place in `guests`, the rest free.
inline void QueueGuestDraws(const std::set<int>& guests) {
    for (int seat = 1; seat <= kJacuzziSeatCount; ++seat) {
        if (guests.count(seat) == 0) {
            sim::random::Queue({99});
            continue;
        }
        sim::random::Queue({0, 1, 1});
    }
}

// The calls made since `from`, to one role, that name `entity` first.
inline std::vector<const sim::Call*> CallsOn(const std::string& role, int32_t entity, size_t from = 0) {
    std::vector<const sim::Call*> found;
    const std::vector<sim::Call>& all = sim::Log().All();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].role == role && !all[i].args.empty() && all[i].args[0].Int() == entity) found.push_back(&all[i]);
    return found;
}

class OnBoardTest : public harness::ScriptTest {
protected:
    // An owned yacht of this model (0 ORION, 1 PISCES, 2 AQUARIUS) at anchorage
    // 12, hull heading 0, with guests at `guests` (never on an ORION).
    void Build(int32_t model, const std::set<int>& guests = {}) {
        yachtRecord.owned = 1;
        yachtRecord.model = model;
        if (model != 0) QueueGuestDraws(guests);
        ASSERT_TRUE(RunOnScript([] { SpawnYacht(); }));
        yachtSpawned = true;
    }

    static void RunFrame() { sim::RunFrame(); }
    static void HoldContextKey(bool held) { sim::SetControlPressed(2, 74, held); }
    // The help texts of the frame that just ended.
    static const std::vector<std::string>& Help() { return sim::LastFrame().helpTexts; }
};

}  // namespace onboard_test
