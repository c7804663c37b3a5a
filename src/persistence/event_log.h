// The player's log, "Brinecrest/Brinecrest.log": one line for each event a
// player may need to report (start-up, a save that could not be written, a
// wait for the game given up, a switch of the online map data, a reload),
// and after a give-up or a failure the steps that led there.
// Written only when such an event happens, never per frame; a log that
// cannot be written changes nothing else. Owns only what it has written of
// the flight recorder's steps; each write opens, appends to and closes the file.
//
// Each line starts with the local date and time, so a reader can match it to
// what the player saw, and ends in CR LF, so Notepad shows it as lines. When
// a line would take the file past kLogMaxSize, the file is first renamed to
// "Brinecrest/Brinecrest.log.old" (replacing an older one) and a new one is
// begun: the two stay small whatever the game does.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__MINGW32__)
#define BRINECREST_PRINTF_LIKE(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#elif defined(__GNUC__)
#define BRINECREST_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define BRINECREST_PRINTF_LIKE(fmt, args)
#endif

constexpr const char* kLogFilePath = "Brinecrest/Brinecrest.log";
constexpr const char* kOldLogFilePath = "Brinecrest/Brinecrest.log.old";
// 64 KiB: some hundreds of lines, plenty for one report, quick to send.
constexpr size_t kLogMaxSize = 64u << 10;

// Appends one line, formatted as printf formats it (a line break inside is
// kept out of the file; past 400 characters it is cut short).
void LogEvent(const char* format, ...) BRINECREST_PRINTF_LIKE(1, 2);

// The first line of a start of the script: the product, its version and the
// game's version as Script Hook V numbers it (or that it is unknown).
void LogStartUp();

// At most once per kRecentStepsIntervalMs of game time: the flight
// recorder's steps not yet in the log, oldest first, as one block. Its one
// game call is the game timer, and only when it is called.
constexpr int32_t kRecentStepsIntervalMs = 60000;
void LogRecentSteps();

// A give-up or a failure the player is told of: its line, as LogEvent
// writes it, then the steps that led there (LogRecentSteps).
void LogFailure(const char* format, ...) BRINECREST_PRINTF_LIKE(1, 2);
