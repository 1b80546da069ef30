/*
 * Builds the chart shown in the window. A QChart gets its title and background set, two value axes
 * are added bottom and left, and one line series is made per entry of CurveLooks, each attached to
 * both axes. The result is wrapped in a ZoomableChartView. The series pointers come back in
 * CurveLooks order, so series[0] is Series1 and series[1] is Series2.
 */
#include "app/chart/profile_chart.h"

#include <QBrush>
#include <QPen>
#include <QValueAxis>

#include "app/chart/zoomable_chart_view.h"
#include "app/common/window_fonts.h"

namespace quorvane {
namespace {

struct CurveLook {
  const char* name;
  QColor colour;
};

// Fast lines: one pixel wide, no marks.
const std::array<CurveLook, kChartCurves>& CurveLooks() {
  // One look per curve, in the order of ProfileChart::series; Series2 and Series3 share the same
  // green.
  static const std::array<CurveLook, kChartCurves> looks = {{
      {"Series1", QColor(255, 0, 0)},
      {"Series2", QColor(0, 128, 0)},
      {"Series3", QColor(0, 128, 0)},
      {"Series4", QColor(255, 128, 0)},
      {"Series5", QColor(128, 0, 255)},
  }};
  return looks;
}

void SetUpTitleAndBackground(QChart& chart, const QColor& background) {
  chart.setTitle(QStringLiteral("Quorvane"));
  chart.setTitleFont(ChartTitleFont());
  chart.setTitleBrush(QBrush(QColor(0, 0, 255)));
  chart.legend()->setFont(ChartLabelFont());
  chart.legend()->setLabelColor(Qt::black);
  chart.legend()->hide();
  // The chart takes the parent's button colour, the same colour CreateProfileChart gives the view
  // behind it.
  chart.setBackgroundBrush(background);
  chart.setBackgroundPen(Qt::NoPen);
  chart.setBackgroundRoundness(0);
  chart.setDropShadowEnabled(false);
  // The back wall is not filled.
  chart.setPlotAreaBackgroundVisible(false);
  // Axis labels use the user's decimal separator, like the result fields.
  chart.setLocalizeNumbers(true);
  chart.setLocale(ChartNumberLocale());
}

QValueAxis* NewAxis(QChart& chart, Qt::Alignment alignment) {
  auto* axis = new QValueAxis(&chart);
  axis->setLabelsFont(ChartLabelFont());
  axis->setLabelsBrush(QBrush(Qt::black));
  axis->setLinePenColor(Qt::black);
  axis->setTitleFont(ChartLabelFont());
  axis->setTitleBrush(QBrush(Qt::black));
  chart.addAxis(axis, alignment);
  return axis;
}

QLineSeries* NewCurve(QChart& chart, const CurveLook& look, QValueAxis* x, QValueAxis* y) {
  auto* series = new QLineSeries(&chart);
  series->setName(QString::fromLatin1(look.name));
  QPen pen(look.colour);
  pen.setWidth(1);
  series->setPen(pen);
  series->setPointsVisible(false);
  series->setPointLabelsVisible(false);
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  return series;
}

}  // namespace

QLocale ChartNumberLocale() {
  QLocale locale = QLocale::system();
  // Only grouping is dropped; the system decimal separator stays as it is.
  locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale;
}

ProfileChart CreateProfileChart(QWidget* parent) {
  // Created without a parent; the ZoomableChartView constructed below receives it.
  auto* chart = new QChart();
  SetUpTitleAndBackground(*chart, parent->palette().color(QPalette::Button));
  QValueAxis* x = NewAxis(*chart, Qt::AlignBottom);
  QValueAxis* y = NewAxis(*chart, Qt::AlignLeft);

  // series starts empty, and the loop fills each of its kChartCurves entries, since CurveLooks has
  // exactly that many.
  ProfileChart result{new ZoomableChartView(chart, parent), {}};
  for (std::size_t i = 0; i < CurveLooks().size(); ++i) {
    result.series[i] = NewCurve(*chart, CurveLooks()[i], x, y);
  }
  // A click gives it the keyboard for Home; Tab passes it by.
  result.view->setFocusPolicy(Qt::ClickFocus);
  // The view's background matches the chart's, so no other colour shows around the chart.
  result.view->setBackgroundBrush(parent->palette().color(QPalette::Button));
  return result;
}

}  // namespace quorvane
