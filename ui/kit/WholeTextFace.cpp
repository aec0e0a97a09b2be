#include "WholeTextFace.h"

#include <QFontDatabase>
#include <QLocale>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace corvella {

namespace {

// Spaces and invisible marks (such as a right-to-left mark) need no glyph of their own.
bool NeedsGlyph(char32_t character) {
    const QChar::Category category = QChar::category(character);
    return !QChar::isSpace(character) && category != QChar::Other_Format &&
           category != QChar::Other_Control;
}

bool Draws(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    if (!face.isValid()) {
        return false;
    }
    for (const char32_t character : text.toUcs4()) {
        if (NeedsGlyph(character) && !face.supportsCharacter(character)) {
            return false;
        }
    }
    return true;
}

bool HasScript(const QString& text, std::initializer_list<QChar::Script> scripts) {
    for (const char32_t character : text.toUcs4()) {
        if (std::find(scripts.begin(), scripts.end(), QChar::script(character)) != scripts.end()) {
            return true;
        }
    }
    return false;
}

// The faces tried first. Japanese is told from Chinese by its kana or, for kanji alone, by the
// locale the game speaks (QLocale(), as the translation is chosen); the proportional VL PGothic
// comes before the fixed-pitch VL Gothic fontconfig would pick.
QStringList PreferredFaces(const QString& text) {
    const QStringList japanese = {QStringLiteral("VL PGothic"), QStringLiteral("Noto Sans CJK JP")};
    const QStringList chinese = {QStringLiteral("WenQuanYi Micro Hei"),
                                 QStringLiteral("Noto Sans CJK SC")};
    if (HasScript(text, {QChar::Script_Hiragana, QChar::Script_Katakana})) {
        return japanese;
    }
    if (HasScript(text, {QChar::Script_Han})) {
        return QLocale().language() == QLocale::Japanese ? japanese + chinese : chinese + japanese;
    }
    return {QStringLiteral("DejaVu Sans")};
}

bool HasBold(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
        return QFontDatabase::weight(family, style) >= QFont::DemiBold;
    });
}

QFont InFace(QFont font, const QString& family) {
    font.setFamilies({family});
    if (font.bold() && !HasBold(family)) {
        font.setBold(false);
    }
    return font;
}

}  // namespace

QFont WholeTextFace(QFont font, const QString& text) {
    if (Draws(font, text)) {
        return font;
    }
    QStringList candidates = PreferredFaces(text);
    candidates << QFontDatabase::families();
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family) && Draws(InFace(font, family), text)) {
            return InFace(font, family);
        }
    }
    return font;
}

}  // namespace corvella
