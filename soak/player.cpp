// The random player. Each turn looks at what the game shows (a menu, the
// on-screen keyboard, a black screen, the helm, a seat, a vehicle) and does
// what a player there might do; a free player picks something to do at
// random: shop, board the yacht and manage it, sit in the jacuzzi, take a
// passage, ride a yacht vehicle, walk, fly, teleport, change character, die,
// set their cash, or press whatever. While an escape runs, every choice is
// the way out.
//
// Index: the player's hands | menus | the keyboard | moving | on board |
//        the helm | a free player | start and turn
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "data/key_controls.h"
#include "data/vehicle_offers.h"
#include "menu/menu_rows.h"
#include "onboard/jacuzzi.h"
#include "ownership/buy_prompt.h"
#include "ownership/piloting.h"
#include "ownership/yacht_blip.h"
#include "data/yacht_options.h"
#include "persistence/yacht_record.h"
#include "purchase/cash.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "soak/soak.h"
#include "tests/support/driving.h"
#include "tests/support/menu_keys.h"
#include "world/map_data.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace soak {

namespace {

sim::Vec3 Vec(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }
const sim::Vec3 kShopPoint = Vec(shopPoint);
sim::Vec3 Plus(const sim::Vec3& p, float dx, float dy, float dz) { return sim::Vec3{p.x + dx, p.y + dy, p.z + dz}; }
sim::Vec3 AroundFlat(const sim::Vec3& p, float low, float high) {
    const float angle = RollFloat(0.0f, 6.2831853f);
    const float r = RollFloat(low, high);
    return Plus(p, r * std::cos(angle), r * std::sin(angle), 0.0f);
}

// ---- the player's hands ---------------------------------------------------------------------
// A menu button comes from either of two keys or a control of group 2, as a
// keyboard or a controller gives it, or from a key that presses that control
// in the game (Space, R, Alt); the context key from E, control 74 or H,
// which presses it.
enum Button { kSelect, kBack, kUp, kDown };
struct ButtonSource {
    uint32_t keys[2];
    int control;
    uint32_t controlKey;  // a key that presses the control, or 0
};
constexpr ButtonSource kButtons[] = {
    {{menu_keys::kNumpad5, menu_keys::kEnter}, 18, 0x20},
    {{menu_keys::kNumpad0, menu_keys::kBackspace}, 45, 0x52},
    {{menu_keys::kNumpad8, menu_keys::kUpArrow}, 27, 0},
    {{menu_keys::kNumpad2, menu_keys::kDownArrow}, 19, 0x12},
};
constexpr int kContextKey = 0x45;  // E
constexpr int kContextControl = 74;
constexpr uint32_t kContextControlKey = 0x48;  // H
constexpr int kControlGroup = 2;

struct Held {
    enum Kind { kNone, kKey, kControl, kAsyncKey } kind = kNone;
    uint32_t key = 0;
    int control = 0;
    bool forPrompt = false;  // held to answer a prompt, else a menu button
};
std::vector<Held> holding;
int lastRepeat = 0;
constexpr int kRepeatFrames = 20;  // a held key's repeat messages, as the keyboard sends them

Held Hold(const Held& h) {
    if (h.kind == Held::kKey) sim::HoldKey(h.key);
    if (h.kind == Held::kControl) sim::SetControlPressed(kControlGroup, h.control, true);
    if (h.kind == Held::kAsyncKey) sim::SetAsyncKey(static_cast<int>(h.key), true);
    holding.push_back(h);
    return h;
}

Held HoldButton(Button b) {
    Held h;
    const uint32_t source = Roll(4);
    if (source < 2) {
        h.kind = Held::kKey;
        h.key = kButtons[b].keys[source];
    } else if (source == 3 && kButtons[b].controlKey != 0) {
        h.kind = Held::kKey;
        h.key = kButtons[b].controlKey;
    } else {
        h.kind = Held::kControl;
        h.control = kButtons[b].control;
    }
    return Hold(h);
}

Held HoldContext() {
    Held h;
    h.forPrompt = true;
    if (Chance(40)) {
        h.kind = Held::kAsyncKey;
        h.key = kContextKey;
    } else if (Chance(25)) {
        h.kind = Held::kAsyncKey;
        h.key = kContextControlKey;
    } else {
        h.kind = Held::kControl;
        h.control = kContextControl;
    }
    return Hold(h);
}

void Let(const Held& h) {
    if (h.kind == Held::kKey) sim::ReleaseKey(h.key);
    if (h.kind == Held::kControl) sim::SetControlPressed(kControlGroup, h.control, false);
    if (h.kind == Held::kAsyncKey) sim::SetAsyncKey(static_cast<int>(h.key), false);
    for (size_t i = 0; i < holding.size(); ++i)
        if (holding[i].kind == h.kind && holding[i].key == h.key && holding[i].control == h.control) {
            holding.erase(holding.begin() + static_cast<long>(i));
            break;
        }
}

}  // namespace

// A key presses the controls the game binds to it, and the script claims
// them all while its menu or prompt reads the key; a control the player
// holds for a menu or prompt that does not show is the game's.
void CheckHeldInputsDidNothingElse() {
    const bool menu = !MenuTitle().empty();
    const bool prompt = HelpShown(kBuyPrompt) || HelpShown(kDockPrompt) || HelpShown(kEnterHelp) ||
                        HelpShown(kExitHelp);
    std::set<int> claimed;
    for (const Held& h : holding) {
        if (h.forPrompt ? !prompt : !menu) continue;
        if (h.kind == Held::kControl) {
            claimed.insert(h.control);
            continue;
        }
        if (const KeyControlsRow* row = ControlsOfKey(h.key))
            for (int32_t c : row->controls)
                if (c != 0) claimed.insert(c);
    }
    const int frame = sim::FrameNumber() - 1;
    for (const sim::GameAction& action : sim::GameActions())
        if (action.frame == frame && claimed.count(action.control) != 0)
            Fail("the game did its " + action.name + " (control " + std::to_string(action.control) +
                 ") for a key or control held for Brinecrest's " + (menu ? "menu" : "prompt"));
    sim::ClearGameActions();
}

namespace {

// One frame, with the keys held sending their repeats.
void Frame1() {
    if (Frame() - lastRepeat >= kRepeatFrames) {
        lastRepeat = Frame();
        for (const Held& h : holding)
            if (h.kind == Held::kKey) sim::HoldKey(h.key);
    }
    Step();
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame1();
}

// Held until the open menu acts on it (its navigation sound), then let go;
// `left` tells whether the frame it acted in showed another menu or none.
// A menu that stays on a clear screen and never answers has stopped
// listening: nothing the player presses will end it.
constexpr int kAnswerFrames = 90;  // a menu polls at least every 150 ms
bool Press(Button b, bool* left = nullptr) {
    static const char* const kNames[] = {"select", "back", "up", "down"};
    const std::string title = MenuTitle();
    const bool purchase = PurchaseMenuOpen();
    const Held h = HoldButton(b);
    bool acted = false;
    bool stayed = true;
    for (int i = 0; i < kAnswerFrames && !acted; ++i) {
        Frame1();
        acted = MenuActedThisFrame();
        stayed = stayed && MenuTitle() == title && ScreenClear();
    }
    Let(h);
    if (left != nullptr) *left = MenuTitle() != title || PurchaseMenuOpen() != purchase;
    Frame1();
    if (!acted && stayed && !title.empty())
        Fail(std::string(kNames[b]) + " held for " + std::to_string(kAnswerFrames) + " frames in \"" + title +
             "\" did nothing");
    return acted;
}
bool Tap(Button b) { return Press(b); }

// Back, which must take the player out of the menu it is pressed in: to the
// menu before, out of the shop, or (the bridge menu) off it for a frame
// before it opens again.
void Back(const std::string& why) {
    const std::string title = MenuTitle();
    Note(why);
    bool left = false;
    // The frame the menu acted in already shows what lies behind it.
    if (Press(kBack, &left) && !left) Fail("back was taken in \"" + title + "\" and the menu stays open");
}

// Whatever the player's thumb finds, for a moment.
void Noise() {
    const Held h = Chance(25) ? HoldContext() : HoldButton(static_cast<Button>(Roll(4)));
    Note("fumbles a key or control for a moment");
    Frames(RollBetween(1, 30));
    Let(h);
    Frame1();
}

// ---- leaning ---------------------------------------------------------------------------------
// What the coverage table is behind on, by the way there: a choice that
// leads to a row behind its pace weighs this many times more.
constexpr int kLean = 6;

bool MomentWanted(Moment m) { return MomentBehind(m); }
bool ShopWanted() {
    return Behind(Played::Visit) || Behind(Played::Purchase) || Behind(Played::Refusal) ||
           GiveUpBehind(WaitFor::Camera) || GiveUpBehind(WaitFor::Fade) || MomentWanted(Moment::PurchaseMenu) ||
           MomentWanted(Moment::OptionList) || MomentWanted(Moment::Keyboard) || MomentWanted(Moment::BlackScreen);
}
bool HelmWanted() {
    return Behind(Played::Piloting) || Behind(Played::Docking) || Behind(Played::WayOut) ||
           MomentWanted(Moment::Helm);
}
bool JacuzziWanted() {
    return Behind(Played::JacuzziStay) || Behind(Played::JacuzziExit) || Behind(Played::GuestClip) ||
           MomentWanted(Moment::Jacuzzi);
}
// A modify visit to a yacht with a jacuzzi, when the jacuzzi is behind and this one has none.
bool JacuzziNeedsAnotherModel() { return JacuzziWanted() && yachtRecord.model == 0; }
bool PassageWanted() { return Behind(Played::Passage); }
bool RideWanted() { return MomentWanted(Moment::Vehicle); }
// A modify visit for a yacht vehicle, when a ride is behind and this yacht has none.
bool VehiclesNeeded() {
    const YachtRecord& r = yachtRecord;
    return RideWanted() && r.chopper1 == 0 && r.chopper2 == 0 && r.boat1 == 0 && r.boat2 == 0 && r.seashark1 == 0 &&
           r.seashark2 == 0 && r.seashark3 == 0 && r.seashark4 == 0;
}

// A vehicle row of the visit's menu set to something: a purchase or a
// modification that brings the yacht a vehicle to ride.
bool VehicleChosen() {
    return chopper1Row != 0 || chopper2Row != 0 || boat1Row != 0 || boat2Row != 0 || seashark1Row != 0 ||
           seashark2Row != 0 || seashark3Row != 0 || seashark4Row != 0;
}

bool BridgeWanted() {
    return Behind(Played::Modification) || Behind(Played::Sale) || Behind(Played::Relocation) || HelmWanted() ||
           MomentWanted(Moment::BridgeMenu) || JacuzziNeedsAnotherModel() || VehiclesNeeded() || ShopWanted();
}
// Index of a choice by weights, each leaned on where it is wanted.
struct Option {
    int weight;
    bool wanted;
};
size_t Pick(std::initializer_list<Option> options) {
    int total = 0;
    for (const Option& o : options) total += o.weight * (o.wanted ? kLean : 1);
    int r = static_cast<int>(Roll(static_cast<uint32_t>(total)));
    size_t i = 0;
    for (const Option& o : options) {
        r -= o.weight * (o.wanted ? kLean : 1);
        if (r < 0) return i;
        ++i;
    }
    return 0;
}

// ---- menus -----------------------------------------------------------------------------------
struct MenuRow {
    const char* title;
    int32_t* row;
};
const MenuRow kMenuRows[] = {
    {"Choose model", &modelRow},         {"Choose fittings", &fittingsRow},
    {"Choose lighting", &lightingRow},   {"Choose color", &colorRow},
    {"Choose country", &countryRow},     {"Choose Chopper 1", &chopper1Row},
    {"Choose Chopper 2", &chopper2Row},  {"Choose Boat 1", &boat1Row},
    {"Choose Boat 2", &boat2Row},        {"Choose Seashark 1", &seashark1Row},
    {"Choose Seashark 2", &seashark2Row}, {"Choose Seashark 3", &seashark3Row},
    {"Choose Seashark 4", &seashark4Row}, {"Choose location", &locationRow},
};

int32_t* HighlightOf(const std::string& title) {
    if (PurchaseMenuOpen()) return &purchaseRow;
    if (ManagementMenuOpen()) return &managementRow;
    for (const MenuRow& m : kMenuRows)
        if (title == m.title) return m.row;
    return nullptr;
}

// Up or down, whichever is shorter, until the highlight stands on the row.
bool Highlight(int32_t target) {
    const std::string title = MenuTitle();
    int32_t* row = HighlightOf(title);
    const int32_t rows = MenuRowCount();
    if (row == nullptr || rows <= 0) return false;
    if (*row == target) return true;
    const int32_t down = ((target - *row) % rows + rows) % rows;
    const Held h = HoldButton(down <= rows - down ? kDown : kUp);
    for (int i = 0; i < 1500 && *row != target && MenuTitle() == title; ++i) Frame1();
    Let(h);
    Frame1();
    return *row == target;
}

bool Choose(int32_t target, const std::string& what) {
    if (!Highlight(target)) return false;
    Note("chooses " + what);
    return Tap(kSelect);
}

enum PurchaseRow : int32_t { kModelRow = 0, kYachtNameRow = 5, kFirstVehicleRow = 6, kChangeCameraRow = 14, kBuyRow = 15, kExitRow = 16 };
enum ManagementRow : int32_t { kLocationRow = 0, kModifyRow = 1, kPilotRow = 2, kSellRow = 3, kLeaveRow = 4 };

void PurchaseMenuTurn() {
    if (Escaping()) {
        Back("backs out of the shop");
        return;
    }
    const bool vehicleWanted = VehiclesNeeded() && !VehicleChosen();
    const bool buyWanted = Behind(Played::Purchase) || Behind(Played::Refusal) || Behind(Played::Modification) ||
                           (VehiclesNeeded() && VehicleChosen());
    switch (Pick({{45, MomentWanted(Moment::OptionList)},
                  {3, JacuzziNeedsAnotherModel()},
                  {3, MomentWanted(Moment::Keyboard)},
                  {vehicleWanted ? 30 : 3, vehicleWanted},
                  {5, GiveUpBehind(WaitFor::Camera)},
                  {JacuzziNeedsAnotherModel() ? 2 : 23, buyWanted && !JacuzziNeedsAnotherModel()},
                  {6, false},
                  {7, false},
                  {7, false}})) {
        case 0: {
            const int32_t row = RollBetween(0, kChangeCameraRow - 1);
            Choose(row, "purchase row " + std::to_string(row));
            break;
        }
        case 1: Choose(kModelRow, "Model"); break;
        case 2: Choose(kYachtNameRow, "Yacht Name"); break;
        case 3: {
            const int32_t row = RollBetween(kFirstVehicleRow, kChangeCameraRow - 1);
            Choose(row, "purchase row " + std::to_string(row));
            break;
        }
        case 4: Choose(kChangeCameraRow, "Change camera"); break;
        case 5: Choose(kBuyRow, "BUY YACHT"); break;
        case 6: Choose(kExitRow, "Exit"); break;
        case 7: Back("backs out of the shop"); break;
        default: Highlight(RollBetween(0, MenuRowCount() - 1)); break;
    }
}

void ManagementMenuTurn() {
    if (Escaping()) {
        Choose(kLeaveRow, "Exit from the bridge");
        return;
    }
    const bool modifyWanted = Behind(Played::Modification) || JacuzziNeedsAnotherModel() || VehiclesNeeded() ||
                              MomentWanted(Moment::PurchaseMenu) || MomentWanted(Moment::OptionList) ||
                              MomentWanted(Moment::Keyboard);
    const bool sellWanted = !JacuzziWanted() && (Behind(Played::Sale) || Behind(Played::Purchase) ||
                                                 Behind(Played::Refusal));
    switch (Pick({{15, Behind(Played::Relocation)},
                  {20, modifyWanted},
                  {25, HelmWanted()},
                  {10, sellWanted},
                  {18, false},
                  {12, MomentWanted(Moment::BridgeMenu)}})) {
        case 0: Choose(kLocationRow, "Change location"); break;
        case 1:
            VisitBegun();  // its fade comes in the frame the menu takes the choice
            if (Choose(kModifyRow, "Modify yacht")) Count(Played::Visit);
            break;
        case 2: Choose(kPilotRow, "Pilot yacht"); break;
        case 3: Choose(kSellRow, "Sell yacht"); break;
        case 4: Choose(kLeaveRow, "Exit from the bridge"); break;
        default: Back("backs out of the bridge menu"); break;
    }
}

// The option lists, the country list and the location list.
void ListMenuTurn(const std::string& title) {
    const bool location = title == "Choose location";
    const bool modelWanted = (title == "Choose model" && JacuzziNeedsAnotherModel()) || VehiclesNeeded();
    const int choosePercent = location || modelWanted ? 70 : title == "Choose country" ? 40 : 45;
    if (Escaping() || !Chance(choosePercent) || HighlightOf(title) == nullptr) {
        Back("backs out of \"" + title + "\"");
        return;
    }
    // The PISCES and the AQUARIUS, rows 1 and 2, have a jacuzzi.
    const bool jacuzziModel = title == "Choose model" && JacuzziWanted() && MenuRowCount() > 2;
    // A vehicle list's first row is none.
    const bool vehicle = VehiclesNeeded() && (title.rfind("Choose Chopper", 0) == 0 ||
                                              title.rfind("Choose Boat", 0) == 0 ||
                                              title.rfind("Choose Seashark", 0) == 0);
    const int32_t row = jacuzziModel ? RollBetween(1, 2)
                        : vehicle    ? RollBetween(1, std::max(1, MenuRowCount() - 2))
                                     : RollBetween(0, MenuRowCount() - 1);
    if (Choose(row, "row " + std::to_string(row) + " of \"" + title + "\"") && location) Count(Played::Relocation);
}

void MenuTurn(const std::string& title) {
    if (PurchaseMenuOpen())
        PurchaseMenuTurn();
    else if (ManagementMenuOpen())
        ManagementMenuTurn();
    else
        ListMenuTurn(title);
}

// ---- the keyboard ------------------------------------------------------------------------------
std::string RandomName() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ      ";
    const uint32_t kind = Roll(100);
    if (kind < 10) return "";
    std::string name;
    if (kind < 75) {
        const int length = RollBetween(1, 20);
        for (int i = 0; i < length; ++i) name += kLetters[Roll(sizeof kLetters - 1)];
    } else {
        // Anything the keyboard can type, longer than it takes.
        const int length = RollBetween(1, 40);
        for (int i = 0; i < length; ++i) name += static_cast<char>(RollBetween(0x20, 0x7E));
    }
    return name;
}

void KeyboardTurn() {
    // Longer over the keys while the keyboard's moment is behind, for the game to strike in.
    Frames(RollBetween(0, MomentWanted(Moment::Keyboard) ? 400 : 90));
    if (!sim::KeyboardOpen()) return;
    if (Escaping() || Chance(25)) {
        Note("cancels the keyboard");
        sim::CancelKeyboard(Chance(50) ? RandomName() : "");
    } else {
        const std::string name = RandomName();
        Note("types \"" + name + "\"");
        sim::TypeOnKeyboard(name);
    }
    Frame1();
}

// ---- moving ----------------------------------------------------------------------------------
// On foot (or through the air), in a straight line, one step a frame, while
// the player is free to move; false once something stops them.
bool MoveTo(const sim::Vec3& target, float metresPerFrame, int frameLimit) {
    for (int i = 0; i < frameLimit; ++i) {
        if (!PlayerFree()) return false;
        const sim::Vec3 at = sim::PlayerPosition();
        const float left = sim::Distance(at, target);
        if (left <= metresPerFrame) {
            sim::SetPlayerPosition(target);
            Frame1();
            return true;
        }
        const float t = metresPerFrame / left;
        sim::SetPlayerPosition(Plus(at, (target.x - at.x) * t, (target.y - at.y) * t, (target.z - at.z) * t));
        Frame1();
    }
    return false;
}

void Teleport(const sim::Vec3& to, const std::string& why) {
    Note("teleports " + why + " to " + Where(to));
    ++counts.teleports;
    sim::SetPlayerPosition(to);
    Frame1();
}

// A vehicle the player is at the wheel of, towards a point; `turn` faces it
// the way it goes, otherwise it keeps its heading.
bool DriveTo(const sim::Vec3& target, float metresPerFrame, int frameLimit, bool turn) {
    const int32_t vehicle = sim::PlayerVehicle();
    for (int i = 0; i < frameLimit; ++i) {
        if (vehicle == 0 || sim::PlayerVehicle() != vehicle || !MenuTitle().empty() || !ScreenClear()) return false;
        const sim::Vec3 at = At(vehicle);
        const float left = sim::Distance(at, target);
        if (left < 0.01f) return true;
        const float t = left <= metresPerFrame ? 1.0f : metresPerFrame / left;
        const sim::Vec3 next = Plus(at, (target.x - at.x) * t, (target.y - at.y) * t, (target.z - at.z) * t);
        const float heading = turn ? harness::HeadingOf(target.x - at.x, target.y - at.y) : sim::WorldHeading(vehicle);
        if (!sim::DrivePlayerVehicle(next, heading)) return false;
        Frame1();
    }
    return false;
}

void StepOut() {
    Note("gets out of the vehicle");
    sim::SetPlayerPosition(Plus(At(sim::PlayerVehicle()), 3.0f, 0.0f, 0.0f));
    Frame1();
}

// ---- on board ----------------------------------------------------------------------------------
// Built and standing (not half taken down by a despawn still waiting for
// its hull to go), so the player can find their way aboard.
bool OwnedAndMoored() {
    return yachtRecord.owned == 1 && yachtSpawned && !piloting && sim::EntityExists(yachtEntities.markers.boardingPoint);
}

sim::Vec3 Mooring() { return Vec(AnchoragePosition(yachtRecord.anchorage)); }

// Near the yacht (it streams in) and then aboard at the boarding point.
bool GoAboard() {
    if (yachtRecord.owned != 1 || piloting) return false;
    if (!OwnedAndMoored() || sim::Distance(sim::PlayerPosition(), Mooring()) > 300.0f) {
        Teleport(Plus(AroundFlat(Mooring(), 30.0f, 900.0f), 0.0f, 0.0f, RollFloat(-4.0f, 25.0f)), "near the yacht");
        for (int i = 0; i < 1200 && !OwnedAndMoored(); ++i) Frame1();
        if (!OwnedAndMoored() || !PlayerFree()) return false;
    }
    const sim::Vec3 boarding = At(yachtEntities.markers.boardingPoint);
    if (sim::Distance(sim::PlayerPosition(), boarding) > 60.0f) Teleport(Plus(boarding, 0.0f, 0.0f, 1.0f), "aboard");
    return PlayerFree() && OwnedAndMoored();
}

void GoToTheBridge() {
    if (!GoAboard()) return;
    Note("walks to the bridge");
    MoveTo(Vec(yachtPositions.bridgePointPos), RollFloat(0.08f, 0.35f), 4000);
    Frames(3);
}

void TakeAPassage() {
    if (!GoAboard()) return;
    const Vector3* const entries[] = {&yachtPositions.passage1EntryPos, &yachtPositions.passage2EntryPos,
                                      &yachtPositions.passage3EntryPos, &yachtPositions.passage4EntryPos};
    const Vector3* const landings[] = {&yachtPositions.passage1ExitPos, &yachtPositions.passage2ExitPos,
                                       &yachtPositions.passage3ExitPos, &yachtPositions.boardingPointPos};
    const uint32_t which = Roll(4);
    Note("walks into passage " + std::to_string(which + 1));
    const int reloads = sim::ReloadCount();
    MoveTo(Vec(*entries[which]), RollFloat(0.08f, 0.3f), 3000);
    for (int i = 0; i < 120 && !ScreenClear(); ++i) Frame1();
    if (sim::ReloadCount() == reloads && yachtSpawned &&
        sim::Distance(sim::PlayerPosition(), Vec(*landings[which])) < 0.5f) {
        Count(Played::Passage);
        Note("came out of passage " + std::to_string(which + 1));
    }
    Frames(RollBetween(1, 80));
}

void GoToTheJacuzzi() {
    if (yachtRecord.owned != 1 || yachtRecord.model == 0 || !GoAboard()) return;
    std::vector<int> free;
    for (int seat = 1; seat <= kJacuzziSeatCount; ++seat)
        if (seatFree[seat]) free.push_back(seat);
    if (free.empty()) return;
    const int seat = free[Roll(static_cast<uint32_t>(free.size()))];
    Note("walks to place " + std::to_string(seat) + " of the jacuzzi");
    const int reloads = sim::ReloadCount();
    if (!MoveTo(Vec(yachtPositions.jacuzziSeatPos[seat]), RollFloat(0.05f, 0.25f), 4000)) return;
    Frame1();
    // A reload on the way builds the yacht afresh, if at all yet.
    if (!PlayerFree() || !seatFree[seat] || sim::ReloadCount() != reloads || !OwnedAndMoored() || ScriptWaiting())
        return;
    if (HelpShown(kExitHelp)) Fail("standing at a free place of the jacuzzi, the player is offered to exit it");
    if (!HelpShown(kEnterHelp)) Fail("standing at a free place of the jacuzzi, no prompt to enter");
    if (Chance(15)) return;  // only looking
    const Held h = HoldContext();
    for (int i = 0; i < 60 && ScreenClear(); ++i) Frame1();
    Let(h);
    for (int i = 0; i < 600 && !ScreenClear(); ++i) Frame1();
    if (PlayerAttached()) {
        Count(Played::JacuzziStay);
        Note("sits in the jacuzzi");
    }
}

void SwitchCharacter();

void SeatedTurn() {
    if (!ScreenClear()) {
        Frame1();
        return;
    }
    if (!Escaping() && Chance(SwitchBehind(Moment::Jacuzzi) ? 30 : 4)) {
        SwitchCharacter();
        return;
    }
    if (Escaping() || Chance(Behind(Played::JacuzziExit) ? 40 : 12)) {
        Note("gets out of the jacuzzi");
        const int reloads = sim::ReloadCount();
        const int32_t ped = sim::PlayerPed();
        const Held h = HoldContext();
        for (int i = 0; i < 400 && PlayerAttached(); ++i) Frame1();
        Let(h);
        Frame1();
        // Got up by the prompt, not taken out by the game.
        if (!PlayerAttached() && !sim::PlayerDead() && sim::PlayerPed() == ped && sim::ReloadCount() == reloads)
            Count(Played::JacuzziExit);
        return;
    }
    Frames(RollBetween(20, 200));
}

// A yacht vehicle, ridden or flown somewhere and left there or brought back.
void Ride() {
    if (!OwnedAndMoored() || !PlayerFree()) return;
    const YachtEntities& y = yachtEntities;
    const int32_t all[] = {y.chopper1Vehicle, y.chopper2Vehicle, y.boat1Vehicle, y.boat2Vehicle,
                           y.seashark1Vehicle, y.seashark2Vehicle, y.seashark3Vehicle, y.seashark4Vehicle};
    std::vector<int32_t> live;
    for (int32_t v : all)
        if (v != 0 && sim::EntityExists(v)) live.push_back(v);
    if (live.empty()) return;
    const int32_t vehicle = live[Roll(static_cast<uint32_t>(live.size()))];
    const bool flies = vehicle == y.chopper1Vehicle || vehicle == y.chopper2Vehicle;
    Teleport(Plus(At(vehicle), 2.0f, 0.0f, 0.0f), "beside a yacht vehicle");
    if (!PlayerFree()) return;
    Note(flies ? "takes a yacht helicopter" : "takes a yacht boat");
    sim::SetPlayerVehicle(vehicle);
    Frame1();
    const sim::Vec3 start = At(vehicle);
    sim::Vec3 away = AroundFlat(start, 50.0f, Chance(40) ? 3000.0f : 600.0f);
    away.z = flies ? RollFloat(30.0f, 300.0f) : start.z;
    const int drive = RideWanted() ? 1500 : 600;  // longer while the ride's moment is behind
    DriveTo(away, RollFloat(2.0f, 40.0f), drive, true);
    if (Chance(50)) DriveTo(start, RollFloat(2.0f, 40.0f), drive, true);
    // And sits in it a while, for the game to strike there.
    if (RideWanted() && sim::PlayerVehicle() == vehicle) Frames(RollBetween(400, 1200));
    if (sim::PlayerVehicle() == vehicle) StepOut();
}

void VehicleTurn() {
    if (Escaping() || Chance(50)) {
        StepOut();
        return;
    }
    const sim::Vec3 at = At(sim::PlayerVehicle());
    DriveTo(AroundFlat(at, 20.0f, 800.0f), RollFloat(2.0f, 30.0f), 300, true);
}

// ---- the helm ------------------------------------------------------------------------------------
int32_t dockTarget = 0;  // the anchorage the player steers for, 0 none yet

int32_t NearestDock(const sim::Vec3& p) {
    int32_t best = 1;
    for (int32_t a = 2; a <= kAnchorageCount; ++a)
        if (sim::Distance(p, Vec(AnchoragePosition(a))) < sim::Distance(p, Vec(AnchoragePosition(best)))) best = a;
    return best;
}

void HelmTurn() {
    const int32_t root = yachtEntities.yachtRoot;
    if (!ScreenClear() || !sim::EntityExists(root)) {
        Frame1();
        return;
    }
    if (!Escaping()) {
        const uint32_t r = Roll(100);
        if (r < (SwitchBehind(Moment::Helm) ? 15u : 3u)) {
            SwitchCharacter();
            return;
        }
        if (r < 5) {
            Die();
            Frame1();
            return;
        }
        if (r < 7) {
            Teleport(AroundFlat(sim::PlayerPosition(), 100.0f, 2000.0f), "off the helm");
            return;
        }
    }
    if (dockTarget == 0 || Escaping()) {
        const uint32_t r = Roll(100);
        dockTarget = Escaping() || r < 50 ? NearestDock(At(root)) : r < 80 ? RollBetween(1, kAnchorageCount)
                                                                            : yachtRecord.anchorage;
        Note("steers for anchorage " + std::to_string(dockTarget));
        if (Chance(30)) sim::DrivePlayerVehicle(At(sim::PlayerVehicle()), RollFloat(0.0f, 360.0f));
    }
    // The yacht rides ahead of the boat: the boat goes where it brings the
    // yacht onto the dock.
    const sim::Vec3 dock = Vec(AnchoragePosition(dockTarget));
    const float speed = RollFloat(2.0f, 25.0f);
    for (int i = 0; i < 150 && dockingActive; ++i) {
        const sim::Vec3 yacht = At(root);
        if (sim::Distance(yacht, dock) < 35.0f) break;
        const sim::Vec3 boat = At(sim::PlayerVehicle());
        if (!DriveTo(Plus(boat, dock.x - yacht.x, dock.y - yacht.y, 0.0f), speed, 1, false)) return;
    }
    if (!dockingActive || sim::Distance(At(root), dock) >= 35.0f) return;
    Frame1();
    if (!dockingActive || !ScreenClear()) return;
    if (!HelpShown(kDockPrompt)) Fail("the yacht is within 35 m of dock " + std::to_string(dockTarget) + ", no prompt");
    if (Chance(20) && !Escaping()) return;  // sails on past it
    Note("docks at anchorage " + std::to_string(dockTarget));
    Count(Played::Docking);
    const Held h = HoldContext();
    for (int i = 0; i < 600 && dockingActive; ++i) Frame1();
    Let(h);
    Frame1();
    dockTarget = 0;
}

// ---- a free player --------------------------------------------------------------------------------
void GoShopping() {
    const bool owned = yachtRecord.owned == 1;
    if (sim::Distance(sim::PlayerPosition(), kShopPoint) > 150.0f)
        Teleport(AroundFlat(kShopPoint, 8.0f, 120.0f), "near the shop");
    const sim::Vec3 spot = AroundFlat(kShopPoint, 0.0f, kPromptRadius * 0.8f);
    Note("walks to the shop");
    const int reloads = sim::ReloadCount();
    if (!MoveTo(spot, RollFloat(0.06f, 0.3f), 4000)) return;
    Frame1();
    if (!PlayerFree() || yachtRecord.owned != (owned ? 1 : 0) || sim::ReloadCount() != reloads) return;
    const bool shown = HelpShown(kBuyPrompt);
    if (owned && shown) Fail("the shop's prompt shows to an owner");
    if (owned || !(sim::Distance(sim::PlayerPosition(), kShopPoint) < kPromptRadius)) return;
    // While a mission runs, or the map data waits for the loading screen to
    // go (the switch comes in the pass after it has gone, which its own
    // check above watches), the shop opens no visit and shows no prompt.
    if (sim::MissionRunning() || sim::LoadingScreenActive() || !MapDataReady()) {
        if (shown) Fail("the shop's prompt shows while a mission runs or the loading screen is up");
        return;
    }
    if (!shown) Fail("at the shop with nothing owned, no prompt");
    if (Chance(15)) return;  // only looking
    VisitBegun();
    const Held h = HoldContext();
    for (int i = 0; i < 60 && ScreenClear(); ++i) Frame1();
    Let(h);
    if (!ScreenClear()) {
        Count(Played::Visit);
        Note("opens the shop");
    }
}

void Walk() {
    Note("walks about");
    MoveTo(AroundFlat(sim::PlayerPosition(), 5.0f, 80.0f), RollFloat(0.05f, 0.3f), 2000);
}

void Fly() {
    const sim::Vec3 from = sim::PlayerPosition();
    sim::Vec3 to = AroundFlat(from, 200.0f, 5000.0f);
    to.z = RollFloat(30.0f, 400.0f);
    Note("flies to " + Where(to));
    if (!MoveTo(to, RollFloat(5.0f, 60.0f), 1500)) return;
    to.z = RollFloat(1.0f, 20.0f);
    MoveTo(to, RollFloat(1.0f, 10.0f), 400);
}

sim::Vec3 lastPlace{};

void TeleportSomewhere() {
    const sim::Vec3 here = sim::PlayerPosition();
    const uint32_t r = Roll(100);
    if (r < 30) {
        Teleport(sim::Vec3{RollFloat(-4000.0f, 4500.0f), RollFloat(-4000.0f, 8000.0f), RollFloat(0.0f, 200.0f)}, "far");
    } else if (r < 60) {
        Teleport(AroundFlat(Vec(AnchoragePosition(RollBetween(1, kAnchorageCount))), 20.0f, 1500.0f),
                 "near an anchorage");
    } else if (r < 80) {
        Teleport(lastPlace, "back");
    } else {
        Teleport(AroundFlat(here, 900.0f, 1300.0f), "just out of reach");
    }
    lastPlace = here;
}

void SwitchCharacter() {
    SwitchNow();
    Frame1();
}


uint32_t CashStatOf(int character) {
    return sim::Joaat(kCashStatNames[character]);
}

int CurrentCharacter() {
    const uint32_t model = sim::FindEntity(sim::PlayerPed())->model;
    return model == sim::Joaat("player_one") ? 1 : model == sim::Joaat("player_two") ? 2 : 0;
}

bool BuyWanted() {
    return Behind(Played::Purchase) || Behind(Played::Modification) || Behind(Played::Refusal) ||
           JacuzziNeedsAnotherModel() || VehiclesNeeded();
}

int32_t RandomCash() {
    // Enough for any yacht at ten times the price, when a purchase is behind.
    if (Behind(Played::Refusal) && Chance(40)) return RollBetween(0, 3000000);
    if (BuyWanted() && Chance(70)) return RollBetween(200000000, 2000000000);
    const uint32_t r = Roll(100);
    if (r < 25) return RollBetween(0, 5000000);
    if (r < 75) return RollBetween(5000000, 60000000);
    if (r < 92) return RollBetween(60000000, 2000000000);
    return INT32_MAX - RollBetween(0, 1000);
}

void SetCash() {
    const int character = Chance(80) ? CurrentCharacter() : static_cast<int>(Roll(3));
    const int32_t amount = RandomCash();
    Note("sets character " + std::to_string(character) + "'s cash to $" + std::to_string(amount));
    GiveCash(CashStatOf(character), amount);
    Frame1();
}

void DieAndWait() {
    Die();
    Frame1();
}

void Idle() { Frames(RollBetween(1, 120)); }

// What a free player does, and how often, with nothing owned and with a yacht.
bool FreeWanted() { return MomentWanted(Moment::Free) || MomentWanted(Moment::Mission); }

struct FreeChoice {
    int weightNotOwned;
    int weightOwned;
    void (*act)();
    bool (*wanted)();  // null: never leaned on
};
constexpr FreeChoice kFreeChoices[] = {
    {40, 3, GoShopping, ShopWanted},  // an owner is offered nothing there
    {0, 30, GoToTheBridge, BridgeWanted},
    {0, 14, GoToTheJacuzzi, JacuzziWanted},
    {0, 6, TakeAPassage, PassageWanted},
    {0, 8, Ride, RideWanted},
    {10, 5, Walk, nullptr},
    {8, 6, Fly, nullptr},
    {9, 8, TeleportSomewhere, nullptr},
    {6, 5, SwitchCharacter, FreeWanted},
    {3, 2, DieAndWait, FreeWanted},
    {10, 7, SetCash, BuyWanted},
    {8, 5, Idle, FreeWanted},
    {6, 4, Noise, nullptr},
};

int WeightOf(const FreeChoice& c, bool owned) {
    const int weight = owned ? c.weightOwned : c.weightNotOwned;
    return c.wanted != nullptr && c.wanted() ? weight * kLean : weight;
}

void FreeTurn() {
    const bool owned = yachtRecord.owned == 1;
    int weights[sizeof kFreeChoices / sizeof kFreeChoices[0]];
    int total = 0;
    for (size_t i = 0; i < sizeof kFreeChoices / sizeof kFreeChoices[0]; ++i)
        total += weights[i] = WeightOf(kFreeChoices[i], owned);
    int r = static_cast<int>(Roll(static_cast<uint32_t>(total)));
    for (size_t i = 0; i < sizeof kFreeChoices / sizeof kFreeChoices[0]; ++i) {
        r -= weights[i];
        if (r < 0) {
            kFreeChoices[i].act();
            return;
        }
    }
}

// ---- start and turn ---------------------------------------------------------------------------
// A record the player already owns when the game starts: any anchorage, any
// configuration a menu could have stored, the prices it was bought at.
void WriteOwnedSave() {
    const int32_t model = RollBetween(0, 2);
    const int32_t chopper1 = static_cast<int32_t>(kHelicopterOffers[Roll(10)].model);
    const int32_t chopper2 = model == 0 ? 0 : static_cast<int32_t>(kHelicopterOffers[Roll(10)].model);
    const int32_t boat1 = static_cast<int32_t>(kBoatOffers[Roll(9)].model);
    const int32_t fittings = RollBetween(0, 1);
    const int32_t prices[12] = {kModelOptions[model].basePrice, kFittingsOptions[fittings].basePrice, 315000, 0, 1300000, chopper2 != 0 ? 780000 : 0,
                                22000, 0, 17000, 0, 0, 0};
    int64_t paid = 0;
    for (int32_t p : prices) paid += p;
    const int32_t anchorage = RollBetween(1, kAnchorageCount);
    std::string text = "[misc]\nM1=1\nM2=" + std::to_string(paid) + "\n[yachtdata]\nYD1=" + std::to_string(model) +
                       "\nYD2=" + std::to_string(fittings) + "\nYD3=" + std::to_string(RollBetween(0, 7)) +
                       "\nYD4=" + std::to_string(RollBetween(0, 15)) + "\nYD5=" + std::to_string(RollBetween(0, 45)) +
                       "\nYD6=Old Salt\nYD7=" + std::to_string(anchorage) + "\n[vehicledata]\nVD1=" +
                       std::to_string(chopper1) + "\nVD2=" + std::to_string(chopper2) + "\nVD3=" +
                       std::to_string(boat1) + "\nVD4=0\nVD5=1\nVD6=0\nVD7=0\nVD8=0\n[pricedata]\n";
    for (int i = 0; i < 12; ++i) text += "PD" + std::to_string(i + 1) + "=" + std::to_string(prices[i]) + "\n";
    std::FILE* f = std::fopen(kSaveFilePath, "wb");
    if (f == nullptr) Fail("cannot write the starting save");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    StartOwning(static_cast<int32_t>(paid));
    Note("owns a yacht at anchorage " + std::to_string(anchorage) + " from the start");
}

bool wasAtTheHelm = false;

}  // namespace

void SwitchNow() {
    static const char* const kModels[] = {"player_zero", "player_one", "player_two", "player_zero",
                                          "player_one",  "player_two", "mp_m_freemode_01"};
    const char* model = kModels[Roll(sizeof kModels / sizeof kModels[0])];
    CountSwitch(MomentNow());
    if (Chance(80)) {
        Note(std::string("switches to ") + model + " where they stand");
        sim::SwitchPlayerCharacter(sim::Joaat(model));
    } else {
        const sim::Vec3 to = AroundFlat(sim::PlayerPosition(), 0.0f, Chance(50) ? 50.0f : 3000.0f);
        Note(std::string("switches to ") + model + " at " + Where(to) + ", the old one left as it was");
        sim::SwitchPlayerCharacter(sim::Joaat(model), to);
    }
}

void StartPlayer() {
    if (Chance(40)) WriteOwnedSave();
    for (int character = 0; character < 3; ++character) GiveCash(CashStatOf(character), RandomCash());
    static const char* const kStart[] = {"player_zero", "player_one", "player_two"};
    sim::SetPlayerModel(sim::Joaat(kStart[Roll(3)]));
    const uint32_t r = Roll(100);
    const sim::Vec3 start = r < 50   ? AroundFlat(kShopPoint, 3.0f, 60.0f)
                            : r < 75 ? AroundFlat(Vec(AnchoragePosition(RollBetween(1, kAnchorageCount))), 30.0f, 1500.0f)
                                     : sim::Vec3{RollFloat(-3000.0f, 3000.0f), RollFloat(-3000.0f, 7000.0f), 30.0f};
    sim::SetPlayerPosition(start);
    lastPlace = start;
}

void PlayerTurn() {
    const bool atTheHelm = dockingActive && sim::PlayerVehicle() == pilotVehicle && pilotVehicle != 0;
    if (atTheHelm && !wasAtTheHelm) {
        Count(Played::Piloting);
        Note("takes the helm");
        dockTarget = 0;
    }
    wasAtTheHelm = atTheHelm;

    if (sim::PlayerDead()) {
        Frame1();  // the game has taken over until the respawn
    } else if (!Escaping() && Chance(1)) {
        Noise();
    } else if ((sim::KeyboardOpen() || !MenuTitle().empty()) && !ScreenClear()) {
        Frame1();  // the player waits for the picture before pressing on
    } else if (sim::KeyboardOpen()) {
        KeyboardTurn();
    } else if (!MenuTitle().empty()) {
        MenuTurn(MenuTitle());
    } else if (atTheHelm) {
        HelmTurn();
    } else if (PlayerAttached()) {
        SeatedTurn();
    } else if (!ScreenClear()) {
        Frame1();
    } else if (sim::PlayerVehicle() != 0) {
        VehicleTurn();
    } else if (!PlayerFree()) {
        Frame1();  // held by something: the escape judges whether it lets go
    } else if (!Escaping()) {
        FreeTurn();
    } else {
        Frame1();
    }
}

}  // namespace soak
