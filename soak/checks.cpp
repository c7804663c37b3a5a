// The soak's checks: after every frame the script yielded once, the game saw
// no error, the screen came back, the cash moved only by what the menus
// showed, and a changed save file still parses as a record; every thousand
// frames, at the first quiet moment, the world holds exactly what the record
// and the player's place call for.
//
// Index: fixed values | the cash ledger | the save file | the world |
//        escapes | every frame
#include <sys/stat.h>

#include <cinttypes>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "data/vehicle_offers.h"
#include "host/script_main.h"
#include "onboard/jacuzzi.h"
#include "ownership/name_boards.h"
#include "ownership/piloting.h"
#include "ownership/yacht_blip.h"
#include "persistence/ini_file.h"
#include "persistence/yacht_record.h"
#include "data/player_texts.h"
#include "purchase/cash.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/map.h"
#include "sim/render.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "sim/water.h"
#include "soak/soak.h"
#include "world/game_wait.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace soak {

namespace {

// ---- fixed values ---------------------------------------------------------------------------
constexpr int kWorldCheckEvery = 1000;
// Frames without a build step, a fade or a load before the world is judged:
// more than any load of the game takes, so no build is half done.
constexpr int kQuietFrames = 10;
constexpr int kSettleLimit = 30000;   // a world never quiet this long is rebuilding for ever
// The script's longest bound on a wait for the game: no wait lasts longer
// than its own bound, and the screen is never black for longer than the
// longest, the fades either side and the build around it.
uint64_t LongestWaitMs() {
    int32_t longest = 0;
    for (int32_t w = 0; w < static_cast<int32_t>(WaitFor::Count); ++w)
        longest = std::max(longest, WaitBoundMs(static_cast<WaitFor>(w)));
    return static_cast<uint64_t>(longest);
}
const uint64_t kLongestWaitMs = LongestWaitMs();
const uint64_t kBlackLimitMs = kLongestWaitMs + 2 * kFadeMs + 2000;
constexpr int kEscapeLimit = 6000;    // frames the player has to get out of anything
constexpr int kEscapeGapLow = 4000;   // frames between escapes
constexpr int kEscapeGapHigh = 15000;

const sim::Vec3 kShopCheckpointCentre{-714.105f, -1297.27f, 4.101f};

std::string Money(int64_t dollars) { return "$" + std::to_string(dollars); }

int32_t ClampToInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

void WorldCheckSoon();
std::set<uint64_t> entitiesOfBefore;  // their serials; see "reloads" below
bool deadBefore = false;  // the player was dead when the frame began
bool SaveRefusedLately() { return Frame() - LastFrameSavesRefused() < 3000; }
void ExpectCalledOffSale();
void ExpectMoveNotSaved();

// The wait a notification tells was given up, false for another notification.
// A way out that goes ahead without the black screen tells its fade's
// give-up in words of its own.
bool GiveUpTold(const std::string& body, WaitFor& what) {
    if (body == kScreenNotFadedWayOutText) {
        what = WaitFor::Fade;
        return true;
    }
    for (int32_t w = 0; w < static_cast<int32_t>(WaitFor::Count); ++w)
        if (body == WaitGiveUpText(static_cast<WaitFor>(w))) {
            what = static_cast<WaitFor>(w);
            return true;
        }
    return false;
}
// A give-up is explained by something the game did lately (a death, a
// reload, a map or a hull that does not come), and the same one is not told
// again within a short while.
constexpr int kTroubleEchoFrames = 4000;
constexpr int kGiveUpRepeatFrames = 600;
struct GiveUpSeen {
    std::string body;
    int frame;
};
std::vector<GiveUpSeen> giveUpsSeen;
uint64_t blackGiveUps = 0;  // waits given up since the screen was last clear
// The longest wait of each kind delivered since the screen was last clear:
// one wait the game answers only near its bound (a fade another script
// holds) and then a hull given up keep the same black screen that long.
uint64_t blackWaitedMs[static_cast<size_t>(WaitFor::Count) + 1] = {};
uint64_t BlackWaitedMs() {
    uint64_t sum = 0;
    for (uint64_t ms : blackWaitedMs) sum += ms;
    return sum;
}
// The last frames a yacht hull stood, the screen was wholly black (a fade
// out delivered), and the game reloaded.
int lastHullSeen = -1;
int lastBlackSeen = -1;
int lastReloadSeen = -1;

// ---- the cash ledger --------------------------------------------------------------------------
// The player's own book: what each character should hold, what the menus
// showed last, and what has been paid for the yacht owned now.
uint32_t cashStats[3];
int32_t expectedCash[3];
int64_t paidForYacht = 0;
bool salePaid = false;     // the sale's refund is in the cash, its notification still to come
bool costSeen = false;     // a purchase menu was shown since the last notification
bool costSeenOwned = false;  // ... in a modify visit, the yacht owned
int64_t costShown = 0;     // its cost line: positive a payment, negative a refund
size_t postsSeen = 0;

int CharacterIndex() {
    const uint32_t model = sim::FindEntity(sim::PlayerPed())->model;
    if (model == sim::Joaat("player_one")) return 1;
    if (model == sim::Joaat("player_two")) return 2;
    return 0;
}

// The character whose cash the script read last (-1 none since the last
// purchase, refusal or sale told): a change of character behind the
// payment's black screen, after the read, leaves the one who paid or was
// refused as that reader.
int cashReadBy = -1;
void SeeCashReads() {
    for (const sim::Call& call : sim::Log().All()) {
        if (call.role != "StatGetInt" || call.args.empty()) continue;
        for (int c = 0; c < 3; ++c)
            if (static_cast<uint32_t>(call.args[0].Int()) == cashStats[c]) cashReadBy = c;
    }
}

// "COST : $1 234" or "COST : -$750 000".
int64_t ParseCost(const std::string& line) {
    const bool refund = line.rfind("COST : -$", 0) == 0;
    int64_t value = 0;
    for (size_t i = refund ? 9 : 8; i < line.size(); ++i)
        if (line[i] >= '0' && line[i] <= '9') value = value * 10 + (line[i] - '0');
    return refund ? -value : value;
}

void ReadCostLine() {
    if (!PurchaseMenuOpen()) return;
    costShown = ParseCost(sim::LastFrame().texts.back().text);
    // Owned when the visit's menu first showed: a modification (the
    // purchase sets the record owned before the menu closes).
    if (!costSeen) costSeenOwned = yachtRecord.owned == 1;
    costSeen = true;
}

void ExpectCash(int character, int64_t want, const std::string& why) {
    const int32_t held = sim::Stat(cashStats[character]);
    if (held != want)
        Fail(why + ": " + kCashStatNames[character] + " holds " + Money(held) + ", the player reckons " + Money(want));
}

void OnPost(const sim::FeedPost& post) {
    const int c = cashReadBy >= 0 ? cashReadBy : CharacterIndex();
    const int64_t cash = expectedCash[c];
    if (post.body == "Thank you for your purchase. Enjoy your yacht!") {
        if (!costSeen) Fail("a purchase went through without a cost line shown");
        if (cash - costShown <= 0)
            Fail("a purchase went through for " + Money(costShown) + " with only " + Money(cash));
        expectedCash[c] = ClampToInt32(cash - costShown);
        paidForYacht += costShown;
        ExpectCash(c, expectedCash[c], "after paying the cost line's " + Money(costShown));
        Count(costSeenOwned ? Played::Modification : Played::Purchase);
        cashReadBy = -1;
        Note("bought for " + Money(costShown));
    } else if (post.body == "Sorry, not enought money to purchase this yacht.") {
        if (costSeen && cash - costShown > 0)
            Fail("refused a purchase of " + Money(costShown) + " with " + Money(cash) + " in hand");
        Count(Played::Refusal);
        cashReadBy = -1;
        Note("refused: " + Money(costShown) + " with " + Money(cash));
    } else if (post.body == "You've sold your yacht") {
        if (!salePaid) expectedCash[c] = ClampToInt32(cash + paidForYacht);
        salePaid = false;
        ExpectCash(c, expectedCash[c], "after selling for the " + Money(paidForYacht) + " paid");
        Note("sold for " + Money(paidForYacht));
        paidForYacht = 0;
        Count(Played::Sale);
        cashReadBy = -1;
    } else if (post.body == "Sorry, your yacht could not be saved, so nothing was charged." ||
               post.body == "Sorry, your yacht could not be saved, so it was not sold." ||
               post.body == "Sorry, your yacht could not be saved, so it was not moved.") {
        if (!SaveRefusedLately()) Fail("\"" + post.body + "\" with a save folder that takes files");
        ++counts.unsaved;
        Note("told: " + post.body);
        // Nothing was paid or refunded: the book stands as it was.
        ExpectCash(c, cash, "after \"" + post.body + "\"");
        if (post.body.find("sold") != std::string::npos) ExpectCalledOffSale();
        if (post.body.find("moved") != std::string::npos) ExpectMoveNotSaved();
        WorldCheckSoon();
    } else if (WaitFor kind{}; GiveUpTold(post.body, kind)) {
        // A wait the game did not answer: told once, the world left whole.
        if (Frame() - LastFrameOfTrouble() > kTroubleEchoFrames)
            Fail("a wait gave up with nothing in the way: \"" + post.body + "\"");
        for (const GiveUpSeen& g : giveUpsSeen) {
            // A reload starts the script afresh, its told flags too.
            if (g.body != post.body || lastReloadSeen >= g.frame) continue;
            if (Frame() - g.frame < kGiveUpRepeatFrames)
                Fail("the player is told again after " + std::to_string(Frame() - g.frame) + " frames: \"" +
                     post.body + "\"");
            // Told once until the game delivers that kind again.
            const int delivered = kind == WaitFor::Model || kind == WaitFor::Hull ? lastHullSeen
                                  : kind == WaitFor::Fade                         ? lastBlackSeen
                                                                                  : Frame();
            if (delivered < g.frame)
                Fail("the player is told again, with no delivery since frame " + std::to_string(g.frame) + ": \"" +
                     post.body + "\"");
        }
        giveUpsSeen.push_back(GiveUpSeen{post.body, Frame()});
        if (giveUpsSeen.size() > 16) giveUpsSeen.erase(giveUpsSeen.begin());
        CountGiveUp(kind);
        if (kind == WaitFor::HullRemoval) RestartTheGame();
        Note("told: " + post.body);
        // The cash is judged once the frame's posts are all read: a way out
        // that goes ahead without its fade still tells its purchase after,
        // against the cost line shown.
        WorldCheckSoon();
        return;
    } else {
        Fail("an unexpected notification: \"" + post.body + "\" (" + post.subject + ")");
    }
    costSeen = false;
}

void SeeTheSalePaid();  // see the save file below

void CheckPostsAndCash() {
    SeeCashReads();
    SeeTheSalePaid();
    const auto& posts = sim::FeedPosts();
    for (; postsSeen < posts.size(); ++postsSeen) OnPost(posts[postsSeen]);
    // A purchase is paid inside the visit and told at its end, a sale paid
    // behind the black screen and told as it lifts: only outside both does
    // every character hold what the book says.
    if (!sim::LiveCameras().empty() || sim::ScreenBlackness() > 0.0f) return;
    for (int c = 0; c < 3; ++c) ExpectCash(c, expectedCash[c], "the cash changed without a purchase or a sale");
}

// ---- the save file ------------------------------------------------------------------------------
// Read as LoadYachtRecord reads it, but every key must be there (every save
// writes all 29) and every value in the range its menu can store.
// The product's own key table (persistence/yacht_record.h) names every key;
// the soak reads each more strictly than the load does: what a menu can
// store, and no money below zero.
bool StoredAsAMenuWould(const SaveKey& k, int32_t value) {
    const int32_t YachtRecord::*f = k.field;
    if (f == &YachtRecord::chopper1 || f == &YachtRecord::chopper2) return IsOfferedHelicopter(value);
    if (f == &YachtRecord::boat1 || f == &YachtRecord::boat2) return IsOfferedBoat(value);
    if (f == &YachtRecord::seashark1 || f == &YachtRecord::seashark2 || f == &YachtRecord::seashark3 ||
        f == &YachtRecord::seashark4)
        return IsJetSkiChoice(value);
    if (k.lowest == kAnyValue) return value >= 0;  // the amount paid and the prices
    return value >= k.lowest && value <= k.highest;
}
constexpr int32_t kNameMaxLength = 32;  // what the on-screen keyboard takes

int64_t PriceSum(const YachtRecord& r) {
    return int64_t{r.priceModel} + r.priceFittings + r.priceLighting + r.priceColor + r.priceChopper1 +
           r.priceChopper2 + r.priceBoat1 + r.priceBoat2 + r.priceSeashark1 + r.priceSeashark2 + r.priceSeashark3 +
           r.priceSeashark4;
}

struct SaveStamp {
    bool exists = false;
    int64_t seconds = 0, nanoseconds = 0, size = 0;
    bool operator==(const SaveStamp& o) const {
        return exists == o.exists && seconds == o.seconds && nanoseconds == o.nanoseconds && size == o.size;
    }
};
SaveStamp lastSave;
bool saveRead = false;
YachtRecord saved;  // the record the save file holds, valid once saveRead

SaveStamp StampOfSave() {
    struct stat info;
    SaveStamp s;
    if (stat(kSaveFilePath, &info) != 0) return s;
    s.exists = true;
    s.seconds = info.st_mtim.tv_sec;
    s.nanoseconds = info.st_mtim.tv_nsec;
    s.size = info.st_size;
    return s;
}

void ReadSaveFile() {
    IniDocument file;
    if (!IniLoad(kSaveFilePath, file)) Fail("the save file is there but cannot be read");
    YachtRecord r;
    for (const SaveKey& k : kSaveKeys) {
        if (k.field == nullptr) continue;  // the name, read below
        const int32_t value = IniGetInt(file, k.section, k.key, INT32_MIN);
        if (value != IniGetInt(file, k.section, k.key, INT32_MAX))
            Fail(std::string("the save file has no ") + k.key);
        if (!StoredAsAMenuWould(k, value)) Fail(std::string("the save file's ") + k.key + "=" + std::to_string(value) + " is out of range");
        r.*k.field = value;
    }
    char name[kYachtNameCapacity];
    IniGetString(file, "yachtdata", "YD6", "\x01", name, sizeof name);
    if (std::strcmp(name, "\x01") == 0) Fail("the save file has no YD6");
    if (name[0] == '\0' || std::strlen(name) > kNameMaxLength)
        Fail(std::string("the save file's name \"") + name + "\" is not one the keyboard gives");
    std::memcpy(r.yachtName, name, sizeof name);
    if (r.owned == 1 && r.amountPaid != PriceSum(r))
        Fail("the save file's M2=" + std::to_string(r.amountPaid) + " is not the sum of its prices, " +
             std::to_string(PriceSum(r)));
    if (r.owned == 1 && r.model == 0 && (r.chopper2 != 0 || r.priceChopper2 != 0))
        Fail("the save file gives an ORION a second helicopter");
    saved = r;
    saveRead = true;
}

void CheckSaveIfChanged() {
    const SaveStamp now = StampOfSave();
    if (now == lastSave) return;
    if (lastSave.exists && !now.exists) Fail("the save file has gone");
    lastSave = now;
    if (now.exists) ReadSaveFile();
}

// The sale pays the moment the file says sold, and tells it once the yacht
// has gone: the refund of what was paid may come first.
void SeeTheSalePaid() {
    if (salePaid || paidForYacht <= 0) return;
    CheckSaveIfChanged();
    if (!saveRead || saved.owned != 0) return;
    const int c = CharacterIndex();
    const int32_t refunded = ClampToInt32(expectedCash[c] + paidForYacht);
    if (sim::Stat(cashStats[c]) != refunded) return;
    expectedCash[c] = refunded;
    salePaid = true;
    Note("the sale paid back " + Money(paidForYacht));
}

// What a reload of the save would give is what the game runs with.
void CheckSaveAgainstRecord(bool inVisit) {
    if (!saveRead) {
        if (yachtRecord.owned == 1) Fail("a yacht is owned but no save file was written");
        return;
    }
    if (saved.owned != yachtRecord.owned)
        Fail("the save file says M1=" + std::to_string(saved.owned) + ", the game " + std::to_string(yachtRecord.owned));
    if (yachtRecord.owned != 1 || inVisit) return;
    for (const SaveKey& k : kSaveKeys)
        if (k.field != nullptr && saved.*k.field != yachtRecord.*k.field)
            Fail(std::string("the save file's ") + k.key + "=" + std::to_string(saved.*k.field) + ", the game holds " +
                 std::to_string(yachtRecord.*k.field));
    if (std::strcmp(saved.yachtName, yachtRecord.yachtName) != 0)
        Fail(std::string("the save file names the yacht \"") + saved.yachtName + "\", the game \"" +
             yachtRecord.yachtName + "\"");
    if (paidForYacht != yachtRecord.amountPaid)
        Fail("the record says " + Money(yachtRecord.amountPaid) + " was paid, the cost lines " + Money(paidForYacht));
}

// A sale the save file would not take: the yacht still owned, the owner
// set down on its bridge, free.
void ExpectCalledOffSale() {
    if (yachtRecord.owned != 1) Fail("a sale called off left the yacht unowned");
    if (!yachtSpawned || piloting) Fail("a sale called off left no yacht moored");
    const sim::Vec3 bridge = sim::WorldPosition(yachtEntities.markers.bridgeArrival);
    if (!deadBefore && !sim::PlayerDead() && sim::Distance(sim::PlayerPosition(), bridge) > 0.5f)
        Fail("a sale called off left the player at " + Where(sim::PlayerPosition()) + ", not on the bridge at " +
             Where(bridge));
    if (PlayerFrozen()) Fail("a sale called off left the player frozen");
}

// A move the save file would not take: the yacht is moored where the file
// says, and the helm is left.
void ExpectMoveNotSaved() {
    CheckSaveIfChanged();
    if (!saveRead || saved.owned != 1) Fail("a move not saved, with no owned yacht in the save file");
    if (saved.anchorage != yachtRecord.anchorage)
        Fail("a move not saved: the save file says anchorage " + std::to_string(saved.anchorage) + ", the game " +
             std::to_string(yachtRecord.anchorage));
    if (piloting || dockingActive) Fail("a docking not saved left the helm taken");
    const Vector3 a = AnchoragePosition(yachtRecord.anchorage);
    if (anchorPosition.x != a.x || anchorPosition.y != a.y || anchorPosition.z != a.z)
        Fail("a move not saved: the yacht is anchored away from the saved anchorage");
}

// ---- the world ----------------------------------------------------------------------------------

std::string Describe(const sim::Entity& e) {
    const char* kind = e.kind == sim::EntityKind::Ped ? "ped" : e.kind == sim::EntityKind::Vehicle ? "vehicle" : "object";
    char model[16];
    std::snprintf(model, sizeof model, "0x%08X", e.model);
    return std::string(kind) + " " + std::to_string(e.handle) + " of model " + model + " made by " + e.createdBy +
           " at frame " + std::to_string(e.frameCreated) + " at " + Where(sim::WorldPosition(e.handle));
}

void AddHandles(std::set<int32_t>& to, const int32_t* handles, size_t count) {
    for (size_t i = 0; i < count; ++i) to.insert(handles[i]);
}

std::set<int32_t> VehicleSlots() {
    const YachtEntities& y = yachtEntities;
    return {y.chopper1Vehicle, y.chopper2Vehicle, y.boat1Vehicle, y.boat2Vehicle,
            y.seashark1Vehicle, y.seashark2Vehicle, y.seashark3Vehicle, y.seashark4Vehicle};
}

// Every entity handle the script keeps for the yacht, its boards and its boat.
std::set<int32_t> ScriptHandles() {
    const YachtEntities& y = yachtEntities;
    const YachtMarkers& m = y.markers;
    std::set<int32_t> known = VehicleSlots();
    const int32_t singles[] = {
        y.yachtRoot, y.jacuzziPart, y.lightingPart, y.fittingsPart, y.captainPed, y.bartenderPed, y.pilotHull,
        m.passage1Entry, m.passage2Exit, m.passage2Entry, m.passage1Exit, m.passage3Entry, m.boardingPoint,
        m.passage4Entry, m.passage3Exit, m.bridgePoint, m.bridgeArrival, m.chopper1Spot, m.chopper2Spot,
        m.chopper1SpotOrion, m.boat1Spot, m.boat2Spot, m.jacuzziCentre, m.captainSpot, m.bartenderSpot,
        portBoard, starboardBoard, sternBoard, pilotVehicle,
    };
    AddHandles(known, singles, sizeof singles / sizeof singles[0]);
    AddHandles(known, y.hullParts, 6);
    AddHandles(known, y.fixtureParts, 3);
    AddHandles(known, y.flagParts, 3);
    AddHandles(known, y.trimParts, 3);
    AddHandles(known, m.seasharkSpots, kSeasharkSpotCount + 1);
    AddHandles(known, m.jacuzziSeats, kJacuzziSeatCount + 1);
    AddHandles(known, y.jacuzziGuests, kJacuzziSeatCount + 1);
    return known;
}

void CheckEntities(bool owned, bool built) {
    const std::set<int32_t> known = ScriptHandles();
    const std::set<int32_t> vehicles = VehicleSlots();
    for (const sim::Entity* e : sim::LiveEntities()) {
        if (e->createdBy == "player") continue;  // the story characters, the game's own
        if (e->createdBy == sim::kAnotherScript) continue;  // they hold the handles the game frees
        // A yacht vehicle the player rode away survives the despawn and
        // waits, still the yacht's, for the next one.
        if (owned && vehicles.count(e->handle) != 0) continue;
        if (built && known.count(e->handle) != 0) continue;
        Fail("left in the world: " + Describe(*e));
    }
    const auto hulls = sim::LiveEntitiesOfModel(sim::kYachtHullModel);
    if (hulls.size() > 1) Fail(std::to_string(hulls.size()) + " yacht hulls stand in the world");
}

void CheckBlips(bool owned, bool mooredOwner) {
    size_t shop = 0, yacht = 0, docks = 0;
    for (const sim::BlipInfo* b : sim::LiveBlips()) {
        if (b->name == "Buy a Brinecrest") {
            ++shop;
        } else if (b->name == "Yacht") {
            ++yacht;
            const Vector3 a = AnchoragePosition(yachtRecord.anchorage);
            if (sim::Distance(b->position, sim::Vec3{a.x, a.y, a.z}) > 0.01f)
                Fail("the Yacht blip stands at " + Where(b->position) + ", not at anchorage " +
                     std::to_string(yachtRecord.anchorage));
        } else if (b->name == "Yacht dock") {
            ++docks;
        } else {
            Fail("a blip named \"" + b->name + "\"");
        }
    }
    if (shop != (owned ? 0u : 1u)) Fail(std::to_string(shop) + " shop blips with owned=" + std::to_string(yachtRecord.owned));
    // The main loop makes the blip again after a relocation; a menu still
    // open (the last 200 ms of the location menu, which a quick select can
    // extend) holds it off until then.
    const size_t wantYacht = mooredOwner ? 1u : 0u;
    if (yacht != wantYacht && !(yacht == 0 && !MenuTitle().empty()))
        Fail(std::to_string(yacht) + " Yacht blips");
    if (docks != (dockingActive ? 36u : 0u)) Fail(std::to_string(docks) + " dock blips");
}

void CheckCheckpoints(bool owned, bool moored) {
    size_t shop = 0, yacht = 0;
    for (const sim::CheckpointInfo* k : sim::LiveCheckpoints()) {
        bool ours = false;
        for (Checkpoint c : yachtEntities.yachtCheckpoints) ours = ours || c == k->handle;
        if (ours && moored) {
            ++yacht;
        } else if (!owned && k->handle == shopCheckpoint && sim::Distance(k->position, kShopCheckpointCentre) < 0.01f) {
            ++shop;
        } else {
            Fail("a checkpoint left at " + Where(k->position));
        }
    }
    if (shop != (owned ? 0u : 1u)) Fail(std::to_string(shop) + " shop checkpoints");
    if (yacht != (moored ? static_cast<size_t>(kYachtCheckpointCount) : 0u))
        Fail(std::to_string(yacht) + " yacht checkpoints on a built yacht");
}

void CheckSea(bool moored) {
    const auto quads = sim::LiveCalmingQuads();
    const size_t want = (yachtSpawned || dockingActive) ? 1 : 0;
    if (quads.size() != want)
        Fail(std::to_string(quads.size()) + " calm-water areas, yachtSpawned=" + std::to_string(yachtSpawned) +
             " dockingActive=" + std::to_string(dockingActive));
    if (quads.empty()) {
        if (calmQuad != -1) Fail("calmQuad names an area that is gone");
        return;
    }
    if (calmQuad != quads.front()->handle) Fail("calmQuad is not the live area");
    if (moored && (quads.front()->xLow != anchorPosition.x - kCalmHalfSize ||
                   quads.front()->yLow != anchorPosition.y - kCalmHalfSize))
        Fail("the calm water is not around the anchorage");
}

void CheckMap(bool moored) {
    if (moored) {
        const Anchorage& row = AnchorageRow(yachtRecord.anchorage);
        if (std::strcmp(yachtIpl, row.exteriorIpl) != 0) Fail(std::string("the yacht's section is ") + yachtIpl);
        const int32_t hull = sim::PlacedHull(yachtIpl);
        if (hull == 0 || hull != yachtEntities.yachtRoot) Fail("the moored yacht's root is not its section's hull");
    }
    for (int32_t i = 1; i <= kAnchorageCount; ++i) {
        const Anchorage& row = AnchorageRow(i);
        const bool want = moored && i == yachtRecord.anchorage;
        if (sim::IplLoaded(row.exteriorIpl) != want || sim::IplLoaded(row.interiorIpl) != want)
            Fail(std::string("map section ") + row.exteriorIpl + (want ? " is not loaded" : " is loaded"));
    }
    const size_t boxes = sim::LiveNavBlockingBoxes().size();
    if (boxes != (moored ? 1u : 0u)) Fail(std::to_string(boxes) + " navigation blocking boxes");
    if (sim::LiveRenderTargets().size() > (yachtSpawned ? 3u : 0u))
        Fail(std::to_string(sim::LiveRenderTargets().size()) + " render targets, yachtSpawned=" +
             std::to_string(yachtSpawned));
    if (sim::LiveMovies().size() > 2) Fail(std::to_string(sim::LiveMovies().size()) + " name movies");
}

// With nothing owned and no visit, the game holds nothing for the script:
// no model, dictionary or movie it asked for, but the bartender's loop,
// which stays loaded once a yacht has been built.
void CheckNothingHeld() {
    if (!sim::ClaimedModels().empty()) {
        char model[16];
        std::snprintf(model, sizeof model, "0x%08X", *sim::ClaimedModels().begin());
        Fail(std::to_string(sim::ClaimedModels().size()) + " models still claimed with nothing owned, " + model +
             " the first");
    }
    for (const std::string& dictionary : sim::ClaimedAnimDicts())
        if (dictionary != "anim@mini@yacht@bar@drink@IDLE_A")
            Fail("the dictionary " + dictionary + " still claimed with nothing owned");
    if (!sim::LiveMovies().empty()) Fail("the movie " + sim::LiveMovies().front()->name + " live with nothing owned");
}

void CheckPlace(bool mooredOwner, bool inVisit) {
    if (!mooredOwner) {
        if (yachtRecord.owned != 1 && !inVisit && yachtSpawned) Fail("a yacht is built but none is owned and no shop visit runs");
        return;
    }
    const Vector3 a = AnchoragePosition(yachtRecord.anchorage);
    if (anchorPosition.x != a.x || anchorPosition.y != a.y || anchorPosition.z != a.z)
        Fail("anchorPosition is not the stored anchorage's");
    // Only the main loop streams, and it runs only with no menu open.
    if (!MenuTitle().empty()) return;
    const float d = sim::Distance(PlaceSeenByTheScript(), sim::Vec3{a.x, a.y, a.z});
    // While a mission runs or the map data is off nothing needing it is built.
    // After a build given up, the streaming pauses before it tries again.
    const bool mapReady = !sim::MissionRunning() && sim::OnlineMapsLoaded() && !RetryPauseHeld(Retry::MooredBuild);
    if (d < kBuildRadius && !yachtSpawned && mapReady)
        Fail("the player is " + std::to_string(d) + " m from the yacht, not built");
    if (d > kRemoveRadius && yachtSpawned) Fail("the player is " + std::to_string(d) + " m from the yacht, still built");
}

void CheckWorld() {
    ++counts.worldChecks;
    const bool owned = yachtRecord.owned == 1;
    const bool inVisit = !sim::LiveCameras().empty();
    const bool pilot = piloting || dockingActive;
    if (piloting != dockingActive) Fail("piloting has started but was never set up");
    const bool moored = yachtSpawned && !pilot;
    const bool mooredOwner = owned && !pilot && !inVisit;

    CheckSaveAgainstRecord(inVisit);
    if (sim::LiveCameras().size() != (inVisit ? 5u : 0u)) Fail(std::to_string(sim::LiveCameras().size()) + " cameras");
    if (!inVisit && sim::ScriptCamerasRendering()) Fail("script cameras render outside a shop visit");
    // A rebuild given up ends the visit once the player leaves the option list.
    if (inVisit && !yachtSpawned && !VisitRebuildsGivenUp()) Fail("a shop visit shows no yacht");
    // (The game may have just taken the player out, a respawn at the frame's
    // end: the script answers that in its next frame.)
    const bool movedByTheGame = sim::Distance(sim::PlayerPosition(), PlaceSeenByTheScript()) > 0.01f;
    if (pilot && !movedByTheGame && (!sim::EntityExists(pilotVehicle) || sim::PlayerVehicle() != pilotVehicle))
        Fail("piloting with the player out of the boat");
    CheckEntities(owned, yachtSpawned || pilot);
    CheckBlips(owned, mooredOwner);
    CheckCheckpoints(owned, moored);
    CheckSea(moored);
    CheckMap(moored);
    CheckPlace(mooredOwner, inVisit);
    if (!owned && !inVisit) CheckNothingHeld();
}

// The world is judged between builds: a frame that made or removed
// something, faded or loaded belongs to a step still under way. Piloting
// moves its calm water every frame and is judged all the same.
const std::set<std::string> kBuildRoles = {
    "CreateObject", "CreateObjectNoOffset", "CreatePed", "CreateVehicle", "DeleteObject", "DeletePed",
    "DeleteVehicle", "AddBlipForCoord", "RemoveBlip", "CreateCheckpoint", "DeleteCheckpoint", "RequestIpl",
    "RemoveIpl", "AddNavBlockingBox", "RemoveNavBlockingBox", "CreateCam", "DestroyCam",
    "RegisterNamedRenderTarget", "ReleaseNamedRenderTarget", "RequestScaleformMovie", "ReleaseScaleformMovie",
    "RequestModel", "RequestAnimDict", "AttachEntityToEntity", "DetachEntity", "DoScreenFadeOut",
    "DoScreenFadeIn", "SetPedIntoVehicle", "DisplayOnscreenKeyboard",
};

bool BuildStepThisFrame() {
    for (const sim::Call& call : sim::Log().All()) {
        if (kBuildRoles.count(call.role) != 0) return true;
        const bool water = call.role == "AddWaterCalmingQuad" || call.role == "RemoveWaterCalmingQuad";
        if (water && !dockingActive) return true;
    }
    return false;
}

int quietFrames = 0;
bool waitingThisFrame = false;  // the frame was one of a wait for the game (see CheckWaitBounds)
int checkDueSince = -1;

void WorldCheckSoon() {
    if (checkDueSince < 0) checkDueSince = Frame();
}

void CheckWorldWhenQuiet() {
    // A world under the loading screen is not settled: the script builds once it has gone.
    quietFrames = BuildStepThisFrame() || !ScreenClear() || waitingThisFrame || sim::LoadingScreenActive()
                      ? 0
                      : quietFrames + 1;
    if (checkDueSince < 0 && Frame() % kWorldCheckEvery == 0) checkDueSince = Frame();
    if (checkDueSince < 0) return;
    // A hull the game did not take away may stand anywhere, even where the
    // yacht is built again, until the player restarts the game as told.
    if (HullsMayBeStranded()) return;
    if (quietFrames >= kQuietFrames) {
        CheckWorld();
        checkDueSince = -1;
        entitiesOfBefore.clear();
    } else if (Frame() - checkDueSince > kSettleLimit) {
        Fail("the world has not been quiet for " + std::to_string(kSettleLimit) + " frames: something is rebuilt for ever");
    }
}

// ---- reloads ----------------------------------------------------------------------------------------
// Every entity of before the reload: the game may give their numbers to
// others, so the restarted script must never name one again, not even to ask
// whether it exists. Watched until the world after the reload is judged.
bool reloadThisFrame = false;

void CheckNothingOfBeforeNamed() {
    if (entitiesOfBefore.empty()) return;
    for (const sim::Call& call : sim::Log().All())
        for (const sim::Value& v : call.args)
            if (v.kind == 'e' && entitiesOfBefore.count(v.serial) != 0)
                Fail("after the reload the script names an entity of before: " + call.Describe());
}

// ---- escapes ---------------------------------------------------------------------------------------
bool escaping = false;
int escapeStarted = 0;
int nextEscape = 0;


void CheckEscape() {
    if (!escaping) {
        if (Frame() < nextEscape) return;
        escaping = true;
        escapeStarted = Frame();
        Note("escape: out of " + Situation());
        return;
    }
    if (PlayerFree()) {
        escaping = false;
        ++counts.escapes;
        nextEscape = Frame() + RollBetween(kEscapeGapLow, kEscapeGapHigh);
        Note("escaped");
    } else if (Frame() - escapeStarted > kEscapeLimit) {
        Fail("the player has tried for " + std::to_string(kEscapeLimit) + " frames to get out of " + Situation() +
             ": a wait that no input ends");
    }
}

// ---- the way out of piloting ---------------------------------------------------------------------------
// The game took the player from the helm (a death, an arrest, a change of
// character, a teleport): the script moors the yacht back and leaves the
// player where the game put them, with no fade of its own.
bool helmBefore = false;
bool inTheBoatBefore = false;

// A docking begins with the player at the helm and ends, frames later, with
// the player set on the bridge: that is no way out.
bool docking = false;

void CheckTheWayOutOfPiloting() {
    // The docks' blips go as the helm is left; with the player still aboard
    // the boat, that is a docking (faded, or in the open when the screen
    // cannot be faded).
    // (A context key held since the bridge menu docks in the very frame the
    // helm is taken; only the docks' blips count, not the yacht blip the
    // helm's start removes.)
    const bool aboard = inTheBoatBefore || sim::Log().CountOf("SetPedIntoVehicle") != 0;
    if (aboard && sim::Log().CountOf("RemoveBlip") >= static_cast<size_t>(kAnchorageCount)) docking = true;
    if (!dockingActive && docking) {
        docking = false;
        return;
    }
    if (!helmBefore || dockingActive || inTheBoatBefore) return;
    if (sim::Distance(sim::PlayerPosition(), PlaceSeenByTheScript()) > 0.01f)
        Fail("the way out of piloting moved the player from " + Where(PlaceSeenByTheScript()) + ", where the game put "
             "them, to " + Where(sim::PlayerPosition()));
    if (sim::Log().CountOf("DoScreenFadeOut") != 0) Fail("the way out of piloting faded the screen out over the game's");
    if (PlayerFrozen()) Fail("the way out of piloting left the player frozen");
    if (yachtSpawned) Fail("the way out of piloting left the yacht built");
    Note("the game took the player from the helm; the yacht went back to anchorage " +
         std::to_string(yachtRecord.anchorage));
    Count(Played::WayOut);
    WorldCheckSoon();
}

// ---- the online map data -------------------------------------------------------------------------------
// Once a pass of the main loop finds no
// mission and no loading screen, the data the game's reload or a mission
// took away is on again; only another mod keeps it off.
// (The pass that saw the loading screen's last frame switches it on in the next.)
int passesWithTheDataOff = 0;
// A pass of the main loop began in this frame (every frame reads the mission
// flag, so its read no longer tells a pass).
uint32_t passesBefore = 0;
bool mainLoopPassedThisFrame = false;

void CheckMapDataBack() {
    if (sim::OnlineMapsLoaded() || sim::MissionRunning() || sim::LoadingScreenActive() || MapOffByAnotherMod()) {
        passesWithTheDataOff = 0;
        return;
    }
    if (!mainLoopPassedThisFrame) return;
    if (++passesWithTheDataOff >= 2)
        Fail("two passes of the main loop with no mission and no loading screen leave the online map data off");
}

// ---- every frame -------------------------------------------------------------------------------------
int lastWaits = 0;
uint64_t blackSinceMs = 0;

// A wait for the game shows as frames alike: the script asks the same few
// things each frame (the mission flag aside) and yields, the main loop not
// passing, no menu drawn and no keyboard open (the player's time). Each
// kind's bound is the script's; what the poll asks tells the kind, and one
// not known here has the longest.
struct WaitPoll {
    const char* role;
    WaitFor what;
};
constexpr WaitPoll kWaitPolls[] = {
    {"HasModelLoaded", WaitFor::Model},       {"IsScreenFadedOut", WaitFor::Fade},
    {"IsCamRendering", WaitFor::Camera},      {"HasAnimDictLoaded", WaitFor::AnimDict},
    {"HasScaleformMovieLoaded", WaitFor::NameMovie},
};
// The hull's search alone waits for the old hull to go; with the existence
// test of the slot it fills, for the hull to come. The existence test alone
// is a create made again until it gives a live entity (a model's wait).
WaitFor SearchWaitKind(bool searched, bool askedExists) {
    if (searched) return askedExists ? WaitFor::Hull : WaitFor::HullRemoval;
    return WaitFor::Model;
}
constexpr size_t kWaitFrameCalls = 7;  // a waiting frame asks no more than this, the mission flag included
std::string waitSignature;
uint64_t waitSinceMs = 0;
uint64_t waitBoundMs = 0;
WaitFor waitKind = WaitFor::Count;  // Count: a poll not known here

void CheckWaitBounds() {
    const auto& calls = sim::Log().All();
    std::string signature;
    uint64_t bound = kLongestWaitMs;
    WaitFor kind = WaitFor::Count;
    bool matched = false;
    const auto match = [&](WaitFor what) {
        const uint64_t boundMs = static_cast<uint64_t>(WaitBoundMs(what));
        if (!matched || boundMs > bound) kind = what;
        bound = matched ? std::max(bound, boundMs) : boundMs;
        matched = true;
    };
    bool searched = false;
    bool askedExists = false;
    bool waiting =
        calls.size() <= kWaitFrameCalls && !mainLoopPassedThisFrame && MenuTitle().empty() && !sim::KeyboardOpen();
    for (size_t i = 0; waiting && i < calls.size(); ++i) {
        if (calls[i].role == "GetGameTimer" || calls[i].role == "GetMissionFlag") continue;
        // The frame number aside: the same question in another frame.
        const std::string d = calls[i].Describe();
        signature += d.substr(d.find(':') + 1);
        searched = searched || calls[i].role == "GetClosestObjectOfType";
        askedExists = askedExists || calls[i].role == "DoesEntityExist";
        for (const WaitPoll& w : kWaitPolls)
            if (calls[i].role == w.role) match(w.what);
    }
    if (searched || askedExists) match(SearchWaitKind(searched, askedExists));
    waitingThisFrame = waiting && !signature.empty();
    // A wait that lasted its whole bound was given up, told or not (a kind
    // already told is not told again): the black screen may last a bound more.
    const bool ended = !waitingThisFrame || signature != waitSignature;
    if (ended && !waitSignature.empty() && sim::ScreenBlackness() > 0.0f) {
        const uint64_t lasted = sim::ClockMs() - waitSinceMs;
        uint64_t& waited = blackWaitedMs[static_cast<size_t>(waitKind)];
        if (lasted + 2 * sim::kDefaultFrameMs >= waitBoundMs)
            ++blackGiveUps;
        else
            waited = std::max(waited, lasted);
    }
    if (!waitingThisFrame) {
        waitSignature.clear();
        return;
    }
    if (signature != waitSignature) {
        waitSignature = signature;
        waitSinceMs = sim::ClockMs();
        waitBoundMs = bound;
        waitKind = kind;
        return;
    }
    // The bound counts from the first frame the wait lasted; a frame more
    // ends it.
    if (sim::ClockMs() - waitSinceMs > waitBoundMs + 2 * sim::kDefaultFrameMs)
        Fail("the script has waited " + std::to_string(sim::ClockMs() - waitSinceMs) + " ms of game time on" +
             waitSignature + ", its bound " + std::to_string(waitBoundMs) + " ms");
}
int frozenFrames = 0;
// A frame or two frozen with nothing open is the bridge menu opening again
// after back; longer, nothing will let the player go.
constexpr int kFrozenLimit = 120;

}  // namespace

bool PlayerFree() {
    return MenuTitle().empty() && !sim::KeyboardOpen() && ScreenClear() && !PlayerFrozen() && !PlayerAttached() &&
           sim::PlayerVehicle() == 0 && !sim::PlayerDead() && sim::LiveCameras().empty();
}

bool Escaping() { return escaping; }

std::string Situation() {
    std::string s;
    if (!MenuTitle().empty()) s += "the menu \"" + MenuTitle() + "\", ";
    if (sim::KeyboardOpen()) s += "the on-screen keyboard, ";
    if (!ScreenClear()) s += "a black screen, ";
    if (dockingActive) s += "the helm, ";
    if (PlayerAttached()) s += "a seat, ";
    if (sim::PlayerVehicle() != 0) s += "a vehicle, ";
    if (PlayerFrozen()) s += "a freeze, ";
    if (!sim::LiveCameras().empty()) s += "a shop visit, ";
    return s.empty() ? "nothing visible" : s.substr(0, s.size() - 2);
}

void StartChecks() {
    for (int c = 0; c < 3; ++c) {
        cashStats[c] = sim::Joaat(kCashStatNames[c]);
        expectedCash[c] = 0;
    }
    nextEscape = RollBetween(kEscapeGapLow, kEscapeGapHigh);
}

void GiveCash(uint32_t statHash, int32_t amount) {
    for (int c = 0; c < 3; ++c)
        if (cashStats[c] == statHash) expectedCash[c] = amount;
    sim::SetStat(statHash, amount);
}

void StartOwning(int32_t paid) { paidForYacht = paid; }

bool ScriptWaiting() { return waitingThisFrame; }

void BeforeReload() {
    entitiesOfBefore.clear();
    for (const sim::Entity* e : sim::LiveEntities()) entitiesOfBefore.insert(e->serial);
    entitiesOfBefore.insert(sim::FindEntity(sim::PlayerPed())->serial);
}

void AfterReload() {
    reloadThisFrame = true;
    lastReloadSeen = Frame();
    docking = false;
    quietFrames = 0;
    WorldCheckSoon();
    // What the game kept: the save file and the cash. A purchase, sale or
    // modification is whole in both or in neither: the price paid moved
    // from the cash into the file's M2 (or back) exactly.
    CheckSaveIfChanged();
    if (salePaid) paidForYacht = 0;  // paid back already, told never
    salePaid = false;
    const int64_t paidNow = saveRead && saved.owned == 1 ? saved.amountPaid : 0;
    const int c = CharacterIndex();
    const int64_t want = expectedCash[c] - (paidNow - paidForYacht);
    if (paidNow != paidForYacht) {
        const int32_t held = sim::Stat(cashStats[c]);
        if (held != ClampToInt32(want))
            Fail("the reload kept a save file with " + Money(paidNow) + " paid (the book says " + Money(paidForYacht) +
                 ") and " + Money(held) + " in hand, not " + Money(want) + ": a purchase or sale half made");
        Note("the reload kept a purchase or sale made just before it");
        expectedCash[c] = ClampToInt32(want);
        paidForYacht = paidNow;
    }
    for (int k = 0; k < 3; ++k) ExpectCash(k, expectedCash[k], "after the reload");
    costSeen = false;
}

void BeforeFrame() {
    helmBefore = dockingActive && !reloadThisFrame;
    reloadThisFrame = false;
    inTheBoatBefore = pilotVehicle != 0 && sim::PlayerVehicle() == pilotVehicle;
    deadBefore = sim::PlayerDead();
}

void ResumeChecks() {
    lastWaits = sim::ScriptWaitCount();
    blackSinceMs = sim::ClockMs();
    waitSignature.clear();
}

void CheckFrame() {
    if (!sim::Errors().empty()) Fail("the game saw: " + sim::Errors().front());
    const int waits = sim::ScriptWaitCount();
    if (waits != lastWaits + 1)
        Fail("the script waited " + std::to_string(waits - lastWaits) + " times in one frame");
    lastWaits = waits;

    // A menu shown through a fade still under way answers the player: a
    // quick player may fade the screen out again before it has cleared.
    if (sim::ScreenBlackness() == 0.0f || (!MenuTitle().empty() && sim::ScreenBlackness() < 1.0f)) {
        blackSinceMs = sim::ClockMs();
        blackGiveUps = 0;
        for (uint64_t& ms : blackWaitedMs) ms = 0;
    }
    // Each wait given up behind the same black screen may have taken its
    // whole bound: a hull, then a fade that another script holds; a wait
    // answered late, as long as it took.
    const uint64_t limit = kBlackLimitMs + blackGiveUps * kLongestWaitMs + BlackWaitedMs();
    if (sim::ClockMs() - blackSinceMs > limit)
        Fail("the screen has been black for " + std::to_string(limit) + " ms of game time, " +
             std::to_string(blackGiveUps) + " waits given up, " + std::to_string(BlackWaitedMs()) +
             " ms in waits answered late");
    mainLoopPassedThisFrame = mainLoopPasses != passesBefore;
    passesBefore = mainLoopPasses;
    CheckWaitBounds();
    CheckMapDataBack();
    CheckHeldInputsDidNothingElse();
    // A fade asked after while no other script holds the screen is
    // delivered (its last answer may come in the frame the fade-in begins).
    if (sim::ScreenBlackness() >= 1.0f || (!ScreenHeldByAnotherScript() && sim::Log().CountOf("IsScreenFadedOut") != 0))
        lastBlackSeen = Frame();
    if (!sim::LiveEntitiesOfModel(sim::kYachtHullModel).empty()) lastHullSeen = Frame();

    const bool heldForNothing = PlayerFrozen() && MenuTitle().empty() && ScreenClear() && !dockingActive &&
                                !PlayerAttached() && !sim::KeyboardOpen() && !sim::PlayerDead() &&
                                !waitingThisFrame;  // a bounded wait (the helm's boat) holds them
    frozenFrames = heldForNothing ? frozenFrames + 1 : 0;
    if (frozenFrames > kFrozenLimit)
        Fail("the player has been frozen for " + std::to_string(kFrozenLimit) + " frames with nothing open");

    CheckTheWayOutOfPiloting();
    CheckNothingOfBeforeNamed();
    ReadCostLine();
    CheckPostsAndCash();
    CheckSaveIfChanged();
    CheckWorldWhenQuiet();
    CheckEscape();
}

}  // namespace soak
