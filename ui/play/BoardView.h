#pragma once

#include <QFrame>
#include <QTimer>
#include <array>
#include <optional>

#include "Game.h"
#include "ShownHint.h"

class QLabel;

namespace corvella {

class TileButton;

// The board: the green frame (`Frame1`) with the sixteen tiles (`Block0` to `Block15`), the paused
// board's two lines and the hint's words (`lblHint`). It draws a Game as it is given and turns
// presses into signals; it decides nothing. While the hint's words show, a press anywhere in the
// window asks for them to go, as does their running out of time.
// The board is laid out larger under a larger desktop font (TextScale, read when it is made); the
// paused board's lines and the hint's words follow the desktop's font size, within the board.
class BoardView final : public QFrame {
    Q_OBJECT

  public:
    // The board at `place` in its parent; it shows a game from the first Show on.
    BoardView(QRect place, QWidget* parent = nullptr);

    // Draws `game`: each tile's caption, whether it shows and takes presses, the paused board's
    // lines, the hint's mark and words, and the busy cursor while a hint is awaited.
    void Show(const Game& game);

  signals:
    void tilePressed(int index);
    // The hint's words have been on show long enough, or the player pressed in the window.
    void hintWordsDone();

  protected:
    // Also sizes the paused board's lines and the hint's words again for a new desktop font.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTiles();
    void BuildPausedText();
    // Sizes and places the paused board's two lines for the desktop's font.
    void FitPausedText();
    // The same, and the hint's words while they show.
    void FitToDesktopFont();
    // `pixels` as drawn at the usual desktop font, at the scale the board was made at.
    int AtScale(int pixels) const;
    // The hint's words, made the first time a hint shows.
    QLabel* HintLabel();

    void ShowTiles(const Game& game);
    // Marks the hinted tile, with its moves to go as its tip, and shows or hides the words.
    void ShowHint(const std::optional<ShownHint>& hint, int blank);
    void ShowHintWords(const ShownHint& hint, int blank);
    void PlaceHintWords(const ShownHint& hint, int blank);
    // Where the words go in their present font; empty when they fit nowhere.
    QRect HintPlace(const ShownHint& hint, int blank);
    void HideHintWords();
    // The busy cursor, once a search has run for a noticeable while.
    void ShowSearching(bool searching);

    // The scale the board was laid out at (TextScale): its tiles and the room its texts get.
    qreal scale_;
    std::array<TileButton*, Game::kCells> block_{};
    QLabel* lblPaused_ = nullptr;
    QLabel* lblPausedHelp_ = nullptr;
    QLabel* lblHint_ = nullptr;
    // Runs out a few seconds after each showing of the hint's words starts.
    QTimer* hintWordsTimer_ = nullptr;
    // The showing of the words on screen (ShownHint::wordsShowing), 0 while none.
    int wordsShowing_ = 0;
    // The hint and blank the words were last placed for, to place them again in a new font.
    ShownHint wordsHint_;
    int wordsBlank_ = 0;
    QTimer busyTimer_;
    bool searching_ = false;
};

}  // namespace corvella
