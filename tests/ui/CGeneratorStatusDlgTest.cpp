#include "ui/CGeneratorStatusDlg.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

namespace {

// qWaitFor returns as soon as its condition holds, so the full time is spent only on a failure.
constexpr int kDeadline = 60000; // ms

class CGeneratorStatusDlgTest : public WidgetTest {
protected:
    // An assertion can leave a test while its run is still going. The run is ended here, before
    // the members that it uses are destroyed.
    ~CGeneratorStatusDlgTest() override
    {
        m_Document.CancelRun();
        m_Document.waitForRunEnd();
    }

    QString statusText() const { return m_Dialog.findChild<QLineEdit*>("statusText")->text(); }
    QPushButton& okButton() const { return *m_Dialog.findChild<QPushButton*>(); }
    QProgressBar& progress() const { return *m_Dialog.findChild<QProgressBar*>(); }

    // Runs until cancelled: room for some 60,000 sequences of length 40.
    void startEndlessRun()
    {
        // A million sequences are far more than there is room for, so the run cannot complete by
        // itself.
        m_Document.setRequest({{{1000000, 40, 11}}, 12345});
        GenerationConstraints constraints;
        constraints.maxHomology = 0.99;
        m_Document.setConstraints(constraints);
        ASSERT_TRUE(m_Document.StartDeNovoRun());
    }

    // Must come before the dialog, which is built from it and is destroyed first.
    CQuorvaneDoc m_Document;
    CGeneratorStatusDlg m_Dialog{m_Document};
};

TEST_F(CGeneratorStatusDlgTest, IsCreatedHiddenWithItsControls)
{
    EXPECT_FALSE(m_Dialog.isVisible());
    EXPECT_FALSE(m_Dialog.isModal());
    EXPECT_EQ(m_Dialog.windowTitle(), "Status");
    QStringList labels;
    for (const QLabel* label : m_Dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_THAT(labels, ::testing::Contains("Compiler status:"));
    EXPECT_EQ(okButton().text(), "OK");
    EXPECT_TRUE(okButton().isDefault());
    EXPECT_TRUE(m_Dialog.findChild<QLineEdit*>("statusText")->isReadOnly());
    EXPECT_TRUE(m_Dialog.findChild<QPlainTextEdit*>("messageText")->isReadOnly());
}

TEST_F(CGeneratorStatusDlgTest, ShowsTheRunAndItsProgressUntilOkHidesIt)
{
    m_Document.setTitle("designs.pool");
    startEndlessRun();

    // Nothing waits here: the dialog must be showing the run by the time StartDeNovoRun has
    // returned.
    ASSERT_TRUE(m_Dialog.isVisible());
    EXPECT_EQ(m_Dialog.windowTitle(), "Status of designs.pool");
    EXPECT_EQ(statusText(), "running");
    EXPECT_FALSE(okButton().isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress().value() >= 3; }, kDeadline));
    EXPECT_EQ(progress().maximum(), 1000000);
    // Separators depend on the locale, so 1000000, 1,000,000 and 1.000.000 all match.
    EXPECT_THAT(progress().text().toStdString(),
                ::testing::MatchesRegex("[0-9,.]+ of 1[,.]?000[,.]?000, [0-9,.]+ steps"));

    m_Document.CancelRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusText() == "cancelled"; }, kDeadline));
    EXPECT_TRUE(okButton().isEnabled());
    // Compared after the end of the run, when the pool no longer grows.
    EXPECT_EQ(progress().value(), static_cast<int>(m_Document.pool().size()));

    okButton().click();
    EXPECT_FALSE(m_Dialog.isVisible());
}

TEST_F(CGeneratorStatusDlgTest, ShowsAnAbortedRunsMessage)
{
    // This request makes the run abort, so the end comes without a cancel.
    m_Document.setRequest({{{1, 20, 17}}, 1});

    ASSERT_TRUE(m_Document.StartDeNovoRun());

    ASSERT_TRUE(QTest::qWaitFor([&] { return statusText() == "aborted"; }, kDeadline));
    EXPECT_TRUE(m_Dialog.isVisible());
    EXPECT_TRUE(okButton().isEnabled());
    EXPECT_THAT(m_Dialog.findChild<QPlainTextEdit*>("messageText")->toPlainText().toStdString(),
                ::testing::StartsWith("SYSUniqueDNAGen::"));
    m_Dialog.hide();
}

} // namespace

namespace {

TEST_F(CGeneratorStatusDlgTest, CancelStopsTheRunAndTheFiguresSayHowFarItGot)
{
    QPushButton& cancel = *m_Dialog.findChild<QPushButton*>("cancelRun");
    QLabel& figures = *m_Dialog.findChild<QLabel*>("runFigures");
    EXPECT_FALSE(cancel.isEnabled());
    QObject::connect(&m_Dialog, &CGeneratorStatusDlg::cancelRequested, &m_Dialog, [this] { m_Document.CancelRun(); });
    startEndlessRun();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress().value() >= 3; }, kDeadline));
    EXPECT_TRUE(cancel.isEnabled());
    EXPECT_THAT(figures.text().toStdString(), ::testing::MatchesRegex(".* elapsed, .* a second, about .* left"));

    cancel.click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusText() == "cancelled"; }, kDeadline));
    EXPECT_FALSE(cancel.isEnabled());
    EXPECT_THAT(figures.text().toStdString(), ::testing::MatchesRegex("Cancelled: [0-9,.]+ of 1[,.]?000[,.]?000\\."));
}

} // namespace
