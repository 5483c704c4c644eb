#pragma once

#include <QWidget>

class QVBoxLayout;

namespace Tagomat {

class Task;
class TaskProgressRow;
class TaskService;

// The one place that shows the program's running tasks: a row for each (its text, its
// progress, a button that cancels it), in the main window's status bar. Hidden while no
// task runs.
class TasksPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TasksPanel(TaskService& tasks, QWidget* parent = nullptr);

    // The row of a running task, or null.
    TaskProgressRow* row(const Task* task) const;

private:
    void add(Task* task);
    void remove(Task* task);

    QVBoxLayout* m_rows;
};

} // namespace Tagomat
