#include "ui/CQuorvaneApp.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/Autosave.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A program of its own is started and killed; the next start is this process's.
class KilledProgramTest : public FrameFixture {
protected:
    CQuorvaneApp app;
};

// A program killed with unsaved changes leaves its copy; the next start offers it before the
// new-pool step, whose clearing of the modified flag would remove it.
TEST_F(KilledProgramTest, CopyLeftByAKilledProgramIsOfferedAtTheNextStart)
{
    const QString sequences = files.filePath(QStringLiteral("two.fasta"));
    QFile fasta(sequences);
    ASSERT_TRUE(fasta.open(QIODevice::WriteOnly));
    fasta.write(">a\nacgtacgtacgtacgtaaaa\n>b\nggccggccttaattaaggcc\n");
    fasta.close();
    const QString settings = QFileInfo(QFileInfo(QSettings().fileName()).absolutePath()).absolutePath();

    QProcess program;
    program.start(QStringLiteral(QUORVANE_KILLED_PROGRAM), {settings, sequences});
    QByteArray output;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            output += program.readAllStandardOutput();
            return output.contains("copy written") || program.state() == QProcess::NotRunning;
        },
        60000));
    ASSERT_TRUE(output.contains("copy written")) << program.readAllStandardError().toStdString();
    program.kill();
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(Autosave::exists());

    bool keptWhenAsked = false;
    MessageBoxSeen offer;
    ModalAnswer yes([&](QWidget& dialog) {
        keptWhenAsked = Autosave::exists();
        pressInMessageBox(offer, QMessageBox::Yes)(dialog);
    });
    ASSERT_TRUE(app.InitInstance({QStringLiteral("quorvane")}));

    EXPECT_TRUE(yes.answered());
    EXPECT_EQ(offer.title, "Recover Pool");
    EXPECT_TRUE(keptWhenAsked);
    EXPECT_EQ(offer.defaultButton, QMessageBox::Yes) << "No removes the copy";
    ASSERT_EQ(app.document().pool().size(), 2U);
    EXPECT_EQ(app.document().pool()[1].text(), "ggccggccttaattaaggcc");
    EXPECT_TRUE(app.document().isModified());
    EXPECT_TRUE(Autosave::exists()) << "kept until the pool is saved";
    Autosave::discard();
}

} // namespace
