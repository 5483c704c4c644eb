#pragma once

#include <QString>

namespace Tagomat {

// What a tag command does when it runs.
enum class TagActionKind
{
    Insert,         // insertText(text, caretBack): the text replaces the selection
    Wrap,           // wrapSelection(text, after, caretBack): the two texts enclose the selection
    OpenWindow,     // opens the dialog `window`
    Message,        // shows a message box with `text`
    ReadCssClasses, // the active document reads its CSS classes; errors ignored
    QuickList,      // opens the quick insertion list `text` of the active document
};

// The dialogs that tag commands open; beside each, its window's own name (tagWindowName).
enum class TagWindow
{
    None,
    PageBody,         // frmBody: page body
    BackgroundSound,  // frmSound: background sound
    HeadParameters,   // frmVolhl: optional head parameters
    Redirect,         // frmRelo: automatic redirect
    PageTransition,   // frmPagEnt: page transition effect
    Font,             // frmFont: font settings
    Marquee,          // frmMarque: marquee with its settings
    Link,             // frmHref: link and anchor
    Image,            // frmObraz: image
    MailLink,         // frmPost: mail link
    HorizontalLine,   // frmLinka: horizontal line
    TextFromFile,     // frmTxt: text from a file
    ColourCodes,      // frmHlavka: colour codes
    ScreenColour,     // frmJakabar: colour picked from the screen
    ImageMap,         // frmKmap1: image map editor
    TableBuilder,     // frmTabka: table builder
    TableStyle,       // frmStTab: table style sample
    TableCell,        // frmTd: table cell parameters
    List,             // frmSezn: list with format settings
    FormButtons,      // frmCheck: form buttons
    TextArea,         // frmTpol: text area
    Frameset,         // frmFrame: frameset with two frames
    InlineFrame,      // frmIfram: inline frame
    LinkStyle,        // frmStyl: link style
    ScrollBarColours, // frmPosuv: scroll bar colours
    RolloverText,     // frmZmTxt: text that changes under the mouse
    RolloverImage,    // frmZmobr: image that changes under the mouse
    StyleSheetLink,   // frmHreCss: style sheet link
};

// How a dialog is shown.
enum class WindowOpening
{
    Modal,           // modal, owned by the main window
    ModelessOwned,   // without modality, owned by the main window
    ModelessUnowned, // without modality and without owner
};

// Which of the two parts of the frameset dialog the command enables.
enum class FramePart
{
    None,
    Vertical,   // the frame "Vertikální ": columns
    Horizontal, // the frame "Horizontální ": rows
};

// One action of a tag toolbar button, tag menu item or palette entry. Which fields
// matter depends on the kind; the others keep their defaults.
struct TagAction
{
    TagActionKind kind = TagActionKind::Insert;
    // Insert: the inserted text. Wrap: the text before the selection.
    // Message: the message. QuickList: the list name ("Jedna").
    QString text;
    // Wrap: the text after the selection.
    QString after;
    // Insert, Wrap: the caret ends this many characters before the end of the inserted text.
    int caretBack = 0;
    TagWindow window = TagWindow::None;
    WindowOpening opening = WindowOpening::Modal;
    FramePart framePart = FramePart::None;

    static TagAction insert(const QString& text, int caretBack);
    static TagAction wrap(const QString& before, const QString& after, int caretBack);
    static TagAction openWindow(TagWindow window, WindowOpening opening = WindowOpening::Modal,
                                FramePart framePart = FramePart::None);
    static TagAction message(const QString& text);
    static TagAction readCssClasses();
    static TagAction quickList(const QString& listName);

    // True for Insert and Wrap: the action writes a fixed fragment.
    bool isFragment() const;
};

bool operator==(const TagAction& a, const TagAction& b);

// The window's own name, such as "frmBody"; "" for TagWindow::None.
QString tagWindowName(TagWindow window);

} // namespace Tagomat
