// Thousands of random steps of a careless user at the real window, a few
// seeds of them: after every step the window must be alive and consistent
// (CarelessUser says what it checks), and the memory it holds must stay
// bounded. QUORVANE_CARELESS_SEED runs one seed alone, QUORVANE_CARELESS_STEPS
// sets the steps per seed. A fault prints the seed, the step and the last
// actions, so the run can be replayed.
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "window/careless_user.h"
#include "window/hostile_files.h"
#include "window/window_fixture.h"

using quorvane::test_support::CarelessUser;
using quorvane::test_support::HostileFiles;
using quorvane::test_support::WindowFixture;

namespace {

// The sanitizers make every step many times slower; fewer steps keep the
// run within its time.
// AddressSanitizer keeps freed memory in quarantine and its allocator keeps
// what it once took (some 400 MB above the warm-up in 1000 steps seen), so
// the bound there is looser; LeakSanitizer checks for leaks at the end. GCC
// announces AddressSanitizer with __SANITIZE_ADDRESS__, clang through
// __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUORVANE_UNDER_ADDRESS_SANITIZER)
constexpr int kDefaultSteps = 1000;
constexpr double kMemoryMarginMb = 800.0;
#else
constexpr int kDefaultSteps = 1500;
constexpr double kMemoryMarginMb = 200.0;
#endif

// Steps before the memory the run holds is taken as its base, and how far
// above that base it may grow.
constexpr int kWarmUpSteps = 200;
// Steps between two progress lines.
constexpr int kProgressSteps = 1000;

double ResidentMb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0.0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return 0.0;
  return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int Steps() {
  bool ok = false;
  const int steps = qEnvironmentVariableIntValue("QUORVANE_CARELESS_STEPS", &ok);
  return ok && steps > 0 ? steps : kDefaultSteps;
}

}  // namespace

class CarelessUserTest : public QObject {
  Q_OBJECT

 private slots:
  void windowSurvivesCarelessUser_data();
  void windowSurvivesCarelessUser();
};

void CarelessUserTest::windowSurvivesCarelessUser_data() {
  QTest::addColumn<quint64>("seed");
  bool ok = false;
  const qulonglong seed = qEnvironmentVariable("QUORVANE_CARELESS_SEED").toULongLong(&ok);
  if (ok) {
    QTest::newRow("seed from the environment") << quint64{seed};
    return;
  }
  QTest::newRow("seed 1") << quint64{1};
  QTest::newRow("seed 20260611") << quint64{20260611};
  QTest::newRow("seed 0xC0FFEE") << quint64{0xC0FFEE};
}

void CarelessUserTest::windowSurvivesCarelessUser() {
  QFETCH(quint64, seed);
  // Files and window of this seed alone, so that the seed replays alone.
  HostileFiles files;
  QVERIFY(files.is_valid());
  WindowFixture fixture;
  QVERIFY(fixture.ShowAndActivate());
  QCOMPARE(fixture.form().RowCount(), 1024);
  CarelessUser user(fixture, files, seed);

  const int steps = Steps();
  QElapsedTimer clock;
  clock.start();
  double base_mb = ResidentMb();
  double peak_mb = base_mb;
  for (int step = 1; step <= steps; ++step) {
    user.Step(step);
    if (!user.faults().isEmpty()) QFAIL(qPrintable(user.Replay()));
    const double resident = ResidentMb();
    if (step == std::min(kWarmUpSteps, steps / 2)) base_mb = resident;
    peak_mb = std::max(peak_mb, resident);
    if (step % kProgressSteps == 0) {
      qInfo("step %d: %.1f s, resident memory %.1f MB", step,
            static_cast<double>(clock.elapsed()) / 1000.0, resident);
    }
    if (step > kWarmUpSteps && resident > base_mb + kMemoryMarginMb) {
      QFAIL(qPrintable(QStringLiteral("resident memory %1 MB after step %2, %3 MB after the "
                                      "warm-up\n")
                           .arg(resident, 0, 'f', 1)
                           .arg(step)
                           .arg(base_mb, 0, 'f', 1) +
                       user.Replay()));
    }
  }
  qInfo(
      "seed %llu: %d steps in %.1f s, %d checked actions, %d error boxes, %d About boxes, "
      "%d close questions; "
      "resident memory %.1f MB after the warm-up, %.1f MB at most, %.1f MB at the end; "
      "slowest step %lld ms (%s)",
      static_cast<unsigned long long>(seed), steps, static_cast<double>(clock.elapsed()) / 1000.0,
      user.checked_actions(), user.error_boxes(), user.about_boxes(), user.close_questions(),
      base_mb, peak_mb, ResidentMb(), static_cast<long long>(user.slowest_time().count()),
      qPrintable(user.slowest_step()));
}

QTEST_MAIN(CarelessUserTest)
#include "careless_user_test.moc"
