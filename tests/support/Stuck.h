// Test helper for a thread that a fault would leave waiting for ever: the
// test waits a bounded time for the thread to get on, and a case that finds
// it stuck fails and ends the program at once (the stuck thread would keep
// it from ending).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "support/Signal.h"

inline void ExpectRaisedOrEnd(Signal& signal, const char* what)
{
    if (signal.WaitRaisedFor(std::chrono::seconds(20)))
        return;
    ADD_FAILURE() << "still waiting after 20 s: " << what;
    std::fflush(stdout);
    std::_Exit(1);
}
