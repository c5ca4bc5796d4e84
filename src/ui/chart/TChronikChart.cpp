#include "ui/chart/TChronikChart.h"

#include "core/pond/TChronik.h"

#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace sq {

namespace {

// The pond picture's own colours, so the lines read as the squares above them.
const QColor kPeacefulGreen(0, 128, 0);
const QColor kPredatorRed(255, 0, 0);
const QColor kCapacityBlue(40, 80, 160);
constexpr int kAxisFontPixels = 9;
constexpr int kLegendFontPixels = 10;
// An empty chronicle still shows the axes of a young pond.
constexpr int kFirstYear = 2000;
constexpr int kFishTop = 800;
constexpr int kHeadroomShare = 12;
// How far a growing chronicle's year axis reaches past the last year, as a share of its span.
constexpr int kYearHeadroomShare = 10;
// The stretches a tip holds before the body takes them in.
constexpr std::size_t kTipStretches = 32;

// Whole years between the labels, few enough that they never crowd: 1, 2, 5, 10, 20, 50 ...
double YearStep(int span) {
    constexpr int kMostLabels = 10;
    for (double step = 1;; step *= 10)
        for (double factor : {1.0, 2.0, 5.0})
            if (span / (step * factor) <= kMostLabels)
                return step * factor;
}

QFont SmallFont(const QFont& base, int pixels) {
    QFont font = base;
    font.setPixelSize(pixels);
    return font;
}

QLineSeries* MakeSeries(const QString& name, const QColor& colour, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(1.5);
    pen.setStyle(style);
    series->setPen(pen);
    return series;
}

} // namespace

TChronikChart::TChronikChart(const TChronik& chronik, QWidget* parent, std::function<void()> onExport)
    : QWidget(parent), FChronik(chronik), FOnExport(std::move(onExport)) {
    setObjectName(QStringLiteral("ChronikChart"));
}

QList<QList<QPointF>> TChronikChart::Points() const {
    QList<QList<QPointF>> points;
    for (std::size_t line = 0; line < TChronikOutline::kLines; ++line) {
        QList<QPointF> whole = FBody[line] ? FBody[line]->points() : QList<QPointF>();
        const QList<QPointF> tip = FTip[line] ? FTip[line]->points() : QList<QPointF>();
        whole.append(whole.isEmpty() ? tip : tip.mid(1)); // the tip starts at the body's last point
        points.append(whole);
    }
    return points;
}

std::pair<double, double> TChronikChart::YearRange() const {
    return FYears ? std::pair(FYears->min(), FYears->max()) : std::pair(0.0, 0.0);
}

std::pair<double, double> TChronikChart::FishRange() const {
    return FFish ? std::pair(FFish->min(), FFish->max()) : std::pair(0.0, 0.0);
}

void TChronikChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!FChart)
        Build();
    Refresh();
}

void TChronikChart::Refresh() {
    if (!FChart || !isVisible())
        return; // what is not on the screen is brought up to date when it is shown
    if (FFilled && FChronik.Revision() == FShownRevision)
        return;
    Follow();
}

void TChronikChart::Build() {
    FChart = new QChart;
    FChart->setBackgroundBrush(palette().window());
    FChart->setBackgroundRoundness(0);
    FChart->setMargins(QMargins(2, 2, 2, 0));
    FChart->setPlotAreaBackgroundBrush(Qt::white);
    FChart->setPlotAreaBackgroundPen(QPen(Qt::black));
    FChart->setPlotAreaBackgroundVisible(true);
    FChart->setAnimationOptions(QChart::NoAnimation);

    const struct {
        QString Name;
        QColor Colour;
        Qt::PenStyle Style;
    } looks[TChronikOutline::kLines] = {{tr("Friedfische"), kPeacefulGreen, Qt::SolidLine},
                                        {tr("Raubfische"), kPredatorRed, Qt::SolidLine},
                                        {tr("Kapazität"), kCapacityBlue, Qt::DashLine}};
    for (std::size_t line = 0; line < TChronikOutline::kLines; ++line) {
        FBody[line] = MakeSeries(looks[line].Name, looks[line].Colour, looks[line].Style);
        FTip[line] = MakeSeries(looks[line].Name, looks[line].Colour, looks[line].Style);
        FChart->addSeries(FBody[line]);
    }
    for (QLineSeries* tip : FTip)
        FChart->addSeries(tip); // after the bodies, so the legend keeps the bodies' order

    FYears = new QValueAxis;
    FYears->setLabelFormat(QStringLiteral("%d"));
    FYears->setTickType(QValueAxis::TicksDynamic);
    FFish = new QValueAxis;
    FFish->setLabelFormat(QStringLiteral("%d"));
    for (QValueAxis* axis : {FYears, FFish}) {
        axis->setLabelsFont(SmallFont(font(), kAxisFontPixels));
        axis->setGridLineColor(QColor(220, 220, 220));
        axis->setLinePenColor(Qt::black);
        axis->setLabelsColor(palette().color(QPalette::WindowText));
    }
    FChart->addAxis(FYears, Qt::AlignBottom);
    FChart->addAxis(FFish, Qt::AlignLeft);
    for (const auto& series : {FBody, FTip})
        for (QLineSeries* line : series) {
            line->attachAxis(FYears);
            line->attachAxis(FFish);
        }

    QLegend* legend = FChart->legend();
    for (QLineSeries* tip : FTip)
        for (QLegendMarker* marker : legend->markers(tip))
            marker->setVisible(false); // one entry for each line
    legend->setAlignment(Qt::AlignRight);
    legend->setFont(SmallFont(font(), kLegendFontPixels));
    legend->setLabelColor(palette().color(QPalette::WindowText));

    FView = new QChartView(FChart, this);
    FView->setRenderHint(QPainter::Antialiasing);
    FView->setFrameShape(QFrame::NoFrame);
    FView->setContextMenuPolicy(Qt::NoContextMenu); // the widget's own menu offers the export
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FView);
    FView->show();
}

void TChronikChart::Follow() {
    const auto& rows = FChronik.Rows();
    // Rows only added since the lines were drawn: the outline takes the new ones, and only the tips
    // change, unless the stretches merged meanwhile or the tips grew long.
    const bool added = FFilled && FChronik.BaseRevision() == FShownBase && rows.size() >= FOutline.Rows();
    if (!added)
        FOutline.Clear();
    for (std::size_t i = FOutline.Rows(); i < rows.size(); ++i)
        FOutline.Add(rows[i]);
    const std::size_t settled = FOutline.Stretches() == 0 ? 0 : FOutline.Stretches() - 1;
    if (!added || FOutline.Merges() != FShownMerges || settled - FBodyStretches > kTipStretches) {
        FBodyStretches = settled;
        DrawBody();
    }
    DrawTip();
    FitAxes(!added);

    FShownRevision = FChronik.Revision();
    FShownBase = FChronik.BaseRevision();
    FShownMerges = FOutline.Merges();
    FFilled = true;
}

namespace {

QList<QPointF> ChartPoints(const std::vector<TChronikOutline::TPoint>& outline) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(outline.size()));
    for (const TChronikOutline::TPoint& point : outline)
        points.append(QPointF(point.Year, point.Value));
    return points;
}

} // namespace

void TChronikChart::DrawBody() {
    for (std::size_t line = 0; line < TChronikOutline::kLines; ++line)
        FBody[line]->replace(ChartPoints(FOutline.Points(TChronikOutline::TLine(line), 0, FBodyStretches)));
}

void TChronikChart::DrawTip() {
    for (std::size_t line = 0; line < TChronikOutline::kLines; ++line) {
        QList<QPointF> tip;
        if (FBody[line]->count() > 0)
            tip.append(FBody[line]->at(FBody[line]->count() - 1));
        tip.append(ChartPoints(FOutline.Points(TChronikOutline::TLine(line), FBodyStretches)));
        FTip[line]->replace(tip);
    }
}

void TChronikChart::FitAxes(bool exactly) {
    // Every axis change draws every point anew, so a growing chronicle moves an axis only now and
    // then: the year axis reaches a stretch past the last year, the fish axis a nice step past the
    // highest line. Shown afresh, the year axis ends at the last year.
    const bool empty = FOutline.Rows() == 0;
    const int from = empty ? kFirstYear : FOutline.FirstYear();
    const int last = std::max(empty ? from : FOutline.LastYear(), from + 1); // one year is still a span
    if (exactly || from != FYears->min() || last > FYears->max()) {
        const int to = exactly ? last : last + std::max(1, (last - from) / kYearHeadroomShare);
        FYears->setRange(from, to);
        FYears->setTickAnchor(from);
        FYears->setTickInterval(YearStep(to - from));
    }
    // The fish axis always shows zero and a full pond, with room above the highest line, so that a
    // capacity at its base does not run along the frame.
    const double low = std::min(0, FOutline.Lowest());
    const double high = std::max(kFishTop, FOutline.Highest());
    if (exactly || low < FFish->min() || high >= FFish->max()) {
        FFish->setRange(low, high + std::max(1.0, (high - low) / kHeadroomShare));
        FFish->applyNiceNumbers();
    }
}

void TChronikChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Chronik als CSV speichern …"), this, [this] {
        if (FOnExport)
            FOnExport();
    });
    menu.exec(event->globalPos());
}

} // namespace sq
