#pragma once

#include "core/fragments/dialog_texts.h"
#include "core/fragments/fragment.h"

#include <QString>

namespace Tagomat {

// The mail link dialog (frmPost).
namespace MailTexts {
// The address the field starts with, meant to be overwritten by the user's own.
inline constexpr char SampleAddress[] = "vase.adresa@example.com";
} // namespace MailTexts

struct MailFields
{
    QString address = QString::fromLatin1(MailTexts::SampleAddress); // "Vaše adresa :"
    QString subject = QStringLiteral("Z-WWW");                       // "Předmět :"
    QString text = QStringLiteral("E-mail");                         // "Zobrazovaný text :"
};

// <A href="mailto:{address}?subject={subject}">{text} before the selection, "</A>" after
// it: the visible text comes first and the selection (usually empty) follows it inside
// the link.
WrapFragment buildMailLink(const MailFields& fields);

namespace MailTexts {
inline constexpr char Caption[] = "Odkaz na Váš email";
inline constexpr char AddressLabel[] = "Vaše adresa :";
inline constexpr char AddressToolTip[] = "Tahle je autora takže si ji přepište";
inline constexpr char SubjectLabel[] = "Předmět :";
inline constexpr char SubjectToolTip[] = "Předmět emailu";
inline constexpr char TextLabel[] = "Zobrazovaný text :";
inline constexpr char TextToolTip[] = "Tento text bude vidět na výsledné stránce";

inline constexpr const char* Apply = DialogTexts::Aplikovat;
inline constexpr char ApplyToolTip[] = "Vloží výsledný kód do dokumentu";
inline constexpr const char* Close = DialogTexts::Zavrit;
inline constexpr const char* HelpToolTip = DialogTexts::HelpToolTip;
inline constexpr char HelpSuffix[] = " linka na email";
inline constexpr char HelpText[] =
    "Tady si zadáte Vaši emailovou adresu,předmět zprávy a zobrazovaný text.Po vložení do "
    "dokumentu se po kliknutí na odkaz (zobrazovaný text) spustí poštovní klient s "
    "předdefinovanou adresou (Vaší) a předmětem.";
} // namespace MailTexts

} // namespace Tagomat
