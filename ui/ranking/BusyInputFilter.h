#pragma once

#include <QObject>

namespace corvella {

// While it lives, the application's windows take no input, as a busy program's: mouse, keyboard,
// touch and tablet events, and the shortcuts keys would set off, are dropped. Everything else goes
// on (painting, timers, a request to close a window), so the windows stay drawn and a close still
// reaches its window, which may hold it until its work is done.
class BusyInputFilter final : public QObject {
  public:
    BusyInputFilter();
    ~BusyInputFilter() override;
    BusyInputFilter(const BusyInputFilter&) = delete;
    BusyInputFilter& operator=(const BusyInputFilter&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvella
