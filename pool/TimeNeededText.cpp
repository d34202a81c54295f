/*
 * Splits seconds into days and a remainder by integer division.
 */
#include "pool/TimeNeededText.h"

QString timeNeededText(SYS_INT seconds)
{
    const auto twoDigits = [](SYS_INT n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // 93784 seconds give 1 days, 02 hours, 03 minutes, 04 seconds.
    return QStringLiteral("Time needed: %1 days, %2 hours, %3 minutes, %4 seconds")
        .arg(seconds / 86400)
        .arg(twoDigits(seconds / 3600 % 24), twoDigits(seconds / 60 % 60), twoDigits(seconds % 60));
}
