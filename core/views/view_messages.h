#pragma once

#include <QStringList>

namespace Tagomat {

// The title and the text of the warning shown for a page the visual editor cannot edit.
extern const QString EditErrorTitle;
extern const QString EditErrorText;
// Shown when the visual editor's page cannot be taken back into the source.
extern const QString TakeBackFailedMessage;
// Shown when the working copy cannot be written for the preview or the visual editor.
extern const QString WorkingCopyFailedMessage;

// The messages the preview tab shows for a document (PHP first, then ASP); none when the
// warnings are switched off in the program settings.
QStringList previewWarnings(const QString& caption, bool warn);

} // namespace Tagomat
