#include "HeldClose.h"

#include <QCloseEvent>
#include <QWidget>

namespace corvella {

HeldClose::HeldClose(QWidget* window) : window_(window) {}

void HeldClose::Run(const std::function<void()>& work) {
    if (running_) {
        return;
    }
    running_ = true;
    work();
    running_ = false;
    if (closeWanted_) {
        closeWanted_ = false;
        window_->close();
    }
}

bool HeldClose::Holds(QCloseEvent* event) {
    if (!running_) {
        return false;
    }
    closeWanted_ = true;
    event->ignore();
    return true;
}

bool HeldClose::CloseWanted() const {
    return closeWanted_;
}

}  // namespace corvella
