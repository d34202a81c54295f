#include "ui/RunFigures.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

#include <cmath>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("RunFigures", text);
}

QString count(std::uint64_t value)
{
    return QLocale().toString(static_cast<qulonglong>(value));
}

QString running(const GeneratorProgress& progress, double seconds)
{
    const QString elapsed = RunFigures::duration(seconds);
    if (progress.accepted == 0 || seconds <= 0)
        return tr("%1 elapsed, none found yet").arg(elapsed);
    const double rate = static_cast<double>(progress.accepted) / seconds;
    const QString perSecond = rate >= 10 ? count(static_cast<std::uint64_t>(std::llround(rate)))
                                         : QLocale().toString(rate, 'f', 1);
    if (progress.accepted >= progress.requested)
        return tr("%1 elapsed, %2 a second").arg(elapsed, perSecond);
    const double left = static_cast<double>(progress.requested - progress.accepted) / rate;
    return tr("%1 elapsed, %2 a second, about %3 left").arg(elapsed, perSecond, RunFigures::duration(left));
}

QString shortfall(const RunStatus& status, bool beyondCapacity)
{
    const QString found = tr("%1 of %2").arg(count(status.progress.accepted), count(status.progress.requested));
    if (status.state == RunState::Cancelled) {
        switch (status.stopReason) {
        case StopReason::StepLimit:
            return tr("Stopped at the step limit: %1.").arg(found);
        case StopReason::TimeLimit:
            return tr("Stopped at the time limit: %1.").arg(found);
        default:
            return tr("Cancelled: %1.").arg(found);
        }
    }
    if (status.state != RunState::Finished || status.progress.accepted >= status.progress.requested)
        return {};
    return beyondCapacity ? tr("The base strands hold no more: %1.").arg(found)
                          : tr("No candidate was left under the constraints: %1.").arg(found);
}

} // namespace

QString RunFigures::text(const RunStatus& status, double seconds, bool beyondCapacity)
{
    return status.state == RunState::Running ? running(status.progress, seconds) : shortfall(status, beyondCapacity);
}

QString RunFigures::duration(double seconds)
{
    const auto whole = static_cast<long long>(std::llround(std::max(seconds, 0.0)));
    if (whole < 60)
        return tr("%1 s").arg(whole);
    if (whole < 3600)
        return tr("%1 min %2 s").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    return tr("%1 h %2 min").arg(whole / 3600).arg(whole / 60 % 60, 2, 10, QLatin1Char('0'));
}
