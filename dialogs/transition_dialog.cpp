#include "dialogs/transition_dialog.h"

#include "core/documents/file_writer.h"
#include "core/fragments/sound_transition_fragment.h"
#include "core/settings/program_folder.h"
#include "host/program_host.h"
#include "platform/messages.h"
#include "platform/visual_editor.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

// The sample view's size: 150 by 100 pixels.
constexpr int SampleWidth = 150;
constexpr int SampleHeight = 100;

bool writePage(const QString& path, const QString& page)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeFile(path, page.toLatin1() + QByteArrayLiteral("\r\n")).ok();
}

} // namespace

TransitionDialog::TransitionDialog(QWidget* parent)
    : TagDialog(text(TransitionTexts::Caption), parent)
{
    m_effect = new QComboBox(this);
    m_effect->setObjectName(QStringLiteral("effect"));
    m_effect->setEditable(true);
    m_effect->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 0; i < TransitionTexts::EffectCount; ++i)
        m_effect->addItem(QString::number(i));
    m_effect->setCurrentIndex(1);
    m_when = new QComboBox(this);
    m_when->setObjectName(QStringLiteral("when"));
    for (const char* entry : TransitionTexts::WhenEntries)
        m_when->addItem(text(entry));
    m_when->setCurrentIndex(0);
    m_duration = new QLineEdit(QStringLiteral("2"), this);
    m_duration->setObjectName(QStringLiteral("duration"));
    m_duration->setMaximumWidth(50);
    auto* durationRow = new QHBoxLayout;
    durationRow->addWidget(m_duration);
    durationRow->addWidget(new QLabel(text(TransitionTexts::Seconds), this));
    durationRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(text(TransitionTexts::Effect), m_effect);
    form->addRow(text(TransitionTexts::When), m_when);
    form->addRow(fieldLabel(text(TransitionTexts::Duration), m_duration), durationRow);

    auto* sampleBox = new QGroupBox(text(TransitionTexts::Sample), this);
    sampleBox->setObjectName(QStringLiteral("sampleBox"));
    m_sampleFrame = new QFrame(sampleBox);
    m_sampleFrame->setObjectName(QStringLiteral("sampleFrame"));
    m_sampleFrame->setFixedSize(SampleWidth, SampleHeight);
    m_sampleFrame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(m_sampleFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* test = new QPushButton(text(TransitionTexts::Test), sampleBox);
    test->setObjectName(QStringLiteral("test"));
    test->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, &TransitionDialog::test);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(m_sampleFrame);
    sampleLayout->addWidget(test);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(sampleBox);

    auto* explanation = new QLabel(text(TransitionTexts::Explanation), this);
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);

    QPushButton* applyButton = makeApplyButton(text(TransitionTexts::Apply));
    connect(applyButton, &QPushButton::clicked, this, &TransitionDialog::insertTag);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(explanation);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(TransitionTexts::Close))}));

    m_timer.setInterval(TransitionTexts::TimerPeriod);
    connect(&m_timer, &QTimer::timeout, this, &TransitionDialog::showSample);
    writeWorkingPage();
}

QString TransitionDialog::workingPagePath()
{
    return ProgramFolder::srcFolder() + QLatin1String(TransitionWorkingFile);
}

QString TransitionDialog::samplePagePath()
{
    return ProgramFolder::srcFolder() + QLatin1String(TransitionSampleFile);
}

void TransitionDialog::writeWorkingPage()
{
    if (!writePage(workingPagePath(), transitionWorkingPage()))
        Messages::error(this, QString::fromLatin1(TransitionTexts::WorkingFault));
}

void TransitionDialog::test()
{
    if (!m_sample) {
        // Made at the first test: the view only shows, it takes no focus.
        m_sample = new VisualEditor(m_sampleFrame);
        m_sample->setObjectName(QStringLiteral("sample"));
        m_sample->setFocusPolicy(Qt::NoFocus);
        m_sample->setBrowseMode(true);
        m_sampleFrame->layout()->addWidget(m_sample);
        // The animation starts once the view has finished handling the load.
        connect(
            m_sample, &VisualEditor::loadFinished, this,
            [this](bool loaded) {
                QTimer::singleShot(0, this, [this, loaded] { playAnimation(loaded); });
            },
            Qt::QueuedConnection);
    }
    m_sample->loadFile(workingPagePath());
    QFile::remove(samplePagePath());
    if (!writePage(samplePagePath(),
                   transitionSamplePage(m_duration->text(), m_effect->currentText())))
        Messages::error(this, QString::fromLatin1(TransitionTexts::SampleFault));
    m_timer.start();
}

void TransitionDialog::showSample()
{
    if (m_sample)
        m_sample->loadFile(samplePagePath());
}

void TransitionDialog::playAnimation(bool loaded)
{
    if (!loaded || !m_sample || m_sample->loadedPath() != samplePagePath())
        return;
    m_sample->evaluate(
        transitionSampleScript(m_duration->text(), m_effect->currentText(),
                               int(QRandomGenerator::global()->bounded(RandomTransition))));
}

void TransitionDialog::insertTag()
{
    const InsertFragment tag = buildTransitionTag(m_duration->text(), m_effect->currentText());
    ProgramHost* target = host();
    m_timer.stop();
    accept();
    // Written directly at the caret: the clipboard is left alone.
    if (target && target->canWriteToDocument())
        target->insertText(tag.text, tag.caretBack);
}

} // namespace Tagomat
