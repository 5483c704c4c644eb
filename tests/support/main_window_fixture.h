#pragma once

#include "core/documents/documents_service.h"
#include "core/settings/settings_store.h"
#include "editor/document_window.h"
#include "host/action_registry.h"
#include "message_log.h"
#include "shell/main_window.h"
#include "shell/window_registrations.h"

#include <QMenu>
#include <QMenuBar>

// A real main window for one test, on an empty settings store, with every message
// and file dialog answered by the log, and every command of the program registered.
inline Tagomat::MainWindow* openMainWindow(MessageLog& log)
{
    Tagomat::registerWindows();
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

// The menu of the menu bar with the given caption (the hidden "Úpravy" too), for
// tests that check what the user sees.
inline QMenu* menuTitled(const Tagomat::MainWindow* window, const QString& title)
{
    for (QAction* a : window->menuBar()->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return window->editMenu()->title() == title ? window->editMenu() : nullptr;
}
