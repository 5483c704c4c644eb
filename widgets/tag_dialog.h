#pragma once

#include "core/fragments/fragment.h"
#include "host/tag_windows.h"

#include <functional>
#include <initializer_list>
#include <optional>

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Tagomat {

class ColourLabel;
class ProgramHost;

// The base of every tag dialog: a fixed-size tool window owned by the main window and
// centred on the screen, with the conventions all of them share:
//   - an apply button that builds the fragment and hands it to the active document
//     (apply()), a closing button that writes nothing, an optional "?" help button;
//   - the file chooser with a title and a filter, followed by the path-writing rule;
//   - the colour chooser giving an HTML colour code.
// A dialog builds its controls in its constructor, puts them into a layout set on
// itself, reads its fields into the fields struct of its fragment builder and calls
// apply() with the builder's result. It is created afresh at every opening, so every
// field starts from its default.
class TagDialog : public QDialog
{
    Q_OBJECT

public:
    TagDialog(const QString& caption, QWidget* parent);

    // The help button's caption suffix and text; empty for a dialog without help.
    QString helpSuffix() const { return m_helpSuffix; }
    QString helpText() const { return m_helpText; }

    // Shows the help window: "Nápověda - " followed by the suffix, and the help text.
    void showHelp();

    // The program the dialog writes into, set by whoever opened it (null: none).
    ProgramHost* host() const;
    void setHost(ProgramHost* host) { m_host = host; }

    // How browse buttons look: an icon, or the caption "...". Both have the tool tip
    // "Procházet".
    enum class BrowseFace
    {
        Icon,
        Dots,
    };

protected:
    // A text constant of the dialogs (UTF-8) as shown.
    static QString text(const char* utf8);

    // An apply button (object name "apply"); the dialog connects it to its own apply step.
    // The default button answers the Enter key; a dialog with several apply buttons
    // makes none of them the default.
    QPushButton* makeApplyButton(const QString& caption, bool isDefault = true);
    // A closing button (object name "close"): closes the dialog and writes nothing.
    QPushButton* makeCloseButton(const QString& caption);
    // The "?" button (object name "help", tool tip "Nápověda") showing this help.
    QPushButton* makeHelpButton(const QString& suffix, const QString& text);
    // A browse button (object name "browse").
    QToolButton* makeBrowseButton(BrowseFace face = BrowseFace::Icon);
    // A caption naming a field: the field takes it as its accessible name, and the
    // caption's mnemonic, if any, moves the focus to the field.
    QLabel* fieldLabel(const QString& caption, QWidget* field);
    // Makes Tab visit the widgets in the given order (the order they are read in),
    // whatever the order they were created in.
    static void setTabChain(std::initializer_list<QWidget*> widgets);
    // Enter pressed in a control of the frame presses the frame's apply button (a focused
    // button of the frame is pressed itself): a dialog with several frames, each with an
    // apply button of its own, applies the frame being filled in.
    static void applyOnEnter(QWidget* frame, QPushButton* apply);
    // The row of buttons at the bottom of a dialog, right-aligned, in the given order.
    static QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

    // Hands the fragment to the active document through the clipboard and closes the
    // dialog (handOverFragment()).
    void apply(const InsertFragment& fragment);
    void apply(const WrapFragment& fragment);

    // The file chooser: title and filter ("text|patterns|text|patterns|"), the first
    // filter selected. Returns the chosen full file name, "" when cancelled.
    QString chooseFile(const QString& title, const QString& filter);
    // Browse into a path field: puts the chosen file name into the field, runs
    // followUp (such as loading a preview) with it, then rewrites the field with the
    // path-writing rule (writtenPath). Cancelling changes nothing and skips both steps;
    // returns whether a file was chosen. Text typed into the field is never rewritten.
    bool browseForPath(QLineEdit* field, const QString& title, const QString& filter,
                       const std::function<void(const QString& fileName)>& followUp = {});
    // The path written into the page for a chosen file (writtenPath), from the active
    // document's folder where the settings ask for it.
    QString pathForPage(const QString& fileName) const;
    // The colour chooser for a colour label: on confirmation the label takes the colour
    // as its background and the HTML colour code ("#RRGGBB", by htmlColourCode) is returned;
    // cancelling changes nothing and returns nothing.
    std::optional<QString> chooseColour(ColourLabel* label);

    void showEvent(QShowEvent* event) override;

private:
    QString m_helpSuffix;
    QString m_helpText;
    bool m_placed = false;
    ProgramHost* m_host = nullptr;
};

// Shows a newly created dialog as the command asks: a modal one runs until it closes
// and is then deleted; a modeless one is shown and deletes itself when closed.
void showTagDialog(TagDialog* dialog, WindowOpening opening);

// The owner of a dialog a command opens: the main window, or none when the command
// opens it without owner.
QWidget* tagDialogOwner(ProgramHost* host, const WindowRequest& request);

// The opener of a tag command for a dialog class constructed as Dialog(QWidget* owner):
// a fresh dialog at every opening, owned by the main window unless the command opens
// it without owner.
template <class Dialog> TagWindows::Opener tagDialogOpener()
{
    return [](ProgramHost* host, const WindowRequest& request) {
        auto* dialog = new Dialog(tagDialogOwner(host, request));
        dialog->setHost(host);
        showTagDialog(dialog, request.opening);
    };
}

} // namespace Tagomat
