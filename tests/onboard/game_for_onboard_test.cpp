// The game as life on board relies on it: a clip's progress runs with the
// clock and reads 0 once the clip is no longer played; a character switch
// makes the player a new ped and ends the old one; the story characters'
// ped types.
#include "host/game_calls.h"
#include "sim/entities.h"
#include "tests/support/harness.h"

namespace {

using harness::ScriptTest;

constexpr Hash kGuest = 0x9CF26183;
constexpr const char* kDict = "anim@amb@yacht@jacuzzi@seated@female@variation_01@";

class GameForOnBoardTest : public ScriptTest {
protected:
    static Ped Guest() {
        RequestModel(kGuest);
        RequestAnimDict(kDict);
        sim::RunFrames(3);
        return CreatePed(5, kGuest, 0, 0, 0, 0, false, true);
    }
};

TEST_F(GameForOnBoardTest, AClipsProgressRunsWithTheClockAndReadsZeroOnceItIsNoLongerPlayed) {
    sim::SetAnimClipMs(1000);
    const Ped guest = Guest();
    EXPECT_EQ(GetEntityAnimTime(guest, kDict, "idle_a"), 0.0f);  // nothing played yet
    TaskPlayAnim(guest, kDict, "idle_a", 1.5f, -1.5f, -1, 0, 0.0f, false, false, false);
    EXPECT_EQ(GetEntityAnimTime(guest, kDict, "idle_a"), 0.0f);
    sim::RunFrames(10);
    EXPECT_FLOAT_EQ(GetEntityAnimTime(guest, kDict, "idle_a"), 0.16f);
    EXPECT_EQ(GetEntityAnimTime(guest, kDict, "idle_b"), 0.0f);  // another clip
    EXPECT_EQ(GetEntityAnimTime(guest, "anim@other@", "idle_a"), 0.0f);
    sim::RunFrames(52);
    EXPECT_FLOAT_EQ(GetEntityAnimTime(guest, kDict, "idle_a"), 0.992f);
    sim::RunFrame();
    EXPECT_EQ(GetEntityAnimTime(guest, kDict, "idle_a"), 0.0f);  // run out

    // A new clip replaces the old; a stopped one is played no more; a
    // looping one starts over.
    TaskPlayAnim(guest, kDict, "idle_b", 1.5f, -1.5f, -1, 0, 0.0f, false, false, false);
    sim::RunFrames(5);
    TaskPlayAnim(guest, kDict, "idle_c", 1.5f, -1.5f, -1, 0, 0.0f, false, false, false);
    sim::RunFrames(5);
    EXPECT_EQ(GetEntityAnimTime(guest, kDict, "idle_b"), 0.0f);
    EXPECT_FLOAT_EQ(GetEntityAnimTime(guest, kDict, "idle_c"), 0.08f);
    StopAnimTask(guest, kDict, "idle_b", -8.0f);  // not the one playing
    EXPECT_FLOAT_EQ(GetEntityAnimTime(guest, kDict, "idle_c"), 0.08f);
    StopAnimTask(guest, kDict, "idle_c", -8.0f);
    EXPECT_EQ(GetEntityAnimTime(guest, kDict, "idle_c"), 0.0f);
    TaskPlayAnim(guest, kDict, "base", 1.5f, -1.5f, -1, 1, 0.0f, false, false, false);
    sim::RunFrames(70);
    EXPECT_FLOAT_EQ(GetEntityAnimTime(guest, kDict, "base"), 0.12f);
}

TEST_F(GameForOnBoardTest, ACharacterSwitchMakesThePlayerANewPedAndEndsTheOldOne) {
    sim::SetPlayerPosition(sim::Vec3{10.0f, 20.0f, 3.0f});
    const Ped michael = PlayerPedId();
    EXPECT_EQ(GetPedType(michael), 0);
    const int32_t franklin = sim::SwitchPlayerCharacter(sim::Joaat("player_one"));
    EXPECT_NE(franklin, michael);
    EXPECT_EQ(PlayerPedId(), franklin);
    EXPECT_EQ(GetPedType(franklin), 1);
    const Vector3 at = GetEntityCoords(franklin, false);
    EXPECT_EQ(at.x, 10.0f);
    EXPECT_EQ(at.y, 20.0f);
    EXPECT_FALSE(DoesEntityExist(michael));
    sim::SwitchPlayerCharacter(sim::Joaat("player_two"));
    EXPECT_EQ(sim::PlayerPed(), michael) << "the old ped's handle is handed out again";

    SetPedComponentVariation(michael, 3, 1, 0, 0);
    ASSERT_EQ(sim::Errors().size(), 1u);  // the old ped is no one's to dress, whoever has its handle now
    sim::ClearErrors();
    EXPECT_EQ(GetPedType(PlayerPedId()), 2) << "asked for anew, the handle is the script's again";
}

}  // namespace
