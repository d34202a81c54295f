#include "ui/DialogPlacer.h"

#include "tests/guitest/WidgetTest.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/CSeqWizSheet.h"

#include <QAbstractButton>
#include <QDialog>
#include <QScreen>
#include <QTest>

namespace {

class DialogPlacerTest : public WidgetTest {
protected:
    DialogPlacerTest() { qApp->installEventFilter(&m_Placer); }
    ~DialogPlacerTest() override { qApp->removeEventFilter(&m_Placer); }

    DialogPlacer m_Placer;
    QWidget m_Window;
};

TEST_F(DialogPlacerTest, ADialogIsCentredOnItsWindow)
{
    const QRect free = m_Window.screen()->availableGeometry();
    m_Window.setGeometry(free.left() + 10, free.top() + 20, 400, 300);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    QDialog dialog(&m_Window);
    dialog.resize(200, 100);
    dialog.show();
    EXPECT_LE((dialog.frameGeometry().center() - m_Window.frameGeometry().center()).manhattanLength(), 20);
}

TEST_F(DialogPlacerTest, ADialogLargerThanTheScreenIsMadeToFitOnIt)
{
    const QRect free = m_Window.screen()->availableGeometry();
    QDialog dialog;
    dialog.resize(free.width() * 2, free.height() * 2);
    dialog.show();
    EXPECT_TRUE(free.contains(dialog.frameGeometry())) << dialog.frameGeometry().width() << "x"
                                                       << dialog.frameGeometry().height();
}

// The offscreen screen (800 x 600) is smaller than the de novo page asks for: the page scrolls,
// and the wizard with its buttons stays on the screen.
TEST_F(DialogPlacerTest, TheWizardsButtonsStayOnASmallScreen)
{
    CSeqWizSheet sheet;
    sheet.show();
    WizardSteps::chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
    WizardSteps::next(sheet);
    const QRect free = sheet.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(sheet.frameGeometry()));
    for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::FinishButton, QWizard::CancelButton}) {
        const QAbstractButton* button = sheet.button(which);
        EXPECT_TRUE(free.contains(QRect(button->mapToGlobal(QPoint()), button->size()))) << button->text().toStdString();
    }
}

} // namespace
