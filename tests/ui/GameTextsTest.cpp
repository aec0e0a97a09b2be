// The texts the main window makes from the game's values, in English (no translation loaded).
#include <QTranslator>
#include <QtTest>

#include "GameTexts.h"

using corvella::GameTexts;
using corvella::Phase;

Q_DECLARE_METATYPE(corvella::Phase)

namespace {

// Stands in for a translation: every text of the context "GameTexts" comes back in brackets, so
// a test sees which source text was asked for.
class BracketingTranslator final : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "GameTexts") != 0) {
            return {};
        }
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

}  // namespace

class GameTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void movesText_data();
    void movesText();
    void timeText_data();
    void timeText();
    void pauseCaption_data();
    void pauseCaption();
    void tileCaption_data();
    void tileCaption();
    void hintText_data();
    void hintText();
    void everyTextGoesThroughTranslation();
};

void GameTextsTest::movesText_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<qint64>("moves");
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first game") << Phase::NotStarted << qint64{0} << "Moves";
    QTest::newRow("a new game") << Phase::Running << qint64{0} << "Moves: 0";
    QTest::newRow("paused") << Phase::Paused << qint64{17} << "Moves: 17";
    QTest::newRow("solved") << Phase::Solved << qint64{2} << "Moves: 2";
    // No grouping of thousands, and no cap at 16 bits.
    QTest::newRow("won, many moves") << Phase::Won << qint64{40000} << "Moves: 40000";
}

void GameTextsTest::movesText() {
    QFETCH(Phase, phase);
    QFETCH(qint64, moves);
    QFETCH(QString, text);
    QCOMPARE(GameTexts::MovesText(phase, moves), text);
}

void GameTextsTest::timeText_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first game") << Phase::NotStarted << qint64{0} << "Time";
    QTest::newRow("a new game") << Phase::Running << qint64{0} << "Time: 0:00";
    QTest::newRow("under a minute") << Phase::Running << qint64{59} << "Time: 0:59";
    QTest::newRow("one digit seconds") << Phase::Paused << qint64{65} << "Time: 1:05";
    QTest::newRow("ten minutes") << Phase::Running << qint64{600} << "Time: 10:00";
    QTest::newRow("last second of the hour") << Phase::Solved << qint64{3599} << "Time: 59:59";
    // Past the hour the minutes keep counting instead of starting again.
    QTest::newRow("an hour and a minute") << Phase::Won << qint64{3665} << "Time: 61:05";
    QTest::newRow("two hours") << Phase::Running << qint64{7500} << "Time: 125:00";
}

void GameTextsTest::timeText() {
    QFETCH(Phase, phase);
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(GameTexts::TimeText(phase, seconds), text);
}

void GameTextsTest::pauseCaption_data() {
    QTest::addColumn<Phase>("phase");
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first game") << Phase::NotStarted << "&Pause";
    QTest::newRow("running") << Phase::Running << "&Pause";
    QTest::newRow("paused") << Phase::Paused << "&Resume";
    QTest::newRow("solved") << Phase::Solved << "&Pause";
    QTest::newRow("won") << Phase::Won << "&Pause";
}

void GameTextsTest::pauseCaption() {
    QFETCH(Phase, phase);
    QFETCH(QString, text);
    QCOMPARE(GameTexts::PauseCaption(phase), text);
}

void GameTextsTest::tileCaption_data() {
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "1";
    QTest::newRow("nine") << 9 << "9";
    QTest::newRow("fifteen") << 15 << "15";
    QTest::newRow("the blank") << 0 << "";
}

void GameTextsTest::tileCaption() {
    QFETCH(int, tile);
    QFETCH(QString, text);
    QCOMPARE(GameTexts::TileCaption(tile), text);
}

void GameTextsTest::hintText_data() {
    QTest::addColumn<int>("movesToGo");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "Perfect play: 1 move to go";
    QTest::newRow("two") << 2 << "Perfect play: 2 moves to go";
    QTest::newRow("many") << 37 << "Perfect play: 37 moves to go";
}

void GameTextsTest::hintText() {
    QFETCH(int, movesToGo);
    QFETCH(QString, text);
    QCOMPARE(GameTexts::HintText(movesToGo), text);
}

void GameTextsTest::everyTextGoesThroughTranslation() {
    BracketingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QStringList texts = {GameTexts::MovesText(Phase::NotStarted, 0),
                               GameTexts::MovesText(Phase::Running, 12),
                               GameTexts::TimeText(Phase::NotStarted, 0),
                               GameTexts::TimeText(Phase::Running, 65),
                               GameTexts::PauseCaption(Phase::Running),
                               GameTexts::PauseCaption(Phase::Paused),
                               GameTexts::HintText(1),
                               GameTexts::HintText(37)};
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(texts, (QStringList{"[Moves]", "[Moves: 12]", "[Time]", "[Time: 1:05]", "[&Pause]",
                                 "[&Resume]", "[Perfect play: 1 move to go]",
                                 "[Perfect play: 37 moves to go]"}));
}

QTEST_GUILESS_MAIN(GameTextsTest)
#include "GameTextsTest.moc"
