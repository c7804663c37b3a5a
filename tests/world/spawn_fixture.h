// What the yacht world's tests share: a spawn run on the script fiber, and a
// model of where the game puts something attached to the hull, written from
// the game's rules (offset turned by the hull's heading), not from the
// product's tables.
#pragma once

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "persistence/yacht_record.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "tests/support/harness.h"
#include "world/yacht_entities.h"
#include "world/yacht_spawn.h"

namespace world_test {

// Anchorage 12, the record's default.
inline constexpr const char* kDefaultSection = "apa_yacht_grp04_3";
inline const sim::Vec3 kDefaultAnchorage{-1605.07f, -1872.46f, 5.42f};

inline uint32_t MarkerModel() { return sim::Joaat("prop_golf_ball"); }

class SpawnTest : public harness::ScriptTest {
protected:
    bool Spawn() { return RunOnScript([] { SpawnYacht(); }); }
};

// Live entities attached directly to parent, in creation order.
inline std::vector<const sim::Entity*> AttachedTo(int32_t parent) {
    std::vector<const sim::Entity*> found;
    for (const sim::Entity* e : sim::LiveEntities())
        if (e->attachment.parent == parent) found.push_back(e);
    return found;
}

// Where the game places an offset (x, y, z) of a hull at `at` facing `heading`.
inline sim::Vec3 OnHull(const sim::Vec3& at, double heading, double x, double y, double z) {
    const double a = heading * 3.14159265358979323846 / 180.0;
    return sim::Vec3{static_cast<float>(at.x + x * std::cos(a) - y * std::sin(a)),
                     static_cast<float>(at.y + x * std::sin(a) + y * std::cos(a)), static_cast<float>(at.z + z)};
}

inline void ExpectNear(const sim::Vec3& actual, const sim::Vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Runs through the call log and checks that at every create call the script
// holds a claim on exactly the model it creates from, and on nothing at the end.
inline void ExpectEachModelClaimedOnlyWhileUsed() {
    std::set<uint32_t> claims;
    for (const sim::Call& call : sim::Log().All()) {
        if (call.role == "RequestModel") claims.insert(call.args[0].Hash());
        if (call.role == "SetModelAsNoLongerNeeded") claims.erase(call.args[0].Hash());
        const bool create = call.role == "CreateObjectNoOffset" || call.role == "CreateVehicle" || call.role == "CreatePed";
        if (!create) continue;
        const uint32_t model = call.args[call.role == "CreatePed" ? 1 : 0].Hash();
        EXPECT_EQ(claims, std::set<uint32_t>{model}) << call.Describe();
    }
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

}  // namespace world_test
