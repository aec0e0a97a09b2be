#pragma once

#include <QMessageBox>

#include "SaveUntilSettled.h"
#include "ScoreFileFailure.h"

class QPushButton;
class QWidget;

namespace corvella {

// The choice a won game's failed save leaves, in a modal box over `parent` titled like the game's
// other messages: the failure, as plain text, and that the game is kept, with "Try Again" (the
// default: Enter) and "Give Up" (Esc, or the close box).
class SaveFailedBox : public QMessageBox {
    Q_OBJECT

  public:
    SaveFailedBox(QWidget* parent, const ScoreFileFailure& failure);

    // Shows the box until the player answers it. Closed in any other way, it counts as given up.
    FailedSaveChoice Ask();

  private:
    QPushButton* tryAgain_;
};

}  // namespace corvella
