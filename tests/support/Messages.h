// Test helper: the messages posted so far, taken off the queue in order.
#pragma once

#include <vector>

#include "platform/afx/afx.h"

inline std::vector<MSG> DrainQueue()
{
    std::vector<MSG> out;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        out.push_back(msg);
    return out;
}
