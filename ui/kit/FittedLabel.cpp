#include "FittedLabel.h"

#include <QApplication>
#include <QEvent>

#include "ShrinkToFit.h"
#include "TextExtent.h"

namespace corvella {

namespace {

// A font's size in the unit it is given in: points, or pixels for a font sized in pixels.
qreal SizeOf(const QFont& font) {
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

}  // namespace

FittedLabel::FittedLabel(const QString& widest, QWidget* parent) : QLabel(parent), widest_(widest) {
    WatchParent();
}

void FittedLabel::ShowText(const QString& text) {
    setText(text);
    Fit();
}

bool FittedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ParentAboutToChange && parentWidget() != nullptr) {
        parentWidget()->removeEventFilter(this);
    }
    const bool handled = QLabel::event(event);
    switch (event->type()) {
        case QEvent::ParentChange:
            WatchParent();
            Fit();
            break;
        case QEvent::Resize:
            Fit();
            break;
        default:
            break;
    }
    return handled;
}

bool FittedLabel::eventFilter(QObject* watched, QEvent* event) {
    // The parent's font is the one fitted from; a label with a fitted font of its own no longer
    // follows it by itself.
    if (watched == parentWidget() && event->type() == QEvent::FontChange) {
        Fit();
    }
    return QLabel::eventFilter(watched, event);
}

void FittedLabel::WatchParent() {
    if (parentWidget() != nullptr) {
        parentWidget()->installEventFilter(this);
    }
}

bool FittedLabel::Fits(const QFont& font) const {
    const QRect room =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    // Measured as a label measures its text: without centring, whose halving rounds.
    const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    for (const QString& shown : {widest_, text()}) {
        const QSize size = TextExtent(font, shown, flags);
        if (size.width() > room.width() || size.height() > room.height()) {
            return false;
        }
    }
    return true;
}

QFont FittedLabel::FittedFont() const {
    // The font the label would have of itself: its parent's, or the application's.
    return ShrinkToFit(
        parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this),
        [this](const QFont& tried) { return Fits(tried); });
}

void FittedLabel::Fit() {
    QFont font = FittedFont();
    const QList<QPointer<FittedLabel>> members =
        group_ ? *group_ : QList<QPointer<FittedLabel>>{this};
    for (const QPointer<FittedLabel>& member : members) {
        if (member != nullptr && member != this) {
            const QFont theirs = member->FittedFont();
            if (SizeOf(theirs) < SizeOf(font)) {
                font = theirs;
            }
        }
    }
    for (const QPointer<FittedLabel>& member : members) {
        if (member != nullptr && font != member->font()) {
            member->setFont(font);
        }
    }
}

void FittedLabel::ShareOneSize(const QList<FittedLabel*>& labels) {
    auto group = std::make_shared<QList<QPointer<FittedLabel>>>();
    for (FittedLabel* label : labels) {
        group->append(label);
        label->group_ = group;
    }
    if (!labels.isEmpty()) {
        labels.first()->Fit();
    }
}

}  // namespace corvella
