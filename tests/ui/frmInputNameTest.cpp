// Drives the name dialog on the offscreen platform: the initial name, typing, the length limit,
// pasting, Enter, Esc and the close box.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <string>

#include "frmInputName.h"

using corvella::frmInputName;

// Runs a fresh frmInputName through Ask, which stays inside GetName while a zero-delay timer hands
// the open dialog and its name box to the test's lambda. The lambda sends the keys and has to
// close the dialog itself. The returned name, and what Ask leaves in leftOpen_ and message_, are
// checked after the call. Window flags and size are tested on a dialog shown without GetName,
// since no answer is needed there.
class frmInputNameTest : public QObject {
    Q_OBJECT

  private slots:
    void enterAtOnceKeepsTheInitialName();
    void typingReplacesTheSelection();
    void theNineteenthCharacterIsRefused_data();
    void theNineteenthCharacterIsRefused();
    void pastedNamesAreCutAndMadeOneLine_data();
    void pastedNamesAreCutAndMadeOneLine();
    void escDoesNotCloseTheWindow();
    void theCloseBoxGivesAnEmptyName();
    void theMessageNamesThePlacesAsPlainText();
    void aDialogWithATitleAndACloseBoxThatResizes();

  private:
    // Asks for a name on a fresh dialog and runs `act` on it once it is on screen; `act` is
    // expected to close it. Returns the name GetName gave back.
    std::string Ask(const std::function<void(frmInputName&, QLineEdit&)>& act,
                    corvella::Places HSPos = {2, 0});

    // True when the dialog was still showing after `act`, so that Ask had to reject it. A test
    // that forgets to check it may be comparing a name that came from that rejection.
    bool leftOpen_ = false;
    // The message label's text, read before `act` can close the dialog. It outlives the dialog,
    // and keeps an earlier call's text if the window was never exposed.
    QString message_;
};

std::string frmInputNameTest::Ask(const std::function<void(frmInputName&, QLineEdit&)>& act,
                                  corvella::Places HSPos) {
    frmInputName dialog;
    leftOpen_ = false;
    // Queued before GetName because GetName returns only once the dialog is closed; the timer
    // fires inside its event loop. The captured references stay valid since Ask is still waiting
    // there.
    QTimer::singleShot(0, &dialog, [&] {
        if (QTest::qWaitForWindowExposed(&dialog)) {
            message_ = dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
            act(dialog, *dialog.findChild<QLineEdit*>(QStringLiteral("txtName")));
        }
        // Read before the forced close below, so it tells whether `act` closed the dialog.
        leftOpen_ = dialog.isVisible();
        if (leftOpen_) {
            dialog.done(QDialog::Rejected);  // never leave the test waiting
        }
    });
    return dialog.GetName(HSPos);
}

void frmInputNameTest::enterAtOnceKeepsTheInitialName() {
    const std::string name =
        Ask([](frmInputName&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Return); });
    QVERIFY(!leftOpen_);
    QCOMPARE(name, std::string("Made by: Vessimo"));
}

void frmInputNameTest::typingReplacesTheSelection() {
    const std::string name = Ask([](frmInputName&, QLineEdit& box) {
        // Nothing clears the box first: the result is "Ann Lee " alone only if the initial name is
        // selected when the dialog opens.
        QTest::keyClicks(&box, QStringLiteral("Ann Lee "));
        QTest::keyClick(&box, Qt::Key_Enter);
    });
    QVERIFY(!leftOpen_);
    QCOMPARE(name, std::string("Ann Lee "));  // as typed, not trimmed
}

void frmInputNameTest::theNineteenthCharacterIsRefused_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("cursor");  // where the 19th goes; -1 for the end
    QTest::addColumn<QString>("expected");
    const QString eighteen = QStringLiteral("abcdefghijklmnopqr");
    QTest::newRow("at the end") << eighteen << -1 << eighteen;
    // With the cursor at 3, a "z" let in would give "abcz..." and push the "r" out, so the length
    // alone would not show the fault.
    QTest::newRow("in the middle") << eighteen << 3 << eighteen;
    // Eighteen characters, nineteen UTF-16 units: the emoji counts as one character.
    const QString withEmoji = eighteen.left(17) + QString::fromUtf8("\xf0\x9f\x98\x80");
    QTest::newRow("after an emoji") << withEmoji << -1 << withEmoji;
}

void frmInputNameTest::theNineteenthCharacterIsRefused() {
    QFETCH(QString, first);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QString shown;
    const std::string name = Ask([&](frmInputName&, QLineEdit& box) {
        // Replaces the selected initial name. A failed check inside the lambda leaves only the
        // lambda, and Ask then closes the dialog.
        box.insert(first);
        QCOMPARE(box.text(), first);  // eighteen characters fit
        if (cursor >= 0) {
            box.setCursorPosition(cursor);
        }
        QTest::keyClick(&box, Qt::Key_Z);
        shown = box.text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QCOMPARE(shown, expected);
    QCOMPARE(QString::fromStdString(name), expected);
}

void frmInputNameTest::pastedNamesAreCutAndMadeOneLine_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::newRow("line break") << QStringLiteral("Bob\n250") << QStringLiteral("Bob 250");
    QTest::newRow("tab") << QStringLiteral("Bob\tLee") << QStringLiteral("Bob Lee");
    QTest::newRow("too long") << QStringLiteral("abcdefghijklmnopqrstuvwxyz")
                              << QStringLiteral("abcdefghijklmnopqr");
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    // Seventeen letters and two emoji make 19 characters but 21 UTF-16 units. Cutting at 18
    // characters keeps the first emoji whole; cutting at 18 units would leave half of it.
    QTest::newRow("emoji not split") << QStringLiteral("abcdefghijklmnopq") + emoji + emoji
                                     << QStringLiteral("abcdefghijklmnopq") + emoji;
}

void frmInputNameTest::pastedNamesAreCutAndMadeOneLine() {
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QApplication::clipboard()->setText(clipboard);
    const std::string name = Ask([](frmInputName&, QLineEdit& box) {
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY(!leftOpen_);
    QCOMPARE(QString::fromStdString(name), expected);
}

void frmInputNameTest::escDoesNotCloseTheWindow() {
    bool openAfterEsc = false;
    const std::string name = Ask([&](frmInputName& dialog, QLineEdit& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        // Read between the two keys, as the Return that follows closes the dialog in either case.
        openAfterEsc = dialog.isVisible();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QVERIFY(openAfterEsc);
    QCOMPARE(name, std::string("Made by: Vessimo"));
}

void frmInputNameTest::theCloseBoxGivesAnEmptyName() {
    const std::string name = Ask([](frmInputName& dialog, QLineEdit& box) {
        QTest::keyClicks(&box, QStringLiteral("Ann"));
        // Unlike Enter, closing drops what was typed: "Ann" is in the box, yet GetName gives an
        // empty string.
        dialog.close();
    });
    QVERIFY(!leftOpen_);
    QCOMPARE(name, std::string());
}

void frmInputNameTest::theMessageNamesThePlacesAsPlainText() {
    Ask([](frmInputName&, QLineEdit& box) { QTest::keyClick(&box, Qt::Key_Return); }, {1, 3});
    QCOMPARE(message_,
             QStringLiteral("You got the 1rst and 3rd place for moves AND time! And your name "
                            "is..."));
    // Ask's dialog is gone by now, so the format is read from a new one, never shown: it has to be
    // set by construction.
    frmInputName dialog;
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->textFormat(), Qt::PlainText);
}

void frmInputNameTest::aDialogWithATitleAndACloseBoxThatResizes() {
    // No minimise or maximise box, which would leave the title less room on a desktop's title
    // bar; still resizable, and shown whole at its first size.
    frmInputName dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    // The mask strips the hint bits, leaving the window type to compare as a whole. Qt::Dialog
    // includes the Qt::Window bit, so an equality test is stricter than testing for one flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("You Got a Highscore!"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Equal minimum and maximum sizes would fix the window's size.
    QVERIFY(dialog.minimumSize() != dialog.maximumSize());
    const QSize first = dialog.size();
    dialog.resize(first + QSize(40, 30));
    QCOMPARE(dialog.size(), first + QSize(40, 30));
}

// Supplies main() with a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(frmInputNameTest)
#include "frmInputNameTest.moc"
