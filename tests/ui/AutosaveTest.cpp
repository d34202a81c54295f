#include "ui/Autosave.h"

#include "pool/PoolFileReader.h"
#include "pool/PoolFileWriter.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/PoolCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class AutosaveTest : public FrameFixture {
protected:
    // Adds one parameter set per sequence, so pool and parameters keep the same length. The flag
    // is set before the signal, so whoever receives it finds the document already modified.
    void modify(std::initializer_list<const char*> sequences)
    {
        for (const char* sequence : sequences) {
            doc.pool().push_back(SYSDNA(sequence));
            doc.parameters().push_back(SYSDNAGenParameters());
        }
        doc.setModifiedFlag();
        emit frame.commands().documentStateChanged();
    }

    // Counts what is on disk, not what the document holds now.
    static SizeType savedCount() { return PoolFileReader::read(Autosave::path()).pool.size(); }
};

TEST_F(AutosaveTest, CopyIsWrittenWhileModifiedBesideTheSettingsAndRemovedAfterASave)
{
    EXPECT_EQ(QFileInfo(Autosave::path()).absolutePath(), QFileInfo(QSettings().fileName()).absolutePath());
    frame.autosave().saveNow();
    EXPECT_FALSE(Autosave::exists()) << "an unmodified pool needs no copy";

    modify({"acgtacgt", "ggccaatt"});
    frame.autosave().setInterval(20);
    EXPECT_TRUE(QTest::qWaitFor([] { return Autosave::exists(); }, 5000));
    EXPECT_EQ(savedCount(), 2U);
    EXPECT_EQ(Autosave::savedTitle(), "Untitled");

    ModalAnswer save(chooseFileInDialog(files.filePath("kept.pool")));
    EXPECT_TRUE(frame.commands().save());
    EXPECT_TRUE(save.answered());
    EXPECT_FALSE(Autosave::exists());
}

TEST_F(AutosaveTest, CleanExitRemovesTheCopyAndARunKeepsItAsItWas)
{
    modify({"acgtacgt"});
    frame.autosave().saveNow();
    ASSERT_TRUE(Autosave::exists());

    // The copy holds one sequence; saveNow during the run must neither remove it nor add the run's
    // sequences to it.
    startEndlessRun();
    frame.autosave().saveNow();
    EXPECT_EQ(savedCount(), 1U) << "the worker owns the pool during a run";
    endRun();

    MessageBoxSeen question;
    // Answering No gives up the changes, so the copy has no more use and must go as well.
    ModalAnswer dontSave(pressInMessageBox(question, QMessageBox::No));
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(dontSave.answered());
    EXPECT_FALSE(Autosave::exists());
}

// A copy left by a program that ended without saving.
class RecoveryTest : public AutosaveTest {
protected:
    // Uses a document of its own, so the fixture's pool stays empty until a recovery fills it. A
    // failed write returns from this helper before the title is set.
    void leaveCopy(const QString& title)
    {
        CQuorvaneDoc crashed;
        crashed.pool().push_back(SYSDNA("aaaaccccggggtttt"));
        crashed.parameters().push_back(SYSDNAGenParameters());
        // The accepting test looks for Wallace to see that the conditions came back with the pool.
        crashed.setTmConditions({1e-6, 0.5, 0.0, Wallace});
        // The program makes the settings' folder before its first copy; a test in a process of its own has none.
        QDir().mkpath(QFileInfo(Autosave::path()).absolutePath());
        ASSERT_TRUE(
            PoolFileWriter::write(Autosave::path(), crashed.pool(), crashed.parameters(), crashed.tmConditions()).ok());
        // The title goes into the settings, apart from the pool file, and the offer names it.
        QSettings().setValue(QStringLiteral("Autosave/Title"), title);
    }
};

TEST_F(RecoveryTest, AcceptedCopyBecomesTheModifiedPoolUnderItsTitleWithoutAPath)
{
    leaveCopy(QStringLiteral("plates.pool"));
    MessageBoxSeen offer;
    ModalAnswer yes(pressInMessageBox(offer, QMessageBox::Yes));
    EXPECT_TRUE(frame.offerRecovery());
    EXPECT_TRUE(yes.answered());
    EXPECT_THAT(offer.text.toStdString(), HasSubstr("plates.pool"));
    EXPECT_EQ(offer.buttons, QMessageBox::Yes | QMessageBox::No);

    ASSERT_EQ(doc.pool().size(), 1U);
    EXPECT_EQ(doc.pool()[0].text(), "aaaaccccggggtttt");
    EXPECT_EQ(doc.tmConditions().method, Wallace);
    EXPECT_EQ(doc.title(), "plates.pool");
    EXPECT_TRUE(doc.pathName().isEmpty()) << "a save asks for a name";
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(Autosave::exists()) << "kept until the pool is saved";
    // Accepting leaves the copy in place, so it is removed here and cannot reach a later test.
    Autosave::discard();
}

TEST_F(RecoveryTest, DeclinedCopyIsRemovedAndNoCopyAsksNothing)
{
    leaveCopy(QStringLiteral("plates.pool"));
    MessageBoxSeen offer;
    {
        // The inner block ends this answer's life before the last offerRecovery, which must return
        // without a question.
        ModalAnswer no(pressInMessageBox(offer, QMessageBox::No));
        EXPECT_FALSE(frame.offerRecovery());
        EXPECT_TRUE(no.answered());
    }
    EXPECT_TRUE(doc.pool().empty());
    EXPECT_FALSE(Autosave::exists());
    EXPECT_FALSE(frame.offerRecovery());
}

} // namespace
