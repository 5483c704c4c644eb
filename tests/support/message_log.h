#pragma once

#include "platform/file_dialogs.h"
#include "platform/messages.h"

#include <QList>
#include <QStringList>

// Answers every message box, error window and file dialog of the program during a
// test, and records what was asked.
struct MessageLog
{
    QList<Tagomat::Messages::Request> requests;
    // Answers given to questions, in order; Cancel when the queue is empty.
    QList<Tagomat::Messages::Answer> answers;
    QList<Tagomat::FileDialogs::Request> fileRequests;
    // Paths returned by file dialogs, in order; "" (cancel) when the queue is empty.
    QStringList files;

    void install()
    {
        Tagomat::Messages::setResponder([this](const Tagomat::Messages::Request& r) {
            requests << r;
            if (r.kind != Tagomat::Messages::Kind::Question)
                return Tagomat::Messages::Answer::Ok;
            return answers.isEmpty() ? Tagomat::Messages::Answer::Cancel : answers.takeFirst();
        });
        Tagomat::FileDialogs::setResponder([this](const Tagomat::FileDialogs::Request& r) {
            fileRequests << r;
            return files.isEmpty() ? QString() : files.takeFirst();
        });
    }
    static void uninstall()
    {
        Tagomat::Messages::setResponder({});
        Tagomat::FileDialogs::setResponder({});
    }
    void clear()
    {
        requests.clear();
        answers.clear();
        fileRequests.clear();
        files.clear();
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto& r : requests)
            t << r.text;
        return t;
    }
    QStringList texts(Tagomat::Messages::Kind kind) const
    {
        QStringList t;
        for (const auto& r : requests)
            if (r.kind == kind)
                t << r.text;
        return t;
    }
};
