#include "tests/support/read_only_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace harness {

namespace {

constexpr uid_t kUnprivilegedUser = 65534;  // "nobody"

bool gaveUpRoot = false;
std::string readOnlyFolder;

}  // namespace

bool MakeFolderReadOnly(const std::string& gameFolder, const std::string& saveFolder) {
    // The unprivileged user must still find its way into the game folder.
    EXPECT_EQ(chmod(gameFolder.c_str(), 0755), 0);
    readOnlyFolder = gameFolder + "/" + saveFolder;
    std::filesystem::create_directories(readOnlyFolder);
    for (const auto& entry : std::filesystem::directory_iterator(readOnlyFolder))
        EXPECT_EQ(chmod(entry.path().c_str(), 0444), 0);
    EXPECT_EQ(chmod(readOnlyFolder.c_str(), 0555), 0);
    if (geteuid() == 0) {
        if (seteuid(kUnprivilegedUser) != 0) {
            ADD_FAILURE() << "could not act as an unprivileged user";
            return false;
        }
        gaveUpRoot = true;
    }
    return true;
}

void MakeWritableAgain() {
    if (gaveUpRoot) {
        EXPECT_EQ(seteuid(0), 0);
        gaveUpRoot = false;
    }
    if (readOnlyFolder.empty()) return;
    chmod(readOnlyFolder.c_str(), 0755);
    readOnlyFolder.clear();
}

}  // namespace harness
