/*
 * Builds the link dialog from three group boxes: a file link with an optional anchor, a link to an
 * anchor, and an anchor. Each frame has its own apply button and slot, and each slot passes the
 * whole HrefFields from fields() to its own builder: buildFileLink, buildAnchorLink or
 * buildAnchor. The file anchor field shows only while its check box is on and is emptied when the
 * box is turned off. No button is default, so Enter goes only through the per-frame applyOnEnter.
 */
#include "dialogs/href_dialog.h"

#include "core/fragments/href_fragment.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

HrefDialog::HrefDialog(QWidget* parent)
    : TagDialog(text(HrefTexts::Caption), parent), m_path(new QLineEdit(this)),
      m_withAnchor(new QCheckBox(text(HrefTexts::WithAnchor), this)),
      m_fileAnchor(new QLineEdit(this)), m_anchorLink(new QLineEdit(this)),
      m_anchorName(new QLineEdit(this))
{
    auto* layout = new QVBoxLayout(this);
    // The file frame's tab chain ends at m_anchorLink, which already exists because the
    // initializer list creates it.
    layout->addWidget(makeFileFrame());
    // Both names are set here because makeNameFrame names only its apply button, not the field.
    m_anchorLink->setObjectName(QStringLiteral("anchorLink"));
    m_anchorName->setObjectName(QStringLiteral("anchorName"));
    // Each name frame gets its caption, its field, the object name of its apply button and the
    // slot that button calls.
    layout->addWidget(makeNameFrame(HrefTexts::AnchorLinkFrame, m_anchorLink, "applyAnchorLink",
                                    &HrefDialog::applyAnchorLink));
    layout->addWidget(makeNameFrame(HrefTexts::AnchorFrame, m_anchorName, "applyAnchor",
                                    &HrefDialog::applyAnchor));
    layout->addLayout(
        buttonRow({makeCloseButton(text(HrefTexts::Close)),
                   makeHelpButton(text(HrefTexts::HelpSuffix), text(HrefTexts::HelpText))}));
    // Enter applies the frame whose control it is pressed in (applyOnEnter), so no
    // button of the dialog answers it, "Storno" least of all.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

QWidget* HrefDialog::makeFileFrame()
{
    // Default HrefFields give the start values for the path, the anchor check box and the file
    // anchor.
    const HrefFields initial;
    auto* frame = new QGroupBox(text(HrefTexts::FileFrame), this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setText(initial.path);
    m_path->setMinimumWidth(260);
    QToolButton* browseButton = makeBrowseButton();
    connect(browseButton, &QToolButton::clicked, this, &HrefDialog::browse);

    m_withAnchor->setObjectName(QStringLiteral("withAnchor"));
    m_withAnchor->setToolTip(text(HrefTexts::WithAnchorToolTip));
    m_withAnchor->setChecked(initial.withAnchor);
    m_fileAnchor->setObjectName(QStringLiteral("fileAnchor"));
    m_fileAnchor->setToolTip(text(HrefTexts::AnchorNameToolTip));
    m_fileAnchor->setText(initial.fileAnchor);
    // The anchor field keeps its place while hidden, so nothing moves when it appears.
    QSizePolicy policy = m_fileAnchor->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_fileAnchor->setSizePolicy(policy);
    // This matches the check box's initial state, because the toggled connection below fires only
    // on later changes.
    m_fileAnchor->setVisible(initial.withAnchor);
    connect(m_withAnchor, &QCheckBox::toggled, this, &HrefDialog::onAnchorToggled);

    QPushButton* applyButton = makeApplyButton(text(HrefTexts::Apply), false);
    applyButton->setObjectName(QStringLiteral("applyFileLink"));
    connect(applyButton, &QPushButton::clicked, this, &HrefDialog::applyFileLink);
    // Tab reads the frame to its end, browse button and apply button included, before
    // the next frame's field.
    setTabChain({m_path, browseButton, m_withAnchor, m_fileAnchor, applyButton, m_anchorLink});
    // Enter pressed anywhere in this frame clicks applyFileLink's button.
    applyOnEnter(frame, applyButton);

    // The browse button is read right after the path it fills.
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browseButton);
    auto* anchorRow = new QHBoxLayout;
    anchorRow->addWidget(m_withAnchor);
    anchorRow->addWidget(m_fileAnchor, 1);
    anchorRow->addWidget(applyButton);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(pathRow);
    layout->addLayout(anchorRow);
    return frame;
}

// Builds a frame with one field and its apply button, used for both the anchor link and the
// anchor. applySlot is a member pointer that is connected to the button's clicked signal.
QWidget* HrefDialog::makeNameFrame(const char* caption, QLineEdit* field, const char* applyName,
                                   void (HrefDialog::*applySlot)())
{
    auto* frame = new QGroupBox(text(caption), this);
    QPushButton* applyButton = makeApplyButton(text(HrefTexts::Apply), false);
    applyButton->setObjectName(QLatin1String(applyName));
    connect(applyButton, &QPushButton::clicked, this, applySlot);
    applyOnEnter(frame, applyButton);
    // Tab goes from the field to this frame's own apply button.
    setTabChain({field, applyButton});
    auto* row = new QHBoxLayout(frame);
    row->addWidget(field, 1);
    row->addWidget(applyButton);
    return frame;
}

HrefFields HrefDialog::fields() const
{
    HrefFields f;
    f.path = m_path->text();
    f.withAnchor = m_withAnchor->isChecked();
    // This is read even while hidden; onAnchorToggled keeps it empty whenever the box is off.
    f.fileAnchor = m_fileAnchor->text();
    f.anchorLink = m_anchorLink->text();
    f.anchorName = m_anchorName->text();
    return f;
}

// Shows or hides the file anchor field. Turning it off also clears it: type "top", uncheck the
// box, and fields().fileAnchor is "", so an anchor typed earlier does not survive.
void HrefDialog::onAnchorToggled(bool on)
{
    m_fileAnchor->setVisible(on);
    if (!on)
        m_fileAnchor->clear();
}

void HrefDialog::browse()
{
    browseForPath(m_path, text(HrefTexts::BrowseTitle), text(HrefTexts::BrowseFilter));
}

void HrefDialog::applyFileLink()
{
    // Each apply slot builds from the whole HrefFields; which members a builder reads is up to
    // that builder.
    apply(buildFileLink(fields()));
}

void HrefDialog::applyAnchorLink()
{
    apply(buildAnchorLink(fields()));
}

void HrefDialog::applyAnchor()
{
    apply(buildAnchor(fields()));
}

} // namespace Tagomat
