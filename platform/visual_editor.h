#pragma once

#include <array>
#include <optional>

#include <QWidget>

class QWebEngineView;

namespace Tagomat {

// The visual editing control: renders an HTML document and, in editing mode, lets
// the user change it. The web engine behind it is created only when the control
// is first shown, so a document window costs nothing until its view is used.
class VisualEditor : public QWidget
{
    Q_OBJECT

public:
    enum Option
    {
        ActivateActiveXControls = 0,
        ActivateApplets,
        ShowBorders,
        ShowDetails,
        AbsoluteDropMode,
        OptionCount
    };

    explicit VisualEditor(QWidget* parent = nullptr);
    ~VisualEditor() override;

    // Unset options keep the control's own default.
    void setOption(Option option, bool on);
    std::optional<bool> option(Option option) const { return m_options[option]; }
    void setBrowseMode(bool on) { m_browseMode = on; }
    bool browseMode() const { return m_browseMode; }
    bool isCreated() const { return m_view != nullptr; }

    void loadFile(const QString& path);
    void reset();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ensureCreated();

    QWebEngineView* m_view = nullptr;
    std::array<std::optional<bool>, OptionCount> m_options;
    bool m_browseMode = true;
    QString m_pendingPath;
};

} // namespace Tagomat
