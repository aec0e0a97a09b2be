#include "ScoreFilePath.h"

#include <QCoreApplication>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace corvella {

namespace {

constexpr const char* kScoreFileName = "Corvella.ini";

}  // namespace

std::string ScoreFilePath() {
    // The system's own link to the running executable gives its path as bytes. Qt's application
    // folder goes through text and comes back empty for a name that is not UTF-8.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && executable.is_absolute()) {
        return (executable.parent_path() / kScoreFileName).native();
    }
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/" +
           kScoreFileName;
}

}  // namespace corvella
