#include "BusyWhileWaiting.h"

#include <QApplication>

#include <memory>

#include "BusyInputFilter.h"

namespace corvella {

LockWaitSign BusyWhileWaiting() {
    // Shared by the copies of the sign, which one wait at a time goes through.
    auto filter = std::make_shared<std::unique_ptr<BusyInputFilter>>();
    return [filter](LockWait stage) {
        if (stage == LockWait::Ended) {
            filter->reset();
            QApplication::restoreOverrideCursor();
            return;
        }
        if (stage == LockWait::Began) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            *filter = std::make_unique<BusyInputFilter>();
        }
        QCoreApplication::processEvents();
    };
}

}  // namespace corvella
