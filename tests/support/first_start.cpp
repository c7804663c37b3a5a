/*
 * Checks that a script reloaded in a game already under way behaves like one started for the first
 * time. A keeper process, forked before the script first runs, forks one twin per request; the
 * twin makes a first start in a copy of the working folder while this process reloads in its own.
 * Both then run the same number of frames and the same optional steps. The twin leaves its calls
 * in a record file, and calls and written files of the two runs are compared as normalised text.
 * ForkTwins has to come before the script's first run and before any comparison.
 */
#include "tests/support/first_start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "host/script_main.h"
#include "sim/natives/random.h"
#include "sim/sim.h"

namespace first_start {

namespace {

namespace fs = std::filesystem;

// Crosses the pipe as raw bytes, so it must stay plain data: a std::string member would arrive as
// a pointer into the sender's heap, which means nothing to the keeper.
struct Request {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int loadingScreenFrames = 0;
    int frames = 0;
    uint32_t playerModel = 0;  // the loaded save's character
    // The twin is a copy of this process: the addresses hold there.
    void (*play)() = nullptr;
    void (*changed)() = nullptr;
    // Fixed arrays keep the paths inside the struct itself; each holds at most 511 characters and
    // the closing zero.
    char folder[512] = {};
    char record[512] = {};
};

// Stays -1 until ForkTwins succeeds, which is what TwinsForked tests.
int requests = -1;  // the write end towards the keeper of the twins
int replies = -1;   // and the read end of its answers

// ---- what a run did, in comparable lines ----------------------------------------------------
// Handles by their order of appearance (0 and -1 are the game's "none"),
// frames counted from the run's start, the loading screen's part left out.
std::vector<std::string> CallLines(size_t from, int startFrame, size_t errorsFrom) {
    std::vector<std::string> lines;
    // One counter serves all handle kinds: if the first handle met is of kind e it becomes e1, and
    // a new one of kind x after it becomes x2. The raw numbers may differ between the processes;
    // the order in which they turn up should not.
    std::map<std::pair<char, int64_t>, int> names;
    bool mapsSwitched = false;
    const auto& calls = sim::Log().All();
    for (size_t i = from; i < calls.size(); ++i) {
        const sim::Call& call = calls[i];
        if (call.role == "GetIsLoadingScreenActive") continue;
        if (call.role == "LoadOnlineMaps") {
            // However often the maps are asked for, the run keeps one line for it, placed at the
            // first request.
            if (mapsSwitched) continue;
            mapsSwitched = true;
        }
        std::string line = "frame +" + std::to_string(call.frame - startFrame) + ": " + call.role + "(";
        for (size_t a = 0; a < call.args.size(); ++a) {
            const sim::Value& v = call.args[a];
            if (a) line += ", ";
            if ((v.kind == 'e' || v.kind == 'x' || v.kind == 'm' || v.kind == 'r') && v.pushed && v.integer != 0 && v.integer != -1) {
                auto [it, added] = names.emplace(std::make_pair(v.kind, v.integer), static_cast<int>(names.size()) + 1);
                line += std::string(1, v.kind) + std::to_string(it->second);
            } else {
                line += v.Describe();
            }
        }
        lines.push_back(line + ")");
    }
    // Their frame numbers are the process's own: the text after them compares.
    const auto& errors = sim::Errors();
    for (size_t i = errorsFrom; i < errors.size(); ++i)
        lines.push_back("the game saw: " + errors[i].substr(errors[i].find(": ") + 2));
    return lines;
}

// Keys are paths relative to the folder, so the same file in this folder and in the twin's copy
// has the same key. Contents are read in binary, byte for byte. A folder that can't be opened
// gives an empty map.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[fs::relative(it->path(), folder).generic_string()] = text.str();
    }
    return files;
}

// A log's lines without their wall-clock stamps, and without the lines only
// a reload (or the loading screen the twin shares) writes. The flight
// recorder's blocks are left out too: its steps and its once-a-minute limit
// are kept over a reload on purpose, so a maintainer sees what led there.
bool RecorderLine(const std::string& line) {
    if (line.rfind("The script's last ", 0) == 0) return true;
    // Matches a step line such as "  12: text": the scan starts after the two spaces, stops at
    // index 4 and finds the colon there. At least one digit is required.
    size_t digits = 2;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    return line.rfind("  ", 0) == 0 && digits > 2 && digits < line.size() && line[digits] == ':';
}

std::string LogLines(const std::string& text) {
    std::istringstream in(text);
    std::string line, kept;
    while (std::getline(in, line)) {
        // A stamp is 19 characters and two spaces, hence the 21 erased. It has to go before
        // RecorderLine looks, since that matches from the start of the line.
        const bool stamped = line.size() >= 21 && line[4] == '-' && line[13] == ':' && line.compare(19, 2, "  ") == 0;
        if (stamped) line.erase(0, 21);
        if (RecorderLine(line)) continue;
        if (line.find("the game was reloaded") != std::string::npos) continue;
        if (line.find("the loading screen was up at start-up") != std::string::npos) continue;
        if (line.rfind("online map data switched on at start-up", 0) == 0) continue;
        kept += line + "\n";
    }
    return kept;
}

// What a run wrote to each file: what it appended, or the whole file when
// it wrote it anew.
bool EndsWith(const std::string& text, const char* end) {
    const size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// The log and its old copy as one stream of lines: the log is moved to the
// old copy when the next line would pass its bound, and the flight
// recorder's blocks, kept over a reload, can bring that moment on in one run
// and not the other. What a run wrote is then what follows the log it began
// with, in whichever of the two files it stands.
std::string LogWritten(const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after, const std::string& log) {
    const std::string old = log + ".old";
    auto text = [](const std::map<std::string, std::string>& files, const std::string& path) {
        const auto found = files.find(path);
        return found == files.end() ? std::string() : found->second;
    };
    const std::string began = text(before, log);
    // The old copy joins the stream only if this run changed it; otherwise its text dates from
    // before the run. Say the log began as A, and B was added before the move and C after it: the
    // old copy is AB, the log C, the stream ABC, and BC is what was written.
    const std::string stream =
        (text(after, old) != text(before, old) ? text(after, old) : std::string()) + text(after, log);
    if (stream.compare(0, began.size(), began) == 0) return LogLines(stream.substr(began.size()));
    return LogLines("(written anew)\n" + stream);
}

// Reduces each file to what the run did to it: "ab" grown to "abc" gives "c", "ab" turned into
// "xb" gives "(written anew)" and the whole text. Untouched files get no entry, so a stored part
// is never empty; CompareFiles relies on that when it reads a missing path as "".
std::map<std::string, std::string> Written(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after) {
    std::map<std::string, std::string> written;
    for (const auto& [path, text] : after) {
        if (EndsWith(path, ".log.old")) continue;
        if (EndsWith(path, ".log")) {
            const std::string part = LogWritten(before, after, path);
            if (!part.empty()) written[path] = part;
            continue;
        }
        auto was = before.find(path);
        std::string part;
        if (was != before.end() && text.compare(0, was->second.size(), was->second) == 0)
            part = text.substr(was->second.size());
        else
            part = "(written anew)\n" + text;
        if (!part.empty()) written[path] = part;
    }
    for (const auto& [path, text] : before)
        if (after.count(path) == 0) written[path] = "(removed)\n";
    return written;
}

// Shows up to six lines before the given one and five after it. The index may equal the number of
// lines, when one run stopped earlier than the other; then no line carries the arrow.
std::string Around(const std::vector<std::string>& lines, size_t at) {
    std::string text;
    const size_t from = at > 6 ? at - 6 : 0;
    for (size_t i = from; i < lines.size() && i < at + 6; ++i)
        text += std::string(i == at ? "  > " : "    ") + lines[i] + "\n";
    return text;
}

// Returns "" when both lists agree to the end. Only the first difference is told, since one call
// out of step tends to shift those after it. A list that is merely shorter differs at its own
// length.
std::string CompareCalls(const std::vector<std::string>& reloaded, const std::vector<std::string>& first) {
    size_t i = 0;
    while (i < reloaded.size() && i < first.size() && reloaded[i] == first[i]) ++i;
    if (i == reloaded.size() && i == first.size()) return "";
    return "call " + std::to_string(i) + " differs (" + std::to_string(reloaded.size()) + " calls after the reload, " +
           std::to_string(first.size()) + " after a first start)\nafter the reload:\n" + Around(reloaded, i) +
           "after a first start:\n" + Around(first, i);
}

std::string CompareFiles(const std::map<std::string, std::string>& reloaded,
                         const std::map<std::string, std::string>& first) {
    std::string text;
    std::map<std::string, bool> paths;
    for (const auto& [path, part] : reloaded) paths[path] = true;
    for (const auto& [path, part] : first) paths[path] = true;
    for (const auto& [path, unused] : paths) {
        const auto a = reloaded.find(path);
        const auto b = first.find(path);
        const std::string mine = a == reloaded.end() ? "" : a->second;
        const std::string theirs = b == first.end() ? "" : b->second;
        if (mine != theirs)
            text += path + " differs; after the reload it got:\n" + mine + "after a first start:\n" + theirs;
    }
    return text;
}

// ---- the twin --------------------------------------------------------------------------------
void PlayFirstStart(const Request& request, void (*loadScript)()) {
    // Comes first, so that relative paths used from here on land in the twin's copy and not in the
    // folder of the process being compared.
    if (chdir(request.folder) != 0) _exit(2);
    if (request.changed != nullptr) request.changed();
    // The twin's world dates from before the fork, so the character chosen since then has to be
    // handed over.
    sim::SetPlayerModel(request.playerModel);
    sim::random::Reset();
    sim::ReloadGame(sim::Vec3{request.x, request.y, request.z}, request.loadingScreenFrames);
    // The marks are taken before loadScript, so that calls made while the script loads count as
    // part of the first start.
    const size_t from = sim::Log().Size();
    const int startFrame = sim::FrameNumber();
    const size_t errorsFrom = sim::Errors().size();
    loadScript();
    sim::RunFrames(request.frames);
    if (request.play != nullptr) request.play();
    std::ofstream out(request.record, std::ios::binary);
    for (const std::string& line : CallLines(from, startFrame, errorsFrom)) out << line << '\n';
    // _exit runs no destructors, so the record must be closed by hand to reach the disk; the
    // stream's state afterwards decides the exit code.
    out.close();
    _exit(out ? 0 : 3);
}

// The keeper never runs the script itself, so every twin forked from it begins in the same
// untouched state, however many came before. Requests are served one at a time.
[[noreturn]] void KeepTwins(int requestsIn, int repliesOut, void (*loadScript)()) {
    for (;;) {
        Request request;
        // A short read or end of file means the requesting process has closed its end, usually by
        // ending, and the keeper goes too.
        if (read(requestsIn, &request, sizeof request) != static_cast<ssize_t>(sizeof request)) _exit(0);
        const pid_t twin = fork();
        // PlayFirstStart always leaves through _exit, so the twin cannot fall into the keeper's
        // loop.
        if (twin == 0) PlayFirstStart(request, loadScript);
        int status = -1;
        if (twin > 0) waitpid(twin, &status, 0);
        // A failed fork, a crash or a non-zero exit code all answer 0.
        const char answer = twin > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 1 : 0;
        if (write(repliesOut, &answer, 1) != 1) _exit(0);
    }
}

}  // namespace

void ForkTwins(void (*loadScript)()) {
    if (TwinsForked()) return;
    // A keeper forked later would hold a script already started, and its twins could not show a
    // first start.
    if (scriptStarts != 0 || sim::ScriptRunning()) {
        std::fprintf(stderr, "first_start: the twins must be forked before the script first runs\n");
        std::abort();
    }
    int toKeeper[2], fromKeeper[2];
    if (pipe(toKeeper) != 0 || pipe(fromKeeper) != 0) std::abort();
    // Text still buffered at a fork is copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t keeper = fork();
    if (keeper < 0) std::abort();
    if (keeper == 0) {
        // If the keeper kept its own copy of the write end, its read would not see end of file
        // when the requesting process ends, and it would linger.
        close(toKeeper[1]);
        close(fromKeeper[0]);
        KeepTwins(toKeeper[0], fromKeeper[1], loadScript);
    }
    // With the keeper's ends closed here, a read for an answer returns if the keeper dies instead
    // of waiting for good.
    close(toKeeper[0]);
    close(fromKeeper[1]);
    requests = toKeeper[1];
    replies = fromKeeper[0];
}

bool TwinsForked() { return requests >= 0; }

// Returns "" when the reload matched a first start, otherwise a text telling the differences or
// why no comparison was possible.
std::string ReloadBesideAFirstStart(const sim::Vec3& at, int loadingScreenFrames, int frames, void (*play)(),
                                    void (*changed)()) {
    if (!TwinsForked()) return "no twin: ForkTwins was not called before the script first ran";
    const fs::path here = fs::current_path();
    char made[] = "/tmp/brinecrest-twin-XXXXXX";
    if (mkdtemp(made) == nullptr) return "no folder for the twin";
    const fs::path twinFolder = made;
    std::error_code ec;
    // Copied before changed runs, so each process applies that change to its own files, and
    // filesBefore is a fair starting point for both.
    fs::copy(here, twinFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return "the files could not be copied for the twin: " + ec.message();
    const std::map<std::string, std::string> filesBefore = FilesUnder(here);

    Request request;
    request.x = at.x;
    request.y = at.y;
    request.z = at.z;
    request.loadingScreenFrames = loadingScreenFrames;
    request.frames = frames;
    request.play = play;
    request.playerModel = sim::world::Get().playerModel;
    request.changed = changed;
    // Kept beside the twin's folder, not in it, or it would count as a file the script wrote.
    const std::string record = twinFolder.string() + ".calls";
    std::snprintf(request.folder, sizeof request.folder, "%s", twinFolder.c_str());
    std::snprintf(request.record, sizeof request.record, "%s", record.c_str());

    const size_t from = sim::Log().Size();
    const int startFrame = sim::FrameNumber();
    const size_t errorsFrom = sim::Errors().size();
    if (changed != nullptr) changed();
    sim::random::Reset();
    sim::ReloadGame(at, loadingScreenFrames);
    std::fflush(nullptr);
    // Sent before this process plays its own frames, so the two runs go on side by side.
    if (write(requests, &request, sizeof request) != static_cast<ssize_t>(sizeof request)) return "the twins' keeper is gone";
    sim::RunFrames(frames);
    if (play != nullptr) play();

    char answer = 0;
    std::string differences;
    // Waits for the twin to finish; only after the answer is the record complete enough to read.
    if (read(replies, &answer, 1) != 1 || answer != 1) differences += "the twin's first start did not finish\n";
    std::vector<std::string> first;
    std::ifstream in(record, std::ios::binary);
    for (std::string line; std::getline(in, line);) first.push_back(line);
    differences += CompareCalls(CallLines(from, startFrame, errorsFrom), first);
    differences += CompareFiles(Written(filesBefore, FilesUnder(here)), Written(filesBefore, FilesUnder(twinFolder)));
    fs::remove_all(twinFolder, ec);
    fs::remove(record, ec);
    return differences;
}

}  // namespace first_start
