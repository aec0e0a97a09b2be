// The words ScoreTexts gives the score code's facts, in English (no translation loaded): the name
// prompt for every kind of place, and every failure of a save or Clear, as the player reads them.
#include <QtTest>

#include <cerrno>

#include "ScoreTexts.h"

using corvella::FailureReason;
using corvella::Places;
using corvella::ScoreFileFailure;
using corvella::ScoreTexts;

Q_DECLARE_METATYPE(corvella::Places)
Q_DECLARE_METATYPE(corvella::ScoreFileFailure)

class ScoreTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void nameMessage_data();
    void nameMessage();
    void failureMessage_data();
    void failureMessage();
};

void ScoreTextsTest::nameMessage_data() {
    QTest::addColumn<Places>("places");
    QTest::addColumn<QString>("message");
    QTest::newRow("second by moves")
        << Places{2, 0} << "You got the 2nd place for moves! And your name is...";
    QTest::newRow("third by time")
        << Places{0, 3} << "You got the 3rd place for time! And your name is...";
    QTest::newRow("first and third")
        << Places{1, 3} << "You got the 1rst and 3rd place for moves AND time! And your name is...";
    QTest::newRow("third and second")
        << Places{3, 2} << "You got the 3rd and 2nd place for moves AND time! And your name is...";
}

void ScoreTextsTest::nameMessage() {
    QFETCH(Places, places);
    QFETCH(QString, message);
    QCOMPARE(ScoreTexts::NameMessage(places), message);
}

void ScoreTextsTest::failureMessage_data() {
    using Kind = FailureReason::Kind;
    constexpr auto kSave = ScoreFileFailure::Operation::Save;
    constexpr auto kClear = ScoreFileFailure::Operation::Clear;
    const std::string path = "/games/Corvella.ini";
    QTest::addColumn<ScoreFileFailure>("failure");
    QTest::addColumn<QString>("message");
    QTest::newRow("refused by the system")
        << ScoreFileFailure{kSave, path, {Kind::System, EACCES, {}}}
        << "Could not save the high scores to \"/games/Corvella.ini\": Permission denied";
    QTest::newRow("a full disk, on Clear")
        << ScoreFileFailure{kClear, path, {Kind::System, ENOSPC, {}}}
        << "Could not clear the high scores in \"/games/Corvella.ini\": No space left on device";
    QTest::newRow("held by someone else")
        << ScoreFileFailure{kSave, path, {Kind::Busy, 0, {}}}
        << "Could not save the high scores to \"/games/Corvella.ini\": the score file is in use";
    QTest::newRow("not a regular file")
        << ScoreFileFailure{kClear, path, {Kind::NotRegularFile, 0, {}}}
        << "Could not clear the high scores in \"/games/Corvella.ini\": it is not a regular file";
    QTest::newRow("no lock")
        << ScoreFileFailure{kSave, path, {Kind::CannotLock, ENOLCK, {}}}
        << "Could not save the high scores to \"/games/Corvella.ini\": it cannot be locked: No "
           "locks available";
    QTest::newRow("a leftover in the way")
        << ScoreFileFailure{kSave, path, {Kind::LeftoverInTheWay, EISDIR, path + ".new"}}
        << "Could not save the high scores to \"/games/Corvella.ini\": "
           "\"/games/Corvella.ini.new\", "
           "left by an earlier save, is in the way and cannot be removed: Is a directory";
    QTest::newRow("another user's link")
        << ScoreFileFailure{kClear, "/tmp/shared/Corvella.ini",
                            {Kind::LinkNotFollowed, 0, "/tmp/shared/Corvella.ini"}}
        << "Could not clear the high scores in \"/tmp/shared/Corvella.ini\": "
           "\"/tmp/shared/Corvella.ini\" is a symbolic link another user made in a folder "
           "others may write to; it is not followed";
    QTest::newRow("a file with more than one name")
        << ScoreFileFailure{kSave, path, {Kind::HardLinked, 0, {}}}
        << "Could not save the high scores to \"/games/Corvella.ini\": it has more than one name "
           "(a hard link), so it may be any file of yours; it is neither read nor written";
    // A path is shown as it is, placeholders and all.
    QTest::newRow("a path with a placeholder's characters")
        << ScoreFileFailure{kSave, "/games/%2 %1/Corvella.ini", {Kind::NotRegularFile, 0, {}}}
        << "Could not save the high scores to \"/games/%2 %1/Corvella.ini\": it is not a regular "
           "file";
}

void ScoreTextsTest::failureMessage() {
    QFETCH(ScoreFileFailure, failure);
    QFETCH(QString, message);
    QCOMPARE(ScoreTexts::FailureMessage(failure), message);
}

QTEST_GUILESS_MAIN(ScoreTextsTest)
#include "ScoreTextsTest.moc"
