#include "GameTexts.h"

#include "MinutesSeconds.h"

namespace corvella {

QString GameTexts::TileCaption(int tile) {
    return tile == 0 ? QString() : QString::number(tile);
}

QString GameTexts::MovesText(Phase phase, std::int64_t moves) {
    if (phase == Phase::NotStarted) {
        return tr("Moves");
    }
    return tr("Moves: %1").arg(moves);
}

QString GameTexts::TimeText(Phase phase, std::int64_t seconds) {
    if (phase == Phase::NotStarted) {
        return tr("Time");
    }
    //: %1 is the time: the whole minutes, a colon and the seconds in two digits, as in 1:05
    return tr("Time: %1").arg(QString::fromStdString(MinutesSeconds(seconds)));
}

QString GameTexts::WidestMovesText() {
    return MovesText(Phase::Running, 9999);
}

QString GameTexts::WidestTimeText() {
    return TimeText(Phase::Running, 99 * 60 + 59);
}

QString GameTexts::PauseCaption(Phase phase) {
    return phase == Phase::Paused ? tr("&Resume") : tr("&Pause");
}

QString GameTexts::HintText(int movesToGo) {
    // One move to go has a text of its own, so English reads right with no translation loaded;
    // the count's other forms are the translations' to choose.
    if (movesToGo == 1) {
        return tr("Perfect play: 1 move to go");
    }
    //: %n is how many moves a perfect player still needs, always more than one
    return tr("Perfect play: %n moves to go", nullptr, movesToGo);
}

}  // namespace corvella
