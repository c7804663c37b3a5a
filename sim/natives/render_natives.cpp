// Render targets and scaleform movies: the name boards' surfaces and what is drawn into them.
// Rows with a null handler are calls the model does not cover yet: making
// one fails the test that made it.
#include "sim/native_table.h"
#include "sim/sim.h"

namespace sim {

namespace {

const NativeDef kRenderNatives[] = {
    {0x78DCDC15C9F116B4, "IsNamedRenderTargetRegistered", "s", nullptr},
    {0x57D9C12635E25CE3, "RegisterNamedRenderTarget", "sb", nullptr},
    {0x113750538FA31298, "IsNamedRenderTargetLinked", "h", nullptr},
    {0xF6C09E276AEB3F2D, "LinkNamedRenderTarget", "h", nullptr},
    {0x1A6478B61C6BDC3B, "GetNamedRenderTargetId", "s", nullptr},
    {0xE9F6FFE837354DD4, "ReleaseNamedRenderTarget", "s", nullptr},
    {0x52F0982D7FD156B6, "GetDefaultRenderTargetId", "", nullptr},
    {0x5F15302936E07111, "SetTextRenderId", "i", nullptr},
    {0x61BB1D9B3A95D802, "SetGfxDrawOrder", "i", nullptr},
    {0xC6372ECD45D73BCD, "SetGfxDrawBehindPauseMenu", "b", nullptr},
    {0x2F14983962462691, "RequestScaleformMovie", "s", nullptr},
    {0x85F01B8D5B90570E, "HasScaleformMovieLoaded", "i", nullptr},
    {0x1D132D614DD86811, "ReleaseScaleformMovie", "p", nullptr},
    {0xF6E48914C7A8694E, "BeginScaleformMethod", "is", nullptr},
    {0x3A99033686876AB2, "AddScaleformParamString", "s", nullptr},
    {0xC58424BA936EB458, "AddScaleformParamBool", "b", nullptr},
    {0x80338406F3475E55, "BeginScaleformParamText", "s", nullptr},
    {0x362E2D3FE93A9959, "EndScaleformParamText", "", nullptr},
    {0xC6796A8FFA375E53, "EndScaleformMethod", "", nullptr},
    {0xD4526ECD3BA59213, "SetNameMovieOption", "ib", nullptr},
    {0x54972ADAF0294A93, "DrawScaleformMovie", "iffffiiiii", nullptr},
};

}  // namespace

NativeTable RenderNatives() { return TableOf(kRenderNatives); }

}  // namespace sim
