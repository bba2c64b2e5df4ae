/*
 * Takes a beam's section, span, loads and usage, and shows its deflections and natural frequency
 * against their limits. The constructor registers the texts, then declares the options, fields and
 * refusals that refer to them by key, and calls build before it ties the dead load label to the
 * load type. inputs_valid judges the fields as they stand, check_at_calculate throws for a text
 * that cannot be read, and compute hands the values to the core rule and the rule's result to
 * service_rows. The load type decides which live load field is visible and which unit the dead
 * load label names.
 */
#include "calculators/flexure/mp_moment/BeamAnalysisGUI.h"

#include <QLabel>
#include <QLineEdit>

#include "calculators/flexure/beam_service_texts.h"
#include "core/common/numbers.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::mp_moment::beam_analysis_gui {

using namespace kelvaron::ui;
using namespace kelvaron::calc::flexure;
namespace core = ::kelvaron::serviceability;

namespace {

WindowConfig moment_config()
{
    WindowConfig c = service_config("Mp-Moment/10-2-5");
    // The rule's refusals: the error row only.
    c.refusal_without_box = true;
    c.layout.panel_widths = {450, 360};
    c.layout.labels = LabelPlacement::Beside;
    // Label and field together take 200 + 150 = 350 of the left panel's 450.
    c.layout.label_column_width = 200;
    c.layout.field_column_width = 150;
    c.layout.row_height = 40;
    c.layout.compact_row_height = 40;
    c.layout.column_widths = {200, 100, 60};
    c.layout.table_width = 450;
    // As many rows as service_rows returns; keep the two in step.
    c.layout.initial_rows = 9;
    return c;
}

// Spaces alone count as empty. The sign is not looked at here; that is left to the conditions
// declared on the fields and to the core rule.
bool parses_or_empty(const QLineEdit* edit)
{
    const QString text = edit->text();
    return text.trimmed().isEmpty() || read_number(text.toStdString()).has_value();
}

}  // namespace

BeamAnalysisGUI::BeamAnalysisGUI() : CalculatorWindow(moment_config())
{
    texts.add("window_title", kWindowTitle.en, kWindowTitle.fa);
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    // The English items must stand in the same order as the Persian ones, because compute passes
    // on only the selected position. Swapping two items in one language would make the same choice
    // mean different beams.
    texts.add("support_types", QStringList{"Simply Supported", "Fixed-Fixed", "Cantilever"}, kSupportItemsFa);
    texts.add("load_types", QStringList{"Concentrated Load", "Distributed Load"}, kLoadItemsFa);
    texts.add("usages",
              QStringList{"Residential/Office", "Commercial/Store", "Assembly Hall (Fixed)", "Assembly Hall (Movable)",
                          "Gym/Workshop", "Parking"},
              kUsageItemsFa);
    texts.add("D_label_concentrated", kDeadPointLabel.en, kDeadPointLabel.fa);
    texts.add("D_label_distributed", kDeadDistributedLabel.en, kDeadDistributedLabel.fa);
    texts.add("param_names",
              QStringList{"Maximum Deflection (Live Load)", "Allowable Maximum Deflection (Live Load)",
                          "Maximum Deflection Status", "Relative Deflection (Dead + 25% Live)",
                          "Allowable Relative Deflection", "Relative Deflection Status", "Natural Frequency",
                          "Minimum Allowable Frequency", "Frequency Status"},
              kRowNamesFa);
    texts.add("warning_deflection", "Warning: Exceeds allowable limit", "هشدار: بیشتر از حد مجاز");
    texts.add("acceptable", "Acceptable", "مطلوب");
    texts.add("warning_frequency", "Warning: Below minimum", "هشدار: کمتر از حداقل");
    texts.add("error_invalid_input", "Inputs must be positive numbers!", "ورودی\u200cها باید اعداد مثبت باشند!");
    texts.add("error_invalid_P", "Concentrated load must be a positive number!", "بار متمرکز باید عدد مثبت باشد!");
    texts.add("error_invalid_q", "Distributed load must be a positive number!", "بار گسترده باید عدد مثبت باشد!");
    texts.add("error_invalid_delta_is", "Relative deflection is invalid (zero or negative)!",
              "خیز نسبی نامعتبر است (صفر یا منفی)!");

    support_type = option("support_type").label(kSupportLabel.en, kSupportLabel.fa).items_key("support_types");
    load_type = option("load_type").label(kLoadLabel.en, kLoadLabel.fa).items_key("load_types");
    usage = option("usage").label(kUsageLabel.en, kUsageLabel.fa).items_key("usages");
    E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive("error_invalid_input");
    I = number("I").label(kILabel.en, kILabel.fa).starts(kDefaultI).positive("error_invalid_input");
    L = number("L").label(kLLabel.en, kLLabel.fa).starts(kDefaultL).positive("error_invalid_input");
    // The visibility conditions of P and q are exact opposites, so one live load field is shown at
    // a time.
    P = number("P")
            .label("Concentrated Live Load (N):", kPointLoadLabelFa)
            .starts(kDefaultP)
            .positive("error_invalid_P")
            .visible_when([this] { return point_load(); });
    q = number("q")
            .label("Distributed Live Load (N/mm):", kDistributedLoadLabelFa)
            .starts(kDefaultQ)
            .positive("error_invalid_q")
            .visible_when([this] { return !point_load(); });
    // The dead load is a number of zero or more; its label follows the load type.
    D = number("D").label(kDeadPointLabel.en, kDeadPointLabel.fa).starts(kDefaultD).non_negative("error_invalid_input");
    // The first three codes reuse the messages of the matching field conditions, so the user reads
    // the same words whether a field condition or the core rule objects. The relative deflection
    // is a calculated quantity with no field of its own, so its message appears only here.
    refuse("section_not_positive", RefusalShows::RowOnly, "error_invalid_input");
    refuse("point_load_not_positive", RefusalShows::RowOnly, "error_invalid_P");
    refuse("distributed_load_not_positive", RefusalShows::RowOnly, "error_invalid_q");
    refuse("relative_deflection_not_positive", RefusalShows::RowOnly, "error_invalid_delta_is");
    build();
    // Replaces the fixed label given to D above with one chosen by load type: N for a concentrated
    // load, N/mm for a distributed one. The number in the field is not converted, so 5000 stays
    // 5000 while its unit changes.
    text_by_state(labels["D"], [this] { return t(point_load() ? "D_label_concentrated" : "D_label_distributed"); });
    show_state_texts();
}

bool BeamAnalysisGUI::inputs_valid(const Inputs& in) const
{
    // The hidden live load may be empty, but not a text that is no number.
    if (!parses_or_empty(edit(P)) || !parses_or_empty(edit(q))) return false;
    // Reached only when both live loads are empty or readable; the remaining conditions of the
    // fields are left to the base class.
    return CalculatorWindow::inputs_valid(in);
}

void BeamAnalysisGUI::check_at_calculate(const Inputs& in) const
{
    // E, I and L must be numbers; an empty P, q or D reads 0 (the rule then
    // refuses what it must). A text that is no number fails the calculation
    // (box and row).
    const auto no_number = [this](NumberField f) {
        // The lambda returns the error and the loops throw it, so the first field that fails, in
        // the order E, I, L, P, q, D, is the one reported.
        return CalculationError(unreadable_text(f));
    };
    // An empty text is tested separately from an unreadable one, because these three have no
    // meaningful zero: each must be positive.
    for (const NumberField f : {E, I, L})
        if (!in.readable(f) || edit(f)->text().trimmed().isEmpty()) throw no_number(f);
    for (const NumberField f : {P, q, D})
        if (!parses_or_empty(edit(f))) throw no_number(f);
}

std::vector<ResultRow> BeamAnalysisGUI::compute(const Inputs& in)
{
    // Both live loads are passed, the hidden one included, next to the load type that tells which
    // of them is on display.
    const core::BeamServiceResult r = core::check_beam_serviceability(
        service_input(in[support_type], in[load_type], in[usage], in[E], in[I], in[L], in[P], in[q], in[D]));
    // The status words are read from the table at each calculation, and the last argument shows
    // fmin with two decimals. A NonFiniteValue thrown while the rows are made is not caught here
    // and goes on to the caller.
    return service_rows(r, status_words(texts, "warning_deflection", "acceptable", "warning_frequency"), 2);
}

}  // namespace kelvaron::calc::flexure::mp_moment::beam_analysis_gui

// The macro stands outside the namespaces, so the class is named in full. The folder is the same
// string that moment_config passes to service_config, and it tells this window apart from the one
// registered under the same name in "Limited State".
KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "BeamAnalysisGUI", "BeamAnalysisGUI",
                         kelvaron::calc::flexure::mp_moment::beam_analysis_gui::BeamAnalysisGUI)
