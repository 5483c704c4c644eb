#pragma once

#include "core/settings/program_settings.h"
#include "core/syntax/editor_settings.h"

#include <QObject>

namespace Tagomat {

// The typed settings of the whole process. It keeps no copy of them: every read goes to
// the settings store, so a value written anywhere else is seen at once. Storing a record
// saves the store once and tells every connected window, so that open windows follow the
// settings dialog.
class SettingsService : public QObject
{
    Q_OBJECT

public:
    static SettingsService& instance();

    ProgramSettings program() const;
    void setProgram(const ProgramSettings& settings);

    EditorSettings editor() const;
    void setEditor(const EditorSettings& settings);

    // Removes every stored setting (every section of the store), then tells the windows
    // the defaults they now have.
    void resetAll();

Q_SIGNALS:
    void programChanged(const Tagomat::ProgramSettings& settings);
    void editorChanged(const Tagomat::EditorSettings& settings);

private:
    SettingsService() = default;
};

} // namespace Tagomat
