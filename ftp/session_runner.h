#pragma once

#include "ftp/transfer_feedback.h"
#include "host/task_service.h"
#include "platform/ftp_session.h"

#include <functional>
#include <memory>

#include <QPointer>

class QBoxLayout;
class QWidget;

namespace Tagomat {

// The network calls of an FTP window on its session. Each call is a task of the host's task
// service: its job runs on a worker thread with the session (which the task's cancel stops)
// and fills a Data of the window's own, which done then reads on the GUI thread. A call
// that takes more than a moment shows its progress row in the window's progress area.
template <typename Data> class SessionRunner
{
public:
    using Job = std::function<FtpResult(FtpSession&, TaskControl&, Data&)>;
    using Done = std::function<void(const FtpResult&, Data&)>;

    // started is called once a call has started (the window's controls follow), ended
    // after each done.
    SessionRunner(TaskService& tasks, QWidget* owner, std::function<void()> started,
                  std::function<void()> ended)
        : m_tasks(tasks), m_owner(owner), m_started(std::move(started)), m_ended(std::move(ended))
    {}
    SessionRunner(const SessionRunner&) = delete;
    SessionRunner& operator=(const SessionRunner&) = delete;
    ~SessionRunner() { cancel(); }

    // Where the progress row of a call goes.
    void setProgressArea(QBoxLayout* area) { m_progressArea = area; }

    std::shared_ptr<FtpSession> session() const { return m_session; }
    // The task of the call under way, null once its done has begun.
    Task* task() const { return m_task; }

    void cancel()
    {
        if (m_task)
            m_task->cancel();
    }

    // Cancels the call under way and starts with a new session, not connected. A call
    // still running keeps its own reference to the old session until it ends.
    void renewSession()
    {
        cancel();
        m_session = std::make_shared<FtpSession>();
    }

    void run(const QString& title, Job job, Done done)
    {
        auto call = std::make_unique<Call>();
        call->session = m_session;
        call->job = std::move(job);
        m_task = m_tasks.start<Call>(
            title, std::move(call),
            [](Call& c, TaskControl& control) {
                c.session->setStopFlag(control.cancelFlag());
                c.result = c.job(*c.session, control, c.data);
                c.session->setStopFlag(nullptr);
            },
            m_owner,
            [this, done = std::move(done)](Task&, Call& c) {
                m_task = nullptr;
                done(c.result, c.data);
                m_ended();
            });
        m_started();
        TransferFeedback::showProgressLater(m_task, m_progressArea, m_owner);
    }

private:
    // What a call needs on its worker thread and brings back.
    struct Call
    {
        std::shared_ptr<FtpSession> session;
        Job job;
        FtpResult result;
        Data data;
    };

    TaskService& m_tasks;
    QWidget* m_owner;
    std::function<void()> m_started;
    std::function<void()> m_ended;
    QBoxLayout* m_progressArea = nullptr;
    std::shared_ptr<FtpSession> m_session = std::make_shared<FtpSession>();
    QPointer<Task> m_task;
};

} // namespace Tagomat
