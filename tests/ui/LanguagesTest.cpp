// The game in each of its languages, on the offscreen platform: in an English or C locale every
// text is the English original byte for byte; in each of the game's other languages every text
// is translated, with real ordinals, menus whose mnemonics never clash and are keys of the
// language's keyboard, and moves and time labels of one shape; Qt's own texts follow; every window
// is laid out in the language's direction, the board alone keeping the puzzle's order; and the
// language comes from the system's locale as Qt reads it, in a game started under each.
#include <QAction>
#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

#include <memory>
#include <optional>

#include "FakeClock.h"
#include "GameTexts.h"
#include "MainFrm.h"
#include "ScoreFile.h"
#include "ScoreTexts.h"
#include "SequenceRandom.h"
#include "Translations.h"
#include "TryWait.h"
#include "WindowTour.h"
#include "frmHS.h"
#include "frmInputName.h"

using corvella::GameTexts;
using corvella::Phase;
using corvella::ScoreTexts;
using corvella::Translations;

namespace {

// Every text of the tour, in the language of `locale`, or in the texts' own English with no
// translation loaded at all. The score file's folder reads <folder>.
QStringList TourTexts(const std::optional<QLocale>& locale) {
    std::unique_ptr<Translations> translations;
    if (locale) {
        translations = std::make_unique<Translations>(*locale);
    }
    QString failure;
    const QStringList texts = corvella::testing::TourTexts(failure);
    return texts.isEmpty() ? QStringList{QStringLiteral("the tour failed: ") + failure} : texts;
}

// The text of a line of TextsOf, after its widget's name and what it is.
QString TextPart(const QString& line) {
    return line.section(QStringLiteral(": "), 1);
}

// A fresh main window, not shown, in whatever language is loaded.
std::unique_ptr<corvella::MainFrm> MainWindow(const QString& folder) {
    return std::make_unique<corvella::MainFrm>(
        (folder + QStringLiteral("/Corvella.ini")).toStdString(),
        std::make_unique<corvella::testing::FakeClock>(),
        std::make_unique<corvella::testing::SequenceRandom>());
}

// The character after the single & of `caption`, or a null one.
QChar MnemonicLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                return caption[i + 1];
            }
            ++i;
        }
    }
    return {};
}

// Whether `letter` can be typed on the keyboard of `language`: a Latin letter in a language
// written in Latin, a Cyrillic one in a Cyrillic language; in other scripts, the language's own
// or a Latin one in brackets ("OK(&O)", as Japanese writes them).
bool OfTheKeyboard(const QLocale& language, QChar letter) {
    switch (language.script()) {
        case QLocale::LatinScript:
            return letter.script() == QChar::Script_Latin;
        case QLocale::CyrillicScript:
            return letter.script() == QChar::Script_Cyrillic;
        default:
            return letter.script() != QChar::Script_Cyrillic;
    }
}

// The mnemonics of `captions`, as a list of problems: a caption without one, one that another
// caption has too, or one the language's keyboard has no key for.
QStringList MnemonicClashes(const QLocale& language, const QString& where,
                            const QStringList& captions) {
    QStringList problems;
    QMap<QString, QString> taken;
    for (const QString& caption : captions) {
        const QString key = QKeySequence::mnemonic(caption).toString();
        if (key.isEmpty()) {
            problems << where + QStringLiteral(": '") + caption + QStringLiteral("' has none");
        } else if (MnemonicLetter(caption).isLetter() &&
                   !OfTheKeyboard(language, MnemonicLetter(caption))) {
            problems << where + QStringLiteral(": '") + caption +
                            QStringLiteral("' has a mnemonic its language's keyboard lacks");
        } else if (taken.contains(key)) {
            problems << where + QStringLiteral(": '") + caption + QStringLiteral("' and '") +
                            taken[key] + QStringLiteral("' share ") + key;
        }
        taken.insert(key, caption);
    }
    return problems;
}

// Where `widget` is on the screen, to compare places across windows and parents.
QRect ScreenPlace(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// What is amiss with the board's cells in `window`: the top-left cell must be left of the next
// and above the one below it (the cells overlap by their borders, so their centres are compared),
// in any direction of the texts, since that order is the puzzle's.
QStringList BoardOrderFaults(const QWidget* window) {
    const auto* first = window->findChild<QWidget*>(QStringLiteral("Block0"));
    const auto* next = window->findChild<QWidget*>(QStringLiteral("Block1"));
    const auto* below = window->findChild<QWidget*>(QStringLiteral("Block4"));
    if (first == nullptr || next == nullptr || below == nullptr) {
        return {QStringLiteral("the board's cells are missing")};
    }
    QStringList faults;
    if (ScreenPlace(first).center().x() >= ScreenPlace(next).center().x()) {
        faults << QStringLiteral("the board is mirrored: its first cell is right of the second");
    }
    if (ScreenPlace(first).center().y() >= ScreenPlace(below).center().y()) {
        faults << QStringLiteral("the board's first cell is not above the fifth");
    }
    return faults;
}

// Whether the widget named `before` comes first in `window` in the reading order of
// `direction`: left of `after` left to right, right of it right to left.
bool ReadsFirst(const QWidget* window, const QString& before, const QString& after,
                Qt::LayoutDirection direction) {
    const auto* one = window->findChild<QWidget*>(before);
    const auto* other = window->findChild<QWidget*>(after);
    if (one == nullptr || other == nullptr) {
        return false;
    }
    const int from = ScreenPlace(one).center().x();
    const int to = ScreenPlace(other).center().x();
    return direction == Qt::LeftToRight ? from < to : from > to;
}

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            captions << action->text();
        }
    }
    return captions;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void japaneseIsDrawnInTheProportionalFace();
    void englishLocalesShowTheTextsAsWritten_data();
    void englishLocalesShowTheTextsAsWritten();
    void theGivenTextsStandAsTheyAreInEnglish();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void mnemonicsNeverClashWithinAMenu_data();
    void mnemonicsNeverClashWithinAMenu();
    void movesAndTimeKeepTheirShape_data();
    void movesAndTimeKeepTheirShape();
    void placesAreTheLanguagesOwnOrdinals_data();
    void placesAreTheLanguagesOwnOrdinals();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();
    void windowsFollowTheLanguagesDirection_data();
    void windowsFollowTheLanguagesDirection();
    void aWidenedNamePromptKeepsItsSide_data();
    void aWidenedNamePromptKeepsItsSide();
    void theSystemLocaleChoosesTheLanguage_data();
    void theSystemLocaleChoosesTheLanguage();

  private:
    QTemporaryDir folder_;
};

void LanguagesTest::englishLocalesShowTheTextsAsWritten_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US"));
    QTest::newRow("en_GB") << QLocale(QStringLiteral("en_GB"));
}

void LanguagesTest::englishLocalesShowTheTextsAsWritten() {
    QFETCH(QLocale, locale);
    const QStringList written = TourTexts(std::nullopt);
    QVERIFY2(written.size() > 100, qPrintable(written.join(QLatin1Char('\n'))));
    QCOMPARE(TourTexts(locale), written);
}

void LanguagesTest::theGivenTextsStandAsTheyAreInEnglish() {
    QStringList shown;
    for (const QString& line : TourTexts(QLocale::c())) {
        shown << TextPart(line);
    }
    for (const char* given :
         {"You won!",
          "Game Over",
          "Made by: Vessimo",
          "Not me",
          "Moves: 0",
          "Time: 0:00",
          "&File",
          "&View Highscores",
          "E&xit",
          "&Game",
          "&New Game",
          "&Pause",
          "&Undo Last Move",
          "Corvella High Scores",
          "High Scores for Corvella",
          "Your Scores:",
          "Highscores for Moves",
          "Highscores for Time",
          "First Place:",
          "Second Place:",
          "Third Place:",
          "&OK",
          "C&lear",
          "You Got a Highscore!",
          "\"My name is:",
          "\"",
          "Submit Name",
          "Paused",
          "Press F3 to resume",
          "You got the 1rst and 1rst place for moves AND time! And your name is..."}) {
        QVERIFY2(shown.contains(QString::fromUtf8(given)), given);
    }
    QCOMPARE(ScoreTexts::NameMessage({2, 3}),
             QStringLiteral("You got the 2nd and 3rd place for moves AND time! And your name "
                            "is..."));
    QCOMPARE(GameTexts::PauseCaption(Phase::Paused), QStringLiteral("&Resume"));
}

void LanguagesTest::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    // What may read as in English: names, numbers and the default name and entries, which are
    // data, and what the language writes the same way.
    QTest::addColumn<QStringList>("same");
    const QStringList everywhere = {"Corvella", "Made by: Vessimo", "Not me"};
    const QHash<QString, QStringList> alike = {
        {"de", {"&Pause", "&OK", "OK"}}, {"fr", {"&Pause", "&OK", "OK"}},
        {"it", {"&File", "&OK", "OK"}},  {"pt_BR", {"&OK", "OK"}},
        {"nl", {"&Help", "&OK", "OK"}},  {"pl", {"&OK", "OK"}},
        {"ru", {"OK"}},                  {"ja", {"OK"}},
        {"zh_CN", {}},                   {"ar", {}},
    };
    for (const QString& language : corvella::testing::GameLanguages().mid(1)) {
        QTest::newRow(language.toUtf8().constData()) << language << everywhere + alike[language];
    }
}

void LanguagesTest::everyTextIsTranslated() {
    QFETCH(QString, language);
    QFETCH(QStringList, same);
    const QStringList english = TourTexts(std::nullopt);
    const QStringList translated = TourTexts(QLocale(language));
    QCOMPARE(translated.size(), english.size());
    const QRegularExpression numbers(QStringLiteral("^[0-9:]+$"));
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString text = TextPart(translated[i]);
        if (english[i].startsWith(QLatin1String("== ")) || translated[i] != english[i] ||
            same.contains(text) || numbers.match(text).hasMatch()) {
            continue;
        }
        untranslated << translated[i];
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
}

void LanguagesTest::mnemonicsNeverClashWithinAMenu_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : corvella::testing::GameLanguages()) {
        QTest::newRow(language.toUtf8().constData()) << language;
    }
}

void LanguagesTest::mnemonicsNeverClashWithinAMenu() {
    QFETCH(QString, language);
    const QLocale locale(language);
    const Translations translations{locale};
    const auto window = MainWindow(folder_.path());
    QStringList problems =
        MnemonicClashes(locale, QStringLiteral("menu bar"), Captions(window->menuBar()->actions()));
    for (const QAction* title : window->menuBar()->actions()) {
        const QStringList items = Captions(title->menu()->actions());
        problems << MnemonicClashes(locale, title->text(), items);
        // The pause item reads Pause or Resume: neither may clash with the other items.
        const QString pause = GameTexts::PauseCaption(Phase::Running);
        if (items.contains(pause)) {
            QStringList resumed = items;
            resumed.replace(items.indexOf(pause), GameTexts::PauseCaption(Phase::Paused));
            problems << MnemonicClashes(locale, title->text(), resumed);
        }
    }
    const corvella::ScoreFile file(folder_.filePath(QStringLiteral("Corvella.ini")).toStdString());
    const corvella::frmHS scores(file, {});
    QStringList buttons;
    for (const QPushButton* button : scores.findChildren<QPushButton*>()) {
        buttons << button->text();
    }
    problems << MnemonicClashes(locale, QStringLiteral("high scores"), buttons);
    problems << MnemonicClashes(locale, QStringLiteral("save failed"),
                                {ScoreTexts::TryAgainButton(), ScoreTexts::GiveUpButton()});
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void LanguagesTest::movesAndTimeKeepTheirShape_data() {
    mnemonicsNeverClashWithinAMenu_data();
}

void LanguagesTest::movesAndTimeKeepTheirShape() {
    QFETCH(QString, language);
    const Translations translations{QLocale(language)};
    // "<word>: N" and "<word>: M:SS", the word the one shown before the first game; a language
    // may set the colon off with a no-break space, as French does, the same way in both.
    const QString moves = GameTexts::MovesText(Phase::NotStarted, 0);
    const QString time = GameTexts::TimeText(Phase::NotStarted, 0);
    for (const QString& word : {moves, time}) {
        const QRegularExpression oneWord(QStringLiteral("^\\w+$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
        QVERIFY2(oneWord.match(word).hasMatch(), qPrintable(word));
    }
    const QString running = GameTexts::MovesText(Phase::Running, 9999);
    const QRegularExpression shape(
        QStringLiteral("^%1([\\x{a0}\\x{202f}]?: )9999$").arg(QRegularExpression::escape(moves)));
    const QRegularExpressionMatch colon = shape.match(running);
    QVERIFY2(colon.hasMatch(), qPrintable(running));
    QCOMPARE(GameTexts::TimeText(Phase::Paused, 5999), time + colon.captured(1) + "99:59");
    QCOMPARE(GameTexts::TimeText(Phase::Won, 65), time + colon.captured(1) + "1:05");
}

void LanguagesTest::placesAreTheLanguagesOwnOrdinals_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("ordinals");
    QTest::addColumn<QString>("both");
    QTest::newRow("en") << "en" << QStringList{"1rst", "2nd", "3rd"}
                        << "You got the 3rd and 1rst place for moves AND time! And your name "
                           "is...";
    QTest::newRow("de") << "de" << QStringList{"1.", "2.", "3."}
                        << "Sie belegen den 3.\u00a0Platz nach Zügen und den 1.\u00a0Platz nach "
                           "Zeit! Wie heißen Sie?";
    QTest::newRow("fr") << "fr" << QStringList{"1re", "2e", "3e"}
                        << "Vous prenez la 3e\u00a0place aux coups et la 1re au temps\u202f! "
                           "Quel est votre nom\u202f?";
    QTest::newRow("es") << "es" << QStringList{"1.er", "2.º", "3.er"}
                        << "¡3.er\u00a0puesto en jugadas y 1.er\u00a0puesto en tiempo! ¿Cómo "
                           "te llamas?";
    QTest::newRow("it") << "it" << QStringList{"1º", "2º", "3º"}
                        << "Hai conquistato il 3º\u00a0posto per le mosse e il 1º per il tempo! "
                           "Come ti chiami?";
    QTest::newRow("pt_BR") << "pt_BR" << QStringList{"1º", "2º", "3º"}
                           << "Você ficou em 3º\u00a0lugar em jogadas e em 1º\u00a0lugar em tempo! "
                              "Como você se chama?";
    QTest::newRow("nl") << "nl" << QStringList{"1e", "2e", "3e"}
                        << "Je staat op de 3e\u00a0plaats bij de minste zetten en op de "
                           "1e\u00a0plaats bij de snelste tijden! Hoe heet je?";
    QTest::newRow("pl") << "pl" << QStringList{"1.", "2.", "3."}
                        << "Zdobywasz 3.\u00a0miejsce w\u00a0kategorii ruchów i\u00a01. "
                           "w\u00a0kategorii czasu! Jak się nazywasz?";
    QTest::newRow("ru") << "ru" << QStringList{"1-е", "2-е", "3-е"}
                        << "Вы заняли 3-е\u00a0место по\u00a0числу ходов и\u00a01-е "
                           "по\u00a0времени! Как вас зовут?";
    QTest::newRow("ja") << "ja" << QStringList{"1位", "2位", "3位"}
                        << "手数で3位、タイムで1位です！\u3000お名前は？";
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"第1名", "第2名", "第3名"}
                           << "步数榜第3名，用时榜第1名！请问你的名字是？";
    QTest::newRow("ar") << "ar" << QStringList{"الأول", "الثاني", "الثالث"}
                        << "حللت في المركز الثالث في النقلات والمركز الأول في الوقت! ما اسمك؟";
}

void LanguagesTest::placesAreTheLanguagesOwnOrdinals() {
    QFETCH(QString, language);
    QFETCH(QStringList, ordinals);
    QFETCH(QString, both);
    const Translations translations{QLocale(language)};
    for (std::uint8_t place = 1; place <= 3; ++place) {
        QCOMPARE(ScoreTexts::PlaceWord(place), ordinals[place - 1]);
        // The ordinal stands in the sentence whatever it was earned for.
        QVERIFY(ScoreTexts::NameMessage({place, 0}).contains(ordinals[place - 1]));
        QVERIFY(ScoreTexts::NameMessage({0, place}).contains(ordinals[place - 1]));
    }
    QCOMPARE(ScoreTexts::NameMessage({3, 1}), both);
}

void LanguagesTest::qtsOwnTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");  // the first item of the name box's own menu
    QTest::addColumn<QString>("ok");    // a message box's standard button
    QTest::newRow("de") << "de"
                        << "&Rückgängig"
                        << "OK";
    QTest::newRow("fr") << "fr"
                        << "&Annuler"
                        << "OK";
    QTest::newRow("es") << "es"
                        << "&Deshacer"
                        << "Aceptar";
    QTest::newRow("it") << "it"
                        << "Ann&ulla"
                        << "OK";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "&Desfazer"
                           << "OK";
    QTest::newRow("nl") << "nl"
                        << "&Ongedaan maken"
                        << "OK";
    QTest::newRow("pl") << "pl"
                        << "&Cofnij"
                        << "OK";
    QTest::newRow("ru") << "ru"
                        << "&Отменить действие"
                        << "OK";
    QTest::newRow("ja") << "ja"
                        << "元に戻す(&U)"
                        << "OK";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "撤消(&U)"
                           << "确定";
    QTest::newRow("ar") << "ar"
                        << "&تراجع"
                        << "حسنًا";
}

void LanguagesTest::qtsOwnTextsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, undo);
    QFETCH(QString, ok);
    const Translations translations{QLocale(language)};
    corvella::frmInputName dialog;
    QVERIFY2(dialog.windowTitle() != QLatin1String("You Got a Highscore!"),
             "the game's translation is built in");
    const std::unique_ptr<QMenu> menu(
        dialog.findChild<QLineEdit*>(QStringLiteral("txtName"))->createStandardContextMenu());
    QVERIFY2(menu->actions().value(0)->text().startsWith(undo),
             qPrintable(menu->actions().value(0)->text() +
                        QStringLiteral(": Qt's own translations are missing? scripts/setup "
                                       "installs qt6-translations-l10n")));
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
}

void LanguagesTest::windowsFollowTheLanguagesDirection_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    for (const QString& language : corvella::testing::GameLanguages()) {
        const auto direction =
            language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
        QTest::newRow(language.toUtf8().constData()) << language << direction;
    }
}

void LanguagesTest::windowsFollowTheLanguagesDirection() {
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    QStringList faults;
    {
        const Translations translations{QLocale(language)};
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        corvella::testing::WindowTour tour;
        const bool toured = tour.Run([&](QWidget* window, const QString& what) {
            if (window->layoutDirection() != direction) {
                faults << what + QStringLiteral(": laid out in the other direction");
            }
            if (qobject_cast<corvella::MainFrm*>(window) == nullptr) {
                return;
            }
            for (const QString& fault : BoardOrderFaults(window)) {
                faults << what + QStringLiteral(": ") + fault;
            }
            if (!ReadsFirst(window, QStringLiteral("lblMoves"), QStringLiteral("lblTime"),
                            direction)) {
                faults << what + QStringLiteral(": the moves are not read before the time");
            }
        });
        QVERIFY2(toured, qPrintable(tour.Failure()));
        const corvella::ScoreFile file(
            folder_.filePath(QStringLiteral("Corvella.ini")).toStdString());
        const corvella::frmHS scores(file, {});
        if (!ReadsFirst(&scores, QStringLiteral("Labels1"), QStringLiteral("Labels2"), direction)) {
            faults << QStringLiteral("high scores: the moves table is not read first");
        }
        const corvella::frmInputName prompt;
        if (!ReadsFirst(&prompt, QStringLiteral("Label1"), QStringLiteral("txtName"), direction)) {
            faults << QStringLiteral("name prompt: the name box is not read after its label");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The next language starts from the direction of the texts as written.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void LanguagesTest::aWidenedNamePromptKeepsItsSide_data() {
    windowsFollowTheLanguagesDirection_data();
}

// The prompt can be resized: its texts and box stay by the edge they are read from.
void LanguagesTest::aWidenedNamePromptKeepsItsSide() {
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    const Translations translations{QLocale(language)};
    corvella::frmInputName prompt;
    prompt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&prompt));
    const auto* box = prompt.findChild<QWidget*>(QStringLiteral("txtName"));
    const auto fromItsEdge = [&] {
        return direction == Qt::LeftToRight ? box->x() : prompt.width() - box->geometry().right();
    };
    const int before = fromItsEdge();
    const int wider = prompt.width() + 120;
    prompt.resize(wider, prompt.height());
    TRY_COMPARE(prompt.width(), wider);
    TRY_COMPARE(fromItsEdge(), before);
}

void LanguagesTest::theSystemLocaleChoosesTheLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");  // empty for the texts as written
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "";
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "";
    QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("es_ES.UTF-8") << QStringList{"LANG=es_ES.UTF-8"} << "es";
    QTest::newRow("it_IT.UTF-8") << QStringList{"LANG=it_IT.UTF-8"} << "it";
    QTest::newRow("pt_BR.UTF-8") << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR";
    QTest::newRow("nl_NL.UTF-8") << QStringList{"LANG=nl_NL.UTF-8"} << "nl";
    QTest::newRow("pl_PL.UTF-8") << QStringList{"LANG=pl_PL.UTF-8"} << "pl";
    QTest::newRow("ru_RU.UTF-8") << QStringList{"LANG=ru_RU.UTF-8"} << "ru";
    QTest::newRow("ja_JP, no encoding") << QStringList{"LANG=ja_JP"} << "ja";
    QTest::newRow("zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"} << "zh_CN";
    QTest::newRow("ar_EG.UTF-8") << QStringList{"LANG=ar_EG.UTF-8"} << "ar";
    QTest::newRow("LANGUAGE=pt_BR:pt")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=pt_BR:pt"} << "pt_BR";
    QTest::newRow("LC_ALL before LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8"} << "es";
    QTest::newRow("LANGUAGE's first choice")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"} << "fr";
    QTest::newRow("LANGUAGE putting English first")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << "";
}

void LanguagesTest::theSystemLocaleChoosesTheLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        system.remove(QLatin1String(name));
    }
    for (const QString& setting : environment) {
        system.insert(setting.section(QLatin1Char('='), 0, 0),
                      setting.section(QLatin1Char('='), 1));
    }
    system.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setProcessEnvironment(system);
    game.start(QStringLiteral(CORVELLA_WINDOW_TEXTS), {});
    QVERIFY(game.waitForFinished(240000));
    QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0,
             game.readAllStandardError().constData());
    const QStringList shown = QString::fromUtf8(game.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected =
        TourTexts(language.isEmpty() ? std::nullopt : std::optional<QLocale>(QLocale(language)));
    QCOMPARE(shown, expected);
}

namespace {

// The faces that draw `text` in the application's font, as a menu or label draws it.
QStringList FacesDrawing(const QString& text) {
    QTextLayout layout(text, QApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces << run.rawFont().familyName();
    }
    return faces;
}

}  // namespace

// Japanese menus and labels are drawn in the proportional VL PGothic, not the fixed-pitch face
// fontconfig picks by itself; the application's font is back as it was once the language goes.
void LanguagesTest::japaneseIsDrawnInTheProportionalFace() {
    const QFont before = QApplication::font();
    {
        const Translations japanese{QLocale(QStringLiteral("ja"))};
        QCOMPARE(FacesDrawing(QStringLiteral("ファイル手数")),
                 QStringList{QStringLiteral("VL PGothic")});
    }
    QCOMPARE(QApplication::font(), before);
}

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
