#include "core/tags/tag_action.h"

namespace Tagomat {

TagAction TagAction::insert(const QString& text, int caretBack)
{
    TagAction a;
    a.kind = TagActionKind::Insert;
    a.text = text;
    a.caretBack = caretBack;
    return a;
}

TagAction TagAction::wrap(const QString& before, const QString& after, int caretBack)
{
    TagAction a;
    a.kind = TagActionKind::Wrap;
    a.text = before;
    a.after = after;
    a.caretBack = caretBack;
    return a;
}

TagAction TagAction::openWindow(TagWindow window, WindowOpening opening, FramePart framePart)
{
    TagAction a;
    a.kind = TagActionKind::OpenWindow;
    a.window = window;
    a.opening = opening;
    a.framePart = framePart;
    return a;
}

TagAction TagAction::message(const QString& text)
{
    TagAction a;
    a.kind = TagActionKind::Message;
    a.text = text;
    return a;
}

TagAction TagAction::readCssClasses()
{
    TagAction a;
    a.kind = TagActionKind::ReadCssClasses;
    return a;
}

TagAction TagAction::quickList(const QString& listName)
{
    TagAction a;
    a.kind = TagActionKind::QuickList;
    a.text = listName;
    return a;
}

bool TagAction::isFragment() const
{
    return kind == TagActionKind::Insert || kind == TagActionKind::Wrap;
}

bool operator==(const TagAction& a, const TagAction& b)
{
    return a.kind == b.kind && a.text == b.text && a.after == b.after &&
           a.caretBack == b.caretBack && a.window == b.window && a.opening == b.opening &&
           a.framePart == b.framePart;
}

QString tagWindowName(TagWindow window)
{
    switch (window) {
    case TagWindow::None:
        return {};
    case TagWindow::FrmBody:
        return QStringLiteral("frmBody");
    case TagWindow::FrmSound:
        return QStringLiteral("frmSound");
    case TagWindow::FrmVolhl:
        return QStringLiteral("frmVolhl");
    case TagWindow::FrmRelo:
        return QStringLiteral("frmRelo");
    case TagWindow::FrmPagEnt:
        return QStringLiteral("frmPagEnt");
    case TagWindow::FrmFont:
        return QStringLiteral("frmFont");
    case TagWindow::FrmMarque:
        return QStringLiteral("frmMarque");
    case TagWindow::FrmHref:
        return QStringLiteral("frmHref");
    case TagWindow::FrmObraz:
        return QStringLiteral("frmObraz");
    case TagWindow::FrmPost:
        return QStringLiteral("frmPost");
    case TagWindow::FrmLinka:
        return QStringLiteral("frmLinka");
    case TagWindow::FrmTxt:
        return QStringLiteral("frmTxt");
    case TagWindow::FrmHlavka:
        return QStringLiteral("frmHlavka");
    case TagWindow::FrmJakabar:
        return QStringLiteral("frmJakabar");
    case TagWindow::FrmKmap1:
        return QStringLiteral("frmKmap1");
    case TagWindow::FrmTabka:
        return QStringLiteral("frmTabka");
    case TagWindow::FrmStTab:
        return QStringLiteral("frmStTab");
    case TagWindow::FrmTd:
        return QStringLiteral("frmTd");
    case TagWindow::FrmSezn:
        return QStringLiteral("frmSezn");
    case TagWindow::FrmCheck:
        return QStringLiteral("frmCheck");
    case TagWindow::FrmTpol:
        return QStringLiteral("frmTpol");
    case TagWindow::FrmFrame:
        return QStringLiteral("frmFrame");
    case TagWindow::FrmIfram:
        return QStringLiteral("frmIfram");
    case TagWindow::FrmStyl:
        return QStringLiteral("frmStyl");
    case TagWindow::FrmPosuv:
        return QStringLiteral("frmPosuv");
    case TagWindow::FrmZmTxt:
        return QStringLiteral("frmZmTxt");
    case TagWindow::FrmZmobr:
        return QStringLiteral("frmZmobr");
    case TagWindow::FrmHreCss:
        return QStringLiteral("frmHreCss");
    }
    return {};
}

} // namespace Tagomat
