#pragma once

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/CMainFrame.h"

#include <QTemporaryDir>

// A main window over its own document, with a settings store of its own in a temporary folder.
class FrameFixture : public WidgetTest {
protected:
    FrameFixture();
    ~FrameFixture() override;

    // A pool file with these sequences, written through the document; returns its path.
    QString writePool(const QString& name, std::initializer_list<const char*> sequences);
    // Starts a run that goes on until it is cancelled, and tells the window as the commands do.
    void startEndlessRun();
    void endRun();

    QTemporaryDir files;
    CQuorvaneDoc doc;
    CMainFrame frame{doc};
};
