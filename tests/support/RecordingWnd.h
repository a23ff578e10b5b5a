// Test helper: a window object that records every message from WM_USER up
// that reaches it (id, wParam, the answer and the thread it ran on), over
// any window class: a plain CWnd, or a control it subclasses.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "platform/afx/afx.h"

template <class Base = CWnd>
class RecordingWnd : public Base {
public:
    struct Got {
        UINT message;
        WPARAM wParam;
        LRESULT result;
        std::thread::id thread;
    };
    std::vector<Got> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_got;
    }
    std::vector<Got> Received(UINT message)
    {
        std::vector<Got> got;
        for (const Got& g : Received())
            if (g.message == message)
                got.push_back(g);
        return got;
    }

protected:
    // The answer to a recorded message: the base window's by default.
    virtual LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        return Base::WindowProc(message, wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message < WM_USER)
            return Base::WindowProc(message, wParam, lParam);
        const LRESULT result = Answer(message, wParam, lParam);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_got.push_back(Got{message, wParam, result, std::this_thread::get_id()});
        return result;
    }

private:
    std::mutex m_mutex;
    std::vector<Got> m_got;
};
