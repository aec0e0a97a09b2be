#pragma once

#include <QDialog>

#include <string>

#include "ScoreTable.h"

class QKeyEvent;
class QResizeEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvella {

// The small window that congratulates the player on a high score and asks for a name; one per
// prompt. The name box starts with "Made by: Vessimo" selected and takes 18 characters; Enter
// submits it. There is no cancel: the close box gives an empty name and Esc does nothing.
class frmInputName final : public QDialog {
    Q_OBJECT

  public:
    explicit frmInputName(QWidget* parent = nullptr);

    // Shows "You got the <places> place for <what>! And your name is..." (ScoreTexts), worded
    // from the places the game took, and waits until the window is closed. Returns the submitted
    // name with line breaks and other control characters made spaces (not trimmed), or "" when the
    // window was closed with its close box.
    std::string GetName(Places HSPos);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void OnSubmit();

    QLabel* lblMessage_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    std::string enteredName_;
};

}  // namespace corvella
