// Installs a dialog user for the life of a test and restores the one before.
#pragma once

#include <utility>

#include "platform/afx/afx.h"

class ScopedDialogUser {
public:
    explicit ScopedDialogUser(AFX_DIALOG_USER user) : m_previous(AfxSetDialogUser(std::move(user))) {}
    ~ScopedDialogUser() { AfxSetDialogUser(std::move(m_previous)); }
    ScopedDialogUser(const ScopedDialogUser&) = delete;
    ScopedDialogUser& operator=(const ScopedDialogUser&) = delete;

private:
    AFX_DIALOG_USER m_previous;
};
