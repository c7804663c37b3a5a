// The yacht record and its save file: owns `yachtRecord`, reads it from
// "Brinecrest/Brinecrest.sav" and writes it back, all 29 keys at once, each
// way in one pass over the file.
#include "persistence/yacht_record.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "data/anchorages.h"
#include "data/vehicle_offers.h"
#include "host/flight_recorder.h"
#include "persistence/event_log.h"
#include "persistence/ini_file.h"

YachtRecord yachtRecord;

namespace {

constexpr const char* kDefaultYachtName = "Yacht Name";


// An edited save can name a vehicle the game does not have, and the spawn
// would wait for its model for ever (inside a fade, behind a black screen).
// Only what the vehicle's menu can store is kept; anything else is none.
struct VehicleField {
    const char* key;
    int32_t YachtRecord::*field;
    bool (*accepted)(int32_t);
};

constexpr VehicleField kVehicleFields[] = {
    {"VD1", &YachtRecord::chopper1, IsOfferedHelicopter}, {"VD2", &YachtRecord::chopper2, IsOfferedHelicopter},
    {"VD3", &YachtRecord::boat1, IsOfferedBoat},          {"VD4", &YachtRecord::boat2, IsOfferedBoat},
    {"VD5", &YachtRecord::seashark1, IsJetSkiChoice},     {"VD6", &YachtRecord::seashark2, IsJetSkiChoice},
    {"VD7", &YachtRecord::seashark3, IsJetSkiChoice},     {"VD8", &YachtRecord::seashark4, IsJetSkiChoice},
};

void DropVehiclesNotOffered(bool tell) {
    for (const VehicleField& v : kVehicleFields) {
        if (v.accepted(yachtRecord.*v.field)) continue;
        if (tell) LogEvent("Save: [vehicledata] %s=%d names no vehicle on offer; none is kept", v.key, yachtRecord.*v.field);
        yachtRecord.*v.field = 0;
    }
}

// The file's size on disk, for the log; -1 when it cannot be told.
long FileSize(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return -1;
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    std::fclose(file);
    return size;
}

constexpr size_t kValueTextSize = 32;
using ValueTexts = char[kSaveKeyCount][kValueTextSize];

// Each key's text as written, "" when missing or empty (the key then gives
// its default, as the profile functions give it).
void ReadValueTexts(const IniDocument& file, ValueTexts& texts) {
    IniRead reads[kSaveKeyCount];
    for (size_t i = 0; i < kSaveKeyCount; ++i)
        reads[i] = IniRead{kSaveKeys[i].section, kSaveKeys[i].key, nullptr, 0, texts[i], kValueTextSize, ""};
    IniReadAll(file, reads, kSaveKeyCount);
}

bool AnyKeyWritten(const ValueTexts& texts) {
    for (const char* text : texts)
        if (text[0] != '\0') return true;
    return false;
}

// Puts each value outside its range back to its default (the anchorage
// excepted: it keeps its value, which applies nothing). With texts, names
// each value not taken as written (out of range, or not a whole number as the
// script writes them) with the value used instead.
void TakeValues(const ValueTexts* texts) {
    for (size_t i = 0; i < kSaveKeyCount; ++i) {
        const SaveKey& row = kSaveKeys[i];
        if (row.field == nullptr) continue;
        int32_t& value = yachtRecord.*row.field;
        const bool inRange = value >= row.lowest && value <= row.highest;
        const int32_t used = inRange ? value : row.defaultValue;
        char asWritten[12];
        std::snprintf(asWritten, sizeof asWritten, "%d", value);
        if (row.field != &YachtRecord::anchorage) value = used;
        if (texts == nullptr) continue;
        const char* text = (*texts)[i];
        if (text[0] == '\0') continue;
        if (std::strcmp(asWritten, text) != 0) {
            LogEvent("Save: [%s] %s=%s is not a whole number; %d is used instead", row.section, row.key, text, used);
        } else if (!inRange) {
            LogEvent("Save: [%s] %s=%s is outside %d..%d; %d is used instead", row.section, row.key, text,
                     row.lowest, row.highest, used);
        }
    }
}

void ReadYachtRecord(bool tell) {
    IniDocument file;
    const bool read = IniLoad(kSaveFilePath, file);
    char name[kYachtNameCapacity] = {};
    IniRead reads[kSaveKeyCount];
    for (size_t i = 0; i < kSaveKeyCount; ++i) {
        const SaveKey& row = kSaveKeys[i];
        reads[i] = row.field ? IniRead{row.section, row.key, &(yachtRecord.*row.field), row.defaultValue, nullptr, 0, nullptr}
                             : IniRead{row.section, row.key, nullptr, 0, name, sizeof name, kDefaultYachtName};
    }
    IniReadAll(file, reads, kSaveKeyCount);
    std::memcpy(yachtRecord.yachtName, name, sizeof name);
    if (!tell) {
        TakeValues(nullptr);
        DropVehiclesNotOffered(false);
        ApplyAnchorage(yachtRecord.anchorage);
        return;
    }
    ValueTexts texts = {};
    if (read) ReadValueTexts(file, texts);
    if (!read) {
        LogEvent("Save: %s not found; no yacht owned (every field at its default)", kSaveFilePath);
    } else if (!AnyKeyWritten(texts)) {
        // Kept as it is: a purchase adds the record's sections to it, as the
        // profile functions would, and leaves the bytes before them alone.
        LogEvent("Save: %s holds no yacht record the script understands (%ld bytes): no yacht owned, the shop is "
                 "offered; the file is kept, and a purchase adds the record to what it holds",
                 kSaveFilePath, FileSize(kSaveFilePath));
    } else if (yachtRecord.owned == 1) {
        const int32_t at = yachtRecord.anchorage;
        LogEvent("Save: %s read; a yacht owned at anchorage %d (%s)", kSaveFilePath, at,
                 at >= 1 && at <= kAnchorageCount ? AnchorageRow(at).areaLabel : "not one of the 36");
    } else {
        LogEvent("Save: %s read; no yacht owned", kSaveFilePath);
    }
    TakeValues(&texts);
    DropVehiclesNotOffered(true);
    ApplyAnchorage(yachtRecord.anchorage);
}

}  // namespace

void LoadYachtRecord() { ReadYachtRecord(false); }

void LoadYachtRecordAtStart() { ReadYachtRecord(true); }

bool SaveYachtRecordAt(int32_t anchorage) {
    const int32_t standing = yachtRecord.anchorage;
    yachtRecord.anchorage = anchorage;
    const bool saved = SaveYachtRecord();
    yachtRecord.anchorage = standing;
    return saved;
}

bool SaveYachtRecord() {
    // Keys of the old file are replaced in place and everything else it holds
    // is kept; the file is then replaced in one step, so a failed write leaves
    // the previous save whole.
    IniDocument file;
    IniLoad(kSaveFilePath, file);
    char texts[kSaveKeyCount][12];    // a number's text
    char nameText[kYachtNameCapacity + 2];  // room for the quotes a name may need
    IniWrite writes[kSaveKeyCount];
    for (size_t i = 0; i < kSaveKeyCount; ++i) {
        const SaveKey& row = kSaveKeys[i];
        const char* text = texts[i];
        if (row.field) {
            std::snprintf(texts[i], sizeof texts[i], "%d", yachtRecord.*row.field);
        } else {
            // Bounded, so a name that fills the whole array is not read past its end.
            char name[kYachtNameCapacity];
            const size_t length = strnlen(yachtRecord.yachtName, sizeof name - 1);
            std::memcpy(name, yachtRecord.yachtName, length);
            name[length] = '\0';
            // A name typed with blanks at its ends, or in quotes, would
            // otherwise come back without them at the next start.
            std::snprintf(nameText, sizeof nameText, IniNeedsQuotes(name) ? "\"%s\"" : "%s", name);
            text = nameText;
        }
        writes[i] = {row.section, row.key, text};
    }
    IniWriteAll(file, writes, kSaveKeyCount);
    if (IniSave(file, kSaveFilePath)) {
        RecordStep("save written: owned %d at anchorage %d", yachtRecord.owned, yachtRecord.anchorage);
        return true;
    }
    RecordStep("save not written");
    LogFailure("Save: %s could not be written (a folder the game may not write to, or a full disk?); "
             "it keeps what it held",
             kSaveFilePath);
    return false;
}
