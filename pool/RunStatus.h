#pragma once

#include "generator/GeneratorProgress.h"
#include "pool/RunState.h"

#include <QString>

// What the generator status window shows: its title, the run's state with its status text, the
// message text, whether its OK button is enabled, and where the run stands.
struct RunStatus {
    QString title;
    RunState state = RunState::Idle;
    QString status;  // statusText(state), as the window shows it
    QString message; // the time a run needed, or the message of the error that aborted it
    bool okEnabled = true;
    StopReason stopReason = StopReason::None; // why a cancelled run was stopped
    GeneratorProgress progress;
};
