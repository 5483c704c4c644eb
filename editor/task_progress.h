#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QToolButton;

namespace Tagomat {

class Task;

// One running task as a row: its text (its title until it reports one), a progress bar
// and a button that cancels it; Escape on the row cancels it too. Shown by a document
// window while its text is read and by the main window's tasks panel.
class TaskProgressRow : public QWidget
{
    Q_OBJECT

public:
    explicit TaskProgressRow(Task* task, QWidget* parent = nullptr);

    Task* task() const { return m_task; }
    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_bar; }
    QToolButton* cancelButton() const { return m_cancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showProgress(int percent, const QString& text);
    void cancel();

    QPointer<Task> m_task;
    QLabel* m_label;
    QProgressBar* m_bar;
    QToolButton* m_cancel;
};

} // namespace Tagomat
