/*
 * Builds the CSS editor, a single non-modal window with three tabs: controls that build one rule,
 * a style sheet text that collects rules, and a preview of that sheet. Each control appends a
 * declaration to the declarations box through appendDeclaration. The selector label is rebuilt
 * from the element and class controls, and rule joins the label with the declarations. The rule
 * can go to the sheet, the active document or the clipboard, and each of these clears the
 * declarations. Switching to the preview tab writes a preview file into the program folder and
 * loads it. Leaving that tab, closing the window or destroying it removes that file while it is
 * still the same one.
 */
#include "css/css_editor_window.h"

#include "core/css/colour_snippets.h"
#include "core/css/css_rules.h"
#include "core/documents/file_writer.h"
#include "core/settings/program_folder.h"
#include "host/program_host.h"
#include "platform/colour_dialogs.h"
#include "platform/visual_editor.h"

#include <tuple>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Tagomat {

namespace T = CssEditorTexts;

namespace {

// The one open window. It turns null once the closed window is deleted, and open then builds a new
// one.
QPointer<CssEditorWindow> openEditor;

// A text box's text with CR LF line breaks, as the editor writes it everywhere.
QString withCrLf(const QPlainTextEdit* box)
{
    // Text boxes hold LF breaks. Every text taken out of them for the rule, the sheet or a
    // document is converted to CR LF first.
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String(CrLf));
}

QString withLf(QString text)
{
    // The reverse direction, for text going back into a text box, so no CR is left inside it.
    return text.replace(QLatin1String(CrLf), QLatin1String("\n"));
}

// A colour sample: a boxed 18-pixel frame that shows its colour through the window role of its
// palette. chooseColour reads the same role back as the chooser's starting colour.
QFrame* swatch(QWidget* parent, const QColor& colour)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFixedSize(18, 18);
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, colour);
    frame->setPalette(p);
    return frame;
}

void setSwatchColour(QFrame* frame, const QColor& colour)
{
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, colour);
    frame->setPalette(p);
}

QPushButton* smallButton(const QString& caption, const char* name, QWidget* parent)
{
    // Not auto-default, so giving one of these buttons the focus does not make it the button that
    // Enter presses.
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

CssEditorWindow::CssEditorWindow(QWidget* parent)
    : TagDialog(text(T::Caption), parent), m_tabs(new QTabWidget(this))
{
    // A window of its own beside the documents, kept above every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("frmCss"));
    setMouseTracking(true);
    // The border colour code is kept between choices until the border's Ok writes it into a
    // declaration.
    m_borderColour = QString::fromLatin1(T::InitialBorderColour);

    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildStylesTab(), text(T::StylesTab));
    m_tabs->addTab(buildSheetTab(), text(T::SheetTab));
    // Created without a parent; adding it as a tab makes the tab widget its parent.
    m_preview = new VisualEditor;
    m_preview->setObjectName(QStringLiteral("DHNahlCss"));
    m_preview->setAccessibleName(text(T::PreviewName));
    m_preview->setBrowseMode(true);
    m_tabs->addTab(m_preview, text(T::PreviewTab));
    // Index 2 is this preview tab, the third one added, and tabChanged relies on that order.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CssEditorWindow::tabChanged);

    m_fold = smallButton(text(T::Fold), "fold", this);
    m_fold->setToolTip(text(T::FoldToolTip));
    connect(m_fold, &QPushButton::clicked, this, [this] { setFolded(!m_folded); });
    QPushButton* close = makeCloseButton(text(T::Close));
    close->setToolTip(text(T::CloseToolTip));
    close->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_fold);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    // Sets the selector line from the controls' first state: the class box checked, with the
    // initial class name.
    updateSelector();
}

CssEditorWindow::~CssEditorWindow()
{
    // Also covers destruction without done, for example together with the owner window.
    removePreview();
}

void CssEditorWindow::open(ProgramHost* host, QWidget* owner)
{
    if (!openEditor) {
        // The host is set only when the window is made. A later call with another host just shows
        // the existing window, still tied to the first host.
        openEditor = new CssEditorWindow(owner);
        openEditor->setHost(host);
        openEditor->setAttribute(Qt::WA_DeleteOnClose);
    }
    openEditor->show();
    openEditor->raise();
    openEditor->activateWindow();
}

QComboBox* CssEditorWindow::list(const char* name, const QStringList& values)
{
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(values);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Each list is at least seven characters wide whatever its entries.
    box->setMinimumContentsLength(7);
    return box;
}

void CssEditorWindow::appendOnChoice(QComboBox* box, const QString& property)
{
    // activated fires only on a user's choice, and also when the same entry is picked again. So
    // every pick appends its declaration, even a repeated one.
    connect(box, &QComboBox::activated, this,
            [this, box, property] { appendDeclaration(property, box->currentText()); });
}

QWidget* CssEditorWindow::buildStylesTab()
{
    auto* page = new QWidget;
    auto* frames = new QGridLayout;
    // Group boxes are parented to the page, which the constructor then adds to the tab widget.
    const auto frame = [page](const char* caption, const char* name) {
        auto* box = new QGroupBox(text(caption), page);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    // A property's caption names its list for the keyboard and screen readers.
    const auto row = [this](QGridLayout* grid, int r, const char* caption, QWidget* field) {
        grid->addWidget(fieldLabel(text(caption), field), r, 0);
        grid->addWidget(field, r, 1);
    };

    // "Font".
    QGroupBox* font = frame(T::FontFrame, "font");
    auto* fontGrid = new QGridLayout(font);
    QComboBox* size = list("Combo1", CssEditorLists::fontSizes());
    QComboBox* family = list("Combo2", CssEditorLists::fontFamilies());
    QComboBox* weight = list("Combo3", CssEditorLists::fontWeights());
    row(fontGrid, 0, T::FontSize, size);
    row(fontGrid, 1, T::FontFamily, family);
    row(fontGrid, 2, T::FontWeight, weight);
    appendOnChoice(size, text(T::FontSize));
    appendOnChoice(family, text(T::FontFamily));
    appendOnChoice(weight, text(T::FontWeight));
    frames->addWidget(font, 0, 0, Qt::AlignTop);

    // "Barvy ": a colour button appends its declaration once a colour is chosen.
    QGroupBox* colours = frame(T::ColoursFrame, "colours");
    auto* colourGrid = new QGridLayout(colours);
    // Both colour buttons come from one pattern of caption, object name and property. Here the
    // caption also serves as the property name.
    for (const auto& [caption, name, property] :
         {std::tuple{T::Color, "Command7", T::Color},
          std::tuple{T::BackgroundColor, "Command8", T::BackgroundColor}}) {
        QPushButton* button = smallButton(text(T::ColourButton), name, colours);
        button->setAccessibleName(text(caption));
        // Each swatch starts white, so the first chooser opened from it starts at white.
        QFrame* face = swatch(colours, Qt::white);
        const int r = colourGrid->rowCount();
        colourGrid->addWidget(new QLabel(text(caption), colours), r, 0);
        colourGrid->addWidget(button, r, 1);
        colourGrid->addWidget(face, r, 2);
        const QString prop = text(property);
        // The swatch and the property are captured per button. chooseColour updates that swatch
        // and only then appends the declaration with the chosen code.
        connect(button, &QPushButton::clicked, this, [this, face, prop] {
            chooseColour(face,
                         [this, prop](const QString& code) { appendDeclaration(prop, code); });
        });
    }
    frames->addWidget(colours, 0, 1, Qt::AlignTop);

    // "Text".
    QGroupBox* textFrame = frame(T::TextFrame, "text");
    auto* textGrid = new QGridLayout(textFrame);
    QComboBox* decoration = list("Combo4", CssEditorLists::textDecorations());
    QComboBox* align = list("Combo9", CssEditorLists::textAligns());
    row(textGrid, 0, T::TextDecoration, decoration);
    row(textGrid, 1, T::TextAlign, align);
    appendOnChoice(decoration, text(T::TextDecoration));
    appendOnChoice(align, text(T::TextAlign));
    frames->addWidget(textFrame, 0, 2, Qt::AlignTop);

    // "Zarovnání": a side, then the value that appends.
    QGroupBox* spacing = frame(T::AlignFrame, "spacing");
    auto* spacingGrid = new QGridLayout(spacing);
    m_marginSide = list("Combo5", CssEditorLists::sides());
    QComboBox* margin = list("Combo6", CssEditorLists::spacings());
    m_paddingSide = list("Combo7", CssEditorLists::sides());
    QComboBox* padding = list("Combo8", CssEditorLists::spacings());
    // For margin and padding, the property name is the caption with the side list's current text
    // appended.
    for (const auto& [r, caption, side, value] :
         {std::tuple{0, T::Margin, m_marginSide, margin},
          std::tuple{1, T::Padding, m_paddingSide, padding}}) {
        spacingGrid->addWidget(fieldLabel(text(caption), side), r, 0);
        spacingGrid->addWidget(side, r, 1);
        spacingGrid->addWidget(value, r, 2);
        value->setAccessibleName(text(caption) + QStringLiteral(" hodnota"));
        const QString prefix = text(caption);
        // The side is read only when a value is chosen, so choosing a side alone appends nothing.
        connect(value, &QComboBox::activated, this, [this, prefix, side, value] {
            appendDeclaration(prefix + side->currentText(), value->currentText());
        });
    }
    frames->addWidget(spacing, 1, 0, Qt::AlignTop);

    // "Rámečky": side, width, colour and style, written by "Ok".
    QGroupBox* border = frame(T::BorderFrame, "border");
    auto* borderGrid = new QGridLayout(border);
    m_borderSide = list("Combo10", CssEditorLists::sides());
    m_borderWidth = list("Combo13", CssEditorLists::borderWidths());
    m_borderWidth->setToolTip(text(T::BorderWidthToolTip));
    m_borderWidth->setAccessibleName(text(T::BorderWidthToolTip));
    borderGrid->addWidget(fieldLabel(text(T::Border), m_borderSide), 0, 0);
    borderGrid->addWidget(m_borderSide, 0, 1);
    borderGrid->addWidget(m_borderWidth, 0, 2);
    QPushButton* borderColour = smallButton(text(T::ColourButton), "Command6", border);
    borderColour->setToolTip(text(T::BorderColourToolTip));
    borderColour->setAccessibleName(text(T::BorderColourToolTip));
    m_borderSwatch = swatch(border, QColor(m_borderColour));
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(borderColour);
    colourRow->addWidget(m_borderSwatch);
    colourRow->addWidget(new QLabel(text(T::BorderColourLabel), border));
    colourRow->addStretch();
    borderGrid->addLayout(colourRow, 1, 0, 1, 3);
    connect(borderColour, &QPushButton::clicked, this, [this] {
        // The chosen border colour is only stored; nothing is appended until the border's Ok is
        // pressed.
        chooseColour(m_borderSwatch, [this](const QString& code) { m_borderColour = code; });
    });
    m_withBorderStyle = new QCheckBox(text(T::BorderStyleCheck), border);
    m_withBorderStyle->setObjectName(QStringLiteral("Check3"));
    m_borderStyle = list("Combo11", CssEditorLists::borderStyles());
    m_borderStyle->setAccessibleName(text(T::BorderStyleCheck));
    QPushButton* borderOk = smallButton(text(T::Ok), "applyBorder", border);
    borderOk->setToolTip(text(T::BorderOkToolTip));
    borderOk->setAccessibleName(text(T::Border) + QStringLiteral(" ") + text(T::BorderOkToolTip));
    borderGrid->addWidget(m_withBorderStyle, 2, 0);
    borderGrid->addWidget(m_borderStyle, 2, 1);
    borderGrid->addWidget(borderOk, 2, 2);
    // One declaration for the chosen side. The style is passed together with the state of its
    // check box, and borderValue decides how to use it.
    connect(borderOk, &QPushButton::clicked, this, [this] {
        appendDeclaration(text(T::Border) + m_borderSide->currentText(),
                          borderValue(m_borderColour, m_borderWidth->currentText(),
                                      m_withBorderStyle->isChecked(),
                                      m_borderStyle->currentText()));
    });
    applyOnEnter(border, borderOk);
    frames->addWidget(border, 1, 1, Qt::AlignTop);

    // "Pozadí".
    QGroupBox* background = frame(T::BackgroundFrame, "background");
    auto* backgroundGrid = new QGridLayout(background);
    m_image = new QLineEdit(background);
    m_image->setObjectName(QStringLiteral("Text3"));
    QPushButton* imageOk = smallButton(text(T::Ok), "applyImage", background);
    imageOk->setAccessibleName(text(T::BackgroundImage) + QStringLiteral(" ") + text(T::Ok));
    backgroundGrid->addWidget(fieldLabel(text(T::BackgroundImage), m_image), 0, 0, 1, 2);
    backgroundGrid->addWidget(m_image, 1, 0);
    backgroundGrid->addWidget(imageOk, 1, 1);
    connect(imageOk, &QPushButton::clicked, this,
            [this] { appendDeclaration(text(T::BackgroundImage), m_image->text()); });
    QComboBox* position = list("Combo12", CssEditorLists::backgroundPositions());
    backgroundGrid->addWidget(fieldLabel(text(T::BackgroundPosition), position), 2, 0, 1, 2);
    backgroundGrid->addWidget(position, 3, 0, 1, 2);
    appendOnChoice(position, text(T::BackgroundPosition));
    applyOnEnter(background, imageOk);
    frames->addWidget(background, 1, 2, Qt::AlignTop);

    // The rule: its selector line, the parts of the selector, its declarations and the
    // three places it goes to.
    m_selector = new QLabel(page);
    m_selector->setObjectName(QStringLiteral("Label1"));
    QFont bold = m_selector->font();
    bold.setBold(true);
    m_selector->setFont(bold);
    m_selector->setTextFormat(Qt::PlainText);
    m_forTag = new QCheckBox(text(T::ForTag), page);
    m_forTag->setObjectName(QStringLiteral("Check1"));
    m_tag = list("List1", CssEditorLists::elements());
    m_tag->setAccessibleName(text(T::ForTag));
    m_forClass = new QCheckBox(text(T::ForClass), page);
    m_forClass->setObjectName(QStringLiteral("Check2"));
    m_forClass->setChecked(true);
    m_className = new QLineEdit(QString::fromLatin1(T::InitialClass), page);
    m_className->setObjectName(QStringLiteral("Text2"));
    m_className->setAccessibleName(text(T::ForClass));
    // Only a change of the element or of the class name rebuilds the line, as written.
    connect(m_tag, &QComboBox::currentIndexChanged, this, &CssEditorWindow::updateSelector);
    connect(m_className, &QLineEdit::textChanged, this, &CssEditorWindow::updateSelector);
    m_declarations = new QPlainTextEdit(page);
    m_declarations->setObjectName(QStringLiteral("Text1"));
    m_declarations->setAccessibleName(text(T::DeclarationsName));
    // Tab moves the focus instead of typing a tab, so the tab order set below stays usable from
    // this box.
    m_declarations->setTabChangesFocus(true);
    m_declarations->setFixedHeight(80);

    // The loop below finds this button by its object name on the page. It becomes a child of the
    // page once its row is added to the page's layout.
    QPushButton* add = makeApplyButton(text(T::AddToSheet));
    add->setObjectName(QStringLiteral("applySheet"));
    QPushButton* insert = smallButton(text(T::InsertIntoDocument), "toDocument", page);
    QPushButton* copy = smallButton(text(T::ToClipboard), "toClipboard", page);
    connect(add, &QPushButton::clicked, this, &CssEditorWindow::addToSheet);
    connect(insert, &QPushButton::clicked, this, &CssEditorWindow::insertIntoDocument);
    connect(copy, &QPushButton::clicked, this, &CssEditorWindow::copyToClipboard);

    auto* selectorRow = new QHBoxLayout;
    selectorRow->addWidget(m_forTag);
    selectorRow->addWidget(m_tag);
    selectorRow->addSpacing(12);
    selectorRow->addWidget(m_forClass);
    selectorRow->addWidget(m_className);
    selectorRow->addStretch();
    auto* destinations = new QHBoxLayout;
    destinations->addWidget(add);
    destinations->addWidget(insert);
    destinations->addWidget(copy);
    destinations->addStretch();

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(frames);
    layout->addWidget(m_selector);
    layout->addLayout(selectorRow);
    layout->addWidget(m_declarations);
    layout->addLayout(destinations);

    // Tab follows the frames as they are read, then the rule from its selector down.
    QWidget* previous = nullptr;
    // Every name must be found on the page. Q_ASSERT stops a debug build when a control was
    // renamed, instead of leaving a silent gap in the chain.
    for (const char* name :
         {"Combo1",     "Combo2",     "Combo3",     "Command7",   "Command8",    "Combo4",
          "Combo9",     "Combo5",     "Combo6",     "Combo7",     "Combo8",      "Combo10",
          "Combo13",    "Command6",   "Check3",     "Combo11",    "applyBorder", "Text3",
          "applyImage", "Combo12",    "Check1",     "List1",      "Check2",      "Text2",
          "Text1",      "applySheet", "toDocument", "toClipboard"}) {
        QWidget* next = page->findChild<QWidget*>(QLatin1String(name));
        Q_ASSERT(next);
        // Each control is chained after the one before it, in the order listed.
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
    return page;
}

QWidget* CssEditorWindow::buildSheetTab()
{
    auto* page = new QWidget;
    m_sheet = new QPlainTextEdit(page);
    m_sheet->setObjectName(QStringLiteral("RText1"));
    m_sheet->setAccessibleName(text(T::SheetName));
    m_sheet->setTabChangesFocus(true);
    m_comment = new QLineEdit(text(T::InitialComment), page);
    m_comment->setObjectName(QStringLiteral("Text7"));
    m_comment->setAccessibleName(text(T::CommentName));
    QPushButton* commentOk = smallButton(text(T::Ok), "applyComment", page);
    commentOk->setToolTip(text(T::CommentToolTip));
    commentOk->setAccessibleName(text(T::CommentToolTip));
    connect(commentOk, &QPushButton::clicked, this, &CssEditorWindow::insertComment);
    QPushButton* open = smallButton(text(T::OpenAsDocument), "Command10", page);
    open->setToolTip(text(T::OpenAsDocumentToolTip));
    connect(open, &QPushButton::clicked, this, &CssEditorWindow::openAsDocument);

    applyOnEnter(page, commentOk);
    auto* row = new QHBoxLayout;
    row->addWidget(m_comment, 1);
    row->addWidget(commentOk);
    row->addWidget(open);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_sheet);
    layout->addLayout(row);
    return page;
}

QString CssEditorWindow::selector() const
{
    // The label's text as last set by updateSelector.
    return m_selector->text();
}

QString CssEditorWindow::declarations() const
{
    // The declarations in CR LF form, which is what withDeclaration and ruleText receive.
    return withCrLf(m_declarations);
}

QString CssEditorWindow::styleSheet() const
{
    return withCrLf(m_sheet);
}

QString CssEditorWindow::previewPath()
{
    // A fixed file name in the program folder, so every preview writes to and removes the same
    // path.
    return QDir(ProgramFolder::path()).filePath(QString::fromLatin1(T::PreviewFile));
}

void CssEditorWindow::appendDeclaration(const QString& property, const QString& value)
{
    // The box's text is rebuilt whole from its CR LF form and put back with LF breaks. The cursor
    // then moves to the end, which keeps the new declaration in view.
    m_declarations->setPlainText(withLf(withDeclaration(declarations(), property, value)));
    m_declarations->moveCursor(QTextCursor::End);
}

void CssEditorWindow::chooseColour(QFrame* face, const std::function<void(const QString&)>& chosen)
{
    // The chooser starts from the swatch's current colour. A cancel or an invalid result leaves
    // both the swatch and the caller's action untouched.
    const std::optional<QColor> colour =
        ColourDialogs::getColour(this, face->palette().color(QPalette::Window));
    if (!colour || !colour->isValid())
        return;
    setSwatchColour(face, *colour);
    // The caller's action runs only after the swatch already shows the new colour.
    chosen(colourCodeOf(colour->red(), colour->green(), colour->blue()));
}

void CssEditorWindow::updateSelector()
{
    m_selector->setText(selectorLine(m_forTag->isChecked(), m_tag->currentText(),
                                     m_forClass->isChecked(), m_className->text()));
}

QString CssEditorWindow::rule() const
{
    // Rebuilt on each use from the label and the declarations, so all three destinations receive
    // the same text.
    return ruleText(selector(), declarations());
}

void CssEditorWindow::addToSheet()
{
    // Appended at the end of the sheet, not at the user's cursor.
    QTextCursor end(m_sheet->document());
    end.movePosition(QTextCursor::End);
    // A CR LF separates the new rule from text already in the sheet, and an empty sheet gets none.
    // withLf turns that CR LF into a single break.
    end.insertText(withLf(m_sheet->document()->isEmpty() ? rule() : CrLf + rule()));
    m_declarations->clear();
}

void CssEditorWindow::insertIntoDocument()
{
    // The user's clipboard is left alone: the rule goes straight to the document.
    if (!host() || !host()->insertText(rule(), 0))
        return;
    // Reached only when the insertion succeeded; a failed one keeps the declarations.
    m_declarations->clear();
}

void CssEditorWindow::copyToClipboard()
{
    QGuiApplication::clipboard()->setText(rule());
    // The clipboard call returns no result, so the declarations are always cleared after it.
    m_declarations->clear();
}

void CssEditorWindow::insertComment()
{
    // Inserted at the sheet's cursor, replacing any selection there.
    m_sheet->textCursor().insertText(commentText(m_comment->text()));
}

void CssEditorWindow::openAsDocument()
{
    // The sheet's CR LF text becomes a new style sheet document; without a host, nothing happens.
    if (host())
        host()->newStyleSheet(styleSheet());
}

void CssEditorWindow::tabChanged(int index)
{
    // Index 2 is the preview tab. Any other tab removes the preview file this window wrote.
    if (index == 2)
        showPreview();
    else
        removePreview();
}

void CssEditorWindow::showPreview()
{
    const QString path = previewPath();
    // The folder of the preview file is created first when it is missing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray bytes = previewPageBytes(styleSheet());
    if (!writeFile(path, bytes)) {
        // On a failed write the preview is cleared instead of keeping an older page.
        m_preview->reset();
        return;
    }
    // The identity of the file just written is kept, so that only this file is removed later.
    m_previewWritten = FileIdentity::of(path);
    m_preview->loadFile(path, TextEncoding::Windows1250);
}

void CssEditorWindow::removePreview()
{
    // Only the file this window wrote, while it is still that file; failures are ignored.
    if (m_previewWritten.valid())
        removeIfSame(previewPath(), m_previewWritten);
    // Cleared even when the removal failed, so a file is never removed twice.
    m_previewWritten = FileIdentity();
}

void CssEditorWindow::done(int result)
{
    // Closing by any way ("Zavřít", Escape, the title bar) leaves no preview file behind;
    // neither does destroying the window with its owner.
    removePreview();
    // Passed on to the base class after the preview file is gone.
    TagDialog::done(result);
}

void CssEditorWindow::setFolded(bool folded)
{
    // A call with the state already in force does nothing.
    if (folded == m_folded)
        return;
    m_folded = folded;
    if (folded) {
        // Only the top of the tabs stays.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        // The folded height is the tab widget's top within the window plus its tab bar plus 2
        // pixels. For example, a top of 9 and a bar of 24 give 35, which leaves only the tab
        // headers visible.
        const int top = m_tabs->geometry().top() + m_tabs->tabBar()->height();
        setFixedHeight(top + 2);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
        // The fixed-size constraint returns after the height limits are cleared, so adjustSize can
        // size the window to its contents again.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    }
}

void CssEditorWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The window's own surface, not a control, brings the folded window back.
    if (m_folded)
        setFolded(false);
    // Passed on to the base class after unfolding.
    TagDialog::mouseMoveEvent(event);
}

} // namespace Tagomat
