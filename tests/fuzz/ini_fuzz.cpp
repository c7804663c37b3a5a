// Fuzz target for the INI reader and writer: any bytes must parse, read and
// write without crashing or reading out of bounds, serialize back to exactly
// the same bytes, and after one IniSet the set value must read back while
// every other read gives what it gave before.
//
// Input layout: byte 0 picks the section and key to set, byte 1 the length
// of the value (taken from the following bytes, mapped to a plain alphabet);
// everything after that is the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "persistence/ini_file.h"

namespace {

constexpr const char* kSections[] = {"misc", "yachtdata", "General", "a", "A b"};
constexpr const char* kKeys[] = {"M1", "YD6", "pricemult", "k", "x y"};
constexpr size_t kSectionCount = sizeof kSections / sizeof kSections[0];
constexpr size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
constexpr size_t kProbeCount = kSectionCount * kKeyCount;

// String reads at sizes that truncate (1, 2, 30, 255) and one that does not.
constexpr size_t kReadSizes[] = {1, 2, 30, 255, 4096};
constexpr size_t kReadSizeCount = sizeof kReadSizes / sizeof kReadSizes[0];

struct Reads {
    int32_t number;
    std::string text[kReadSizeCount];
};

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "ini_fuzz: %s\n", what);
        std::abort();
    }
}

Reads ReadProbe(const IniDocument& doc, const char* section, const char* key) {
    Reads reads;
    reads.number = IniGetInt(doc, section, key, -7);
    for (size_t i = 0; i < kReadSizeCount; ++i) {
        // Exactly the requested size on the heap, so ASan sees any overrun.
        std::vector<char> out(kReadSizes[i], '#');
        IniGetString(doc, section, key, "dflt", out.data(), out.size());
        const void* nul = std::memchr(out.data(), '\0', out.size());
        Check(nul != nullptr, "string read not terminated inside the buffer");
        reads.text[i] = out.data();
    }
    const std::string& full = reads.text[kReadSizeCount - 1];
    for (size_t i = 0; i + 1 < kReadSizeCount; ++i) {
        Check(full.compare(0, reads.text[i].size(), reads.text[i]) == 0,
              "truncated read is not a prefix of the full read");
    }
    // Buffers of exactly the value's size and one byte short of it.
    const size_t exactSizes[] = {full.size() + 1, full.size()};
    for (size_t exact : exactSizes) {
        if (exact == 0) continue;
        std::vector<char> out(exact, '#');
        IniGetString(doc, section, key, "dflt", out.data(), out.size());
        Check(std::memchr(out.data(), '\0', out.size()) != nullptr,
              "exact-size read not terminated inside the buffer");
        Check(full.compare(0, std::strlen(out.data()), out.data()) == 0,
              "exact-size read is not a prefix of the full read");
    }
    return reads;
}

bool SameReads(const Reads& a, const Reads& b) {
    if (a.number != b.number) return false;
    for (size_t i = 0; i < kReadSizeCount; ++i) {
        if (a.text[i] != b.text[i]) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t setProbe = data[0] % kProbeCount;
    const size_t valueLength = data[1] % 48;
    data += 2;
    size -= 2;

    static const char kAlphabet[] = "abcXYZ0123456789-_ .:";
    std::string value;
    for (size_t i = 0; i < valueLength && i < size; ++i) {
        value += kAlphabet[data[i] % (sizeof kAlphabet - 1)];
    }
    // Blanks at either end are not part of a value when it is read back.
    while (!value.empty() && value.back() == ' ') value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);

    const char* file = reinterpret_cast<const char*>(data);
    IniDocument doc;
    IniParse(file, size, doc);
    Check(IniSerialize(doc) == std::string(file, size), "parse/serialize changed the bytes");

    Reads before[kProbeCount];
    for (size_t p = 0; p < kProbeCount; ++p) {
        before[p] = ReadProbe(doc, kSections[p / kKeyCount], kKeys[p % kKeyCount]);
    }

    const char* section = kSections[setProbe / kKeyCount];
    const char* key = kKeys[setProbe % kKeyCount];
    IniSet(doc, section, key, value.c_str());
    const std::string written = IniSerialize(doc);

    IniDocument reread;
    IniParse(written.data(), written.size(), reread);
    Check(IniSerialize(reread) == written, "re-parse changed the written bytes");

    for (size_t p = 0; p < kProbeCount; ++p) {
        const Reads after = ReadProbe(reread, kSections[p / kKeyCount], kKeys[p % kKeyCount]);
        if (p == setProbe) {
            Check(after.text[kReadSizeCount - 1] == value, "the set value does not read back");
        } else {
            Check(SameReads(before[p], after), "a read of another key changed");
        }
    }
    return 0;
}
