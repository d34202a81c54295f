#include "ui/CQuorvaneApp.h"

#include "framework/ProgramInfo.h"
#include "pool/CQuorvaneDoc.h"
#include "ui/CMainFrame.h"
#include "ui/PoolCommands.h"

#include <QCoreApplication>

namespace {

// "/Embedding", "-Embedding", "--embedding" and the same for Automation.
bool isAutomationSwitch(QString argument)
{
    // The double dash is tested before the single one: otherwise "--embedding" would keep a dash
    // and match neither word.
    if (argument.startsWith(QLatin1Char('/')))
        argument.remove(0, 1);
    else if (argument.startsWith(QLatin1String("--")))
        argument.remove(0, 2);
    else if (argument.startsWith(QLatin1Char('-')))
        argument.remove(0, 1);
    else
        return false;
    return argument.compare(QLatin1String("Embedding"), Qt::CaseInsensitive) == 0 ||
           argument.compare(QLatin1String("Automation"), Qt::CaseInsensitive) == 0;
}

} // namespace

CQuorvaneApp::CQuorvaneApp() = default;

// The window goes before the document whose commands it holds.
CQuorvaneApp::~CQuorvaneApp()
{
    m_pMainFrame.reset();
    m_pDocument.reset();
}

bool CQuorvaneApp::isAutomationLaunch(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i)
        if (isAutomationSwitch(QString::fromLocal8Bit(argv[i])))
            return true;
    return false;
}

void CQuorvaneApp::selectSettings()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramInfo::name));
}

bool CQuorvaneApp::InitInstance(const QStringList& arguments)
{
    selectSettings();

    m_pDocument = std::make_unique<CQuorvaneDoc>();
    m_pMainFrame = std::make_unique<CMainFrame>(*m_pDocument);

    const QString file = poolFileArgument(arguments);
    if (!file.isEmpty() && !m_pMainFrame->commands().openFile(file))
        return false;

    m_pMainFrame->show();
    // The new-pool step clears the modified flag, which discards the copy: it is offered first.
    // A recovered pool keeps its own conditions and its unsaved changes.
    if (!m_pMainFrame->offerRecovery())
        m_pMainFrame->commands().PrepareNewPool();
    return true;
}

QString CQuorvaneApp::poolFileArgument(const QStringList& arguments)
{
    // An absolute path may begin with a slash, so only the two switch words are skipped there:
    // "/data/a" is taken as the file.
    for (const QString& argument : arguments.mid(1))
        if (!argument.startsWith(QLatin1Char('-')) && !isAutomationSwitch(argument))
            return argument;
    return {};
}
