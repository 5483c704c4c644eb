#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace Tagomat {

// The external programs of the program settings: two browsers ("nsc", "msie") and a
// graphics editor ("gredi").
namespace ExternalPrograms {

// Shown in the error window when a program cannot be started.
extern const QString NotFoundMessage;

// Starts a program as a process of its own with the arguments as they are, never
// through a shell; a program that is not there, not executable or does not start shows
// the error window. Returns whether it started.
bool start(QWidget* parent, const QString& program, const QStringList& arguments = {});

// Starts the graphics editor with a picture (none: without arguments).
bool openInGraphicsEditor(QWidget* parent, const QString& picture = {});

} // namespace ExternalPrograms

} // namespace Tagomat
