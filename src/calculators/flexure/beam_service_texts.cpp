/*
 * Holds the wording and the result layout that two beam serviceability windows have in common. A
 * window registers these words in its text table, sends its option positions and field values
 * through service_input to the core rule, and passes the result to service_rows with the status
 * words that status_words reads back from that table. service_config gives both windows the same
 * starting settings.
 */
#include "calculators/flexure/beam_service_texts.h"

#include <string>


namespace kelvaron::calc::flexure {

using namespace kelvaron::ui;
namespace core = ::kelvaron::serviceability;

const Words kWindowTitle{"Beam Deflection and Frequency Analysis", "تحلیل خیز و فرکانس تیر"};
const Words kSupportLabel{"Support Type:", "نوع تکیه\u200cگاه:"};
const Words kLoadLabel{"Load Type:", "نوع بارگذاری:"};
const Words kUsageLabel{"Structure Usage:", "کاربری سازه:"};
const Words kELabel{"Modulus of Elasticity (N/mm²):", "مدول الاستیسیته (N/mm²):"};
const Words kILabel{"Moment of Inertia (mm⁴):", "ممان اینرسی (mm⁴):"};
const Words kLLabel{"Beam Length (mm):", "طول تیر (mm):"};
const Words kDeadPointLabel{"Dead Load (N):", "بار مرده (N):"};
const Words kDeadDistributedLabel{"Dead Load (N/mm):", "بار مرده (N/mm):"};

// The order of the items carries meaning: the windows pair these lists with their English ones
// item by item, and the selected position is what service_input turns into a case.
const QStringList kSupportItemsFa{"دو سر مفصل", "دو سر گیردار", "طره"};
const QStringList kLoadItemsFa{"بار متمرکز", "بار گسترده"};
const QStringList kUsageItemsFa{"مسکونی/اداری",         "تجاری/فروشگاه",       "سالن اجتماعات (ثابت)",
                                "سالن اجتماعات (غیرثابت)", "سالن ورزشی/تعمیرگاه", "پارکینگ"};
const QStringList kRowNamesFa{"خیز حداکثر (بار زنده)", "حداکثر خیز مجاز (بار زنده)", "وضعیت خیز حداکثر",
                              "خیز نسبی (بار مرده + 25% زنده)", "حداکثر خیز نسبی مجاز", "وضعیت خیز نسبی",
                              "فرکانس طبیعی", "حداقل فرکانس مجاز", "وضعیت فرکانس"};
const QString kPointLoadLabelFa = "بار متمرکز زنده (N):";
const QString kDistributedLoadLabelFa = "بار گسترده زنده (N/mm):";

StatusWords status_words(const ui::TextTable& texts, const QString& exceeds, const QString& satisfactory,
                         const QString& below)
{
    // Looks the key up under "en" and "fa" by name, not in the window's current language, so a
    // status row carries both wordings.
    const auto both = [&](const QString& key) { return Words{texts.text("en", key), texts.text("fa", key)}; };
    return {both(exceeds), both(satisfactory), both(below)};
}

std::vector<ResultRow> service_rows(const core::BeamServiceResult& r, const StatusWords& words, int fmin_decimals)
{
    const auto state = [](const Words& w) { return state_text(w.en, w.fa); };
    const auto deflection = [&](core::DeflectionStatus s) {
        return state(s == core::DeflectionStatus::Exceeds ? words.exceeds : words.satisfactory);
    };
    const RowValue frequency =
        state(r.f_status == core::FrequencyStatus::BelowMinimum ? words.below : words.satisfactory);
    // Each number is a position in the window's "param_names" list: row 2 is the status of rows 0
    // and 1, row 5 of 3 and 4, row 8 of 6 and 7. A row moved here must move in the Persian list
    // and in both English lists too.
    return {
        result("param_names", 0, quantity(r.delta_max), "mm"),
        result("param_names", 1, quantity(r.delta_max_allow), "mm"),
        result("param_names", 2, deflection(r.delta_max_status), ""),
        result("param_names", 3, quantity(r.delta_is), "mm"),
        result("param_names", 4, quantity(r.delta_is_allow), "mm"),
        result("param_names", 5, deflection(r.delta_is_status), ""),
        result("param_names", 6, quantity(r.f), "Hz"),
        result("param_names", 7, quantity(r.f_min, fmin_decimals), "Hz"),
        result("param_names", 8, frequency, ""),
    };
}

core::BeamServiceInput service_input(int support, int load, int usage, double E, double I, double L, double P,
                                     double q, double D)
{
    // The fields are filled by position and the last six are all doubles, so a swapped pair would
    // still compile.
    return {core::support_at(support), core::load_type_at(load), core::usage_at(usage), E, I, L, P, q, D};
}

ui::WindowConfig service_config(const QString& folder_path)
{
    // Only the settings both windows agree on are made here; each window adds its own panel and
    // column sizes to the returned copy.
    ui::WindowConfig c;
    c.folder_path = folder_path;
    c.language_items = ui::LanguageItems::EnglishFarsi;  // "فارسی", "English" in both languages
    c.flow = ui::Flow::NoExport;
    c.loader = ui::PictureLoader::None;
    c.validate_at_construction = true;
    c.layout.frame = ui::Frame::TwoPanels;
    return c;
}

}  // namespace kelvaron::calc::flexure
