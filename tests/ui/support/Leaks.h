#pragma once

#include <gtest/gtest.h>

#include <functional>

/// Runs a round of creating, painting and destroying several times, and fails when the thread's windows or the
/// process's GDI objects grow with the rounds: `EXPECT_TRUE(LeaksNothing([&] { ... }));`
testing::AssertionResult LeaksNothing(const std::function<void()>& round);
