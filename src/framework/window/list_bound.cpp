/*
 * Builds the refusal in both languages, `bound` filling %1 and the items' name %2, then lets
 * pick() choose between the two finished sentences by `language`.
 */
#include "framework/window/list_bound.h"

#include "framework/window/text_table.h"

namespace kelvaron::ui {

QString list_full_text(const QString& language, int bound, const QString& items_en, const QString& items_fa)
{
    return pick(language,
                QStringLiteral("The list holds at most %1 %2: delete one before adding another.").arg(bound).arg(items_en),
                QString::fromUtf8("فهرست حداکثر %1 %2 دارد: برای افزودن، ابتدا یکی را حذف کنید.").arg(bound).arg(items_fa));
}

}  // namespace kelvaron::ui
