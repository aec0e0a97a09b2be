// The game follows the desktop's text size: under a desktop font larger than the usual 9 points
// its own windows (the main window, the high-score window and the name prompt) grow by the
// ratio of the two fonts, their places and fonts alike, and every count label keeps the size it
// is drawn at; at the usual font they keep the layout they have always had, to the pixel.
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "TitleBar.h"
#include "WindowTour.h"

namespace {

// How much larger than the usual size the large desktop font is, in points.
constexpr qreal kLargerBy = 7.0;
// The desktop font size the layouts are drawn for.
constexpr qreal kUsualPoints = 9.0;

// The windows the game lays out itself; message boxes and menus are laid out by Qt, which
// already sizes them from the desktop's font.
bool LaidOutByTheGame(const QString& what) {
    return what.startsWith(QLatin1String("main window")) ||
           what.startsWith(QLatin1String("high scores")) ||
           what.startsWith(QLatin1String("name prompt"));
}

// A window's layout: its size, the size of its laid-out area (the main window's below its menu
// bar, whose height is Qt's), and the place of every named label, button and text box in it.
struct Layout {
    QSize window;
    QSize area;
    QMap<QString, QRect> places;
    QMap<QString, qreal> points;
    // The width its title needs in a title bar, whose buttons keep their size.
    int titleWidth = 0;
};

Layout LayoutOf(QWidget* window) {
    Layout layout;
    layout.window = window->size();
    layout.titleWidth = corvella::TitleBarWidth(window->windowTitle());
    // The main window's area is centred below its menu bar, in a window as wide as the menu
    // titles need; its places are measured from the area's corner.
    const auto* main = qobject_cast<QMainWindow*>(window);
    QWidget* area = main != nullptr ? main->centralWidget()->layout()->itemAt(0)->widget() : window;
    layout.area = area->size();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty() ||
            widget->objectName().startsWith(QLatin1String("qt_")) ||
            !(qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
              qobject_cast<QLineEdit*>(widget))) {
            continue;
        }
        layout.places.insert(widget->objectName(),
                             QRect(widget->mapTo(area, QPoint(0, 0)), widget->size()));
        layout.points.insert(widget->objectName(), widget->font().pointSizeF());
    }
    return layout;
}

// Every laid-out window of a tour, by what it shows, under the application's present font.
QMap<QString, Layout> TourLayouts(QString& failure) {
    QMap<QString, Layout> layouts;
    corvella::testing::WindowTour tour;
    const bool done = tour.Run([&](QWidget* window, const QString& what) {
        if (LaidOutByTheGame(what)) {
            layouts.insert(what, LayoutOf(window));
        }
    });
    if (!done) {
        failure = tour.Failure();
    }
    return layouts;
}

// The tour's name for the first window of `kind`: the main window with its hint's words (every
// label of it on show), the high-score window or the name prompt, with its title.
QString KindKey(const QMap<QString, Layout>& layouts, const char* kind) {
    for (const QString& what : layouts.keys()) {
        if (what.startsWith(QLatin1String(kind))) {
            return what;
        }
    }
    return {};
}

// Whether `after` is `before` grown by `ratio`, within the rounding of each to whole pixels.
bool Grown(qreal before, qreal after, qreal ratio) {
    return std::abs(after - before * ratio) <= 0.5 + ratio / 2;
}
bool Grown(QSize before, QSize after, qreal ratio) {
    return Grown(before.width(), after.width(), ratio) &&
           Grown(before.height(), after.height(), ratio);
}
bool Grown(QRect before, QRect after, qreal ratio) {
    return Grown(before.x(), after.x(), ratio) && Grown(before.y(), after.y(), ratio) &&
           Grown(before.size(), after.size(), ratio);
}

// Whether a window's laid-out area grew by `ratio`. A window made wider than its layout for its
// title at the usual font is as wide as the wider of its layout, grown, and its title.
bool AreaGrown(const Layout& before, const Layout& after, qreal ratio) {
    if (before.area.width() > before.titleWidth) {
        return Grown(before.area, after.area, ratio);
    }
    int layoutRight = 0;
    for (const QRect& place : after.places) {
        layoutRight = std::max(layoutRight, place.right() + 1);
    }
    return Grown(before.area.height(), after.area.height(), ratio) &&
           after.area.width() >= std::max(after.titleWidth, layoutRight) &&
           after.area.width() <= before.area.width() * ratio + 0.5 + ratio / 2;
}

// The hint's words are boxed to their text's own width, which a font's hinting makes a few
// hundredths narrower or wider at another size than the ratio says.
bool SizedByItsText(const QString& name) {
    return name == QLatin1String("lblHint");
}
bool GrownAsText(QRect before, QRect after, qreal ratio) {
    const auto near = [ratio](int from, int to, int span) {
        return std::abs(to - from * ratio) <= 0.5 + ratio / 2 + 0.04 * span * ratio;
    };
    return near(before.x(), after.x(), before.width()) &&
           near(before.y(), after.y(), before.height()) &&
           near(before.width(), after.width(), before.width()) &&
           near(before.height(), after.height(), before.height());
}

QString Show(QRect place) {
    return QStringLiteral("%1,%2 %3 x %4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height());
}

// Each laid-out window as drawn at the usual font: its size and its laid-out area's.
struct DrawnWindow {
    const char* kind;
    QSize window;
    QSize area;
};
const DrawnWindow kDrawnWindows[] = {
    {"high scores", {369, 401}, {369, 401}},
    {"main window with a hint", {226, 284}, {226, 265}},
    {"name prompt", {295, 118}, {295, 118}},
};

// The place of each of their labels, buttons and boxes as drawn, and its font size in points.
struct DrawnPlace {
    const char* kind;
    const char* name;
    QRect place;
    qreal points;
};
const DrawnPlace kDrawnPlaces[] = {
    {"high scores", "HSMoves0", {80, 128, 89, 17}, 8},
    {"high scores", "HSMoves1", {80, 208, 89, 17}, 8},
    {"high scores", "HSMoves2", {80, 288, 89, 17}, 8},
    {"high scores", "HSMoves3", {256, 152, 89, 17}, 8},
    {"high scores", "HSMoves4", {256, 232, 89, 17}, 8},
    {"high scores", "HSMoves5", {256, 312, 89, 17}, 8},
    {"high scores", "HSNames0", {72, 176, 105, 17}, 8},
    {"high scores", "HSNames1", {72, 256, 105, 17}, 8},
    {"high scores", "HSNames2", {72, 336, 105, 17}, 8},
    {"high scores", "HSNames3", {248, 176, 105, 17}, 8},
    {"high scores", "HSNames4", {248, 256, 105, 17}, 8},
    {"high scores", "HSNames5", {248, 336, 105, 17}, 8},
    {"high scores", "HSTime0", {80, 152, 89, 17}, 8},
    {"high scores", "HSTime1", {80, 232, 89, 17}, 8},
    {"high scores", "HSTime2", {80, 312, 89, 17}, 8},
    {"high scores", "HSTime3", {256, 128, 89, 17}, 8},
    {"high scores", "HSTime4", {256, 208, 89, 17}, 8},
    {"high scores", "HSTime5", {256, 288, 89, 17}, 8},
    {"high scores", "Label1", {8, 8, 353, 41}, 18},
    {"high scores", "Labels0", {8, 64, 65, 17}, 8},
    {"high scores", "Labels1", {8, 96, 169, 25}, 12},
    {"high scores", "Labels2", {192, 96, 169, 25}, 12},
    {"high scores", "Labels3", {16, 128, 73, 17}, 8},
    {"high scores", "Labels4", {16, 208, 73, 17}, 8},
    {"high scores", "Labels5", {16, 288, 73, 17}, 8},
    {"high scores", "Labels6", {192, 128, 73, 17}, 8},
    {"high scores", "Labels7", {192, 208, 73, 17}, 8},
    {"high scores", "Labels8", {192, 288, 73, 17}, 8},
    {"high scores", "You0", {80, 64, 57, 17}, 8},
    {"high scores", "You1", {144, 64, 57, 17}, 8},
    {"high scores", "cmdClearHS", {264, 368, 97, 25}, 8},
    {"high scores", "cmdExit", {8, 368, 241, 25}, 8},
    {"main window with a hint", "Block0", {16, 56, 49, 49}, 14.25},
    {"main window with a hint", "Block1", {64, 56, 49, 49}, 14.25},
    {"main window with a hint", "Block10", {112, 152, 49, 49}, 14.25},
    {"main window with a hint", "Block11", {160, 152, 49, 49}, 14.25},
    {"main window with a hint", "Block12", {16, 200, 49, 49}, 14.25},
    {"main window with a hint", "Block13", {64, 200, 49, 49}, 14.25},
    {"main window with a hint", "Block14", {112, 200, 49, 49}, 14.25},
    {"main window with a hint", "Block15", {160, 200, 49, 49}, 14.25},
    {"main window with a hint", "Block2", {112, 56, 49, 49}, 14.25},
    {"main window with a hint", "Block3", {160, 56, 49, 49}, 14.25},
    {"main window with a hint", "Block4", {16, 104, 49, 49}, 14.25},
    {"main window with a hint", "Block5", {64, 104, 49, 49}, 14.25},
    {"main window with a hint", "Block6", {112, 104, 49, 49}, 14.25},
    {"main window with a hint", "Block7", {160, 104, 49, 49}, 14.25},
    {"main window with a hint", "Block8", {16, 152, 49, 49}, 14.25},
    {"main window with a hint", "Block9", {64, 152, 49, 49}, 14.25},
    {"main window with a hint", "lblHint", {9, 164, 206, 34}, 8},
    {"main window with a hint", "lblMoves", {16, 16, 89, 17}, 9},
    {"main window with a hint", "lblPaused", {8, 108, 209, 40}, 18},
    {"main window with a hint", "lblPausedHelp", {8, 152, 209, 28}, 11},
    {"main window with a hint", "lblTime", {120, 16, 89, 17}, 9},
    {"name prompt", "Label1", {8, 56, 65, 17}, 8},
    {"name prompt", "Label2", {240, 56, 9, 17}, 8},
    {"name prompt", "cmdOK", {79, 88, 97, 25}, 8},
    {"name prompt", "lblMessage", {8, 8, 241, 33}, 8},
    {"name prompt", "txtName", {72, 56, 169, 19}, 8},
};

}  // namespace

class TextSizeTest final : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void theUsualFontKeepsTheLayoutAsDrawn();
    void aLargerFontGrowsEveryWindowByItsRatio();

  private:
    QFont usual_;
};

void TextSizeTest::initTestCase() {
    usual_ = QApplication::font();
}

void TextSizeTest::cleanup() {
    QApplication::setFont(usual_);
}

void TextSizeTest::theUsualFontKeepsTheLayoutAsDrawn() {
    QCOMPARE(usual_.pointSizeF(), kUsualPoints);
    QString failure;
    const QMap<QString, Layout> layouts = TourLayouts(failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QStringList moved;
    for (const DrawnWindow& drawn : kDrawnWindows) {
        const Layout layout = layouts.value(KindKey(layouts, drawn.kind));
        if (layout.window != drawn.window || layout.area != drawn.area) {
            moved << QStringLiteral("%1 is %2 x %3 (area %4 x %5)")
                         .arg(QLatin1String(drawn.kind))
                         .arg(layout.window.width())
                         .arg(layout.window.height())
                         .arg(layout.area.width())
                         .arg(layout.area.height());
        }
    }
    for (const DrawnPlace& drawn : kDrawnPlaces) {
        const Layout layout = layouts.value(KindKey(layouts, drawn.kind));
        const QString name = QLatin1String(drawn.name);
        const QRect place = layout.places.value(name);
        if (place != drawn.place || layout.points.value(name) != drawn.points) {
            moved << QStringLiteral("%1 %2 is at %3,%4 %5 x %6 in %7 points")
                         .arg(QLatin1String(drawn.kind), name)
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(layout.points.value(name));
        }
    }
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
}

void TextSizeTest::aLargerFontGrowsEveryWindowByItsRatio() {
    QString failure;
    const QMap<QString, Layout> drawn = TourLayouts(failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QFont large = usual_;
    large.setPointSizeF(usual_.pointSizeF() + kLargerBy);
    QApplication::setFont(large);
    const QMap<QString, Layout> grown = TourLayouts(failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(grown.keys(), drawn.keys());
    const qreal ratio = large.pointSizeF() / kUsualPoints;
    QStringList misgrown;
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        const Layout& after = grown[it.key()];
        if (!AreaGrown(*it, after, ratio)) {
            misgrown << it.key() + QStringLiteral(": the window is %1 x %2 from %3 x %4")
                                       .arg(after.area.width())
                                       .arg(after.area.height())
                                       .arg(it->area.width())
                                       .arg(it->area.height());
        }
        for (auto place = it->places.cbegin(); place != it->places.cend(); ++place) {
            const QString where = it.key() + QStringLiteral(": ") + place.key();
            const QRect moved = after.places.value(place.key());
            if (!(SizedByItsText(place.key()) ? GrownAsText(*place, moved, ratio)
                                              : Grown(*place, moved, ratio))) {
                misgrown << where +
                                QStringLiteral(" is at %1 from %2").arg(Show(moved), Show(*place));
            }
            // Every font grows alike, the count labels' included: none is made smaller to fit.
            if (!qFuzzyCompare(after.points.value(place.key()),
                               it->points.value(place.key()) * ratio)) {
                misgrown << where + QStringLiteral(" is drawn at %1 points")
                                        .arg(after.points.value(place.key()));
            }
        }
    }
    QVERIFY2(misgrown.isEmpty(), qPrintable(misgrown.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TextSizeTest)
#include "TextSizeTest.moc"
