// File > Report (PDF)...: an A4 page for a quality-assurance record. From
// top to bottom: the program name and version, the date and time, the
// profile's path, the four parameter texts, the chart (vector, with axis
// titles and a legend, as the chart export draws it), the tables
// (the readouts of both columns with units, then the calculation details)
// and the notes; what does not fit on the page (many notes, the dose
// section) continues on a second. Every text is real text in the PDF, so it
// can be searched and copied. A table row of one cell is a heading within
// the table ("Dose per rotation ..."), written across it in bold.
#pragma once

#include <QChartView>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <vector>

#include "app/chart/export_chart.h"

namespace quorvane {

struct ReportTable {
  QString title;
  QStringList headers;
  // Each row has one text per header.
  std::vector<QStringList> rows;
  // The share of the width of each column.
  std::vector<double> column_weights;
};

struct ReportContent {
  QString program;  // "Quorvane 0.1.0"
  QDateTime created;
  QString profile_path;
  // The parameter fields: caption and text as typed.
  std::vector<std::pair<QString, QString>> parameters;
  std::vector<ReportTable> tables;
  QStringList notes;
  // The chart's axis titles and legend names.
  ChartTitles chart_titles;
};

// Writes the page into the device; false when the PDF could not be written.
bool WriteReportPdf(const ReportContent& content, QChartView& chart, QIODevice& device);

}  // namespace quorvane
