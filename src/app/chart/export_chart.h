// The chart as it leaves the window (File > Export chart..., the PDF
// report): the on-screen chart's title, look, axis ranges and label steps
// (its zoom included) and its measured and accumulated curves, with what
// the on-screen chart leaves out: axis titles with units and a legend
// naming each curve that has points (measured red, accumulated green).
// The curves are cut to the plot area beforehand (ClipPolyline), so that no
// file format draws them beyond it. The on-screen chart is not touched.
//
//   ExportedChart(*form.Chart1, {}) after a zoom into -10..10 mm: axes
//   "Position (mm)" and "Dose rate (mGy/s)", x from -10 to 10, legend
//   "Measured profile".
#pragma once

#include <QChart>
#include <QChartView>
#include <QString>
#include <memory>

namespace quorvane {

struct ChartTitles {
  QString position_axis = QStringLiteral("Position (mm)");
  QString dose_axis = QStringLiteral("Dose rate (mGy/s)");
  QString measured = QStringLiteral("Measured profile");
  QString accumulated = QStringLiteral("Accumulated profile");
};

// The on-screen chart of `view`: its first two curves are the measured and
// the accumulated profile. The exported chart is laid out at `size`.
std::unique_ptr<QChart> ExportedChart(QChartView& view, const ChartTitles& titles, QSizeF size);

}  // namespace quorvane
