#include "NamePrompt.h"

#include <array>

namespace corvella {

namespace {

std::string PlaceWord(std::uint8_t place) {
    static constexpr std::array<const char*, 3> kWords = {"1rst", "2nd", "3rd"};
    return kWords.at(place - 1u);
}

}  // namespace

std::optional<NamePrompt> PromptFor(PlaceHit movesHit, PlaceHit timeHit) {
    if (movesHit.Found && timeHit.Found) {
        return NamePrompt{"moves AND time",
                          PlaceWord(movesHit.Place) + " and " + PlaceWord(timeHit.Place)};
    }
    if (movesHit.Found) {
        return NamePrompt{"moves", PlaceWord(movesHit.Place)};
    }
    if (timeHit.Found) {
        return NamePrompt{"time", PlaceWord(timeHit.Place)};
    }
    return std::nullopt;
}

std::string NameMessage(const std::string& HSFor, const std::string& HSPos) {
    return "You got the " + HSPos + " place for " + HSFor + "! And your name is...";
}

}  // namespace corvella
