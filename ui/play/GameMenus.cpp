#include "GameMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "GameTexts.h"

namespace corvella {

GameMenus::GameMenus(QMainWindow* window, const Game& game) : QObject(window), window_(window) {
    BuildFileMenu();
    BuildGameMenu();
    BuildHelpMenu();
    Show(game);
}

QAction* GameMenus::AddItem(QMenu* menu, const QString& text, const char* name,
                            QKeySequence shortcut) {
    QAction* item = menu->addAction(text);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

void GameMenus::BuildFileMenu() {
    QMenu* mnuFile = window_->menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QAction* mnuFileViewHS = AddItem(mnuFile, tr("&View Highscores"), "mnuFileViewHS");
    connect(mnuFileViewHS, &QAction::triggered, this, &GameMenus::viewHighscores);
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileSpace"));
    mnuFileExit_ = AddItem(mnuFile, tr("E&xit"), "mnuFileExit", Qt::CTRL | Qt::Key_Q);
    connect(mnuFileExit_, &QAction::triggered, window_, &QWidget::close);
}

void GameMenus::BuildGameMenu() {
    QMenu* mnuGame = window_->menuBar()->addMenu(tr("&Game"));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuGameNew_ = AddItem(mnuGame, tr("&New Game"), "mnuGameNew", Qt::Key_F2);
    connect(mnuGameNew_, &QAction::triggered, this, &GameMenus::newGame);
    mnuGamePause_ = AddItem(mnuGame, QString(), "mnuGamePause", Qt::Key_F3);
    connect(mnuGamePause_, &QAction::triggered, this, &GameMenus::togglePause);
    mnuGame->addSeparator()->setObjectName(QStringLiteral("mnuGameSpaceII"));
    mnuGameUndo_ = AddItem(mnuGame, tr("&Undo Last Move"), "mnuGameUndo", Qt::CTRL | Qt::Key_Z);
    connect(mnuGameUndo_, &QAction::triggered, this, &GameMenus::undo);
    mnuGameHint_ = AddItem(mnuGame, tr("&Hint"), "mnuGameHint", Qt::Key_F4);
    const QString hintTip = tr("Best next move; a hinted game is not ranked");
    mnuGameHint_->setStatusTip(hintTip);
    mnuGameHint_->setToolTip(hintTip);
    mnuGame->setToolTipsVisible(true);
    connect(mnuGameHint_, &QAction::triggered, this, &GameMenus::hint);
}

void GameMenus::BuildHelpMenu() {
    QMenu* mnuHelp = window_->menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpKeys_ = AddItem(mnuHelp, tr("&Keyboard Shortcuts"), "mnuHelpKeys", Qt::Key_F1);
    connect(mnuHelpKeys_, &QAction::triggered, this,
            [this] { ShowKeyboardShortcuts(window_, Titles(), Keys()); });
    QAction* mnuHelpAbout = AddItem(mnuHelp, tr("&About Corvella"), "mnuHelpAbout");
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { ShowAbout(window_); });
}

void GameMenus::Show(const Game& game) {
    mnuGamePause_->setText(GameTexts::PauseCaption(game.CurrentPhase()));
    mnuGamePause_->setEnabled(game.PauseEnabled());
    mnuGameUndo_->setEnabled(game.UndoEnabled());
    mnuGameHint_->setEnabled(game.HintEnabled());
}

QStringList GameMenus::Titles() const {
    QStringList titles;
    for (const QAction* menu : window_->menuBar()->actions()) {
        titles << menu->text();
    }
    return titles;
}

ShortcutKeys GameMenus::Keys() const {
    return {mnuGameNew_->shortcut(),  mnuGamePause_->shortcut(), mnuGameHint_->shortcut(),
            mnuGameUndo_->shortcut(), mnuHelpKeys_->shortcut(),  mnuFileExit_->shortcut()};
}

}  // namespace corvella
