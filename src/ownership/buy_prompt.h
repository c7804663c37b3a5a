// The shop's help prompt on the shore: while nothing is owned and the player
// stands within 2.0 m of the shop point, the prompt shows each frame and the
// context key opens a visit (preview, purchase menu, checkout).
#pragma once

#include "data/player_texts.h"  // the prompt's text

// The prompt shows within kPromptRadius metres of shopPoint.
constexpr float kPromptRadius = 2.0f;

// start false: a visit started here (or a docking, started by the dock
// prompt) is running, so a held key does not start another inside it.
extern bool interactionBusy;
void ResetBuyPrompt();  // interactionBusy false, at each start of the script

// Once per frame while the yacht is not owned.
void ShowBuyPrompt();
