/*
 * Builds program-relative file names for custom buttons, quick lists and template documents, turns
 * the bytes of the user's own files into text and back, and splits quick-list and tip texts into
 * lines. CustomButtonDescriptions maps its five texts to keys TlacitkoA to TlacitkoE in one fixed
 * order for both reading and writing. TipSequence holds the tips and a 1-based number of the one
 * shown; load sets both and advances once.
 */
#include "core/quickinsert/quick_insert.h"

#include "core/documents/text_codec.h"

namespace Tagomat {

namespace QuickInsert {

QString customButtonFile(int button)
{
    // Example: button 1 gives 'a' and "src/hz/a.zt", and button 5 gives 'e'; the number is not
    // range-checked.
    return QStringLiteral("src/hz/%1.zt").arg(QChar(u'a' + button - 1));
}

QString quickListFile(const QString& which)
{
    int number = 3;
    if (which == QLatin1String("Jedna"))
        number = 1;
    else if (which == QLatin1String("Dva"))
        number = 2;
    return QStringLiteral("src/SeznTAg%1.txt").arg(number);
}

QStringList quickListEntries(const QString& text)
{
    QStringList entries;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // An empty line ends the list, so later lines are ignored; a closing LF gives an empty
        // last piece that ends it the same way.
        if (line.isEmpty())
            break;
        entries.append(line);
    }
    return entries;
}

int quickEntryCaretBack(const QString& entry)
{
    const qsizetype index = entry.indexOf(QLatin1Char('>'));
    // Example: "<b></b>" has its first '>' at index 2, giving 4; stepping 4 back from the end of
    // the 7 characters leaves the caret after "<b>".
    return index < 0 ? 1 : int(index) + 2;
}

QString templateDocumentName(int templateNumber, int counter)
{
    // Example: template 2 with counter 5 gives "Sablona2_5_tmp.htm".
    return QStringLiteral("Sablona%1_%2_tmp.htm").arg(templateNumber).arg(counter);
}

QString decodeOwnText(const QByteArray& bytes)
{
    return decodeDocument(bytes).text;
}

QString editableText(const QByteArray& bytes)
{
    QString text = decodeOwnText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QByteArray encodeCustomCode(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF is first turned into LF, so lines already ended by CR LF do not become CR CR LF.
    lines.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return lines.toUtf8() + QByteArrayLiteral("\r\n");
}

QStringList tipLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // Example: "a\n" gives ["a"], while "a\n\n" gives ["a", ""].
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

} // namespace QuickInsert

namespace {

const std::array<const char*, QuickInsert::CustomButtonCount> DescriptionKeys = {
    Settings::Key::TlacitkoA, Settings::Key::TlacitkoB, Settings::Key::TlacitkoC,
    Settings::Key::TlacitkoD, Settings::Key::TlacitkoE};

} // namespace

CustomButtonDescriptions CustomButtonDescriptions::read(const SettingsSnapshot& stored)
{
    CustomButtonDescriptions d;
    // Index i always pairs with DescriptionKeys[i], so the order of texts follows buttons A to E.
    for (int i = 0; i < QuickInsert::CustomButtonCount; ++i)
        d.texts[i] =
            stored.value(QString::fromLatin1(Section), QString::fromLatin1(DescriptionKeys[i]));
    return d;
}

QList<SettingsEntry> CustomButtonDescriptions::entries() const
{
    QList<SettingsEntry> out;
    for (int i = 0; i < QuickInsert::CustomButtonCount; ++i)
        out.append({QString::fromLatin1(Section), QString::fromLatin1(DescriptionKeys[i]),
                    texts[i].isEmpty() ? std::nullopt : std::optional<QString>(texts[i])});
    return out;
}

const QString TipSequence::EndMessage = QStringLiteral("Konec....více v nápovědě");

TipSequence::Shown TipSequence::load(const QStringList& tips, int lastShown)
{
    m_tips = tips;
    m_number = lastShown;
    return advance();
}

TipSequence::Shown TipSequence::advance()
{
    if (m_tips.isEmpty())
        return {};
    // Example: with 3 tips, lastShown 0 shows tip 1; lastShown 3 shows the end message and resets
    // to 0, so the next advance shows tip 1. A negative number also gives the end message.
    ++m_number;
    if (m_number >= 1 && m_number <= m_tips.size())
        return {Shown::Tip, m_tips.at(m_number - 1)};
    m_number = 0;
    return {Shown::End, EndMessage};
}

} // namespace Tagomat
