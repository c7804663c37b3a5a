// The duties of each frame, in the order the game sees them.
#include "host/next_frame.h"

#include "host/host_library.h"
#include "host/keyboard_state.h"
#include "menu/menu_input.h"
#include "ownership/name_boards.h"
#include "world/map_data.h"

void NextFrame(uint32_t duties) {
    if ((duties & kDutyHeldControls) != 0) KeepHeldControlsClaimed();
    if ((duties & kDutyNameBoards) != 0) UpdateNameBoards();
    scriptWait(0);
    if ((duties & kDutyMenuControls) != 0) ClaimMenuControls();
    WatchMissionFlag();
}
