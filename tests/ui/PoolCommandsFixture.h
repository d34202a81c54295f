#pragma once

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/PoolCommands.h"

#include <QSignalSpy>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <vector>

class CGeneratorStatusDlg;
class CSeqWizSheet;

// The pool's commands over a document and a window, with Start worked as a user would and the
// status window read; a run still going at the end is cancelled and waited for.
class PoolCommandsFixture : public WidgetTest {
protected:
    static constexpr int kRunDeadline = 60000; // ms

    ~PoolCommandsFixture() override;

    // Runs Start with the action working the wizard, which it must close, and the later actions
    // answering the dialogs that open before it is closed.
    void start(const std::function<void(CSeqWizSheet&)>& action, std::vector<ModalAnswer::Action> later = {});

    CGeneratorStatusDlg& statusWindow() const;
    QString statusText() const;
    QString messageText() const;
    // Waits, with the events delivered, until the status window shows the status and the run
    // has ended.
    bool waitForStatus(const QString& status) const;
    // A sequence typed in, with its record.
    void addToPool(const char* text);

    QTemporaryDir m_Directory;
    CQuorvaneDoc m_Document;
    QWidget m_Window;
    PoolCommands m_Commands{m_Document, &m_Window};
    QSignalSpy m_RunStates{&m_Commands, &PoolCommands::runStateChanged};
    QSignalSpy m_Refreshes{&m_Commands, &PoolCommands::viewsNeedRefresh};
};
