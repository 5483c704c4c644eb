#pragma once

#include "core/documents/documents_service.h"
#include "host/action_registry.h"
#include "host/program_host.h"
#include "host/task_service.h"

#include <QStringList>
#include <QWidget>

// A host for a feature's widget test without a main window: it has no document window;
// the text of its "active document" is a string, and what the feature writes is kept.
class FakeHost : public Tagomat::ProgramHost
{
public:
    FakeHost() : m_events(m_documents) {}

    // Whether a document takes text (false: as with none open, or its preview in front).
    bool writable = true;
    QString text;
    QString selection;
    std::pair<int, int> caret{0, 0};
    // Every selection, insertion and wrapping, as "select:<start>|<length>",
    // "insert:<text>|<caretBack>" and "wrap:<before>|<after>|<caretBack>".
    QStringList written;
    QStringList opened;

    QWidget* hostWindow() override { return &m_window; }
    Tagomat::HostEvents& events() override { return m_events; }
    Tagomat::DocumentWindow* activeDocument() const override { return nullptr; }
    bool canWriteToDocument() const override { return writable; }
    QString documentText() const override { return text; }
    QString selectedText() const override { return selection; }
    std::pair<int, int> caretPosition() const override { return caret; }
    bool setCaretPosition(int line, int column) override
    {
        caret = {line, column};
        return true;
    }
    bool selectTextRange(qsizetype start, qsizetype length) override
    {
        if (!writable)
            return false;
        selection = text.mid(start, length);
        written << QStringLiteral("select:%1|%2").arg(start).arg(length);
        return true;
    }
    bool insertText(const QString& inserted, int caretBack) override
    {
        if (!writable)
            return false;
        written << QStringLiteral("insert:%1|%2").arg(inserted).arg(caretBack);
        return true;
    }
    bool wrapSelection(const QString& before, const QString& after, int caretBack) override
    {
        if (!writable)
            return false;
        written << QStringLiteral("wrap:%1|%2|%3").arg(before, after).arg(caretBack);
        return true;
    }
    Tagomat::DocumentWindow* openFile(const QString& path) override
    {
        opened << path;
        return nullptr;
    }
    Tagomat::DocumentWindow* newDocument() override { return nullptr; }
    Tagomat::DocumentWindow* newStyleSheet(const QString&) override { return nullptr; }
    Tagomat::DocumentsService& documentsService() override { return m_documents; }
    bool writeWorkingCopy(Tagomat::DocumentWindow*) override { return false; }
    Tagomat::ActionRegistry& actions() override { return m_actions; }
    Tagomat::TaskService& tasks() override { return m_tasks; }
    Tagomat::WriteResult saveDocument(Tagomat::DocumentWindow*, const QString&) override
    {
        return Tagomat::WriteResult::Cancelled;
    }

private:
    QWidget m_window;
    Tagomat::DocumentsService m_documents;
    Tagomat::HostEvents m_events;
    Tagomat::ActionRegistry m_actions;
    Tagomat::TaskService m_tasks;
};
