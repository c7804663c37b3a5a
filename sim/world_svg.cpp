// The top-down map picture of the world model (sim/svg.h). Reads only what
// tests can read too: live entities, checkpoints and calming quads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "sim/map.h"
#include "sim/svg.h"
#include "sim/water.h"
#include "sim/world.h"

namespace sim {

namespace {

// The hull is about 130 m long along its own x axis and 20 m wide; drawn so
// a reader sees where the yacht lies and which way it points.
constexpr float kHullLength = 130.0f;
constexpr float kHullWidth = 20.0f;

struct MapFrame {
    Vec3 centre;
    float halfSize;
    float pixels;
    // Metres to pixels: east is +x to the right, north is +y upwards.
    float X(float x) const { return (x - centre.x + halfSize) / (2.0f * halfSize) * pixels; }
    float Y(float y) const { return (centre.y + halfSize - y) / (2.0f * halfSize) * pixels; }
    float Scale(float metres) const { return metres / (2.0f * halfSize) * pixels; }
    bool Shows(const Vec3& p) const {
        return std::fabs(p.x - centre.x) <= halfSize && std::fabs(p.y - centre.y) <= halfSize;
    }
};

std::string N(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(value));
    return buffer;
}

std::string Dot(const MapFrame& f, const Vec3& p, float radius, const char* colour) {
    return "<circle cx=\"" + N(f.X(p.x)) + "\" cy=\"" + N(f.Y(p.y)) + "\" r=\"" + N(radius) + "\" fill=\"" + colour +
           "\"/>\n";
}

}  // namespace

std::string WorldMapSvg(const Vec3& centre, float halfSize, int32_t pixels) {
    const MapFrame f{centre, halfSize, static_cast<float>(pixels)};
    const std::string size = std::to_string(pixels);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + size + "\" height=\"" + size +
                      "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"rgb(30,70,110)\"/>\n";
    for (const CalmingQuad* q : LiveCalmingQuads())
        svg += "<rect x=\"" + N(f.X(q->xLow)) + "\" y=\"" + N(f.Y(q->yHigh)) + "\" width=\"" +
               N(f.Scale(q->xHigh - q->xLow)) + "\" height=\"" + N(f.Scale(q->yHigh - q->yLow)) +
               "\" fill=\"rgb(80,140,180)\" fill-opacity=\"0.5\"/>\n";
    for (const CheckpointInfo* k : LiveCheckpoints())
        if (f.Shows(k->position))
            svg += "<circle cx=\"" + N(f.X(k->position.x)) + "\" cy=\"" + N(f.Y(k->position.y)) + "\" r=\"" +
                   N(std::max(3.0f, f.Scale(k->radius))) + "\" fill=\"none\" stroke=\"rgb(245,245,112)\"/>\n";
    for (const Entity* e : LiveEntities()) {
        const Vec3 p = WorldPosition(e->handle);
        if (!f.Shows(p)) continue;
        if (e->model == kYachtHullModel) {
            // Heading 0 faces north; the game turns anticlockwise, SVG clockwise.
            svg += "<rect x=\"" + N(f.X(p.x) - f.Scale(kHullLength) / 2) + "\" y=\"" +
                   N(f.Y(p.y) - f.Scale(kHullWidth) / 2) + "\" width=\"" + N(f.Scale(kHullLength)) + "\" height=\"" +
                   N(f.Scale(kHullWidth)) + "\" rx=\"" + N(f.Scale(kHullWidth) / 2) +
                   "\" fill=\"rgb(235,235,235)\" fill-opacity=\"0.6\" transform=\"rotate(" + N(-WorldHeading(e->handle)) +
                   " " + N(f.X(p.x)) + " " + N(f.Y(p.y)) + ")\"/>\n";
            continue;
        }
        switch (e->kind) {
            case EntityKind::Vehicle: svg += Dot(f, p, 5.0f, "rgb(70,130,255)"); break;
            case EntityKind::Ped: svg += Dot(f, p, 4.0f, "rgb(60,200,90)"); break;
            case EntityKind::Object: svg += e->visible ? Dot(f, p, 2.5f, "rgb(190,190,190)") : Dot(f, p, 1.5f, "rgb(230,60,60)"); break;
        }
    }
    const Vec3 player = PlayerPosition();
    if (f.Shows(player))
        svg += "<circle cx=\"" + N(f.X(player.x)) + "\" cy=\"" + N(f.Y(player.y)) +
               "\" r=\"6\" fill=\"none\" stroke=\"rgb(255,210,0)\" stroke-width=\"2\"/>\n";
    svg += "<text x=\"12\" y=\"" + N(f.pixels - 14) +
           "\" font-family=\"Arial, sans-serif\" font-size=\"12\" fill=\"white\">north up, " + N(2 * halfSize) +
           " m across: hull, parts (grey), hidden markers (red), vehicles (blue), people (green), checkpoints "
           "(yellow rings), the player (yellow)</text>\n";
    svg += "</svg>\n";
    return svg;
}

bool WriteWorldMapSvg(const Vec3& centre, float halfSize, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << WorldMapSvg(centre, halfSize, 900);
    return static_cast<bool>(out);
}

}  // namespace sim
