#pragma once

#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "message_log.h"
#include "shell/main_window.h"

// A real main window for one test, on an empty settings store, with every message
// and file dialog answered by the log.
inline Tagomat::MainWindow* openMainWindow(MessageLog& log)
{
    Tagomat::SettingsStore::deleteAll();
    log.clear();
    log.install();
    auto* window = new Tagomat::MainWindow;
    window->resize(1000, 700);
    window->show();
    return window;
}

// Closes it without a question: changed documents are let go.
inline void closeMainWindow(Tagomat::MainWindow*& window)
{
    for (Tagomat::DocumentWindow* d : window->documents())
        d->clearModified();
    delete window;
    window = nullptr;
    MessageLog::uninstall();
}
