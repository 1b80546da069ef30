#include "app/files/atomic_save.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <string>

#include "app/common/utf8_text.h"
#include "errors/error.h"
#include "errors/message.h"
#include "profile_io/atomic_file.h"

namespace quorvane {
namespace {

[[noreturn]] void FailToSave(const QString& path, const Message& reason) {
  throw InputOutputError(
      Say(MessageId::kCouldNotSave, EncodeUtf8(QDir::toNativeSeparators(path)), reason));
}

}  // namespace

void SaveAtomically(const QString& path, const std::function<bool(QIODevice& device)>& write) {
  QByteArray contents;
  QBuffer buffer(&contents);
  buffer.open(QIODevice::WriteOnly);
  if (!write(buffer)) FailToSave(path, Say(MessageId::kContentsNotWritten));
  buffer.close();
  SaveBytesAtomically(
      path, std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
}

// The path as the system names the file: its bytes in the file name
// encoding.
void SaveBytesAtomically(const QString& path, std::string_view bytes) {
  try {
    WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
  } catch (const FileWriteError& e) {
    // The reason said in the language where the writer knows its words.
    const Message& statement = e.statement();
    FailToSave(path, statement.id == MessageId::kCannotWrite && statement.values.size() == 2
                         ? statement.values[1]
                         : Verbatim(e.reason()));
  }
}

}  // namespace quorvane
