/*
 * Converts between byte strings and QString through UTF-8, passing explicit sizes so that zero
 * bytes inside a text survive both ways.
 */
#include "app/common/utf8_text.h"

#include <QByteArray>

namespace quorvane {

QString DecodeUtf8(std::string_view bytes) {
  return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string EncodeUtf8(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

}  // namespace quorvane
