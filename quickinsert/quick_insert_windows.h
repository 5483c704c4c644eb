#pragma once

#include "core/quickinsert/quick_insert.h"

#include <array>

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace Tagomat {

class ProgramHost;

// The custom button dialog: the code of buttons A to E, each saved to its file, and the
// descriptions the buttons' menu entries show as tool tips.
class CustomButtonsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CustomButtonsDialog(QWidget* parent);

    QPlainTextEdit* codeBox(int button) const { return m_code.at(button - 1); }
    QLineEdit* descriptionBox(int button) const { return m_description.at(button - 1); }
    // Writes a box's code to its file; false (the error shown) when it cannot be written.
    bool saveCode(int button);
    bool saveDescription(int button);

private:
    void loadCodes();

    std::array<QPlainTextEdit*, QuickInsert::CustomButtonCount> m_code{};
    std::array<QLineEdit*, QuickInsert::CustomButtonCount> m_description{};
    bool m_saved = false; // the last save succeeded
};

// The template dialog: the paths of templates 1 to 3.
class TemplatesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TemplatesDialog(QWidget* parent);

    QLineEdit* pathBox(int row) const { return m_paths.at(row - 1); }
    void browse(int row);
    bool savePath(int row);

private:
    std::array<QLineEdit*, QuickInsert::TemplateCount> m_paths{};
    bool m_saved = false; // the last save succeeded
};

// The quick insertion list: the entries of the lists asked for, appended in one list; a
// double click or Enter inserts the chosen entry into the active document and closes.
class QuickListWindow : public QDialog
{
    Q_OBJECT

public:
    static const QString ListMessage;

    QuickListWindow(ProgramHost* host, QWidget* parent);

    QListWidget* list() const { return m_list; }
    // Appends the entries of list "Jedna", "Dva" or any other name (list 3).
    void choose(const QString& which);
    // Inserts the current entry and closes (also when nothing could be inserted).
    void insertCurrent();

private:
    ProgramHost* m_host;
    QListWidget* m_list;
};

// Inserting a text file: the file chosen and shown, then read again and inserted.
class TextFileDialog : public QDialog
{
    Q_OBJECT

public:
    TextFileDialog(ProgramHost* host, QWidget* parent);

    QLineEdit* pathBox() const { return m_path; }
    QPlainTextEdit* preview() const { return m_preview; }
    void browse();
    void apply();

private:
    ProgramHost* m_host;
    QLineEdit* m_path;
    QPlainTextEdit* m_preview;
};

// The tip of the day: the tip after the one shown last; "&Další >>" shows the next one;
// closing stores the number of the tip shown.
class TipWindow : public QDialog
{
    Q_OBJECT

public:
    static const QString MissingFile;

    explicit TipWindow(QWidget* parent);

    QString tipText() const;
    int tipNumber() const { return m_tips.number(); }
    QCheckBox* showAtStart() const { return m_showAtStart; }
    void next();

    void done(int result) override;

private:
    void showTip(const TipSequence::Shown& shown);

    TipSequence m_tips;
    QLabel* m_text;
    QCheckBox* m_showAtStart;
};

} // namespace Tagomat
