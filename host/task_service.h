#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

namespace Tagomat {

class Task;

// What a job sees of its task, on the worker thread that runs it.
class TaskControl
{
public:
    // True once the task was asked to stop; the job then ends as soon as it can.
    bool isCancelled() const;
    // The same, as a flag for loops that take one.
    const std::atomic<bool>* cancelFlag() const;
    // How far the job got (0 to 100) and the text the task shows; the GUI thread hears
    // the latest report, not every one.
    void setProgress(int percent);
    void setProgress(int percent, const QString& text);
    // Ends the task with an error, a text for the user; the job returns after it.
    void fail(const QString& error);

private:
    friend class TaskService;
    explicit TaskControl(Task* task) : m_task(task) {}
    Task* m_task;
};

// Work that runs off the GUI thread: its title, how far it got, a cancel, and at its end
// whether it was done, cancelled or failed (with the error). Lives on the GUI thread
// while its job runs and is deleted there after finished.
class Task : public QObject
{
    Q_OBJECT

public:
    enum class State
    {
        Running,
        Done,
        Cancelled, // asked to stop: whatever the job made is not taken
        Failed
    };
    Q_ENUM(State)

    QString title() const { return m_title; }
    int progress() const { return m_percent; }
    QString text() const { return m_text; }
    State state() const { return m_state; }
    bool isRunning() const { return m_state == State::Running; }
    QString error() const { return m_error; }

    // Asks the job to stop. The task then ends Cancelled, also when its job was just done.
    void cancel();
    bool isCancelRequested() const { return m_cancel.load(); }

Q_SIGNALS:
    void progressChanged(int percent, const QString& text);
    // The job has ended; state() says how.
    void finished(Tagomat::Task::State state);

private:
    friend class TaskControl;
    friend class TaskService;
    Task(const QString& title, QObject* parent);
    void report(int percent, const QString* text);
    void takeReport();
    void complete();

    const QString m_title;
    int m_percent = 0;
    QString m_text;
    State m_state = State::Running;
    QString m_error;
    QFuture<void> m_future;
    std::shared_ptr<void> m_data; // lent to the job, destroyed with the task

    // Written by the job's thread.
    std::atomic<bool> m_cancel = false;
    std::atomic<bool> m_reportPending = false;
    std::mutex m_mutex;
    int m_reportedPercent = 0;
    QString m_reportedText;
    QString m_reportedError;
    bool m_failed = false;
};

// Runs the program's long work (reading large files, transfers) on worker threads. Each
// task reports its progress and text, can be cancelled, and delivers its end on the GUI
// thread; the main window shows the running ones in one place and asks before closing
// while any runs.
class TaskService : public QObject
{
    Q_OBJECT

public:
    explicit TaskService(QObject* parent = nullptr);
    // Cancels every task and waits for its job to end; nothing more is delivered.
    ~TaskService() override;

    using Job = std::function<void(TaskControl&)>;
    // Starts a job on a worker thread.
    Task* start(const QString& title, Job job);

    // Starts a job on data made on the GUI thread: the job fills it on its worker thread
    // and done reads it on the GUI thread once the job has ended (while context lives,
    // whatever the task's state). The data is destroyed with the task, on the GUI thread,
    // never before the job has ended.
    template <typename Data>
    Task* start(const QString& title, std::unique_ptr<Data> data,
                std::function<void(Data&, TaskControl&)> job, QObject* context,
                std::function<void(Task&, Data&)> done)
    {
        std::shared_ptr<Data> held = std::move(data);
        Data* lent = held.get();
        Task* task = start(
            title, [lent, job = std::move(job)](TaskControl& control) { job(*lent, control); },
            held);
        connect(task, &Task::finished, context,
                [task, lent, done = std::move(done)] { done(*task, *lent); });
        return task;
    }

    // The tasks whose end has not yet been delivered, oldest first.
    QList<Task*> running() const { return m_running; }
    void cancelAll();

Q_SIGNALS:
    void taskStarted(Tagomat::Task* task);
    // After the task's own finished; the task is deleted a moment later.
    void taskFinished(Tagomat::Task* task);

private:
    Task* start(const QString& title, Job job, std::shared_ptr<void> data);
    void finish(Task* task);

    QThreadPool m_pool;
    QList<Task*> m_running;
};

} // namespace Tagomat
