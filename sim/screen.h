// The screen domain: what the script shows the player. Text and rectangles
// captured frame by frame, help texts, the notification feed, script cameras,
// the story statistics and the on-screen keyboard.
//
// Index: text and rectangles | help text and feed | cameras | statistics |
//        on-screen keyboard | domain hooks
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/world.h"

namespace sim {

// ---- text and rectangles ---------------------------------------------------------
// The text style (SetTextFont, SetTextScale, SetTextColour, SetTextCentre,
// SetTextDropShadow, SetTextEdge) applies to the next display-text or
// line-count command; ending either command puts the style back to the
// defaults below, as the game does, so each command sets its style anew.
//
// Text commands: BeginDisplayText / BeginLineCount / BeginHelpText /
// BeginFeedPost / BeginBlipName open one under a label, AddTextComponentString
// appends to its text, and EndDisplayText (x, y: the text's top-left, screen
// fractions), EndLineCount, EndHelpText, EndFeedPostTicker and EndBlipName
// close it. An end without its begin, a begin while another command is open,
// a component with none open, a label other than "STRING" (one component) or
// "CELL_EMAIL_BCON" (ten), a component over 99 bytes, or one more than the
// label holds is an error (sim/natives/screen_natives.cpp).
//
// Positions and sizes are screen fractions (0..1 of the width for x, of the
// height for y), as the game takes them.
struct Rgba {
    int32_t r = 255, g = 255, b = 255, a = 255;
};

struct TextStyle {
    int32_t font = 0;
    float scale = 1.0f;
    Rgba colour;
    bool centre = false;
    bool dropShadow = false;  // any non-zero SetTextDropShadow argument
    bool edge = false;        // any non-zero SetTextEdge argument
};

struct DrawnText {
    std::string text;
    TextStyle style;
    float x = 0.0f;  // top-left (the centre of the top edge when centred)
    float y = 0.0f;
    int32_t lines = 1;  // as EndLineCount would answer at x, y
    int32_t p2 = 0;     // EndDisplayText's third argument; the game's scripts pass 0
};

struct DrawnRect {
    float centreX = 0.0f;  // the game places a rectangle by its centre
    float centreY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Rgba colour;
    bool p8 = false;  // DrawRect's ninth argument; the game's scripts pass false
    float Left() const { return centreX - width / 2.0f; }
    float Top() const { return centreY - height / 2.0f; }
};

// What the script drew in one frame, in drawing order per kind.
struct ScreenFrame {
    int frame = 0;
    std::vector<DrawnText> texts;
    std::vector<DrawnRect> rects;
    std::vector<std::string> helpTexts;
};

// The last complete frame (drawn before the latest frame advance) and the one
// being drawn now.
const ScreenFrame& LastFrame();
const ScreenFrame& CurrentFrame();

// The sim's text metrics. The game sizes text by the screen height, so:
//   - GetTextScaleHeight answers 0.0476 x scale of the screen height for
//     every font (12/720 at scale 0.35, from the game's own menus; see
//     sim/natives/screen_natives.cpp): at scale 0.25 that is 8.6 pixels of
//     720, so a menu row of one line (8.6 + 2 x 3 margins + 0.005 x 720 =
//     18.2) overlaps the next 18-pixel row by a fifth of a pixel;
//   - every character advances 24 x scale pixels of a 1080-line screen
//     (6 pixels at scale 0.25), whatever the character and font;
//   - a left-aligned text at x has the room from x to the right edge: as many
//     whole characters as fit make a line (at least one), and the text takes
//     ceil(characters / per line) lines, at least 1, as EndLineCount
//     answers. Words are not kept whole.
float TextLineHeight(float scale);         // fraction of the screen height
float TextCharacterWidth(float scale);     // fraction of the screen width, at the current resolution
int32_t TextCharactersPerLine(float scale, float x);
int32_t TextLineCount(const std::string& text, float scale, float x);

// ---- help text and feed -----------------------------------------------------------
// A help text shows for the frame it is issued in (ScreenFrame::helpTexts).
// A notification is posted by EndFeedPostTicker, with the picture, sender and
// subject given by EndFeedPostMessageText before it.
struct FeedPost {
    std::string body;
    std::string dictionary;
    std::string picture;
    bool flash = false;
    int32_t iconType = 0;
    std::string sender;
    std::string subject;
    int frame = 0;
};
const std::vector<FeedPost>& FeedPosts();  // every post, oldest first

// ---- cameras ----------------------------------------------------------------------------
// CreateCam makes a script camera (it is active at once when asked). The
// active camera is the one most recently set active and not since
// deactivated or destroyed. While script cameras render (RenderScriptCams 1),
// the rendering camera is the active one; otherwise, or with no active
// camera, it is none, and GetRenderingCam answers -1. A change shows from the
// next frame on: GetRenderingCam and IsCamRendering answer what the last
// frame showed. Any call on a camera that does not exist is an error.
struct CameraInfo {
    int32_t handle = 0;
    std::string name;
    Vec3 position;
    float fov = 0.0f;
    bool pointing = false;  // PointCamAtCoord was given
    Vec3 pointAt;
    bool active = false;
    bool exists = true;
    int frameCreated = 0;
    bool byAnotherScript = false;  // none of the script's: any call of the script on it fails
};
constexpr int32_t kNoCamera = -1;
// Another script makes a camera: it takes the lowest free number, which may
// be one the script's own camera had before it was destroyed.
int32_t CreateAnotherScriptsCamera();
// The camera last made with this number (numbers are handed out again once
// freed, see sim/handle_pool.h), or null.
const CameraInfo* FindCamera(int32_t handle);
std::vector<const CameraInfo*> LiveCameras();
int32_t RenderingCamera();     // kNoCamera when the game's own camera shows
bool ScriptCamerasRendering(); // the last RenderScriptCams asked for script cameras
// From now on no script camera ever shows: the game's own camera stays.
void SetScriptCamerasNeverRender(bool never);

// ---- statistics -------------------------------------------------------------------------
// Integer statistics by their name hash (GetHashKey of e.g. "SP0_TOTAL_CASH").
// StatGetInt answers 0 for one never set. A statistic made unreadable makes
// StatGetInt answer false and leave the value where it points untouched.
void SetStat(uint32_t hash, int32_t value);
int32_t Stat(uint32_t hash);
void SetStatUnreadable(uint32_t hash);

// ---- on-screen keyboard ----------------------------------------------------------
// DisplayOnscreenKeyboard opens it; UpdateOnscreenKeyboard answers 0 while the
// player types, 1 once confirmed, 2 once cancelled; GetOnscreenKeyboardResult
// gives the text. After a cancel the game's buffer still holds whatever was
// typed before it (null when nothing was), so only the status tells a
// cancelled entry from a confirmed one.
bool KeyboardOpen();
int32_t KeyboardMaxLength();
std::string KeyboardInitialText();  // what DisplayOnscreenKeyboard opened it with
void TypeOnKeyboard(const std::string& text);  // confirms with this text (cut to the max length)
void CancelKeyboard(const std::string& typedFirst = "");

// ---- domain hooks ------------------------------------------------------------------
struct NativeCall;
namespace screen {
// The blip-name command is a text command like the others (one open at a
// time, the same rule for its components); the blip natives open and close it.
// EndBlipName gives the name, or false when no blip name was open.
void BeginBlipName(const NativeCall& c);
bool EndBlipName(const NativeCall& c, std::string& name);
void Reset();
void Reload();  // the game's reload: cameras gone, keyboard and text commands closed
void Advance();  // once per frame: the frame drawn becomes the last frame; camera switches show
}  // namespace screen

}  // namespace sim
