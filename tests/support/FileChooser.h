// Installs a file chooser for the life of a test and restores the one before.
#pragma once

#include <utility>

#include "platform/controlbar/KyFileDialogBase.h"

class ScopedChooser {
public:
    explicit ScopedChooser(KY_FILE_CHOOSER chooser) : m_previous(KySetFileChooser(std::move(chooser))) {}
    ~ScopedChooser() { KySetFileChooser(std::move(m_previous)); }
    ScopedChooser(const ScopedChooser&) = delete;
    ScopedChooser& operator=(const ScopedChooser&) = delete;

private:
    KY_FILE_CHOOSER m_previous;
};
