// Corvella: the 4 x 4 sliding-tile puzzle. Opens the game's window and runs until it is closed.
#include <QApplication>

#include "GameTitle.h"
#include "MainFrm.h"
#include "ScoreFilePath.h"
#include "ScoreStoreChoice.h"
#include "Translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(corvella::GameTitle());
    QApplication::setDesktopFileName(QStringLiteral("corvella"));
    // The desktop's language, where the game has it; English otherwise.
    const corvella::Translations translations;
    // The high scores live beside the executable, one file per installation; the package's
    // shared table is kept by its score helper.
    corvella::MainFrm window(corvella::ChooseScoreStore(corvella::ScoreFilePath()));
    window.show();
    return QApplication::exec();
}
