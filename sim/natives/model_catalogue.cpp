// The models the game has, as far as the yacht needs them: a model outside
// this catalogue never loads, however often it is requested, as a mistyped
// hash or an edited save's made-up vehicle never loads in the game.
#include <algorithm>
#include <cstdint>
#include <set>

#include "sim/entities.h"
#include "sim/world.h"

namespace sim {

namespace {

constexpr uint32_t kModelsByHash[] = {
    // the hull the map sections place, and the parts dressed on it
    0x4FCAD2E0, 0x98B5E3D4, 0x49566DB0, 0xB83CF0A1, 0x956974FD, 0xABCF4AAA,
    0x75F724B2, 0x620CF1E2, 0xA599BE3F, 0x840EC0E1, 0x54C3574F,
    // hull parts of the three models
    0xA27023A9, 0xB4AA481D, 0xC5C4EA52, 0x2C9C0F23, 0x4F60BF65, 0x3A628BF9,
    0x3C1B18DA, 0x44E3A0FB, 0xAEC8F4C8, 0x3CBB90AF, 0x934E3DD3,
    // lighting
    0x949F49C7, 0xD59640BF, 0xEA1E89ED, 0x7E5E9D46, 0xAEC67320, 0x6A7B0AA4,
    0x6ECCFE23, 0x812F97F3, 0x7C36AE1B, 0x5CC35A10, 0x551F3FCF, 0xC72143EF,
    0x6A37F659, 0x2667E13D, 0x3D65CF12, 0x590D5404, 0xF4CB7E09, 0x2E51B0EA,
    0x4E9A3F1E, 0xC37C9B6C, 0x1F881357, 0x3D749CD3, 0x8C96ADA1, 0x929FF981,
    // flags of the forty-six countries
    0x545B4727, 0xF3563329, 0x01AC576B, 0x23FB288F, 0x5FFDDDC9, 0x8293FB97,
    0x59E7D942, 0xA6B64AE0, 0x7FBAE2D0, 0xE1E411A7, 0xBEDE2C91, 0x80E1DE8B,
    0xDFD7AA9C, 0x22CA9B01, 0xBA83F2E6, 0xBBA9A82A, 0x2D211056, 0x6CC644E0,
    0xA4A45174, 0xAAFABD90, 0xEC43E9E7, 0xD2FAC409, 0x636B53B0, 0xAB6BBDA9,
    0x93C02D8F, 0xA47E2187, 0xF844BE79, 0x58C85319, 0x0FFFC753, 0x7645F1A6,
    0xC40245B8, 0xBA4A943A, 0x0BC565D4, 0x3F3E1C7F, 0xB4CF74B5, 0x8B118CF9,
    0x8F9E80A2, 0x3BEE1841, 0x46665DEC, 0x19E9E9E5, 0x0D7B781C, 0xEBAB10DC,
    0x45F69BC5, 0x4A29AB0A, 0x3BE03BBF, 0xDB24601B,
    // helicopters, boats and the jet-ski
    0x17DF5EC2, 0x2A54C47D, 0x33581161, 0x4019CB4C, 0x56590FE9, 0x9C5E5644,
    0xC1CE1183, 0xEBC24DF2, 0xEF2295C9, 0x2C634FBD, 0x9D0450CA, 0x1A144F2A,
    0x33B47F96, 0x362CAC6D, 0xED762D49, 0x2F03547B, 0xA09E15FD, 0xFB133A17,
    // captain, bartender and the two guests
    0xC85F0A88, 0x3293B9CE, 0x9CF26183, 0xC79F6928,
    // the three name boards
    0x4E4CCF6E, 0x3FCBB5B2, 0x68A1D07A,
};

// Models the yacht names by name: the pilot build's root, the marker ball and
// the three story characters.
constexpr const char* kModelsByName[] = {
    "apa_mp_apa_yacht_win", "prop_golf_ball", "player_zero", "player_one", "player_two",
};

const std::set<uint32_t>& Catalogue() {
    static const std::set<uint32_t> models = [] {
        std::set<uint32_t> m(std::begin(kModelsByHash), std::end(kModelsByHash));
        for (const char* name : kModelsByName) m.insert(Joaat(name));
        return m;
    }();
    return models;
}

}  // namespace

bool GameHasModel(uint32_t model) { return Catalogue().count(model) != 0; }

std::vector<uint32_t> GameModels() { return std::vector<uint32_t>(Catalogue().begin(), Catalogue().end()); }

}  // namespace sim
