/*
 * Builds the mailto link: address, subject and visible text go before the selection, and "</A>"
 * after it.
 */
#include "core/fragments/mail_fragment.h"

namespace Tagomat {

WrapFragment buildMailLink(const MailFields& fields)
{
    return {QStringLiteral("<A href=\"mailto:") + fields.address + QStringLiteral("?subject=") +
                fields.subject + QStringLiteral("\">") + fields.text,
            QStringLiteral("</A>"), 4};
}

} // namespace Tagomat
