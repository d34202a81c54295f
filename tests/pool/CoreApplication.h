#pragma once

#include <QCoreApplication>

// The one application object of a test program, for the tests that deliver posted signals.
inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "pool_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}
