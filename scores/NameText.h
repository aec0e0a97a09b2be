#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvella {

// The most characters (code points) a name typed or pasted into the name box may have.
inline constexpr std::size_t kMaxNameCharacters = 18;

// A submitted name made safe for the one line it gets in the score file: every line break and
// other control character (U+0000 to U+001F, U+007F to U+009F, U+2028, U+2029) becomes one space.
// Everything else is kept, surrounding spaces included.
std::string SanitizeName(std::string_view name);

// `name` without the space characters (U+0020 only) at its start and end; tabs and other blanks
// stay.
std::string TrimSpaces(std::string_view name);

// The text of an edit box and its cursor, both in UTF-16 code units.
struct NameEdit {
    std::u16string text;
    std::size_t cursor = 0;

    bool operator==(const NameEdit&) const = default;
};

// `edit` held to `maxChars` characters the way a length limit refuses input: the characters just
// before the cursor (the ones being typed or pasted) are dropped first, then any from the end. A
// surrogate pair counts as one character and is never split.
NameEdit FitNameEdit(NameEdit edit, std::size_t maxChars);

}  // namespace corvella
