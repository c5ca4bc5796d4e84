#include "ui/game/TChronikChart.h"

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

TChronikChart::TChronikChart(const TChronik& chronik, QWidget* parent) : QWidget(parent), FChronik(chronik) {
    setObjectName(QStringLiteral("Chronik"));
}

QList<QLineSeries*> TChronikChart::Series() const {
    return {FPeaceful, FPredators, FCapacity};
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
    Fill();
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

    FPeaceful = MakeSeries(QStringLiteral("Friedfische"), kPeacefulGreen, Qt::SolidLine);
    FPredators = MakeSeries(QStringLiteral("Raubfische"), kPredatorRed, Qt::SolidLine);
    FCapacity = MakeSeries(QStringLiteral("Kapazität"), kCapacityBlue, Qt::DashLine);
    for (QLineSeries* series : Series())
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
    for (QLineSeries* series : Series()) {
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

void TChronikChart::Fill() {
    const auto& rows = FChronik.Rows();
    QList<QPointF> peaceful, predators, capacity;
    peaceful.reserve(static_cast<qsizetype>(rows.size()));
    predators.reserve(static_cast<qsizetype>(rows.size()));
    capacity.reserve(static_cast<qsizetype>(rows.size()));
    // The fish axis always shows zero and a full pond; the year axis spans every row, even of a
    // chronicle whose years were edited out of order.
    double low = 0;
    double high = kFishTop;
    int from = rows.empty() ? kFirstYear : rows.front().Year;
    int to = from;
    for (const TChronikRow& row : rows) {
        from = std::min(from, row.Year);
        to = std::max(to, row.Year);
        const double year = row.Year;
        peaceful.append(QPointF(year, row.Peaceful));
        predators.append(QPointF(year, row.Predators));
        capacity.append(QPointF(year, row.Capacity));
        low = std::min({low, double(row.Peaceful), double(row.Predators), double(row.Capacity)});
        high = std::max({high, double(row.Peaceful), double(row.Predators), double(row.Capacity)});
    }
    FPeaceful->replace(peaceful);
    FPredators->replace(predators);
    FCapacity->replace(capacity);

    to = std::max(to, from + 1); // one year is still a span
    FYears->setRange(from, to);
    FYears->setTickAnchor(from);
    FYears->setTickInterval(YearStep(to - from));
    // Room above the highest line, so that a capacity at its base does not run along the frame.
    FFish->setRange(low, high + std::max(1.0, (high - low) / kHeadroomShare));
    FFish->applyNiceNumbers();

    FShownRevision = FChronik.Revision();
    FFilled = true;
}

void TChronikChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Chronik als CSV speichern …"), this, &TChronikChart::ExportRequested);
    menu.exec(event->globalPos());
}

} // namespace sq
