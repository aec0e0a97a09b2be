// Feeds arbitrary bytes to the score-file reader. Whatever they are, the reader must come back
// with either the default table or a table it can save and read back unchanged (names trimmed of
// spaces, as saving does): every name one line of UTF-8 within the line limit. Whether a name is
// UTF-8 is asked of the C library's converter, not of the reader's own check.
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ScoreFileFormat.h"
#include "ScoreTable.h"

namespace {

bool IsUtf8(const std::string& text) {
    static const iconv_t toUtf32 = iconv_open("UTF-32LE", "UTF-8");
    std::string in = text;
    std::vector<char> out(in.size() * 4 + 4);
    char* inAt = in.data();
    char* outAt = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    iconv(toUtf32, nullptr, nullptr, nullptr, nullptr);
    return iconv(toUtf32, &inAt, &inLeft, &outAt, &outLeft) != static_cast<std::size_t>(-1) &&
           inLeft == 0;
}

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using corvella::ScoreTable;
    const ScoreTable table =
        corvella::ParseScoreTable(std::string_view(reinterpret_cast<const char*>(data), size));
    if (table == ScoreTable::Default()) {
        return 0;
    }
    ScoreTable saved = table;
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        std::string& name = saved.Entry(i).Name;
        Require(IsUtf8(name));
        Require(name.size() <= corvella::kMaxScoreLineBytes);
        Require(name.find('\n') == std::string::npos);
        name = corvella::TrimSpaces(name);
    }
    Require(corvella::ParseScoreTable(corvella::ScoreFileBytes(table)) == saved);
    return 0;
}
