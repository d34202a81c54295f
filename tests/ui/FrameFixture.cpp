#include "tests/ui/FrameFixture.h"

#include "ui/CPoolCommands.h"
#include "ui/CQuorvaneApp.h"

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
    QSettings().clear();
}

} // namespace

FrameFixture::FrameFixture()
{
    useTemporarySettings();
}

FrameFixture::~FrameFixture()
{
    endRun();
}

QString FrameFixture::writePool(const QString& name, std::initializer_list<const char*> sequences)
{
    CQuorvaneDoc writer;
    for (const char* sequence : sequences) {
        writer.pool().push_back(SYSDNA(sequence));
        writer.parameters().push_back(SYSDNAGenParameters());
    }
    const QString path = files.filePath(name);
    EXPECT_TRUE(writer.OnSaveDocument(path).ok());
    return path;
}

// Base strand length 11 leaves room for tens of thousands of sequences of length 40, and the
// homology test compares each candidate with all found before: the run lasts until cancelled.
void FrameFixture::startEndlessRun()
{
    doc.setRequest({{{1000000, 40, 11}}, doc.request().randomSeed});
    doc.generator().SetMaxHomology(0.99);
    ASSERT_TRUE(doc.StartDeNovoRun());
    emit frame.commands().runStateChanged(true);
}

void FrameFixture::endRun()
{
    if (doc.isRunActive())
        doc.CancelRun();
    doc.waitForRunEnd();
}
