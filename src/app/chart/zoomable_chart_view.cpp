/*
 * Handles mouse, wheel and key input for a chart view that zooms and pans by changing the ranges
 * of its first value axis in each orientation, always through ShowAxisRange. PlotFrame maps
 * between viewport pixels and axis values, and zoom, pan and hover each start from a fresh frame.
 * A left drag zooms into the rubber band, a right drag pans, and the wheel zooms about the cursor.
 * A double click, bare Home or a left drag up and to the left goes back to the data's extent.
 * Moving without a button shows the nearest curve sample as a tooltip.
 */
#include "app/chart/zoomable_chart_view.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QRubberBand>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/chart/axis_scaling.h"

namespace quorvane {
namespace {

// A drag shorter than this each way is a click, not a rectangle.
constexpr int kSmallestDrag = 4;

QValueAxis* FirstValueAxis(const QChart& chart, Qt::Orientation orientation) {
  for (QAbstractAxis* axis : chart.axes(orientation)) {
    if (auto* values = qobject_cast<QValueAxis*>(axis)) return values;
  }
  return nullptr;
}

// Shows [min, max] where it is a usable range; a zoom too deep for doubles
// leaves the axis as it is.
void ShowIfUsable(QValueAxis* axis, double min, double max) {
  // Besides infinities, this rejects a collapsed range, where a deep zoom has rounded min and max
  // to the same double.
  if (axis == nullptr || !std::isfinite(min) || !std::isfinite(max) || !(min < max)) return;
  ShowAxisRange(*axis, min, max);
}

// The plot area and the axis ranges, for going between viewport pixels and
// values.
struct PlotFrame {
  QRectF area;
  QValueAxis* x = nullptr;
  QValueAxis* y = nullptr;

  // ValueAt and PositionOf divide by the plot width and by both axis spans.
  bool usable() const { return x != nullptr && y != nullptr && area.width() > 0; }
  QPointF ValueAt(QPointF position) const {
    // Viewport y grows downwards and values upwards, so y is measured from the bottom. With left
    // 50, width 400 and x from 0 to 20, pixel 150 is value 5.
    return {x->min() + (position.x() - area.left()) / area.width() * (x->max() - x->min()),
            y->min() + (area.bottom() - position.y()) / area.height() * (y->max() - y->min())};
  }
  QPointF PositionOf(QPointF value) const {
    return {area.left() + (value.x() - x->min()) / (x->max() - x->min()) * area.width(),
            area.bottom() - (value.y() - y->min()) / (y->max() - y->min()) * area.height()};
  }
};

PlotFrame FrameOf(const QChartView& view) {
  const QChart& chart = *view.chart();
  PlotFrame frame;
  // The plot area is in chart coordinates; it is mapped to the scene, then by the view's transform
  // to viewport pixels, the coordinates mouse events report.
  frame.area = view.viewportTransform().mapRect(chart.mapRectToScene(chart.plotArea()));
  frame.x = FirstValueAxis(chart, Qt::Horizontal);
  frame.y = FirstValueAxis(chart, Qt::Vertical);
  return frame;
}

double DistanceToSegment(QPointF from, QPointF to, QPointF position) {
  const QPointF along = to - from;
  const double squared = QPointF::dotProduct(along, along);
  // t projects the cursor onto the segment, clamped to its ends; a segment of zero length measures
  // to its start.
  const double t = squared > 0
                       ? std::clamp(QPointF::dotProduct(position - from, along) / squared, 0.0, 1.0)
                       : 0.0;
  return QLineF(from + t * along, position).length();
}

// The distance in pixels from `position` to the line through the points.
double DistanceToLine(const PlotFrame& frame, const QList<QPointF>& points, QPointF position) {
  double nearest = std::numeric_limits<double>::infinity();
  // The distance to the first point covers a curve of one point, where the loop never runs; points
  // must not be empty, which HoverText ensures.
  QPointF previous = frame.PositionOf(points.first());
  nearest = QLineF(previous, position).length();
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPointF next = frame.PositionOf(points[i]);
    nearest = std::min(nearest, DistanceToSegment(previous, next, position));
    previous = next;
  }
  return nearest;
}

QString DefaultPointText(const QLineSeries&, QPointF point) {
  return QStringLiteral("%1\n%2").arg(point.x()).arg(point.y());
}

}  // namespace

ZoomableChartView::ZoomableChartView(QChart* chart, QWidget* parent)
    : QChartView(chart, parent), point_text_(DefaultPointText) {
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  setDragMode(QGraphicsView::NoDrag);
  setRubberBand(QChartView::NoRubberBand);
}

ZoomableChartView::~ZoomableChartView() = default;

void ZoomableChartView::ZoomAbout(QPointF position, double factor) {
  const PlotFrame frame = FrameOf(*this);
  if (!frame.usable() || !(factor > 0)) return;
  const QPointF centre = frame.ValueAt(position);
  // The value under the cursor stays put, and each side's distance to it is divided by factor: x
  // from 0 to 20, cursor at 5, factor 2 gives 2.5 to 12.5.
  ShowIfUsable(frame.x, centre.x() - (centre.x() - frame.x->min()) / factor,
               centre.x() + (frame.x->max() - centre.x()) / factor);
  ShowIfUsable(frame.y, centre.y() - (centre.y() - frame.y->min()) / factor,
               centre.y() + (frame.y->max() - centre.y()) / factor);
}

void ZoomableChartView::ZoomInto(const QRectF& rectangle) {
  const PlotFrame frame = FrameOf(*this);
  if (!frame.usable()) return;
  // Normalized so a drag in any direction works, and clipped to the plot area so a drag past it
  // goes no further than the current range.
  const QRectF inside = rectangle.normalized().intersected(frame.area);
  if (inside.isEmpty()) return;
  const QPointF top_left = frame.ValueAt(inside.topLeft());
  const QPointF bottom_right = frame.ValueAt(inside.bottomRight());
  ShowIfUsable(frame.x, top_left.x(), bottom_right.x());
  // The top of the viewport is the larger value, so y's minimum comes from the bottom corner.
  ShowIfUsable(frame.y, bottom_right.y(), top_left.y());
}

void ZoomableChartView::PanBy(QPointF distance) {
  const PlotFrame frame = FrameOf(*this);
  if (!frame.usable()) return;
  // Dragging right by a quarter of the plot width moves x's range down by a quarter of its span,
  // so the data follows the mouse; y is added because screen y points down.
  const double dx = distance.x() / frame.area.width() * (frame.x->max() - frame.x->min());
  const double dy = distance.y() / frame.area.height() * (frame.y->max() - frame.y->min());
  ShowIfUsable(frame.x, frame.x->min() - dx, frame.x->max() - dx);
  ShowIfUsable(frame.y, frame.y->min() + dy, frame.y->max() + dy);
}

void ZoomableChartView::ResetZoom() { ScaleAxesToData(*chart()); }

QString ZoomableChartView::HoverText(QPointF position) const {
  const PlotFrame frame = FrameOf(*this);
  // One pixel of slack around the plot area, so a cursor on the axis line still counts.
  if (!frame.usable() || !frame.area.adjusted(-1, -1, 1, 1).contains(position)) return QString();
  // The curve whose line passes nearest, then its sample nearest to the
  // cursor.
  const QLineSeries* nearest_series = nullptr;
  // Lines farther than kHoverDistance pixels give no text; with <=, a later series at an equal
  // distance wins.
  double nearest_line = kHoverDistance;
  for (QAbstractSeries* abstract : chart()->series()) {
    const auto* series = qobject_cast<const QLineSeries*>(abstract);
    if (series == nullptr || !series->isVisible() || series->count() == 0) continue;
    const double distance = DistanceToLine(frame, series->points(), position);
    if (distance <= nearest_line) {
      nearest_line = distance;
      nearest_series = series;
    }
  }
  if (nearest_series == nullptr) return QString();
  QPointF nearest_point;
  double nearest = std::numeric_limits<double>::infinity();
  // The sample nearest in pixels in both directions, not in x alone.
  for (const QPointF& point : nearest_series->points()) {
    const double distance = QLineF(frame.PositionOf(point), position).length();
    if (distance < nearest) {
      nearest = distance;
      nearest_point = point;
    }
  }
  return point_text_(*nearest_series, nearest_point);
}

void ZoomableChartView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    zoom_start_ = event->position().toPoint();
    // The band is made on the first left press and reused afterwards.
    if (!rubber_band_)
      rubber_band_ = std::make_unique<QRubberBand>(QRubberBand::Rectangle, viewport());
    // The band starts with no size at the press point and grows with each move.
    rubber_band_->setGeometry(QRect(*zoom_start_, QSize()));
    rubber_band_->show();
  } else if (event->button() == Qt::RightButton) {
    // Each move pans by the distance since the last recorded point.
    pan_last_ = event->position();
  } else {
    QChartView::mousePressEvent(event);
    return;
  }
  event->accept();
}

void ZoomableChartView::mouseMoveEvent(QMouseEvent* event) {
  if (zoom_start_.has_value()) {
    rubber_band_->setGeometry(QRect(*zoom_start_, event->position().toPoint()).normalized());
  } else if (pan_last_.has_value()) {
    PanBy(event->position() - *pan_last_);
    // pan_last_ follows the mouse, so the next move pans only the new distance.
    pan_last_ = event->position();
  } else {
    ShowHoverText(event);
  }
  event->accept();
}

void ZoomableChartView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && zoom_start_.has_value()) {
    const QPoint start = *zoom_start_;
    const QPoint end = event->position().toPoint();
    zoom_start_.reset();
    rubber_band_->hide();
    // A drag up and to the left resets the zoom, whatever its size.
    if (end.x() < start.x() && end.y() < start.y()) {
      ResetZoom();
    } else if (std::abs(end.x() - start.x()) >= kSmallestDrag &&
               std::abs(end.y() - start.y()) >= kSmallestDrag) {
      ZoomInto(QRectF(start, end));
    }
  } else if (event->button() == Qt::RightButton && pan_last_.has_value()) {
    pan_last_.reset();
  } else {
    QChartView::mouseReleaseEvent(event);
    return;
  }
  event->accept();
}

void ZoomableChartView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QChartView::mouseDoubleClickEvent(event);
    return;
  }
  ResetZoom();
  event->accept();
}

void ZoomableChartView::wheelEvent(QWheelEvent* event) {
  // A common wheel gives 120 units per notch, and the factor is kWheelZoomPerNotch raised to the
  // notches: two notches zoom by its square, and a backward turn zooms by its inverse.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches != 0) ZoomAbout(event->position(), std::pow(kWheelZoomPerNotch, notches));
  // Accepted even with no vertical turn, so the wheel never reaches the base view.
  event->accept();
}

void ZoomableChartView::keyPressEvent(QKeyEvent* event) {
  // Only Home with no modifier; Home with one goes to QChartView.
  if (event->key() == Qt::Key_Home && event->modifiers() == Qt::NoModifier) {
    ResetZoom();
    event->accept();
    return;
  }
  QChartView::keyPressEvent(event);
}

void ZoomableChartView::ShowHoverText(QMouseEvent* event) {
  const QString text = HoverText(event->position());
  if (text.isEmpty()) {
    // No curve near the cursor hides any tooltip still showing.
    QToolTip::hideText();
  } else {
    QToolTip::showText(event->globalPosition().toPoint(), text, this);
  }
}

}  // namespace quorvane
