#include "BusyInputFilter.h"

#include <QCoreApplication>
#include <QEvent>

namespace corvella {

BusyInputFilter::BusyInputFilter() {
    QCoreApplication::instance()->installEventFilter(this);
}

BusyInputFilter::~BusyInputFilter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool BusyInputFilter::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken as the focused widget's own key, so no shortcut goes off; the key itself is then
        // dropped with the rest of the input.
        event->accept();
        return true;
    }
    return event->isInputEvent() || event->type() == QEvent::Shortcut;
}

}  // namespace corvella
