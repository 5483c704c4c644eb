/*
 * Builds the refresh meta tag, joining delay and target as "{delay};URL={target}".
 */
#include "core/fragments/redirect_fragment.h"

namespace Tagomat {

InsertFragment buildRedirectTag(const RedirectFields& fields)
{
    return {QStringLiteral("<meta http-equiv=\"Refresh\" content=\"") + fields.delay +
                QStringLiteral(";URL=") + fields.target + QStringLiteral("\">"),
            0};
}

} // namespace Tagomat
