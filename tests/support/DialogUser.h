// Installs a dialog user, or a message box hook, for the life of a test and
// restores the one before.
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

// Also empties the message box record, so that a test reads its own boxes.
class ScopedMessageBoxHook {
public:
    explicit ScopedMessageBoxHook(AFX_MESSAGEBOX_HOOK hook) : m_previous(AfxSetMessageBoxHook(std::move(hook)))
    {
        AfxClearMessageBoxRecord();
    }
    ~ScopedMessageBoxHook() { AfxSetMessageBoxHook(std::move(m_previous)); }
    ScopedMessageBoxHook(const ScopedMessageBoxHook&) = delete;
    ScopedMessageBoxHook& operator=(const ScopedMessageBoxHook&) = delete;

private:
    AFX_MESSAGEBOX_HOOK m_previous;
};
