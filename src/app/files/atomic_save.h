// Every save of the window goes through here: the contents are rendered in
// memory first, then written by the core's WriteFileAtomically, the same
// writer as quorvane-calc's -o (a temporary file beside the target, flushed,
// its size on the disk checked, renamed over the target in one step). A
// failure of any step (a folder that is not writable or does not exist, a
// name that is a folder, a full disk, a writer that gives up) raises the
// input/output error
//   "Could not save <path>: <the system's reason>"
// with the path in the platform's separators, and leaves an existing file at
// the path exactly as it was. A disk that takes only part of the file reads
// "Could not save <path>: only 4096 of 15000 bytes could be written; is the
// disk full?"; a writer that gives up, "Could not save <path>: the contents
// could not be written".
#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <string_view>

namespace quorvane {

// `write` fills the device (an in-memory buffer) and returns false when it
// could not.
void SaveAtomically(const QString& path, const std::function<bool(QIODevice& device)>& write);

void SaveBytesAtomically(const QString& path, std::string_view bytes);

}  // namespace quorvane
