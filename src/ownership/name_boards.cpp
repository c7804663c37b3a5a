// The name boards: three objects riding on the yacht whose surfaces are named
// render targets, into which the "YACHT_NAME" and "YACHT_NAME_STERN" movies
// are drawn each frame. One step of a four-state machine per call (build the
// boards, fill the side movie, fill the stern movie, draw), and a teardown
// that releases everything when the player is far away or a rebuild asks.
//
// Index: state | board table | state steps | teardown | UpdateNameBoards
#include "ownership/name_boards.h"

#include "data/anchorages.h"
#include "data/part_catalogue.h"
#include "host/game_calls.h"
#include "persistence/yacht_record.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

// ---- state -----------------------------------------------------------------------
int32_t nameBoardState = 0;
Object portBoard = 0;
Object starboardBoard = 0;
Object sternBoard = 0;
int32_t portRenderId = -1;
int32_t starboardRenderId = -1;
int32_t sternRenderId = -1;
ScaleformMovie nameMovie = 0;
ScaleformMovie sternNameMovie = 0;
int32_t nameTextFlag = 0;
WaitClock nameBoardClock;

void ResetNameBoards() {
    nameBoardState = 0;
    portBoard = starboardBoard = sternBoard = 0;
    portRenderId = starboardRenderId = sternRenderId = -1;
    nameMovie = sternNameMovie = 0;
    nameTextFlag = 0;
    nameBoardClock = WaitClock{};
}

namespace {

// ---- board table -------------------------------------------------------------------
constexpr float kBoardRadius = 400.0f;      // metres from the anchorage; torn down only above it
constexpr float kBoardSpawnZ = 30.0f;       // made above the water, then attached to the hull
constexpr float kMovieY = 0.35f;
constexpr uint32_t kLightTextColours = 0x8A72;  // bit c set: colour c wants the flag set
constexpr const char* kNameMovieName = "YACHT_NAME";
constexpr const char* kSternMovieName = "YACHT_NAME_STERN";
constexpr const char* kNameMethod = "SET_YACHT_NAME";

struct NameBoardRow {
    Object* board;
    Hash model;
    const char* renderTarget;
    int32_t* renderId;
    ScaleformMovie* movie;  // nameMovie ("YACHT_NAME") or sternNameMovie ("YACHT_NAME_STERN")
    float x;
    float width;
    float height;
};

constexpr NameBoardRow kNameBoards[] = {
    // board           model       render target  render id            movie            x      width  height
    {&portBoard,      0x4E4CCF6E, "port_text",   &portRenderId,      &nameMovie,      0.4f,  0.5f,  1.0f},
    {&starboardBoard, 0x3FCBB5B2, "starb_text",  &starboardRenderId, &nameMovie,      0.37f, 0.5f,  1.0f},
    {&sternBoard,     0x68A1D07A, "stern_text",  &sternRenderId,     &sternNameMovie, 0.4f,  0.7f,  0.75f},
};

void TearDownNameBoards();

// ---- state steps ---------------------------------------------------------------------
void BuildBoard(const NameBoardRow& row) {
    if (DoesEntityExist(*row.board)) return;
    RequestModel(row.model);
    if (!HasModelLoaded(row.model)) return;  // requested again next frame
    *row.board = CreateObjectNoOffset(row.model, anchorPosition.x, anchorPosition.y, kBoardSpawnZ, false, false, true);
    AttachEntityToEntity(*row.board, yachtEntities.yachtRoot, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false,
                         false, 2, true);
    SetEntityDynamic(*row.board, true);
    // A target or link the game already holds keeps whatever render id we had.
    if (!IsNamedRenderTargetRegistered(row.renderTarget)) {
        RegisterNamedRenderTarget(row.renderTarget, false);
        if (!IsNamedRenderTargetLinked(row.model)) {
            LinkNamedRenderTarget(row.model);
            *row.renderId = GetNamedRenderTargetId(row.renderTarget);
        }
    }
    SetModelAsNoLongerNeeded(row.model);
}

void BuildBoards() {
    for (const NameBoardRow& row : kNameBoards) BuildBoard(row);
    for (const NameBoardRow& row : kNameBoards)
        if (!DoesEntityExist(*row.board)) return;
    nameBoardState = 1;
}

int32_t TextFlagOfColour(int32_t colour) {
    // Unsigned, so a negative colour from an edited save is simply "not set"
    // instead of a shift by a negative amount.
    const uint32_t c = static_cast<uint32_t>(colour);
    return c <= 15u && ((kLightTextColours >> c) & 1u) != 0 ? 1 : 0;
}

// Fills the movie with the name once it has loaded; until then requests it
// again each call. True once filled.
bool FillNameMovie(ScaleformMovie& movie, const char* movieName, bool withFlag) {
    nameTextFlag = TextFlagOfColour(yachtRecord.color);
    if (!HasScaleformMovieLoaded(movie)) {
        movie = RequestScaleformMovie(movieName);
        return false;
    }
    BeginScaleformMethod(movie, kNameMethod);
    AddScaleformParamString(yachtRecord.yachtName);
    AddScaleformParamBool(nameTextFlag != 0);
    if (withFlag) {
        BeginScaleformParamText(FlagTextureName(yachtRecord.country));
        EndScaleformParamText();
    }
    EndScaleformMethod();
    SetNameMovieOption(movie, true);
    return true;
}

void DrawBoards() {
    for (const NameBoardRow& row : kNameBoards) {
        SetTextRenderId(*row.renderId);
        SetGfxDrawOrder(4);
        SetGfxDrawBehindPauseMenu(true);
        DrawScaleformMovie(*row.movie, row.x, kMovieY, row.width, row.height, 255, 255, 255, 255, 0);
    }
    SetTextRenderId(GetDefaultRenderTargetId());
}

void StepNameBoards() {
    if (!RetryDue(Retry::NameBoards)) return;
    const int32_t before = nameBoardState;
    switch (nameBoardState) {
        case 0:
            BuildBoards();
            break;
        case 1:
            if (FillNameMovie(nameMovie, kNameMovieName, false)) nameBoardState = 2;
            break;
        case 2:
            if (FillNameMovie(sternNameMovie, kSternMovieName, true)) nameBoardState = 3;
            break;
        case 3:
            DrawBoards();
            break;
        default:
            break;
    }
    // One bound for the boards' whole loading, read only on a frame that
    // brought nothing: the yacht itself stays, without its names.
    if (nameBoardState == 3 && before != 3) {
        WaitDelivered(WaitFor::NameMovie);
        nameBoardClock = WaitClock{};
    }
    if (nameBoardState != before || before == 3) return;
    if (!WaitBoundPassed(WaitFor::NameMovie, nameBoardClock)) return;
    TearDownNameBoards();
    ReleaseNameBoardRequests();
    StartRetryPause(Retry::NameBoards);
}

// ---- teardown ----------------------------------------------------------------------------
void TearDownNameBoards() {
    if (HasScaleformMovieLoaded(nameMovie)) ReleaseScaleformMovie(&nameMovie);
    if (HasScaleformMovieLoaded(sternNameMovie)) ReleaseScaleformMovie(&sternNameMovie);
    for (const NameBoardRow& row : kNameBoards)
        if (IsNamedRenderTargetRegistered(row.renderTarget)) ReleaseNamedRenderTarget(row.renderTarget);
    for (const NameBoardRow& row : kNameBoards)
        if (DoesEntityExist(*row.board)) {
            DetachEntity(*row.board, true, true);
            DeleteObject(row.board);
        }
    for (const NameBoardRow& row : kNameBoards) *row.renderId = -1;
    nameBoardState = 0;
    nameBoardClock = WaitClock{};
}

}  // namespace

void ReleaseNameBoardRequests() {
    ScaleformMovie* const movies[] = {&nameMovie, &sternNameMovie};
    for (ScaleformMovie* movie : movies)
        if (*movie != 0) ReleaseScaleformMovie(movie);
    for (const NameBoardRow& row : kNameBoards) SetModelAsNoLongerNeeded(row.model);
}

// ---- UpdateNameBoards ----------------------------------------------------------------------
namespace {

void StepOrTearDown(bool teardownRequested) {
    if (!yachtSpawned) return;
    const Vector3 player = GetEntityCoords(PlayerPedId(), false);
    const float d = Distance3D(anchorPosition, player);
    // A piloted yacht travels with the player, so its distance from the
    // anchorage means nothing then: the boards are kept, and drawn once the
    // pilot build is complete.
    if (!(d > kBoardRadius) || dockingActive) StepNameBoards();
    if ((d > kBoardRadius && !piloting) || teardownRequested) TearDownNameBoards();
}

// The rebuild protocol is the world's and cannot name the boards: it is
// handed their release as the library loads, before any script runs.
[[maybe_unused]] const bool releasedWithTheYacht = (beforeYachtGoes = ReleaseNameBoards, true);

}  // namespace

void UpdateNameBoards() { StepOrTearDown(false); }

void ReleaseNameBoards() { StepOrTearDown(true); }
