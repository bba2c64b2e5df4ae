/*
 * Turns six typed loads and the chosen structural systems into a table of factored load
 * combinations, each beside the expression that gives it. The constructor declares the texts and
 * fields, then builds the window. On calculation, check_at_calculate screens the typed texts,
 * factors turns the selectors into overstrength factors, and compute hands loads and factors to
 * the core function and lays out its result as rows. The text helpers read loads, signs and
 * factors back from that same result, so an expression and the value beside it share one source.
 */
#include "calculators/seismic/load_combination/LoadCombination.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/common/rule_error.h"
#include "framework/registry.h"

namespace kelvaron::calc::seismic::load_combination::load_combination {

namespace core = ::kelvaron::seismic;
using namespace kelvaron::ui;

namespace {

WindowConfig combination_config()
{
    WindowConfig c;
    c.folder_path = "SeismicChapter/Load Combination";
    c.start_language = "en";
    c.language_row = false;
    c.geometry = QRect(250, 50, 1000, 750);
    c.ending = WindowEnding::NotShown;
    c.flow = Flow::HeldTable;
    c.save_follows_result = true;  // a failure drops the held result and with it "Save to Excel"
    c.refusal_keeps_table = true;  // negative D, L, S: the box only
    c.save.no_result_critical = false;
    c.save.title_en = "Save Excel File";
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    c.layout.frame = Frame::TwoPanels;
    c.layout.tab_page = false;
    c.layout.panel_widths = {380, 560};
    c.layout.panel_stretch = {0, 1};  // the room goes to the calculation texts
    c.layout.row_height = 30;
    c.layout.vertical_spacing = 4;
    c.layout.fit_columns = {0, 1, 2, 3};
    c.layout.sized_rows = 12;
    c.layout.stretch_below_fields = true;
    c.layout.column_widths = {100, 100, 50, 300};
    c.layout.table_width = 0;
    c.layout.initial_rows = 1;
    return c;
}

// These labels are also lookup keys: factors() sends the selected text to the core as it stands,
// so changing a character here, the Ω included, changes what the core is asked to recognise.
const QStringList& system_labels()
{
    static const QStringList labels{"Steel Moment Frame (\u03A90=3)", "Steel Braced Frame (\u03A90=2)",
                                    "Dual/Combined System (\u03A90=2.5)"};
    return labels;
}

// Loads and factors get a precision of their own here, while combination_row leaves num() at its
// default, so working out a printed expression by hand can differ from the Value column in the
// last digits.
QString load(double v) { return CalculatorWindow::num(v, 2); }
QString factor(double v) { return CalculatorWindow::num(v, 1); }
// Zero counts as plus. The sign belongs to the combination, not to the load: a negative Ex keeps
// its own minus sign after the operator.
QString sign(int s) { return s < 0 ? " - " : " + "; }

// ± 1.0 * Ex * Ω0x ± 0.3 * Ey * Ω0y with X primary, ± 0.3 * Ex * Ω0x ± 1.0 *
// Ey * Ω0y with Y primary.
QString earthquake_terms(const core::OrthogonalCombinations& r, const core::Combination& c)
{
    const auto& l = r.loads;
    // The factors follow the primary direction of the single combination, which lets one function
    // write the X-primary and the Y-primary sets alike.
    const core::DirectionFactors f = core::direction_factors(c.primary);
    return sign(c.signs.ex) + factor(f.ex) + " * " + load(l.Ex) + " * " + factor(r.omega.x) + sign(c.signs.ey) +
           factor(f.ey) + " * " + load(l.Ey) + " * " + factor(r.omega.y);
}

// 1.2 * D + L ± Ex and Ey terms ± Ev + 0.2 * S
QString a_text(const core::OrthogonalCombinations& r, const core::Combination& c)
{
    const auto& l = r.loads;
    return "1.2 * " + load(l.D) + " + " + load(l.L) + earthquake_terms(r, c) + sign(c.signs.ev) + load(l.Ev) +
           " + 0.2 * " + load(l.S);
}

// 0.9 * D ± Ex and Ey terms ± Ev
QString b_text(const core::OrthogonalCombinations& r, const core::Combination& c)
{
    const auto& l = r.loads;
    return "0.9 * " + load(l.D) + earthquake_terms(r, c) + sign(c.signs.ev) + load(l.Ev);
}

ResultRow combination_row(const QString& name, double value, const QString& calculation)
{
    return plain_row({name, CalculatorWindow::num(value), "kN", calculation});
}

}  // namespace

LoadCombination::LoadCombination() : CalculatorWindow(combination_config())
{
    // Texts are stored for "en" alone, which suffices because the config starts in that language
    // and has no language row. A {} is a slot for a value, as factors() fills it with the unknown
    // label.
    auto en = [this](const QString& key, const TextTable::Value& v) { texts.set("en", key, v); };
    en("window_title", QString("Load Combination per MBH10-1401"));
    en("table_headers", QStringList{"Combination", "Value", "Unit", "Calculation"});
    en("error_negative_loads", QString("Please enter non-negative values for D, L, S."));
    en("error_no_data", QString("Please perform calculations first."));
    en("save_success", QString("Results saved to {}."));
    en("save_error", QString("Error saving file: {}"));
    en("error_unknown_system", QString("unknown structural system \"{}\""));

    // The order is binding: with_overstrength() takes index 0 to mean that Ω0 applies.
    const QStringList types{"With \u03A90", "Without \u03A90"};
    earthquake_type = option("earthquake_type").label("Earthquake Type:", "Earthquake Type:").items(types, types);
    same_system = check("same_system")
                      .label("Same Structural System in X and Y", "Same Structural System in X and Y")
                      .caption_on_box()
                      .checked()
                      .visible_when([this] { return with_overstrength(); });
    system_x = option("system_x")
                   .label("Structural System Type:", "Structural System Type:")
                   .items(system_labels(), system_labels())
                   .visible_when([this] { return with_overstrength(); });
    // factors() reads this selector even while it is hidden and passes same_system along with it,
    // so the core can tell whether the Y choice counts.
    system_y = option("system_y")
                   .label("", "")
                   .items(system_labels(), system_labels())
                   .visible_when([this] { return with_overstrength() && !is_checked(same_system); });
    // The gravity loads share one error text. The three earthquake loads below carry no such rule
    // and may be negative.
    D = number("D").label("Dead Load D (kN):", "Dead Load D (kN):").non_negative("error_negative_loads");
    L = number("L").label("Live Load L (kN):", "Live Load L (kN):").non_negative("error_negative_loads");
    S = number("S").label("Snow Load S (kN):", "Snow Load S (kN):").non_negative("error_negative_loads");
    Ex = number("Ex").label("Earthquake Load Ex (kN):", "Earthquake Load Ex (kN):");
    Ey = number("Ey").label("Earthquake Load Ey (kN):", "Earthquake Load Ey (kN):");
    Ev = number("Ev").label("Vertical Earthquake Load Ev (kN):", "Vertical Earthquake Load Ev (kN):");
    build();
    // "Structural System Type:", or "... (X):" while the Y selector shows.
    text_by_state(labels["system_x"], [this] {
        return with_overstrength() && !is_checked(same_system) ? "Structural System Type (X):"
                                                              : "Structural System Type:";
    });
    show_state_texts();
    update_calculate_button();
}

bool LoadCombination::with_overstrength() const { return index(earthquake_type) == 0; }

void LoadCombination::check_at_calculate(const Inputs& in) const
{
    // A text that is no number fails as a calculation error, before the
    // refusal of negative gravity loads.
    for (NumberField f : {D, L, S, Ex, Ey, Ev}) {
        // The fields are tried in the listed order and the first unreadable one ends the check, so
        // a failure names one field even if several are wrong.
        if (!in.readable(f))
            throw CalculationError(unreadable_text(f));
    }
    CalculatorWindow::check_at_calculate(in);
}

core::Overstrength LoadCombination::factors() const
{
    // Both byte arrays must stay alive until the core call returns, because the selection holds
    // string views into them. Calling toUtf8() directly in the assignments below would leave views
    // of destroyed temporaries.
    const QByteArray x = combo(system_x)->currentText().toUtf8();
    const QByteArray y = combo(system_y)->currentText().toUtf8();
    core::OverstrengthSelection s;
    s.earthquake = with_overstrength() ? core::EarthquakeType::WithOverstrength
                                       : core::EarthquakeType::WithoutOverstrength;
    s.same_system = is_checked(same_system);
    s.system_x = std::string_view(x.constData(), static_cast<std::size_t>(x.size()));
    s.system_y = std::string_view(y.constData(), static_cast<std::size_t>(y.size()));
    try {
        // This window knows only its three systems: any other label fails.
        return core::overstrength_factors(s, core::OverstrengthLookup{});
    } catch (const RuleError& e) {
        // The first value of the error tells the direction: non-zero means Y, while zero or no
        // value at all means X. The message then quotes the label of that direction.
        const bool is_y = !e.values().empty() && e.values().front() != 0.0;
        throw CalculationError(fill(t("error_unknown_system"), QString::fromUtf8(is_y ? y : x)));
    }
}

std::vector<ResultRow> LoadCombination::compute(const Inputs& in)
{
    // The values are placed by position and are all doubles, so the compiler would not notice two
    // of them swapped.
    const core::SeismicLoads loads{in[D], in[L], in[S], in[Ex], in[Ey], in[Ev]};
    // Both orthogonal cases: a1..a8 and b1..b8 with X primary, a9..a16 and
    // b9..b16 with Y primary; the extremes run over both.
    const core::OrthogonalCombinations r = core::calculate_orthogonal_load_combinations(loads, factors());
    std::vector<ResultRow> rows;
    // c.k counts from 1 within its set and first shifts it: in the Y-primary set first is 9, so k
    // = 3 gives 9 + 3 - 1, the row a11.
    const auto add_set = [&](const char* letter, const std::vector<core::Combination>& set, int first, bool a) {
        for (const auto& c : set)
            rows.push_back(combination_row(QString("%1%2").arg(letter).arg(first + c.k - 1), c.value,
                                           a ? a_text(r, c) : b_text(r, c)));
    };
    // The size of a_x numbers all four sets, which relies on their being equally long. With n = 8
    // the second sets start at 9 and the ranges below end at 16.
    const int n = static_cast<int>(r.a_x.size());
    add_set("a", r.a_x, 1, true);
    add_set("a", r.a_y, n + 1, true);
    add_set("b", r.b_x, 1, false);
    add_set("b", r.b_y, n + 1, false);
    const QString last = QString::number(2 * n);
    rows.push_back(combination_row("min(a)", r.a_extremes.min, "min(a1:a" + last + ")"));
    rows.push_back(combination_row("max(a)", r.a_extremes.max, "max(a1:a" + last + ")"));
    rows.push_back(combination_row("min(b)", r.b_extremes.min, "min(b1:b" + last + ")"));
    rows.push_back(combination_row("max(b)", r.b_extremes.max, "max(b1:b" + last + ")"));
    // The last two rows run over both letters: the label a1:b16 stands for a1 to a16 together with
    // b1 to b16.
    rows.push_back(combination_row("min", r.all.min, "min(a1:b" + last + ")"));
    rows.push_back(combination_row("max", r.all.max, "max(a1:b" + last + ")"));
    return rows;
}

}  // namespace kelvaron::calc::seismic::load_combination::load_combination

KELVARON_REGISTER_WINDOW("SeismicChapter/Load Combination", "LoadCombination", "LoadCombination",
                         kelvaron::calc::seismic::load_combination::load_combination::LoadCombination)
