// Test helper: a flag that one thread raises and others wait for, so that
// thread tests follow a fixed order of events instead of timing.
#pragma once

// <chrono> itself cannot be compiled for CP949 (its "µs" suffix); the
// durations come with <condition_variable>.
#include <condition_variable>
#include <mutex>

class Signal {
public:
    void Raise()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bRaised = true;
        m_cv.notify_all();
    }
    void WaitRaised()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_bRaised; });
    }
    // FALSE when it was not raised within the time.
    bool WaitRaisedFor(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [this] { return m_bRaised; });
    }
    bool IsRaised()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bRaised;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bRaised = false;
};
