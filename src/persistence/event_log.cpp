#include "persistence/event_log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <ctime>

#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/game_version.h"
#include "persistence/file_replace.h"

#ifndef BRINECREST_VERSION
#error "the build passes the VERSION file's text as BRINECREST_VERSION"
#endif

namespace {

// "2026-05-14 21:03:07  " in local time; empty when the clock cannot tell.
void FormatTimeStamp(char (&out)[32]) {
    out[0] = '\0';
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr || std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S  ", local) == 0) out[0] = '\0';
}

// The log opened for appending, after the rename to the old log when the
// line would take it past its bound; null when it cannot be written.
std::FILE* OpenWithRoomFor(size_t lineSize) {
    CreateParentFolders(kLogFilePath);
    std::FILE* file = std::fopen(kLogFilePath, "ab");
    if (file == nullptr) return nullptr;
    if (std::fseek(file, 0, SEEK_END) != 0) return file;
    const long size = std::ftell(file);
    if (size <= 0 || static_cast<size_t>(size) + lineSize <= kLogMaxSize) return file;
    std::fclose(file);
    // Should the rename fail, the log goes on in the same file.
    RenameOver(kLogFilePath, kOldLogFilePath);
    return std::fopen(kLogFilePath, "ab");
}

// The stamp, at most 400 characters of text and CR LF.
constexpr size_t kMaxLineSize = 32 + 400 + 2;

// One stamped line into out (kMaxLineSize bytes); its length.
size_t FormatLine(char* out, const char* stamp, const char* format, va_list args) {
    size_t used = static_cast<size_t>(std::snprintf(out, kMaxLineSize, "%s", stamp));
    if (std::vsnprintf(out + used, kMaxLineSize - 2 - used, format, args) < 0) out[used] = '\0';
    for (; out[used] != '\0'; ++used)
        if (out[used] == '\r' || out[used] == '\n') out[used] = ' ';
    out[used++] = '\r';
    out[used++] = '\n';
    return used;
}

size_t FormatLine(char* out, const char* stamp, const char* format, ...) BRINECREST_PRINTF_LIKE(3, 4);
size_t FormatLine(char* out, const char* stamp, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const size_t used = FormatLine(out, stamp, format, args);
    va_end(args);
    return used;
}

// A step's line: the stamp, its frame and at most 159 characters of text.
constexpr size_t kStepTextSize = 160;
constexpr size_t kMaxStepLineSize = 32 + 2 + 10 + 2 + kStepTextSize + 2;
static_assert(kMaxLineSize + kRecorderSteps * kMaxStepLineSize < kLogMaxSize,
              "the recorder's block fits in the log's bound");

// Steps already in the log (0: none yet), and when they were last written
// there. Kept over a reload, as the steps are.
uint32_t stepsWritten = 0;
int32_t stepsWrittenAtMs = 0;

}  // namespace

void LogEvent(const char* format, ...) {
    const int savedErrno = errno;  // a caller reporting a failure may still read it
    char stamp[32];
    FormatTimeStamp(stamp);
    char line[kMaxLineSize];
    va_list args;
    va_start(args, format);
    const size_t used = FormatLine(line, stamp, format, args);
    va_end(args);
    if (std::FILE* file = OpenWithRoomFor(used)) {
        std::fwrite(line, 1, used, file);
        std::fclose(file);
    }
    errno = savedErrno;
}

void LogStartUp() {
    const int32_t version = HostGameVersion();
    if (version == kGameVersionUnknown) {
        LogEvent("Brinecrest %s started; game version unknown (Script Hook V does not tell it)", BRINECREST_VERSION);
    } else {
        LogEvent("Brinecrest %s started; game version %d as Script Hook V numbers it (%s edition)",
                 BRINECREST_VERSION, version, version >= kFirstEnhancedGameVersion ? "Enhanced" : "Legacy");
    }
}

void LogRecentSteps() {
    const int32_t now = GetGameTimer();
    if (stepsWritten != 0 && static_cast<uint32_t>(now) - static_cast<uint32_t>(stepsWrittenAtMs) <
                                static_cast<uint32_t>(kRecentStepsIntervalMs))
        return;
    const uint32_t total = RecordedStepTotal();
    uint32_t first = total > static_cast<uint32_t>(kRecorderSteps) ? total - kRecorderSteps : 0;
    if (first < stepsWritten) first = stepsWritten;  // each step is written once
    if (first == total) return;
    stepsWrittenAtMs = now;
    stepsWritten = total;

    const int savedErrno = errno;
    char stamp[32];
    FormatTimeStamp(stamp);
    // Every line at once, so the log is opened once and the block is not
    // split between the log and the old log. Static: it is too large for the
    // script fiber's stack.
    static char block[(kRecorderSteps + 1) * kMaxLineSize];
    size_t used = FormatLine(block, stamp, "The script's last %u steps, oldest first (frame: step):", total - first);
    char step[kStepTextSize];
    for (uint32_t n = first; n < total; ++n) {
        const RecorderStep& s = RecordedStep(n);
        // The formats are the recorder's own constant texts.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        if (s.name != nullptr)
            std::snprintf(step, sizeof step, s.what, s.name, s.a, s.b);
        else
            std::snprintf(step, sizeof step, s.what, s.a, s.b);
#pragma GCC diagnostic pop
        used += FormatLine(block + used, stamp, "  %u: %s", s.frame, step);
    }
    if (std::FILE* file = OpenWithRoomFor(used)) {
        std::fwrite(block, 1, used, file);
        std::fclose(file);
    }
    errno = savedErrno;
}

void LogFailure(const char* format, ...) {
    char text[400];
    va_list args;
    va_start(args, format);
    if (std::vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
    va_end(args);
    LogEvent("%s", text);
    LogRecentSteps();
}
