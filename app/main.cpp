// Corvella: the 4 x 4 sliding-tile puzzle. Opens the game's window and runs until it is closed.
#include <QApplication>

#include "MainFrm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvella"));
    QApplication::setDesktopFileName(QStringLiteral("corvella"));
    corvella::MainFrm window;
    window.show();
    return QApplication::exec();
}
