#include "Translations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLibraryInfo>

#include <algorithm>

#include "TextScale.h"

namespace corvella {

namespace {

// Qt lays every window out in the direction that the loaded translation gives this text, "RTL"
// for a language written right to left and "LTR" for the others, whenever a translation is
// installed or removed. The game's own translations say it, so Arabic is mirrored even where
// Qt's own translations are not installed; the mark keeps the text in every translation file.
//: "LTR" where the language is written left to right, "RTL" where it is written right to left
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The desktop font size below which Chinese and Japanese are laid out as at this one: the
// windows grow with it as with a larger desktop font, so that the dialogs' smaller font, too,
// draws a kanji at least 12 pixels tall, where the strokes stay apart.
constexpr qreal kReadableHanPoints = 11.5;

bool WrittenInHan(const QLocale& locale) {
    return locale.language() == QLocale::Japanese || locale.language() == QLocale::Chinese;
}

}  // namespace

Translations::Translations(const QLocale& locale) {
    // Qt's first, so the game's own texts are looked up before them.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    if (game_.load(locale, QStringLiteral("corvella"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&game_);
        if (WrittenInHan(locale)) {
            SetFont(locale);
        }
    }
}

// For Japanese, VL PGothic follows the desktop's own face in the font's list of families, so it
// draws only what the desktop's face cannot, before fontconfig's fallback would pick the
// fixed-pitch VL Gothic. Chinese and Japanese are drawn at least at their readable size.
void Translations::SetFont(const QLocale& locale) {
    before_ = QApplication::font();
    QStringList families =
        before_->families().isEmpty() ? QStringList{before_->family()} : before_->families();
    if (locale.language() == QLocale::Japanese) {
        families << QStringLiteral("VL PGothic");
    }
    // The families and the size alone: the rest stays the desktop's.
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(std::max(DesktopPoints(), kReadableHanPoints));
    QApplication::setFont(font);
    set_ = QApplication::font();
}

Translations::~Translations() {
    // A desktop font chosen meanwhile stays.
    if (before_ && QApplication::font() == set_) {
        QApplication::setFont(*before_);
    }
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
}

}  // namespace corvella
