#include "editor/task_progress.h"

#include "host/task_service.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

namespace Tagomat {

TaskProgressRow::TaskProgressRow(Task* task, QWidget* parent)
    : QWidget(parent), m_task(task), m_label(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QToolButton(this))
{
    const QString title = task->title();
    setAccessibleName(title);
    m_label->setAccessibleName(QStringLiteral("Stav úlohy: ") + title);
    m_bar->setRange(0, 100);
    m_bar->setFixedWidth(120);
    m_bar->setFormat(QStringLiteral("%p %"));
    m_bar->setAccessibleName(QStringLiteral("Průběh úlohy: ") + title);
    m_cancel->setText(QStringLiteral("Zrušit"));
    m_cancel->setToolTip(QStringLiteral("Zrušit úlohu (Esc)"));
    m_cancel->setAccessibleName(QStringLiteral("Zrušit úlohu: ") + title);
    // Reached with Tab and Space as well as with the mouse.
    m_cancel->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_cancel);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->addWidget(m_label, 1);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel);

    showProgress(task->progress(), task->text());
    connect(task, &Task::progressChanged, this, &TaskProgressRow::showProgress);
    connect(m_cancel, &QToolButton::clicked, this, &TaskProgressRow::cancel);
}

void TaskProgressRow::showProgress(int percent, const QString& text)
{
    m_label->setText(text.isEmpty() && m_task ? m_task->title() : text);
    m_bar->setValue(percent);
}

void TaskProgressRow::cancel()
{
    if (!m_task)
        return;
    m_task->cancel();
    // The task ends as soon as its job sees it; meanwhile it cannot be cancelled again.
    m_cancel->setEnabled(false);
}

void TaskProgressRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace Tagomat
