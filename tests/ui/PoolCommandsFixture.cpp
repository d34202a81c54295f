#include "tests/ui/PoolCommandsFixture.h"

#include "pool/Origin.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CGeneratorStatusDlg.h"
#include "ui/CSeqWizSheet.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

PoolCommandsFixture::~PoolCommandsFixture()
{
    if (m_Document.isRunActive()) {
        m_Document.CancelRun();
        m_Document.waitForRunEnd();
    }
}

void PoolCommandsFixture::start(const std::function<void(CSeqWizSheet&)>& action,
                                std::vector<ModalAnswer::Action> later)
{
    later.insert(later.begin(), [&](QWidget& dialog) { action(WizardSteps::sheetOf(dialog)); });
    const std::size_t dialogs = later.size();
    ModalAnswers answers(std::move(later));
    m_Commands.start();
    EXPECT_EQ(answers.answered(), dialogs);
}

CGeneratorStatusDlg& PoolCommandsFixture::statusWindow() const
{
    return *m_Window.findChild<CGeneratorStatusDlg*>();
}

QString PoolCommandsFixture::statusText() const
{
    return statusWindow().findChild<QLineEdit*>("statusText")->text();
}

QString PoolCommandsFixture::messageText() const
{
    return statusWindow().findChild<QPlainTextEdit*>("messageText")->toPlainText();
}

bool PoolCommandsFixture::waitForStatus(const QString& status) const
{
    return QTest::qWaitFor([&] { return !m_Document.isRunActive() && statusText() == status; }, kRunDeadline);
}

void PoolCommandsFixture::addToPool(const char* text)
{
    m_Document.pool().push_back(SYSDNA(text));
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    m_Document.parameters().push_back(record);
}
