/*
 * Builds a fixed set of files in a temporary folder of its own: example profiles copied by path,
 * generated profiles, malformed files and odd paths for the open dialog, plus writable and
 * unwritable paths for the save dialogs. The constructor fills the lists in a fixed order, so a
 * given seed picks the same answers on every run. OpenAnswer and SaveAnswer draw from these lists
 * with the caller's generator, and OpenAnswer also offers paths added through AddSaved. The
 * destructor removes the one file the folder's own cleanup cannot name.
 */
#include "window/hostile_files.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <algorithm>

#include "form/form_fixture.h"

namespace quorvane::test_support {
namespace {

// The list must not be empty; the index is the draw modulo the list size.
template <typename T>
const T& Pick(std::mt19937_64& random, const QList<T>& list) {
  return list[static_cast<qsizetype>(random() % static_cast<std::uint64_t>(list.size()))];
}

// "position TAB dose rate" lines of a bell-shaped profile, 0.5 mm apart.
QByteArray ProfileLines(int count, const char* line_end) {
  QByteArray text;
  for (int i = 0; i < count; ++i) {
    // Integer halving centres the profile: with count 81, i runs 0 to 80 and x runs from -20 to 20
    // in steps of 0.5; with an even count such as 4, x is -1, -0.5, 0, 0.5.
    const double x = (i - count / 2) * 0.5;
    // Peaks at 100 for x = 0 and falls to 50 at x = 4.
    const double dose = 100.0 / (1.0 + x * x / 16.0);
    // The dose keeps 12 significant digits, while the position uses QByteArray's default of 6.
    text += QByteArray::number(x) + '\t' + QByteArray::number(dose, 'g', 12) + line_end;
  }
  return text;
}

// Bytes from a fixed generator: the same garbage on every run.
QByteArray Garbage(int size) {
  // A fixed seed, so Garbage(300) is the first 300 bytes of Garbage(5000).
  std::mt19937_64 random(20240601);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

}  // namespace

HostileFiles::HostileFiles() {
  // Without a folder nothing is created and every list stays empty; is_valid reports this.
  if (!folder_.isValid()) return;
  // Made before ListSaveAnswers, whose writable answers all lie in this subfolder.
  QDir(folder_.path()).mkpath(QStringLiteral("saves"));
  CreateProfiles();
  CreateHostileFiles();
  ListSaveAnswers();
}

HostileFiles::~HostileFiles() {
  if (!raw_name_.isEmpty()) ::unlink(raw_name_.constData());
}

QString HostileFiles::Create(const QString& name, const QByteArray& bytes) {
  const QString path = folder_.filePath(name);
  QFile file(path);
  // A file that cannot be opened is not written, but its path is still returned and offered.
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}

void HostileFiles::CreateProfiles() {
  // Sorted by name, so the list's order, and so each seeded pick, is the same on every run.
  for (const QString& name : QDir(ExamplePath()).entryList(QDir::Files, QDir::Name)) {
    open_answers_.append(ExamplePath(name));
  }
  open_answers_.append(Create(QStringLiteral("header_4.txt"), "5\t4\n" + ProfileLines(81, "\n")));
  open_answers_.append(Create(QStringLiteral("one_point.txt"), "0\t1\n"));
  open_answers_.append(Create(QStringLiteral("header_only.txt"), "5\t4\n"));
  // CRLF line ends; the names give the number of data lines.
  open_answers_.append(Create(QStringLiteral("capacity_1025.txt"), ProfileLines(1025, "\r\n")));
  open_answers_.append(Create(QStringLiteral("lines_1026.txt"), ProfileLines(1026, "\n")));
  open_answers_.append(Create(QStringLiteral("lines_2000.txt"), ProfileLines(2000, "\n")));
  // Valid lines, then a control byte, binary bytes and one more plain line after them.
  open_answers_.append(Create(QStringLiteral("ctrl_z.txt"),
                              ProfileLines(40, "\r\n") + "\x1a" + Garbage(300) + "\n1\t2\n"));
  // Thirty lines ended by a bare CR, then three ended by LF.
  open_answers_.append(
      Create(QStringLiteral("cr_only.txt"), ProfileLines(30, "\r") + ProfileLines(3, "\n")));
  open_answers_.append(Create(QStringLiteral("comma_decimals.txt"), "0,5\t1,5\n1,0\t2,5\n"));
}

void HostileFiles::CreateHostileFiles() {
  const QString empty = Create(QStringLiteral("empty.txt"), QByteArray());
  open_answers_.append(empty);
  open_answers_.append(Create(QStringLiteral("garbage.bin"), Garbage(5000)));
  // The explicit length of 4 keeps the literal to its four bytes; three NUL bytes follow.
  open_answers_.append(Create(QStringLiteral("nul_bytes.txt"),
                              QByteArray("0\t1\n", 4) + QByteArray(3, '\0') + "\n2\t3\n"));
  // 3 << 20 is 3145728 bytes of '7' on a single line.
  open_answers_.append(
      Create(QStringLiteral("huge_line.txt"), QByteArray(3 << 20, '7') + "\t1\n0\t2\n"));
  open_answers_.append(Create(QStringLiteral("huge_header.txt"),
                              QByteArray(60000, '5') + "\t4\n" + ProfileLines(21, "\n")));
  open_answers_.append(Create(QStringLiteral("huge_cell.txt"),
                              ProfileLines(10, "\n") + "1\t" + QByteArray(50000, '9') + "\n"));
  QByteArray utf16("\xff\xfe", 2);
  // Each ASCII byte followed by a zero byte, after the two-byte prefix, gives the little-endian
  // UTF-16 form that the file's name refers to.
  for (const char c : ProfileLines(12, "\r\n")) utf16 += QByteArray(1, c) + '\0';
  open_answers_.append(Create(QStringLiteral("utf16.txt"), utf16));
  open_answers_.append(
      Create(QStringLiteral("multibyte_\u00e9\u65e5.txt"),
             "\xef\xbb\xbf" + ProfileLines(11, "\n") + "\xef\xbc\x91\t\xef\xbc\x92\n"));
  // A name in bytes that are no UTF-8: the dialog hands it over decoded.
  raw_name_ = QFile::encodeName(folder_.path()) + "/latin1_\xe9\xff.txt";
  // POSIX calls take the name as raw bytes.
  const int descriptor = ::open(raw_name_.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (descriptor >= 0) {
    const QByteArray lines = ProfileLines(9, "\n");
    [[maybe_unused]] const ssize_t written =
        ::write(descriptor, lines.constData(), static_cast<std::size_t>(lines.size()));
    ::close(descriptor);
  }
  // The decoded form is what a dialog would return for that file.
  open_answers_.append(QFile::decodeName(raw_name_));
  open_answers_.append(folder_.filePath(QStringLiteral("missing.txt")));
  open_answers_.append(folder_.path());
  // empty.txt is a regular file, so nothing below it can exist.
  open_answers_.append(empty + QStringLiteral("/below_a_file.txt"));
  open_answers_.append(QStringLiteral("/proc/self/mem"));
  open_answers_.append(QStringLiteral("/dev/null"));
  open_answers_.append(folder_.filePath(QString(5000, QLatin1Char('n'))));
  open_answers_.append(folder_.filePath(QStringLiteral("nul") + QChar(0) + QStringLiteral(".txt")));
  open_answers_.append(QString());
}

void HostileFiles::ListSaveAnswers() {
  const QDir saves(folder_.filePath(QStringLiteral("saves")));
  for (const char* name : {"table.txt", "table.dat", "accumulated.csv", "accumulated.tsv",
                           "chart.png", "chart.svg", "chart.pdf", "report.pdf", "no_suffix",
                           "chart.jpg", "\xc3\xa9t\xc3\xa9 \xe6\x97\xa5.txt"}) {
    writable_answers_.append(saves.filePath(QString::fromUtf8(name)));
  }
  // The writable answers come first; IsWritableAnswer looks only at them, so the unwritable paths
  // appended below never count as writable.
  save_answers_ = writable_answers_;
  save_answers_.append(saves.path());
  save_answers_.append(saves.filePath(QStringLiteral("missing_folder/table.txt")));
  // Also below the regular file empty.txt, so the save must fail.
  save_answers_.append(folder_.filePath(QStringLiteral("empty.txt/below_a_file.png")));
  save_answers_.append(QStringLiteral("/proc/quorvane_report.pdf"));
  save_answers_.append(saves.filePath(QString(5000, QLatin1Char('s')) + QStringLiteral(".txt")));
  save_answers_.append(QString());
}

std::optional<QString> HostileFiles::OpenAnswer(std::mt19937_64& random) const {
  // One draw in twelve is a cancel.
  if (random() % 12 == 0) return std::nullopt;
  // The extra draw happens only once something was saved, so the first save shifts every later
  // pick of the run.
  if (!saved_.isEmpty() && random() % 5 == 0) return Pick(random, saved_);
  return Pick(random, open_answers_);
}

std::optional<QString> HostileFiles::SaveAnswer(std::mt19937_64& random) const {
  // One draw in ten is a cancel.
  if (random() % 10 == 0) return std::nullopt;
  return Pick(random, save_answers_);
}

void HostileFiles::AddSaved(const QString& path) {
  // Duplicates are skipped, so each saved path has the same chance in OpenAnswer.
  if (!saved_.contains(path)) saved_.append(path);
}

bool HostileFiles::IsWritableAnswer(const QString& path) const {
  return writable_answers_.contains(path);
}

}  // namespace quorvane::test_support
