#pragma once

#include <QDialog>

class QTextBrowser;

namespace Tagomat {

// The program's help: Czech HTML pages in the program folder's "hlp" folder,
// shown in a window of their own.
class HelpViewer : public QDialog
{
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Opens the help at its start page; false when the help files are missing.
    bool openStartPage();
    QTextBrowser* browser() const { return m_browser; }

    static QString startPage();

private:
    QTextBrowser* m_browser;
};

} // namespace Tagomat
