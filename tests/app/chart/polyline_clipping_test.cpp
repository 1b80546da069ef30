// ClipPolyline: the parts of a polyline inside a rectangle, cut where the
// segments cross its edges.
#include "app/chart/polyline_clipping.h"

#include <QTest>
#include <vector>

using quorvane::ClipBox;
using quorvane::ClipPolyline;

using Pieces = std::vector<std::vector<QPointF>>;
// Registering Pieces as a metatype lets it be used as a QTest data column and read back by QFETCH.
Q_DECLARE_METATYPE(Pieces)

namespace {

// Writes pieces as {(x, y) ...}, ... so that a failed comparison shows both results.
QString Text(const Pieces& pieces) {
  QStringList shown;
  for (const auto& piece : pieces) {
    QStringList points;
    for (const QPointF& point : piece) {
      points.append(QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y()));
    }
    shown.append(QLatin1Char('{') + points.join(QStringLiteral(" ")) + QLatin1Char('}'));
  }
  return shown.join(QStringLiteral(", "));
}

}  // namespace

class PolylineClippingTest : public QObject {
  Q_OBJECT

 private slots:
  void cutsAtTheEdges_data();
  void cutsAtTheEdges();
};

void PolylineClippingTest::cutsAtTheEdges_data() {
  QTest::addColumn<std::vector<QPointF>>("points");
  QTest::addColumn<Pieces>("pieces");
  // The box is x 0 to 4, y 0 to 1 throughout.
  QTest::newRow("wholly inside") << std::vector<QPointF>{{0, 0}, {1, 1}, {4, 0.5}}
                                 << Pieces{{{0, 0}, {1, 1}, {4, 0.5}}};
  // The rising segment leaves through the top y = 1 at x = 1, and the falling one comes back in at
  // x = 3, so the result is two pieces.
  QTest::newRow("out through the top and back")
      << std::vector<QPointF>{{0, 0}, {2, 2}, {4, 0}} << Pieces{{{0, 0}, {1, 1}}, {{3, 1}, {4, 0}}};
  QTest::newRow("starts and ends outside, left and right")
      << std::vector<QPointF>{{-2, 0.5}, {6, 0.5}} << Pieces{{{0, 0.5}, {4, 0.5}}};
  QTest::newRow("passes by outside") << std::vector<QPointF>{{-1, 2}, {5, 2}, {5, -1}} << Pieces{};
  // The line from (-1, 0.5) has slope 1, so it reaches x = 0 at y = 1.5, above the box, and passes
  // the corner without entering.
  QTest::newRow("crosses a corner region without entering")
      << std::vector<QPointF>{{-1, 0.5}, {0.5, 2}} << Pieces{};
  // The corner (4, 1) counts as inside, and the next segment lies outside, so only a single-point
  // piece is left.
  QTest::newRow("a point on the edge is inside")
      << std::vector<QPointF>{{4, 1}, {5, 1}} << Pieces{{{4, 1}}};
  QTest::newRow("one point inside") << std::vector<QPointF>{{2, 0.5}} << Pieces{{{2, 0.5}}};
  QTest::newRow("one point outside") << std::vector<QPointF>{{2, 5}} << Pieces{};
  QTest::newRow("a vertical line through the box")
      << std::vector<QPointF>{{2, -3}, {2, 3}} << Pieces{{{2, 0}, {2, 1}}};
  QTest::newRow("no points") << std::vector<QPointF>{} << Pieces{};
}

void PolylineClippingTest::cutsAtTheEdges() {
  QFETCH(std::vector<QPointF>, points);
  QFETCH(Pieces, pieces);
  // The box is x 0 to 4 and y 0 to 1, as the data rows assume.
  const Pieces clipped = ClipPolyline(points, ClipBox{0, 4, 0, 1});
  QVERIFY2(clipped == pieces, qPrintable(Text(clipped) + QStringLiteral(" != ") + Text(pieces)));
}

QTEST_MAIN(PolylineClippingTest)
#include "polyline_clipping_test.moc"
