/*
 * Writes the on-screen chart to a file of the chosen type. Each writer sets up its own target at
 * the view's size (an image, an SVG generator or a PDF page) and calls PaintChart. PaintChart
 * builds a fresh exported chart in a scene of its own and renders it. WriteChart only dispatches
 * on the type, and ChartFileTypeOf and ChartFileFilters give the dialog what it needs.
 */
#include "app/chart/chart_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace quorvane {
namespace {

constexpr int kPngScale = 2;
// Screen pixels to PDF points, at the 96 pixels per inch of a desktop.
constexpr int kScreenDotsPerInch = 96;

bool WritePng(QChartView& view, QIODevice& device, const ChartTitles& titles) {
  // The image has kPngScale times the view's pixels; the pixel ratio set next lets the painter
  // keep drawing in view units, so a 400x300 view gives an 800x600 picture.
  QImage image(view.size() * kPngScale, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPngScale);
  image.fill(view.backgroundBrush().color());
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintChart(view, painter, QRectF(QPointF(0, 0), view.size()), titles);
  }
  return image.save(&device, "PNG");
}

bool WriteSvg(QChartView& view, QIODevice& device, const ChartTitles& titles) {
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  svg.setSize(view.size());
  // Size and view box both equal the view's pixel size, so one drawing unit is one view pixel.
  svg.setViewBox(QRect(QPoint(0, 0), view.size()));
  svg.setTitle(QCoreApplication::translate("Quorvane", "Quorvane chart"));
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  PaintChart(view, painter, QRectF(QPointF(0, 0), view.size()), titles);
  return painter.end();
}

bool WritePdf(QChartView& view, QIODevice& device, const ChartTitles& titles) {
  QPdfWriter pdf(&device);
  pdf.setTitle(QCoreApplication::translate("Quorvane", "Quorvane chart"));
  pdf.setCreator(QStringLiteral("Quorvane"));
  pdf.setResolution(kScreenDotsPerInch);
  // A 960x480 view at 96 dots per inch is 10x5 inches, a page of 720x360 points; with the
  // resolution also 96, one painter unit is one view pixel.
  const QSizeF points = QSizeF(view.size()) * 72.0 / kScreenDotsPerInch;
  pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point), QPageLayout::Portrait,
                                QMarginsF(), QPageLayout::Point));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  PaintChart(view, painter, QRectF(QPointF(0, 0), view.size()), titles);
  return painter.end();
}

}  // namespace

std::optional<ChartFileType> ChartFileTypeOf(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("png")) return ChartFileType::kPng;
  if (suffix == QStringLiteral("svg")) return ChartFileType::kSvg;
  if (suffix == QStringLiteral("pdf")) return ChartFileType::kPdf;
  return std::nullopt;
}

QStringList ChartFileFilters() {
  return {QCoreApplication::translate("Quorvane", "PNG image (*.png)"),
          QCoreApplication::translate("Quorvane", "SVG drawing (*.svg)"),
          QCoreApplication::translate("Quorvane", "PDF document (*.pdf)")};
}

bool WriteChart(QChartView& view, ChartFileType type, QIODevice& device,
                const ChartTitles& titles) {
  switch (type) {
    case ChartFileType::kPng:
      return WritePng(view, device, titles);
    case ChartFileType::kSvg:
      return WriteSvg(view, device, titles);
    case ChartFileType::kPdf:
      return WritePdf(view, device, titles);
  }
  // Reached only for a value that is none of the three enumerators.
  return false;
}

void PaintChart(QChartView& view, QPainter& painter, const QRectF& target,
                const ChartTitles& titles) {
  const QRectF area(QPointF(0, 0), view.size());
  // The scene is a local, so the exported chart it takes over is destroyed with it when this
  // returns, and the view's own scene is not involved.
  QGraphicsScene scene(area);
  // The scene owns the chart from here.
  scene.addItem(ExportedChart(view, titles, area.size()).release());
  // The chart is scaled to fit the target without being stretched.
  scene.render(&painter, target, area, Qt::KeepAspectRatio);
}

}  // namespace quorvane
