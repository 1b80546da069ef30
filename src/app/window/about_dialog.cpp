/*
 * Builds the About box as three widgets stacked top to bottom. The first is a plain-text label
 * with the program version, the Qt version it was built with, the Qt version it runs on, and the
 * licence notice. The second is a read-only view holding the built-in licence text. The third is
 * an OK button that accepts the dialog. summary() and licence_text() read the two widgets back, so
 * they give exactly what the dialog shows.
 */
#include "app/window/about_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtGlobal>

#include "app/common/utf8_text.h"
#include "app/window/licence_text.h"
#include "program_version.h"

namespace quorvane {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Quorvane", "About Quorvane"));
  summary_ = new QLabel(this);
  // Plain text, so that nothing in the version strings or the notice is ever taken as rich-text
  // markup.
  summary_->setTextFormat(Qt::PlainText);
  // Selectable, so the version line can be copied, but not editable.
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  summary_->setText(
      QStringLiteral("Quorvane %1\n"
                     "CT dose profiles: measurement, multiple-scan and helical accumulation.\n\n"
                     "Built with Qt %2, running on Qt %3.\n\n"
                     "Quorvane is free software: you can redistribute it and/or modify it under "
                     "the terms of the GNU General Public License as published by the Free "
                     "Software Foundation, either version 3 of the License, or (at your option) "
                     "any later version (GPL-3.0-or-later). It is distributed WITHOUT ANY "
                     "WARRANTY; see the licence below.")
          .arg(QString::fromLatin1(kProgramVersion.data(),
                                   static_cast<qsizetype>(kProgramVersion.size())),
               QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion())));
  summary_->setWordWrap(true);

  licence_ = new QPlainTextEdit(this);
  licence_->setReadOnly(true);
  // A fixed-width font keeps the licence text's own indentation and column layout lined up.
  licence_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The licence is held as UTF-8 bytes and is decoded into the QString the view needs.
  licence_->setPlainText(DecodeUtf8(LicenceText()));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  // Stretch factor 1 with none on the others: all height the window gains goes to the licence
  // view.
  layout->addWidget(licence_, 1);
  layout->addWidget(buttons);
  // 640 by 480 is only the opening size; the layout lets the user resize it.
  resize(640, 480);
}

QString AboutDialog::summary() const { return summary_->text(); }

QString AboutDialog::licence_text() const { return licence_->toPlainText(); }

}  // namespace quorvane
