/*
 * A dialog that checks the active document's markup and local links as a task, lists the problems
 * and moves the caret to one on request. checkPage copies the text and path into the task's data;
 * on success it keeps the problems and the remote links the task found. checkRemote runs over
 * those remote links and shows its findings after the page's own problems. watch records the
 * latest task in m_task, and the completion handlers and progress updates of any other task are
 * ignored. One window is kept in shownWindow and reused while it is visible.
 */
#include "checks/check_window.h"

#include "checks/page_check.h"
#include "checks/remote_check.h"
#include "core/documents/document.h"
#include "editor/document_window.h"
#include "host/program_host.h"
#include "host/task_service.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Tagomat {

// The rows of the list: the problems as they are, so that a page with a hundred thousand
// of them is shown at once.
class ProblemModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A model reset makes the view drop all old rows before the new list takes their place.
    void setProblems(QList<CheckProblem> problems)
    {
        beginResetModel();
        m_problems = std::move(problems);
        endResetModel();
    }
    const CheckProblem* problem(const QModelIndex& index) const
    {
        // The pointer refers into the list and is valid only until the next setProblems.
        return index.isValid() && index.row() < m_problems.size() ? &m_problems[index.row()]
                                                                  : nullptr;
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat table: indexes inside the table have no child rows.
        return parent.isValid() ? 0 : int(m_problems.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        const CheckProblem* p = problem(index);
        if (!p || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return QVariant();
        switch (index.column()) {
        case 0:
            return role == Qt::DisplayRole ? QVariant(p->line + 1) : QVariant();
        case 1:
            return role == Qt::DisplayRole ? QVariant(p->column + 1) : QVariant();
        default:
            return p->message;
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        static const QString titles[] = {QStringLiteral("Řádek"), QStringLiteral("Sloupec"),
                                         QStringLiteral("Problém")};
        return section >= 0 && section < 3 ? QVariant(titles[section]) : QVariant();
    }

private:
    QList<CheckProblem> m_problems;
};

namespace {

// The pointer becomes null once the window is deleted on close, and open then makes a new one.
QPointer<CheckWindow> shownWindow;

QString problemCount(qsizetype count)
{
    return count == 0 ? QStringLiteral("Stránka je bez problémů.")
                      : QStringLiteral("Nalezené problémy: %1.").arg(count);
}

// Text and path are copied before the task starts, so the work does not read the document;
// problems and remote are its results.
struct PageCheck
{
    QString text;
    QString path;
    QList<CheckProblem> problems;
    QList<LinkReference> remote;
};

// answers runs parallel to links; an empty entry marks a link that got no answer, for example
// after a stop.
struct RemoteCheck
{
    QList<LinkReference> links;
    QList<std::optional<RemoteAnswer>> answers;
};

} // namespace

// Whether it makes a window or reuses the shown one, open starts a fresh check.
CheckWindow* CheckWindow::open(ProgramHost* host, QWidget* owner)
{
    if (!shownWindow || !shownWindow->isVisible()) {
        shownWindow = new CheckWindow(host, owner);
        shownWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    shownWindow->show();
    shownWindow->raise();
    shownWindow->activateWindow();
    shownWindow->checkPage();
    return shownWindow;
}

CheckWindow::CheckWindow(ProgramHost* host, QWidget* owner) : QDialog(owner), m_host(host)
{
    setWindowTitle(QStringLiteral("Kontrola stránky"));
    setObjectName(QStringLiteral("frmKontrola"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("stav"));
    m_status->setWordWrap(true);

    m_model = new ProblemModel(this);
    m_problems = new QTreeView(this);
    m_problems->setObjectName(QStringLiteral("problemy"));
    m_problems->setAccessibleName(QStringLiteral("Nalezené problémy"));
    m_problems->setModel(m_model);
    m_problems->setRootIsDecorated(false);
    m_problems->setUniformRowHeights(true);
    m_problems->setFixedSize(640, 320);
    m_problems->header()->setStretchLastSection(true);
    m_problems->setColumnWidth(0, 60);
    m_problems->setColumnWidth(1, 60);
    m_problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_problems, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { goTo(index); });

    const auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        // Without auto-default, Enter triggers only the default button, Go To.
        b->setAutoDefault(false);
        return b;
    };
    m_goTo = button(QStringLiteral("&Přejít"), "applyGoTo");
    m_goTo->setDefault(true);
    QPushButton* again = button(QStringLiteral("&Zkontrolovat znovu"), "znovu");
    QPushButton* remote = button(QStringLiteral("Zkontrolovat i &vzdálené odkazy"), "vzdalene");
    QPushButton* stopButton = button(QStringLiteral("Za&stavit"), "zastavit");
    QPushButton* close = button(QStringLiteral("Zavřít"), "zavrit");
    // After moving the caret the dialog closes; done stops any running task.
    connect(m_goTo, &QPushButton::clicked, this, [this] {
        goTo(m_problems->currentIndex());
        accept();
    });
    connect(again, &QPushButton::clicked, this, &CheckWindow::checkPage);
    connect(remote, &QPushButton::clicked, this, &CheckWindow::checkRemote);
    connect(stopButton, &QPushButton::clicked, this, &CheckWindow::stop);
    connect(close, &QPushButton::clicked, this, &CheckWindow::reject);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {m_goTo, again, remote, stopButton, close})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(m_problems);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    // A fixed size constraint keeps the dialog at its layout's size hint, so with the fixed list
    // it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(m_status);
    layout->addLayout(body);
    m_status->setFixedWidth(640);
}

CheckWindow::~CheckWindow()
{
    stop();
}

QString CheckWindow::statusText() const
{
    return m_status->text();
}

void CheckWindow::setStatus(const QString& text)
{
    m_status->setText(text);
}

// Accept, reject and Escape all end here, so every way of closing cancels the task.
void CheckWindow::done(int result)
{
    stop();
    QDialog::done(result);
}

void CheckWindow::stop()
{
    // cancel only asks the task to stop; m_task stays set, so its completion handler still reports
    // the stop.
    if (m_task)
        m_task->cancel();
}

void CheckWindow::watch(Task* task)
{
    // Progress from any task but the latest is dropped, and an empty text, such as the final 100%,
    // leaves the status unchanged.
    m_task = task;
    connect(task, &Task::progressChanged, this, [this, task](int, const QString& text) {
        if (task == m_task && !text.isEmpty())
            setStatus(text);
    });
}

void CheckWindow::checkPage()
{
    // The previous task is stopped and old results are cleared first. Until this check is done,
    // checkRemote reports that there are no remote links.
    stop();
    m_model->setProblems({});
    m_pageProblems.clear();
    m_remote.clear();
    DocumentWindow* document = m_host ? m_host->activeDocument() : nullptr;
    m_document = document;
    if (!document) {
        setStatus(QStringLiteral("Není otevřen žádný dokument."));
        Q_EMIT checkFinished();
        return;
    }
    if (document->isReading()) {
        setStatus(QStringLiteral("Dokument se ještě načítá."));
        Q_EMIT checkFinished();
        return;
    }
    auto data = std::make_unique<PageCheck>();
    data->text = m_host->documentText();
    // An unnamed document is checked with an empty path.
    if (!document->isUnnamed())
        data->path = document->document()->path();
    setStatus(QStringLiteral("Kontroluji stránku…"));
    Task* task = m_host->tasks().start<PageCheck>(
        QStringLiteral("Kontrola stránky"), std::move(data),
        [](PageCheck& check, TaskControl& control) {
            control.setProgress(0, QStringLiteral("Kontroluji značky…"));
            check.problems = checkPageMarkup(check.text);
            // Cancellation is checked between the two steps, so a stop after the markup check
            // skips the link check.
            if (control.isCancelled())
                return;
            control.setProgress(60, QStringLiteral("Kontroluji odkazy…"));
            LocalLinkResult links = checkLocalLinks(check.text, check.path, control.cancelFlag());
            check.problems += links.problems;
            check.remote = std::move(links.remote);
            sortProblems(check.problems);
            control.setProgress(100);
        },
        this,
        [this](Task& task, PageCheck& check) {
            if (&task != m_task)
                return; // stopped for a check started after it
            if (task.state() == Task::State::Done) {
                // Remote links are kept only from a completed check, so a stopped or failed check
                // leaves none to check.
                m_remote = check.remote;
                m_pageProblems = check.problems;
                showProblems(m_pageProblems);
                QString text = problemCount(check.problems.size());
                if (!m_remote.isEmpty())
                    text += QStringLiteral(" Vzdálené odkazy (%1) se kontrolují jen na požádání.")
                                .arg(m_remote.size());
                setStatus(text);
            } else if (task.state() == Task::State::Failed) {
                setStatus(task.error());
            } else {
                setStatus(QStringLiteral("Kontrola byla zastavena."));
            }
            Q_EMIT checkFinished();
        });
    watch(task);
}

void CheckWindow::checkRemote()
{
    // A running task of either kind blocks the remote check, and then no checkFinished is emitted.
    if (m_task && m_task->isRunning())
        return;
    if (m_remote.isEmpty()) {
        setStatus(QStringLiteral("Stránka nemá žádné vzdálené odkazy."));
        Q_EMIT checkFinished();
        return;
    }
    auto data = std::make_unique<RemoteCheck>();
    data->links = m_remote;
    setStatus(QStringLiteral("Kontroluji vzdálené odkazy: 0 z %1").arg(m_remote.size()));
    Task* task = m_host->tasks().start<RemoteCheck>(
        QStringLiteral("Kontrola vzdálených odkazů"), std::move(data),
        [](RemoteCheck& check, TaskControl& control) {
            check.answers = checkRemoteLinks(
                check.links, RemoteCheckOptions{}, control.cancelFlag(),
                [&control](int done, int total) {
                    // Percent done: 3 of 8 gives 37. The max keeps a total of 0 from dividing by
                    // zero.
                    control.setProgress(
                        done * 100 / std::max(1, total),
                        QStringLiteral("Kontroluji vzdálené odkazy: %1 z %2").arg(done).arg(total));
                });
        },
        this,
        [this](Task& task, RemoteCheck& check) {
            if (&task != m_task)
                return;
            // What was answered before a stop is shown too.
            QList<CheckProblem> problems;
            int answered = 0;
            // Links without an answer are skipped. answered counts every answer, but only answers
            // with a non-empty message become problems.
            for (qsizetype i = 0; i < check.answers.size(); ++i) {
                if (!check.answers[i])
                    continue;
                ++answered;
                const QString message =
                    remoteAnswerMessage(check.links[i].address, *check.answers[i]);
                if (!message.isEmpty())
                    problems.append({check.links[i].line, check.links[i].column, message});
            }
            // The page's own problems are shown again together with the remote ones, and
            // showProblems sorts the combined list.
            showProblems(m_pageProblems + problems);
            // With 10 links, 6 answered and 2 of them bad, a stopped check reports 6 of 10 and 2
            // bad.
            if (task.state() == Task::State::Done)
                setStatus(QStringLiteral("Vzdálené odkazy zkontrolovány (%1), chybných: %2.")
                              .arg(answered)
                              .arg(problems.size()));
            else
                setStatus(QStringLiteral("Kontrola byla zastavena: zkontrolováno %1 z %2 "
                                         "vzdálených odkazů, chybných: %3.")
                              .arg(answered)
                              .arg(check.links.size())
                              .arg(problems.size()));
            Q_EMIT checkFinished();
        });
    watch(task);
}

// After sorting, the first row is made current, so Go To and Enter act on it without a click.
void CheckWindow::showProblems(QList<CheckProblem> problems)
{
    sortProblems(problems);
    m_model->setProblems(std::move(problems));
    if (m_model->rowCount(QModelIndex()) > 0)
        m_problems->setCurrentIndex(m_model->index(0, 0));
}

void CheckWindow::goTo(const QModelIndex& index)
{
    const CheckProblem* problem = m_model->problem(index);
    if (!problem || !m_host)
        return;
    if (!m_document) {
        setStatus(QStringLiteral("Zkontrolovaný dokument už není otevřen."));
        return;
    }
    // The row belongs to the document checked: it is brought to the front first.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(m_document->frame()))
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    // If activating the frame did not make the checked document the active one, the caret is left
    // alone so it does not move in another document.
    if (m_host->activeDocument() != m_document)
        return;
    m_host->setCaretPosition(problem->line, problem->column);
}

} // namespace Tagomat
