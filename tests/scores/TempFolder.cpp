#include "TempFolder.h"

#include <filesystem>

namespace corvella::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(dir_.path().toStdString()) {
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}

TempFolder::~TempFolder() {
    // A test may have made folders or files read-only; make them removable again.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, ignored)) {
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
}

}  // namespace corvella::testing
