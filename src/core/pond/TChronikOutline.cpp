/*
 * Condenses the chronicle row by row into a bounded list of stretches, so the rows themselves are
 * not kept. Add turns a row into a one-row stretch, which either opens a new stretch or is
 * appended to the last one, and it halves the list through MergeNeighbours once that grows past
 * the limit. Points and Count both treat marks of the same row as one point, so the settled counts
 * match what Points returns for the same stretches.
 */
#include "core/pond/TChronikOutline.h"

#include <algorithm>

namespace sq {

void TChronikOutline::TShape::Append(const TShape& later) {
    // On a tie the earlier row stays, as it would have had the rows come one by one.
    if (later.Low.Point.Value < Low.Point.Value)
        Low = later.Low;
    if (later.High.Point.Value > High.Point.Value)
        High = later.High;
    Last = later.Last;
}

// Rows 0 and 1 with values 5 and 3 give marks 0, 1, 0, 1, hence two points.
std::size_t TChronikOutline::TShape::Count() const {
    std::array<std::uint32_t, 4> rows{First.Row, Low.Row, High.Row, Last.Row};
    std::sort(rows.begin(), rows.end());
    return static_cast<std::size_t>(std::unique(rows.begin(), rows.end()) - rows.begin());
}

void TChronikOutline::TShape::AddPoints(std::vector<TPoint>& points) const {
    std::array<const TMark*, 4> marks{&First, &Low, &High, &Last};
    std::sort(marks.begin(), marks.end(), [](const TMark* a, const TMark* b) { return a->Row < b->Row; });
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (i == 0 || marks[i]->Row != marks[i - 1]->Row)
            points.push_back(marks[i]->Point);
}

// The merge count and stretch length start over too.
void TChronikOutline::Clear() {
    *this = TChronikOutline();
}

void TChronikOutline::Add(const TChronikRow& row) {
    const auto index = static_cast<std::uint32_t>(FRows);
    const std::array<std::int32_t, kLines> values{row.Peaceful, row.Predators, row.Capacity};
    // The first row sets the ranges, otherwise the initial zeros would count as data.
    if (FRows == 0) {
        FFirstYear = FLastYear = row.Year;
        FLowest = FHighest = values[0];
    }
    FFirstYear = std::min(FFirstYear, row.Year);
    FLastYear = std::max(FLastYear, row.Year);
    for (std::int32_t value : values) {
        FLowest = std::min(FLowest, value);
        FHighest = std::max(FHighest, value);
    }

    TStretch single;
    for (std::size_t line = 0; line < kLines; ++line) {
        const TMark mark{index, TPoint{row.Year, values[line]}};
        single[line] = TShape{mark, mark, mark, mark};
    }
    // Every stretch but the last is full, so a multiple of the length means a new one is due.
    if (FRows % FRowsPerStretch == 0) {
        if (!FStretches.empty())
            for (std::size_t line = 0; line < kLines; ++line)
                FSettledPoints[line] += FStretches.back()[line].Count();
        FStretches.push_back(single);
    } else {
        for (std::size_t line = 0; line < kLines; ++line)
            FStretches.back()[line].Append(single[line]);
    }
    ++FRows;
    if (FStretches.size() > kMostStretches)
        MergeNeighbours();
}

void TChronikOutline::MergeNeighbours() {
    std::vector<TStretch> merged;
    merged.reserve(kMostStretches);
    // The 257th row leaves 257 stretches, which become 129; the last has no partner and stays half
    // full, so row 258 joins it.
    for (std::size_t i = 0; i < FStretches.size(); i += 2) {
        TStretch stretch = FStretches[i];
        if (i + 1 < FStretches.size())
            for (std::size_t line = 0; line < kLines; ++line)
                stretch[line].Append(FStretches[i + 1][line]);
        merged.push_back(stretch);
    }
    FStretches = std::move(merged);
    FRowsPerStretch *= 2;
    ++FMerges;
    for (std::size_t line = 0; line < kLines; ++line) {
        FSettledPoints[line] = 0;
        for (std::size_t i = 0; i + 1 < FStretches.size(); ++i)
            FSettledPoints[line] += FStretches[i][line].Count();
    }
}

std::vector<TChronikOutline::TPoint> TChronikOutline::Points(TLine line, std::size_t fromStretch,
                                                             std::size_t toStretch) const {
    std::vector<TPoint> points;
    // The clamp lets the default end mean all stretches; a start beyond them yields no points.
    for (std::size_t i = fromStretch; i < std::min(toStretch, FStretches.size()); ++i)
        FStretches[i][line].AddPoints(points);
    return points;
}

} // namespace sq
