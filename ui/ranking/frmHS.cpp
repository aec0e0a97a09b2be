#include "frmHS.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <utility>

#include "AppIcon.h"
#include "BusyWhileWaiting.h"
#include "CentreOnScreen.h"
#include "DialogFont.h"
#include "FittedLabel.h"
#include "GameFont.h"
#include "MinutesSeconds.h"
#include "MirrorPlaces.h"
#include "PlainLabel.h"
#include "ShowScoreFileError.h"
#include "TextScale.h"
#include "TitleBar.h"
#include "Twips.h"
#include "WholeTextFace.h"

namespace corvella {

namespace {

const QColor kHeadingColour(192, 64, 0);
const QColor kTitleRuleColour(192, 0, 0);

// Every text of the window hangs from the top of its place.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// A control array's member name, such as "HSMoves3".
QString Named(const char* control, int index) {
    return QStringLiteral("%1%2").arg(QLatin1String(control)).arg(index);
}

// Shows a player's name in its place. A name wider than the place ends in an ellipsis instead of
// being clipped mid-letter; the whole name is then the label's tooltip (escaped and kept as
// typed, since a tooltip would read markup) and its description for a screen reader.
void ShowName(QLabel* label, const QString& name) {
    const QString shown =
        label->fontMetrics().elidedText(name, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    const bool cut = shown != name;
    label->setToolTip(
        cut ? QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(name.toHtmlEscaped())
            : QString());
    label->setAccessibleDescription(cut ? name : QString());
}

void MakeHeading(QLabel* label, int pointSize, bool bold) {
    label->setFont(ScaledToText(WholeTextFace(GameFont(pointSize, bold), label->text())));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kHeadingColour);
    label->setPalette(palette);
}

}  // namespace

frmHS::frmHS(const ScoreStore& scoreFile, YourScoresSource yourScores, QWidget* parent)
    : QDialog(parent),
      scoreFile_(scoreFile),
      yourScores_(std::move(yourScores)),
      scale_(TextScale()) {
    setWindowTitle(tr("Corvella High Scores"));
    setWindowIcon(AppIcon());
    setWindowFlags(TitleAndCloseOnly(Qt::Dialog));
    // Wider where a translation's title needs it.
    setFixedSize(TwipSize(5535, 6015).expandedTo(QSize(TitleBarWidth(windowTitle()), 0)));
    setFont(ScaledToText(DialogFont(), scale_));
    BuildHeadings();
    for (int row = 0; row < 3; ++row) {
        BuildPlace(row);
    }

    cmdExit_ = new QPushButton(tr("&OK"), this);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setGeometry(TwipRect(120, 5520, 3615, 375));
    cmdExit_->setDefault(true);  // Enter; Esc closes through the dialog's own reject
    connect(cmdExit_, &QPushButton::clicked, this, &QDialog::accept);

    cmdClearHS_ = new QPushButton(tr("C&lear"), this);
    cmdClearHS_->setObjectName(QStringLiteral("cmdClearHS"));
    cmdClearHS_->setGeometry(TwipRect(3960, 5520, 1455, 375));
    cmdClearHS_->setAutoDefault(false);  // Enter means OK even while Clear has the focus
    connect(cmdClearHS_, &QPushButton::clicked, this, &frmHS::OnClear);
    MirrorPlaces(this);  // right to left, the moves table is on the right, read first
}

void frmHS::BuildHeadings() {
    MakeHeading(MakePlainLabel(this, TwipRect(120, 120, 5295, 615), tr("High Scores for Corvella"),
                               QStringLiteral("Label1"), kCentred),
                18, true);
    // The main window's texts after their heading, in the window's font, made smaller only for
    // a text too wide for its place (a game of thousands of moves, a long word); the line reads
    // as one, its three labels sharing the size the tightest of them fits.
    auto* yours = new FittedLabel(QString(), this);
    PlacePlainLabel(yours, TwipRect(120, 960, 975, 255), QStringLiteral("Labels0"), kLeft);
    yours->ShowText(tr("Your Scores:"));
    you_[0] = new FittedLabel(QString(), this);
    PlacePlainLabel(you_[0], TwipRect(1200, 960, 855, 255), QStringLiteral("You0"), kLeft);
    you_[1] = new FittedLabel(QString(), this);
    PlacePlainLabel(you_[1], TwipRect(2160, 960, 855, 255), QStringLiteral("You1"), kLeft);
    FittedLabel::ShareOneSize({yours, you_[0], you_[1]});
    MakeHeading(MakePlainLabel(this, TwipRect(120, 1440, 2535, 375), tr("Highscores for Moves"),
                               QStringLiteral("Labels1"), kCentred),
                12, false);
    MakeHeading(MakePlainLabel(this, TwipRect(2880, 1440, 2535, 375), tr("Highscores for Time"),
                               QStringLiteral("Labels2"), kCentred),
                12, false);
}

void frmHS::BuildPlace(int row) {
    const std::array<QString, 3> places = {tr("First Place:"), tr("Second Place:"),
                                           tr("Third Place:")};
    const int top = 1920 + 1200 * row;  // each place is 1200 twips below the one above
    const auto left = static_cast<std::size_t>(row);
    const auto right = static_cast<std::size_t>(row + 3);
    MakePlainLabel(this, TwipRect(240, top, 1095, 255), places[left], Named("Labels", row + 3),
                   kLeft);
    MakePlainLabel(this, TwipRect(2880, top, 1095, 255), places[left], Named("Labels", row + 6),
                   kLeft);
    // Moves column: moves above time. Time column: time above moves. The name below both.
    hsMoves_[left] = MakePlainLabel(this, TwipRect(1200, top, 1335, 255), QString(),
                                    Named("HSMoves", row), kCentred);
    hsTime_[left] = MakePlainLabel(this, TwipRect(1200, top + 360, 1335, 255), QString(),
                                   Named("HSTime", row), kCentred);
    hsNames_[left] = MakePlainLabel(this, TwipRect(1080, top + 720, 1575, 255), QString(),
                                    Named("HSNames", row), kCentred);
    hsTime_[right] = MakePlainLabel(this, TwipRect(3840, top, 1335, 255), QString(),
                                    Named("HSTime", row + 3), kCentred);
    hsMoves_[right] = MakePlainLabel(this, TwipRect(3840, top + 360, 1335, 255), QString(),
                                     Named("HSMoves", row + 3), kCentred);
    hsNames_[right] = MakePlainLabel(this, TwipRect(3720, top + 720, 1575, 255), QString(),
                                     Named("HSNames", row + 3), kCentred);
}

void frmHS::ShowScores(const ScoreTable& table) {
    Fill(table);
    CentreOnScreen(this);
    exec();
}

void frmHS::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // A heavy red rule under the title.
    painter.setPen(QPen(kTitleRuleColour, 5 * scale_));
    painter.drawLine(Px(120, scale_), Px(840, scale_), Px(5400, scale_), Px(840, scale_));
    // Thin rules across the window: above and below the two tables' headings, between the three
    // places, and under the third place.
    painter.setPen(QPen(kHeadingColour, scale_));
    for (const int y : {1320, 1800, 3000, 4200, 5400}) {
        painter.drawLine(Px(120, scale_), Px(y, scale_), Px(5400, scale_), Px(y, scale_));
    }
    // The divider between the moves table on the left and the time table on the right.
    painter.drawLine(Px(2760, scale_), Px(1320, scale_), Px(2760, scale_), Px(5400, scale_));
}

void frmHS::Fill(const ScoreTable& table) {
    for (std::size_t i = 0; i < hsMoves_.size(); ++i) {
        const HSEntry& entry = table.Entry(static_cast<int>(i) + 1);
        hsMoves_[i]->setText(QString::number(entry.Moves));
        hsTime_[i]->setText(QString::fromStdString(MinutesSeconds(entry.Time)));
        ShowName(hsNames_[i], QString::fromStdString(entry.Name));
    }
    const YourScores current = yourScores_ ? yourScores_() : YourScores{};
    you_[0]->ShowText(current.movesText);
    you_[1]->ShowText(current.timeText);
}

void frmHS::OnClear() {
    // A press that arrives while a Clear waits for the score file (a screen reader's, which the
    // busy wait does not hold back) finds it running and does nothing. The window stays open and
    // shows the reloaded table in place: hiding a modal dialog would end its exec(), and a second
    // exec() from inside it is refused.
    clearing_.Run([this] {
        if (const std::optional<ScoreFileFailure> error =
                scoreFile_.ResetScores(BusyWhileWaiting())) {
            ShowScoreFileError(this, *error);
        }
        Fill(scoreFile_.LoadScores(BusyWhileWaiting()));
    });
}

void frmHS::closeEvent(QCloseEvent* event) {
    // Asked while Clear waits for the score file: held until the Clear is done (and its message,
    // if it failed, has been read), then carried out.
    if (!clearing_.Holds(event)) {
        QDialog::closeEvent(event);
    }
}

}  // namespace corvella
