#include "frmInputName.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "AppIcon.h"
#include "DialogFont.h"
#include "MirrorPlaces.h"
#include "NameLengthValidator.h"
#include "PlainLabel.h"
#include "ScoreFileFormat.h"
#include "ScoreTexts.h"
#include "TextScale.h"
#include "TitleBar.h"
#include "Twips.h"

namespace corvella {

frmInputName::frmInputName(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("You Got a Highscore!"));
    setWindowIcon(AppIcon());
    // It can still be resized.
    setWindowFlags(TitleAndCloseOnly(Qt::Dialog));
    setMinimumWidth(TitleBarWidth(windowTitle()));  // wider where a translation's title needs it
    resize(TwipSize(3810, 1770));
    setFont(ScaledToText(DialogFont()));

    lblMessage_ = MakePlainLabel(this, TwipRect(120, 120, 3615, 495), QString(),
                                 QStringLiteral("lblMessage"), Qt::AlignLeft | Qt::AlignTop);
    lblMessage_->setWordWrap(true);
    //: Opens the quotation that the name box and the closing quotation mark end
    MakePlainLabel(this, TwipRect(120, 840, 975, 255), tr("\"My name is:"),
                   QStringLiteral("Label1"));

    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->setAccessibleName(tr("My name is"));
    txtName_->setGeometry(TwipRect(1080, 840, 2535, 285));
    txtName_->setValidator(new NameLengthValidator(kMaxNameCharacters, txtName_));
    // The default name is data the score file may keep, the same in every language.
    txtName_->setText(QStringLiteral("Made by: Vessimo"));
    txtName_->selectAll();  // typing replaces it, Enter alone keeps it
    txtName_->setFocus();

    //: The closing quotation mark after the name box
    MakePlainLabel(this, TwipRect(3600, 840, 135, 255), tr("\""), QStringLiteral("Label2"));

    cmdOK_ = new QPushButton(tr("Submit Name"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(TwipRect(1178, 1320, 1455, 375));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmInputName::OnSubmit);
    MirrorPlaces(this);  // right to left, the name follows its label leftwards
}

std::string frmInputName::GetName(Places HSPos) {
    lblMessage_->setText(ScoreTexts::NameMessage(HSPos));
    exec();
    return enteredName_;
}

void frmInputName::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // no cancel button: Esc does not close the window
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmInputName::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The places were mirrored for the size the prompt was built at; the first showing has no
    // size before it.
    if (event->oldSize().isValid()) {
        KeepPlacesFromTheRight(this, event->size().width() - event->oldSize().width());
    }
}

void frmInputName::OnSubmit() {
    enteredName_ = SanitizeName(txtName_->text().toStdString());
    accept();
}

}  // namespace corvella
