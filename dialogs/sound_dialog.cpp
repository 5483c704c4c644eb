#include "dialogs/sound_dialog.h"

#include "core/fragments/sound_transition_fragment.h"
#include "dialogs/sound_player.h"
#include "platform/messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

QToolButton* mediaButton(QStyle::StandardPixmap icon, const char* toolTip, const char* name,
                         QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(QString::fromUtf8(toolTip));
    button->setAccessibleName(button->toolTip());
    button->setEnabled(false);
    return button;
}

} // namespace

SoundDialog::SoundDialog(QWidget* parent)
    : TagDialog(text(SoundTexts::Caption), parent), m_player(new SoundPlayer(this))
{
    const BackgroundSoundFields initial;
    m_path = new QLineEdit(initial.path, this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setToolTip(text(SoundTexts::PathTip));
    m_path->setMinimumWidth(260);
    m_browse = makeBrowseButton();
    connect(m_browse, &QToolButton::clicked, this, [this] {
        browseForPath(m_path, text(SoundTexts::FileTitle), text(SoundTexts::FileFilter),
                      [this](const QString&) { m_preview->setEnabled(true); });
    });
    m_repeat = new QComboBox(this);
    m_repeat->setObjectName(QStringLiteral("repeat"));
    m_repeat->setEditable(true);
    m_repeat->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : SoundTexts::RepeatEntries)
        m_repeat->addItem(text(entry));
    m_repeat->setEditText(initial.repeat);
    m_preview = mediaButton(QStyle::SP_MediaPlay, SoundTexts::PreviewTip, "preview", this);
    m_stop = mediaButton(QStyle::SP_MediaStop, SoundTexts::StopTip, "stop", this);
    connect(m_preview, &QToolButton::clicked, this, &SoundDialog::preview);
    connect(m_stop, &QToolButton::clicked, this, &SoundDialog::stopPreview);

    auto* grid = new QGridLayout;
    grid->addWidget(fieldLabel(text(SoundTexts::Path), m_path), 0, 0);
    grid->addWidget(m_path, 0, 1, 1, 3);
    grid->addWidget(m_browse, 0, 4);
    grid->addWidget(fieldLabel(text(SoundTexts::Repeat), m_repeat), 1, 0);
    grid->addWidget(m_repeat, 1, 1, Qt::AlignLeft);
    grid->addWidget(m_preview, 1, 2, Qt::AlignRight);
    grid->addWidget(m_stop, 1, 3, Qt::AlignLeft);

    m_apply = makeApplyButton(text(SoundTexts::Apply));
    connect(m_apply, &QPushButton::clicked, this, [this] {
        apply(buildBackgroundSound({m_path->text(), m_repeat->currentText()}));
    });
    QPushButton* close = makeCloseButton(text(SoundTexts::Close));
    QPushButton* help = makeHelpButton(text(SoundTexts::HelpSuffix), text(SoundTexts::HelpText));
    // This "?" has no tool tip; it is read by its caption.
    help->setToolTip(QString());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({m_apply, close, help}));
}

SoundDialog::~SoundDialog()
{
    m_player->stop();
}

void SoundDialog::done(int result)
{
    // Whichever way the dialog closes, the preview ends; the buttons stay as they are.
    m_player->stop();
    TagDialog::done(result);
}

void SoundDialog::setPlaying(bool playing)
{
    m_stop->setEnabled(playing);
    m_preview->setEnabled(!playing);
    m_browse->setEnabled(!playing);
    m_apply->setEnabled(!playing);
    if (playing)
        m_stop->setFocus();
    else
        m_path->setFocus();
}

void SoundDialog::preview()
{
    const QString path = m_path->text();
    const SoundKind kind = soundKind(path);
    if (kind == SoundKind::None)
        return;
    setPlaying(true);
    if (kind == SoundKind::Wave) {
        m_player->playWave(path);
    } else if (m_player->playMidi(path) == SoundPlayer::Start::NoSynthesiser) {
        Messages::notice(this, text(SoundTexts::NoSynthesiser), Messages::Icon::Exclamation,
                         windowTitle());
    }
}

void SoundDialog::stopPreview()
{
    m_player->stop();
    setPlaying(false);
}

} // namespace Tagomat
