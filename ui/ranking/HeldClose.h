#pragma once

#include <functional>

class QCloseEvent;
class QWidget;

namespace corvella {

// A window's work on the score file, run with the window's close held: the work may wait for the
// file's lock with events going on, and a close asked for meanwhile is refused, remembered and
// carried out once the work is done. One piece of work runs at a time.
class HeldClose {
  public:
    explicit HeldClose(QWidget* window);

    // Runs `work`, then the close asked for meanwhile; does nothing while work is running.
    void Run(const std::function<void()>& work);
    // For the window's closeEvent: true when the close is held (the event is then ignored).
    bool Holds(QCloseEvent* event);
    // The player has asked to close the window during the work running now.
    bool CloseWanted() const;

  private:
    QWidget* window_;
    bool running_ = false;
    bool closeWanted_ = false;
};

}  // namespace corvella
