#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameHost.h"

namespace corvella::testing {

// Records each call a won game makes, in order; an optional hook runs inside the "You won!"
// message, where the real message box would spin its event loop.
class RecordingHost final : public GameHost {
  public:
    void ShowWonMessage() override {
        calls.push_back("ShowWonMessage");
        if (whileMessageOpen) {
            whileMessageOpen();
        }
    }
    void GameFinished() override { calls.push_back("GameFinished"); }

    std::vector<std::string> calls;
    std::function<void()> whileMessageOpen;
};

}  // namespace corvella::testing
