#include "WindowTour.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "FakeClock.h"
#include "MainFrm.h"
#include "SequenceRandom.h"
#include "frmHS.h"
#include "frmInputName.h"

namespace corvella::testing {

namespace {

constexpr int kWaitMs = 20000;

// Whether `window` is drawn as a player sees it: exposed, with every layout waiting to run done,
// so a picture of it shows its laid-out contents, not the empty 100 x 30 of a widget that has
// not been sized yet.
bool OnScreen(QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !handle->isExposed()) {
        return false;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return true;
}

// Answers the modal windows that open while it runs: visits each, then closes it (the name
// prompt with Enter, a message box with its button, the high-score window with OK after a
// first Clear, which fails and says so).
class ModalAnswerer final : public QObject {
  public:
    explicit ModalAnswerer(const WindowTour::Visit& visit) : visit_(visit) {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Answer);
        // Timer events are also delivered inside a dialog's own event loop, which is how Answer
        // gets to run while the script is blocked.
        timer_.start(5);
    }
    // The kinds of window in the order visited, without titles, so the script can compare the list
    // in any language. A missing, extra or reordered window makes the comparison fail.
    QStringList seen;

  private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool() ||
            !OnScreen(*modal)) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Visit(modal, QStringLiteral("message box"));
            box->accept();
            // A failed Clear's message closed: the high-score window under it is next.
            if (qobject_cast<frmHS*>(box->parentWidget()) != nullptr) {
                box->parentWidget()->setProperty("answered", false);
            }
        } else if (qobject_cast<frmInputName*>(modal) != nullptr) {
            Visit(modal, QStringLiteral("name prompt"));
            QTest::keyClick(modal->findChild<QLineEdit*>(), Qt::Key_Return);
        } else if (qobject_cast<frmHS*>(modal) != nullptr) {
            AnswerScores(modal);
        }
    }

    // Runs twice for each window: the first pass visits it and clicks Clear, the second, after the
    // failure message is closed, clicks cmdExit. So seen gets "high scores" once, followed by
    // "message box".
    void AnswerScores(QWidget* window) {
        if (!window->property("cleared").toBool()) {
            Visit(window, QStringLiteral("high scores"));
            window->setProperty("cleared", true);
            // Clicked from the window's own event loop: the failed Clear's message box then
            // opens while this answerer can still answer it.
            auto* clear = window->findChild<QPushButton*>(QStringLiteral("cmdClearHS"));
            QTimer::singleShot(0, clear, &QPushButton::click);
            return;
        }
        // The second pass does not go through Visit, so the mark is set here; otherwise another
        // tick could queue a second click.
        window->setProperty("answered", true);
        QTimer::singleShot(0, window->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                           &QPushButton::click);
    }

    void Visit(QWidget* window, const QString& what) {
        // Marked before the callback: if the visitor lets events run, the next tick must not
        // answer the same window again.
        window->setProperty("answered", true);
        seen << what;
        visit_(window, what + QStringLiteral(" \"") + window->windowTitle() + QLatin1Char('"'));
    }

    // Only a reference, so the visitor must outlive this object. Both answerers are locals of
    // functions that received the visitor as a parameter.
    const WindowTour::Visit& visit_;
    QTimer timer_;
};

// Events are processed during the wait, so the game goes on running. It returns as soon as the
// condition holds, or false after 20 seconds.
bool ShownWhile(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kWaitMs);
}

// A key pressed in `window`, as a player's would arrive: to the widget with the keyboard focus
// there, or to the window itself when none of its widgets has it.
void Key(QWidget& window, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &window) {
        target = &window;
    }
    QTest::keyClick(target, key);
}

// Whether `widget` is the menu bar's own button for titles it has no room for, or its menu,
// which keeps whatever titles it once held.
bool InMenuBarExtension(const QWidget* widget) {
    const auto* button = qobject_cast<const QToolButton*>(widget);
    if (button != nullptr && button->objectName() == QLatin1String("qt_menubar_ext_button")) {
        return true;
    }
    // The menu is recognised by its parent bar's button pointing to it. Without a parent bar or
    // such a button, the answer is false.
    const auto* bar = qobject_cast<const QMenuBar*>(widget->parentWidget());
    const auto* extension =
        bar == nullptr ? nullptr
                       : bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    return extension != nullptr && widget == extension->menu();
}

}  // namespace

WindowTour::WindowTour() = default;
WindowTour::~WindowTour() = default;

// Only the first failure is kept, since later ones may just follow from it. The result is passed
// through so that calls can be chained with && or tested in an if.
bool WindowTour::Expect(bool holds, const QString& what) {
    if (!holds && failure_.isEmpty()) {
        failure_ = what;
    }
    return holds;
}

std::unique_ptr<MainFrm> WindowTour::Open() {
    // The score file's place holds a folder: loads give the default table, saves and Clears
    // fail with a message of the game's own.
    QDir(folder_.path()).mkpath(QStringLiteral("Corvella.ini"));
    // Every game starts solved but for the blank's stale corner.
    auto window = std::make_unique<MainFrm>(
        folder_.filePath(QStringLiteral("Corvella.ini")).toStdString(),
        std::make_unique<FakeClock>(), std::make_unique<SequenceRandom>());
    window->show();
    if (!Expect(QTest::qWaitForWindowExposed(window.get()),
                QStringLiteral("the main window shows"))) {
        return nullptr;
    }
    // A window manager activates a window it maps; on a bare X server nothing does, and no widget
    // has the keyboard focus until the window asks for it.
    window->activateWindow();
    if (!Expect(QTest::qWaitForWindowActive(window.get()),
                QStringLiteral("the main window becomes active"))) {
        return nullptr;
    }
    return window;
}

bool WindowTour::Run(const Visit& visit) {
    return Expect(folder_.isValid(), QStringLiteral("a temporary folder")) &&
           TourMainWindow(visit) && TourWins(visit);
}

bool WindowTour::TourMainWindow(const Visit& visit) {
    std::unique_ptr<MainFrm> window = Open();
    if (window == nullptr) {
        return false;
    }
    visit(window.get(), QStringLiteral("main window"));
    // Two moves from the goal: the hint's words name the moves to go, and the first hint of a
    // game says it will not rank.
    const auto tile = [&](int index) {
        return window->findChild<QWidget*>(QStringLiteral("Block%1").arg(index));
    };
    QTest::mouseClick(tile(14), Qt::LeftButton);
    QTest::mouseClick(tile(13), Qt::LeftButton);
    Key(*window, Qt::Key_F4);
    if (!Expect(ShownWhile([&] {
                    auto* words = window->findChild<QLabel*>(QStringLiteral("lblHint"));
                    return words != nullptr && words->isVisible();
                }),
                QStringLiteral("the hint's words"))) {
        return false;
    }
    visit(window.get(), QStringLiteral("main window with a hint"));
    Key(*window, Qt::Key_Escape);
    Key(*window, Qt::Key_F3);
    visit(window.get(), QStringLiteral("main window paused"));
    Key(*window, Qt::Key_F3);
    if (!TourMenus(*window, visit)) {
        return false;
    }
    ModalAnswerer answerer(visit);
    for (const char* item : {"mnuHelpKeys", "mnuHelpAbout", "mnuFileViewHS"}) {
        window->findChild<QAction*>(QLatin1String(item))->trigger();
    }
    return Expect(
        answerer.seen == QStringList({"message box", "message box", "high scores", "message box"}),
        QStringLiteral("the list of keys, the About box, the high scores and a failed "
                       "Clear; seen: ") +
            answerer.seen.join(QStringLiteral(", ")));
}

bool WindowTour::TourMenus(MainFrm& window, const Visit& visit) {
    for (QAction* title : window.menuBar()->actions()) {
        QMenu* menu = title->menu();
        // Unlike exec, popup returns at once, so the loop itself can wait for the menu, visit it
        // and hide it before the next. Each title must have a menu.
        menu->popup(window.mapToGlobal(window.menuBar()->actionGeometry(title).bottomLeft()));
        if (!Expect(QTest::qWaitForWindowExposed(menu),
                    QStringLiteral("the menu ") + title->text())) {
            return false;
        }
        visit(menu, QStringLiteral("menu ") + title->text());
        menu->hide();
    }
    return true;
}

bool WindowTour::TourWins(const Visit& visit) {
    for (const bool hinted : {false, true}) {
        std::unique_ptr<MainFrm> window = Open();
        if (window == nullptr) {
            return false;
        }
        const auto tile = [&](int index) {
            return window->findChild<QWidget*>(QStringLiteral("Block%1").arg(index));
        };
        QTest::mouseClick(tile(14), Qt::LeftButton);
        if (hinted) {
            Key(*window, Qt::Key_F4);
            if (!Expect(ShownWhile([&] { return window->CurrentGame().HintOnShow().has_value(); }),
                        QStringLiteral("a hint before the win"))) {
                return false;
            }
        }
        ModalAnswerer answerer(visit);
        QTest::mouseClick(tile(15), Qt::LeftButton);
        const QStringList expected =
            hinted ? QStringList{"message box", "message box", "high scores", "message box"}
                   : QStringList{"message box", "name prompt", "message box", "high scores",
                                 "message box"};
        if (!Expect(answerer.seen == expected, QStringLiteral("the windows of a won game; seen: ") +
                                                   answerer.seen.join(QStringLiteral(", ")))) {
            return false;
        }
    }
    return true;
}

// Gives one line per text, as object name, kind and text, leaving out empty ones. Line breaks
// become a visible backslash and n, so a two-line label still takes one line.
QStringList TextsOf(QWidget* window) {
    QStringList texts;
    const auto add = [&texts](const QObject* owner, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            texts << owner->objectName() + QLatin1Char(' ') + QLatin1String(what) +
                         QStringLiteral(": ") + QString(text).replace(QLatin1Char('\n'), "\\n");
        }
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window itself, whose own tooltip and actions are wanted too.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (InMenuBarExtension(widget)) {
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            add(label, "label", label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            add(button, "button", button->text());
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            add(box, "box", box->text());
        }
        add(widget, "tooltip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        for (QAction* action : widget->actions()) {
            add(action, "item", action->text());
            // An action without a tooltip of its own reports its text without the mnemonic mark.
            // So "&Keys" with the tooltip "Keys" adds no tooltip line.
            add(action, "item tooltip",
                action->toolTip() == QString(action->text()).remove(QLatin1Char('&'))
                    ? QString()
                    : action->toolTip());
        }
    }
    return texts;
}

// An empty list means failure, with the reason in failure; a tour that succeeds always has at
// least its "== " headings.
QStringList TourTexts(QString& failure) {
    WindowTour tour;
    QStringList texts;
    const bool done = tour.Run([&texts](QWidget* window, const QString& what) {
        texts << QStringLiteral("== ") + what;
        texts << TextsOf(window);
    });
    if (!done) {
        failure = tour.Failure();
        return {};
    }
    // The temporary folder's name differs from run to run and can appear in messages about the
    // score file; replacing it keeps outputs comparable.
    texts.replaceInStrings(tour.Folder(), QStringLiteral("<folder>"));
    return texts;
}

QStringList GameLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("corvella_*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // Cuts at the first underscore only, so corvella_pt_BR.qm would give pt_BR.
        languages << file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    }
    // Taking "en" out and putting it back in front makes it first and single, whether or not it
    // has a file.
    languages.removeOne(QStringLiteral("en"));
    languages.prepend(QStringLiteral("en"));
    return languages;
}

}  // namespace corvella::testing
