/*
 * Computes the bending strength of a composite beam and returns it as matching lists of row names
 * and formatted values, with no window code. calculate_effective_width_and_mn first checks the
 * inputs, then calls the library, then picks one of eight row lists according to the options. Both
 * names and values are produced from the row numbers in that list, which keeps them aligned.
 * Failures come back as a key in the error field, and error_text turns a key into a message.
 */
#include "calculators/composite/composite_section/CompositeSectionCalculator2.h"

#include <optional>
#include <vector>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/composite/composite_section.h"

namespace kelvaron::calc::composite::composite_section::composite_section_calculator2 {

namespace cs = kelvaron::composite;

namespace {

// Row names by number (1 to 32), English and Persian.
const char* const kRowsEn[] = {
    "Section Type", "Effective Width Mode", "Span Length (mm)", "Beam Spacing (mm)", "Beam Spacing Left (mm)",
    "Beam Spacing Right (mm)", "Slab Edge Distance (mm)", "Effective Width (mm)", "Effective Width Each Side (mm)",
    "Effective Width Left (mm)", "Effective Width Right (mm)", "Total Effective Width (mm)", "Concrete f'c (MPa)",
    "Steel Fy (MPa)", "Steel Area As (mm²)", "Beam Depth d (mm)", "Flange Width bf (mm)", "Flange Thickness tf (mm)",
    "Top Flange Width bf,t (mm)", "Top Flange Thickness tf,t (mm)", "Bottom Flange Width bf,b (mm)",
    "Bottom Flange Thickness tf,b (mm)", "Web Thickness tw (mm)", "Slab Thickness ts (mm)", "Web Height h (mm)",
    "h/tw Ratio", "Compactness Limit", "Web Compactness", "PNA Location", "Depth to PNA (mm)",
    "Depth of Compression Block a (mm)", "Nominal Moment Mn (kN.m)"};
// Must match the English table entry by entry, since one number selects from both. Row numbers
// start at 1 and the arrays at 0, so row 32, the moment, is entry 31.
const char* const kRowsFa[] = {
    "نوع مقطع", "حالت عرض موثر", "طول دهانه (mm)", "فاصله تیرها (mm)", "فاصله تیر سمت چپ (mm)",
    "فاصله تیر سمت راست (mm)", "فاصله لبه دال (mm)", "عرض موثر (mm)", "عرض موثر هر طرف (mm)",
    "عرض موثر سمت چپ (mm)", "عرض موثر سمت راست (mm)", "عرض موثر کل (mm)", "مقاومت فشاری بتن (MPa)",
    "تنش تسلیم فولاد (MPa)", "مساحت فولاد As (mm²)", "عمق تیر d (mm)", "عرض بال bf (mm)", "ضخامت بال tf (mm)",
    "عرض بال بالایی bf,t (mm)", "ضخامت بال بالایی tf,t (mm)", "عرض بال پایینی bf,b (mm)",
    "ضخامت بال پایینی tf,b (mm)", "ضخامت جان tw (mm)", "ضخامت دال ts (mm)", "ارتفاع جان h (mm)", "نسبت h/tw",
    "حد فشردگی", "فشردگی جان", "موقعیت محور خنثی", "فاصله تا محور خنثی (mm)", "عمق ناحیه فشاری a (mm)",
    "لنگر نامی Mn (kN.m)"};

// Both ends are included: span_rows(23, 32) gives ten numbers. It is empty when from is greater
// than to.
std::vector<int> span_rows(int from, int to)
{
    std::vector<int> r;
    for (int i = from; i <= to; ++i) r.push_back(i);
    return r;
}

// Takes the first list by value, because the copy is extended and returned while the caller's list
// stays as it was.
std::vector<int> join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The eight row lists by row number.
const QMap<QString, std::vector<int>>& row_numbers()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const QMap<QString, std::vector<int>> lists = [] {
        // A symmetric section shows one flange pair, rows 17 and 18, and skips 19 to 22; an
        // asymmetric one does the reverse. From row 23 on both are the same, giving tails of 12
        // and 14 rows.
        const auto sym = join({17, 18}, span_rows(23, 32));
        const auto asym = span_rows(19, 32);
        QMap<QString, std::vector<int>> m;
        // Unequal spacing needs rows 5 and 6 for the two spacings and 10 and 11 for the two
        // widths. With the symmetric tail this makes 12 + 12 = 24 rows.
        m["param_names_auto_internal_unequal_sym"] = join({1, 2, 3, 5, 6, 10, 11, 12, 13, 14, 15, 16}, sym);
        m["param_names_auto_internal_unequal_asym"] = join({1, 2, 3, 5, 6, 10, 11, 12, 13, 14, 15, 16}, asym);
        // Equal spacing folds each of those pairs into one row: 4 for the spacing and 9 for the
        // width of each side.
        m["param_names_auto_internal_sym"] = join({1, 2, 3, 4, 9, 12, 13, 14, 15, 16}, sym);
        m["param_names_auto_internal_asym"] = join({1, 2, 3, 4, 9, 12, 13, 14, 15, 16}, asym);
        // An edge beam adds the slab edge distance, row 7, and shows its width as row 8.
        m["param_names_auto_edge_sym"] = join({1, 2, 3, 4, 7, 8, 12, 13, 14, 15, 16}, sym);
        m["param_names_auto_edge_asym"] = join({1, 2, 3, 4, 7, 8, 12, 13, 14, 15, 16}, asym);
        // With a typed width there is no span, spacing or side width to show, so row 8 alone gives
        // the width.
        m["param_names_manual_internal_sym"] = join({1, 2, 8, 13, 14, 15, 16}, sym);
        m["param_names_manual_internal_asym"] = join({1, 2, 8, 13, 14, 15, 16}, asym);
        return m;
    }();
    return lists;
}

// Covers exactly the eight keys of row_numbers(). An automatic internal symmetric beam with
// spacings of 3000 and 2500 gives param_names_auto_internal_unequal_sym; with 3000 on both sides
// the word unequal drops out.
QString list_key(const NumericRoutineInput& in, bool unequal)
{
    QString key = "param_names_";
    // The typed width is tested first, so an edge beam with a typed width gets the manual_internal
    // list too.
    if (!in.automatic) key += "manual_internal";
    else if (!in.internal) key += "auto_edge";
    else key += unequal ? "auto_internal_unequal" : "auto_internal";
    return key + (in.symmetric ? "_sym" : "_asym");
}

struct ErrorText {
    const char *key, *en, *fa;
};
// The keys here must match those returned by refusal(). error_web_height is the exception: it
// comes from the library's own check after the inputs have passed.
const ErrorText kErrors[] = {
    {"error_span", "Span Length must be a positive number!", "طول دهانه باید عدد مثبتی باشد!"},
    {"error_beam_spacing_left", "Beam Spacing Left must be a positive number!", "فاصله تیر سمت چپ باید عدد مثبتی باشد!"},
    {"error_beam_spacing_right", "Beam Spacing Right must be a positive number!",
     "فاصله تیر سمت راست باید عدد مثبتی باشد!"},
    {"error_slab_edge", "Slab Edge Distance must be non-negative!", "فاصله لبه دال باید غیر منفی باشد!"},
    {"error_be_manual", "Effective Width must be a positive number!", "عرض موثر باید عدد مثبتی باشد!"},
    {"error_fc", "Concrete f'c must be a positive number!", "مقاومت فشاری بتن باید عدد مثبتی باشد!"},
    {"error_fy", "Steel Fy must be a positive number!", "تنش تسلیم فولاد باید عدد مثبتی باشد!"},
    {"error_d", "Beam Depth d must be a positive number!", "عمق تیر باید عدد مثبتی باشد!"},
    {"error_bf", "Flange Width bf must be a positive number!", "عرض بال باید عدد مثبتی باشد!"},
    {"error_tf", "Flange Thickness tf must be a positive number!", "ضخامت بال باید عدد مثبتی باشد!"},
    {"error_bft", "Top Flange Width bf,t must be a positive number!", "عرض بال بالایی باید عدد مثبتی باشد!"},
    {"error_tft", "Top Flange Thickness tf,t must be a positive number!", "ضخامت بال بالایی باید عدد مثبتی باشد!"},
    {"error_bfb", "Bottom Flange Width bf,b must be a positive number!", "عرض بال پایینی باید عدد مثبتی باشد!"},
    {"error_tfb", "Bottom Flange Thickness tf,b must be a positive number!",
     "ضخامت بال پایینی باید عدد مثبتی باشد!"},
    {"error_tw", "Web Thickness tw must be a positive number!", "ضخامت جان باید عدد مثبتی باشد!"},
    {"error_ts", "Slab Thickness ts must be a positive number!", "ضخامت دال باید عدد مثبتی باشد!"},
    {"error_web_height", "The flanges take the whole depth d: no web is left!",
     "ضخامت بال\u200cها تمام عمق d را می\u200cگیرد: جانی نمی\u200cماند!"},
};

// The first refused input's key, in the routine's order, or empty.
QString refusal(const NumericRoutineInput& in)
{
    // Stated as "not positive", so that whatever is_positive refuses counts as bad.
    const auto bad = [](double v) { return !is_positive(v); };
    if (in.automatic) {
        if (bad(in.L)) return "error_span";
        if (bad(in.s1)) return "error_beam_spacing_left";
        if (in.internal && bad(in.s2)) return "error_beam_spacing_right";
        // Zero is allowed here, unlike the other lengths: the slab may end at the beam. Writing
        // the test as not >= 0 also refuses NaN, which a plain < 0 would let pass.
        if (!in.internal && !(in.edge_dist >= 0.0)) return "error_slab_edge";
    } else if (bad(in.be_manual)) {
        return "error_be_manual";
    }
    if (bad(in.fc)) return "error_fc";
    if (bad(in.fy)) return "error_fy";
    if (bad(in.d)) return "error_d";
    // Only the flange sizes of the chosen shape are checked, so leftovers in the other group do
    // not block the calculation.
    if (in.symmetric) {
        if (bad(in.bf)) return "error_bf";
        if (bad(in.tf)) return "error_tf";
    } else {
        if (bad(in.bft)) return "error_bft";
        if (bad(in.tft)) return "error_tft";
        if (bad(in.bfb)) return "error_bfb";
        if (bad(in.tfb)) return "error_tfb";
    }
    if (bad(in.tw)) return "error_tw";
    if (bad(in.ts)) return "error_ts";
    return {};
}

QString number_text(double v) { return QString::fromStdString(format_fixed(v, 2)); }
// A missing value becomes a dash, so its row stays in the table and the lists keep their length.
QString number_text(const std::optional<double>& v) { return v ? number_text(*v) : QString("-"); }

// The elastic result has priority. When there is none, m.plastic is dereferenced without a test,
// so the caller must pass a moment that holds one of the two.
QString axis_text(const cs::SectionMoment& m, bool symmetric, bool en)
{
    if (m.elastic)
        return m.elastic->axis == cs::ElasticAxis::InSlab
                   ? (en ? "In Concrete Slab (Elastic)" : "در دال بتنی (الاستیک)")
                   : (en ? "In Steel Section (Elastic)" : "در مقطع فولادی (الاستیک)");
    switch (m.plastic->axis) {
    case cs::PlasticAxis::InSlab: return en ? "In Concrete Slab" : "در دال بتنی";
    case cs::PlasticAxis::InTopFlange:
        // The two flanges of a symmetric section share one size, and the top one is called just
        // the steel flange; an asymmetric section names it as the top flange.
        if (symmetric) return en ? "In Steel Flange" : "در بال فولادی";
        return en ? "In Top Steel Flange" : "در بال بالایی فولادی";
    case cs::PlasticAxis::InWeb: return en ? "In Steel Web" : "در جان فولادی";
    case cs::PlasticAxis::InBottomFlange: return en ? "In Bottom Steel Flange" : "در بال پایینی فولادی";
    }
    return "-";
}

}  // namespace

// Any language other than "en" gets the Persian text. An unknown key is returned unchanged, so a
// library code without an entry here still reaches the user.
QString error_text(const QString& key, const QString& language)
{
    for (const ErrorText& e : kErrors)
        if (key == e.key) return language == "en" ? e.en : e.fa;
    return key;
}

// On failure the error field is set and the row lists, names and values are empty, so callers
// should look at error first. Refused inputs return before the option flags are set; a rule error
// returns with them set.
NumericRoutineResult calculate_effective_width_and_mn(const NumericRoutineInput& in)
{
    NumericRoutineResult r;
    r.error = refusal(in);
    if (!r.error.isEmpty()) return r;
    r.section_type = in.symmetric;
    r.be_mode = in.automatic;
    r.beam_type = in.internal;
    // An exact comparison, so 3000 and 3000.01 count as unequal. It is set for edge beams and
    // typed widths too, where list_key does not use it.
    r.unequal_spacing = in.s1 != in.s2;
    // Row names are Persian unless the language is "en", while option values are English unless it
    // is "fa". The two agree for these two languages; any other value would mix them.
    const bool rows_en = in.language == "en";
    const bool options_fa = in.language == "fa";
    // All eight lists are filled in the chosen language, not just the one this case needs.
    for (auto it = row_numbers().begin(); it != row_numbers().end(); ++it) {
        QStringList names;
        for (int n : it.value()) names << (rows_en ? kRowsEn[n - 1] : kRowsFa[n - 1]);
        r.row_lists[it.key()] = names;
    }

    cs::CompositeBeamInput c;
    c.width.mode = in.automatic ? cs::WidthMode::Automatic : cs::WidthMode::Typed;
    c.width.beam = in.internal ? cs::BeamPosition::Internal : cs::BeamPosition::Edge;
    // A beam at the slab edge keeps the slab toward its adjacent beam.
    c.width.edge_rule = cs::EdgeRule::TwoSided;
    c.width.L = in.L;
    c.width.s1 = in.s1;
    // The second spacing is handed over just for an automatic internal beam, the same case in
    // which refusal() has checked it.
    if (in.automatic && in.internal) c.width.s2 = in.s2;
    c.width.edge = in.edge_dist;
    c.width.be_typed = in.be_manual;
    // Filled by position, with both flange groups included; the shape tells which one is meant.
    c.plates = {in.symmetric ? cs::ISectionShape::Symmetric : cs::ISectionShape::Asymmetric,
                in.d, in.tw, in.bf, in.tf, in.bft, in.tft, in.bfb, in.tfb};
    c.fc = in.fc;
    c.Fy = in.fy;
    c.ts = in.ts;
    cs::NumericCompositeResult n;
    // Catches rule errors alone; other exceptions pass on to the caller.
    try {
        n = cs::composite_beam_moment_numeric(c);
    } catch (const RuleError& e) {
        // One library code is renamed to the key used in kErrors; others are passed through as
        // they are. Flanges of 150 and 150 in a depth of 300 leave no web and lead to
        // error_web_height.
        r.error = e.code() == "web_height_not_positive" ? "error_web_height" : QString::fromStdString(e.code());
        r.row_lists.clear();
        return r;
    }
    const cs::SlabWidth& w = n.beam.width;
    const cs::SectionMoment& m = n.beam.moment;

    // Each value by its row number, so the values follow the case's list.
    const auto value = [&](int row) -> QString {
        // Rows that differ only in name share a value: 4 and 5 both show s1, 8 and 12 the total
        // width, 9 and 10 the first side.
        switch (row) {
        case 1:
            return in.symmetric ? (options_fa ? "مقطع I متقارن" : "Symmetric I-Section")
                                : (options_fa ? "مقطع I نامتقارن" : "Asymmetric I-Section");
        case 2: return in.automatic ? (options_fa ? "خودکار" : "Automatic") : (options_fa ? "دستی" : "Manual");
        case 3: return number_text(in.L);
        case 4: case 5: return number_text(in.s1);
        case 6: return number_text(in.s2);
        case 7: return number_text(in.edge_dist);
        case 8: case 12: return number_text(w.be);
        case 9: case 10: return number_text(w.side1);
        case 11: return number_text(w.side2);
        case 13: return number_text(in.fc);
        case 14: return number_text(in.fy);
        // The steel area belongs to the results here, as this routine takes plate sizes and no
        // typed area.
        case 15: return number_text(m.As);
        case 16: return number_text(in.d);
        case 17: return number_text(in.bf);
        case 18: return number_text(in.tf);
        case 19: return number_text(in.bft);
        case 20: return number_text(in.tft);
        case 21: return number_text(in.bfb);
        case 22: return number_text(in.tfb);
        case 23: return number_text(in.tw);
        case 24: return number_text(in.ts);
        case 25: return number_text(m.h);
        case 26: return number_text(m.h_tw);
        case 27: return number_text(m.compact_limit);
        // Follows the row-name language and not the option-value language, as does the axis text
        // below.
        case 28: return m.compact ? (rows_en ? "Compact" : "فشرده") : (rows_en ? "Non-Compact" : "غیر فشرده");
        case 29: return axis_text(m, in.symmetric, rows_en);
        case 30: return number_text(n.axis_depth);
        case 31: return number_text(n.block_depth);
        case 32: return number_text(m.Mn);
        }
        return "-";
    };
    const QString key = list_key(in, r.unequal_spacing);
    // Names and values are both read from the list of this key, in the same order, so entry i of
    // one belongs to entry i of the other.
    r.row_names = r.row_lists[key];
    for (int row : row_numbers()[key]) r.values << value(row);
    return r;
}

}  // namespace kelvaron::calc::composite::composite_section::composite_section_calculator2
