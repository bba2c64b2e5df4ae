/*
 * Puts the outcomes of the stud rules into words. The refusals are stored in a text table under
 * keys made of "error_" and the rule's code, and the lookup builds the same key again, so the
 * table must be filled before a refusal can be shown in words. The verdict and the stud count are
 * formatted directly, without the table.
 */
#include "calculators/composite/shear_stud_calculations/stud_texts.h"

namespace kelvaron::calc::composite::shear_stud_calculations {

void add_stud_count_texts(ui::TextTable& t)
{
    t.add("error_stud_count_not_whole", "Number of Studs (n) must be a positive integer!",
          "تعداد برشگیرها (n) باید عدد صحیح مثبت باشد!");
    t.add("error_studs_per_rib_not_whole", "Number of Studs per Rib (N) must be a positive integer!",
          "تعداد برشگیرها در هر ریب (N) باید عدد صحیح مثبت باشد!");
    t.add("error_stud_count_not_rib_multiple",
          "Number of Studs (n) must be a whole multiple of the Number of Studs per Rib (N)!",
          "تعداد برشگیرها (n) باید مضرب صحیحی از تعداد برشگیرها در هر ریب (N) باشد!");
    t.add("error_rib_ratio_not_positive", "Wr/hr Ratio must be a positive number!", "نسبت Wr/hr باید عدد مثبت باشد!");
    t.add("error_shear_demand_not_positive",
          "The slab carries no horizontal shear (Vu = 0): check the effective width and the slab thickness.",
          "دال هیچ برش افقی ندارد (Vu = 0): عرض مؤثر و ضخامت دال را بررسی کنید.");
    t.add("error_web_height_not_positive", "The flange thicknesses leave no web: the beam depth d must exceed them.",
          "ضخامت بال\u200cها جایی برای جان نمی\u200cگذارد: عمق تیر d باید از مجموع آن\u200cها بیشتر باشد.");
}

QString rule_error_text(const ui::TextTable& t, const QString& language, const RuleError& e)
{
    // The code "web_height_not_positive", say, becomes the key "error_web_height_not_positive". A
    // code without an entry is shown as it is.
    const QString key = "error_" + QString::fromStdString(e.code());
    return t.has(language, key) ? t.text(language, key) : QString::fromStdString(e.code());
}

QString verdict_text(kelvaron::composite::ConnectorVerdict v, const QString& language)
{
    // Any language other than "fa" gets the English word.
    const bool fa = language == "fa";
    if (v == kelvaron::composite::ConnectorVerdict::Adequate) return fa ? QString("کافی") : QString("Adequate");
    return fa ? QString("ناکافی") : QString("Inadequate");
}

QString stud_count_text(const kelvaron::composite::HeadedStudResult& r)
{
    const QString n = QString::number(r.n);
    // Without ribs the count stands alone; leaving here also keeps the division below from
    // dividing by zero.
    if (r.ribs <= 0) return n;
    return QString("%1 (%2 × %3)").arg(n).arg(r.ribs).arg(r.n / r.ribs);
}

}  // namespace kelvaron::calc::composite::shear_stud_calculations
