// The simulated game refuses what a careless script would get away with in
// a lax fake: models it does not have, entities from models not in memory,
// calls on deleted entities, results read wider than written, and a map
// section's hull taken for staying when its removal is under way.
#include <cstring>

#include "host/game_calls.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/water.h"
#include "tests/support/harness.h"

namespace {

using harness::ScriptTest;

constexpr Hash kHull = 0x4FCAD2E0;
constexpr Hash kJacuzzi = 0x98B5E3D4;
constexpr Hash kCaptain = 0xC85F0A88;
constexpr Hash kMaverick = 0x9D0450CA;
constexpr const char* kSection = "apa_yacht_grp04_3";

class StrictGameTest : public ScriptTest {
protected:
    // Takes the errors the game saw since the last call, so the test's own
    // closing check sees only what was not expected.
    static std::vector<std::string> TakeErrors() {
        std::vector<std::string> seen = sim::Errors();
        sim::ClearErrors();
        return seen;
    }
    static void Load(Hash model) {
        RequestModel(model);
        sim::RunFrames(3);
        ASSERT_TRUE(HasModelLoaded(model));
    }
};

TEST_F(StrictGameTest, AModelOutsideTheGameNeverLoadsAndEveryModelOfTheGameDoes) {
    for (Hash missing : {0x00000000u, 0x12345678u, 0x9D0450CBu}) {
        RequestModel(missing);
        sim::RunFrames(100);
        EXPECT_FALSE(HasModelLoaded(missing)) << missing;
    }
    for (uint32_t model : sim::GameModels()) RequestModel(model);
    sim::RunFrames(3);
    for (uint32_t model : sim::GameModels()) EXPECT_TRUE(HasModelLoaded(model)) << model;
    EXPECT_TRUE(sim::GameHasModel(sim::Joaat("prop_golf_ball")));
    EXPECT_TRUE(sim::GameHasModel(sim::Joaat("apa_mp_apa_yacht_win")));
}

TEST_F(StrictGameTest, NothingIsMadeFromAModelThatHasNotLoaded) {
    struct Case {
        const char* what;
        Hash model;
        std::function<Entity()> create;
    };
    const Case cases[] = {
        {"object", kHull, [] { return CreateObjectNoOffset(kHull, 0, 0, 0, false, false, false); }},
        {"object with offset", kJacuzzi, [] { return CreateObject(kJacuzzi, 0, 0, 0, false, true, true); }},
        {"ped", kCaptain, [] { return CreatePed(4, kCaptain, 0, 0, 0, 0, false, false); }},
        {"vehicle", kMaverick, [] { return CreateVehicle(kMaverick, 0, 0, 0, 0, false, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RequestModel(c.model);  // requested, but the frames to load it have not passed
        EXPECT_FALSE(DoesEntityExist(c.create()));
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("has not loaded"), std::string::npos) << errors[0];

        sim::RunFrames(3);
        EXPECT_TRUE(DoesEntityExist(c.create()));
        EXPECT_TRUE(TakeErrors().empty());
    }
}

TEST_F(StrictGameTest, ADeletedEntityIsNamedByNoCallOfTheScriptThatDeletedIt) {
    Load(kHull);
    Object part = CreateObjectNoOffset(kHull, 1, 2, 3, false, false, false);
    const Object root = CreateObjectNoOffset(kHull, 1, 2, 3, false, false, false);
    const Object deleted = part;
    DeleteObject(&part);

    // The script that deleted it knows it is gone: not even whether it
    // exists is asked again (the game may have handed the number on).
    DoesEntityExist(deleted);
    ASSERT_EQ(TakeErrors().size(), 1u);

    const std::function<void()> careless[] = {
        [&] { GetEntityCoords(deleted, false); },
        [&] { GetEntityHeading(deleted); },
        [&] { SetEntityVisible(deleted, false, false); },
        [&] { SetObjectTintIndex(deleted, 3); },
        [&] { AttachEntityToEntity(root, deleted, 0, 0, 0, 0, 0, 0, 0, true, true, true, false, 2, true); },
        [&] { DeleteObject(&part); },
    };
    for (const auto& call : careless) {
        part = deleted;
        call();
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << sim::Log().All().back().Describe();
        EXPECT_NE(errors[0].find(std::to_string(deleted)), std::string::npos) << errors[0];
    }
    EXPECT_EQ(sim::FindEntity(root)->attachment.parent, 0) << "the refused attachment did nothing";
}

TEST_F(StrictGameTest, ResultBytesThatAValueDoesNotOwnHoldJunk) {
    Load(kHull);
    nativeInit(0x98A4EB5D89A0C952ull);  // HasModelLoaded
    nativePush64(kHull);
    const uint64_t* answer = nativeCall();
    EXPECT_EQ(static_cast<uint32_t>(answer[0]), 1u);
    EXPECT_NE(answer[0] >> 32, 0u) << "a boolean read as 64 bits is not 1";

    sim::SetPlayerPosition(sim::Vec3{1.0f, 2.0f, 3.0f});
    nativeInit(0x3FEF770D40960D5Aull);  // GetEntityCoords
    nativePush64(static_cast<uint32_t>(sim::PlayerPed()));
    nativePush64(0);
    const uint64_t* position = nativeCall();
    for (int slot = 0; slot < 3; ++slot) {
        float value = 0.0f;
        std::memcpy(&value, &position[slot], sizeof value);
        EXPECT_FLOAT_EQ(value, 1.0f + static_cast<float>(slot));
        EXPECT_NE(position[slot] >> 32, 0u) << "slot " << slot;
    }
    // The typed layer reads only what each value owns.
    EXPECT_TRUE(HasModelLoaded(kHull));
    EXPECT_FALSE(HasModelLoaded(0x12345678));
    const Vector3 at = GetEntityCoords(sim::PlayerPed(), false);
    EXPECT_FLOAT_EQ(at.z, 3.0f);
}

TEST_F(StrictGameTest, ARemovedSectionTakesItsHullAwayFramesLaterAndOnlyThenPlacesANewOne) {
    RequestIpl(kSection);
    sim::RunFrames(5);
    const int32_t old = sim::PlacedHull(kSection);
    ASSERT_NE(old, 0);
    const uint64_t oldHull = sim::SerialOf(old);  // its handle may name the new hull later

    RemoveIpl(kSection);
    RequestIpl(kSection);  // straight back, as a rebuild at the same anchorage does
    EXPECT_TRUE(DoesEntityExist(old)) << "the removal takes frames";
    int framesToGo = 0;
    while (sim::SerialExists(oldHull) && framesToGo < 100) {
        EXPECT_EQ(sim::PlacedHull(kSection), 0) << "no second hull while the first is still there";
        sim::RunFrame();
        ++framesToGo;
    }
    EXPECT_GE(framesToGo, 2);
    EXPECT_LE(framesToGo, 10);
    sim::RunFrames(5);
    const int32_t fresh = sim::PlacedHull(kSection);
    EXPECT_NE(fresh, 0);
    EXPECT_NE(sim::SerialOf(fresh), oldHull);
    EXPECT_EQ(sim::LiveEntitiesOfModel(kHull).size(), 1u);
}

}  // namespace

namespace {

// The game streams a section's hull in only around the player: requested
// from far away it stays out until the player has come within 1000 m; once
// it has come, it stays when the player moves off again.
TEST_F(StrictGameTest, ASectionPlacesItsHullOnlyOnceThePlayerHasComeWithin1000Metres) {
    const sim::Vec3 hull{-1605.07f, -1872.46f, 5.42f};  // anchorage 12's section
    sim::SetPlayerPosition(sim::Vec3{hull.x + 1000.0f, hull.y, hull.z});
    RequestIpl(kSection);
    sim::RunFrames(100);
    EXPECT_EQ(sim::PlacedHull(kSection), 0) << "exactly 1000 m away";

    sim::SetPlayerPosition(sim::Vec3{hull.x + 999.0f, hull.y, hull.z});
    sim::RunFrame();
    sim::SetPlayerPosition(sim::Vec3{hull.x + 3000.0f, hull.y, hull.z});
    sim::RunFrames(5);
    EXPECT_NE(sim::PlacedHull(kSection), 0);
}

}  // namespace

namespace {

// The game's small pools: a freed number is the next one handed out, so a
// script freeing what it no longer holds frees someone else's. Freeing a
// number that names nothing live is refused.
TEST_F(StrictGameTest, AFreedPoolHandleIsHandedOutAgainAndFreeingOneNotLiveFails) {
    struct Pool {
        const char* what;
        std::function<int32_t()> make;
        std::function<void(int32_t)> free;
    };
    const Pool pools[] = {
        {"blip", [] { return AddBlipForCoord(1, 2, 3); }, [](int32_t h) { RemoveBlip(&h); }},
        {"checkpoint", [] { return CreateCheckpoint(45, 1, 2, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0); },
         [](int32_t h) { DeleteCheckpoint(h); }},
        {"navigation box", [] { return AddNavBlockingBox(1, 2, 3, 4, 5, 6, 0, false, 7); },
         [](int32_t h) { RemoveNavBlockingBox(h); }},
        {"camera", [] { return CreateCam("DEFAULT_SCRIPTED_CAMERA", false); }, [](int32_t h) { DestroyCam(h, true); }},
        {"calming area", [] { return AddWaterCalmingQuad(0, 0, 10, 10, 0.02f); },
         [](int32_t h) { RemoveWaterCalmingQuad(h); }},
    };
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.what);
        const int32_t first = pool.make();
        const int32_t second = pool.make();
        EXPECT_NE(first, second);
        pool.free(first);
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_EQ(pool.make(), first) << "the lowest free number again";

        pool.free(second);
        pool.free(second);  // a second time: it names nothing now
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::to_string(second)), std::string::npos) << errors[0];
        pool.free(first);
        EXPECT_TRUE(TakeErrors().empty());
    }
}

// Entity handles are pool slots too: one the game took away goes to the next
// entity made, another script's, and the script that kept the old number
// names no one of its own with it, not even to ask whether it exists, until
// the game hands that number to it again.
TEST_F(StrictGameTest, AFreedEntityHandleGoesToTheNextEntityAndTheOldOneNamesNothingOfTheScripts) {
    Load(kHull);
    const Object kept = CreateObjectNoOffset(kHull, 1, 2, 3, false, false, false);
    const Object other = CreateObjectNoOffset(kHull, 1, 2, 3, false, false, false);
    sim::DeleteEntity(kept);  // the game's doing, unseen by the script
    const sim::Entity& theirs = sim::CreateAnotherScriptsEntity(sim::Vec3{}, kHull);
    ASSERT_EQ(theirs.handle, kept) << "the lowest free number";

    const std::function<void()> stale[] = {
        [&] { DoesEntityExist(kept); },
        [&] { SetEntityVisible(kept, false, false); },
        [&] { AttachEntityToEntity(other, kept, 0, 0, 0, 0, 0, 0, 0, true, true, true, false, 2, true); },
    };
    for (const auto& call : stale) {
        call();
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << sim::Log().All().back().Describe();
        EXPECT_NE(errors[0].find(std::to_string(kept)), std::string::npos) << errors[0];
    }
    EXPECT_TRUE(sim::FindEntity(theirs.handle)->visible) << "the other script's entity untouched";

    sim::DeleteEntity(theirs.handle);
    const Object again = CreateObjectNoOffset(kHull, 1, 2, 3, false, false, false);
    ASSERT_EQ(again, kept);
    EXPECT_TRUE(DoesEntityExist(again)) << "handed to the script anew, the number is its own again";
    EXPECT_TRUE(TakeErrors().empty());
}

// Eight calming areas for every script together: the ninth is refused with
// -1, and -1 or another script's area cannot be removed.
TEST_F(StrictGameTest, EightCalmingAreasForAllScriptsAndMinusOneWhenTheyAreTaken) {
    const std::vector<int32_t> others = sim::TakeCalmingQuadsForOtherScripts(5);
    ASSERT_EQ(others.size(), 5u);
    std::vector<int32_t> ours;
    for (int i = 0; i < 3; ++i) ours.push_back(AddWaterCalmingQuad(0, 0, 10, 10, 0.02f));
    for (int32_t quad : ours) EXPECT_NE(quad, -1);
    EXPECT_EQ(AddWaterCalmingQuad(0, 0, 10, 10, 0.02f), -1) << "the ninth";
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 3u) << "only ours";
    EXPECT_TRUE(sim::TakeCalmingQuadsForOtherScripts(1).empty());
    EXPECT_TRUE(TakeErrors().empty());

    RemoveWaterCalmingQuad(-1);
    RemoveWaterCalmingQuad(others[0]);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("another script's"), std::string::npos) << errors[1];

    sim::ReleaseOtherScriptsCalmingQuad(others[2]);
    EXPECT_EQ(AddWaterCalmingQuad(0, 0, 10, 10, 0.02f), others[2]) << "the freed one";
    EXPECT_EQ(AddWaterCalmingQuad(0, 0, 10, 10, 0.02f), -1);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
