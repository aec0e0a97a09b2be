#pragma once

namespace corvella {

// What a won game asks of the world around the engine; the main window implements it.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Shows "You won!" and returns once the player has closed it. The board already shows the
    // winning move and the game is still running, so the clock goes on while the message is open.
    virtual void ShowWonMessage() = 0;
    // Runs once the game is frozen in its won state: ranking and the high-score view.
    virtual void GameFinished() = 0;
};

}  // namespace corvella
