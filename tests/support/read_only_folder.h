// A save folder the player may not write to, as a game installed in a
// protected folder: the folder and its files stay readable, and nothing can
// be written or replaced in it. Tests run as root, whom file modes do not
// stop, so while the folder is read-only the whole process (the script's
// fiber included) acts as an unprivileged user; each test is its own
// process, and MakeWritableAgain must run before the test's folder is removed.
#pragma once

#include <string>

namespace harness {

// `gameFolder` is the test's working folder; `saveFolder` is relative to it.
// False (with a test failure) when the process could not give up root.
bool MakeFolderReadOnly(const std::string& gameFolder, const std::string& saveFolder);
void MakeWritableAgain();

}  // namespace harness
