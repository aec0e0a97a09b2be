#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace corvella {

class MainFrm;

namespace testing {

// Takes the game's real windows through everything they show, for tests that look at every
// text: the main window running, with a hint's words and paused; each of its menus open; the
// list of keys and the About box; the high-score window and a failed Clear; a won game's
// "You won!", name prompt, failed save and high-score window; and a hinted game's notice that it
// takes no place. The score file's place holds a folder, so every save and Clear fails and says
// so. Each window is visited once it is exposed and laid out. Needs an application object and a
// platform that shows windows: offscreen will do, and so will an X server without a window
// manager, since the tour activates its windows itself.
class WindowTour {
  public:
    // Told of each window while it shows, with a few words on what it shows.
    using Visit = std::function<void(QWidget* window, const QString& what)>;

    WindowTour();
    ~WindowTour();

    // Runs the whole tour, calling `visit` for every window it shows. False, with Failure()
    // saying where, when a window did not come or go as it should.
    bool Run(const Visit& visit);
    const QString& Failure() const { return failure_; }
    // The score file's folder, which the failure messages name.
    QString Folder() const { return folder_.path(); }

  private:
    // The main window over the tour's score file, shown and active; nullptr, with Failure()
    // set, when it is not.
    std::unique_ptr<MainFrm> Open();
    bool Expect(bool holds, const QString& what);
    bool TourMainWindow(const Visit& visit);
    bool TourMenus(MainFrm& window, const Visit& visit);
    bool TourWins(const Visit& visit);

    QTemporaryDir folder_;
    QString failure_;
};

// Every text `window` shows or tells a screen reader, one a line, each named after the widget or
// action it belongs to: its title, labels, buttons, the text in its boxes, menu titles and items,
// tooltips and accessible names and descriptions. The paths in it are the file system's own.
QStringList TextsOf(QWidget* window);

// Runs a tour and gives every text it saw, each window's after a line "== <what it shows>", with
// the score file's folder written <folder>, so that two tours compare. Nothing, and `failure`
// set, when the tour did not go as it should.
QStringList TourTexts(QString& failure);

// The languages built into the game, as its translation files name them (en, de, pt_BR, ...),
// English first: every language a test goes through.
QStringList GameLanguages();

}  // namespace testing
}  // namespace corvella
