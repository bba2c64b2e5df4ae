#include "calculators/flexure/limited_state/BeamAnalysisGUI.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "calculators/flexure/beam_service_texts.h"
#include "core/common/numbers.h"
#include "framework/registry.h"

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
    build();
    update_dead_load_label();
}

bool BeamAnalysisGUI::inputs_valid(const Inputs& in) const
{
    // The hidden live load is parsed too: a text that is no number disables Calculate.
    for (const NumberField f : {p, q})
        if (!field_value(edit(f), 0.0)) return false;
    return CalculatorWindow::inputs_valid(in);
}

void BeamAnalysisGUI::calculate_button_pushed()
{
    try {
        // E, I, L and D must be numbers (an empty one is none); an empty live load reads 0.
        std::optional<double> value[4];
        const NumberField required[4] = {e, i, l, d};
        for (int k = 0; k < 4; ++k) {
            value[k] = field_value(edit(required[k]), std::nullopt);
            if (!value[k]) throw Refusal::row_only(t("error_inputs"));
        }
        double live[2] = {0, 0};
        const NumberField loads[2] = {p, q};
        for (int k = 0; k < 2; ++k) {
            const auto v = field_value(edit(loads[k]), 0.0);
            if (!v)
                throw CalculationError(unreadable_text(loads[k]));
            live[k] = *v;
        }
        const core::BeamServiceInput input = service_input(index(support_type), index(load_type), index(usage),
                                                           *value[0], *value[1], *value[2], live[0], live[1],
                                                           *value[3]);
        const core::BeamServiceResult r =
            checked_service(input, {t("error_inputs"), t("error_p"), t("error_q"), t("error_delta_is")});
        std::vector<ResultRow> rows =
            service_rows(r, status_words(texts, "status_exceeds", "status_satisfactory", "status_freq_low"), 1);
        for (auto& row : rows) row.cells.prepend(row_name(row));
        show_and_hold(std::move(rows));
    } catch (const Refusal& refusal) {
        show_failure_row(refusal.row);
    } catch (const std::exception& failure) {
        show_failure_row(t("error_prefix") + QString::fromStdString(failure.what()));
    }
}

std::vector<ResultRow> BeamAnalysisGUI::compute(const Inputs&)
{
    // The window calculates in its own calculate_button_pushed.
    return {};
}

void BeamAnalysisGUI::show_failure_row(const QString& message)
{
    // The held result stays: it only tells a language switch to calculate again.
    results_table->setRowCount(1);
    results_table->setItem(0, 0, result_item(tl("table_headers").value(0)));
    results_table->setItem(0, 1, result_item(message));
    results_table->setItem(0, 2, result_item(QString()));
}

void BeamAnalysisGUI::update_dead_load_label()
{
    labels["d"]->setText(t(point_load() ? "d_label" : "d_label_distributed"));
}

void BeamAnalysisGUI::clear_fields()
{
    CalculatorWindow::clear_fields();
    update_dead_load_label();
}

void BeamAnalysisGUI::option_changed(const QString& name, int index)
{
    CalculatorWindow::option_changed(name, index);
    update_dead_load_label();
}

void BeamAnalysisGUI::change_language(int index)
{
    CalculatorWindow::change_language(index);
    update_dead_load_label();
}

}  // namespace kelvaron::calc::flexure::limited_state::beam_analysis_gui

KELVARON_REGISTER_WINDOW("Limited State", "BeamAnalysisGUI", "BeamAnalysisGUI",
                         kelvaron::calc::flexure::limited_state::beam_analysis_gui::BeamAnalysisGUI)
