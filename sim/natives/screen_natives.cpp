// What the script draws and shows: text, rectangles, help text, the notification feed, cameras, the on-screen keyboard and statistics.
// Rows with a null handler are calls the model does not cover yet: making
// one fails the test that made it.
#include "sim/native_table.h"
#include "sim/screen.h"
#include "sim/sim.h"

namespace sim {

namespace {

struct KeyboardState {
    bool open = false;
    int32_t status = 0;  // 0 typing, 1 confirmed, 2 cancelled
    int32_t maxLength = 0;
    std::string text;
};
KeyboardState keyboard;

void DisplayOnscreenKeyboardHandler(const NativeCall& c) {
    keyboard = KeyboardState{};
    keyboard.open = true;
    keyboard.maxLength = c.Int(7);
    keyboard.text = c.Text(3);  // the initial text
}
void UpdateOnscreenKeyboardHandler(const NativeCall& c) { c.ReturnInt(keyboard.status); }
void GetOnscreenKeyboardResultHandler(const NativeCall& c) {
    c.ReturnText(keyboard.status == 1 ? keyboard.text.c_str() : nullptr);
}
void IsStringNullOrEmptyHandler(const NativeCall& c) { c.ReturnBool(c.IsNull(0) || c.Text(0).empty()); }


const NativeDef kScreenNatives[] = {
    {0x66E0276CC5F6B9DA, "SetTextFont", "i", nullptr},
    {0x07C837F9A01C34C9, "SetTextScale", "ff", nullptr},
    {0xBE6B23FFA53FB442, "SetTextColour", "iiii", nullptr},
    {0xC02F4DBFB51D988B, "SetTextCentre", "b", nullptr},
    {0x465C84BC39F1C351, "SetTextDropShadow", "iiiii", nullptr},
    {0x441603240D202FA6, "SetTextEdge", "iiiii", nullptr},
    {0x25FBB336DF1804CB, "BeginDisplayText", "s", nullptr},
    {0x6C188BE134E074AA, "AddTextComponentString", "s", nullptr},
    {0xCD015E5BB0D96A57, "EndDisplayText", "ff", nullptr},
    {0x521FB041D93DD0E4, "BeginLineCount", "s", nullptr},
    {0x9040DFB09BE75706, "EndLineCount", "ff", nullptr},
    {0xDB88A37483346780, "GetTextScaleHeight", "fi", nullptr},
    {0x3A618A217E5154F0, "DrawRect", "ffffiiii", nullptr},
    {0x8509B634FBE7DA11, "BeginHelpText", "s", nullptr},
    {0x238FFE5C7B0498A6, "EndHelpText", "ibbi", nullptr},
    {0x202709F4C58A0424, "BeginFeedPost", "s", nullptr},
    {0x1CCD9A37359072CF, "EndFeedPostMessageText", "ssbiss", nullptr},
    {0x2ED7843F8F801023, "EndFeedPostTicker", "bb", nullptr},
    {0xC3981DCE61D9E13F, "CreateCam", "sb", nullptr},
    {0x4D41783FB745E42E, "SetCamCoord", "efff", nullptr},
    {0xB13C14F66A00D047, "SetCamFov", "ef", nullptr},
    {0xF75497BB865F0803, "PointCamAtCoord", "efff", nullptr},
    {0x026FB97D0A425F84, "SetCamActive", "eb", nullptr},
    {0x07E5B515DB0636FC, "RenderScriptCams", "bbibb", nullptr},
    {0x02EC0AF5C5A49B7A, "IsCamRendering", "e", nullptr},
    {0x5234F9F10919EABA, "GetRenderingCam", "", nullptr},
    {0x865908C81A2C22E9, "DestroyCam", "eb", nullptr},
    {0x00DC833F2568DBF6, "DisplayOnscreenKeyboard", "issssssi", DisplayOnscreenKeyboardHandler},
    {0x0CF2B696BBF945AE, "UpdateOnscreenKeyboard", "", UpdateOnscreenKeyboardHandler},
    {0x8362B09B91893647, "GetOnscreenKeyboardResult", "", GetOnscreenKeyboardResultHandler},
    {0xCA042B6957743895, "IsStringNullOrEmpty", "s", IsStringNullOrEmptyHandler},
    {0x767FBC2AC802EF3D, "StatGetInt", "hpi", nullptr},
    {0xB3271D7AB655B441, "StatSetInt", "hib", nullptr},
};

}  // namespace

bool KeyboardOpen() { return keyboard.open && keyboard.status == 0; }
int32_t KeyboardMaxLength() { return keyboard.maxLength; }
void TypeOnKeyboard(const std::string& text) {
    keyboard.text = text.substr(0, static_cast<size_t>(keyboard.maxLength > 0 ? keyboard.maxLength : 0));
    keyboard.status = 1;
}
void CancelKeyboard() { keyboard.status = 2; }

namespace screen {
void Reset() { keyboard = KeyboardState{}; }
void Advance() {}
}  // namespace screen

NativeTable ScreenNatives() { return TableOf(kScreenNatives); }

}  // namespace sim
