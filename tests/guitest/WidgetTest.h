#pragma once

#include <gtest/gtest.h>

// Base of widget test fixtures: a test must leave no top-level widget behind.
class WidgetTest : public ::testing::Test {
protected:
    void TearDown() override;
};
