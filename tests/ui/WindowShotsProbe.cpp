// Takes a picture of every window of the game's tour, in the language the game chooses at start-up
// from the system's locale, for a person who reads that language to judge the texts in place:
// FOLDER/NN <what it shows>.png, each window as its platform draws it, without the title bar,
// and FOLDER/texts.txt with every text the tour shows (titles and tooltips included).
//   window_shots FOLDER [POINTS]   (QT_QPA_PLATFORM=offscreen will do; QT_SCALE_FACTOR=2 for 2x)
// POINTS makes the desktop's font that many points larger, as a theme with a larger system font
// does (the fit test tries 7).
// Not a test: a tool for looking at the translations.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QTextStream>
#include <QWidget>

#include <cstdio>

#include "Translations.h"
#include "WindowTour.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bool isNumber = true;
    const qreal points = argc == 3 ? QString::fromLocal8Bit(argv[2]).toDouble(&isNumber) : 0.0;
    if ((argc != 2 && argc != 3) || !isNumber || points < 0.0) {
        std::fprintf(stderr, "usage: window_shots FOLDER [POINTS]\n");
        return 2;
    }
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() + points);
    QApplication::setFont(font);
    const corvella::Translations translations;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    QFile texts(folder.filePath(QStringLiteral("texts.txt")));
    if (!texts.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "window_shots: cannot write %s\n", qPrintable(texts.fileName()));
        return 1;
    }
    QTextStream out(&texts);
    int shown = 0;
    QStringList unsaved;
    corvella::testing::WindowTour tour;
    const bool done = tour.Run([&](QWidget* window, const QString& what) {
        ++shown;
        const QString name =
            QStringLiteral("%1 %2.png").arg(shown, 2, 10, QLatin1Char('0')).arg(what);
        if (!window->grab().save(folder.filePath(QString(name).replace(QLatin1Char('/'), u'-')))) {
            unsaved << name;
        }
        out << "== " << name << " (title: " << window->windowTitle() << ")\n"
            << corvella::testing::TextsOf(window).join(QLatin1Char('\n')) << '\n';
    });
    if (!done) {
        std::fprintf(stderr, "window_shots: %s\n", qPrintable(tour.Failure()));
        return 1;
    }
    if (!unsaved.isEmpty()) {
        std::fprintf(stderr, "window_shots: cannot write %s\n",
                     qPrintable(unsaved.join(QStringLiteral(", "))));
        return 1;
    }
    return 0;
}
