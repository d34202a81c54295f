#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class CMainFrame;
class CQuorvaneDoc;

// The application: one pool document for the life of the process, shown in one main window.
// It needs a QApplication, which the program makes first.
class CQuorvaneApp : public QObject {
    Q_OBJECT

public:
    CQuorvaneApp();
    ~CQuorvaneApp() override;

    // Whether the program was started for embedding or automation (/Embedding, /Automation,
    // also written -Embedding or --embedding, in any case): it then ends at once with success.
    static bool isAutomationLaunch(int argc, const char* const* argv);

    // The start-up with the program's arguments (the program's name first): settings, the
    // document and its window, the pool of the command line, the window shown, the pool's Tm
    // conditions, or the copy of a pool that a crash left unsaved. False when the program should end.
    bool InitInstance(const QStringList& arguments);

    // The settings store of the recent-file list: organisation "Local AppWizard-Generated
    // Applications", application "Quorvane".
    static void selectSettings();

    CQuorvaneDoc& document() const { return *m_pDocument; }
    CMainFrame* mainFrame() const { return m_pMainFrame.get(); }

private:
    // The pool file named on the command line; empty for a new pool.
    static QString poolFileArgument(const QStringList& arguments);

    std::unique_ptr<CQuorvaneDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
