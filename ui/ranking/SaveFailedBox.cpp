#include "SaveFailedBox.h"

#include <QPushButton>

#include "GameTitle.h"
#include "ScoreTexts.h"
#include "ShowMessage.h"

namespace corvella {

SaveFailedBox::SaveFailedBox(QWidget* parent, const ScoreFileFailure& failure)
    : QMessageBox(QMessageBox::Warning, GameTitle(), ScoreTexts::RetryMessage(failure),
                  QMessageBox::NoButton, parent),
      tryAgain_(addButton(ScoreTexts::TryAgainButton(), QMessageBox::AcceptRole)) {
    setObjectName(QStringLiteral("SaveFailedBox"));
    setTextFormat(Qt::PlainText);
    tryAgain_->setObjectName(QStringLiteral("cmdTryAgain"));
    QPushButton* giveUp = addButton(ScoreTexts::GiveUpButton(), QMessageBox::RejectRole);
    giveUp->setObjectName(QStringLiteral("cmdGiveUp"));
    setDefaultButton(tryAgain_);
    setEscapeButton(giveUp);
    KeepMessageWide(*this);
}

FailedSaveChoice SaveFailedBox::Ask() {
    exec();
    return clickedButton() == tryAgain_ ? FailedSaveChoice::TryAgain : FailedSaveChoice::GiveUp;
}

}  // namespace corvella
