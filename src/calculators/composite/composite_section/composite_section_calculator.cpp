/*
 * Collects a steel I-section, a slab and a width choice, gets the nominal moment from one call to
 * composite_beam_moment, and spreads the result over table rows. The constructor fills the text
 * table, declares the options before the fields whose visibility depends on them, calls build(),
 * and then adds its own handler to the Clear button. In compute() the result holds either a
 * plastic or an elastic part; axis_text() and the closing rows branch on which one is set. The
 * option tests such as symmetric() and automatic() steer both the input handed over and the rows
 * listed.
 */
#include "calculators/composite/composite_section/composite_section_calculator.h"

#include <QPushButton>
#include <optional>

#include "core/common/rule_error.h"
#include "core/composite/composite_section.h"
#include "calculators/composite/composite_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::composite::composite_section::composite_section_calculator {

using namespace kelvaron::ui;
namespace cs = kelvaron::composite;

namespace {

// Starts from the shared held-table settings and changes just the tab page, so an edit to
// held_table_config() reaches this window as well.
WindowConfig section_config()
{
    WindowConfig c = calc::composite::held_table_config("composite section");
    c.layout.tab_page = true;
    return c;
}

void add_texts(TextTable& t)
{
    calc::composite::add_held_table_texts(t);
    t.add("window_title", "Composite Section Calculator", "محاسبه\u200cگر مقطع مرکب");
    t.add("results_label", "Results:", "نتایج:");
    // The rule's refusals, in English in both languages, named by the
    // argument as the calculation knows it.
    const std::pair<const char*, const char*> refusals[] = {
        {"fc_not_positive", "fc must be positive!"},
        {"fy_not_positive", "Fy must be positive!"},
        {"d_not_positive", "d must be positive!"},
        {"tw_not_positive", "tw must be positive!"},
        {"ts_not_positive", "ts must be positive!"},
        {"span_not_positive", "L must be positive!"},
        {"spacing_not_positive", "s1 must be positive!"},
        {"spacing_right_not_positive", "s2 must be positive!"},
        {"edge_distance_negative", "edgeDist must be non-negative!"},
        {"typed_width_not_positive", "be_manual must be positive!"},
        {"bf_not_positive", "bf must be positive!"},
        {"tf_not_positive", "tf must be positive!"},
        {"bft_not_positive", "bft must be positive!"},
        {"tft_not_positive", "tft must be positive!"},
        {"bfb_not_positive", "bfb must be positive!"},
        {"tfb_not_positive", "tfb must be positive!"},
        {"web_height_not_positive", "The flanges take the whole depth d: no web is left!"},
    };
    // Each key gets the prefix "error_", so "fc_not_positive" is stored as
    // "error_fc_not_positive"; the same English text fills both language slots.
    for (const auto& r : refusals) t.add(QString("error_") + r.first, r.second, r.second);
}

// Tests whether a value is present, not whether it is nonzero: a computed 0 is still shown as a
// quantity, and an empty optional becomes the not-applicable cell.
RowValue maybe(const std::optional<double>& v) { return v ? quantity(*v) : not_applicable(); }

// The elastic part is looked at first and tells slab from steel only, while the plastic part names
// the plate that holds the axis.
RowValue axis_text(const cs::SectionMoment& m, bool symmetric)
{
    if (m.elastic)
        return m.elastic->axis == cs::ElasticAxis::InSlab
                   ? state_text("In Concrete Slab (Elastic)", "در دال بتنی (الاستیک)")
                   : state_text("In Steel Section (Elastic)", "در مقطع فولادی (الاستیک)");
    // Reads m.plastic without a check, so a result with no elastic part must carry a plastic one.
    switch (m.plastic->axis) {
    case cs::PlasticAxis::InSlab: return state_text("In Concrete Slab", "در دال بتنی");
    case cs::PlasticAxis::InTopFlange:
        // A symmetric section has one flange size and its fields say just "Flange", so the text
        // names no top flange there.
        return symmetric ? state_text("In Steel Flange", "در بال فولادی")
                         : state_text("In Top Steel Flange", "در بال بالایی فولادی");
    case cs::PlasticAxis::InWeb: return state_text("In Steel Web", "در جان فولادی");
    case cs::PlasticAxis::InBottomFlange: return state_text("In Bottom Steel Flange", "در بال پایینی فولادی");
    }
    // Reached only by an axis value outside the four cases; it gives the function a return on
    // every path.
    return not_applicable();
}

}  // namespace

CompositeSectionCalculator::CompositeSectionCalculator() : SlabWidthWindow(section_config(), "beam_spacing_left")
{
    add_texts(texts);
    // Declared ahead of the flange fields, because their visibility conditions call symmetric(),
    // which reads this option.
    section_type = option("section_type").label("Section Type:", "نوع مقطع:")
                       .items({"Symmetric I-Section", "Asymmetric I-Section"}, {"مقطع I متقارن", "مقطع I نامتقارن"});
    declare_width_options();
    // Every line field reads 0 when empty, and so fails its rule.
    declare_width_fields(EdgeRow::Last);
    fc = positive_field("fc", "Concrete f'c (MPa):", "مقاومت فشاری بتن (MPa):");
    fy = positive_field("fy", "Steel Fy (MPa):", "تنش تسلیم فولاد (MPa):");
    d = positive_field("d", "Beam Depth d (mm):", "عمق تیر d (mm):");
    // The two flange sets have opposite conditions: bf and tf for a symmetric section, the four
    // top and bottom sizes otherwise. The lambdas ask symmetric() each time they run, so they
    // follow the option as it changes.
    bf = positive_field("bf", "Flange Width bf (mm):", "عرض بال bf (mm):", [this] { return symmetric(); });
    tf = positive_field("tf", "Flange Thickness tf (mm):", "ضخامت بال tf (mm):", [this] { return symmetric(); });
    bft = positive_field("bft", "Top Flange Width bf,t (mm):", "عرض بال بالا bf,t (mm):",
                         [this] { return !symmetric(); });
    tft = positive_field("tft", "Top Flange Thickness tf,t (mm):", "ضخامت بال بالا tf,t (mm):",
                         [this] { return !symmetric(); });
    bfb = positive_field("bfb", "Bottom Flange Width bf,b (mm):", "عرض بال پایین bf,b (mm):",
                         [this] { return !symmetric(); });
    tfb = positive_field("tfb", "Bottom Flange Thickness tf,b (mm):", "ضخامت بال پایین tf,b (mm):",
                         [this] { return !symmetric(); });
    tw = positive_field("tw", "Web Thickness tw (mm):", "ضخامت جان tw (mm):");
    ts = positive_field("ts", "Slab Thickness ts (mm):", "ضخامت دال ts (mm):");
    // The table and the held rows stay; the box says why.
    refuse("", RefusalShows::BoxOnly);
    build();

    // "Clear" leaves every line field at "0".
    connect(clear_button, &QPushButton::clicked, this, [this] { set_all_fields_to_zero(); });
    follow_spacing_label();
    update_section_fields();

    calc::composite::fill_most_of_screen(*this);
}

std::vector<ResultRow> CompositeSectionCalculator::compute(const Inputs& in)
{
    cs::CompositeBeamInput c;
    c.width = width_input(in);
    // Filled by position: shape, d, tw, then the flange sizes. The sizes are all plain numbers, so
    // a swapped pair would compile and give a wrong moment. All six flange sizes go in whatever
    // the shape.
    c.plates = {symmetric() ? cs::ISectionShape::Symmetric : cs::ISectionShape::Asymmetric,
                in[d], in[tw], in[bf], in[tf], in[bft], in[tft], in[bfb], in[tfb]};
    c.fc = in[fc];
    c.Fy = in[fy];
    c.ts = in[ts];

    const cs::CompositeBeamResult r = cs::composite_beam_moment(c);

    // The row names and option values are English on the screen in both
    // languages; a save writes them in the language of the moment.
    std::vector<ResultRow> rows;
    const auto add = [&rows](const QString& en, const QString& fa, const RowValue& value) {
        rows.push_back(calc::composite::english_row(en, fa, value));
    };
    const cs::SlabWidth& w = r.width;
    const cs::SectionMoment& m = r.moment;
    add("Section Type", "نوع مقطع", symmetric() ? state_text("Symmetric I-Section", "مقطع I متقارن") : state_text("Asymmetric I-Section", "مقطع I نامتقارن"));
    add("Effective Width Mode", "حالت عرض مؤثر", automatic() ? state_text("Automatic", "خودکار") : state_text("Manual", "دستی"));
    // With a typed width the span and spacings play no part in the listing, so these rows are left
    // out.
    if (automatic()) {
        add("Span Length (L, mm)", "طول دهانه (L, mm)", quantity(in[span]));
        add("Beam Spacing (s, mm)", "فاصله تیرها (s, mm)", quantity(in[spacing]));
        // Unequal spacing lists the first spacing twice, as s and as s1: fields of 3000 and 2500
        // give s = 3000, s1 = 3000 and s2 = 2500.
        if (unequal_sides()) {
            add("Beam Spacing Left (s1, mm)", "فاصله تیرها (چپ) (s1, mm)", quantity(in[spacing]));
            add("Beam Spacing Right (s2, mm)", "فاصله تیرها (راست) (s2, mm)", quantity(in[spacing_right]));
        }
        if (!internal()) add("Slab Edge Distance (mm)", "فاصله لبه دال (mm)", quantity(in[edge]));
    }
    // An internal beam shows both sides even when the spacings are equal; an edge beam or a typed
    // width shows the single side1 row.
    if (automatic() && internal()) {
        add("Effective Width Left (be_side1, mm)", "عرض مؤثر سمت چپ (be_side1, mm)", quantity(w.side1));
        add("Effective Width Right (be_side2, mm)", "عرض مؤثر سمت راست (be_side2, mm)", quantity(w.side2));
    } else {
        add("Effective Width per Side (be_side, mm)", "عرض مؤثر یک\u200cطرفه (be_side, mm)", quantity(w.side1));
    }
    add("Total Effective Width (be, mm)", "عرض مؤثر کل (be, mm)", quantity(w.be));
    add("Concrete f'c (MPa)", "مقاومت فشاری بتن f'c (MPa)", quantity(in[fc]));
    add("Steel Fy (MPa)", "تنش تسلیم فولاد Fy (MPa)", quantity(in[fy]));
    add("Steel Area As (mm²)", "مساحت فولاد As (mm²)", quantity(m.As));
    add("Beam Depth d (mm)", "عمق تیر d (mm)", quantity(in[d]));
    // The order differs from c.plates above: d is absent and tw comes last, after the flange
    // sizes.
    calc::composite::add_plate_rows(rows, {symmetric(), in[bf], in[tf], in[bft], in[tft], in[bfb], in[tfb], in[tw]});
    add("Slab Thickness ts (mm)", "ضخامت دال ts (mm)", quantity(in[ts]));
    add("Web Height h (mm)", "ارتفاع جان h (mm)", quantity(m.h));
    add("h/tw Ratio", "نسبت h/tw", quantity(m.h_tw));
    add("Compactness Limit", "حد فشردگی", quantity(m.compact_limit));
    add("Web Compactness", "فشردگی جان", m.compact ? state_text("Compact", "فشرده") : state_text("Non-Compact", "غیرفشرده"));
    add("Plastic Neutral Axis", "محور خنثی پلاستیک", axis_text(m, symmetric()));
    // Which of a, Asc, x and ybar a case reports, each as its row names it.
    std::optional<double> a, Asc, x, ybar;
    if (m.plastic) {
        const cs::PlasticMoment& p = *m.plastic;
        const bool in_slab = p.axis == cs::PlasticAxis::InSlab;
        // With the axis in the steel the whole slab is the compression block.
        if (p.a) a = in_slab ? *p.a : in[ts];
        Asc = p.Asc;
        x = p.depth_below_top_steel;
        // Left empty in one plastic case, a symmetric section with the axis in the slab; an
        // asymmetric section reports it wherever the axis lies.
        if (!symmetric() || !in_slab) ybar = p.ybar;
    } else {
        // Relies on the elastic part being set whenever the plastic one is not. The other three
        // values stay empty here and show as not applicable.
        ybar = m.elastic->ct;  // the elastic axis above the underside of the steel
    }
    // These four rows are added in every case, with or without a value, so the end of the table
    // keeps its shape.
    add("Compression Block Depth a (mm)", "عمق ناحیه فشاری a (mm)", maybe(a));
    add("Compressive Steel Area Asc (mm²)", "مساحت فولاد فشاری Asc (mm²)", maybe(Asc));
    add("PNA Distance from Top Steel x (mm)", "فاصله محور خنثی از بالای فولاد x (mm)", maybe(x));
    add("PNA Distance from Bottom ybar (mm)", "فاصله محور خنثی از پایین ybar (mm)", maybe(ybar));
    // No conversion happens here: the moment must already be in kN.m when it arrives.
    add("Nominal Moment Mn (kN.m)", "لنگر اسمی Mn (kN.m)", quantity(m.Mn));
    return rows;
}

}  // namespace kelvaron::calc::composite::composite_section::composite_section_calculator

KELVARON_REGISTER_WINDOW("composite section", "composite_section_calculator", "CompositeSectionCalculator",
                         kelvaron::calc::composite::composite_section::composite_section_calculator::CompositeSectionCalculator)
