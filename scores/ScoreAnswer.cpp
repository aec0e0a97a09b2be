#include "ScoreAnswer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "ScoreFileFormat.h"

namespace corvella {

namespace {

using Kind = FailureReason::Kind;

// Each reason's word in an answer. A kind missing here is sent as "system", with its errno.
constexpr std::array<std::pair<Kind, std::string_view>, 7> kKindWords{{
    {Kind::System, "system"},
    {Kind::Busy, "busy"},
    {Kind::NotRegularFile, "not-regular-file"},
    {Kind::CannotLock, "cannot-lock"},
    {Kind::LeftoverInTheWay, "leftover-in-the-way"},
    {Kind::LinkNotFollowed, "link-not-followed"},
    {Kind::HardLinked, "hard-linked"},
}};

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// A whole decimal integer, optionally negative, within [low, high].
template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text, Integer low, Integer high) {
    Integer value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// Takes the next line of `bytes`, without its LF; nothing when there is no LF.
std::optional<std::string_view> TakeLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

// "MOVES TIME" of an entry, each in the signed 16-bit range.
std::optional<std::pair<std::int16_t, std::int16_t>> ParseCounts(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    constexpr std::int16_t low = INT16_MIN;
    constexpr std::int16_t high = INT16_MAX;
    const auto moves = ParseInteger<std::int16_t>(line.substr(0, space), low, high);
    const auto time = ParseInteger<std::int16_t>(line.substr(space + 1), low, high);
    if (!moves || !time) {
        return std::nullopt;
    }
    return std::pair(*moves, *time);
}

std::optional<ScoreTable> ParseTable(std::string_view bytes) {
    ScoreTable table;
    for (int index = 1; index <= ScoreTable::kEntries; ++index) {
        const std::optional<std::string_view> counts = TakeLine(bytes);
        const auto parsed = counts ? ParseCounts(*counts) : std::nullopt;
        const std::optional<std::string_view> name = TakeLine(bytes);
        if (!parsed || !name || name->size() > kMaxScoreLineBytes) {
            return std::nullopt;
        }
        table.Entry(index) = {parsed->first, parsed->second, std::string(*name)};
    }
    return bytes.empty() ? std::optional(table) : std::nullopt;
}

std::optional<FailureReason> ParseFailure(std::string_view line, std::string_view rest) {
    const std::size_t space = line.find(' ');
    const std::optional<std::string_view> file = TakeLine(rest);
    if (space == std::string_view::npos || !file || !rest.empty() ||
        file->size() > kMaxScoreLineBytes) {
        return std::nullopt;
    }
    const auto word = std::find_if(kKindWords.begin(), kKindWords.end(), [&](const auto& entry) {
        return entry.second == line.substr(0, space);
    });
    const std::optional<int> error = ParseInteger<int>(line.substr(space + 1), 0, 4095);
    if (word == kKindWords.end() || !error) {
        return std::nullopt;
    }
    return FailureReason{word->first, *error, std::string(*file)};
}

}  // namespace

std::string TableAnswerBytes(const ScoreTable& table) {
    std::string bytes = "ok\n";
    for (int index = 1; index <= ScoreTable::kEntries; ++index) {
        const HSEntry& entry = table.Entry(index);
        const std::string name = entry.Name.substr(0, kMaxScoreLineBytes);
        bytes += std::to_string(entry.Moves) + ' ' + std::to_string(entry.Time) + '\n' +
                 OneLine(name) + '\n';
    }
    return bytes;
}

std::string FailureAnswerBytes(const FailureReason& reason) {
    const auto word = std::find_if(kKindWords.begin(), kKindWords.end(),
                                   [&](const auto& entry) { return entry.first == reason.kind; });
    const std::string_view kind = word != kKindWords.end() ? word->second : "system";
    return "failed " + std::string(kind) + ' ' + std::to_string(reason.error) + '\n' +
           OneLine(reason.file.substr(0, kMaxScoreLineBytes)) + '\n';
}

std::optional<std::variant<ScoreTable, FailureReason>> ParseScoreAnswer(std::string_view bytes) {
    const std::optional<std::string_view> first = TakeLine(bytes);
    if (!first || bytes.size() > kMaxScoreAnswerBytes) {
        return std::nullopt;
    }
    if (*first == "ok") {
        if (std::optional<ScoreTable> table = ParseTable(bytes)) {
            return *std::move(table);
        }
        return std::nullopt;
    }
    constexpr std::string_view kFailed = "failed ";
    if (first->starts_with(kFailed)) {
        if (std::optional<FailureReason> reason =
                ParseFailure(first->substr(kFailed.size()), bytes)) {
            return *std::move(reason);
        }
    }
    return std::nullopt;
}

}  // namespace corvella
