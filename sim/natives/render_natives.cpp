// Render targets and scaleform movies: the name boards' surfaces and what is
// drawn into them. The state lives here; sim/render.h is its query side.
#include <map>

#include "sim/native_table.h"
#include "sim/render.h"
#include "sim/sim.h"

namespace sim {

namespace {

struct OpenMethod {
    bool open = false;
    int32_t movie = 0;
    MethodCall call;
    bool textParamOpen = false;
};

struct RenderState {
    std::map<std::string, RenderTargetInfo> targets;  // registered now, by name
    int32_t nextTargetId = kDefaultRenderTargetId + 1;
    std::string lastRegistered;
    int32_t currentTarget = kDefaultRenderTargetId;
    int32_t drawOrder = 0;
    bool behindPauseMenu = false;

    std::map<int32_t, MovieInfo> movies;  // every movie ever requested
    int32_t nextMovie = 1;
    int movieLoadFrames = 2;
    std::set<std::string> missingMovies;
    OpenMethod method;

    std::vector<MovieDraw> drawsThisFrame;
    std::vector<MovieDraw> drawsLastFrame;
    int64_t drawCount = 0;
};
RenderState state;

MovieInfo* LiveMovie(int32_t handle) {
    auto it = state.movies.find(handle);
    return it == state.movies.end() || it->second.released ? nullptr : &it->second;
}

// A movie the script uses for a method call or a draw must have loaded.
MovieInfo* LoadedMovie(const NativeCall& c, int32_t handle) {
    MovieInfo* movie = LiveMovie(handle);
    if (movie == nullptr || !MovieLoaded(handle)) {
        ReportError(c.call.role + " on movie " + std::to_string(handle) + ", which is not loaded");
        return nullptr;
    }
    return movie;
}

// ---- render targets ----------------------------------------------------------------
void IsNamedRenderTargetRegisteredHandler(const NativeCall& c) { c.ReturnBool(state.targets.count(c.Text(0)) != 0); }
void RegisterNamedRenderTargetHandler(const NativeCall& c) {
    if (state.targets.count(c.Text(0)) != 0) {
        c.ReturnBool(false);
        return;
    }
    RenderTargetInfo& t = state.targets[c.Text(0)];
    t.name = c.Text(0);
    t.id = state.nextTargetId++;
    t.frameRegistered = FrameNumber();
    state.lastRegistered = t.name;
    c.ReturnBool(true);
}
void IsNamedRenderTargetLinkedHandler(const NativeCall& c) { c.ReturnBool(LinkedModels().count(c.Hash(0)) != 0); }
void LinkNamedRenderTargetHandler(const NativeCall& c) {
    auto it = state.targets.find(state.lastRegistered);
    if (it == state.targets.end()) {
        ReportError("LinkNamedRenderTarget with no render target registered");
        return;
    }
    it->second.linkedModel = c.Hash(0);
}
void GetNamedRenderTargetIdHandler(const NativeCall& c) {
    const RenderTargetInfo* t = FindRenderTarget(c.Text(0));
    c.ReturnInt(t == nullptr ? 0 : t->id);
}
void ReleaseNamedRenderTargetHandler(const NativeCall& c) { c.ReturnBool(state.targets.erase(c.Text(0)) != 0); }
void GetDefaultRenderTargetIdHandler(const NativeCall& c) { c.ReturnInt(kDefaultRenderTargetId); }
void SetTextRenderIdHandler(const NativeCall& c) { state.currentTarget = c.Int(0); }
void SetGfxDrawOrderHandler(const NativeCall& c) { state.drawOrder = c.Int(0); }
void SetGfxDrawBehindPauseMenuHandler(const NativeCall& c) { state.behindPauseMenu = c.Bool(0); }

// ---- movies -------------------------------------------------------------------------
void RequestScaleformMovieHandler(const NativeCall& c) {
    for (const auto& [handle, movie] : state.movies)
        if (!movie.released && movie.name == c.Text(0)) {
            c.ReturnInt(handle);
            return;
        }
    MovieInfo& m = state.movies[state.nextMovie];
    m.handle = state.nextMovie++;
    m.name = c.Text(0);
    m.frameRequested = FrameNumber();
    m.readyFrame = FrameNumber() + state.movieLoadFrames;
    m.missing = state.missingMovies.count(m.name) != 0;
    c.ReturnInt(m.handle);
}
void HasScaleformMovieLoadedHandler(const NativeCall& c) { c.ReturnBool(MovieLoaded(c.Int(0))); }
void ReleaseScaleformMovieHandler(const NativeCall& c) {
    if (c.IsNull(0)) {
        ReportError("ReleaseScaleformMovie with a null pointer");
        return;
    }
    int32_t* handle = c.Out<int32_t>(0);
    MovieInfo* movie = LiveMovie(*handle);
    if (movie == nullptr) {
        ReportError("ReleaseScaleformMovie of " + std::to_string(*handle) + ", which is not a live movie");
        return;
    }
    movie->released = true;
    *handle = 0;
}

// ---- method calls ----------------------------------------------------------------------
void BeginScaleformMethodHandler(const NativeCall& c) {
    if (state.method.open) ReportError("BeginScaleformMethod while \"" + state.method.call.method + "\" is still open");
    state.method = OpenMethod{};
    if (LoadedMovie(c, c.Int(0)) == nullptr) {
        c.ReturnBool(false);
        return;
    }
    state.method.open = true;
    state.method.movie = c.Int(0);
    state.method.call.frame = FrameNumber();
    state.method.call.method = c.Text(1);
    c.ReturnBool(true);
}
bool CanAddParam(const NativeCall& c) {
    if (!state.method.open) {
        ReportError(c.call.role + " outside a method call");
        return false;
    }
    if (state.method.textParamOpen) {
        ReportError(c.call.role + " inside an open text parameter");
        return false;
    }
    return true;
}
void AddScaleformParamStringHandler(const NativeCall& c) {
    if (CanAddParam(c)) state.method.call.params.push_back(ScaleformParam{'s', c.Text(0), false});
}
void AddScaleformParamBoolHandler(const NativeCall& c) {
    if (CanAddParam(c)) state.method.call.params.push_back(ScaleformParam{'b', {}, c.Bool(0)});
}
void BeginScaleformParamTextHandler(const NativeCall& c) {
    if (!CanAddParam(c)) return;
    state.method.call.params.push_back(ScaleformParam{'t', c.Text(0), false});
    state.method.textParamOpen = true;
}
void EndScaleformParamTextHandler(const NativeCall& c) {
    if (!state.method.textParamOpen) {
        ReportError(c.call.role + " without BeginScaleformParamText");
        return;
    }
    state.method.textParamOpen = false;
}
void EndScaleformMethodHandler(const NativeCall& c) {
    if (!state.method.open) {
        ReportError(c.call.role + " without an open method call");
        return;
    }
    if (state.method.textParamOpen) ReportError(c.call.role + " with a text parameter still open");
    if (MovieInfo* movie = LiveMovie(state.method.movie)) movie->methods.push_back(state.method.call);
    state.method = OpenMethod{};
}
void SetNameMovieOptionHandler(const NativeCall& c) {
    if (MovieInfo* movie = LoadedMovie(c, c.Int(0))) movie->nameOptions.push_back(c.Bool(1));
}

// ---- drawing -------------------------------------------------------------------------
void DrawScaleformMovieHandler(const NativeCall& c) {
    if (LoadedMovie(c, c.Int(0)) == nullptr) return;
    MovieDraw d;
    d.frame = FrameNumber();
    d.movie = c.Int(0);
    d.target = state.currentTarget;
    d.drawOrder = state.drawOrder;
    d.behindPauseMenu = state.behindPauseMenu;
    d.x = c.Float(1);
    d.y = c.Float(2);
    d.width = c.Float(3);
    d.height = c.Float(4);
    d.r = c.Int(5);
    d.g = c.Int(6);
    d.b = c.Int(7);
    d.a = c.Int(8);
    d.p9 = c.Int(9);
    state.drawsThisFrame.push_back(d);
    ++state.drawCount;
}

const NativeDef kRenderNatives[] = {
    {0x78DCDC15C9F116B4, "IsNamedRenderTargetRegistered", "s", IsNamedRenderTargetRegisteredHandler},
    {0x57D9C12635E25CE3, "RegisterNamedRenderTarget", "sb", RegisterNamedRenderTargetHandler},
    {0x113750538FA31298, "IsNamedRenderTargetLinked", "h", IsNamedRenderTargetLinkedHandler},
    {0xF6C09E276AEB3F2D, "LinkNamedRenderTarget", "h", LinkNamedRenderTargetHandler},
    {0x1A6478B61C6BDC3B, "GetNamedRenderTargetId", "s", GetNamedRenderTargetIdHandler},
    {0xE9F6FFE837354DD4, "ReleaseNamedRenderTarget", "s", ReleaseNamedRenderTargetHandler},
    {0x52F0982D7FD156B6, "GetDefaultRenderTargetId", "", GetDefaultRenderTargetIdHandler},
    {0x5F15302936E07111, "SetTextRenderId", "r", SetTextRenderIdHandler},
    {0x61BB1D9B3A95D802, "SetGfxDrawOrder", "i", SetGfxDrawOrderHandler},
    {0xC6372ECD45D73BCD, "SetGfxDrawBehindPauseMenu", "b", SetGfxDrawBehindPauseMenuHandler},
    {0x11FE353CF9733E6F, "RequestScaleformMovie", "s", RequestScaleformMovieHandler},  // REQUEST_SCALEFORM_MOVIE
    {0x85F01B8D5B90570E, "HasScaleformMovieLoaded", "m", HasScaleformMovieLoadedHandler},
    {0x1D132D614DD86811, "ReleaseScaleformMovie", "p", ReleaseScaleformMovieHandler},
    {0xF6E48914C7A8694E, "BeginScaleformMethod", "ms", BeginScaleformMethodHandler},
    {0x77FE3402004CD1B0, "AddScaleformParamString", "s", AddScaleformParamStringHandler},  // SCALEFORM_MOVIE_METHOD_ADD_PARAM_LITERAL_STRING
    {0xC58424BA936EB458, "AddScaleformParamBool", "b", AddScaleformParamBoolHandler},
    {0x80338406F3475E55, "BeginScaleformParamText", "s", BeginScaleformParamTextHandler},
    {0x362E2D3FE93A9959, "EndScaleformParamText", "", EndScaleformParamTextHandler},
    {0xC6796A8FFA375E53, "EndScaleformMethod", "", EndScaleformMethodHandler},
    {0x32F34FF7F617643B, "SetNameMovieOption", "mb", SetNameMovieOptionHandler},  // SET_SCALEFORM_MOVIE_TO_USE_LARGE_RT
    {0x54972ADAF0294A93, "DrawScaleformMovie", "mffffiiiii", DrawScaleformMovieHandler},
};

}  // namespace

// ---- queries (sim/render.h) ----------------------------------------------------------------
std::vector<const RenderTargetInfo*> LiveRenderTargets() {
    std::vector<const RenderTargetInfo*> out;
    for (const auto& [name, target] : state.targets) out.push_back(&target);
    return out;
}
const RenderTargetInfo* FindRenderTarget(const std::string& name) {
    auto it = state.targets.find(name);
    return it == state.targets.end() ? nullptr : &it->second;
}
std::set<uint32_t> LinkedModels() {
    std::set<uint32_t> out;
    for (const auto& [name, target] : state.targets)
        if (target.linkedModel != 0) out.insert(target.linkedModel);
    return out;
}
int32_t CurrentRenderTarget() { return state.currentTarget; }

void SetMovieLoadFrames(int frames) { state.movieLoadFrames = frames; }
void SetMovieMissing(const std::string& name, bool missing) {
    if (missing)
        state.missingMovies.insert(name);
    else
        state.missingMovies.erase(name);
}
bool MovieLoaded(int32_t handle) {
    const MovieInfo* movie = LiveMovie(handle);
    return movie != nullptr && !movie->missing && FrameNumber() >= movie->readyFrame;
}
const MovieInfo* FindMovie(int32_t handle) {
    auto it = state.movies.find(handle);
    return it == state.movies.end() ? nullptr : &it->second;
}
std::vector<const MovieInfo*> LiveMovies() {
    std::vector<const MovieInfo*> out;
    for (const auto& [handle, movie] : state.movies)
        if (!movie.released) out.push_back(&movie);
    return out;
}
std::vector<const MovieInfo*> MoviesNamed(const std::string& name) {
    std::vector<const MovieInfo*> out;
    for (const auto& [handle, movie] : state.movies)
        if (movie.name == name) out.push_back(&movie);
    return out;
}

const std::vector<MovieDraw>& DrawsThisFrame() { return state.drawsThisFrame; }
const std::vector<MovieDraw>& DrawsLastFrame() { return state.drawsLastFrame; }
std::vector<MovieDraw> DrawsLastFrameOnTarget(int32_t target) {
    std::vector<MovieDraw> out;
    for (const MovieDraw& d : state.drawsLastFrame)
        if (d.target == target) out.push_back(d);
    return out;
}
int64_t DrawCount() { return state.drawCount; }

namespace render {
void Reset() { state = RenderState{}; }
// The game's reload: every target released and movie freed; the history and
// the test's settings stay.
void Reload() {
    state.targets.clear();
    state.lastRegistered.clear();
    state.currentTarget = kDefaultRenderTargetId;
    state.method = OpenMethod{};
    for (auto& [handle, movie] : state.movies) movie.released = true;
}
void Advance() {
    state.drawsLastFrame = std::move(state.drawsThisFrame);
    state.drawsThisFrame.clear();
}
}  // namespace render

NativeTable RenderNatives() { return TableOf(kRenderNatives); }

}  // namespace sim
