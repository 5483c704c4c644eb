#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace Tagomat::FileDialogs {

namespace {

Responder& responder()
{
    static Responder r;
    return r;
}

// Qt reads the patterns from the last parentheses of a filter; the text before
// them is what the dialog shows.
QStringList qtFilters(const QList<Filter>& filters)
{
    QStringList result;
    for (const Filter& f : filters)
        result << f.text + QStringLiteral(" (") + f.patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
    return result;
}

QString run(QWidget* parent, const Request& request)
{
    if (responder())
        return responder()(request);
    QFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.folder ? QFileDialog::Directory
                       : request.save ? QFileDialog::AnyFile
                                      : QFileDialog::ExistingFile);
    if (request.folder) {
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!request.proposedName.isEmpty())
            dialog.setDirectory(request.proposedName);
    }
    // The overwrite question is the program's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtFilters(request.filters);
    dialog.setNameFilters(filters);
    if (request.selectedFilter >= 0 && request.selectedFilter < filters.size())
        dialog.selectNameFilter(filters.at(request.selectedFilter));
    if (!request.folder && !request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QList<Filter> parseFilters(const QString& spec)
{
    QList<Filter> result;
    const QStringList parts = spec.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i).isEmpty() && parts.at(i + 1).isEmpty())
            continue;
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // "*.*" means every file; on this system a name need not hold a dot.
        for (QString& pattern : patterns) {
            if (pattern.trimmed() == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        result.append(Filter{parts.at(i), patterns});
    }
    return result;
}

QString getOpenFileName(QWidget* parent, const Request& request)
{
    Request r = request;
    r.save = false;
    return run(parent, r);
}

QString getSaveFileName(QWidget* parent, const Request& request)
{
    Request r = request;
    r.save = true;
    return run(parent, r);
}

QString getExistingFolder(QWidget* parent, const Request& request)
{
    Request r = request;
    r.save = false;
    r.folder = true;
    return run(parent, r);
}

void setResponder(Responder r)
{
    responder() = std::move(r);
}

} // namespace Tagomat::FileDialogs
