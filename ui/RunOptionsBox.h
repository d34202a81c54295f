#pragma once

#include "generator/DesignStrategy.h"
#include "pool/RunState.h"

#include <QGroupBox>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// How a run searches, beside what it asks for: the strategy, as many sequences as the base strands
// hold, the references whose strands it avoids, and the limits of steps and seconds at which it
// stops with what it has found. The command-line tool takes the same as --strategy, --count max,
// --avoid, --max-steps and --time-limit.
struct RunOptions {
    DesignStrategy strategy = DesignStrategy::Walk;
    bool asManyAsFit = false;
    QStringList references;
    RunLimits limits;
};

// The wizard's group of them on an option page. Controls are named strategy, asManyAsFit,
// references, maxSteps and timeLimit.
class RunOptionsBox : public QGroupBox {
    Q_OBJECT

public:
    // A page of templates asks for no count, so it has no "as many as fit".
    RunOptionsBox(bool offerAsManyAsFit, QWidget* parent = nullptr);

    void setOptions(const RunOptions& options);
    // The options as the controls hold them; the first entry that is no limit, named and with what
    // it expects, when there is one (the control then has the focus).
    std::optional<QString> take(RunOptions& options);

signals:
    void asManyAsFitToggled(bool on);

private:
    void chooseReferences();
    void showReferences();

    QComboBox* m_pStrategy;
    QCheckBox* m_pAsManyAsFit = nullptr;
    QLabel* m_pReferences;
    QLineEdit* m_pMaxSteps;
    QLineEdit* m_pTimeLimit;
    QStringList m_References;
};
