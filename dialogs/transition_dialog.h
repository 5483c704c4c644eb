#pragma once

#include "widgets/tag_dialog.h"

#include <QTimer>

class QComboBox;
class QFrame;
class QLineEdit;

namespace Tagomat {

class VisualEditor;

// The page transition dialog (frmPagEnt), shown without modality and without owner:
// effect, occasion and duration. "Test" shows the working page in the sample view and
// then, every two seconds, the sample page with the transition, played by an animation
// (the web engine shows no transition of its own). "Aplikuj" writes the meta tag at the
// caret, without the clipboard. The two sample pages are the program's own files in its
// "src" folder.
class TransitionDialog : public TagDialog
{
    Q_OBJECT

public:
    explicit TransitionDialog(QWidget* parent = nullptr);

    // The sample pages: src/tmp_pex.htm and src/tmp_pe1.htm of the program folder.
    static QString workingPagePath();
    static QString samplePagePath();

    QTimer* timer() { return &m_timer; }
    // The sample view, made at the first "Test" (null before).
    VisualEditor* sample() const { return m_sample; }

private:
    void writeWorkingPage();
    void test();
    void showSample();
    void playAnimation(bool loaded);
    void insertTag();

    QComboBox* m_effect;
    QComboBox* m_when;
    QLineEdit* m_duration;
    QFrame* m_sampleFrame;
    VisualEditor* m_sample = nullptr;
    QTimer m_timer;
};

} // namespace Tagomat
