#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

#include "Game.h"

namespace corvella {

// Every text the main window makes from the game's values, through Qt's translation (context
// "GameTexts"); the English texts are the sources. The window shows them verbatim.
class GameTexts {
    Q_DECLARE_TR_FUNCTIONS(GameTexts)

  public:
    // A tile's caption: its number, "1" to "15". The blank (0) has none.
    static QString TileCaption(int tile);
    // "Moves: " and the count in plain decimal; "Moves" before the first game.
    static QString MovesText(Phase phase, std::int64_t moves);
    // "Time: ", the whole minutes (no cap at an hour), ":" and the two-digit seconds: 3665
    // seconds show as "Time: 61:05". "Time" before the first game.
    static QString TimeText(Phase phase, std::int64_t seconds);
    // The widest texts the moves and time labels are made to fit: "Moves: 9999" and
    // "Time: 99:59".
    static QString WidestMovesText();
    static QString WidestTimeText();
    // The pause command: "&Resume" while paused, "&Pause" otherwise.
    static QString PauseCaption(Phase phase);
    // A hint's words: "Perfect play: 37 moves to go" ("Perfect play: 1 move to go" for one).
    static QString HintText(int movesToGo);
};

}  // namespace corvella
