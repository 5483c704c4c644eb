/*
 * Builds TagAction values, compares them, and maps each TagWindow to its dialog's window name.
 * Each factory starts from a default TagAction and sets the kind plus only the fields that kind
 * reads, so unused fields keep their defaults. That is what lets operator== compare every field
 * without looking at the kind: two actions made by the same factory with the same arguments match
 * field for field. tagWindowName is a plain lookup that gives an empty name for None.
 */
#include "core/tags/tag_action.h"

namespace Tagomat {

TagAction TagAction::insert(const QString& text, int caretBack)
{
    // Starts from the defaults: window None, opening Modal, framePart None and after empty. Only
    // the Insert fields are set below.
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
    // Wrap keeps its opening text in text, the same field Insert uses, so a caller reads text for
    // the first part of either fragment.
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
    // ReadCssClasses carries no data, so every other field stays at its default.
    a.kind = TagActionKind::ReadCssClasses;
    return a;
}

TagAction TagAction::quickList(const QString& listName)
{
    TagAction a;
    a.kind = TagActionKind::QuickList;
    // The list name goes in text, and no other field is used.
    a.text = listName;
    return a;
}

bool TagAction::isFragment() const
{
    // Only these two kinds are turned into text by applyInsertion; every other kind makes it
    // return nullopt.
    return kind == TagActionKind::Insert || kind == TagActionKind::Wrap;
}

bool operator==(const TagAction& a, const TagAction& b)
{
    // Compares all seven fields whatever the kind, so an action whose unused fields were changed
    // from their defaults does not equal one built by a factory.
    return a.kind == b.kind && a.text == b.text && a.after == b.after &&
           a.caretBack == b.caretBack && a.window == b.window && a.opening == b.opening &&
           a.framePart == b.framePart;
}

QString tagWindowName(TagWindow window)
{
    switch (window) {
    case TagWindow::None:
        return {};
    case TagWindow::PageBody:
        return QStringLiteral("frmBody");
    case TagWindow::BackgroundSound:
        return QStringLiteral("frmSound");
    case TagWindow::HeadParameters:
        return QStringLiteral("frmVolhl");
    case TagWindow::Redirect:
        return QStringLiteral("frmRelo");
    case TagWindow::PageTransition:
        return QStringLiteral("frmPagEnt");
    case TagWindow::Font:
        return QStringLiteral("frmFont");
    case TagWindow::Marquee:
        return QStringLiteral("frmMarque");
    case TagWindow::Link:
        return QStringLiteral("frmHref");
    case TagWindow::Image:
        return QStringLiteral("frmObraz");
    case TagWindow::MailLink:
        return QStringLiteral("frmPost");
    case TagWindow::HorizontalLine:
        return QStringLiteral("frmLinka");
    case TagWindow::TextFromFile:
        return QStringLiteral("frmTxt");
    case TagWindow::ColourCodes:
        return QStringLiteral("frmHlavka");
    case TagWindow::ScreenColour:
        return QStringLiteral("frmJakabar");
    case TagWindow::ImageMap:
        return QStringLiteral("frmKmap1");
    case TagWindow::TableBuilder:
        return QStringLiteral("frmTabka");
    case TagWindow::TableStyle:
        return QStringLiteral("frmStTab");
    case TagWindow::TableCell:
        return QStringLiteral("frmTd");
    case TagWindow::List:
        return QStringLiteral("frmSezn");
    case TagWindow::FormButtons:
        return QStringLiteral("frmCheck");
    case TagWindow::TextArea:
        return QStringLiteral("frmTpol");
    case TagWindow::Frameset:
        return QStringLiteral("frmFrame");
    case TagWindow::InlineFrame:
        return QStringLiteral("frmIfram");
    case TagWindow::LinkStyle:
        return QStringLiteral("frmStyl");
    case TagWindow::ScrollBarColours:
        return QStringLiteral("frmPosuv");
    case TagWindow::RolloverText:
        return QStringLiteral("frmZmTxt");
    case TagWindow::RolloverImage:
        return QStringLiteral("frmZmobr");
    case TagWindow::StyleSheetLink:
        return QStringLiteral("frmHreCss");
    }
    // Reached only for a value outside the enumerators, such as one cast from an int. It gives the
    // same empty name as None.
    return {};
}

} // namespace Tagomat
