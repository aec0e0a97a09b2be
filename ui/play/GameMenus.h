#pragma once

#include <QObject>

#include "Game.h"
#include "HelpDialogs.h"

class QAction;
class QMainWindow;
class QMenu;

namespace corvella {

// The main window's File, Game and Help menus on its menu bar, each item named after its control
// (mnuGameNew, ...) and given its shortcut. The game's commands come out as signals; Exit closes
// the window, and the list of keys and the About box open from Help on their own.
class GameMenus final : public QObject {
    Q_OBJECT

  public:
    // Builds the menus onto `window`'s menu bar, their items as `game` allows them.
    GameMenus(QMainWindow* window, const Game& game);

    // The Game menu's items as `game` allows them: the pause item's caption, and whether Pause,
    // Undo and Hint can be chosen.
    void Show(const Game& game);

  signals:
    void viewHighscores();
    void newGame();
    void togglePause();
    void undo();
    void hint();

  private:
    void BuildFileMenu();
    void BuildGameMenu();
    void BuildHelpMenu();
    QAction* AddItem(QMenu* menu, const QString& text, const char* name,
                     QKeySequence shortcut = {});
    // The menu bar's titles, mnemonics included, and the items' shortcuts, for the list of keys.
    QStringList Titles() const;
    ShortcutKeys Keys() const;

    QMainWindow* window_;
    QAction* mnuFileExit_ = nullptr;
    QAction* mnuGameNew_ = nullptr;
    QAction* mnuGamePause_ = nullptr;
    QAction* mnuGameUndo_ = nullptr;
    QAction* mnuGameHint_ = nullptr;
    QAction* mnuHelpKeys_ = nullptr;
};

}  // namespace corvella
