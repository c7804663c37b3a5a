#include "menu/menu_rows.h"

int32_t purchaseRow = 0;
int32_t modelRow = 0;
int32_t fittingsRow = 0;
int32_t lightingRow = 0;
int32_t colorRow = 0;
int32_t countryRow = 0;
int32_t chopper1Row = 0;
int32_t chopper2Row = 0;
int32_t boat1Row = 0;
int32_t boat2Row = 0;
int32_t seashark1Row = 0;
int32_t seashark2Row = 0;
int32_t seashark3Row = 0;
int32_t seashark4Row = 0;
int32_t managementRow = 0;
int32_t locationRow = 0;

void ResetMenuRows() {
    int32_t* const rows[] = {&purchaseRow, &modelRow,    &fittingsRow, &lightingRow,  &colorRow,     &countryRow,
                             &chopper1Row, &chopper2Row, &boat1Row,    &boat2Row,     &seashark1Row, &seashark2Row,
                             &seashark3Row, &seashark4Row, &managementRow, &locationRow};
    for (int32_t* row : rows) *row = 0;
}
