#include "GameTexts.h"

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
    //: %1 is the whole minutes, %2 the seconds (always two digits)
    return tr("Time: %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString GameTexts::PauseCaption(Phase phase) {
    return phase == Phase::Paused ? tr("&Resume") : tr("&Pause");
}

}  // namespace corvella
