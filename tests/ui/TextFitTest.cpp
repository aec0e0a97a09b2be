// Every text fits its control, in every language: the game's windows, rendered on the offscreen
// platform in the fonts they use, at the desktop's usual font size and at a much larger one, as
// a desktop theme with a larger system font sets it; and the moves and time labels hold their
// widest texts. Sizes come from each widget's own font, so the test holds with whatever fonts are
// installed; it fails where they would cut a text. A label's size is the one Qt's label layout
// asks for, not a measure of this test's own. Each window's title must show whole in the title
// bars of TitleBars.h, at the same two sizes.
// Every text is also drawn at least at the readable size of its script (see ReadableSizeOf).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QtMath>
#include <QtTest>

#include <initializer_list>
#include <memory>

#include "FittedLabel.h"
#include "GameTexts.h"
#include "ScoreTexts.h"
#include "TitleBars.h"
#include "Translations.h"
#include "TryWait.h"
#include "WindowTour.h"
#include "frmInputName.h"

using corvella::GameTexts;
using corvella::ScoreTexts;
using corvella::Translations;

namespace {

// How much larger than the usual size the large desktop font is, in points.
constexpr qreal kLargerBy = 7.0;

QString Describe(const QWidget* widget, const QString& text, QSize needs, QSize has) {
    return QStringLiteral("%1 '%2' needs %3 x %4 pixels, has %5 x %6")
        .arg(widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className())
                                            : widget->objectName(),
             text)
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

// The size Qt's own label layout asks for to show the label's text, frame, margin and indent
// included: for a label that wraps, its longest word's width and its height at its own width;
// for one that does not, its size hint.
QSize LaidOutSize(const QLabel* label) {
    if (label->wordWrap()) {
        return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
    }
    return label->sizeHint();
}

// The same for `text` in `font`, in a plain label framed, aligned and sized as `like`.
QSize LaidOutSize(const QLabel* like, const QString& text, const QFont& font) {
    QLabel probe;
    probe.setStyle(like->style());
    probe.setFrameStyle(like->frameStyle());
    probe.setLineWidth(like->lineWidth());
    probe.setMidLineWidth(like->midLineWidth());
    probe.setContentsMargins(like->contentsMargins());
    probe.setMargin(like->margin());
    probe.setIndent(like->indent());
    probe.setAlignment(like->alignment());
    probe.setWordWrap(like->wordWrap());
    probe.setTextFormat(like->textFormat());
    probe.setFont(font);
    probe.setText(text);
    probe.resize(like->size());
    return LaidOutSize(&probe);
}

bool Holds(const QWidget* widget, QSize needs) {
    return needs.width() <= widget->width() && needs.height() <= widget->height();
}

QStringList LabelMisfits(const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty()) {
        return {};
    }
    const QSize needs = LaidOutSize(label);
    if (Holds(label, needs)) {
        return {};
    }
    return {Describe(label, text, needs, label->size())};
}

QStringList ButtonMisfits(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault()) {
        option.features |= QStyleOptionButton::DefaultButton;
    }
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize needs = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        needs.rwidth() += button->iconSize().width() + 4;
    }
    if (needs.width() <= room.width() && needs.height() <= room.height()) {
        return {};
    }
    return {Describe(button, button->text(), needs, room.size())};
}

QStringList MenuBarMisfits(const QMenuBar* bar) {
    QStringList misfits;
    for (QAction* title : bar->actions()) {
        const QRect place = bar->actionGeometry(title);
        if (place.isEmpty() || !bar->rect().contains(place)) {
            misfits << Describe(bar, title->text(), place.size(), bar->size());
        }
    }
    const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    if (more != nullptr && more->isVisible()) {
        misfits << QStringLiteral("the menu bar hides titles behind its extension button");
    }
    return misfits;
}

QStringList MenuMisfits(QMenu* menu) {
    QStringList misfits;
    const QFontMetrics metrics = menu->fontMetrics();
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) {
            continue;
        }
        const QString shortcut = item->shortcut().toString(QKeySequence::NativeText);
        const int needs =
            metrics.horizontalAdvance(QString(item->text()).remove(QLatin1Char('&'))) +
            (shortcut.isEmpty() ? 0 : metrics.horizontalAdvance(shortcut));
        const QRect place = menu->actionGeometry(item);
        if (needs > place.width() || metrics.height() > place.height()) {
            misfits << Describe(menu, item->text(), QSize(needs, metrics.height()), place.size());
        }
    }
    return misfits;
}

// The smallest size a script stays readable at, in pixels, measured on one letter drawn in the
// label's own font (fallback face included): Latin, Cyrillic and Arabic need a capital (or alef)
// 7 pixels tall, as below that a capital is no longer told from a small letter nor a serif from
// a stroke; Han and kana need 12 pixels, below which the strokes of a kanji such as 記 run
// together.
struct ReadableSize {
    QString letter;
    int pixels;
};

ReadableSize ReadableSizeOf(const QString& text) {
    for (const QChar character : text) {
        switch (character.script()) {
            case QChar::Script_Han:
            case QChar::Script_Hiragana:
            case QChar::Script_Katakana:
                return {QStringLiteral("記"), 12};
            case QChar::Script_Cyrillic:
                return {QStringLiteral("Н"), 7};
            case QChar::Script_Arabic:
                return {QStringLiteral("ا"), 7};
            default:
                break;
        }
    }
    return {QStringLiteral("H"), 7};
}

// The text `text` shown in `font` by `widget` when it is drawn smaller than its script's readable
// size.
QStringList TooSmall(const QWidget* widget, const QString& text, const QFont& font) {
    if (text.trimmed().isEmpty()) {
        return {};
    }
    const ReadableSize readable = ReadableSizeOf(text);
    const int drawn = qCeil(QFontMetricsF(font).tightBoundingRect(readable.letter).height());
    if (drawn >= readable.pixels) {
        return {};
    }
    return {QStringLiteral("%1 '%2' draws %3 %4 pixels tall, needs %5")
                .arg(widget->objectName().isEmpty()
                         ? QLatin1String(widget->metaObject()->className())
                         : widget->objectName(),
                     text, readable.letter)
                .arg(drawn)
                .arg(readable.pixels)};
}

// Every text in `window` drawn below the readable size of its script.
QStringList Unreadable(QWidget* window) {
    QStringList unreadable;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            unreadable << TooSmall(label, label->text(), label->font());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            unreadable << TooSmall(button, button->text(), button->font());
        } else if (const auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* title : bar->actions()) {
                unreadable << TooSmall(bar, title->text(), bar->font());
            }
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* item : menu->actions()) {
                unreadable << TooSmall(menu, item->text(), menu->font());
            }
        }
    }
    return unreadable;
}

// Every text in `window` that is wider or taller than the room its control gives it.
QStringList Misfits(QWidget* window) {
    QStringList misfits;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            misfits << LabelMisfits(label);
        } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            misfits << ButtonMisfits(button);
        } else if (const auto* bar = qobject_cast<QMenuBar*>(widget)) {
            misfits << MenuBarMisfits(bar);
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            misfits << MenuMisfits(menu);
        }
    }
    return misfits;
}

// The labels of `names` in `window` that show a smaller font than the window's own.
QStringList Shrunk(const QWidget* window, std::initializer_list<const char*> names) {
    QStringList shrunk;
    for (const char* name : names) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(name));
        if (label->font() != label->parentWidget()->font()) {
            shrunk << QLatin1String(name) + QStringLiteral(" shrank at the usual size");
        }
    }
    return shrunk;
}

// The labels of `names` in `window` that do not show the font of the first of them: labels that
// stand together and must read alike.
QStringList Unalike(const QWidget* window, std::initializer_list<const char*> names) {
    QStringList unalike;
    const auto* first = window->findChild<QLabel*>(QLatin1String(*names.begin()));
    for (const char* name : names) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(name));
        if (label->font() != first->font()) {
            unalike << QStringLiteral("%1 shows %2 pt, %3 %4 pt")
                           .arg(QLatin1String(name))
                           .arg(label->font().pointSizeF())
                           .arg(first->objectName())
                           .arg(first->font().pointSizeF());
        }
    }
    return unalike;
}

// The moves and time labels of the main window `window` must hold their widest texts, "Moves:
// 9999" and "Time: 99:59", in the font they show, and show one font; that font is the window's
// own unless the window's own cannot hold both (a larger desktop font, a wide one such as a
// monospace fallback, or a language's longer word).
QStringList CountMisfits(QWidget* window) {
    QStringList misfits;
    bool ownHoldsBoth = true;
    for (const char* name : {"lblMoves", "lblTime"}) {
        auto* label = window->findChild<QLabel*>(QLatin1String(name));
        const QString widest = QLatin1String(name) == QLatin1String("lblMoves")
                                   ? GameTexts::WidestMovesText()
                                   : GameTexts::WidestTimeText();
        const QSize needs = LaidOutSize(label, widest, label->font());
        if (!Holds(label, needs)) {
            misfits << Describe(label, widest, needs, label->size());
        }
        ownHoldsBoth =
            ownHoldsBoth && Holds(label, LaidOutSize(label, widest, label->parentWidget()->font()));
    }
    const auto* moves = window->findChild<QLabel*>(QStringLiteral("lblMoves"));
    if (ownHoldsBoth && moves->font() != moves->parentWidget()->font()) {
        misfits << QStringLiteral("the counts shrank though the window's font fits");
    }
    return misfits + Unalike(window, {"lblMoves", "lblTime"});
}
}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();

    void everyLanguageHasAFontForItsScript_data();
    void everyLanguageHasAFontForItsScript();
    void everyWindowFitsItsTexts_data();
    void everyWindowFitsItsTexts();
    void everyTextIsDrawnReadably_data();
    void everyTextIsDrawnReadably();
    void aTextBelowItsScriptsReadableSizeIsFound();
    void everyNamePromptFits_data();
    void everyNamePromptFits();
    void aFittedLabelShrinksOnlyAsFarAsItMust();
    void fittedLabelsSharingASizeTakeTheTightestFit();

  private:
    void UseFont(bool large);

    QFont usual_;
};

void TextFitTest::initTestCase() {
    usual_ = QApplication::font();
}

void TextFitTest::cleanup() {
    QApplication::setFont(usual_);
}

void TextFitTest::UseFont(bool large) {
    QFont font = usual_;
    if (large) {
        font.setPointSizeF(usual_.pointSizeF() + kLargerBy);
    }
    QApplication::setFont(font);
}

void TextFitTest::everyWindowFitsItsTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("large");
    for (const QString& language : corvella::testing::GameLanguages()) {
        const QByteArray name = language.toUtf8();
        QTest::addRow("%s, usual font", name.constData()) << language << false;
        QTest::addRow("%s, large font", name.constData()) << language << true;
    }
}

void TextFitTest::everyLanguageHasAFontForItsScript_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : corvella::testing::GameLanguages()) {
        QTest::newRow(language.toUtf8().constData()) << language;
    }
}

// The fit is measured in the fonts that draw the texts: without a font for a language's script
// its texts would be measured as the boxes drawn in place of missing glyphs.
void TextFitTest::everyLanguageHasAFontForItsScript() {
    QFETCH(QString, language);
    const QLocale locale(language);
    QFontDatabase::WritingSystem script = QFontDatabase::Latin;
    if (locale.script() == QLocale::CyrillicScript) {
        script = QFontDatabase::Cyrillic;
    } else if (locale.script() == QLocale::ArabicScript) {
        script = QFontDatabase::Arabic;
    } else if (locale.language() == QLocale::Japanese) {
        script = QFontDatabase::Japanese;
    } else if (locale.language() == QLocale::Chinese) {
        script = QFontDatabase::SimplifiedChinese;
    }
    QVERIFY2(!QFontDatabase::families(script).isEmpty(),
             qPrintable(QStringLiteral("no font draws %1: scripts/setup installs one (for "
                                       "Japanese, fonts-vlgothic; for Chinese, "
                                       "fonts-wqy-microhei)")
                            .arg(QLocale(language).nativeLanguageName())));
}

void TextFitTest::everyWindowFitsItsTexts() {
    QFETCH(QString, language);
    QFETCH(bool, large);
    UseFont(large);
    const Translations translations{QLocale(language)};
    corvella::testing::WindowTour tour;
    QStringList misfits;
    QStringList visited;
    const bool done = tour.Run([&](QWidget* window, const QString& what) {
        visited << what;
        QStringList found = Misfits(window);
        found << corvella::testing::TitleMisfits(window, large ? kLargerBy : 0.0);
        if (what == QLatin1String("main window")) {
            found << CountMisfits(window);
        }
        // The high-score window's line of the counts keeps its font in English, as drawn; a
        // longer word ("Movimientos: 58") may make it smaller, the whole line alike.
        if (what.startsWith(QLatin1String("high scores"))) {
            if (!large && language == "en") {
                found << Shrunk(window, {"Labels0", "You0", "You1"});
            }
            found << Unalike(window, {"Labels0", "You0", "You1"});
        }
        for (const QString& misfit : found) {
            misfits << what + QStringLiteral(": ") + misfit;
        }
    });
    QVERIFY2(done, qPrintable(tour.Failure()));
    QVERIFY2(visited.size() >= 18, qPrintable(visited.join(QLatin1Char('\n'))));
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TextFitTest::everyTextIsDrawnReadably_data() {
    everyWindowFitsItsTexts_data();
}

// Every text of every window is drawn at least at its script's readable size, in every language,
// at the usual desktop font and at a larger one, which grows the windows with it. Chinese and
// Japanese are laid out at their own larger size; the Spanish and French words of the high-score
// window's line of the player's game are short enough to fit it at a readable size.
void TextFitTest::everyTextIsDrawnReadably() {
    QFETCH(QString, language);
    QFETCH(bool, large);
    UseFont(large);
    const Translations translations{QLocale(language)};
    corvella::testing::WindowTour tour;
    QStringList unreadable;
    const bool done = tour.Run([&](QWidget* window, const QString& what) {
        for (const QString& text : Unreadable(window)) {
            unreadable << what + QStringLiteral(": ") + text;
        }
    });
    QVERIFY2(done, qPrintable(tour.Failure()));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
}

// The check itself: a Latin label at 5 pixels and a kanji label at 10 are found, and the same
// labels at a readable size are not.
void TextFitTest::aTextBelowItsScriptsReadableSizeIsFound() {
    QWidget window;
    auto* latin = new QLabel(QStringLiteral("Movimientos: 12"), &window);
    auto* kanji = new QLabel(QStringLiteral("今回の記録:"), &window);
    QFont small = window.font();
    small.setPixelSize(6);
    latin->setFont(small);
    small.setPixelSize(10);
    kanji->setFont(small);
    QCOMPARE(Unreadable(&window).size(), 2);
    QFont readable = window.font();
    readable.setPixelSize(11);
    latin->setFont(readable);
    readable.setPixelSize(14);
    kanji->setFont(readable);
    QCOMPARE(Unreadable(&window), QStringList());
}

void TextFitTest::everyNamePromptFits_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : corvella::testing::GameLanguages()) {
        QTest::newRow(language.toUtf8().constData()) << language;
    }
}

void TextFitTest::everyNamePromptFits() {
    QFETCH(QString, language);
    const Translations translations{QLocale(language)};
    corvella::frmInputName dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("lblMessage"));
    QStringList misfits;
    for (std::uint8_t moves = 0; moves <= 3; ++moves) {
        for (std::uint8_t time = 0; time <= 3; ++time) {
            if (moves == 0 && time == 0) {
                continue;
            }
            message->setText(ScoreTexts::NameMessage({moves, time}));
            misfits << LabelMisfits(message);
        }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
}

void TextFitTest::aFittedLabelShrinksOnlyAsFarAsItMust() {
    QWidget parent;
    corvella::FittedLabel label(QStringLiteral("Moves: 9999"), &parent);
    label.setGeometry(0, 0, 89, 17);
    label.setFrameShape(QFrame::Box);
    label.ShowText(QStringLiteral("Moves: 12"));
    QCOMPARE(label.font(), parent.font());
    // The desktop's font grows while the window is open: the label follows its parent there, and
    // no further than fits.
    UseFont(true);
    TRY_COMPARE(parent.font().pointSizeF(), QApplication::font().pointSizeF());
    TRY_VERIFY(label.font().pointSizeF() < parent.font().pointSizeF());
    // As Qt lays a label out, the text shown and the widest one fit; half a point larger, the
    // widest no longer does.
    const QString widest = QStringLiteral("Moves: 9999");
    QCOMPARE(LabelMisfits(&label), QStringList());
    QVERIFY(Holds(&label, LaidOutSize(&label, widest, label.font())));
    QFont larger = label.font();
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    QVERIFY(!Holds(&label, LaidOutSize(&label, widest, larger)));
    QCOMPARE(label.size(), QSize(89, 17));
    UseFont(false);
    TRY_COMPARE(label.font().pointSizeF(), usual_.pointSizeF());
}

void TextFitTest::fittedLabelsSharingASizeTakeTheTightestFit() {
    QWidget parent;
    corvella::FittedLabel moves(QStringLiteral("Movimientos: 9999"), &parent);
    corvella::FittedLabel time(QStringLiteral("Tiempo: 99:59"), &parent);
    corvella::FittedLabel alone(QStringLiteral("Movimientos: 9999"), &parent);
    for (corvella::FittedLabel* label : {&moves, &time, &alone}) {
        label->setGeometry(0, 0, 89, 17);
        label->setFrameShape(QFrame::Box);
    }
    corvella::FittedLabel::ShareOneSize({&moves, &time});
    moves.ShowText(QStringLiteral("Movimientos: 12"));
    time.ShowText(QStringLiteral("Tiempo: 0:05"));
    alone.ShowText(QStringLiteral("Movimientos: 12"));
    // The long word alone needs a smaller size; the short one, which would fit as it is, shows
    // the same.
    QVERIFY(alone.font().pointSizeF() < parent.font().pointSizeF());
    QCOMPARE(moves.font(), alone.font());
    QCOMPARE(time.font(), alone.font());
    // A new text or a new desktop font fits the pair again, still as one.
    time.ShowText(QStringLiteral("Tiempo: 1:05"));
    QCOMPARE(time.font(), moves.font());
    UseFont(true);
    TRY_COMPARE(parent.font().pointSizeF(), QApplication::font().pointSizeF());
    TRY_VERIFY(alone.font().pointSizeF() < parent.font().pointSizeF());
    TRY_COMPARE(moves.font(), alone.font());
    TRY_COMPARE(time.font(), alone.font());
    QCOMPARE(LabelMisfits(&moves), QStringList());
    QCOMPARE(LabelMisfits(&time), QStringList());
}

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
