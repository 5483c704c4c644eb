#include "platform/external_programs.h"

#include "core/settings/settings_form.h"
#include "core/settings/settings_service.h"
#include "platform/messages.h"

#include <QFileInfo>
#include <QProcess>

namespace Tagomat::ExternalPrograms {

const QString NotFoundMessage =
    QStringLiteral("Program nenalezen,zkontrolujte zadanou cestu v nastavení.");

bool start(QWidget* parent, const QString& program, const QStringList& arguments)
{
    const QFileInfo file(program);
    const bool started = !program.isEmpty() && file.isFile() && file.isExecutable() &&
                         QProcess::startDetached(file.absoluteFilePath(), arguments);
    if (!started)
        Messages::error(parent, NotFoundMessage);
    return started;
}

bool openInGraphicsEditor(QWidget* parent, const QString& picture)
{
    return start(parent, Settings::get<GraphicsEditorSetting>().value,
                 picture.isEmpty() ? QStringList() : QStringList{picture});
}

} // namespace Tagomat::ExternalPrograms
