#pragma once

#include "core/checks/link_check.h"
#include "host/task_service.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;
class QModelIndex;
class QTreeView;

namespace Tagomat {

class DocumentWindow;
class ProblemModel;
class ProgramHost;

// "Kontrola stránky": the problems of the active document's markup (tidy-html5) and its
// links, one row each with its line and column. The check runs as a task on a copy of the
// text and never changes the document; remote addresses are asked only on the button.
// A double click on a row puts the document's caret there and the window stays; Enter
// ("Přejít") does the same and closes it.
class CheckWindow : public QDialog
{
    Q_OBJECT

public:
    // Shows the window (the one already shown, if any) and checks the active document.
    static CheckWindow* open(ProgramHost* host, QWidget* owner);

    CheckWindow(ProgramHost* host, QWidget* owner);
    ~CheckWindow() override;

    // Checks the active document's markup and local links again.
    void checkPage();
    // Asks the servers of the remote addresses found by the last check.
    void checkRemote();
    // Stops the check that runs.
    void stop();

    QTreeView* problemList() const { return m_problems; }
    QString statusText() const;
    // The check that runs, or null.
    Task* runningTask() const { return m_task && m_task->isRunning() ? m_task.data() : nullptr; }

    void done(int result) override;

Q_SIGNALS:
    // A check has ended (done, failed or stopped) and the list shows what it found.
    void checkFinished();

private:
    void showProblems(QList<CheckProblem> problems);
    void goTo(const QModelIndex& index);
    void setStatus(const QString& text);
    void watch(Task* task);

    ProgramHost* m_host;
    QPointer<DocumentWindow> m_document; // the document last checked
    QList<CheckProblem> m_pageProblems;  // what its check found
    QList<LinkReference> m_remote;       // its remote addresses
    QPointer<Task> m_task;
    QLabel* m_status;
    QTreeView* m_problems;
    ProblemModel* m_model;
    QPushButton* m_goTo;
};

} // namespace Tagomat
