#include "ui/PoolCommands.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/PoolCommandsFixture.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/CTmConditionsDlg.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace WizardSteps;
using ::testing::ElementsAre;

namespace {

// What undo and redo must bring back: the letters, the origins and the Tm method.
struct PoolState {
    std::vector<std::string> sequences;
    std::vector<SYS_INT> origins;
    TmMethod method = Automatic;

    bool operator==(const PoolState&) const = default;
};

void PrintTo(const PoolState& state, std::ostream* os)
{
    *os << ::testing::PrintToString(state.sequences) << " method " << state.method;
}

class PoolHistoryTest : public PoolCommandsFixture {
protected:
    PoolState state() const
    {
        PoolState now;
        for (const SYSDNA& sequence : m_Document.pool())
            now.sequences.push_back(sequence.text());
        for (const SYSDNAGenParameters& record : m_Document.parameters())
            now.origins.push_back(record.m_nOrigin);
        now.method = m_Document.tmConditions().method;
        return now;
    }

    // Makes the change, then undoes and redoes it twice: each step gives the state before or after
    // it, marks the pool modified and refreshes the views.
    void expectUndoable(const std::function<void()>& change)
    {
        const PoolState before = state();
        change();
        const PoolState after = state();
        ASSERT_NE(before, after);
        ASSERT_TRUE(m_Commands.history().canUndo());
        for (int round = 0; round < 2; ++round) {
            m_Document.setModifiedFlag(false);
            const qsizetype refreshes = m_Refreshes.count();
            m_Commands.history().undo();
            EXPECT_EQ(state(), before);
            EXPECT_TRUE(m_Document.isModified());
            EXPECT_GT(m_Refreshes.count(), refreshes);
            m_Commands.history().redo();
            EXPECT_EQ(state(), after);
        }
    }
};

TEST_F(PoolHistoryTest, AddingImportingAndDeletingRowsAreUndoneAndRedone)
{
    expectUndoable([&] { m_Commands.addSequences({SYSDNA("acgtacgt"), SYSDNA("ggggcccc")}); });

    const QString fasta = m_Directory.filePath("two.fasta");
    QFile file(fasta);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(">x\nttttaaaa\n>y\ncacacaca\n");
    file.close();
    expectUndoable([&] {
        MessageBoxSeen question;
        ModalAnswer addAnyway(pressInMessageBox(question, QMessageBox::Yes));
        ASSERT_TRUE(m_Commands.importFile(fasta));
    });
    ASSERT_EQ(m_Document.pool().size(), 4U);

    expectUndoable([&] { ASSERT_TRUE(m_Commands.deleteRows({3, 0, 2})); });
    EXPECT_THAT(state().sequences, ElementsAre("ggggcccc"));
}

TEST_F(PoolHistoryTest, TmConditionsAndARunAreUndoneAndRedone)
{
    expectUndoable([&] {
        ModalAnswer answer([](QWidget& dialog) {
            dialog.findChildren<QRadioButton*>().at(Wallace)->click();
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        m_Commands.setTmConditions();
    });

    addToPool("acgtacgtacgtacgtacgt");
    expectUndoable([&] {
        start([](CSeqWizSheet& sheet) {
            chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
            next(sheet);
            setField(sheet, "numberOfSequences", "5");
            finish(sheet);
        });
        ASSERT_TRUE(waitForStatus("finished"));
    });
    EXPECT_EQ(m_Document.pool().size(), 6U);
}

TEST_F(PoolHistoryTest, NewAndOpenStartWithoutChanges)
{
    m_Commands.addSequences({SYSDNA("acgtacgt")});
    const QString path = m_Directory.filePath("kept.pool");
    ASSERT_TRUE(m_Commands.history().canUndo());
    ASSERT_TRUE(m_Document.OnSaveDocument(path).ok());
    ASSERT_TRUE(m_Commands.openFile(path));
    EXPECT_FALSE(m_Commands.history().canUndo());
}

} // namespace
