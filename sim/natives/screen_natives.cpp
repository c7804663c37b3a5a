// What the script draws and shows: text, rectangles, help text, the
// notification feed, cameras, the on-screen keyboard and statistics.
//
// Index: state | text style and commands | rectangles | help and feed |
//        cameras | statistics | on-screen keyboard | table | queries
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "sim/blips.h"
#include "sim/handle_pool.h"
#include "sim/native_table.h"
#include "sim/screen.h"
#include "sim/sim.h"

namespace sim {

namespace {

// ---- state ---------------------------------------------------------------------------

enum class TextCommand { None, Display, LineCount, Help, Feed, BlipName };

const char* CommandName(TextCommand command) {
    switch (command) {
        case TextCommand::Display: return "BeginDisplayText";
        case TextCommand::LineCount: return "BeginLineCount";
        case TextCommand::Help: return "BeginHelpText";
        case TextCommand::Feed: return "BeginFeedPost";
        case TextCommand::BlipName: return "BeginBlipName";
        default: return "no text command";
    }
}

// A text component holds at most 99 bytes: the game keeps the first 99 of an
// ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME and drops the rest. A text command
// takes as many components as its label has substitutions: "STRING" one (a
// second is dropped), "CELL_EMAIL_BCON" ten. The public wrappers of this host
// split longer texts so: Community Script Hook V .NET's
// PushLongString(str, maxLengthUtf8 = 99) under "CELL_EMAIL_BCON", and
// NativeFx ("up to 99 characters ... up to 10 instances for longer strings").
// The game cuts silently; here a cut text fails the test, naming the text.
// Of other labels the sim knows nothing, so opening a command under one fails.
constexpr size_t kComponentBytes = 99;
struct TextLabel {
    const char* name;
    int32_t components;
};
constexpr TextLabel kTextLabels[] = {{"STRING", 1}, {"CELL_EMAIL_BCON", 10}};

struct KeyboardState {
    bool open = false;
    int32_t status = 0;  // 0 typing, 1 confirmed, 2 cancelled
    int32_t maxLength = 0;
    std::string initial;
    std::string text;
};

struct CameraState {
    std::map<int32_t, CameraInfo> cameras;
    int32_t firstHandle = 40000;
    int32_t activeCamera = kNoCamera;
    bool scriptCamsOn = false;
    int32_t renderingCamera = kNoCamera;  // as of the last frame advance
    bool neverRender = false;
};

struct ScreenState {
    TextStyle style;  // for the next text command
    TextCommand command = TextCommand::None;
    std::string commandText;
    int32_t componentRoom = 0;  // the open command's label's substitutions
    int32_t componentCount = 0;
    bool feedDetailsGiven = false;
    FeedPost pendingPost;
    ScreenFrame current;
    ScreenFrame last;
    std::vector<FeedPost> feed;
    CameraState cams;
    std::map<uint32_t, int32_t> stats;
    std::set<uint32_t> unreadableStats;
    KeyboardState keyboard;
};
ScreenState state;

// The game's own menu scripts (public decompilations of its shop and
// interaction menus) draw an option row 0.034722 (25/720) of the screen high
// for font 0 at scale 0.35, and a one-line description box of
// GET_RENDERED_CHARACTER_HEIGHT(0.35, 0) + 13/720: the best public figure is
// thus 12/720 of the screen height at 0.35, linear in the scale. No figure for
// the other fonts is public; they are given font 0's.
constexpr float kLineHeightPerScale = 12.0f / 720.0f / 0.35f;  // of the screen height
constexpr float kCharacterPixelsPerScale = 24.0f;     // on a 1080-line screen
constexpr float kReferenceScreenHeight = 1080.0f;

// ---- text style and commands -----------------------------------------------------------

void SetTextFontHandler(const NativeCall& c) { state.style.font = c.Int(0); }
void SetTextScaleHandler(const NativeCall& c) { state.style.scale = c.Float(1); }
void SetTextColourHandler(const NativeCall& c) {
    state.style.colour = Rgba{c.Int(0), c.Int(1), c.Int(2), c.Int(3)};
}
void SetTextCentreHandler(const NativeCall& c) { state.style.centre = c.Bool(0); }
bool AnyNonZero(const NativeCall& c) {
    for (size_t i = 0; i < c.call.args.size(); ++i)
        if (c.Int(i) != 0) return true;
    return false;
}
void SetTextDropShadowHandler(const NativeCall& c) { state.style.dropShadow = AnyNonZero(c); }
void SetTextEdgeHandler(const NativeCall& c) { state.style.edge = AnyNonZero(c); }

void Begin(const NativeCall& c, TextCommand command) {
    if (state.command != TextCommand::None)
        ReportError(c.call.role + " while " + CommandName(state.command) + " was still open");
    state.command = command;
    state.commandText.clear();
    state.feedDetailsGiven = false;
    state.componentCount = 0;
    state.componentRoom = 0;
    for (const TextLabel& label : kTextLabels)
        if (c.Text(0) == label.name) state.componentRoom = label.components;
    if (state.componentRoom == 0)
        ReportError(c.call.role + " under the label \"" + c.Text(0) + "\", whose substitutions the sim does not know");
}

// True when the open command is the one this end belongs to; the command is closed.
bool End(const NativeCall& c, TextCommand command) {
    const TextCommand open = state.command;
    state.command = TextCommand::None;
    if (open == command) return true;
    ReportError(c.call.role + " without " + CommandName(command) + " (open: " + CommandName(open) + ")");
    return false;
}

void BeginDisplayTextHandler(const NativeCall& c) { Begin(c, TextCommand::Display); }
void BeginLineCountHandler(const NativeCall& c) { Begin(c, TextCommand::LineCount); }
void BeginHelpTextHandler(const NativeCall& c) { Begin(c, TextCommand::Help); }
void BeginFeedPostHandler(const NativeCall& c) { Begin(c, TextCommand::Feed); }

void AddTextComponentStringHandler(const NativeCall& c) {
    const std::string& text = c.Text(0);
    if (state.command == TextCommand::None) {
        ReportError("AddTextComponentString of \"" + text + "\" with no text command open");
        return;
    }
    if (text.size() > kComponentBytes)
        ReportError("AddTextComponentString of \"" + text + "\" (" + std::to_string(text.size()) + " bytes) in " +
                    CommandName(state.command) + ": a component holds 99 bytes, the game cuts the rest");
    if (state.componentRoom > 0 && state.componentCount >= state.componentRoom)
        ReportError("AddTextComponentString of \"" + text + "\" in " + CommandName(state.command) + ": component " +
                    std::to_string(state.componentCount + 1) + " under a label that holds " +
                    std::to_string(state.componentRoom) + ", the game drops it");
    ++state.componentCount;
    state.commandText += text;
}

void EndDisplayTextHandler(const NativeCall& c) {
    const int32_t p2 = c.Int(2);
    if (End(c, TextCommand::Display)) {
        DrawnText drawn;
        drawn.text = state.commandText;
        drawn.style = state.style;
        drawn.x = c.Float(0);
        drawn.y = c.Float(1);
        drawn.p2 = p2;
        drawn.lines = TextLineCount(drawn.text, drawn.style.scale, drawn.x);
        state.current.texts.push_back(std::move(drawn));
    }
    state.style = TextStyle{};
}

void EndLineCountHandler(const NativeCall& c) {
    if (End(c, TextCommand::LineCount)) c.ReturnInt(TextLineCount(state.commandText, state.style.scale, c.Float(0)));
    state.style = TextStyle{};
}

void GetTextScaleHeightHandler(const NativeCall& c) { c.ReturnFloat(TextLineHeight(c.Float(0))); }

// ---- rectangles -----------------------------------------------------------------------

void DrawRectHandler(const NativeCall& c) {
    DrawnRect rect;
    rect.centreX = c.Float(0);
    rect.centreY = c.Float(1);
    rect.width = c.Float(2);
    rect.height = c.Float(3);
    rect.colour = Rgba{c.Int(4), c.Int(5), c.Int(6), c.Int(7)};
    rect.p8 = c.Bool(8);
    state.current.rects.push_back(rect);
}

// ---- help and feed ----------------------------------------------------------------------

void EndHelpTextHandler(const NativeCall& c) {
    if (End(c, TextCommand::Help)) state.current.helpTexts.push_back(state.commandText);
}

void EndFeedPostMessageTextHandler(const NativeCall& c) {
    if (state.command != TextCommand::Feed) {
        ReportError(c.call.role + " without BeginFeedPost");
        return;
    }
    state.feedDetailsGiven = true;
    state.pendingPost = FeedPost{};
    state.pendingPost.dictionary = c.Text(0);
    state.pendingPost.picture = c.Text(1);
    state.pendingPost.flash = c.Bool(2);
    state.pendingPost.iconType = c.Int(3);
    state.pendingPost.sender = c.Text(4);
    state.pendingPost.subject = c.Text(5);
}

void EndFeedPostTickerHandler(const NativeCall& c) {
    const bool detailed = state.feedDetailsGiven;
    if (!End(c, TextCommand::Feed)) return;
    FeedPost post = detailed ? state.pendingPost : FeedPost{};
    post.body = state.commandText;
    post.frame = FrameNumber();
    state.feed.push_back(std::move(post));
}

// ---- cameras ------------------------------------------------------------------------------

CameraInfo* LiveCamera(const NativeCall& c, size_t argument) {
    auto it = state.cams.cameras.find(c.Int(argument));
    if (it == state.cams.cameras.end() || !it->second.exists) {
        ReportError(c.call.role + " on camera " + std::to_string(c.Int(argument)) + ", which does not exist");
        return nullptr;
    }
    if (it->second.byAnotherScript) {
        ReportError(c.call.role + " on camera " + std::to_string(c.Int(argument)) +
                    ", another script's (the script's own camera of that number was destroyed)");
        return nullptr;
    }
    return &it->second;
}

void Activate(CameraInfo& cam, bool active) {
    cam.active = active;
    if (active)
        state.cams.activeCamera = cam.handle;
    else if (state.cams.activeCamera == cam.handle)
        state.cams.activeCamera = kNoCamera;
}

void CreateCamHandler(const NativeCall& c) {
    CameraInfo cam;
    cam.handle = LowestFreeHandle(state.cams.cameras, state.cams.firstHandle);
    cam.name = c.Text(0);
    cam.frameCreated = FrameNumber();
    CameraInfo& made = state.cams.cameras[cam.handle] = cam;
    if (c.Bool(1)) Activate(made, true);
    c.ReturnInt(made.handle);
}
}  // namespace

int32_t CreateAnotherScriptsCamera() {
    CameraInfo cam;
    cam.handle = LowestFreeHandle(state.cams.cameras, state.cams.firstHandle);
    cam.name = "DEFAULT_SCRIPTED_CAMERA";
    cam.frameCreated = FrameNumber();
    cam.byAnotherScript = true;
    state.cams.cameras[cam.handle] = cam;
    return cam.handle;
}

namespace {

void SetCamCoordHandler(const NativeCall& c) {
    if (CameraInfo* cam = LiveCamera(c, 0)) cam->position = c.Position(1);
}
void SetCamFovHandler(const NativeCall& c) {
    if (CameraInfo* cam = LiveCamera(c, 0)) cam->fov = c.Float(1);
}
void PointCamAtCoordHandler(const NativeCall& c) {
    if (CameraInfo* cam = LiveCamera(c, 0)) {
        cam->pointing = true;
        cam->pointAt = c.Position(1);
    }
}
void SetCamActiveHandler(const NativeCall& c) {
    if (CameraInfo* cam = LiveCamera(c, 0)) Activate(*cam, c.Bool(1));
}
void RenderScriptCamsHandler(const NativeCall& c) {
    c.Arg(5);  // the game reads every argument it declares, the sixth included
    state.cams.scriptCamsOn = c.Bool(0);
}
void IsCamRenderingHandler(const NativeCall& c) {
    if (LiveCamera(c, 0) != nullptr) c.ReturnBool(state.cams.renderingCamera == c.Int(0));
}
void GetRenderingCamHandler(const NativeCall& c) { c.ReturnInt(state.cams.renderingCamera); }
void DestroyCamHandler(const NativeCall& c) {
    if (CameraInfo* cam = LiveCamera(c, 0)) {
        Activate(*cam, false);
        cam->exists = false;
    }
}

// ---- statistics -------------------------------------------------------------------------

void StatGetIntHandler(const NativeCall& c) {
    if (c.IsNull(1)) {
        ReportError("StatGetInt with a null value pointer");
        return;
    }
    if (state.unreadableStats.count(c.Hash(0)) != 0) {
        c.ReturnBool(false);
        return;
    }
    *c.Out<int32_t>(1) = Stat(c.Hash(0));
    c.ReturnBool(true);
}
void StatSetIntHandler(const NativeCall& c) {
    SetStat(c.Hash(0), c.Int(1));
    c.ReturnBool(true);
}

// ---- on-screen keyboard ----------------------------------------------------------------------

void DisplayOnscreenKeyboardHandler(const NativeCall& c) {
    state.keyboard = KeyboardState{};
    state.keyboard.open = true;
    state.keyboard.maxLength = c.Int(7);
    state.keyboard.initial = c.Text(3);
    state.keyboard.text = c.Text(3);
}
void UpdateOnscreenKeyboardHandler(const NativeCall& c) { c.ReturnInt(state.keyboard.status); }
void GetOnscreenKeyboardResultHandler(const NativeCall& c) {
    const KeyboardState& k = state.keyboard;
    const bool holdsText = k.status == 1 || (k.status == 2 && !k.text.empty());
    c.ReturnText(holdsText ? k.text.c_str() : nullptr);
}
void IsStringNullOrEmptyHandler(const NativeCall& c) { c.ReturnBool(c.IsNull(0) || c.Text(0).empty()); }

// ---- table -------------------------------------------------------------------------------------

const NativeDef kScreenNatives[] = {
    {0x66E0276CC5F6B9DA, "SetTextFont", "i", SetTextFontHandler},
    {0x07C837F9A01C34C9, "SetTextScale", "ff", SetTextScaleHandler},
    {0xBE6B23FFA53FB442, "SetTextColour", "iiii", SetTextColourHandler},
    {0xC02F4DBFB51D988B, "SetTextCentre", "b", SetTextCentreHandler},
    {0x465C84BC39F1C351, "SetTextDropShadow", "iiiii", SetTextDropShadowHandler},
    {0x441603240D202FA6, "SetTextEdge", "iiiii", SetTextEdgeHandler},
    {0x25FBB336DF1804CB, "BeginDisplayText", "s", BeginDisplayTextHandler},
    {0x6C188BE134E074AA, "AddTextComponentString", "s", AddTextComponentStringHandler},
    {0xCD015E5BB0D96A57, "EndDisplayText", "ffi", EndDisplayTextHandler},
    {0x521FB041D93DD0E4, "BeginLineCount", "s", BeginLineCountHandler},
    {0x9040DFB09BE75706, "EndLineCount", "ff", EndLineCountHandler},
    {0xDB88A37483346780, "GetTextScaleHeight", "fi", GetTextScaleHeightHandler},
    {0x3A618A217E5154F0, "DrawRect", "ffffiiiib", DrawRectHandler},
    {0x8509B634FBE7DA11, "BeginHelpText", "s", BeginHelpTextHandler},
    {0x238FFE5C7B0498A6, "EndHelpText", "ibbi", EndHelpTextHandler},
    {0x202709F4C58A0424, "BeginFeedPost", "s", BeginFeedPostHandler},
    {0x1CCD9A37359072CF, "EndFeedPostMessageText", "ssbiss", EndFeedPostMessageTextHandler},
    {0x2ED7843F8F801023, "EndFeedPostTicker", "bb", EndFeedPostTickerHandler},
    {0xC3981DCE61D9E13F, "CreateCam", "sb", CreateCamHandler},
    {0x4D41783FB745E42E, "SetCamCoord", "xfff", SetCamCoordHandler},
    {0xB13C14F66A00D047, "SetCamFov", "xf", SetCamFovHandler},
    {0xF75497BB865F0803, "PointCamAtCoord", "xfff", PointCamAtCoordHandler},
    {0x026FB97D0A425F84, "SetCamActive", "xb", SetCamActiveHandler},
    {0x07E5B515DB0636FC, "RenderScriptCams", "bbibbi", RenderScriptCamsHandler},
    {0x02EC0AF5C5A49B7A, "IsCamRendering", "x", IsCamRenderingHandler},
    {0x5234F9F10919EABA, "GetRenderingCam", "", GetRenderingCamHandler},
    {0x865908C81A2C22E9, "DestroyCam", "xb", DestroyCamHandler},
    {0x00DC833F2568DBF6, "DisplayOnscreenKeyboard", "issssssi", DisplayOnscreenKeyboardHandler},
    {0x0CF2B696BBF945AE, "UpdateOnscreenKeyboard", "", UpdateOnscreenKeyboardHandler},
    {0x8362B09B91893647, "GetOnscreenKeyboardResult", "", GetOnscreenKeyboardResultHandler},
    {0xCA042B6957743895, "IsStringNullOrEmpty", "s", IsStringNullOrEmptyHandler},
    {0x767FBC2AC802EF3D, "StatGetInt", "hpi", StatGetIntHandler},
    {0xB3271D7AB655B441, "StatSetInt", "hib", StatSetIntHandler},
};

}  // namespace

// ---- queries -------------------------------------------------------------------------------------

const ScreenFrame& LastFrame() { return state.last; }
const ScreenFrame& CurrentFrame() { return state.current; }

float TextLineHeight(float scale) { return kLineHeightPerScale * scale; }

float TextCharacterWidth(float scale) {
    const float pixels = kCharacterPixelsPerScale * scale * static_cast<float>(ScreenHeight()) / kReferenceScreenHeight;
    return pixels / static_cast<float>(ScreenWidth());
}

int32_t TextCharactersPerLine(float scale, float x) {
    const float width = TextCharacterWidth(scale);
    if (!(width > 0.0f)) return INT32_MAX;  // a text of no size never wraps
    const float room = 1.0f - x;
    const float fit = std::floor(room / width);
    if (!(fit >= 1.0f)) return 1;
    return fit >= static_cast<float>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(fit);
}

int32_t TextLineCount(const std::string& text, float scale, float x) {
    const size_t perLine = static_cast<size_t>(TextCharactersPerLine(scale, x));
    const size_t lines = (text.size() + perLine - 1) / perLine;
    return static_cast<int32_t>(std::max<size_t>(1, lines));
}

const std::vector<FeedPost>& FeedPosts() { return state.feed; }

const CameraInfo* FindCamera(int32_t handle) {
    auto it = state.cams.cameras.find(handle);
    return it == state.cams.cameras.end() ? nullptr : &it->second;
}
std::vector<const CameraInfo*> LiveCameras() {
    std::vector<const CameraInfo*> live;
    for (const auto& [handle, cam] : state.cams.cameras)
        if (cam.exists) live.push_back(&cam);
    return live;
}
int32_t RenderingCamera() { return state.cams.renderingCamera; }
bool ScriptCamerasRendering() { return state.cams.scriptCamsOn; }
void SetScriptCamerasNeverRender(bool never) { state.cams.neverRender = never; }

void SetStat(uint32_t hash, int32_t value) { state.stats[hash] = value; }
void SetStatUnreadable(uint32_t hash) { state.unreadableStats.insert(hash); }
int32_t Stat(uint32_t hash) {
    auto it = state.stats.find(hash);
    return it == state.stats.end() ? 0 : it->second;
}

bool KeyboardOpen() { return state.keyboard.open && state.keyboard.status == 0; }
int32_t KeyboardMaxLength() { return state.keyboard.maxLength; }
std::string KeyboardInitialText() { return state.keyboard.initial; }
namespace {
void Type(const std::string& text) {
    state.keyboard.text = text.substr(0, static_cast<size_t>(state.keyboard.maxLength > 0 ? state.keyboard.maxLength : 0));
}
}  // namespace
void TypeOnKeyboard(const std::string& text) {
    Type(text);
    state.keyboard.status = 1;
}
void CancelKeyboard(const std::string& typedFirst) {
    Type(typedFirst);
    state.keyboard.status = 2;
}

namespace screen {
void BeginBlipName(const NativeCall& c) { Begin(c, TextCommand::BlipName); }
bool EndBlipName(const NativeCall& c, std::string& name) {
    if (!End(c, TextCommand::BlipName)) return false;
    name = state.commandText;
    return true;
}

void Reset() {
    state = ScreenState{};
    state.current.frame = FrameNumber();
}
// The game's reload: the script's cameras destroyed, the game's camera back,
// the keyboard and any open text command closed. Statistics and the feed stay.
void Reload() {
    for (auto& [handle, cam] : state.cams.cameras) cam.exists = false;
    state.cams.activeCamera = kNoCamera;
    state.cams.scriptCamsOn = false;
    state.cams.renderingCamera = kNoCamera;
    state.keyboard = KeyboardState{};
    state.command = TextCommand::None;
    state.commandText.clear();
    state.componentCount = 0;
    state.componentRoom = 0;
    state.style = TextStyle{};
    state.feedDetailsGiven = false;
}
void Advance() {
    // Swapped rather than moved, so the vectors keep their room from frame to frame.
    std::swap(state.last, state.current);
    state.current.texts.clear();
    state.current.rects.clear();
    state.current.helpTexts.clear();
    state.current.frame = FrameNumber();
    const CameraState& cams = state.cams;
    state.cams.renderingCamera = cams.scriptCamsOn && !cams.neverRender ? cams.activeCamera : kNoCamera;
}
}  // namespace screen

NativeTable ScreenNatives() { return TableOf(kScreenNatives); }

}  // namespace sim
