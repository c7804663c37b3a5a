// The simulated tour: the real script played against the simulated game,
// told as a short account of what the game saw (frame, what appeared or
// went), with pictures written to the output folder.
// Usage: brinecrest_demo OUT_DIR
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "host/entry_point.h"
#include "host/host_library.h"
#include "host/keyboard_state.h"
#include "menu/menu_rows.h"
#include "menu/option_menus.h"
#include "ownership/name_boards.h"
#include "purchase/modify_yacht.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/render.h"
#include "sim/sim.h"
#include "sim/svg.h"
#include "sim/water.h"

namespace {

int module;

// What the player could see of the script's work in one frame.
struct Snapshot {
    size_t entities = 0;
    size_t hulls = 0;
    size_t calmQuads = 0;
    size_t checkpoints = 0;
    size_t renderTargets = 0;
    size_t movies = 0;
    size_t boardDraws = 0;
    size_t blips = 0;
    bool black = false;
};

Snapshot Take() {
    Snapshot s;
    s.entities = sim::LiveEntities().size();
    s.hulls = sim::LiveEntitiesOfModel(sim::kYachtHullModel).size();
    s.calmQuads = sim::LiveCalmingQuads().size();
    s.checkpoints = sim::LiveCheckpoints().size();
    s.renderTargets = sim::LiveRenderTargets().size();
    s.movies = sim::LiveMovies().size();
    s.boardDraws = sim::DrawsLastFrame().size();
    s.blips = sim::LiveBlips().size();
    s.black = sim::ScreenFadedOut();
    return s;
}

Snapshot last;
sim::Vec3 anchorage{-1605.07f, -1872.46f, 5.42f};

void Say(const std::string& what) {
    const float d = sim::Distance(sim::PlayerPosition(), anchorage);
    std::printf("  frame %5d  %7.1f m  %s\n", sim::FrameNumber(), static_cast<double>(d), what.c_str());
}

void Change(size_t before, size_t now, const char* what) {
    if (before == now) return;
    Say(std::string(what) + ": " + std::to_string(before) + " -> " + std::to_string(now));
}

// The yacht is built over many frames; its entity count is told once it has
// settled, as one line for the whole build.
struct Settling {
    bool active = false;
    size_t from = 0;
    int startFrame = 0;
    int lastChangeFrame = 0;
};
Settling entityChange;

void ObserveEntities(size_t before, size_t now) {
    if (before != now) {
        if (!entityChange.active) entityChange = Settling{true, before, sim::FrameNumber(), sim::FrameNumber()};
        entityChange.lastChangeFrame = sim::FrameNumber();
    }
    if (entityChange.active && sim::FrameNumber() - entityChange.lastChangeFrame >= 10) {
        Say("objects, vehicles and people of the yacht: " + std::to_string(entityChange.from) + " -> " +
            std::to_string(now) + " (over frames " + std::to_string(entityChange.startFrame) + "-" +
            std::to_string(entityChange.lastChangeFrame) + ")");
        entityChange.active = false;
    }
}

void Observe() {
    const Snapshot now = Take();
    Change(last.hulls, now.hulls, "hull in the water");
    ObserveEntities(last.entities, now.entities);
    Change(last.calmQuads, now.calmQuads, "calm-water areas");
    Change(last.checkpoints, now.checkpoints, "checkpoints on board");
    Change(last.renderTargets, now.renderTargets, "name-board render targets");
    Change(last.movies, now.movies, "name movies");
    if ((last.boardDraws == 0) != (now.boardDraws == 0))
        Say(now.boardDraws ? "the name boards are drawn every frame" : "the name boards are no longer drawn");
    Change(last.blips, now.blips, "map blips");
    last = now;
}

void Frame() {
    sim::RunFrame();
    Observe();
}

void FlyTo(const sim::Vec3& target, float metresPerFrame) {
    for (;;) {
        const sim::Vec3 at = sim::PlayerPosition();
        const float left = sim::Distance(at, target);
        if (left <= metresPerFrame) {
            sim::SetPlayerPosition(target);
            Frame();
            return;
        }
        const float t = metresPerFrame / left;
        sim::SetPlayerPosition(
            sim::Vec3{at.x + (target.x - at.x) * t, at.y + (target.y - at.y) * t, at.z + (target.z - at.z) * t});
        Frame();
    }
}

int menuModule;

// The shop's model menu on a script of its own (the shop itself is not
// reached in this tour), left open.
void ModelMenuScript() {
    ModelMenu();
    for (;;) scriptWait(0);
}

// The owner's modify flow on a script of its own, as the management menu
// starts it; the tour drives it with the menu keys.
bool modifyDone = false;
void ModifyScript() {
    ModifyYacht();
    modifyDone = true;
    for (;;) scriptWait(0);
}

std::string OpenMenuTitle() {
    const auto& texts = sim::LastFrame().texts;
    return texts.empty() ? std::string() : texts.front().text;
}

// Runs frames until the condition holds (at most `limit`).
bool FramesUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit && !condition(); ++i) Frame();
    return condition();
}

// Holds a menu key until the condition holds, then lets go.
bool PressUntil(uint32_t key, const std::function<bool()>& condition) {
    sim::HoldKey(key);
    const bool reached = FramesUntil(condition, 400);
    sim::ReleaseKey(key);
    Frame();
    return reached;
}

bool Picture(const std::string& out, const std::string& name, const char* what) {
    if (!sim::WriteLastFrameSvg("../" + name)) return false;
    Say(std::string(what) + ": " + out + "/" + name);
    return true;
}

void Chapter(const char* title) { std::printf("\n== %s\n", title); }

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "out";
    const std::string game = out + "/game";
    std::string command = "rm -rf '" + game + "' && mkdir -p '" + game + "/Brinecrest'";
    if (std::system(command.c_str()) != 0 || chdir(game.c_str()) != 0) return 1;
    // A player's save: an owned AQUARIUS called "Sea Breeze" at Vespucci Beach 3.
    FILE* save = std::fopen("Brinecrest/Brinecrest.sav", "wb");
    if (save == nullptr) return 1;
    // Bought at the default price setting (a tenth of the base prices): gold
    // fittings, a Maverick, a Suntrap and one Seashark.
    std::fputs("[misc]\r\nM1=1\r\nM2=957200\r\n[yachtdata]\r\nYD1=2\r\nYD2=1\r\nYD3=3\r\nYD4=5\r\nYD5=38\r\n"
               "YD6=Sea Breeze\r\nYD7=12\r\n[vehicledata]\r\nVD1=-1660661558\r\nVD3=-282946103\r\nVD5=1\r\n"
               "[pricedata]\r\nPD1=800000\r\nPD2=75000\r\nPD5=78000\r\nPD7=2500\r\nPD9=1700\r\n",
               save);
    std::fclose(save);

    sim::Reset();
    sim::SetPlayerPosition(sim::Vec3{anchorage.x + 2500.0f, anchorage.y + 400.0f, 300.0f});
    Chapter("The game loads Brinecrest.asi; the player is 2.5 km away, flying");
    DllMain(&module, kProcessAttach, nullptr);
    Frame();
    Say("the script started; first call: " + sim::Log().All().front().role);

    Chapter("Flying in towards Vespucci Beach 3");
    FlyTo(sim::Vec3{anchorage.x + 30.0f, anchorage.y, 20.0f}, 6.0f);
    for (int i = 0; i < 60; ++i) Frame();
    if (sim::WriteWorldMapSvg(anchorage, 120.0f, "../yacht_map.svg"))
        Say("a map of the yacht from above: " + out + "/yacht_map.svg");

    Chapter("Flying away again");
    FlyTo(sim::Vec3{anchorage.x + 1500.0f, anchorage.y, 300.0f}, 6.0f);
    for (int i = 0; i < 10; ++i) Frame();

    Chapter("The game unloads the script");
    DllMain(&module, kProcessDetach, nullptr);

    Chapter("The model menu, as the player sees it");
    scriptRegister(&menuModule, ModelMenuScript);
    for (int i = 0; i < 30; ++i) sim::RunFrame();
    const std::string picture = "../model_menu.svg";
    if (sim::WriteLastFrameSvg(picture)) Say("a picture of the open menu: " + out + "/model_menu.svg");
    scriptUnregister(&menuModule);

    Chapter("The owner modifies the yacht: the shop's menus, as the player sees them");
    keyboardHandlerRegister(OnKeyboardMessage);
    scriptRegister(&menuModule, ModifyScript);
    const bool shopOpen = FramesUntil([] { return OpenMenuTitle() == "BRINECREST" && nameBoardState == 3; }, 2000);
    for (int i = 0; i < 30; ++i) Frame();  // the picture back after the fade
    bool pictured = shopOpen && Picture(out, "purchase_menu.svg", "a picture of the purchase menu");
    pictured = pictured && PressUntil(0x28, [] { return purchaseRow == 4; });  // down to "Country"
    pictured = pictured && PressUntil(0x0D, [] { return OpenMenuTitle() == "Choose country"; });
    for (int i = 0; i < 20; ++i) Frame();
    pictured = pictured && Picture(out, "country_menu.svg", "a picture of the country menu");
    pictured = pictured && PressUntil(0x08, [] { return OpenMenuTitle() == "BRINECREST"; });
    pictured = pictured && FramesUntil([] { return sim::ScreenBlackness() == 0.0f; }, 2000);
    pictured = pictured && PressUntil(0x26, [] { return purchaseRow == 16; });  // up, round to "Exit"
    pictured = pictured && PressUntil(0x0D, [] { return modifyDone; });
    for (int i = 0; i < 60; ++i) Frame();
    if (modifyDone) Say("back on board at the mooring, nothing bought");
    scriptUnregister(&menuModule);
    keyboardHandlerUnregister(OnKeyboardMessage);
    if (!pictured) std::printf("  the shop did not play out as expected\n");

    for (const std::string& error : sim::Errors()) std::printf("  the game saw an error: %s\n", error.c_str());
    std::printf("\n%d frames, %zu game calls, %zu errors\n", sim::FrameNumber(), sim::Log().Size(),
                sim::Errors().size());
    return sim::Errors().empty() && pictured ? 0 : 1;
}
