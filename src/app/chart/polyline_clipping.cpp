#include "app/chart/polyline_clipping.h"

#include <optional>
#include <utility>

namespace quorvane {
namespace {

bool Inside(QPointF point, const ClipBox& box) {
  return point.x() >= box.x_min && point.x() <= box.x_max && point.y() >= box.y_min &&
         point.y() <= box.y_max;
}

// The part of the segment from `a` to `b` inside the box, if any.
std::optional<std::pair<QPointF, QPointF>> ClipSegment(QPointF a, QPointF b, const ClipBox& box) {
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  double enter = 0;
  double leave = 1;
  // Each edge as p t <= q for the points a + t (b - a) inside it.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - box.x_min, box.x_max - a.x(), a.y() - box.y_min, box.y_max - a.y()};
  for (int edge = 0; edge < 4; ++edge) {
    if (p[edge] == 0) {
      if (q[edge] < 0) return std::nullopt;  // parallel to the edge, outside it
      continue;
    }
    const double t = q[edge] / p[edge];
    if (p[edge] < 0) {
      if (t > leave) return std::nullopt;
      if (t > enter) enter = t;
    } else {
      if (t < enter) return std::nullopt;
      if (t < leave) leave = t;
    }
  }
  const auto at = [&](double t) {
    if (t == 0) return a;
    if (t == 1) return b;
    return QPointF(a.x() + t * dx, a.y() + t * dy);
  };
  return std::pair{at(enter), at(leave)};
}

}  // namespace

std::vector<std::vector<QPointF>> ClipPolyline(std::span<const QPointF> points,
                                               const ClipBox& box) {
  std::vector<std::vector<QPointF>> pieces;
  std::vector<QPointF> piece;
  const auto finish = [&] {
    if (!piece.empty()) pieces.push_back(std::move(piece));
    piece.clear();
  };
  if (points.size() == 1 && Inside(points[0], box)) piece.push_back(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::optional<std::pair<QPointF, QPointF>> part =
        ClipSegment(points[i - 1], points[i], box);
    if (!part.has_value()) {
      finish();
      continue;
    }
    if (piece.empty() || piece.back() != part->first) {
      finish();
      piece.push_back(part->first);
    }
    if (part->second != piece.back()) piece.push_back(part->second);
    // Cut short where it leaves: the next segment starts outside.
    if (part->second != points[i]) finish();
  }
  finish();
  return pieces;
}

}  // namespace quorvane
