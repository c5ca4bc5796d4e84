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
    for (QLineSeries* series : FSeries)
        points.append(series ? series->points() : QList<QPointF>());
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

    FSeries[TChronikOutline::kPeaceful] = MakeSeries(QStringLiteral("Friedfische"), kPeacefulGreen, Qt::SolidLine);
    FSeries[TChronikOutline::kPredators] = MakeSeries(QStringLiteral("Raubfische"), kPredatorRed, Qt::SolidLine);
    FSeries[TChronikOutline::kCapacity] = MakeSeries(QStringLiteral("Kapazität"), kCapacityBlue, Qt::DashLine);
    for (QLineSeries* series : FSeries)
        FChart->addSeries(series);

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
    for (QLineSeries* series : FSeries) {
        series->attachAxis(FYears);
        series->attachAxis(FFish);
    }

    QLegend* legend = FChart->legend();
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
    // Rows only added since the lines were drawn: the outline takes the new ones, and the lines
    // change from the last stretch they showed on, unless the stretches merged meanwhile.
    const bool added = FFilled && FChronik.BaseRevision() == FShownBase && rows.size() >= FOutline.Rows();
    if (!added)
        FOutline.Clear();
    for (std::size_t i = FOutline.Rows(); i < rows.size(); ++i)
        FOutline.Add(rows[i]);
    if (!added || FOutline.Merges() != FShownMerges) {
        Redraw();
    } else {
        for (std::size_t line = 0; line < TChronikOutline::kLines; ++line) {
            QLineSeries* series = FSeries[line];
            const auto settled = static_cast<int>(FShownSettled[line]);
            if (series->count() > settled)
                series->removePoints(settled, series->count() - settled);
            for (const TChronikOutline::TPoint& point :
                 FOutline.Points(TChronikOutline::TLine(line), FShownLastStretch))
                series->append(point.Year, point.Value);
        }
    }
    FitAxes();

    FShownRevision = FChronik.Revision();
    FShownBase = FChronik.BaseRevision();
    FShownMerges = FOutline.Merges();
    FShownLastStretch = FOutline.Stretches() == 0 ? 0 : FOutline.Stretches() - 1;
    for (std::size_t line = 0; line < TChronikOutline::kLines; ++line)
        FShownSettled[line] = FOutline.SettledPoints(TChronikOutline::TLine(line));
    FFilled = true;
}

void TChronikChart::Redraw() {
    for (std::size_t line = 0; line < TChronikOutline::kLines; ++line) {
        const std::vector<TChronikOutline::TPoint> outline = FOutline.Points(TChronikOutline::TLine(line));
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(outline.size()));
        for (const TChronikOutline::TPoint& point : outline)
            points.append(QPointF(point.Year, point.Value));
        FSeries[line]->replace(points);
    }
}

void TChronikChart::FitAxes() {
    // The fish axis always shows zero and a full pond; the year axis spans every row, even of a
    // chronicle whose years were edited out of order.
    const bool empty = FOutline.Rows() == 0;
    const int from = empty ? kFirstYear : FOutline.FirstYear();
    const int to = std::max(empty ? from : FOutline.LastYear(), from + 1); // one year is still a span
    const double low = std::min(0, FOutline.Lowest());
    const double high = std::max(kFishTop, FOutline.Highest());
    FYears->setRange(from, to);
    FYears->setTickAnchor(from);
    FYears->setTickInterval(YearStep(to - from));
    // Room above the highest line, so that a capacity at its base does not run along the frame.
    FFish->setRange(low, high + std::max(1.0, (high - low) / kHeadroomShare));
    FFish->applyNiceNumbers();
}

void TChronikChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Chronik als CSV speichern …"), this, [this] {
        if (FOnExport)
            FOnExport();
    });
    menu.exec(event->globalPos());
}

} // namespace sq
