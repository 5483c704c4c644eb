#pragma once

#include "platform/ftp_session.h"

#include <QString>

class QBoxLayout;
class QWidget;

namespace Tagomat {

class Task;

// What the FTP windows show of their network calls.
namespace TransferFeedback {

// A transfer's progress: "Přijímám index.htm: 1,2 MB z 50,0 MB" (without the total when
// the server does not give it).
QString progressText(const QString& what, qint64 done, qint64 total);

// A call that takes more than a moment shows a row with its progress and "Zrušit" at the
// end of area; the row goes when the task ends.
void showProgressLater(Task* task, QBoxLayout* area, QWidget* owner);

// The error report of a failed call: the server's answer where it refused something
// (function + " Chyba při spojení: " + code + text), then the question function +
// " Chyba: " + number + the cause + CR LF + closeQuestion. True when answered Yes.
bool askAfterError(QWidget* parent, const FtpResult& result, const QString& function,
                   const QString& closeQuestion);

} // namespace TransferFeedback

} // namespace Tagomat
