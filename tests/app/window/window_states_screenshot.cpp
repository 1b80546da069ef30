// Pictures of the window in each state that a failed or partial action can
// leave it in, for looking at what the readouts panel, the slice fields and
// the exported chart say then. Dialogs and error boxes are answered by the
// test fixtures; runs on any platform plugin (offscreen included):
//   state_1_calms.png                  Load of the axial example, then CalMS
//   state_2_calhs_refused.png          CalHS refused before its curve
//   state_3_clipboard_failed.png       CalHS drew its curve, the clipboard failed
//   state_4_draw_failed.png            draw stopped at a bad cell
//   state_5_load_failed_in_draw.png    a Load whose draw failed
//   state_6_load_missing_file.png      a Load of a file that does not exist
//   state_7_load_refused_after_header.png  a Load refused after its header line
//   state_8_slice_fields_carried_over.png  a Load of a file without a header line
//   close_question.png                 the question before closing over edits
//   wide_window.png                    the window 300 pixels wider
//   zoomed_window.png, zoomed_chart_export.png, zoomed_chart_svg.png
//                                      a zoomed chart, its PNG export, its SVG
//                                      export drawn by QSvgRenderer
//   zoomed_chart_svg_unclipped.png     the same SVG as the chart's own scene
//                                      draws it, without cutting the curves
//   panel_dose_section.png             CalMS with a rotation time of 0.5 s: the
//                                      dose section (a taller window)
//   panel_rotation_time_refused.png    a rotation time that is no number
//   panel_unequal_spacing.png          a profile whose step widens past row 31
//                                      (a taller window)
//   panel_relative.png, relative_chart_export.png
//                                      a relative profile's units, its export
//
// Usage: quorvane_window_states_screenshot <source folder> <output folder>
#include <QAbstractItemModel>
#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/chart/chart_export.h"
#include "app/window/close_question.h"
#include "errors/error.h"
#include "errors/messages.h"
#include "window/window_fixture.h"

namespace {

using quorvane::test_support::WindowFixture;

bool Save(const QImage& picture, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (!picture.save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("wrote %s (%d x %d)\n", qPrintable(path), picture.width(), picture.height());
  return true;
}

bool SaveWindow(WindowFixture& fixture, const QDir& folder, const char* name) {
  QTest::qWait(50);
  std::printf("  %s\n  %s\n", qPrintable(fixture.window().readouts_panel().measured_heading()),
              qPrintable(fixture.window().readouts_panel().accumulated_heading()));
  return Save(fixture.window().grab().toImage(), folder, name);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// The fresh window with the axial example loaded and CalMS run.
std::unique_ptr<WindowFixture> LoadedWithCalMS(const QString& example) {
  auto fixture = std::make_unique<WindowFixture>();
  fixture->window().show();
  fixture->form_fixture().Load(example);
  fixture->form().ButtonCalMS->click();
  return fixture;
}

QImage RenderSvg(const QByteArray& svg, QSize size) {
  QSvgRenderer renderer(svg);
  QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// The chart's own scene drawn into an SVG, as exports were made before
// the curves were cut to the plot area.
QByteArray UnclippedSvg(QChartView& view) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(view.size());
  svg.setViewBox(QRect(QPoint(0, 0), view.size()));
  QPainter painter(&svg);
  view.scene()->render(&painter, QRectF(QPointF(0, 0), view.size()),
                       view.mapToScene(view.viewport()->rect()).boundingRect());
  painter.end();
  return buffer.data();
}

bool ZoomedChart(const QString& example, const QDir& output) {
  auto fixture = LoadedWithCalMS(example);
  quorvane::TForm1& form = fixture->form();
  if (!QTest::qWaitForWindowExposed(&fixture->window())) return false;
  QChart& chart = *form.Chart1->chart();
  const auto pixel = [&](QPointF value) {
    return form.Chart1->viewportTransform()
        .map(chart.mapToScene(chart.mapToPosition(value, form.Series2)))
        .toPoint();
  };
  QWidget* viewport = form.Chart1->viewport();
  const QPoint from = pixel(QPointF(-25, 26));
  const QPoint to = pixel(QPointF(25, 20));
  QTest::mousePress(viewport, Qt::LeftButton, {}, from);
  QTest::mouseMove(viewport, (from + to) / 2);
  QTest::mouseMove(viewport, to);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  if (!SaveWindow(*fixture, output, "zoomed_window.png")) return false;

  const quorvane::ChartTitles titles = fixture->window().ExportedChartTitles();
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  quorvane::WriteChart(*form.Chart1, quorvane::ChartFileType::kPng, png, titles);
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  quorvane::WriteChart(*form.Chart1, quorvane::ChartFileType::kSvg, svg, titles);
  WriteFile(output.filePath(QStringLiteral("zoomed_chart.svg")), svg.data());
  return Save(QImage::fromData(png.data()), output, "zoomed_chart_export.png") &&
         Save(RenderSvg(svg.data(), form.Chart1->size()), output, "zoomed_chart_svg.png") &&
         Save(RenderSvg(UnclippedSvg(*form.Chart1), form.Chart1->size()), output,
              "zoomed_chart_svg_unclipped.png");
}

// The panel's quantity, rotation time and bands.
bool PanelStates(const QString& example, const QTemporaryDir& files, const QDir& output) {
  bool ok = true;
  auto fixture = LoadedWithCalMS(example);
  quorvane::MainWindow& window = fixture->window();
  quorvane::ReadoutsPanel& panel = window.readouts_panel();
  window.resize(window.width(), 1000);
  panel.SetRotationTimeText(QStringLiteral("0.5"));
  ok &= SaveWindow(*fixture, output, "panel_dose_section.png");
  panel.SetRotationTimeText(QStringLiteral("0.5s"));
  ok &= SaveWindow(*fixture, output, "panel_rotation_time_refused.png");

  fixture = std::make_unique<WindowFixture>();
  fixture->window().show();
  const QString uneven = files.filePath(QStringLiteral("uneven.txt"));
  QByteArray lines = "5\t4\n";
  for (int i = 0; i <= 40; ++i) {
    const double position = i < 30 ? -15 + 0.5 * i : -0.5 + 0.6 * (i - 30) + 0.5;
    lines += QByteArray::number(position) + "\t" + QByteArray::number(21 - std::abs(i - 20)) + "\n";
  }
  WriteFile(uneven, lines);
  fixture->form_fixture().Load(uneven);
  fixture->form().ButtonCalMS->click();
  fixture->window().resize(fixture->window().width(), 800);
  ok &= SaveWindow(*fixture, output, "panel_unequal_spacing.png");

  fixture = LoadedWithCalMS(example);
  fixture->window().readouts_panel().SetQuantity(quorvane::ProfileQuantity::kRelative);
  ok &= SaveWindow(*fixture, output, "panel_relative.png");
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  quorvane::WriteChart(*fixture->form().Chart1, quorvane::ChartFileType::kPng, png,
                       fixture->window().ExportedChartTitles());
  ok &= Save(QImage::fromData(png.data()), output, "relative_chart_export.png");
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source folder> <output folder>\n", argv[0]);
    return 2;
  }
  const QDir source(QString::fromLocal8Bit(argv[1]));
  const QDir output(QString::fromLocal8Bit(argv[2]));
  const QString axial = source.absoluteFilePath(QStringLiteral("examples/axial_4x5mm_header.txt"));
  const QString helical =
      source.absoluteFilePath(QStringLiteral("examples/helical_16x0.625mm_noheader.txt"));
  QTemporaryDir files;
  bool ok = true;

  auto fixture = LoadedWithCalMS(axial);
  ok &= SaveWindow(*fixture, output, "state_1_calms.png");
  fixture->form().EditSW->setText(QStringLiteral("x"));
  fixture->form().ButtonCalHS->click();
  ok &= SaveWindow(*fixture, output, "state_2_calhs_refused.png");

  fixture = LoadedWithCalMS(axial);
  fixture->form().set_clipboard_writer([](const QString&) {
    throw quorvane::InputOutputError(std::string(quorvane::messages::kClipboardOpen));
  });
  fixture->form().ButtonCalHS->click();
  ok &= SaveWindow(*fixture, output, "state_3_clipboard_failed.png");

  fixture = LoadedWithCalMS(axial);
  fixture->form().SetCellText(1, 121, "abc");
  fixture->form().ButtonDraw->click();
  ok &= SaveWindow(*fixture, output, "state_4_draw_failed.png");

  fixture = LoadedWithCalMS(axial);
  const QString bad = files.filePath(QStringLiteral("bad.txt"));
  WriteFile(bad, "-2\t3\n-1\t8\n0\t9\n1\tx\n2\t3\n");
  fixture->form_fixture().Load(bad);
  ok &= SaveWindow(*fixture, output, "state_5_load_failed_in_draw.png");

  fixture = LoadedWithCalMS(axial);
  fixture->form_fixture().Load(source.absoluteFilePath(QStringLiteral("no_such_profile.txt")));
  ok &= SaveWindow(*fixture, output, "state_6_load_missing_file.png");

  fixture = LoadedWithCalMS(axial);
  const QString refused = files.filePath(QStringLiteral("refused.txt"));
  QByteArray lines = "2\t8\n";
  for (int i = 0; i <= 1025; ++i) lines += QByteArray::number(i) + "\t1\n";
  WriteFile(refused, lines);
  fixture->form_fixture().Load(refused);
  ok &= SaveWindow(*fixture, output, "state_7_load_refused_after_header.png");

  fixture = LoadedWithCalMS(axial);
  fixture->form_fixture().Load(helical);
  ok &= SaveWindow(*fixture, output, "state_8_slice_fields_carried_over.png");

  fixture->window().resize(fixture->window().width() + 300, fixture->window().height());
  ok &= SaveWindow(*fixture, output, "wide_window.png");

  // The real question box over an edit of the table, grabbed, then
  // answered Cancel.
  fixture->window().close_question().set_presenter(quorvane::AskWithMessageBox);
  QAbstractItemModel& model = *fixture->form().StringGridRProf->model();
  model.setData(model.index(4, 1), QStringLiteral("7"));
  QTimer::singleShot(200, [&ok, &output] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ok &= Save(box->grab().toImage(), output, "close_question.png");
      box->reject();
    } else {
      ok = false;
    }
  });
  fixture->window().close();

  ok &= ZoomedChart(axial, output);
  ok &= PanelStates(axial, files, output);
  return ok ? 0 : 1;
}
