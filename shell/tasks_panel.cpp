#include "shell/tasks_panel.h"

#include "editor/task_progress.h"
#include "host/task_service.h"

#include <QVBoxLayout>

namespace Tagomat {

TasksPanel::TasksPanel(TaskService& tasks, QWidget* parent)
    : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("tasksPanel"));
    setAccessibleName(QStringLiteral("Úlohy na pozadí"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    for (Task* task : tasks.running())
        add(task);
    setVisible(m_rows->count() > 0);
    connect(&tasks, &TaskService::taskStarted, this, &TasksPanel::add);
    connect(&tasks, &TaskService::taskFinished, this, &TasksPanel::remove);
}

TaskProgressRow* TasksPanel::row(const Task* task) const
{
    for (int i = 0; i < m_rows->count(); ++i)
        if (auto* row = qobject_cast<TaskProgressRow*>(m_rows->itemAt(i)->widget()))
            if (row->task() == task)
                return row;
    return nullptr;
}

void TasksPanel::add(Task* task)
{
    m_rows->addWidget(new TaskProgressRow(task, this));
    show();
}

void TasksPanel::remove(Task* task)
{
    if (TaskProgressRow* ended = row(task)) {
        m_rows->removeWidget(ended);
        delete ended;
    }
    setVisible(m_rows->count() > 0);
}

} // namespace Tagomat
