#pragma once

#include "framework/SYSTypes.h"

#include <QString>

// "Time needed: %D days, %H hours, %M minutes, %S seconds": whole days, then hours, minutes and
// seconds of the remainder with two digits each.
QString timeNeededText(SYS_INT seconds);
