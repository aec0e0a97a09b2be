// A text the game's font cannot draw whole is drawn in one face that draws all of it: a Russian
// heading never mixes Comic Neue's Latin with another face's Cyrillic, Japanese takes the
// proportional VL PGothic, and a face with no bold is not emboldened.
#include <QFontInfo>
#include <QRawFont>
#include <QtTest>

#include "GameFont.h"
#include "WholeTextFace.h"

using corvella::GameFont;
using corvella::WholeTextFace;

namespace {

bool DrawsAll(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    const auto characters = text.toUcs4();
    return face.isValid() &&
           std::all_of(characters.begin(), characters.end(), [&face](auto character) {
               return QChar::isSpace(character) || face.supportsCharacter(character);
           });
}

}  // namespace

class WholeTextFaceTest : public QObject {
    Q_OBJECT

  private slots:
    void aTextTheGameFontDrawsKeepsIt_data();
    void aTextTheGameFontDrawsKeepsIt();
    void aTextItCannotDrawTakesOneFace_data();
    void aTextItCannotDrawTakesOneFace();
};

void WholeTextFaceTest::aTextTheGameFontDrawsKeepsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("English heading") << QStringLiteral("High Scores for Corvella");
    QTest::newRow("German with umlauts") << QStringLiteral("Bestenliste für Züge");
    QTest::newRow("key and dash") << QStringLiteral("F3 — weiter");
}

void WholeTextFaceTest::aTextTheGameFontDrawsKeepsIt() {
    QFETCH(QString, text);
    const QFont game = GameFont(18, true);
    QCOMPARE(WholeTextFace(game, text), game);
}

void WholeTextFaceTest::aTextItCannotDrawTakesOneFace_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Russian heading") << QStringLiteral("ru") << QStringLiteral("Рекорды Corvella")
                                     << QStringLiteral("DejaVu Sans") << true;
    QTest::newRow("key beside Russian words")
        << QStringLiteral("ru") << QStringLiteral("F3 — продолжить") << QStringLiteral("DejaVu Sans")
        << true;
    QTest::newRow("Japanese kanji alone, no bold face")
        << QStringLiteral("ja") << QStringLiteral("一時停止") << QStringLiteral("VL PGothic")
        << false;
    QTest::newRow("Japanese with a key")
        << QStringLiteral("ja") << QStringLiteral("F3 キーで再開") << QStringLiteral("VL PGothic")
        << false;
    QTest::newRow("Chinese heading, no bold face")
        << QStringLiteral("zh_CN") << QStringLiteral("已暂停") << QStringLiteral("WenQuanYi Micro Hei")
        << false;
}

// The game's font alone would leave part of the text to a fallback face; the chosen face draws
// every character, at the size asked, bold only where the face has a bold of its own.
void WholeTextFaceTest::aTextItCannotDrawTakesOneFace() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, face);
    QFETCH(bool, bold);
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const QFont game = GameFont(18, true);
    QVERIFY(!DrawsAll(game, text));
    const QFont whole = WholeTextFace(game, text);
    QLocale::setDefault(before);
    QVERIFY2(DrawsAll(whole, text), qPrintable(QFontInfo(whole).family()));
    QCOMPARE(QFontInfo(whole).family(), face);
    QCOMPARE(whole.bold(), bold);
    QCOMPARE(whole.pointSizeF(), game.pointSizeF());
}

QTEST_MAIN(WholeTextFaceTest)
#include "WholeTextFaceTest.moc"
