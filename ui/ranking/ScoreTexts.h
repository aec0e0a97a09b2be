#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

#include "ScoreFileFailure.h"
#include "ScoreTable.h"

namespace corvella {

// The words of the high scores that the score code leaves to the windows: the name prompt's
// message, the place words, the messages of a failed save or Clear and the choice a failed save
// leaves. Through Qt's translation (context "ScoreTexts"), with the English texts as the sources.
class ScoreTexts {
    Q_DECLARE_TR_FUNCTIONS(ScoreTexts)

  public:
    // "1rst", "2nd" or "3rd": the ordinal of a place, 1 to 3, as the name prompt writes it.
    static QString PlaceWord(std::uint8_t place);
    // "You got the 2nd place for moves! And your name is...", "You got the 1rst place for
    // time! ...", or, with a place in each half, "You got the 1rst and 3rd place for moves AND
    // time! ..." (the place by moves first). `HSPos` holds at least one place.
    static QString NameMessage(Places HSPos);
    // "Could not save the high scores to "PATH": REASON", or "Could not clear the high scores in
    // "PATH": REASON". The path is shown as the file system's bytes decode; the reason is the
    // system's own text where the system refused.
    static QString FailureMessage(const ScoreFileFailure& failure);
    // Said after a won game that used a hint, before the high-score window.
    static QString NotRankedMessage();
    // A won game's save that failed, with the choice it leaves: the failure's message, then a
    // paragraph saying the game is kept until it is saved or given up.
    static QString RetryMessage(const ScoreFileFailure& failure);
    // "&Try Again" and "&Give Up": the buttons of that choice.
    static QString TryAgainButton();
    static QString GiveUpButton();

  private:
    static QString ReasonText(const FailureReason& reason);
};

}  // namespace corvella
