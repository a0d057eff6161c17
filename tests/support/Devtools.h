#pragma once
// Run tests that start a developer scene (the sandbox, the widgets) need a build with the
// developer tools; a Release build skips them, saying why.
#include <gtest/gtest.h>

#if WOOLVANE_DEVTOOLS
#define WOOLVANE_NEEDS_DEVTOOLS() static_cast<void>(0)
#else
#define WOOLVANE_NEEDS_DEVTOOLS() GTEST_SKIP() << "starts a developer scene, which this build does not hold"
#endif
