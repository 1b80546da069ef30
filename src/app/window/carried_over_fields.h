// EditSW and EditSN while they hold values carried over from before a Load
// whose file had no header line: each shows a tinted background and a
// tooltip saying so, until the user edits that field or a Load with a header
// line writes both. The designed fields keep their texts and fonts; only
// their background and tooltip change.
//
//   Mark("helical.txt") -> both tinted; Note() -> "slice width and number
//   were not in helical.txt: the values from before are used"
//   the user types into EditSN -> Note() -> "slice width was not in
//   helical.txt: the value from before is used"
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QString>

namespace quorvane {

class CarriedOverFields : public QObject {
  Q_OBJECT

 public:
  // The fields must outlive this object.
  CarriedOverFields(QLineEdit& slice_width, QLineEdit& slice_number, QObject* parent = nullptr);

  // Both fields hold their values from before a Load of `file`, whose first
  // line was data.
  void Mark(const QString& file);
  void Clear();

  bool IsMarked(const QLineEdit& field) const;
  // The panel's note; empty while neither field is marked.
  QString Note() const;

 signals:
  void changed();

 private:
  struct MarkedField {
    QLineEdit* field;
    const char* caption;  // the label beside it
    bool marked = false;
    QPalette designed_palette;
  };
  void Show(MarkedField& field, bool marked);

  MarkedField width_;
  MarkedField number_;
  QString file_;
};

}  // namespace quorvane
