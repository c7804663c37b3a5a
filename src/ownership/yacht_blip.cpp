#include "ownership/yacht_blip.h"

Blip yachtBlip = 0;
bool yachtBlipShown = false;
Blip shopBlip = 0;
Checkpoint shopCheckpoint = 0;
