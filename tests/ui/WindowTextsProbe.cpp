// Prints every text the game's windows show, one a line, in the language the game chooses at
// start-up from the system's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): the tour of
// WindowTour, under the translations start-up loads. The score file's folder reads <folder>.
// Exit status 1, with the reason on standard error, when the tour did not go as it should.
#include <QApplication>
#include <QTextStream>

#include <cstdio>

#include "Translations.h"
#include "WindowTour.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const corvella::Translations translations;
    QString failure;
    const QStringList texts = corvella::testing::TourTexts(failure);
    if (texts.isEmpty()) {
        std::fprintf(stderr, "window_texts: %s\n", qPrintable(failure));
        return 1;
    }
    QTextStream(stdout) << texts.join(QLatin1Char('\n')) << '\n';
    return 0;
}
