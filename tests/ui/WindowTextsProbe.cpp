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
    corvella::testing::WindowTour tour;
    QStringList texts;
    const bool done = tour.Run([&texts](QWidget* window, const QString& what) {
        texts << QStringLiteral("== ") + what;
        texts << corvella::testing::TextsOf(window);
    });
    if (!done) {
        std::fprintf(stderr, "window_texts: %s\n", qPrintable(tour.Failure()));
        return 1;
    }
    texts.replaceInStrings(tour.Folder(), QStringLiteral("<folder>"));
    QTextStream(stdout) << texts.join(QLatin1Char('\n')) << '\n';
    return 0;
}
