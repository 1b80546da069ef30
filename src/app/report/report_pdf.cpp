/*
 * Draws the report with a QPainter onto a QPdfWriter whose resolution is 72, so one device unit is
 * one point. WriteReportPdf sets A4 with 15 mm margins and gives the paint area, with its top left
 * at 0,0, to a PageWriter. The PageWriter keeps a single y position and moves it down after each
 * line, parameter row, chart, table row and note. Line and Row ask MakeRoom first and start a new
 * page when the item does not fit below y; Pairs and Chart draw at y without that check.
 */
#include "app/report/report_pdf.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>

#include "app/chart/chart_export.h"

namespace quorvane {
namespace {

// Device units are points: 72 to the inch.
constexpr int kPointsPerInch = 72;
constexpr double kMarginMm = 15;
constexpr double kBodyPoints = 8.5;
constexpr double kTablePoints = 7;
constexpr double kTitlePoints = 15;
constexpr double kChartPoints = 230;

QFont ReportFont(double points, bool bold = false) {
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
  font.setPointSizeF(points);
  font.setBold(bold);
  // No ligatures: "fi" stays two letters that a search for "profile" finds.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// Lays the pages out from top to bottom; what does not fit on a page goes
// on the next.
class PageWriter {
 public:
  PageWriter(QPainter& painter, QPdfWriter& pdf, QRectF page)
      : painter_(painter), pdf_(pdf), page_(page), y_(page.top()) {}

  // A heading keeps `keep_with_next` points of what follows on its page.
  void Line(const QString& text, const QFont& font, double space_after = 2,
            double keep_with_next = 0) {
    painter_.setFont(font);
    // The box runs from y down to the page bottom; boundingRect measures the wrapped height
    // without drawing.
    QRectF box(page_.left(), y_, page_.width(), page_.bottom() - y_);
    QRectF used = painter_.boundingRect(box, Qt::AlignLeft | Qt::TextWrapAnywhere, text);
    // When the text plus the kept space does not fit, a new page is started; the box then moves to
    // the new top and the text is measured again, since the first box was bounded by the old
    // page's remaining height.
    if (MakeRoom(used.height() + keep_with_next)) {
      box.moveTop(y_);
      used = painter_.boundingRect(box, Qt::AlignLeft | Qt::TextWrapAnywhere, text);
    }
    painter_.drawText(box, Qt::AlignLeft | Qt::TextWrapAnywhere, text);
    y_ += used.height() + space_after;
  }

  void Pairs(const std::vector<std::pair<QString, QString>>& pairs) {
    painter_.setFont(ReportFont(kBodyPoints));
    const QFontMetricsF metrics(painter_.font());
    double x = page_.left();
    for (const auto& [caption, text] : pairs) {
      const QString item = caption + QStringLiteral("  ") + text;
      painter_.drawText(QPointF(x, y_ + metrics.ascent()), item);
      // Each pair takes at least a quarter of the page width, so up to four short pairs share the
      // line, and a long pair takes its own width plus 24 points; the pairs never wrap to a second
      // line.
      x += std::max(metrics.horizontalAdvance(item) + 24, page_.width() / 4);
    }
    y_ += metrics.height() + 6;
  }

  // At most kChartPoints high, so that the readouts fit on the page.
  void Chart(QChartView& chart, const ChartTitles& titles) {
    const QSizeF size = chart.size();
    // Scales the chart to the page width, keeping its aspect, with the height capped at
    // kChartPoints; the width then follows from the height. A 800×600 view on a page 510 points
    // wide gives 382.5, capped to 230, so the width is about 306.7, centred.
    const double height = std::min(page_.width() * size.height() / size.width(), kChartPoints);
    const double width = height * size.width() / size.height();
    PaintChart(chart, painter_,
               QRectF(page_.left() + (page_.width() - width) / 2, y_, width, height), titles);
    y_ += height + 8;
  }

  void Table(const ReportTable& table) {
    // The title stays with the column headings and the first row.
    Line(table.title, ReportFont(kBodyPoints, true), 1, 3 * TableLineHeight());
    const double total =
        std::accumulate(table.column_weights.begin(), table.column_weights.end(), 0.0);
    std::vector<double> widths;
    for (const double weight : table.column_weights)
      widths.push_back(page_.width() * weight / total);
    Row(table.headers, widths, true);
    painter_.drawLine(QPointF(page_.left(), y_), QPointF(page_.right(), y_));
    y_ += 1;
    for (const QStringList& row : table.rows) Row(row, widths, false);
    y_ += 6;
  }

  double y() const { return y_; }

  double TableLineHeight() const {
    return QFontMetricsF(ReportFont(kTablePoints), painter_.device()).height();
  }

 private:
  // Starts a new page when `height` does not fit below; true when it did.
  bool MakeRoom(double height) {
    // No new page when y is already at the top, so an item taller than a whole page is drawn there
    // instead of leaving an empty page first.
    if (y_ + height <= page_.bottom() || y_ == page_.top()) return false;
    pdf_.newPage();
    y_ = page_.top();
    return true;
  }

  // A row of one cell is a heading within the table, across its width.
  void Row(const QStringList& cells, const std::vector<double>& widths, bool bold) {
    // A row of one cell counts as a heading only in a table of more than one column.
    const bool heading = cells.size() == 1 && widths.size() > 1;
    painter_.setFont(ReportFont(kTablePoints, bold || heading));
    const QFontMetricsF metrics(painter_.font());
    MakeRoom(metrics.height());
    if (heading) {
      painter_.drawText(QPointF(page_.left(), y_ + metrics.ascent()),
                        metrics.elidedText(cells[0], Qt::ElideRight, page_.width()));
      y_ += metrics.height();
      return;
    }
    double x = page_.left();
    for (std::size_t i = 0; i < widths.size(); ++i) {
      // A row shorter than the headers draws empty cells; cells beyond the column count are not
      // drawn.
      const QString text =
          i < static_cast<std::size_t>(cells.size()) ? cells[static_cast<qsizetype>(i)] : QString();
      painter_.drawText(QPointF(x, y_ + metrics.ascent()),
                        metrics.elidedText(text, Qt::ElideRight, widths[i] - 4));
      x += widths[i];
    }
    y_ += metrics.height();
  }

  QPainter& painter_;
  QPdfWriter& pdf_;
  QRectF page_;
  double y_;
};

}  // namespace

bool WriteReportPdf(const ReportContent& content, QChartView& chart, QIODevice& device) {
  QPdfWriter pdf(&device);
  pdf.setTitle(content.program + QCoreApplication::translate("Quorvane", " report"));
  pdf.setCreator(content.program);
  pdf.setResolution(kPointsPerInch);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                QPageLayout::Millimeter));
  QPainter painter;
  // False when the painter cannot begin on the writer; nothing has been drawn then.
  if (!painter.begin(&pdf)) return false;
  PageWriter page(painter, pdf, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())));

  page.Line(
      content.program + QCoreApplication::translate("Quorvane", " \u2014 CT dose profile report"),
      ReportFont(kTitlePoints, true), 4);
  page.Line(
      QCoreApplication::translate("Quorvane", "Created %1")
          .arg(content.created.toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' '))),
      ReportFont(kBodyPoints));
  page.Line(QCoreApplication::translate("Quorvane", "Profile: %1").arg(content.profile_path),
            ReportFont(kBodyPoints), 4);
  page.Pairs(content.parameters);
  page.Chart(chart, content.chart_titles);
  for (const ReportTable& table : content.tables) page.Table(table);
  if (!content.notes.isEmpty()) {
    // The Notes heading keeps two table lines of what follows on its page.
    page.Line(QCoreApplication::translate("Quorvane", "Notes"), ReportFont(kBodyPoints, true), 1,
              2 * page.TableLineHeight());
    for (const QString& note : content.notes) page.Line(note, ReportFont(kTablePoints), 1);
  }
  // The result of ending the painter is the result of the whole report.
  return painter.end();
}

}  // namespace quorvane
