// Lookups over the table of the controls keys press.
#include "data/key_controls.h"

const KeyControlsRow* ControlsOfKey(uint32_t key) {
    for (const KeyControlsRow& row : kKeyControlRows)
        if (row.key == key) return &row;
    return nullptr;
}

bool KeyPressesControl(const KeyControlsRow& row, int32_t control) {
    for (int32_t c : row.controls)
        if (c != 0 && c == control) return true;
    return false;
}
