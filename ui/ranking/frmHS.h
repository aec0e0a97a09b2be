#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

#include "HeldClose.h"
#include "ScoreStore.h"
#include "ScoreTable.h"

class QLabel;
class QCloseEvent;
class QPaintEvent;
class QPushButton;

namespace corvella {

class FittedLabel;

// The high-score window: the three best games by moves on the left, the three best by time on
// the right, and under the title the current game's moves and time texts. Modal and fixed in
// size. OK, Enter and Esc close it; Clear resets the score file and shows the reloaded table, and
// does nothing while a Clear is already running; a close asked for meanwhile waits for it.
class frmHS final : public QDialog {
    Q_OBJECT

  public:
    // The main window's moves text and time text, shown after "Your Scores:".
    struct YourScores {
        QString movesText;
        QString timeText;
    };
    using YourScoresSource = std::function<YourScores()>;

    // `scoreFile` is what Clear resets; `yourScores` is asked each time the window fills.
    frmHS(const ScoreStore& scoreFile, YourScoresSource yourScores, QWidget* parent = nullptr);

    // Fills the window from `table`, centres it on the screen and shows it modally; returns once
    // it has been closed.
    void ShowScores(const ScoreTable& table);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A close asked for while Clear runs is carried out once it is done.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildHeadings();
    // The labels of one place (row 0 to 2) in both tables.
    void BuildPlace(int row);
    void Fill(const ScoreTable& table);
    void OnClear();

    const ScoreStore& scoreFile_;
    YourScoresSource yourScores_;
    // The scale its layout was made at (TextScale), which its rules are drawn at too.
    qreal scale_;
    std::array<QLabel*, 6> hsMoves_{};
    std::array<QLabel*, 6> hsTime_{};
    std::array<QLabel*, 6> hsNames_{};
    std::array<FittedLabel*, 2> you_{};
    QPushButton* cmdExit_ = nullptr;
    QPushButton* cmdClearHS_ = nullptr;
    // Clear, one at a time (it may wait for the score file, with events going on), with a close
    // asked for meanwhile held until it is done.
    HeldClose clearing_{this};
};

}  // namespace corvella
