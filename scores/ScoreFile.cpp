#include "ScoreFile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <utility>

#include "ScoreFileFormat.h"

namespace corvella {

namespace {

std::string Failure(const std::string& what, const std::string& path, const QString& reason) {
    return what + " \"" + path + "\": " + reason.toStdString();
}

}  // namespace

ScoreFile::ScoreFile(std::string path) : path_(std::move(path)) {}

ScoreTable ScoreFile::LoadScores() const {
    QFile file(QString::fromStdString(path_));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        return ScoreTable::Default();
    }
    return ReadScoreTable(file);
}

std::optional<std::string> ScoreFile::SaveScores(const ScoreTable& table) const {
    QSaveFile file(QString::fromStdString(path_));
    file.setDirectWriteFallback(true);
    const std::string bytes = ScoreFileBytes(table);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size ||
        !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Failure("Could not save the high scores to", path_, reason);
    }
    return std::nullopt;
}

std::optional<std::string> ScoreFile::ResetScores() const {
    QFile file(QString::fromStdString(path_));
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.remove()) {
        return Failure("Could not clear the high scores in", path_, file.errorString());
    }
    return SaveScores(ScoreTable::Default());
}

}  // namespace corvella
