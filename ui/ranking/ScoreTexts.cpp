#include "ScoreTexts.h"

#include <QFile>

#include <system_error>

namespace corvella {

namespace {

// The text the system gives for an errno value ("Permission denied"), in the language of the
// system's locale where the C library has it.
QString SystemText(int error) {
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

QString ScoreTexts::PlaceWord(std::uint8_t place) {
    switch (place) {
        case 1:
            //: The ordinal of the first place, as the name prompt writes it
            return tr("1rst");
        case 2:
            //: The ordinal of the second place, as the name prompt writes it
            return tr("2nd");
        default:
            break;
    }
    //: The ordinal of the third place, as the name prompt writes it
    return tr("3rd");
}

QString ScoreTexts::NameMessage(Places HSPos) {
    if (HSPos.time == 0) {
        //: %1 is the place's ordinal ("1rst", "2nd" or "3rd")
        return tr("You got the %1 place for moves! And your name is...")
            .arg(PlaceWord(HSPos.moves));
    }
    if (HSPos.moves == 0) {
        //: %1 is the place's ordinal ("1rst", "2nd" or "3rd")
        return tr("You got the %1 place for time! And your name is...").arg(PlaceWord(HSPos.time));
    }
    //: %1 is the ordinal of the place by moves, %2 that of the place by time
    return tr("You got the %1 and %2 place for moves AND time! And your name is...")
        .arg(PlaceWord(HSPos.moves), PlaceWord(HSPos.time));
}

QString ScoreTexts::FailureMessage(const ScoreFileFailure& failure) {
    const QString path = PathText(failure.path);
    if (failure.operation == ScoreFileFailure::Operation::Clear) {
        //: %1 is the score file's path, %2 the reason
        return tr("Could not clear the high scores in \"%1\": %2")
            .arg(path, ReasonText(failure.reason));
    }
    //: %1 is the score file's path, %2 the reason
    return tr("Could not save the high scores to \"%1\": %2").arg(path, ReasonText(failure.reason));
}

QString ScoreTexts::ReasonText(const FailureReason& reason) {
    switch (reason.kind) {
        case FailureReason::Kind::Busy:
            // Whoever holds it (another copy of the game, another program, another user) is
            // not known.
            return tr("the score file is in use");
        case FailureReason::Kind::NotRegularFile:
            return tr("it is not a regular file");
        case FailureReason::Kind::CannotLock:
            //: %1 is the system's reason
            return tr("it cannot be locked: %1").arg(SystemText(reason.error));
        case FailureReason::Kind::LeftoverInTheWay:
            //: %1 is the leftover file's path, %2 the system's reason
            return tr("\"%1\", left by an earlier save, is in the way and cannot be removed: %2")
                .arg(PathText(reason.file), SystemText(reason.error));
        case FailureReason::Kind::LinkNotFollowed:
            //: %1 is the path of the link
            return tr("\"%1\" is a symbolic link another user made in a folder others may "
                      "write to; it is not followed")
                .arg(PathText(reason.file));
        case FailureReason::Kind::HardLinked:
            // Another user may have made the score file's name a second name of a private file.
            return tr("it has more than one name (a hard link), so it may be any file of yours; "
                      "it is neither read nor written");
        case FailureReason::Kind::System:
            break;
    }
    return SystemText(reason.error);
}

QString ScoreTexts::NotRankedMessage() {
    return tr("This game was not ranked in the high scores, because a hint was used.");
}

QString ScoreTexts::RetryMessage(const ScoreFileFailure& failure) {
    return FailureMessage(failure) + QStringLiteral("\n\n") +
           //: After a failed save: the won game is still in memory
           tr("Your game is kept until it is saved: try again, or give up and leave it out of the "
              "high scores.");
}

QString ScoreTexts::TryAgainButton() {
    //: The button that saves the won game again after a failed save
    return tr("&Try Again");
}

QString ScoreTexts::GiveUpButton() {
    //: The button that leaves the won game unsaved after a failed save
    return tr("&Give Up");
}

}  // namespace corvella
