#include "tests/ui/FrameFixture.h"

#include "tests/pool/EndlessRun.h"
#include "ui/Autosave.h"
#include "ui/CQuorvaneApp.h"
#include "ui/PoolCommands.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The settings of every test go to a folder that the test program throws away.
void useTemporarySettings()
{
    static QTemporaryDir settings;
    CQuorvaneApp::selectSettings();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The folder is shared by all tests of the program, so values left by the previous one are
    // removed.
    QSettings().clear();
    Autosave::discard();
}

} // namespace

FrameFixture::FrameFixture()
{
    useTemporarySettings();
}

FrameFixture::~FrameFixture()
{
    // Runs before the members are destroyed, so no run outlives the document.
    endRun();
}

QString FrameFixture::writePool(const QString& name, std::initializer_list<const char*> sequences)
{
    CQuorvaneDoc writer;
    for (const char* sequence : sequences) {
        writer.pool().push_back(SYSDNA(sequence));
        // Keeps one parameter entry per sequence.
        writer.parameters().push_back(SYSDNAGenParameters());
    }
    const QString path = files.filePath(name);
    EXPECT_TRUE(writer.OnSaveDocument(path).ok());
    return path;
}

void FrameFixture::startEndlessRun()
{
    configureEndlessRun(doc);
    ASSERT_TRUE(doc.StartDeNovoRun());
    emit frame.commands().runStateChanged(true);
}

void FrameFixture::endRun()
{
    if (doc.isRunActive())
        doc.CancelRun();
    doc.waitForRunEnd();
}
