// The parts of a polyline that lie inside a rectangle of the plane, so that
// an exported chart draws nothing outside its plot area even where its
// file format does not clip (an SVG drawing). Each segment is cut where it
// crosses an edge (Liang-Barsky); a polyline that leaves the rectangle and
// comes back gives one piece per stay inside. A point on an edge is inside.
//
//   ClipPolyline({(0, 0), (2, 2), (4, 0)}, {0, 4, 0, 1})
//     -> {(0, 0), (1, 1)}, {(3, 1), (4, 0)}
#pragma once

#include <QPointF>
#include <span>
#include <vector>

namespace quorvane {

struct ClipBox {
  double x_min, x_max, y_min, y_max;
};

std::vector<std::vector<QPointF>> ClipPolyline(std::span<const QPointF> points, const ClipBox& box);

}  // namespace quorvane
