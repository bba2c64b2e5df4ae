/*
 * Builds the input form of a weld line window from a set of words and turns its inputs into result
 * rows. The constructor adds the texts, declares the fields and then builds the window. On a
 * calculation, check_at_calculate refuses values outside the rules, while compute copies the
 * inputs into a core structure, runs the tension or the shear routine and passes the result to
 * weld_line_rows. The same tension flag steers the field order, the routine and the rows, so the
 * three stay consistent.
 */
#include "calculators/welded/connection_welded/weld_line_window.h"

#include <QGridLayout>
#include <QLabel>

#include "calculators/welded/connection_welded/weld_texts.h"
#include "core/common/rule_error.h"

namespace kelvaron::calc::welded::connection_welded {

namespace core = ::kelvaron::welded;
using namespace kelvaron::ui;

namespace {

// Evaluated while the base class is being constructed, so it must read the words argument: the
// member words_ is not initialized until after the base.
WindowConfig line_config(const WeldLineWords& words, StressWindowShape shape)
{
    WindowConfig c = weld_stress_config(shape);
    // The description and an empty line stand above the inputs.
    if (words.description) c.layout.first_field_row = 2;
    return c;
}

}  // namespace

WeldLineWindow::WeldLineWindow(const WeldLineWords& words, const StressWindowShape& shape)
    : WeldInputsWindow(line_config(words, shape)), words_(words)
{
    add_weld_stress_texts(texts, "پاک کردن");
    texts.add("window_title", words.title.en, words.title.fa);
    texts.add("param_names", words.names_en, words.names_fa);
    texts.add("error_invalid_input", words.invalid_input.en, words.invalid_input.fa);
    if (words.description) texts.add("description_label", words.description->en, words.description->fa);

    a = number("weld_size").label(kWeldSizeLabel.en, kWeldSizeLabel.fa).starts("6").positive();
    L = number("weld_length").label("Weld Length (L, mm):", "طول جوش (L, mm):").starts("300").positive();
    P = number(words.force_name).label(words.force_label.en, words.force_label.fa).starts("100").non_negative();
    // The lambda reads manual_moment when it is called, through this, so the box can be declared
    // after the two fields that depend on it. Exactly one of lever and M is needed at a time.
    lever = number(words.lever_name)
                .label(words.lever_label.en, words.lever_label.fa)
                .starts(words.lever_default)
                .non_negative()
                .needed_when([this] { return !is_checked(manual_moment); });
    M = number("moment")
            .label("Moment (M, kN-mm):", "ممان (M, kN-mm):")
            .starts("0")
            .non_negative()
            .needed_when([this] { return is_checked(manual_moment); });
    manual_moment = check("manual_moment").label("Use Manual Moment:", "استفاده از ممان دستی:");
    declare_plate_thickness();
    // A lambda, so that the two branches below can place the same pair of fields before or after
    // the electrode without repeating the declaration.
    auto declare_lines = [this] {
        // n: 1 while the box is off or (for validation) while its field is empty.
        n = number("weld_lines")
                .label("Number of Weld Lines (n):", "تعداد خطوط جوش (n):")
                .starts("1")
                .accepts([](double v) { return v >= 1.0; })
                .empty_means(1.0)
                .empty_fails_at_calculate()
                .needed_when([this] { return is_checked(multiple_lines); });
        multiple_lines = check("multiple_weld_lines").label("Use Multiple Weld Lines:", "استفاده از چندین خط جوش:");
    };
    // The tension window asks for the lines before the electrode.
    if (words.tension) {
        declare_lines();
        declare_electrode();
    } else {
        declare_electrode();
        declare_lines();
    }
    refuse("invalid_input", RefusalShows::BoxAndRow);
    build();
    if (words.description) {
        description_ = new QLabel(left_panel);
        description_->setObjectName("description_label");
        description_->setWordWrap(true);
        left_grid->addWidget(description_, 0, 0, 1, 2);  // the rows kept free above the fields
        text_by_key(description_, "description_label");
        show_state_texts();
    }
}

void WeldLineWindow::check_at_calculate(const Inputs& in) const
{
    // Only the moment source in use is tested: with the manual box off, a negative M left in its
    // field does not cause a refusal.
    const bool moment_ok = in[manual_moment] ? in[M] >= 0.0 : in[lever] >= 0.0;
    const double lines = in[multiple_lines] ? in[n] : 1.0;
    // Written as a negated conjunction so that a NaN is refused too, since each comparison with
    // NaN is false.
    if (!(lines >= 1.0 && in[a] > 0.0 && in[L] > 0.0 && in[P] >= 0.0 && moment_ok))
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

std::vector<ResultRow> WeldLineWindow::compute(const Inputs& in)
{
    core::WeldLineInput w;
    w.a = in[a];
    w.L = in[L];
    w.P = in[P];
    w.manual_moment = in[manual_moment];
    // The source not in use is set to zero, so a value left in its field does not reach the
    // calculation. The manual_moment flag tells the core which of the two counts.
    w.lever = w.manual_moment ? 0.0 : in[lever];
    w.M = w.manual_moment ? in[M] : 0.0;
    w.plate = {in[thickness], in[ignore_thickness]};
    // With the box off, n is 1 whatever its field holds, the same rule as in check_at_calculate.
    w.n = in[multiple_lines] ? in[n] : 1.0;
    w.fue = fue_choice(in[use_custom_fue], in[electrode], in[custom_fue]);
    const core::WeldLineResult r =
        words_.tension ? core::weld_line_tension_bending(w) : core::weld_line_shear_bending(w);
    return weld_line_rows(r, words_.tension, in[multiple_lines]);
}

}  // namespace kelvaron::calc::welded::connection_welded
