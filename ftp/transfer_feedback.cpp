/*
 * Formats what the FTP windows show of a network call. It builds a progress line with Czech size
 * units, adds a progress row to a running task after a delay and removes the row when the task
 * finishes, and shows the error report that ends in a yes/no question.
 */
#include "ftp/transfer_feedback.h"

#include "core/ftp/ftp_texts.h"
#include "editor/task_progress.h"
#include "host/task_service.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace Tagomat::TransferFeedback {

QString progressText(const QString& what, qint64 done, qint64 total)
{
    // The traditional data size format counts in powers of 1024, shown with the Czech decimal
    // separator and one decimal place.
    const QLocale czech(QLocale::Czech);
    const auto size = [&czech](qint64 bytes) {
        return czech.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    };
    // A total of zero or less means the size is unknown, so only the bytes done follow the label.
    return total > 0 ? QStringLiteral("%1: %2 z %3").arg(what, size(done), size(total))
                     : QStringLiteral("%1: %2").arg(what, size(done));
}

void showProgressLater(Task* task, QBoxLayout* area, QWidget* owner)
{
    QPointer<Task> watched = task;
    // The timer is parented to owner, so it is dropped if the window goes first. watched turns
    // null if the task is destroyed within the second, and a task already finished by then gets no
    // row.
    QTimer::singleShot(1000, owner, [watched, area, owner] {
        if (!watched || !watched->isRunning())
            return;
        auto* row = new TaskProgressRow(watched, owner);
        row->setObjectName(QStringLiteral("progress"));
        area->addWidget(row);
        // The row deletes itself when the task finishes, so the area holds rows only for calls
        // still running.
        QObject::connect(watched, &Task::finished, row, &QObject::deleteLater);
    });
}

bool askAfterError(QWidget* parent, const FtpResult& result, const QString& function,
                   const QString& closeQuestion)
{
    // Only a server reply code of 400 or above gets this separate notice; the question below
    // follows in every case.
    if (result.responseCode >= 400)
        Messages::notice(parent, function + QString::fromUtf8(FtpTexts::ConnectionError) +
                                     QString::number(result.responseCode) + QLatin1Char(' ') +
                                     result.responseText);
    const QString question = function + QString::fromUtf8(FtpTexts::Error) +
                             QString::number(result.code) + QStringLiteral(" – ") + result.error +
                             QStringLiteral("\r\n") + closeQuestion;
    // The default answer is No, so only an explicit Yes returns true.
    return Messages::ask(parent, question, Messages::Icon::Question, Messages::Choice::YesNo,
                         Messages::Answer::No) == Messages::Answer::Yes;
}

} // namespace Tagomat::TransferFeedback
