// The simulated game's table against the public native database, and the
// host's argument slots as the game has them: a call may push fewer
// arguments than the function declares, the rest read what earlier calls
// left there, and the product pushes every one.
#include <fstream>
#include <sstream>

#include "host/game_calls.h"
#include "sim/native_table.h"
#include "tests/support/harness.h"

namespace {

using harness::ScriptTest;

struct Signature {
    std::string name;
    std::vector<std::string> parameters;  // "int p0", "const char* name", ...
};

// The public database's signatures (alloc8or's gta5-nativedb-data), kept
// beside this test: hash, name, result, count, parameters.
std::map<uint64_t, Signature> PublicSignatures() {
    const std::string file = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/native_signatures.tsv";
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    std::map<uint64_t, Signature> signatures;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> columns;
        std::stringstream row(line);
        for (std::string column; std::getline(row, column, '\t');) columns.push_back(column);
        if (columns.size() < 4) continue;
        Signature s;
        s.name = columns[1];
        std::stringstream parameters(columns.size() > 4 ? columns[4] : "");
        for (std::string p; std::getline(parameters, p, ',');) {
            p.erase(0, p.find_first_not_of(' '));
            if (!p.empty()) s.parameters.push_back(p);
        }
        EXPECT_EQ(s.parameters.size(), std::stoul(columns[3])) << line;
        signatures[std::stoull(columns[0], nullptr, 16)] = s;
    }
    return signatures;
}

// The table's letters each declared type may take (see sim/call_log.h).
std::string KindsFor(const std::string& parameter) {
    const std::string type = parameter.substr(0, parameter.rfind(' '));
    if (type.find('*') != std::string::npos) return type.find("char") != std::string::npos ? "s" : "p";
    if (type == "int") return "ixmr";
    if (type == "Any") return "ibx";
    if (type == "Hash") return "h";
    if (type == "BOOL") return "b";
    if (type == "float") return "f";
    if (type == "Blip" || type == "Cam") return "x";
    if (type == "Entity" || type == "Ped" || type == "Vehicle" || type == "Object") return "e";
    return "?";
}

TEST(NativeTableTest, EveryRowDeclaresEveryParameterOfThePublicSignatureWithItsKind) {
    const std::map<uint64_t, Signature> signatures = PublicSignatures();
    ASSERT_FALSE(signatures.empty());
    for (const sim::NativeTable& table : {sim::CoreNatives(), sim::EntityNatives(), sim::MapNatives(),
                                          sim::ScreenNatives(), sim::RenderNatives(), sim::BlipNatives(),
                                          sim::WaterNatives()})
        for (size_t r = 0; r < table.count; ++r) {
            const sim::NativeDef& row = table.rows[r];
            auto it = signatures.find(row.hash);
            if (it == signatures.end()) {
                ADD_FAILURE() << row.role << ": not in the public database";
                continue;
            }
            const std::string kinds = row.kinds;
            const std::vector<std::string>& parameters = it->second.parameters;
            EXPECT_EQ(kinds.size(), parameters.size()) << row.role << " (" << it->second.name << ")";
            for (size_t i = 0; i < std::min(kinds.size(), parameters.size()); ++i)
                EXPECT_NE(KindsFor(parameters[i]).find(kinds[i]), std::string::npos)
                    << row.role << " argument " << i + 1 << " '" << kinds[i] << "' for " << parameters[i];
        }
}

class ArgumentSlotTest : public ScriptTest {
protected:
    static std::vector<std::string> TakeErrors() {
        std::vector<std::string> seen = sim::Errors();
        sim::ClearErrors();
        return seen;
    }
};

TEST_F(ArgumentSlotTest, AShortCallIsTakenAndAReadOfItsMissingSlotSeesTheLastCallsValueAndFails) {
    // A checkpoint leaves 255 (its red) in the ninth slot...
    const Checkpoint checkpoint = CreateCheckpoint(1, 0, 0, 0, 0, 0, 0, 5, 255, 0, 0, 100, 0);
    // ...and a rectangle of eight arguments is drawn with it as its ninth.
    nativeInit(0x3A618A217E5154F0ull);
    for (uint64_t slot : {0ull, 0ull, 0ull, 0ull, 1ull, 2ull, 3ull, 4ull}) nativePush64(slot);
    nativeCall();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DrawRect reads argument 9, which the call did not push"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("0x00000000000000FF"), std::string::npos) << errors[0];
    EXPECT_EQ(sim::Log().All().back().raw.size(), 8u);
    EXPECT_EQ(sim::Log().All().back().args.size(), 9u);
    ASSERT_EQ(sim::CurrentFrame().rects.size(), 1u);
    EXPECT_TRUE(sim::CurrentFrame().rects[0].p8) << "the game draws with what the slot held";

    // A push beyond the declared parameters is refused outright.
    nativeInit(0x3A618A217E5154F0ull);
    for (int i = 0; i < 10; ++i) nativePush64(0);
    nativeCall();
    ASSERT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(sim::CurrentFrame().rects.size(), 1u);
    DeleteCheckpoint(checkpoint);
}

TEST_F(ArgumentSlotTest, TheProductsCallsPushEveryDeclaredArgumentEndingWithTheGamesOwnZero) {
    constexpr Hash kMaverick = 0x9D0450CA;
    constexpr Hash kHull = 0x4FCAD2E0;
    RequestModel(kMaverick);
    RequestModel(kHull);
    sim::RunFrames(3);
    const Object part = CreateObjectNoOffset(kHull, 0, 0, 0, false, false, false);
    const Cam cam = CreateCam("DEFAULT_SCRIPTED_CAMERA", false);
    struct Case {
        const char* role;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"DrawRect", [] { DrawRect(0.5f, 0.5f, 0.1f, 0.1f, 255, 255, 255, 255); }},
        {"EndDisplayText", [] { BeginDisplayText("STRING"), AddTextComponentString("x"), EndDisplayText(0.1f, 0.1f); }},
        {"AttachEntityToEntity", [&] { AttachEntityToEntity(part, PlayerPedId(), 0, 0, 0, 0, 0, 0, 0, false, false, false, false, 2, true); }},
        {"CreateVehicle", [&] { CreateVehicle(kMaverick, 0, 0, 0, 0, false, false); }},
        {"SetPedPropIndex", [] { SetPedPropIndex(PlayerPedId(), 0, 1, 0, true); }},
        {"RenderScriptCams", [&] { RenderScriptCams(false, false, 0, false, false); }},
    };
    for (const Case& c : cases) {
        // Junk in every slot first (through a function the game does not
        // have, which refuses the call), so a slot left out would read it.
        nativeInit(0x1122334455667788ull);
        for (int i = 0; i < 16; ++i) nativePush64(0x11);
        nativeCall();
        ASSERT_EQ(TakeErrors().size(), 1u);
        c.call();
        const sim::Call& call = sim::Log().All().back();
        ASSERT_EQ(call.role, c.role);
        EXPECT_EQ(call.raw.size(), std::strlen(sim::FindNativeByRole(c.role)->kinds)) << call.Describe();
        EXPECT_EQ(call.raw.back(), 0u) << call.Describe();
        EXPECT_TRUE(TakeErrors().empty()) << c.role;
    }
    DestroyCam(cam, false);
}

// GetScreenResolution answers the 1280 x 720 grid whatever the display; only
// GetActualScreenResolution (which the system does not need) gives the display.
TEST_F(ArgumentSlotTest, TheScreenIsReportedAs1280x720WhateverTheDisplay) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2560, 1080}, std::pair{3840, 2160}}) {
        sim::SetScreenResolution(width, height);
        int32_t w = 0, h = 0;
        GetScreenResolution(&w, &h);
        EXPECT_EQ(w, 1280) << width;
        EXPECT_EQ(h, 720) << width;
        nativeInit(0x873C9F3104101DD3ull);
        nativePush64(reinterpret_cast<uintptr_t>(&w));
        nativePush64(reinterpret_cast<uintptr_t>(&h));
        nativeCall();
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
        // Text height is a fraction of the screen: 12/720 for font 0 at 0.35,
        // as the game's own menus allow for it, on any display.
        EXPECT_NEAR(GetTextScaleHeight(0.35f, 0), 12.0f / 720.0f, 1e-6) << width;
        EXPECT_NEAR(GetTextScaleHeight(0.25f, 0), 12.0f / 720.0f * 0.25f / 0.35f, 1e-6) << width;
    }
}

}  // namespace
