#include "TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace corvella::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // std::filesystem works on the names' bytes, so a folder holding a name that is not UTF-8 is
    // removed like any other (a Qt temporary folder would be left behind).
    std::string name = (fs::temp_directory_path() / "corvella-test-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder like " + name);
    }
    path_ = name;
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
    fs::remove_all(path_, ignored);
}

}  // namespace corvella::testing
