#include "ScoreStoreChoice.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ScoreFile.h"
#include "ScoreHelperClient.h"

namespace corvella {

namespace {

std::filesystem::path FolderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

bool IsExecutableFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::unique_ptr<ScoreStore> ChooseScoreStore(const std::string& besideExecutable,
                                             const std::string& helper,
                                             const std::string& sharedFile) {
    if (!helper.empty() && FolderOf(helper) == FolderOf(besideExecutable) &&
        IsExecutableFile(helper)) {
        return std::make_unique<ScoreHelperClient>(helper, sharedFile);
    }
    return std::make_unique<ScoreFile>(besideExecutable);
}

std::unique_ptr<ScoreStore> ChooseScoreStore(const std::string& besideExecutable) {
    return ChooseScoreStore(besideExecutable, CORVELLA_SCORE_HELPER, CORVELLA_SHARED_SCORE_FILE);
}

}  // namespace corvella
