/*
 * Asks for the slab width, steel section, stud and deck data, runs the headed stud check and fills
 * a table with a fixed set of rows. The constructor adds the texts, declares the fields, builds
 * the window and only then styles it and writes the row names. compute() takes the width from the
 * base class and gives its rows in the order of kStudNames, with a placeholder where a row does
 * not apply. The table therefore keeps the same rows under all options. A language switch empties
 * the values and leaves the names.
 */
#include "calculators/composite/shear_stud_calculations/ShearStudCalculatorGUI.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "calculators/composite/shear_stud_calculations/stud_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/composite/headed_stud.h"
#include "framework/registry.h"

namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculator_gui {

using namespace kelvaron::ui;
namespace cs = kelvaron::composite;

namespace {

WindowConfig stud_config()
{
    WindowConfig c;
    c.folder_path = "composite section/ShearStudCalculations";
    c.language_items = LanguageItems::PersianEnglish;
    c.font_size = 12;
    c.geometry = QRect(100, 50, 1200, 700);
    c.flow = Flow::NoExport;
    c.clear_button = true;
    c.layout.frame = Frame::TwoPanels;
    c.layout.tab_page = false;
    c.layout.spacing = Spacing::Compact;
    c.layout.panel_widths = {450, 400};
    c.layout.scroll_left_panel = true;
    c.layout.buttons = ButtonPlacement::RowBelow;
    c.layout.compact_row_height = 40;
    c.layout.stretch_below_fields = true;
    c.layout.label_column_width = 150;
    c.layout.field_column_width = 200;
    c.layout.column_widths = {280, 80};
    c.layout.table_width = 0;
    // A refusal of the stud rules shows its box, titled "Error" in both
    // languages; the table keeps what it showed.
    c.error_title_fa = "Error";
    return c;
}

// The position in this list is the row number, and compute() relies on it: its rows take their
// names by index from 0 to 34. A name added, removed or moved here needs the same change in
// compute(), including the fixed index 26 of the stud count.
const char* const kStudNames[][2] = {
    {"Section Input Mode", "حالت ورودی مقطع"},
    {"Section Type", "نوع مقطع"},
    {"Effective Width Mode", "حالت عرض مؤثر"},
    {"Span Length (L, mm)", "طول دهانه (L, mm)"},
    {"Beam Spacing Left (s1, mm)", "فاصله تیرها (چپ) (s1, mm)"},
    {"Beam Spacing Right (s2, mm)", "فاصله تیرها (راست) (s2, mm)"},
    {"Slab Edge Distance (mm)", "فاصله لبه دال (mm)"},
    {"Effective Width per Side (be_side, mm)", "عرض مؤثر یک\u200cطرفه (be_side, mm)"},
    {"Total Effective Width (be, mm)", "عرض مؤثر کل (be, mm)"},
    {"Concrete f'c (MPa)", "مقاومت فشاری بتن f'c (MPa)"},
    {"Concrete Ec (MPa)", "مدول الاستیسیته بتن Ec (MPa)"},
    {"Steel Fy (MPa)", "تنش تسلیم فولاد Fy (MPa)"},
    {"Steel Area As (mm²)", "مساحت فولاد As (mm²)"},
    {"Flange Width bf (mm)", "عرض بال bf (mm)"},
    {"Flange Thickness tf (mm)", "ضخامت بال tf (mm)"},
    {"Top Flange Width bf,t (mm)", "عرض بال بالایی bf,t (mm)"},
    {"Top Flange Thickness tf,t (mm)", "ضخامت بال بالایی tf,t (mm)"},
    {"Bottom Flange Width bf,b (mm)", "عرض بال پایینی bf,b (mm)"},
    {"Bottom Flange Thickness tf,b (mm)", "ضخامت بال پایینی tf,b (mm)"},
    {"Beam Depth d (mm)", "عمق تیر d (mm)"},
    {"Web Thickness tw (mm)", "ضخامت جان tw (mm)"},
    {"Slab Thickness ts (mm)", "ضخامت دال ts (mm)"},
    {"Concrete Area Ac (mm²)", "مساحت بتن Ac (mm²)"},
    {"Stud Area Asa (mm²)", "مساحت برشگیر Asa (mm²)"},
    {"Stud Fu (MPa)", "مقاومت نهایی برشگیر Fu (MPa)"},
    {"Deck Type", "نوع دال"},
    {"Number of Studs (n)", "تعداد برشگیرها (n)"},
    {"Rg Coefficient", "ضریب Rg"},
    {"Rp Coefficient", "ضریب Rp"},
    {"Vu (Concrete Crushing, kN)", "مقاومت برشی (لهیدگی بتن, kN)"},
    {"Vu (Steel Yielding, kN)", "مقاومت برشی (تسلیم فولاد, kN)"},
    {"Required Shear Strength Vu (kN)", "مقاومت برشی مورد نیاز Vu (kN)"},
    {"Nominal Shear Strength per Stud Qn (kN)", "مقاومت برشی اسمی هر برشگیر Qn (kN)"},
    {"Total Shear Strength Vn (kN) = n·Qn", "مقاومت برشی کل Vn (kN) = n·Qn"},
    {"Shear Connector Adequacy", "کفایت برشگیر"},
};

void add_texts(TextTable& t)
{
    t.add("window_title", "Shear Stud Calculator", "محاسبه برشگیر");
    QStringList en, fa;
    // Both lists are filled in one pass, so index i means the same quantity in either language.
    for (const auto& name : kStudNames) {
        en << QString::fromUtf8(name[0]);
        fa << QString::fromUtf8(name[1]);
    }
    t.add("param_names", en, fa);
    t.add("table_headers", QStringList{"Parameter", "Value"}, QStringList{"پارامتر", "مقدار"});
    t.add("error_invalid_input", "Please enter positive values for all inputs.",
          "لطفاً مقادیر مثبت برای تمام ورودی\u200cها وارد کنید.");
    // The base class looks this key up for the left spacing while the two sides differ.
    t.add("spacing_left_unequal_label", "Beam Spacing Left (mm):", "فاصله تیرها (چپ) (mm):");
    add_stud_count_texts(t);
}

}  // namespace

// "s1" must be the name under which the left spacing is declared below, since the base finds the
// label and its text key by it. The fields are declared here one by one, not through
// declare_width_fields(), because the names, wording and order differ.
ShearStudCalculatorGUI::ShearStudCalculatorGUI() : SlabWidthWindow(stud_config(), "s1")
{
    add_texts(texts);
    // The counterpart of positive_field() for this window: an empty field reads 0 here too, but
    // the refusal does not name "error_msg". An empty `shown` sets no visibility rule.
    const auto field = [&](const QString& name, const QString& en, const QString& fa, std::function<bool()> shown) {
        auto b = number(name).label(en, fa).empty_means(0.0).positive();
        if (shown) b.visible_when(std::move(shown));
        return NumberField(b);
    };
    // Automatic must stay the first item, because automatic() tests for index 0.
    be_mode = option("be_mode").label("Effective Width Mode:", "حالت عرض مؤثر:")
                  .items({"Automatic", "Manual"}, {"اتوماتیک", "دستی"});
    // The typed width and the span have opposite rules, so one of them is shown at a time.
    be_manual = field("be_manual", "Effective Width (mm):", "عرض مؤثر (mm):", [this] { return !automatic(); });
    span = field("L", "Span Length (mm):", "طول دهانه (mm):", [this] { return automatic(); });
    // The left spacing's label drops "(چپ) " unless the spacings differ.
    spacing = field("s1", "Beam Spacing Left (mm):", "فاصله تیرها (mm):", [this] { return automatic(); });
    unequal = check("unequal_spacing").label("Unequal Spacing?", "فاصله\u200cهای نابرابر؟").caption_on_box()
                  .visible_when([this] { return automatic() && internal(); });
    spacing_right = field("s2", "Beam Spacing Right (mm):", "فاصله تیرها (راست) (mm):",
                          [this] { return unequal_sides(); });
    edge = number("edgeDist").label("Slab Edge Distance (mm):", "فاصله لبه دال (mm):").empty_means(0.0)
               .positive().visible_when([this] { return automatic() && !internal(); });
    // Declared after fields whose rules ask for the beam type. This works because the lambdas read
    // the option when they are evaluated, not when they are declared. The internal beam must stay
    // first for internal().
    beam_type = option("beam_type").label("Beam Type:", "نوع تیر:")
                    .items({"Internal Beam", "Edge Beam"}, {"تیر داخلی", "تیر لبه\u200cای"});
    manual_isection = check("manual_isection").label("Manual I-Section Input?", "ورودی دستی مقطع I؟").caption_on_box();
    section_type = option("section_type").label("Section Type:", "نوع مقطع:")
                       .items({"Symmetric I-Section", "Asymmetric I-Section"}, {"مقطع I متقارن", "مقطع I نامتقارن"})
                       .visible_when([this] { return plates(); });
    // The symmetric flange pair and the four asymmetric fields exclude each other, and without
    // plates neither set is shown; the typed area As then takes their place.
    bf = field("bf", "Flange Width bf (mm):", "عرض بال bf (mm):", [this] { return plates() && symmetric(); });
    tf = field("tf", "Flange Thickness tf (mm):", "ضخامت بال tf (mm):", [this] { return plates() && symmetric(); });
    bft = field("bft", "Top Flange Width bf,t (mm):", "عرض بال بالایی bf,t (mm):",
                [this] { return plates() && !symmetric(); });
    tft = field("tft", "Top Flange Thickness tf,t (mm):", "ضخامت بال بالایی tf,t (mm):",
                [this] { return plates() && !symmetric(); });
    bfb = field("bfb", "Bottom Flange Width bf,b (mm):", "عرض بال پایینی bf,b (mm):",
                [this] { return plates() && !symmetric(); });
    tfb = field("tfb", "Bottom Flange Thickness tf,b (mm):", "ضخامت بال پایینی tf,b (mm):",
                [this] { return plates() && !symmetric(); });
    d = field("d", "Beam Depth d (mm):", "عمق تیر d (mm):", [this] { return plates(); });
    tw = field("tw", "Web Thickness tw (mm):", "ضخامت جان tw (mm):", [this] { return plates(); });
    Fy = field("Fy", "Steel Fy (MPa):", "تنش تسلیم فولاد Fy (MPa):", {});
    As = field("As", "Steel Area As (mm²):", "مساحت فولاد As (mm²):", [this] { return !plates(); });
    fc = field("fc", "Concrete f'c (MPa):", "مقاومت فشاری بتن f'c (MPa):", {});
    ts = field("ts", "Slab Thickness ts (mm):", "ضخامت دال ts (mm):", {});
    Asa = field("Asa", "Stud Area Asa (mm²):", "مساحت برشگیر Asa (mm²):", {});
    Fu = field("Fu", "Stud Fu (MPa):", "مقاومت نهایی برشگیر Fu (MPa):", {});
    // The order is tied to the numbers used with deck(): 0 is the plain slab, 1 the parallel ribs
    // and 2 the perpendicular ribs, both in the visibility rules below and in compute().
    deck_type = option("deck_type").label("Deck Type:", "نوع دال:")
                    .items({"Plain Slab", "Formed Deck (Parallel)", "Formed Deck (Perpendicular)"},
                           {"دال ساده", "دال قالب\u200cبندی شده (موازی)", "دال قالب\u200cبندی شده (عمود)"});
    // The studs in all, on every deck: with the ribs across the beam they
    // are the studs per rib times the ribs.
    n_studs = field("nStud", "Number of Studs n:", "تعداد برشگیرها n:", {});
    // The rib ratio is asked for with either formed deck, the studs per rib only with the
    // perpendicular one.
    wr_hr = field("WrHr", "Wr/hr Ratio:", "نسبت Wr/hr:", [this] { return deck() != 0; });
    per_rib = field("N", "Number of Studs per Rib N:", "تعداد برشگیرها در هر ریب N:", [this] { return deck() == 2; });
    refuse("", RefusalShows::FailureBoxOnly);
    // The fields and texts must be declared before this call, and the styling, the spacing label
    // and the first fill of the table come after it because they work on the built widgets.
    build();

    clear_button->setStyleSheet(
        "QPushButton { background-color: #DC2626; color: white; }"  // white on red at 4.8 : 1
        "QPushButton:hover { background-color: #B91C1C; }"
        "QPushButton:pressed { background-color: #991B1B; }");
    // A light table header of its own.
    results_table->horizontalHeader()->setStyleSheet(
        "QHeaderView::section { background-color: #F8FAFC; color: #111827; font-weight: bold;"
        " border: 1px solid #D1D5DB; }");
    follow_spacing_label();
    update_table_with_params();
}

void ShearStudCalculatorGUI::change_language(int index)
{
    // The base goes first so that the row names are then read in the new language.
    SlabWidthWindow::change_language(index);
    // The shown values belong to the language of their calculation: the
    // table is back to the row names of the new language.
    update_table_with_params();
}

void ShearStudCalculatorGUI::update_table_with_params()
{
    const QStringList names = tl("param_names");
    // clearContents() removes the items but keeps the header, so old values do not stay beside new
    // names.
    results_table->clearContents();
    results_table->setRowCount(names.size());
    // Only the name column is filled. The table takes ownership of each item, and setItem()
    // deletes the one it replaces.
    for (int i = 0; i < names.size(); ++i) results_table->setItem(i, 0, result_item(names[i]));
}

// Empty fields are passed over here and left to the field rules. A hidden bft holding "abc" stops
// the calculation even for a symmetric section.
bool ShearStudCalculatorGUI::inputs_valid(const Inputs& in) const
{
    // A text that is no number blocks the calculation even where hidden.
    for (const QLineEdit* e : entries)
        if (!e->text().trimmed().isEmpty() && !read_number(e->text().toStdString())) return false;
    // The base check still has to pass; the loop only adds a condition to it.
    return CalculatorWindow::inputs_valid(in);
}

// Fills the input, runs the check and then builds the rows. A refusal of the stud rules leaves at
// headed_stud_check(), before the first row exists.
std::vector<ResultRow> ShearStudCalculatorGUI::compute(const Inputs& in)
{
    cs::HeadedStudInput h;
    cs::CompositeSlab& s = h.slab;
    // The base gives the width input, so mode, beam position and second spacing follow the same
    // predicates as the visible fields.
    s.width = width_input(in);
    s.beam.from_plates = plates();
    // Filled by position: shape, d, tw, then the symmetric, top and bottom flange. from_plates
    // tells the check whether these or As_typed count, so both can be passed.
    s.beam.plates = {symmetric() ? cs::ISectionShape::Symmetric : cs::ISectionShape::Asymmetric,
                     in[d], in[tw], in[bf], in[tf], in[bft], in[tft], in[bfb], in[tfb]};
    s.beam.As_typed = in[As];
    s.fc = in[fc];
    s.Fy = in[Fy];
    s.ts = in[ts];
    h.stud = {in[Asa], in[Fu]};
    h.deck = deck() == 0 ? cs::DeckType::PlainSlab
                         : deck() == 1 ? cs::DeckType::FormedParallel : cs::DeckType::FormedPerpendicular;
    h.n = in[n_studs];
    h.wr_hr = in[wr_hr];
    h.studs_per_rib = in[per_rib];
    const cs::HeadedStudResult r = cs::headed_stud_check(h);

    // A row that does not apply is still added, with a placeholder; leaving it out would shift the
    // names of all the rows after it.
    const auto mm = [](bool applies, double v) { return applies ? quantity(v) : not_applicable(); };
    // The item chosen in a selector, in both languages.
    const auto item = [this](OptionField f, const QString& key) {
        // Both languages are looked up for the same index, so the row carries either wording of
        // the choice made at calculation time.
        return state_text(texts.item("en", key, index(f)), texts.item("fa", key, index(f)));
    };
    // Without plates both are false, and the six flange rows show the placeholder.
    const bool sym = plates() && symmetric(), asym = plates() && !symmetric();
    std::vector<ResultRow> rows;
    // The name index is the number of rows already present. With nine rows in place the next is
    // index 9, "Concrete f'c (MPa)". The order of the calls below is therefore what pairs values
    // with names.
    const auto add = [&rows](const RowValue& v) { rows.push_back(result("param_names", int(rows.size()), v)); };
    add(plates() ? state_text("Manual I-Section", "ورودی دستی مقطع I") : state_text("Steel Area Input", "ورودی مساحت فولاد"));
    add(plates() ? item(section_type, "section_type_items") : not_applicable());
    add(item(be_mode, "be_mode_items"));
    add(mm(automatic(), in[span]));
    add(mm(automatic(), in[spacing]));
    add(mm(unequal_sides(), in[spacing_right]));
    add(mm(automatic() && !internal(), in[edge]));
    // Shown in both width modes, as is the total below, since both come from the result and not
    // from a field.
    add(quantity(r.slab.width.side1));
    add(quantity(r.slab.width.be));
    add(quantity(in[fc]));
    add(quantity(r.slab.Ec));
    add(quantity(in[Fy]));
    // The area from the result stands for both ways of entering the section; the typed field is
    // hidden while plates are used.
    add(quantity(r.slab.As));
    add(mm(sym, in[bf]));
    add(mm(sym, in[tf]));
    add(mm(asym, in[bft]));
    add(mm(asym, in[tft]));
    add(mm(asym, in[bfb]));
    add(mm(asym, in[tfb]));
    add(mm(plates(), in[d]));
    add(mm(plates(), in[tw]));
    add(quantity(in[ts]));
    add(quantity(r.slab.demand.Ac));
    add(quantity(in[Asa]));
    add(quantity(in[Fu]));
    add(item(deck_type, "deck_type_items"));
    // The studs in all, with the ribs across the beam "20 (10 × 2)".
    rows.push_back(row("param_names", 26, {stud_count_text(r)}));
    // The count above was pushed directly but still raises rows.size(), so the numbering goes on
    // at 27.
    add(quantity(r.k.Rg));
    add(quantity(r.k.Rp));
    add(quantity(r.slab.demand.concrete_crushing));
    add(quantity(r.slab.demand.steel_yielding));
    add(quantity(r.slab.demand.Vu));
    add(quantity(r.strength.Qn));
    add(quantity(r.Vn));
    // The last row, index 34. The verdict is given in both languages, as are the selector items.
    add(state_text(verdict_text(r.verdict, "en"), verdict_text(r.verdict, "fa")));
    return rows;
}

}  // namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculator_gui

// The first argument repeats folder_path in stud_config(), so change the two together. The class
// name is written in full because the macro stands outside the namespace.
KELVARON_REGISTER_WINDOW("composite section/ShearStudCalculations", "ShearStudCalculatorGUI", "ShearStudCalculatorGUI",
                         kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculator_gui::ShearStudCalculatorGUI)
