#pragma once

#include "core/documents/text_codec.h"

#include <memory>
#include <optional>

#include <QList>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace Tagomat {

// Numbers of the visual editing control's editing commands.
namespace VisualCommand {
enum : int
{
    Bold = 5000,
    Copy = 5002,
    Cut = 5003,
    DeleteColumns = 5006,
    DeleteRows = 5007,
    FindText = 5008,
    Link = 5016,
    Image = 5017,
    Indent = 5018,
    InsertColumn = 5020,
    InsertRow = 5021,
    InsertTable = 5022,
    Italic = 5023,
    AlignCentre = 5024,
    AlignLeft = 5025,
    AlignRight = 5026,
    MergeCells = 5029,
    NumberedList = 5030,
    Outdent = 5031,
    Paste = 5032,
    Redo = 5033,
    SelectAll = 5035,
    BackgroundColour = 5042,
    FontName = 5044,
    FontSize = 5045,
    TextColour = 5046,
    SplitCell = 5047,
    Underline = 5048,
    Undo = 5049,
    RemoveLink = 5050,
    BulletedList = 5051
};

// Execution options: the control's default behaviour (it may show its own dialog
// for links, images and find), or without asking the user anything.
inline constexpr int DefaultBehaviour = 0;
inline constexpr int DontPrompt = 2;

// Command status: above 2 means the command is available now.
inline constexpr int NotSupported = 0;
inline constexpr int Disabled = 1;
inline constexpr int Enabled = 3;
inline constexpr int Latched = 7; // available and on at the selection (bold text)
} // namespace VisualCommand

// Context menu item states.
inline constexpr int MenuItemEnabled = 0;
inline constexpr int MenuItemGreyed = 2;

// The parameter object of the insert-table command.
struct TableParameters
{
    int rows = 2;
    int columns = 2;
    QString tableAttributes = QStringLiteral("border=1 cellpadding=1 cellspacing=1 width=75%");
    QString cellAttributes;
    QString caption;
};

// The visual editing control: renders an HTML document and, in editing mode, lets
// the user change it. The web engine behind it is created only when the control is
// first shown or given a page, so a document window costs nothing until its view is
// used. Commands run asynchronously in the page; their status is kept current by
// the page, so that asking for it is synchronous.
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
        // On: a dropped element is placed where it is released, positioned
        // absolutely; off: drag and drop moves it within the text flow.
        AbsoluteDropMode,
        OptionCount
    };

    explicit VisualEditor(QWidget* parent = nullptr);
    ~VisualEditor() override;

    // Unset options keep the control's own default, which is on for all five.
    void setOption(Option option, bool on);
    std::optional<bool> option(Option option) const;
    // Browse mode shows the page as a browser does (its scripts run) and allows no
    // editing; editing mode lets the user change the page, whose scripts do not run.
    void setBrowseMode(bool on);
    bool browseMode() const;
    bool isCreated() const;

    // Loads a page from a file whose bytes are in the given encoding (a UTF-8
    // byte-order mark wins). In editing mode a page that cannot be edited (a
    // frameset, a doubled <html>, <head> or <body>) is refused: false, nothing loaded.
    bool loadFile(const QString& path, TextEncoding encoding = TextEncoding::Windows1250);
    bool isLoading() const;
    QString loadedPath() const;
    // Shows an empty page.
    void reset();

    // Writes the whole current page with its doctype to a file in the given encoding
    // (UTF-8 with a byte-order mark when the encoding cannot hold every character),
    // with CR LF line breaks unless lfOnly. Waits for a page still loading.
    bool saveFile(const QString& path, TextEncoding encoding, bool lfOnly);
    // The page serialised now, and as it was right after it loaded (LF line breaks).
    QString documentHtml();
    QString loadedHtml() const;
    // The serialisation of the page a text gives when parsed as the control parses.
    QString parsedHtml(const QString& html);

    // Runs an editing command on the current selection; the option says whether the
    // control may ask the user (links, images, find). Asked, the link and picture
    // commands show the link round the selection or the selected picture and change
    // it (a picture's size and alternative text too). A command the page refuses
    // does nothing.
    void execCommand(int command, int option = VisualCommand::DontPrompt,
                     const QVariant& argument = {});
    void insertTable(const TableParameters& parameters);
    int commandStatus(int command) const;

    // Called from contextMenuRequested: the menu to show, as item texts (an empty
    // text is a separator) and item states (MenuItemEnabled, MenuItemGreyed).
    void setContextMenu(const QStringList& texts, const QList<int>& states);

    // Runs a script in the control's own script world beside the page and returns
    // its result; waits at most a few seconds.
    QVariant evaluate(const QString& script);
    // The widget that takes the keys and the mouse of the page (null before creation).
    QWidget* inputWidget() const;

Q_SIGNALS:
    void keyPressed();
    void mouseReleased();
    void clicked();
    void contextMenuRequested();
    void contextMenuAction(int index);
    void loadFinished(bool ok);
    void statusChanged();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tagomat
