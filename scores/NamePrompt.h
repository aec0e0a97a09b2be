#pragma once

#include <optional>
#include <string>

#include "PlaceHit.h"

namespace corvella {

// What the name dialog is told about the places a game took: HSFor is "moves", "time" or
// "moves AND time"; HSPos the place word ("1rst", "2nd", "3rd"), in the combined case followed by
// " and " and the time place's word.
struct NamePrompt {
    std::string HSFor;
    std::string HSPos;

    bool operator==(const NamePrompt&) const = default;
};

// The prompt for the places found, or nothing when the game took no place.
std::optional<NamePrompt> PromptFor(PlaceHit movesHit, PlaceHit timeHit);

// The name dialog's message: "You got the " HSPos " place for " HSFor "! And your name is...".
std::string NameMessage(const std::string& HSFor, const std::string& HSPos);

}  // namespace corvella
