#include "../support/main_window_fixture.h"
#include "editor/task_progress.h"
#include "host/task_service.h"
#include "shell/tasks_panel.h"

#include <atomic>
#include <stdexcept>

#include <QLabel>
#include <QProgressBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QToolButton>

using namespace Tagomat;
using Messages::Answer;
using Messages::Kind;

namespace {

// What a test job fills on its worker thread; it says where it was destroyed.
struct JobData
{
    ~JobData()
    {
        if (destroyedOn)
            *destroyedOn = QThread::currentThread();
    }
    int value = 0;
    QThread* ranOn = nullptr;
    QThread** destroyedOn = nullptr;
};

// A job that reports, then waits until the test lets it go or the task is cancelled.
struct Gate
{
    QSemaphore open;
    std::atomic<bool> ended = false;

    void wait(TaskControl& control)
    {
        while (!open.tryAcquire(1, 5) && !control.isCancelled()) {
        }
    }
};

} // namespace

class TestTaskService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A task reports its progress and text on the GUI thread while its job runs on another,
    // and ends done, cancelled (also when its job had just ended) or failed (by its own
    // word or by an exception), its data handed to done on the GUI thread each time.
    void taskEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Task::State>("state");
        QTest::addColumn<QString>("error");
        QTest::newRow("done") << "done" << Task::State::Done << QString();
        QTest::newRow("cancelled while it runs") << "cancel" << Task::State::Cancelled << QString();
        QTest::newRow("cancelled as its job ends")
            << "cancel late" << Task::State::Cancelled << QString();
        QTest::newRow("failed") << "fail" << Task::State::Failed
                                << QStringLiteral("Spojení se nezdařilo.");
        QTest::newRow("threw") << "throw" << Task::State::Failed
                               << QStringLiteral("Úloha skončila neočekávanou chybou. bez místa");
    }
    void taskEnds()
    {
        QFETCH(QString, how);
        QFETCH(Task::State, state);
        QFETCH(QString, error);
        TaskService service;
        QSignalSpy started(&service, &TaskService::taskStarted);
        QSignalSpy ended(&service, &TaskService::taskFinished);
        Gate gate;
        QList<Task::State> doneStates;
        int doneValue = -1;
        QThread* jobThread = nullptr;
        QString doneError;
        Task* task = service.start<JobData>(
            QStringLiteral("Přenos"), std::make_unique<JobData>(),
            [&gate, how](JobData& data, TaskControl& control) {
                data.ranOn = QThread::currentThread();
                if (how == QLatin1String("cancel late")) {
                    gate.ended = true;
                    return;
                }
                control.setProgress(40, QStringLiteral("Přenáším: 40 %"));
                gate.wait(control);
                if (control.isCancelled())
                    return;
                data.value = 42;
                if (how == QLatin1String("fail"))
                    control.fail(QStringLiteral("Spojení se nezdařilo."));
                if (how == QLatin1String("throw"))
                    throw std::runtime_error("bez místa");
            },
            this,
            [&](Task& t, JobData& data) {
                doneStates << t.state();
                doneValue = data.value;
                jobThread = data.ranOn;
                doneError = t.error();
                QCOMPARE(QThread::currentThread(), thread());
            });
        QCOMPARE(started.size(), 1);
        QCOMPARE(service.running(), QList<Task*>{task});
        QCOMPARE(task->title(), QStringLiteral("Přenos"));
        if (how == QLatin1String("cancel late")) {
            // The job has ended; its end waits for the event loop.
            while (!gate.ended)
                QThread::msleep(1);
            QVERIFY(task->isRunning());
            task->cancel();
        } else {
            QSignalSpy progress(task, &Task::progressChanged);
            QVERIFY(progress.wait());
            QCOMPARE(progress.last().at(0).toInt(), 40);
            QCOMPARE(task->text(), QStringLiteral("Přenáším: 40 %"));
            QCOMPARE(task->progress(), 40);
            QVERIFY(task->isRunning());
            if (how == QLatin1String("cancel"))
                task->cancel();
            else
                gate.open.release();
        }
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(doneStates, QList<Task::State>{state});
        QCOMPARE(doneError, error);
        QVERIFY(jobThread && jobThread != thread());
        QCOMPARE(doneValue, how.startsWith(QLatin1String("cancel")) ? 0 : 42);
        QVERIFY(service.running().isEmpty());
    }

    // What a job works on is destroyed on the GUI thread and never before the job ends:
    // when its receiver has gone (done is then not called), and when the service goes
    // while the job runs (the job is cancelled and waited for).
    void dataOutlivesTheJob_data()
    {
        QTest::addColumn<bool>("serviceGoes");
        QTest::newRow("receiver gone") << false;
        QTest::newRow("service gone") << true;
    }
    void dataOutlivesTheJob()
    {
        QFETCH(bool, serviceGoes);
        auto* service = new TaskService;
        auto* receiver = new QObject;
        Gate gate;
        QThread* destroyedOn = nullptr;
        bool done = false;
        auto data = std::make_unique<JobData>();
        data->destroyedOn = &destroyedOn;
        service->start<JobData>(
            QStringLiteral("Čekání"), std::move(data),
            [&gate](JobData& d, TaskControl& control) {
                gate.wait(control);
                QThread::msleep(20);
                d.value = 1;
                gate.ended = true;
            },
            receiver, [&done](Task&, JobData&) { done = true; });
        delete receiver;
        if (serviceGoes) {
            delete service;
            QVERIFY(gate.ended);
        } else {
            gate.open.release();
            QTRY_VERIFY(gate.ended);
            QTRY_VERIFY(destroyedOn);
            delete service;
        }
        QCOMPARE(destroyedOn, thread());
        QVERIFY(!done);
    }

    // The main window shows each running task in its status bar: its text, its progress
    // and a cancel button with accessible names; the button and Escape on the row cancel
    // it. The panel goes when no task runs.
    void panelShowsRunningTasks_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel button") << false;
        QTest::newRow("Escape") << true;
    }
    void panelShowsRunningTasks()
    {
        QFETCH(bool, escape);
        MessageLog log;
        MainWindow* main = openMainWindow(log);
        auto* panel = main->findChild<TasksPanel*>();
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        QVERIFY(!panel->accessibleName().isEmpty());
        Gate gate;
        Task* task = main->tasks().start(QStringLiteral("Přenos"), [&gate](TaskControl& control) {
            control.setProgress(25, QStringLiteral("Přenáším: 25 %"));
            gate.wait(control);
        });
        QSignalSpy finished(task, &Task::finished);
        TaskProgressRow* row = panel->row(task);
        QVERIFY(row);
        QVERIFY(panel->isVisible());
        QTRY_COMPARE(row->label()->text(), QStringLiteral("Přenáším: 25 %"));
        QCOMPARE(row->progressBar()->value(), 25);
        for (QWidget* part :
             {static_cast<QWidget*>(row->label()), static_cast<QWidget*>(row->progressBar()),
              static_cast<QWidget*>(row->cancelButton())})
            QVERIFY(part->accessibleName().contains(QStringLiteral("Přenos")));
        QVERIFY(row->cancelButton()->focusPolicy() & Qt::TabFocus);
        if (escape) {
            row->cancelButton()->setFocus();
            QTest::keyClick(row->cancelButton(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(row->cancelButton(), Qt::LeftButton);
        }
        QVERIFY(task->isCancelRequested());
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().value<Task::State>(), Task::State::Cancelled);
        QVERIFY(!panel->row(task));
        QVERIFY(!panel->isVisible());
        QVERIFY(log.requests.isEmpty());
        closeMainWindow(main);
    }

    // Closing the program while a task runs asks first: "no" keeps the program and the
    // task; "yes" cancels the task and closes once it has stopped.
    void closingWhileATaskRunsAsks_data()
    {
        QTest::addColumn<bool>("end");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void closingWhileATaskRunsAsks()
    {
        QFETCH(bool, end);
        MessageLog log;
        MainWindow* main = openMainWindow(log);
        Gate gate;
        Task* task = main->tasks().start(QStringLiteral("Přenos index.htm"),
                                         [&gate](TaskControl& control) { gate.wait(control); });
        QSignalSpy finished(task, &Task::finished);
        log.answers << (end ? Answer::Yes : Answer::No);
        QVERIFY(!main->close());
        QCOMPARE(log.texts(Kind::Question),
                 QStringList{QStringLiteral("Běží úlohy na pozadí (Přenos index.htm). Ukončit je "
                                            "a zavřít program?")});
        QCOMPARE(log.requests.first().defaultAnswer, Answer::No);
        if (end) {
            QVERIFY(finished.wait());
            QCOMPARE(finished.first().first().value<Task::State>(), Task::State::Cancelled);
            QTRY_VERIFY(!main->isVisible());
        } else {
            QVERIFY(!task->isCancelRequested());
            QTest::qWait(50);
            QVERIFY(main->isVisible());
            gate.open.release();
            QVERIFY(finished.wait());
            QCOMPARE(finished.first().first().value<Task::State>(), Task::State::Done);
            // With nothing running it closes without the question.
            QVERIFY(main->close());
        }
        QCOMPARE(log.texts(Kind::Question).size(), 1);
        closeMainWindow(main);
    }
};

QTEST_MAIN(TestTaskService)
#include "tst_task_service.moc"
