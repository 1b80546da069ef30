/*
 * Builds a separate chart from the on-screen one. CopyLook copies the title and background, and
 * CopyAxis makes two new value axes at the shown ranges with the given titles. AddClippedCurve
 * cuts each of the first two shown curves to those ranges and turns them into new series.
 * ExportedChart collects every piece's points and gives them to their series only after the chart
 * has been resized and laid out.
 */
#include "app/chart/export_chart.h"

#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <span>
#include <utility>
#include <vector>

#include "app/chart/axis_scaling.h"
#include "app/chart/polyline_clipping.h"

namespace quorvane {
namespace {

// The first value axis of that orientation, or null; ExportedChart dereferences the result, so the
// shown chart needs a value axis each way.
QValueAxis* FirstValueAxis(const QChart& chart, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : chart.axes(orientation)) {
    if (auto* values = qobject_cast<QValueAxis*>(axis)) return values;
  }
  return nullptr;
}

void CopyLook(const QChart& shown, QChart& chart) {
  chart.setTitle(shown.title());
  chart.setTitleFont(shown.titleFont());
  chart.setTitleBrush(shown.titleBrush());
  chart.setBackgroundBrush(shown.backgroundBrush());
  chart.setBackgroundPen(shown.backgroundPen());
  chart.setBackgroundRoundness(shown.backgroundRoundness());
  // Drop shadow and animation are switched off whatever the shown chart has.
  chart.setDropShadowEnabled(false);
  chart.setPlotAreaBackgroundVisible(shown.isPlotAreaBackgroundVisible());
  chart.setLocalizeNumbers(shown.localizeNumbers());
  chart.setLocale(shown.locale());
  chart.setAnimationOptions(QChart::NoAnimation);
}

// An axis as the shown one looks and spans, with its title.
QValueAxis* CopyAxis(const QValueAxis& shown, const QString& title, QChart& chart,
                     Qt::Alignment alignment) {
  auto* axis = new QValueAxis(&chart);
  axis->setLabelsFont(shown.labelsFont());
  axis->setLabelsBrush(shown.labelsBrush());
  axis->setLinePen(shown.linePen());
  axis->setGridLinePen(shown.gridLinePen());
  axis->setTitleFont(shown.titleFont());
  axis->setTitleBrush(shown.titleBrush());
  axis->setTitleText(title);
  chart.addAxis(axis, alignment);
  // Through ShowAxisRange rather than a bare range, so the labels fall on the same
  // NiceTickInterval steps as on the shown axis.
  ShowAxisRange(*axis, shown.min(), shown.max());
  return axis;
}

// The curve's parts inside the axes' ranges, each a series of its own in
// the curve's pen, still empty; the legend names the curve once.
std::vector<std::pair<QLineSeries*, QList<QPointF>>> AddClippedCurve(const QLineSeries& shown,
                                                                     const QString& name,
                                                                     const ClipBox& box,
                                                                     QChart& chart, QValueAxis* x,
                                                                     QValueAxis* y) {
  const QList<QPointF> points = shown.points();
  std::vector<std::vector<QPointF>> pieces =
      ClipPolyline(std::span(points.constData(), static_cast<std::size_t>(points.size())), box);
  // A curve zoomed out of view keeps its entry in the legend.
  if (pieces.empty()) pieces.emplace_back();
  std::vector<std::pair<QLineSeries*, QList<QPointF>>> series_and_points;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    auto* series = new QLineSeries(&chart);
    series->setName(name);
    series->setPen(shown.pen());
    series->setPointsVisible(false);
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    // Every piece after the first hides its legend marker, so a curve cut into three pieces still
    // has one legend entry.
    if (i > 0) chart.legend()->markers(series).first()->setVisible(false);
    // The points are returned with their series rather than set here, so ExportedChart can hand
    // them over after layout.
    series_and_points.emplace_back(series, QList<QPointF>(pieces[i].begin(), pieces[i].end()));
  }
  return series_and_points;
}

}  // namespace

std::unique_ptr<QChart> ExportedChart(QChartView& view, const ChartTitles& titles, QSizeF size) {
  const QChart& shown = *view.chart();
  auto chart = std::make_unique<QChart>();
  CopyLook(shown, *chart);
  const QValueAxis* shown_x = FirstValueAxis(shown, Qt::Horizontal);
  const QValueAxis* shown_y = FirstValueAxis(shown, Qt::Vertical);
  QValueAxis* x = CopyAxis(*shown_x, titles.position_axis, *chart, Qt::AlignBottom);
  QValueAxis* y = CopyAxis(*shown_y, titles.dose_axis, *chart, Qt::AlignLeft);

  // The clip box is the shown ranges, which the exported axes also take, so the clipped curves end
  // at the plot area's edges.
  const ClipBox box{shown_x->min(), shown_x->max(), shown_y->min(), shown_y->max()};
  const QList<QAbstractSeries*> curves = shown.series();
  const QString names[] = {titles.measured, titles.accumulated};
  std::vector<std::pair<QLineSeries*, QList<QPointF>>> series_and_points;
  // Only the first two series are looked at, named by index; a series that is not a line or has no
  // points is skipped, and the other keeps its own name.
  for (int i = 0; i < 2 && i < curves.size(); ++i) {
    const auto* curve = qobject_cast<const QLineSeries*>(curves[i]);
    if (curve == nullptr || curve->count() == 0) continue;
    for (auto& piece : AddClippedCurve(*curve, names[i], box, *chart, x, y)) {
      series_and_points.push_back(std::move(piece));
    }
  }
  QLegend& legend = *chart->legend();
  legend.setFont(shown.legend()->font());
  legend.setLabelColor(shown.legend()->labelColor());
  legend.setAlignment(Qt::AlignBottom);
  // The legend shows only when at least one curve had points; a curve with points but none in view
  // still has its empty series and entry.
  legend.setVisible(!chart->series().isEmpty());

  // Resized and laid out now, at the export size, so the plot area is fixed before any series gets
  // its points.
  chart->resize(size);
  chart->layout()->activate();
  // The points last, once the layout is done: a line series works out its
  // whole outline again on every change of its geometry.
  for (auto& [series, points] : series_and_points) series->replace(points);
  return chart;
}

}  // namespace quorvane
