/*
 * Takes the running executable's path and keeps its name before the last dot.
 */
#include "app/common/program_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorvane {

QString ProgramTitle() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace quorvane
