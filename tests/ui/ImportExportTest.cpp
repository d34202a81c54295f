#include "ui/CMainFrame.h"

#include "pool/Origin.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CQuorvaneView.h"
#include "ui/PoolCommands.h"
#include "ui/PoolExport.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QTest>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

using namespace CommandTable;

// EXPECT is used because ASSERT can only return from a void function. When the file can't be
// opened, the failure is recorded and an empty array is returned, so the caller's comparison fails
// as well.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// ASSERT_TRUE leaves this helper only; the calling test goes on after the recorded failure. The
// file is closed when the function returns, so an import that follows reads the whole content.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Records the file dialog's title, then chooses the path under the filter.
ModalAnswer::Action chooseFile(QString& title, const QString& path, const QString& filter = {})
{
    // The path and the filter are copied into the action, but the title is held by reference: the
    // caller's string has to outlive the answer.
    return [&title, path, filter](QWidget& dialog) {
        title = dialog.windowTitle();
        // With an empty filter, as the import uses it, the dialog keeps its own selection. The
        // filter is set first because choosing the path is the last step of the answer.
        if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !filter.isEmpty())
            files->selectNameFilter(filter);
        chooseFileInDialog(path)(dialog);
    };
}

class ImportExportTest : public FrameFixture {
protected:
    // Keeps the pool's order, so one matcher checks both the content and the place of each
    // sequence.
    QStringList letters() const
    {
        QStringList texts;
        for (const SYSDNA& sequence : doc.pool())
            texts << QString::fromStdString(sequence.text());
        return texts;
    }
};

TEST_F(ImportExportTest, ImportAddsTheFilesSequencesAsTheAddPageDoesAfterItsUniquenessQuestion)
{
    const QString fasta = files.filePath("colleague.fa");
    writeFile(fasta, ">one\nacgtac\ngg\n>two\nttttcc\n");
    QString title;
    {
        ModalAnswer open(chooseFile(title, fasta));
        EXPECT_TRUE(frame.commands().importSequences());
        EXPECT_TRUE(open.answered());
    }
    EXPECT_EQ(title, "Import");
    EXPECT_THAT(letters(), ElementsAre("acgtacgg", "ttttcc"));
    ASSERT_EQ(doc.parameters().size(), 2U);
    EXPECT_EQ(doc.parameters()[1].m_nOrigin, AddedManually);
    EXPECT_EQ(frame.view().model()->rowCount(), 2);
    EXPECT_TRUE(doc.isModified());

    const QString lines = files.filePath("lines.txt");
    writeFile(lines, "aacc\n\nggtt\n");
    MessageBoxSeen no;
    MessageBoxSeen yes;
    {
        ModalAnswer refuse(pressInMessageBox(no, QMessageBox::No));
        EXPECT_FALSE(frame.commands().importFile(lines));
        EXPECT_TRUE(refuse.answered());
    }
    EXPECT_EQ(no.text, "New sequences may violate uniqueness! Add them anyway?");
    EXPECT_EQ(doc.pool().size(), 2U);
    ModalAnswer accept(pressInMessageBox(yes, QMessageBox::Yes));
    EXPECT_TRUE(frame.commands().importFile(lines));
    EXPECT_THAT(letters(), ElementsAre("acgtacgg", "ttttcc", "aacc", "ggtt"));
}

TEST_F(ImportExportTest, ImportRefusesLettersThatAreNoBasesAndFilesWithoutSequences)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* message;
    } cases[] = {
        {"bad.fa", ">x\nacgxt\n", "'x'"},
        {"empty.txt", "\n\n", "holds no sequences"},
    };
    for (const auto& c : cases) {
        const QString path = files.filePath(c.name);
        writeFile(path, c.content);
        MessageBoxSeen seen;
        ModalAnswer answer(pressOkInMessageBox(seen));
        EXPECT_FALSE(frame.commands().importFile(path)) << c.name;
        EXPECT_TRUE(answer.answered()) << c.name;
        EXPECT_THAT(seen.text.toStdString(), HasSubstr(c.message)) << c.name;
        EXPECT_TRUE(doc.pool().empty()) << c.name;
    }
}

// Each format as the dialog offers it, the table as the command-line tool writes it; the name typed
// without the format's suffix gains it.
// The name gains the format's suffix after the dialog, which asked about the name as typed.
TEST_F(ImportExportTest, ExportAsksBeforeReplacingAFileAndEnterKeepsIt)
{
    doc.pool() = {SYSDNA("gattacagattacaga")};
    writeFile(files.filePath("pool.fasta"), "kept");
    QString title;
    MessageBoxSeen question;
    ModalAnswers answers(
        {chooseFile(title, files.filePath("pool"), PoolExport::choiceOf(PoolExport::Format::Fasta).filter),
         pressInMessageBox(question, QMessageBox::No)});
    frame.action(FileExport)->trigger();

    EXPECT_EQ(answers.answered(), 2U);
    EXPECT_EQ(question.defaultButton, QMessageBox::No);
    EXPECT_EQ(contentOf(files.filePath("pool.fasta")), "kept");
}

TEST_F(ImportExportTest, ExportWritesEveryFormatUnderItsFilter)
{
    doc.setTmConditions({2e-7, 1.0, 0.0, Wallace});
    doc.pool() = {SYSDNA("gattacagattacaga"), SYSDNA("aaaacccc")};
    const struct {
        PoolExport::Format format;
        const char* file;
        QByteArray start;
    } cases[] = {
        {PoolExport::Format::Fasta, "pool.fasta", ">seq0\ngattacagattacaga\n>seq1\naaaacccc\n"},
        {PoolExport::Format::Csv, "pool.csv",
         "No.,Length,GC,Tm,Sequence,Hairpin,Palindrome,MSD,RCRepeat\n0,16,0.312500,42.000000,gattacagattacaga,2,2,2,2\n"
         "1,8,0.500000,24.000000,aaaacccc,0,0,0,0\n"},
        {PoolExport::Format::SequenceList, "pool.txt", "Number of sequences: 2\r\ngattacagattacaga\r\naaaacccc\r\n"},
        {PoolExport::Format::Tubes, "pool.tubes.csv", "Name,Sequence,Scale,Purification\r\nseq0,GATTACAGATTACAGA,"},
        {PoolExport::Format::Plate96, "pool.plate96.csv",
         "Well Position,Name,Sequence\r\nA1,seq0,GATTACAGATTACAGA\r\n"},
        {PoolExport::Format::Plate384, "pool.plate384.csv", "Well Position,Name,Sequence\r\nA1,seq0,"},
    };
    for (const auto& c : cases) {
        QString title;
        ModalAnswer save(chooseFile(title, files.filePath("pool"), PoolExport::choiceOf(c.format).filter));
        frame.action(FileExport)->trigger();
        EXPECT_TRUE(save.answered()) << c.file;
        EXPECT_EQ(title, "Export");
        EXPECT_TRUE(contentOf(files.filePath(c.file)).startsWith(c.start))
            << c.file << "\n"
            << contentOf(files.filePath(c.file)).toStdString();
    }
}

TEST_F(ImportExportTest, FailedExportSaysWhyAndWritesNothing)
{
    doc.pool() = {SYSDNA("acgt"), SYSDNA("")};
    MessageBoxSeen seen;
    QString title;
    ModalAnswers answers(
        {chooseFile(title, files.filePath("order"), PoolExport::choiceOf(PoolExport::Format::Tubes).filter),
         pressOkInMessageBox(seen)});
    EXPECT_FALSE(frame.commands().exportPool());
    EXPECT_EQ(answers.answered(), 2U);
    EXPECT_FALSE(seen.text.isEmpty());
    EXPECT_FALSE(QFile::exists(files.filePath("order.tubes.csv")));
}

// The second file's sequences meet a pool that holds some already: the add page's question.
TEST_F(ImportExportTest, DroppedSequenceFilesAreAddedToThePoolOneAfterTheOther)
{
    const QString first = files.filePath("dropped.fasta");
    const QString second = files.filePath("more.txt");
    writeFile(first, ">a\nacgt\n>b\nggcc\n");
    writeFile(second, "ttaa\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
    // The drag and drop events keep a pointer to the data, which therefore has to live until both
    // have been handled.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    ASSERT_TRUE(enter.isAccepted());
    MessageBoxSeen question;
    // One answer is enough: the first file meets an empty pool and raises no question.
    ModalAnswer yes(pressInMessageBox(question, QMessageBox::Yes));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    // The files need not be imported by the time sendEvent returns, so the event loop runs until
    // all three sequences are there, for at most five seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return doc.pool().size() == 3; }, 5000));
    EXPECT_TRUE(yes.answered());
    EXPECT_EQ(question.text, "New sequences may violate uniqueness! Add them anyway?");
    EXPECT_THAT(letters(), ElementsAre("acgt", "ggcc", "ttaa"));
    EXPECT_EQ(frame.view().model()->rowCount(), 3);
}

TEST_F(ImportExportTest, ImportAndExportWaitForTheRunsEnd)
{
    startEndlessRun();
    EXPECT_FALSE(frame.action(FileImport)->isEnabled());
    EXPECT_FALSE(frame.action(FileExport)->isEnabled());
    EXPECT_FALSE(frame.commands().importFile(files.filePath("any.fa")));
}

} // namespace
