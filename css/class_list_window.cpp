/*
 * Shows the selectors found in the active document in one reusable tool window, and wraps the
 * document's selection in a class span on request. readCssClasses reads the selectors from the
 * host's document text. When there are any, show creates the window once, points it at the host
 * and refills its combo box. Insert builds the span from the chosen entry and hands it to the
 * host's wrapSelection. The shade button and mouse movement switch a shrunk state that hides the
 * buttons by fixing the window's height.
 */
#include "css/class_list_window.h"

#include "core/css/class_list.h"
#include "core/documents/document.h"
#include "editor/document_window.h"
#include "host/program_host.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = ClassListTexts;

namespace {

// The one open window. QPointer turns null once the window, deleted on close, is gone, and show
// then builds a new one.
QPointer<ClassListWindow> openList;

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A document counts as a style sheet by its kind, or else by a ".css" ending of its path in any
// case. A null window never counts as one.
bool isStyleSheet(const DocumentWindow* window)
{
    if (!window)
        return false;
    const Document* document = window->document();
    return document->kind() == Document::Kind::StyleSheet ||
           document->path().endsWith(QLatin1String(".css"), Qt::CaseInsensitive);
}

} // namespace

ClassListWindow::ClassListWindow(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_list(new QComboBox(this)), m_shrink(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmSeznStyl"));
    setWindowTitle(text(T::Caption));
    setMouseTracking(true);

    m_list->setObjectName(QStringLiteral("Combo1"));
    m_list->setAccessibleName(text(T::ListName));
    QFont bold = m_list->font();
    bold.setBold(true);
    m_list->setFont(bold);
    m_list->setStyleSheet(QStringLiteral("QComboBox { background: white; color: black; }"));
    m_list->setMinimumWidth(273);

    m_shrink->setObjectName(QStringLiteral("Command4"));
    m_shrink->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    m_shrink->setToolTip(text(T::ShrinkToolTip));
    m_shrink->setAccessibleName(text(T::ShrinkToolTip));
    m_shrink->setAutoDefault(false);
    connect(m_shrink, &QPushButton::clicked, this, [this] { setShrunk(!m_shrunk); });
    auto* insert = new QPushButton(text(T::Insert), this);
    insert->setObjectName(QStringLiteral("apply"));
    insert->setToolTip(text(T::InsertToolTip));
    insert->setDefault(true);
    connect(insert, &QPushButton::clicked, this, &ClassListWindow::insertClass);
    auto* close = new QPushButton(text(T::Close), this);
    close->setObjectName(QStringLiteral("close"));
    close->setToolTip(text(T::CloseToolTip));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_shrink);
    buttons->addWidget(insert);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ClassListWindow::fill(const QString& classListText)
{
    m_list->clear();
    m_list->addItems(classListEntries(classListText));
    // Index -1 leaves nothing selected in an empty list, and insertClass treats that as nothing to
    // insert.
    m_list->setCurrentIndex(m_list->count() > 0 ? 0 : -1);
}

QStringList ClassListWindow::entries() const
{
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items << m_list->itemText(i);
    return items;
}

ClassListWindow* ClassListWindow::show(ProgramHost* host, const QString& classListText)
{
    if (!openList) {
        // Parented to the host's window when there is a host, so the tool window belongs to that
        // window.
        openList = new ClassListWindow(host ? host->hostWindow() : nullptr);
        openList->setAttribute(Qt::WA_DeleteOnClose);
    }
    // The host and the entries are renewed on every call, even when the window was already open.
    openList->setHost(host);
    openList->fill(classListText);
    // Qualified because the static show of this class hides QDialog::show.
    openList->QDialog::show();
    openList->raise();
    openList->activateWindow();
    return openList;
}

void ClassListWindow::insertClass()
{
    // Always the document active now; without one nothing happens.
    if (!m_host || m_list->currentIndex() < 0)
        return;
    // buildClassSpan supplies three things: the text before the selection, the text after it, and
    // how far the caret moves back. The host applies all three to the document active now.
    const WrapFragment span = buildClassSpan(m_list->currentText());
    m_host->wrapSelection(span.before, span.after, span.caretBack);
}

void ClassListWindow::setShrunk(bool shrunk)
{
    if (shrunk == m_shrunk)
        return;
    m_shrunk = shrunk;
    // Shrunk, only the list shows; the buttons come back with the mouse over the window.
    layout()->setSizeConstraint(shrunk ? QLayout::SetNoConstraint : QLayout::SetFixedSize);
    // The fixed height ends just below the list plus the bottom margin, which cuts off the button
    // row. Growing back clears both height limits and lets the fixed-size constraint size the
    // window to its contents again.
    if (shrunk)
        setFixedHeight(m_list->geometry().bottom() + layout()->contentsMargins().bottom());
    else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        adjustSize();
    }
}

void ClassListWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Any mouse move over the dialog's own surface while shrunk restores the buttons. Mouse
    // tracking, set in the constructor, delivers these moves without a pressed button.
    if (m_shrunk)
        setShrunk(false);
    QDialog::mouseMoveEvent(event);
}

void readCssClasses(ProgramHost* host)
{
    // Without a document there is nothing to read.
    if (!host || (!host->activeDocument() && !host->canWriteToDocument()))
        return;
    // The second argument tells readSelectors whether the text is a style sheet or a page.
    const QStringList selectors =
        readSelectors(host->documentText(), isStyleSheet(host->activeDocument()));
    // With no selectors, an open list window keeps its old entries and only a notice is shown.
    if (selectors.isEmpty()) {
        Messages::notice(host->hostWindow(), text(T::NothingFound));
        return;
    }
    // classListText puts the selectors into the text form that fill splits back into entries.
    ClassListWindow::show(host, classListText(selectors));
}

} // namespace Tagomat
