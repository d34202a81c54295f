#include "pool/CQuorvaneDoc.h"
#include "tests/pool/EndlessRun.h"
#include "ui/CMainFrame.h"
#include "ui/PoolCommands.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int tickInterval = 10; // ms
constexpr int runLength = 5000;  // ms

// The longest the event loop keeps a timer of 10 ms waiting, beyond its interval.
class GapMeter {
public:
    GapMeter()
    {
        m_Timer.setInterval(tickInterval);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_nLongest = 0;
        m_Clock.start();
        m_Timer.start();
    }
    qint64 longest() const { return m_nLongest; }

private:
    void tick() { m_nLongest = std::max(m_nLongest, m_Clock.restart() - tickInterval); }

    QTimer m_Timer;
    QElapsedTimer m_Clock;
    qint64 m_nLongest = 0;
};

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// The main window with its status window during five seconds of a de novo run that goes on
// until it is cancelled (base strand length 11, 40-mers, the homology test on), and then the
// refresh of the pool list that the end of the run asks for.
void eventLoopGapDuringRun(benchmark::State& state)
{
    CQuorvaneDoc doc;
    CMainFrame frame(doc);
    frame.show();
    GapMeter meter;
    qint64 duringRun = 0;
    qint64 atEnd = 0;
    for (auto _ : state) {
        doc.DeleteContents();
        configureEndlessRun(doc);
        doc.StartDeNovoRun();
        emit frame.commands().runStateChanged(true);
        meter.start();
        runEventLoop(runLength);
        duringRun = std::max(duringRun, meter.longest());
        doc.CancelRun();
        doc.waitForRunEnd();
        meter.start();
        runEventLoop(500);
        atEnd = std::max(atEnd, meter.longest());
        state.counters["sequences"] = static_cast<double>(doc.pool().size());
    }
    state.counters["maxGapDuringRunMs"] = static_cast<double>(duringRun);
    state.counters["maxGapAtEndMs"] = static_cast<double>(atEnd);
}
BENCHMARK(eventLoopGapDuringRun)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
