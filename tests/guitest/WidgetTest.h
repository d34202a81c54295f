#pragma once

#include <gtest/gtest.h>

// Base of widget test fixtures: a test must leave no top-level widget behind. The check runs
// after the fixture's own members, its dialogs and windows among them, are destroyed.
class WidgetTest : public ::testing::Test {
protected:
    ~WidgetTest() override;
};
