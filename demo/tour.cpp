// The simulated tour: the whole life of a yacht, played by a player against
// the real script and the simulated game, from an empty save. The player
// walks to the shop, buys and dresses an AQUARIUS, boards it, moves it,
// modifies it for less and gets money back, pilots it to another anchorage
// and docks, sits in the jacuzzi, and sells it. Told as a short account of
// what the player saw (prompts, notifications, cash, where the yacht is),
// with a picture of every menu at the moment it was open and a map of the
// yacht from above, written to the output folder.
// Usage: brinecrest_demo OUT_DIR
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "data/anchorages.h"
#include "host/entry_point.h"
#include "host/host_library.h"
#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "onboard/jacuzzi.h"
#include "persistence/yacht_record.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/render.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "sim/svg.h"
#include "sim/water.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

int module;
std::string out = "out";
bool playedOut = true;

// ---- what the player is told ------------------------------------------------------
const sim::Vec3 kShopPoint{-714.105f, -1297.27f, 5.101f};
const uint32_t kCash = sim::Joaat("SP0_TOTAL_CASH");

std::string Dollars(int64_t amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), " ");
    return (amount < 0 ? "-$" : "$") + digits;
}

void Say(const std::string& what) { std::printf("  frame %6d  %s\n", sim::FrameNumber(), what.c_str()); }
void Chapter(const char* title) { std::printf("\n== %s\n", title); }
void Fail(const std::string& what) {
    std::printf("  the tour did not play out: %s\n", what.c_str());
    playedOut = false;
}

// Where the yacht stands, as the map's anchorage names it; while the shop's
// cameras show it, it is the showroom's.
std::string YachtWhere() {
    const auto hulls = sim::LiveEntitiesOfModel(sim::kYachtHullModel);
    if (hulls.empty()) return "nowhere";
    const sim::Vec3 at = sim::WorldPosition(hulls.front()->handle);
    std::string where = "at sea";
    for (int32_t i = 1; i <= kAnchorageCount; ++i) {
        const Vector3 a = AnchoragePosition(i);
        if (std::hypot(a.x - at.x, a.y - at.y) < 60.0f) where = AnchorageRow(i).areaLabel;
    }
    return sim::ScriptCamerasRendering() ? "in the showroom off " + where : where;
}

// What the open shop menu asks: a price to pay, or money back.
std::string AmountDue() {
    return amountDue < 0 ? "a refund of " + Dollars(-static_cast<int64_t>(amountDue)) : "the price is " + Dollars(amountDue);
}

// How a change of cash reads: what was paid, or what came back and why.
std::string moneyBack = "a refund of";

// ---- watching a frame ----------------------------------------------------------------
size_t postsSeen = 0;
std::set<std::string> promptsShown;
std::string lastPrompt;
int32_t lastCash = 0;
std::string lastWhere = "nowhere";

void Observe() {
    const auto& posts = sim::FeedPosts();
    for (; postsSeen < posts.size(); ++postsSeen)
        Say("notification \"" + sim::Readable(posts[postsSeen].subject) + "\": \"" + sim::Readable(posts[postsSeen].body) +
            "\"");
    const auto& help = sim::LastFrame().helpTexts;
    const std::string prompt = help.empty() ? "" : help.front();
    if (prompt != lastPrompt && !prompt.empty()) Say("prompt: \"" + sim::Readable(prompt) + "\"");
    lastPrompt = prompt;
    if (sim::Stat(kCash) != lastCash) {
        const int64_t change = static_cast<int64_t>(sim::Stat(kCash)) - lastCash;
        Say((change < 0 ? "paid " + Dollars(-change) : moneyBack + " " + Dollars(change)) + ": cash " +
            Dollars(lastCash) + " -> " + Dollars(sim::Stat(kCash)));
        lastCash = sim::Stat(kCash);
    }
    if (!sim::ScreenFadedOut()) {
        const std::string where = YachtWhere();
        if (where != lastWhere) Say("the yacht: " + where);
        lastWhere = where;
    }
}

void Frame() {
    sim::RunFrame();
    Observe();
}
void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}
bool FramesUntil(const std::function<bool()>& condition, int limit, const std::string& what) {
    for (int i = 0; i < limit && !condition(); ++i) Frame();
    if (!condition()) Fail("still waiting for " + what);
    return condition();
}

// ---- the player's hands ------------------------------------------------------------------
constexpr uint32_t kEnter = 0x0D, kBackspace = 0x08, kUp = 0x26, kDown = 0x28;
constexpr int kKeyE = 0x45;

std::string Title() {
    const auto& texts = sim::LastFrame().texts;
    return texts.empty() ? std::string() : texts.front().text;
}
bool Picture() { return sim::ScreenBlackness() == 0.0f; }

void WaitForMenu(const std::string& title) {
    FramesUntil([&] { return Title() == title && Picture(); }, 3000, "the menu \"" + title + "\"");
}
// Pressed until the menu acts on it (its sound), then let go for a frame.
void Tap(uint32_t key) {
    FramesUntil(Picture, 3000, "the picture");
    const size_t before = sim::Log().CountOf("PlaySoundFrontend");
    sim::HoldKey(key);
    FramesUntil([before] { return sim::Log().CountOf("PlaySoundFrontend") > before; }, 300, "the menu to act");
    sim::ReleaseKey(key);
    Frame();
}
void Highlight(const int32_t* row, int32_t rows, int32_t target) {
    FramesUntil(Picture, 3000, "the picture");
    if (*row == target) return;
    const int32_t down = (target - *row + rows) % rows;
    const uint32_t key = down <= rows - down ? kDown : kUp;
    sim::HoldKey(key);
    FramesUntil([row, target] { return *row == target; }, 2000, "row " + std::to_string(target));
    sim::ReleaseKey(key);
    Frame();
}
// The highlighted row's label: the one line drawn in black in the plain font.
std::string HighlightedLabel() {
    for (const auto& t : sim::LastFrame().texts)
        if (t.style.font == 0 && t.style.colour.r == 0 && t.style.colour.g == 0 && t.style.colour.b == 0) return t.text;
    return "?";
}
void SayChoice() { Say("chooses \"" + HighlightedLabel() + "\" in \"" + Title() + "\""); }
void Choose(const int32_t* row, int32_t rows, int32_t target) {
    Highlight(row, rows, target);
    SayChoice();
    Tap(kEnter);
}

// A picture of the screen as the player sees it now (the open menu, the
// prompt, the notifications), named after what it shows.
void PictureScreen(const std::string& name, const std::string& what) {
    if (sim::WriteLastFrameSvg("../" + name + ".svg")) Say("picture of " + what + ": " + out + "/" + name + ".svg");
}
void PictureMenu(const std::string& name) {
    Frames(2);
    PictureScreen(name, "\"" + Title() + "\"");
}

// Into an option list from the purchase menu, a row chosen, a picture, back.
void ChooseInList(int32_t purchaseMenuRow, const char* title, int32_t* row, int32_t rows, int32_t target,
                  const char* picture = nullptr) {
    Choose(&purchaseRow, 17, purchaseMenuRow);
    WaitForMenu(title);
    Choose(row, rows, target);
    WaitForMenu(title);
    if (picture != nullptr) PictureMenu(picture);
    Tap(kBackspace);
    WaitForMenu("BRINECREST");
}

void PressContextUntil(const std::function<bool()>& condition, const std::string& what) {
    sim::SetAsyncKey(kKeyE, true);
    FramesUntil(condition, 3000, what);
    sim::SetAsyncKey(kKeyE, false);
    Frame();
}

void WalkTo(const sim::Vec3& target, float metresPerFrame) {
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

// The owner steps onto the bridge point and the management menu opens.
void StepOntoTheBridge() {
    FramesUntil([] { return yachtSpawned && Picture(); }, 3000, "the yacht aboard");
    Frames(10);
    sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
    WaitForMenu("BRINECREST");
}

// The pilot boat steered in a straight line, one step a frame, until the
// yacht it carries is within `within` of the point.
void SteerTo(const sim::Vec3& target, float within) {
    for (int i = 0; i < 2000; ++i) {
        const sim::Vec3 yacht = sim::WorldPosition(yachtEntities.yachtRoot);
        const float dx = target.x - yacht.x, dy = target.y - yacht.y;
        const float left = std::hypot(dx, dy);
        if (left < within) return;
        const float step = std::min(15.0f, left);
        const sim::Vec3 boat = sim::WorldPosition(sim::PlayerVehicle());
        const float heading = static_cast<float>(std::atan2(-dx, dy) * 180.0 / 3.14159265358979323846);
        sim::DrivePlayerVehicle(sim::Vec3{boat.x + dx / left * step, boat.y + dy / left * step, boat.z},
                                heading < 0.0f ? heading + 360.0f : heading);
        Frame();
    }
    Fail("the boat never got there");
}

sim::Vec3 Where(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }

}  // namespace

// BRINECREST_CALL_LOG=FILE writes every game call of the tour, one a line, so
// two builds can be compared call for call.
void WriteCallLog() {
    const char* path = std::getenv("BRINECREST_CALL_LOG");
    if (path == nullptr || *path == '\0') return;
    FILE* file = std::fopen(path, "w");
    if (file == nullptr) return;
    for (const sim::Call& call : sim::Log().All()) std::fprintf(file, "%s\n", call.Describe().c_str());
    std::fclose(file);
}

int main(int argc, char** argv) {
    if (argc > 1) out = argv[1];
    const std::string game = out + "/game";
    std::string command = "rm -rf '" + game + "' && mkdir -p '" + game + "/Brinecrest'";
    if (std::system(command.c_str()) != 0 || chdir(game.c_str()) != 0) return 1;

    sim::Reset();
    // The game's GET_SCREEN_RESOLUTION answers 1280 x 720 whatever the
    // display, so the pictures show the screen at that size.
    sim::SetScreenResolution(1280, 720);
    sim::SetStat(kCash, 3000000);
    lastCash = 3000000;
    sim::SetPlayerPosition(sim::Vec3{kShopPoint.x + 60.0f, kShopPoint.y - 40.0f, 5.1f});
    Chapter("A new game: no save, no settings (prices at a tenth), $3 000 000 in the pocket");
    DllMain(&module, kProcessAttach, nullptr);
    Frame();
    Say("the script started; on the map: \"" + (sim::LiveBlips().empty() ? std::string("nothing") : sim::LiveBlips().front()->name) + "\"");

    Chapter("Walking to the shop on the shore");
    WalkTo(sim::Vec3{kShopPoint.x + 1.0f, kShopPoint.y, kShopPoint.z}, 1.4f);
    Frames(5);
    PictureScreen("shop_prompt", "the shop's prompt");
    PressContextUntil([] { return Title() == "BRINECREST"; }, "the shop to open");
    WaitForMenu("BRINECREST");
    Say("in the showroom; " + AmountDue());
    PictureMenu("purchase_menu");

    Chapter("Dressing an AQUARIUS");
    ChooseInList(0, "Choose model", &modelRow, 4, 2, "model_menu");
    ChooseInList(1, "Choose fittings", &fittingsRow, 3, 1, "fittings_menu");
    ChooseInList(2, "Choose lighting", &lightingRow, 9, 5, "lighting_menu");
    ChooseInList(3, "Choose color", &colorRow, 17, 8, "color_menu");
    ChooseInList(4, "Choose country", &countryRow, 46, 39, "country_menu");  // Norway
    Choose(&purchaseRow, 17, 5);
    FramesUntil(sim::KeyboardOpen, 300, "the on-screen keyboard");
    sim::TypeOnKeyboard("Sea Breeze");
    Say("typed the name \"Sea Breeze\"");
    WaitForMenu("BRINECREST");
    ChooseInList(6, "Choose Chopper 1", &chopper1Row, 11, 3, "chopper_menu");   // Swift
    ChooseInList(7, "Choose Chopper 2", &chopper2Row, 11, 1);                   // Maverick
    ChooseInList(8, "Choose Boat 1", &boat1Row, 10, 3, "boat_menu");            // Dinghy
    ChooseInList(9, "Choose Boat 2", &boat2Row, 10, 6);                         // Speeder
    ChooseInList(10, "Choose Seashark 1", &seashark1Row, 3, 1, "seashark_menu");
    ChooseInList(11, "Choose Seashark 2", &seashark2Row, 3, 1);
    Highlight(&purchaseRow, 17, 15);
    Say("ready to buy; " + AmountDue());
    PictureMenu("purchase_menu_dressed");
    Tap(kEnter);
    FramesUntil([] { return Title().empty() && Picture() && !sim::FeedPosts().empty(); }, 3000, "the checkout");
    PictureScreen("checkout_notification", "the notification of the purchase");
    Say("on board at " + YachtWhere() + "; the save says owned " + std::to_string(yachtRecord.owned));
    Frames(60);
    if (sim::WriteWorldMapSvg(sim::WorldPosition(yachtEntities.yachtRoot), 120.0f, "../yacht_map.svg",
                              {yachtEntities.captainPed, yachtEntities.bartenderPed}))
        Say("a map of the yacht from above: " + out + "/yacht_map.svg");

    Chapter("On the bridge: moving the yacht to Paleto Bay 1");
    StepOntoTheBridge();
    PictureMenu("management_menu");
    Choose(&managementRow, 5, 0);
    WaitForMenu("Choose location");
    Highlight(&locationRow, 36, 33);
    PictureMenu("location_menu");
    SayChoice();
    Tap(kEnter);
    FramesUntil([] { return Title().empty() && yachtRecord.anchorage == 34 && Picture(); }, 3000, "the move");
    Frames(30);

    Chapter("Modifying it for less: a PISCES instead of the AQUARIUS");
    StepOntoTheBridge();
    Choose(&managementRow, 5, 1);
    WaitForMenu("BRINECREST");
    ChooseInList(0, "Choose model", &modelRow, 4, 1);
    Say("in the showroom again; " + AmountDue());
    Choose(&purchaseRow, 17, 15);
    FramesUntil([] { return Title().empty() && Picture() && yachtSpawned; }, 3000, "the checkout");
    Frames(30);
    Say("back at " + YachtWhere());

    Chapter("At the helm: from Paleto Bay 1 to Paleto Bay 2");
    StepOntoTheBridge();
    Choose(&managementRow, 5, 2);
    FramesUntil([] { return dockingActive; }, 600, "the helm");
    Say("at the helm; dock blips on the map: " + std::to_string(sim::LiveBlipsNamed("Yacht dock").size()));
    SteerTo(Where(AnchoragePosition(35)), 20.0f);
    Frames(2);
    PressContextUntil([] { return !piloting; }, "the docking");
    FramesUntil([] { return Picture() && yachtSpawned; }, 3000, "the moored yacht");
    Frames(30);
    Say("docked; the save says anchorage " + std::to_string(yachtRecord.anchorage));

    Chapter("In the jacuzzi");
    int32_t seat = 0;
    for (int32_t s = 1; s <= kJacuzziSeatCount && seat == 0; ++s)
        if (seatFree[s]) seat = s;
    if (seat == 0) {
        Fail("no free place in the jacuzzi");
    } else {
        sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.jacuzziSeats[seat]));
        Frames(5);
        PressContextUntil([] { return jacuzziState != kJacuzziOutside; }, "the jacuzzi to take the player in");
        FramesUntil([] { return jacuzziState == kJacuzziInWater && Picture(); }, 600, "a seat in the water");
        Say("sitting in the water, place " + std::to_string(seat) + (swimwearOn ? ", in swimwear" : ""));
        Frames(200);
        PressContextUntil([] { return jacuzziState == kJacuzziLeaving || jacuzziState == kJacuzziOutside; }, "the way out");
        FramesUntil([] { return jacuzziState == kJacuzziOutside; }, 600, "the player out of the water");
        FramesUntil(Picture, 300, "the picture");
        Say("out of the water again");
    }

    Chapter("Selling it");
    moneyBack = "the sale pays";
    StepOntoTheBridge();
    Choose(&managementRow, 5, 3);
    FramesUntil([] { return Title().empty() && Picture() && yachtRecord.owned == 0; }, 3000, "the sale");
    Frames(30);
    Say("standing at the shop again; on the map: " + std::to_string(sim::LiveBlipsNamed("Buy a Brinecrest").size()) +
        " shop, " + std::to_string(sim::LiveBlipsNamed("Yacht").size()) + " yacht");

    Chapter("The game unloads the script");
    DllMain(&module, kProcessDetach, nullptr);
    Frame();

    WriteCallLog();
    for (const std::string& error : sim::Errors()) std::printf("  the game saw an error: %s\n", error.c_str());
    std::printf("\n%d frames, %zu game calls, %zu errors\n", sim::FrameNumber(), sim::Log().Size(),
                sim::Errors().size());
    return sim::Errors().empty() && playedOut ? 0 : 1;
}
