// The one way to the next frame. Every loop of the script that yields (the
// main loop, the waits for the game, the menu loop, the on-screen keyboard)
// ends its frame here, so the duties every frame owes the game run in every
// frame, whoever waits, and a duty added later reaches every wait:
//   - as each new frame begins, before anything in it acts (but the claims
//     of an open menu's controls): the mission flag is read (world/map_data),
//     so a mission that starts during a shop visit, a menu, a build or the
//     name keyboard is seen in the frame it starts.
// A caller states only the duties that differ between the places, as flags.
//
// Layering: this header includes nothing of ours, so every room that yields
// (world, menu, purchase) includes it downwards. Its definition
// (next_frame.cpp) is, like the main loop's (script_main.cpp), the top of the
// call graph though filed under host/: it calls each duty by name in the room
// that owns it (the held controls here, the mission flag in world/map_data,
// the menu's controls in menu/, the name boards in ownership/). So no room
// reaches up for a duty of a room above it, and no duty has to register
// itself before the first frame (a registration a test or a start could miss).
#pragma once

#include <cstdint>

enum FrameDuty : uint32_t {
    kNoOtherDuty = 0,
    // Before the yield: a press the script answered stays claimed while held
    // (KeepHeldControlsClaimed), so it does not do its own job in the game.
    kDutyHeldControls = 1u << 0,
    // Before the yield: the name boards drawn, where a menu keeps them while
    // the main loop, which otherwise draws them, is not running.
    kDutyNameBoards = 1u << 1,
    // As the new frame begins, first of all: the open menu's controls
    // claimed before anything in the frame reads a button.
    kDutyMenuControls = 1u << 2,
};

// Runs the duties of the frame that ends, yields to the game for one frame
// (scriptWait(0)) and runs those of the frame that begins.
void NextFrame(uint32_t duties);
