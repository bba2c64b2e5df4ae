#include "calculators/flexure/limited_state/BeamAnalysisGUI.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "calculators/flexure/beam_service_texts.h"
#include "core/common/numbers.h"
#include "framework/registry.h"
#include "framework/window/non_finite_text.h"

namespace kelvaron::calc::flexure::limited_state::beam_analysis_gui {

using namespace kelvaron::ui;
using namespace kelvaron::calc::flexure;
namespace core = ::kelvaron::serviceability;

namespace {

WindowConfig limited_state_config()
{
    WindowConfig c = service_config("Limited State");
    c.recalculate_on_switch = true;
    c.layout.tab_page = false;
    c.layout.scroll_left_panel = true;
    c.layout.labels = LabelPlacement::BesideRight;
    c.layout.label_column_width = 200;
    c.layout.field_column_width = 150;
    c.layout.field_max_width = 150;
    // Option texts are never cut: the selectors are as wide as their items.
    c.layout.selector_fits_content = true;
    c.layout.button_max_width = 150;
    c.layout.buttons = ButtonPlacement::RowBelow;
    c.layout.stretch_below_fields = true;
    c.layout.fit_left_panel_width = true;
    c.layout.compact_row_height = 40;
    c.layout.panel_widths = {450, 560};
    c.layout.panel_stretch = {0, 1};
    c.layout.column_widths = {300, 150, 80};
    c.layout.table_width = 0;
    c.layout.initial_rows = 0;
    // Every failure shows the one row: the first header, the message, an
    // empty unit; no box. The held result stays: it only tells a language
    // switch to calculate again.
    c.refusal_without_box = true;
    c.error_row = ErrorRow::Cells;
    c.error_row_cells = QStringList{"{header}", "{message}", QString()};
    c.failure_keeps_held = true;
    return c;
}

// The text of a field as a number: empty reads `empty`, a text that is no
// number gives nothing.
std::optional<double> field_value(const QLineEdit* edit, std::optional<double> empty)
{
    const QString text = edit->text();
    if (text.trimmed().isEmpty()) return empty;
    return read_number(text.toStdString());
}

}  // namespace

BeamAnalysisGUI::BeamAnalysisGUI() : CalculatorWindow(limited_state_config())
{
    texts.add("window_title", kWindowTitle.en, kWindowTitle.fa);
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    texts.add("support_type_combo", QStringList{"Simply Supported", "Fixed Ends", "Cantilever"}, kSupportItemsFa);
    texts.add("load_type_combo", QStringList{"Point Load", "Distributed Load"}, kLoadItemsFa);
    texts.add("usage_combo",
              QStringList{"Residential/Office", "Commercial/Retail", "Assembly (Fixed Seating)",
                          "Assembly (Movable Seating)", "Sports/Workshop", "Parking"},
              kUsageItemsFa);
    texts.add("d_label_distributed", kDeadDistributedLabel.en, kDeadDistributedLabel.fa);
    texts.add("param_names",
              QStringList{"Maximum Deflection (Live Load)", "Maximum Allowable Deflection (Live Load)",
                          "Maximum Deflection Status", "Relative Deflection (Dead + 25% Live)",
                          "Maximum Allowable Relative Deflection", "Relative Deflection Status", "Natural Frequency",
                          "Minimum Allowable Frequency", "Frequency Status"},
              kRowNamesFa);
    texts.add("status_exceeds", "Warning: Exceeds Allowable Limit", "هشدار: بیشتر از حد مجاز");
    texts.add("status_satisfactory", "Satisfactory", "مطلوب");
    texts.add("status_freq_low", "Warning: Below Minimum", "هشدار: کمتر از حداقل");
    texts.add("error_inputs", "Inputs must be positive numbers!", "ورودی\u200cها باید اعداد مثبت باشند!");
    texts.add("error_p", "Point load must be a positive number!", "بار متمرکز باید عدد مثبت باشد!");
    texts.add("error_q", "Distributed load must be a positive number!", "بار گسترده باید عدد مثبت باشد!");
    texts.add("error_delta_is", "Relative deflection is invalid!", "خیز نسبی نامعتبر است!");
    texts.add("error_prefix", "Error: ", "خطا: ");

    support_type = option("support_type").label(kSupportLabel.en, kSupportLabel.fa).items_key("support_type_combo");
    load_type = option("load_type").label(kLoadLabel.en, kLoadLabel.fa).items_key("load_type_combo");
    usage = option("usage").label(kUsageLabel.en, kUsageLabel.fa).items_key("usage_combo");
    // An empty field counts as 0 in the live check.
    e = number("e").label(kELabel.en, kELabel.fa).starts(kDefaultE).empty_means(0.0).positive("error_inputs");
    i = number("i").label(kILabel.en, kILabel.fa).starts(kDefaultI).empty_means(0.0).positive("error_inputs");
    l = number("l").label(kLLabel.en, kLLabel.fa).starts(kDefaultL).empty_means(0.0).positive("error_inputs");
    p = number("p")
            .label("Live Point Load (N):", kPointLoadLabelFa)
            .starts(kDefaultP)
            .empty_means(0.0)
            .positive("error_p")
            .visible_when([this] { return point_load(); });
    q = number("q")
            .label("Live Distributed Load (N/mm):", kDistributedLoadLabelFa)
            .starts(kDefaultQ)
            .empty_means(0.0)
            .positive("error_q")
            .visible_when([this] { return !point_load(); });
    d = number("d")
            .label(kDeadPointLabel.en, kDeadPointLabel.fa)
            .starts(kDefaultD)
            .empty_means(0.0)
            .non_negative("error_inputs");
    refuse("section_not_positive", RefusalShows::RowOnly, "error_inputs");
    refuse("point_load_not_positive", RefusalShows::RowOnly, "error_p");
    refuse("distributed_load_not_positive", RefusalShows::RowOnly, "error_q");
    refuse("relative_deflection_not_positive", RefusalShows::RowOnly, "error_delta_is");
    build();
    // The dead-load label in the wording of the selected load type.
    text_by_state(labels["d"], [this] { return t(point_load() ? "d_label" : "d_label_distributed"); });
    show_state_texts();
}

bool BeamAnalysisGUI::inputs_valid(const Inputs& in) const
{
    // The hidden live load is parsed too: a text that is no number disables Calculate.
    for (const NumberField f : {p, q})
        if (!field_value(edit(f), 0.0)) return false;
    return CalculatorWindow::inputs_valid(in);
}

double BeamAnalysisGUI::live_load(NumberField f) const
{
    // The live loads are read as typed, shown or not; an empty one reads 0.
    return field_value(edit(f), 0.0).value_or(0.0);
}

void BeamAnalysisGUI::check_at_calculate(const Inputs&) const
{
    // E, I, L and D must be numbers (an empty one is none).
    for (const NumberField f : {e, i, l, d})
        if (!field_value(edit(f), std::nullopt)) throw Refusal::row_only(t("error_inputs"));
    // A live load that is no number fails the calculation.
    for (const NumberField f : {p, q})
        if (!field_value(edit(f), 0.0)) throw Refusal::row_only(t("error_prefix") + unreadable_text(f));
}

std::vector<ResultRow> BeamAnalysisGUI::compute(const Inputs& in)
{
    const core::BeamServiceResult r = core::check_beam_serviceability(service_input(
        index(support_type), index(load_type), index(usage), in[e], in[i], in[l], live_load(p), live_load(q), in[d]));
    try {
        return service_rows(r, status_words(texts, "status_exceeds", "status_satisfactory", "status_freq_low"), 1);
    } catch (const NonFiniteValue& overflow) {
        // A value too large for a number: its reason in the one row.
        throw Refusal::row_only(t("error_prefix") + non_finite_sentence(overflow, language));
    }
}

}  // namespace kelvaron::calc::flexure::limited_state::beam_analysis_gui

KELVARON_REGISTER_WINDOW("Limited State", "BeamAnalysisGUI", "BeamAnalysisGUI",
                         kelvaron::calc::flexure::limited_state::beam_analysis_gui::BeamAnalysisGUI)
