// The remembered highlighted row of every menu: zeroed once at script start
// and never on menu entry, so a menu reopens on the row it was left on.
#pragma once

#include <cstdint>

extern int32_t purchaseRow;
extern int32_t modelRow;
extern int32_t fittingsRow;
extern int32_t lightingRow;
extern int32_t colorRow;
extern int32_t countryRow;
extern int32_t chopper1Row;
extern int32_t chopper2Row;
extern int32_t boat1Row;
extern int32_t boat2Row;
extern int32_t seashark1Row;
extern int32_t seashark2Row;
extern int32_t seashark3Row;
extern int32_t seashark4Row;
extern int32_t managementRow;
extern int32_t locationRow;

void ResetMenuRows();  // all sixteen to 0, in the order above
