#pragma once

#include "generator/GeneratorProgress.h"

#include <QString>

// What the generator status window shows: its title, the status and message texts, whether its
// OK button is enabled, and where the run stands.
struct RunStatus {
    QString title;
    QString status;  // "running", "finished", "cancelled" or "aborted"; empty before the first run
    QString message; // the time a run needed, or the message of the error that aborted it
    bool okEnabled = true;
    GeneratorProgress progress;
};
