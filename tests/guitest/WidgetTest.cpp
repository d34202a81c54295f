/*
 * Fails a test that leaves top-level widgets alive, listing their class names.
 */
#include "tests/guitest/WidgetTest.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gmock/gmock.h>

WidgetTest::~WidgetTest()
{
    // Without this, widgets already passed to deleteLater would be reported as left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList leftOver;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        leftOver << QString::fromLatin1(widget->metaObject()->className());
    EXPECT_THAT(leftOver, ::testing::IsEmpty());
}
