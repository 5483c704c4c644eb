/*
 * Runs jobs on a private thread pool of at most MaxJobThreads threads, each job wrapped in a Task
 * that lives on the GUI thread. Jobs write progress and failure through TaskControl into fields
 * guarded by a mutex, and a queued call carries the latest report to the GUI thread. When a job's
 * future finishes, its watcher calls TaskService::finish. finish delivers the last report, settles
 * the state, emits finished and then taskFinished, and deletes the task later.
 */
#include "host/task_service.h"

#include <algorithm>
#include <exception>

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace Tagomat {

namespace {

// Jobs wait on files and the network more than they compute: a few run side by side
// whatever the processor count.
constexpr int MaxJobThreads = 8;

// This text heads the error of a job that throws; the exception's own message is appended when
// there is one.
const QString JobBrokeOff = QStringLiteral("Úloha skončila neočekávanou chybou.");

} // namespace

bool TaskControl::isCancelled() const
{
    // Atomic, so it can be read from the worker thread while the GUI thread sets it.
    return m_task->m_cancel.load();
}

const std::atomic<bool>* TaskControl::cancelFlag() const
{
    return &m_task->m_cancel;
}

void TaskControl::setProgress(int percent)
{
    m_task->report(percent, nullptr);
}

void TaskControl::setProgress(int percent, const QString& text)
{
    m_task->report(percent, &text);
}

void TaskControl::fail(const QString& error)
{
    const std::lock_guard lock(m_task->m_mutex);
    // fail only records: the job keeps running until it returns, a later fail overwrites the
    // error, and complete decides the state.
    m_task->m_failed = true;
    m_task->m_reportedError = error;
}

Task::Task(const QString& title, QObject* parent) : QObject(parent), m_title(title) {}

void Task::cancel()
{
    m_cancel = true;
}

void Task::report(int percent, const QString* text)
{
    {
        const std::lock_guard lock(m_mutex);
        // Out-of-range values are clamped, 150 to 100 and -5 to 0; a report without text keeps the
        // previous text.
        m_reportedPercent = std::clamp(percent, 0, 100);
        if (text)
            m_reportedText = *text;
    }
    // One report at a time waits for the GUI thread, which takes the latest.
    if (!m_reportPending.exchange(true))
        QMetaObject::invokeMethod(this, &Task::takeReport, Qt::QueuedConnection);
}

void Task::takeReport()
{
    // The flag is cleared before the values are read, so a report arriving during the read queues
    // one more call and is not lost.
    m_reportPending = false;
    int percent = 0;
    QString text;
    {
        const std::lock_guard lock(m_mutex);
        percent = m_reportedPercent;
        text = m_reportedText;
    }
    // An unchanged report emits nothing.
    if (percent == m_percent && text == m_text)
        return;
    m_percent = percent;
    m_text = text;
    Q_EMIT progressChanged(m_percent, m_text);
}

void Task::complete()
{
    // Runs once; finish's removeOne also keeps a second delivery from reaching here.
    if (m_state != State::Running)
        return;
    // Takes the final report first, so progressChanged comes before finished.
    takeReport();
    bool failed = false;
    {
        const std::lock_guard lock(m_mutex);
        failed = m_failed;
        m_error = m_reportedError;
    }
    // Cancellation wins: a job that completed, or failed, after cancel() ends Cancelled.
    m_state = m_cancel ? State::Cancelled : failed ? State::Failed : State::Done;
    Q_EMIT finished(m_state);
}

TaskService::TaskService(QObject* parent) : QObject(parent)
{
    m_pool.setMaxThreadCount(MaxJobThreads);
}

TaskService::~TaskService()
{
    // Waits for every job, so none outlives its task or the data lent to it.
    cancelAll();
    m_pool.waitForDone();
}

Task* TaskService::start(const QString& title, Job job)
{
    return start(title, std::move(job), {});
}

Task* TaskService::start(const QString& title, Job job, std::shared_ptr<void> data)
{
    // The task is a child of the service and the watcher a child of the task, so both go with
    // their parent.
    auto* task = new Task(title, this);
    task->m_data = std::move(data);
    // The job's end reaches the GUI thread through the watcher; the task, and what it
    // lends the job, outlive the job.
    auto* watcher = new QFutureWatcher<void>(task);
    // The context object is this service, so finish runs on the service's thread, not the
    // worker's.
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, task] { finish(task); });
    task->m_future = QtConcurrent::run(&m_pool, [task, job = std::move(job)] {
        TaskControl control(task);
        // Exceptions are caught here and turned into a failure, so none escapes the pool thread.
        try {
            job(control);
        } catch (const std::exception& e) {
            control.fail(JobBrokeOff + QLatin1Char(' ') + QString::fromLocal8Bit(e.what()));
        } catch (...) {
            control.fail(JobBrokeOff);
        }
    });
    watcher->setFuture(task->m_future);
    m_running << task;
    Q_EMIT taskStarted(task);
    return task;
}

void TaskService::finish(Task* task)
{
    // Ignores a task whose end was already delivered.
    if (!m_running.removeOne(task))
        return;
    task->complete();
    Q_EMIT taskFinished(task);
    // deleteLater lets slots connected to finished and taskFinished still use the task during this
    // event.
    task->deleteLater();
}

void TaskService::cancelAll()
{
    for (Task* task : std::as_const(m_running))
        task->cancel();
}

} // namespace Tagomat
