// Corvella: the 4 x 4 sliding-tile puzzle. Opens the game's window and runs until it is closed.
#include <QApplication>

#include "MainFrm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvella"));
    QApplication::setDesktopFileName(QStringLiteral("corvella"));
    // The high scores live beside the executable, one file per installation.
    const QString scoreFile =
        QCoreApplication::applicationDirPath() + QStringLiteral("/Corvella.ini");
    corvella::MainFrm window(scoreFile.toStdString());
    window.show();
    return QApplication::exec();
}
