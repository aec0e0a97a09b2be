#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace corvella {

Translations::Translations(const QLocale& locale) {
    // Qt's first, so the game's own texts are looked up before them.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    if (game_.load(locale, QStringLiteral("corvella"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(&game_);
    }
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&game_);
    QCoreApplication::removeTranslator(&qt_);
}

}  // namespace corvella
