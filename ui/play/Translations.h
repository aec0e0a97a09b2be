#pragma once

#include <QFont>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace corvella {

// Puts the game in the language of `locale` for as long as it lives. The game's own texts come
// from the translations built into the program (so the executable speaks every language wherever
// it is copied); Qt's (standard buttons, the name box's menu) from the system's Qt translations,
// where they are installed. Where there is no translation, the English the texts are written in
// stays. QLocale() is the system's locale, which Qt reads from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG. The application lays its windows out in the direction the language is written (Arabic
// right to left) from the moment the translation is installed. Japanese is drawn in the
// proportional VL PGothic where the desktop's font has no kana or kanji, rather than the
// fixed-pitch face fontconfig would pick; Chinese and Japanese windows are laid out as at a
// desktop font of at least 11.5 points, where every kanji is readable. Needs the application
// object.
class Translations {
  public:
    explicit Translations(const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

  private:
    // The application's font for a language written in kanji or hanzi.
    void SetFont(const QLocale& locale);

    QTranslator game_;
    QTranslator qt_;
    // The application's font before a Chinese or Japanese font was set, and the font set.
    std::optional<QFont> before_;
    QFont set_;
};

}  // namespace corvella
