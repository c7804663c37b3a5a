// The structure parts: the objects attached to the hull that make it an
// ORION, PISCES or AQUARIUS with its fittings, lighting, colour and flag.
// Writes the part slots of yachtEntities; keeps no state of its own.
#pragma once

// The seven groups in build order, on yachtRoot, every part visible.
// dynamic: false for the moored yacht, true for the pilot build. A part the
// record names no model for (an edited save file) is left out.
void BuildStructureParts(bool dynamic);
