#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QEvent;

namespace corvella {

// A label of a fixed layout whose text must never be cut, whatever font the desktop chose: it
// shows its text in the font it inherits or, where that would not fit its place (a desktop font
// larger than the layout was drawn for), in the largest smaller size that fits. The size is
// fitted to the widest text the label is expected to show, so it does not change as the text
// does; a text wider still makes it smaller again. Its place keeps its size. Labels that stand
// together may share one size, so that they read alike.
class FittedLabel final : public QLabel {
    Q_OBJECT

  public:
    // `widest` is the widest text the label is expected to show, such as "Moves: 9999"; with
    // none, the size is fitted to each text alone.
    explicit FittedLabel(const QString& widest, QWidget* parent = nullptr);

    // Shows `text` in the size fitted to it and to the widest text.
    void ShowText(const QString& text);

    // Makes `labels`, children of one parent, read alike: each shows the size the tightest of
    // them fits, so a longer text in one makes them all smaller together.
    static void ShareOneSize(const QList<FittedLabel*>& labels);

  protected:
    // A new size, frame or parent fits the text again.
    bool event(QEvent* event) override;
    // So does a new font of the parent's, such as a new desktop font.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchParent();
    // Fits the label, and every label it shares its size with, again.
    void Fit();
    // The largest size of the parent's font in which this label alone fits.
    QFont FittedFont() const;
    bool Fits(const QFont& font) const;

    QString widest_;
    // The labels sharing one size, this one among them; none when it is fitted alone.
    std::shared_ptr<QList<QPointer<FittedLabel>>> group_;
};

}  // namespace corvella
