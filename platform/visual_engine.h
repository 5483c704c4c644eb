#pragma once

// The seam between the visual editing control (VisualEditor, built into the program)
// and the web engine that renders and edits its page, which lives in a plug-in loaded
// the first time a control needs it or the program starts it ahead. Plain virtual
// functions and callbacks only: the plug-in uses no symbol of the program, and the
// program maps no web engine library before it loads the plug-in.

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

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

// The control's options as the engine applies them (all on by default).
struct VisualEngineOptions
{
    bool activeContent = true; // plug-ins of the page
    bool showBorders = true;
    bool showDetails = true;
    bool absoluteDropMode = true;
};

// What the engine tells its control; each one is set.
struct VisualEngineCallbacks
{
    std::function<void()> keyPressed;
    std::function<void()> mouseReleased;
    std::function<void()> clicked;
    std::function<void()> contextMenuRequested;
    std::function<void(int index)> contextMenuAction;
    std::function<void(bool ok)> loadFinished;
    std::function<void()> statusChanged;
    // The control's prompts (the program's own windows): a text, empty when cancelled;
    // a picture's "src", "width", "height" and "alt", empty when cancelled.
    std::function<QString(const QString& title, const QString& label, const QString& text)> askText;
    std::function<QVariantMap(const QVariantMap& current)> askImage;
};

// One engine per control. Its view is a child of the control; the control puts it
// into its layout and deletes the engine (and with it the view) before itself.
class VisualEngine
{
public:
    virtual ~VisualEngine() = default;

    virtual QWidget* view() const = 0;
    // The widget that takes the keys and the mouse of the page (null before the
    // engine made it).
    virtual QWidget* inputWidget() const = 0;

    virtual void setBrowseMode(bool on) = 0;
    virtual void setOptions(const VisualEngineOptions& options) = 0;

    // Shows the page of a file whose bytes are in the given charset; loadFinished
    // follows.
    virtual void load(const QString& path, const QByteArray& charset) = 0;
    // Shows an empty page and forgets the loaded one.
    virtual void reset() = 0;
    virtual bool isLoading() const = 0;
    virtual QString loadedHtml() const = 0;
    // The page serialised now with its doctype (LF line breaks), after a load still
    // running; ok false when the page gave no answer.
    virtual QString serialise(bool* ok) = 0;
    // The serialisation of the page a text gives when parsed as the engine parses.
    virtual QString parsedHtml(const QString& html) = 0;

    virtual void execCommand(int command, int option, const QVariant& argument) = 0;
    // The status the page last reported (VisualCommand), without the clipboard.
    virtual int commandStatus(int command) const = 0;
    virtual void setContextMenu(const QStringList& texts, const QList<int>& states) = 0;
    virtual QVariant evaluate(const QString& script) = 0;
};

// The plug-in's exported functions, by these names. The factory: an engine for the
// control, or null when the plug-in was built for another version of this interface.
inline constexpr int VisualEngineInterfaceVersion = 1;
inline constexpr char CreateVisualEngineSymbol[] = "tagomat_create_visual_engine";
using CreateVisualEngine = VisualEngine* (*)(int interfaceVersion, QWidget* control,
                                             const VisualEngineCallbacks& callbacks,
                                             bool browseMode, const VisualEngineOptions& options);
// Starts the web engine ahead of the first control, while the program is idle: its
// profile, with Chromium's browser side and the processes render processes come from.
inline constexpr char PrepareVisualEnginesSymbol[] = "tagomat_prepare_visual_engines";
using PrepareVisualEngines = void (*)(int interfaceVersion);

} // namespace Tagomat
