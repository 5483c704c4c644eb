/*
 * Implements the shared base of the tag dialogs: factory methods create the apply, close, help and
 * browse buttons and field labels as children of the dialog, and static helpers wire the tab
 * order, Enter handling per frame and the bottom button row. The file and colour choosers wrap the
 * platform dialogs and turn their results into the path or colour code a page gets. apply() passes
 * a fragment to handOverFragment together with the host set through setHost. On its first showing
 * the dialog fixes its size and centres itself; the free functions pick its owner and show it.
 */
#include "widgets/tag_dialog.h"

#include "core/fragments/colour_code.h"
#include "core/fragments/dialog_texts.h"
#include "core/fragments/path_writing.h"
#include "editor/document_window.h"
#include "host/command_list.h"
#include "host/program_host.h"
#include "platform/colour_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/messages.h"
#include "widgets/clipboard_handover.h"
#include "widgets/colour_label.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace Tagomat {

// With CustomizeWindowHint only the hinted title-bar parts appear, a title and a close button; the
// fixed-size hint asks Windows for a frame without resizing.
TagDialog::TagDialog(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(caption);
}

QString TagDialog::text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

void TagDialog::showHelp()
{
    // Shows whatever makeHelpButton stored last; both texts are empty if it was never called.
    Messages::help(this, m_helpSuffix, m_helpText);
}

QPushButton* TagDialog::makeApplyButton(const QString& caption, bool isDefault)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("apply"));
    button->setDefault(isDefault);
    // Nor does any of several apply buttons become the default by itself.
    button->setAutoDefault(isDefault);
    return button;
}

QPushButton* TagDialog::makeCloseButton(const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QStringLiteral("close"));
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

QPushButton* TagDialog::makeHelpButton(const QString& suffix, const QString& text)
{
    m_helpSuffix = suffix;
    m_helpText = text;
    auto* button = new QPushButton(QString::fromUtf8(DialogTexts::HelpCaption), this);
    button->setObjectName(QStringLiteral("help"));
    button->setToolTip(QString::fromUtf8(DialogTexts::HelpToolTip));
    // Square, as wide as it is high.
    button->setFixedWidth(button->sizeHint().height() + 4);
    connect(button, &QPushButton::clicked, this, &TagDialog::showHelp);
    return button;
}

QToolButton* TagDialog::makeBrowseButton(BrowseFace face)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("browse"));
    button->setToolTip(QString::fromUtf8(DialogTexts::BrowseToolTip));
    // An icon says nothing to a screen reader: the button is named by its tool tip.
    button->setAccessibleName(button->toolTip());
    if (face == BrowseFace::Icon)
        button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    else
        button->setText(QString::fromUtf8(DialogTexts::BrowseCaption));
    return button;
}

QLabel* TagDialog::fieldLabel(const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, this);
    label->setBuddy(field);
    return label;
}

void TagDialog::setTabChain(std::initializer_list<QWidget*> widgets)
{
    // Each widget is chained to the next: for {a, b, c} this calls setTabOrder(a, b) and then
    // setTabOrder(b, c); a list of one widget or none changes nothing.
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

namespace {

// Presses a button for Enter pressed in a frame and left unhandled by its control.
class FrameEnter : public QObject
{
public:
    // Parented to the frame, so it is deleted along with it; the filter is installed on the frame
    // alone.
    FrameEnter(QWidget* frame, QPushButton* apply) : QObject(frame), m_frame(frame), m_apply(apply)
    {
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only key presses reaching the frame itself are seen, that is those a child control left
        // unhandled and let pass up to its parent.
        if (watched == m_frame && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Return or keypad Enter with no other modifier; Shift+Enter or Ctrl+Enter pass on
            // untouched.
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                QWidget* focus = QApplication::focusWidget();
                auto* button = qobject_cast<QAbstractButton*>(focus);
                if (button &&
                    (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) &&
                    m_frame->isAncestorOf(button))
                    button->click();
                else if (m_apply->isEnabled())
                    m_apply->click();
                // The key is consumed even when apply is disabled, so the dialog's default button
                // does not answer it instead.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_frame;
    QPushButton* m_apply;
};

} // namespace

void TagDialog::applyOnEnter(QWidget* frame, QPushButton* apply)
{
    // No pointer is kept: the filter lives as long as the frame that owns it.
    new FrameEnter(frame, apply);
}

QHBoxLayout* TagDialog::buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right.
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

ProgramHost* TagDialog::host() const
{
    return m_host;
}

void TagDialog::apply(const InsertFragment& fragment)
{
    handOverFragment(host(), this, fragment);
}

void TagDialog::apply(const WrapFragment& fragment)
{
    handOverFragment(host(), this, fragment);
}

QString TagDialog::chooseFile(const QString& title, const QString& filter)
{
    FileDialogs::Request request;
    request.title = title;
    request.filters = FileDialogs::parseFilters(filter);
    request.selectedFilter = 0;
    return FileDialogs::getOpenFileName(this, request);
}

bool TagDialog::browseForPath(QLineEdit* field, const QString& title, const QString& filter,
                              const std::function<void(const QString&)>& followUp)
{
    const QString fileName = chooseFile(title, filter);
    if (fileName.isEmpty())
        return false;
    // The field holds the full file name while followUp runs; the rewrite below reads the field
    // again, so text a followUp puts there is what gets rewritten.
    field->setText(fileName);
    if (followUp)
        followUp(fileName);
    field->setText(pathForPage(field->text()));
    return true;
}

QString TagDialog::pathForPage(const QString& fileName) const
{
    const DocumentWindow* doc = host() ? host()->activeDocument() : nullptr;
    // With no host, no active document or an unnamed document, writtenPath gets an empty folder.
    const bool saved = doc && !doc->document()->isUnnamed();
    return writtenPath(fileName, saved ? doc->document()->path() : QString());
}

std::optional<QString> TagDialog::chooseColour(ColourLabel* label)
{
    const std::optional<QColor> colour = ColourDialogs::getColour(this, label->colour());
    // A cancelled or invalid colour leaves the label as it was.
    if (!colour || !colour->isValid())
        return std::nullopt;
    label->setColour(*colour);
    // The chooser's colour number, as digits BBGGRR, turned into #RRGGBB.
    return htmlColourCode(
        colourDigits(colourNumber(colour->red(), colour->green(), colour->blue())));
}

void TagDialog::showEvent(QShowEvent* event)
{
    // Sizing and centring are done on the first showing only.
    if (!m_placed) {
        m_placed = true;
        // Fixed size: the size the controls need, never resizable by the user.
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
        // Centred on the owner's screen, or on the primary screen when there is no owner.
        QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = geometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QDialog::showEvent(event);
}

void showTagDialog(TagDialog* dialog, WindowOpening opening)
{
    CommandList::showDialog(dialog, opening);
}

QWidget* tagDialogOwner(ProgramHost* host, const WindowRequest& request)
{
    // No owner for an unowned modeless opening, or when there is no host to supply a main window.
    return request.opening == WindowOpening::ModelessUnowned || !host ? nullptr
                                                                      : host->hostWindow();
}

} // namespace Tagomat
