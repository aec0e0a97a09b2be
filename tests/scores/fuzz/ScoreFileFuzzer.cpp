// Feeds arbitrary bytes to the score-file reader. Whatever they are, the reader must come back
// with either the default table or a table it can save and read back unchanged (names trimmed of
// spaces, as saving does): every name one line of UTF-8 within the line limit.
#include <QBuffer>
#include <QByteArray>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ScoreFileFormat.h"
#include "ScoreTable.h"

namespace {

corvella::ScoreTable Read(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return corvella::ReadScoreTable(buffer);
}

bool IsUtf8(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !utf8.hasError();
}

void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using corvella::ScoreTable;
    const ScoreTable table = Read(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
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
    Require(Read(QByteArray::fromStdString(corvella::ScoreFileBytes(table))) == saved);
    return 0;
}
