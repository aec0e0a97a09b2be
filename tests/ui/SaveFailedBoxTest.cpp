// SaveFailedBox, the choice a won game's failed save leaves, on the offscreen platform: what it
// says and how, every way of answering it from the keyboard and the mouse, and its buttons in
// every language of the game.
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <functional>
#include <optional>

#include "SaveFailedBox.h"
#include "TitleBar.h"
#include "Translations.h"
#include "WindowTour.h"

using corvella::FailedSaveChoice;
using corvella::FailureReason;
using corvella::SaveFailedBox;
using corvella::ScoreFileFailure;

Q_DECLARE_METATYPE(corvella::FailedSaveChoice)

namespace {

// A path that would be read as markup if the box let it.
const ScoreFileFailure kFull{ScoreFileFailure::Operation::Save,
                             "/games/<b>Corvella</b>.ini",
                             {FailureReason::Kind::System, ENOSPC, {}}};

// Asks `box` and answers it with `answer` once it shows: what the player chose, or nothing when
// the answer left the box open (it is then closed after a deadline).
std::optional<FailedSaveChoice> AskAndAnswer(SaveFailedBox& box,
                                             const std::function<void(SaveFailedBox&)>& answer) {
    QTimer answerer;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool unanswered = false;
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        unanswered = true;
        box.done(0);
    });
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == &box && box.isVisible()) {
            answerer.stop();
            deadline.start(10000);
            answer(box);
        }
    });
    answerer.start(10);
    const FailedSaveChoice choice = box.Ask();
    return unanswered ? std::nullopt : std::optional(choice);
}

QPushButton* Button(SaveFailedBox& box, const char* name) {
    return box.findChild<QPushButton*>(QLatin1String(name));
}

}  // namespace

class SaveFailedBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void saysWhatFailedAndThatTheGameIsKept();
    void answers_data();
    void answers();
    void buttonsAreTranslatedWithTheirOwnMnemonics_data();
    void buttonsAreTranslatedWithTheirOwnMnemonics();
};

void SaveFailedBoxTest::saysWhatFailedAndThatTheGameIsKept() {
    SaveFailedBox box(nullptr, kFull);
    QCOMPARE(box.windowTitle(), QStringLiteral("Corvella"));
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.text(),
             QStringLiteral("Could not save the high scores to \"/games/<b>Corvella</b>.ini\": No "
                            "space left on device\n\nYour game is kept until it is saved: try "
                            "again, or give up and leave it out of the high scores."));
    QCOMPARE(Button(box, "cmdTryAgain")->text(), QStringLiteral("&Try Again"));
    QCOMPARE(Button(box, "cmdGiveUp")->text(), QStringLiteral("&Give Up"));
    QCOMPARE(box.defaultButton(), Button(box, "cmdTryAgain"));
    QCOMPARE(box.escapeButton(), Button(box, "cmdGiveUp"));
    // As wide as every message of the game: its title is read whole.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(box.width() >= corvella::TitleBarWidth(box.windowTitle()),
             qPrintable(QString::number(box.width())));
    box.hide();
}

void SaveFailedBoxTest::answers_data() {
    QTest::addColumn<std::function<void(SaveFailedBox&)>>("answer");
    QTest::addColumn<FailedSaveChoice>("choice");
    const auto key = [](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
        return std::function<void(SaveFailedBox&)>([pressed, modifiers](SaveFailedBox& box) {
            QTest::keyClick(&box, pressed, modifiers);
        });
    };
    const auto click = [](const char* name) {
        return std::function<void(SaveFailedBox&)>(
            [name](SaveFailedBox& box) { QTest::mouseClick(Button(box, name), Qt::LeftButton); });
    };
    QTest::newRow("Enter") << key(Qt::Key_Return) << FailedSaveChoice::TryAgain;
    QTest::newRow("Enter on the keypad") << key(Qt::Key_Enter) << FailedSaveChoice::TryAgain;
    QTest::newRow("Alt+T") << key(Qt::Key_T, Qt::AltModifier) << FailedSaveChoice::TryAgain;
    QTest::newRow("a click on Try Again") << click("cmdTryAgain") << FailedSaveChoice::TryAgain;
    QTest::newRow("Esc") << key(Qt::Key_Escape) << FailedSaveChoice::GiveUp;
    QTest::newRow("Alt+G") << key(Qt::Key_G, Qt::AltModifier) << FailedSaveChoice::GiveUp;
    QTest::newRow("a click on Give Up") << click("cmdGiveUp") << FailedSaveChoice::GiveUp;
    QTest::newRow("the close box")
        << std::function<void(SaveFailedBox&)>([](SaveFailedBox& box) { box.close(); })
        << FailedSaveChoice::GiveUp;
}

void SaveFailedBoxTest::answers() {
    QFETCH(std::function<void(SaveFailedBox&)>, answer);
    QFETCH(FailedSaveChoice, choice);
    SaveFailedBox box(nullptr, kFull);
    const std::optional<FailedSaveChoice> chosen = AskAndAnswer(box, answer);
    QVERIFY2(chosen.has_value(), "the box was still open after the answer");
    QCOMPARE(*chosen, choice);
}

void SaveFailedBoxTest::buttonsAreTranslatedWithTheirOwnMnemonics_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : corvella::testing::GameLanguages()) {
        if (language != QLatin1String("en")) {
            QTest::newRow(language.toUtf8().constData()) << language;
        }
    }
}

void SaveFailedBoxTest::buttonsAreTranslatedWithTheirOwnMnemonics() {
    QFETCH(QString, language);
    const corvella::Translations translations{QLocale(language)};
    SaveFailedBox box(nullptr, kFull);
    const QString tryAgain = Button(box, "cmdTryAgain")->text();
    const QString giveUp = Button(box, "cmdGiveUp")->text();
    QVERIFY2(tryAgain != QLatin1String("&Try Again") && giveUp != QLatin1String("&Give Up"),
             qPrintable(tryAgain + " " + giveUp));
    QVERIFY2(!box.text().contains(QLatin1String("Your game is kept")), qPrintable(box.text()));
    const QString first = QKeySequence::mnemonic(tryAgain).toString();
    const QString second = QKeySequence::mnemonic(giveUp).toString();
    QVERIFY2(!first.isEmpty() && !second.isEmpty() && first != second,
             qPrintable(tryAgain + " " + giveUp));
}

QTEST_MAIN(SaveFailedBoxTest)
#include "SaveFailedBoxTest.moc"
