#include "dialogs/form_dialogs.h"

#include "core/fragments/frame_form_fragment.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Tagomat {

namespace {

constexpr const char* FrameNames[] = {"checkBox", "reset", "submit"};

// Enter in the text of a list goes to its frame, which applies: the list never sees it, so
// a typed text that happens to be an entry's own does not choose that entry.
class EnterToFrame : public QObject
{
public:
    EnterToFrame(QLineEdit* text, QWidget* frame) : QObject(text), m_frame(frame)
    {
        text->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                QCoreApplication::sendEvent(m_frame, event);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_frame;
};

} // namespace

FormButtonsDialog::FormButtonsDialog(QWidget* parent)
    : TagDialog(text(FormTexts::ButtonsCaption), parent)
{
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < int(m_frames.size()); ++i) {
        Frame& f = m_frames[i];
        auto* frame = new QGroupBox(text(FormTexts::Frames[i]), this);
        const QString name = QLatin1String(FrameNames[i]);
        frame->setObjectName(name);
        f.name = new QLineEdit(frame);
        f.name->setObjectName(name + QStringLiteral("Name"));
        f.name->setAccessibleName(text(FormTexts::Name));
        f.alignment = new QComboBox(frame);
        f.alignment->setObjectName(name + QStringLiteral("Alignment"));
        f.alignment->setAccessibleName(text(FormTexts::Position));
        f.alignment->setEditable(true);
        f.alignment->setInsertPolicy(QComboBox::NoInsert);
        for (const FormTexts::Alignment& a : FormTexts::Alignments)
            f.alignment->addItem(text(a.entry), QString::fromLatin1(a.value));
        f.alignment->setEditText(text(FormTexts::Alignments[0].entry));
        // Only an entry chosen from the list sets the value; typing changes nothing.
        connect(f.alignment, &QComboBox::activated, this, [this, i](int index) {
            m_frames[i].alignmentValue = m_frames[i].alignment->itemData(index).toString();
        });
        QPushButton* applyButton = makeApplyButton(text(FormTexts::ButtonsApply), false);
        applyButton->setObjectName(QStringLiteral("apply") + name.front().toUpper() + name.mid(1));
        connect(applyButton, &QPushButton::clicked, this,
                [this, i] { apply(fragment(FormButton(i))); });

        auto* grid = new QGridLayout(frame);
        int row = 0;
        if (i == 0) {
            // The first frame names the columns of all three.
            grid->addWidget(new QLabel(text(FormTexts::Name), frame), 0, 0);
            grid->addWidget(new QLabel(text(FormTexts::Position), frame), 0, 1);
            row = 1;
        }
        grid->addWidget(f.name, row, 0);
        grid->addWidget(f.alignment, row, 1);
        grid->addWidget(applyButton, row, 2);
        applyOnEnter(frame, applyButton);
        new EnterToFrame(f.alignment->lineEdit(), frame);
        layout->addWidget(frame);
    }
    layout->addLayout(buttonRow({makeCloseButton(text(FormTexts::ButtonsClose))}));
}

InsertFragment FormButtonsDialog::fragment(FormButton button) const
{
    const Frame& f = m_frames[int(button)];
    return buildFormButton(button, f.name->text(), f.alignmentValue);
}

TextAreaDialog::TextAreaDialog(QWidget* parent)
    : TagDialog(text(FormTexts::TextAreaCaption), parent)
{
    const TextAreaFields initial;
    m_name = new QLineEdit(initial.name, this);
    m_name->setObjectName(QStringLiteral("name"));
    m_columns = new QLineEdit(initial.columns, this);
    m_columns->setObjectName(QStringLiteral("columns"));
    m_rows = new QLineEdit(initial.rows, this);
    m_rows->setObjectName(QStringLiteral("rows"));
    auto* form = new QFormLayout;
    form->addRow(text(FormTexts::TextAreaName), m_name);
    form->addRow(text(FormTexts::TextAreaColumns), m_columns);
    form->addRow(text(FormTexts::TextAreaRows), m_rows);

    QPushButton* applyButton = makeApplyButton(text(FormTexts::TextAreaApply));
    connect(applyButton, &QPushButton::clicked, this, [this] {
        apply(buildTextArea({m_name->text(), m_columns->text(), m_rows->text()}));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttonRow({applyButton, makeCloseButton(text(FormTexts::TextAreaClose))}));
}

} // namespace Tagomat
