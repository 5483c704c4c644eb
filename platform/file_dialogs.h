#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace Tagomat::FileDialogs {

// A filter entry: the text the user sees and the file patterns it selects.
struct Filter
{
    QString text;
    QStringList patterns;
};

struct Request
{
    bool save = false;
    bool folder = false; // a folder is chosen, not a file
    QString title;
    QList<Filter> filters;
    int selectedFilter = 0;
    QString proposedName;
};

// Parses a filter list written as "text|patterns|text|patterns|" (patterns
// separated by ";"). The pattern "*.*" becomes "*": every file, with a dot or not.
QList<Filter> parseFilters(const QString& spec);

// The file the user chose, or "" when the dialog was cancelled.
QString getOpenFileName(QWidget* parent, const Request& request);
QString getSaveFileName(QWidget* parent, const Request& request);
// An existing folder the user chose (the request's proposedName is shown first), or "".
QString getExistingFolder(QWidget* parent, const Request& request);

// Replaces the dialogs by a function that answers them (tests); empty restores them.
using Responder = std::function<QString(const Request&)>;
void setResponder(Responder responder);

} // namespace Tagomat::FileDialogs
