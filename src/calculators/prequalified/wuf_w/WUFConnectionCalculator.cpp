/*
 * Checks a WUF-W beam-to-column connection in a window with tabbed inputs and a two-language
 * result table. The constructor loads the texts, declares the fields on their tabs and builds the
 * window. compute() packs the inputs into the core's structure, and each check row that comes back
 * is joined by its key to the wording in kRows. export_sheets() works from the held result rows
 * and calculates nothing again. Selector positions link the option lists, the electrode array and
 * the choices in compute(), so their orders have to agree.
 */
#include "calculators/prequalified/wuf_w/WUFConnectionCalculator.h"

#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/prequalified/wuf_w.h"
#include "framework/registry.h"

namespace kelvaron::calc::prequalified::wuf_w::wuf_connection_calculator {

namespace core = ::kelvaron::prequalified;
using namespace kelvaron::ui;

namespace {

// Positions in the field_tabs list of wuf_config(); reordering that list without these numbers
// would put fields under the wrong heading.
constexpr int kBeamTab = 0;
constexpr int kLoadsTab = 1;
constexpr int kShearPlateTab = 2;
constexpr int kGeneralTab = 3;

// These English items are both shown in the selectors and parsed by the core, so a change of
// wording here also changes what the parsers receive.
const QStringList kSectionTypes{"Tubular/Rolled Box", "Other Rolled Sections", "Built-up Plates"};
const QStringList kPlateCounts{"One", "Two"};
// The special frame comes first here, the reverse of the reduced beam section list, and compute()
// relies on it by testing for position 0.
const QStringList kFrameTypes{"Special Moment Frame", "Intermediate Moment Frame"};
// In the order of the electrode_combo texts, so that the selector's position is the index: 0 is
// E60, 1 is E70 and 2 is E80.
constexpr ::kelvaron::welded::Electrode kElectrodes[] = {::kelvaron::welded::Electrode::E60, ::kelvaron::welded::Electrode::E70,
                                                     ::kelvaron::welded::Electrode::E80};

WindowConfig wuf_config()
{
    WindowConfig c;
    c.folder_path = "SeismicChapter/pre qualified connection-10-3-7/10-3-7-6 WUF-W";
    c.start_language = "en";
    c.geometry = QRect(100, 100, 1200, 600);
    c.ending = WindowEnding::ShowNormal;
    c.flow = Flow::HeldTable;
    c.default_file_name = "WUFConnectionResults.xlsx";
    c.sheet_name = "WUFConnectionResults";
    c.failure_box_as_is = true;
    c.error_row = ErrorRow::Empty;
    Layout& l = c.layout;
    l.frame = Frame::TwoPanels;
    l.tab_page = false;
    l.spacing = Spacing::Compact;  // the nine-column table needs the margins on a 1366-pixel screen
    // Keys of the tab headings, whose wording add_texts() supplies, not the headings themselves.
    l.field_tabs = QStringList{"tab_beam", "tab_loads", "tab_shear_plate", "tab_general"};
    l.labels = LabelPlacement::Beside;
    l.label_column_width = 250;
    l.field_column_width = 120;
    l.field_max_width = 130;
    l.selector_fits_content = true;
    l.sized_rows = 0;
    l.row_height = 0;
    l.buttons = ButtonPlacement::RowBelow;
    l.stretch_below_fields = true;
    l.panel_widths = {0, 450};
    l.panel_stretch = {1, 2};
    // Nine columns: the row name and the eight cells that compute() supplies. Adding a cell there
    // calls for another width here and another position in fit_columns.
    l.column_widths = {150, 100, 100, 50, 50, 150, 200, 200, 100};
    l.fit_columns = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    l.table_width = 0;
    l.initial_rows = 0;
    return c;
}

// The texts of one row: its names, formula, formula-with-values pattern
// (calc::seismic::fill_operands; "{n}" is the number-of-plates word),
// description, reference and unit.
struct RowText {
    // Has to match the key of the core's row exactly, since row_text() finds the entry by it.
    const char* key;
    const char* en;
    const char* fa;
    const char* formula;
    // Placeholders number the core's operands from 0, and ":0" asks for no decimals. For d_b the
    // operands 476, 12 and 500 read "476 mm + 2 * 12 mm = 500 mm".
    const char* values;
    const char* description;
    const char* reference;
    const char* unit;
    // The initializers in kRows are positional, so this field has to stay last unless every entry
    // there is rearranged with it.
    const char* description_fa;
};

// The order here does not set the order of the result table, which follows the core's rows. A
// formula may hold placeholders too: span_depth takes its limit from operand 1. The division by
// 1000 in the patterns turns N into kN: for 300 kN on a plate 300 mm high with F_yp = 240 MPa, 300
// * 0.6 * 240 / 1000 = 43.2 kN per mm of thickness, so t_p is about 6.94 mm.
const RowText kRows[] = {
    {"d_b", "Beam Depth (d_b)", "عمق تیر (d_b)", "h_w + 2 * t_bf", "{0:0} mm + 2 * {1:0} mm = {2:0} mm",
     "Total beam depth", "Mabhas 10-3-7-3-1", "mm", "عمق کل تیر"},
    {"d_b_limit", "Beam Depth Limit", "حد عمق تیر", "d_b <= 1000", "{0:0} mm <= 1000 mm",
     "Beam depth must not exceed 1000 mm", "Mabhas 10-3-7-3-1", "mm", "عمق تیر نباید از 1000 mm بیشتر باشد"},
    {"t_bf_limit", "Flange Thickness Limit", "حد ضخامت بال", "t_bf <= 30", "{0:0} mm <= 30 mm",
     "Flange thickness must not exceed 30 mm", "Mabhas 10-3-7-3-1", "mm", "ضخامت بال نباید از 30 mm بیشتر باشد"},
    {"span_depth", "Span/Depth Ratio", "نسبت دهانه به عمق", "Span/d_b >= {1:0}", "{0} >= {1:0}",
     "Span to depth ratio check", "Mabhas 10-3-7-3-1", "", "کنترل نسبت دهانه به عمق"},
    {"protected_zone", "Protected Zone", "منطقه محافظت\u200cشده", "d_b", "{0:0} mm", "Protected zone at beam ends",
     "Mabhas 10-3-7-6", "mm", "منطقه محافظت\u200cشده در دو انتهای تیر"},
    {"V_per_plate", "Shear per Plate (V_u_per_plate)", "نیروی برشی هر صفحه (V_u_per_plate)", "V_u / NumShearPlates",
     "{0} kN / {n} = {1} kN", "Shear force per shear plate", "Mabhas 10-3-7-6-3", "kN", "نیروی برشی هر صفحه برشی"},
    {"t_p_required", "Shear Plate Thickness (Calculated, t_p)", "ضخامت صفحه برشی (محاسبه\u200cشده، t_p)",
     "V_u_per_plate / (Phi * h_p * 0.6 * F_yp)", "{0} kN / (1 * {1:0} mm * 0.6 * {2:0} MPa / 1000) = {3} mm",
     "Calculated shear plate thickness", "Mabhas 10-3-7-6-3", "mm", "ضخامت محاسبه\u200cشده صفحه برشی"},
    {"t_p_check", "Shear Plate Thickness Check", "بررسی ضخامت صفحه برشی", "t_p >= t_w", "{0} mm >= {1} mm",
     "Shear plate thickness must be at least beam web thickness", "Mabhas 10-3-7-6-3", "mm", "ضخامت صفحه برشی باید دست\u200cکم برابر ضخامت جان تیر باشد"},
    {"weld_strength", "Shear Plate Weld Strength", "مقاومت جوش صفحه برشی", "0.75 * 0.6 * F_ue * 0.707 * t_weld * L_e",
     "0.75 * 0.6 * {0:0} MPa * 0.707 * {1} mm * {2} mm / 1000 = {3} kN",
     "Design strength of the fillet weld of shear plate to beam web", "Mabhas 10-2-9, 10-3-7-6-3", "kN", "مقاومت طراحی جوش گوشه صفحه برشی به جان تیر"},
    {"t_weld", "Weld Thickness (Web to Shear Plate)", "ضخامت جوش (جان به صفحه برشی)", "t_p - 2",
     "{0} mm - 2 mm = {1} mm", "Fillet weld thickness for shear plate to beam web", "Mabhas 10-3-7-6-3", "mm", "ضخامت جوش گوشه صفحه برشی به جان تیر"},
    {"a", "Access Hole Overlap (a)", "هم\u200cپوشانی سوراخ دسترسی (a)", "60 <= a <= 120", "{0:0} mm in [60, 120]",
     "Overlap of shear plate with access holes", "Mabhas 10-3-7-3 Table", "mm", "هم\u200cپوشانی صفحه برشی با سوراخ\u200cهای دسترسی"},
    {"C", "Web Taper Angle (C)", "زاویه مخروطی جان (C)", "20 <= C <= 40", "{0:0} deg in [20, 40]",
     "Taper angle of shear plate", "Mabhas 10-3-7-3 Table", "degrees", "زاویه مخروطی صفحه برشی"},
    {"e", "Weld to Access Hole Distance (e)", "فاصله جوش تا سوراخ دسترسی (e)", "12 <= e <= 25",
     "{0:0} mm in [12, 25]", "Vertical distance from weld to access hole", "Mabhas 10-3-7-3 Table", "mm", "فاصله قائم جوش تا سوراخ دسترسی"},
    {"b", "Vertical Web Return (b)", "بازگشت عمودی جان (b)", "b >= 25", "{0:0} mm >= 25 mm",
     "Vertical return of shear plate", "Mabhas 10-3-7-3 Table", "mm", "بازگشت قائم صفحه برشی"},
    {"d", "Web to Access Hole End Distance (d)", "فاصله انتهای جان تا سوراخ دسترسی (d)", "d >= 50",
     "{0:0} mm >= 50 mm", "Distance from shear plate end to access hole", "Mabhas 10-3-7-3 Table", "mm", "فاصله انتهای صفحه برشی تا سوراخ دسترسی"},
};

// Compares the key's characters, not pointers, since one side is a std::string. The reference
// points into the static table and so stays valid after the call.
const RowText& row_text(const std::string& key)
{
    for (const RowText& r : kRows)
        if (key == r.key) return r;
    // A core row with no wording stops the calculation here, so a new check in the core needs its
    // entry in kRows at the same time.
    throw CalculationError("no texts for the row " + QString::fromStdString(key));
}

// The value passes through require_finite(), marked as a result, before it is formatted.
QString shortest(double v) { return QString::fromStdString(format_shortest(require_finite(v, Quantity::Result))); }
// Rounds to no decimals, so it suits limits that are whole numbers: 1000.0 gives "1000".
QString whole(double v) { return QString::fromStdString(format_fixed(v, 0)); }

// The Design cell: the whole-number limits without a decimal point, the
// ranges as text, computed values in shortest form, "-" where none.
QString design_cell(const ::kelvaron::seismic::DesignCheckRow& r)
{
    // The three range rows are settled by key first, because a lower and an upper bound cannot be
    // shown as one number.
    if (r.key == "a") return "60 to 120";
    if (r.key == "C") return "20 to 40";
    if (r.key == "e") return "12 to 25";
    // Has to come before the lines below, which dereference the design value.
    if (!r.design) return calc::seismic::kNoValue;
    // These two rows carry computed values that rounding would distort: a thickness of 9.4 mm
    // would read "9".
    if (r.key == "t_p_check" || r.key == "weld_strength") return shortest(*r.design);
    return whole(*r.design);
}

// Field labels are not here, as the constructor passes them straight to the fields; this table
// holds the title, tabs, headers, option items and messages.
void add_texts(TextTable& t)
{
    t.add("window_title", "WUF-W Connection Design", "طراحی اتصال WUF-W");
    // Both languages list the selector the same way; it is never re-labelled.
    t.add("language_combo", QStringList{"English", "Persian"}, QStringList{"English", "Persian"});
    t.add("tab_beam", "Beam", "تیر");
    t.add("tab_loads", "Loads", "بارها");
    t.add("tab_shear_plate", "Shear Plate Design", "طراحی صفحه برشی");
    t.add("tab_general", "General", "عمومی");
    calc::seismic::add_design_check_headers(t, "table_headers");
    t.add("section_type_combo", kSectionTypes,
          QStringList{"لوله\u200cای/جعبه\u200cای نورد شده", "سایر مقاطع نورد شده", "صفحات ساخته\u200cشده"});
    t.add("num_shear_plates_combo", kPlateCounts, QStringList{"یک", "دو"});
    t.add("electrode_combo", QStringList{"E60 (430 MPa)", "E70 (490 MPa)", "E80 (550 MPa)"},
          QStringList{"E60 (430 MPa)", "E70 (490 MPa)", "E80 (550 MPa)"});
    t.add("frame_type_combo", kFrameTypes, QStringList{"قاب خمشی ویژه", "قاب خمشی متوسط"});
    t.add("error_no_data", "Please perform calculations first.", "لطفاً ابتدا محاسبات را انجام دهید.");
    // The two {} stand for t_p and t_weld in that order, in both languages. With t_p = 2 mm the
    // weld comes to 2 - 2 = 0 mm, which is no weld at all.
    t.add("error_weld_size_not_positive",
          "The shear plate thickness t_p = {} mm leaves no fillet weld (t_weld = t_p - 2 = {} mm); use a "
          "thicker plate.",
          "ضخامت صفحه برشی t_p = {} mm جایی برای جوش گوشه باقی نمی\u200cگذارد (t_weld = t_p - 2 = {} mm)؛ "
          "صفحه ضخیم\u200cتری به کار ببرید.");
    t.add("error_result_not_finite", "A result is too large to be shown; check the inputs.",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید.");
}

}  // namespace

// The texts go in first, then the fields, then build(); field_tabs is used only after that call.
WUFConnectionCalculator::WUFConnectionCalculator() : CalculatorWindow(wuf_config())
{
    add_texts(texts);
    // A blank field is passed over while typing and refused at Calculate.
    auto field = [this](const QString& name, const QString& en, const QString& fa, int tab) {
        // The settings common to the number fields sit here, so a change to how blank or
        // non-positive entries are treated reaches all of them at once.
        return number(name).label(en, fa).positive({}).empty_is_absent().empty_fails_at_calculate().on_tab(tab);
    };
    h_w = field("h_w", "Web Height (h_w, mm):", "ارتفاع جان (h_w, mm):", kBeamTab);
    t_w = field("t_w", "Web Thickness (t_w, mm):", "ضخامت جان (t_w, mm):", kBeamTab);
    b_bf = field("b_bf", "Flange Width (b_bf, mm):", "عرض بال (b_bf, mm):", kBeamTab);
    t_bf = field("t_bf", "Flange Thickness (t_bf, mm):", "ضخامت بال (t_bf, mm):", kBeamTab);
    span = field("span", "Span (m):", "دهانه (m):", kBeamTab);
    v_u = field("v_u", "Shear Force (V_u, kN):", "نیروی برشی (V_u, kN):", kLoadsTab);
    h_p = field("h_p", "Plate Height (h_p, mm):", "ارتفاع صفحه (h_p, mm):", kShearPlateTab);
    f_yp = field("f_yp", "Plate Fy (F_yp, MPa):", "تنش تسلیم صفحه (F_yp, MPa):", kShearPlateTab);
    // Selectors take their items by key from the text table, while their labels are given in place
    // like those of the number fields.
    section_type = option("section_type").label("Section Type:", "نوع مقطع:").items_key("section_type_combo")
                       .on_tab(kShearPlateTab);
    num_shear_plates = option("num_shear_plates").label("Number of Shear Plates:", "تعداد صفحات برشی:")
                           .items_key("num_shear_plates_combo").on_tab(kShearPlateTab);
    a = field("a", "Access Hole Overlap (a, mm):", "هم\u200cپوشانی سوراخ دسترسی (a, mm):", kShearPlateTab);
    c = field("c", "Web Taper Angle (C, degrees):", "زاویه مخروطی جان (C, degrees):", kShearPlateTab);
    e = field("e", "Weld to Access Hole Distance (e, mm):", "فاصله جوش تا سوراخ دسترسی (e, mm):", kShearPlateTab);
    b = field("b", "Vertical Web Return (b, mm):", "بازگشت عمودی جان (b, mm):", kShearPlateTab);
    d = field("d", "Web to Access Hole End Distance (d, mm):", "فاصله انتهای جان تا سوراخ دسترسی (d, mm):",
              kShearPlateTab);
    electrode = option("electrode").label("Weld Electrode:", "الکترود جوش:").items_key("electrode_combo")
                    .on_tab(kShearPlateTab);
    frame_type = option("frame_type").label("Frame Type:", "نوع قاب:").items_key("frame_type_combo")
                     .on_tab(kGeneralTab);
    build();
    // Set on the tab bar itself, so the rules do not reach the fields on the pages. The hover rule
    // leaves out the selected tab; as the later rule it would otherwise replace the selected
    // colour under the pointer.
    field_tabs->tabBar()->setStyleSheet(
        "QTabBar::tab { background-color: #C7D2FE; color: #111827; padding: 10px 18px; "
        "border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px; }\n"
        "QTabBar::tab:selected { background-color: #047857; color: #FFFFFF; }\n"
        "QTabBar::tab:hover:!selected { background-color: #A5B4FC; }");
}

// Translates between the window and the core: the engineering checks happen in check_wuf_w(), and
// what follows that call only words and arranges its rows.
std::vector<ResultRow> WUFConnectionCalculator::compute(const Inputs& in)
{
    // The options work on the English item of their position, whatever the language.
    const QString section = kSectionTypes.value(in[section_type]);
    // A position outside the list falls back to "One" instead of handing the parser an empty
    // string.
    const QString plates = kPlateCounts.value(in[num_shear_plates], kPlateCounts.first());
    core::WufWInput x;
    x.h_w = in[h_w];
    x.t_w = in[t_w];
    x.t_bf = in[t_bf];
    x.span = in[span];
    x.V_u = in[v_u];
    x.h_p = in[h_p];
    x.F_yp = in[f_yp];
    // The expected yield ratio is not typed in; it follows from the section type chosen.
    x.Ry = core::wuf_expected_yield_ratio(section.toStdString());
    x.plates = core::parse_shear_plates(plates.toStdString());
    // Position 0 is the special frame, and any other position counts as intermediate.
    x.frame = in[frame_type] == 0 ? ::kelvaron::seismic::FrameType::Special : ::kelvaron::seismic::FrameType::Intermediate;
    // The clamp keeps the index inside the three-element array: -1, a selector with nothing
    // chosen, gives E60.
    x.electrode = kElectrodes[std::clamp(in[electrode], 0, 2)];
    // Filled by position in the order a, C, e, b, d. The values share one type, so a swapped pair
    // would still compile and be checked against the wrong limits.
    x.hole = {in[a], in[c], in[e], in[b], in[d]};
    const core::WufWResult r = core::check_wuf_w(x);

    std::vector<ResultRow> rows;
    for (const ::kelvaron::seismic::DesignCheckRow& cr : r.rows) {
        const RowText& rt = row_text(cr.key);
        QString status = calc::seismic::check_status_text(cr.status);
        // This row reports whether the plate was thickened, not the core's own status. With a
        // calculated 6.94 mm and a 10 mm web, the plate is raised to 10 mm and the cell reads
        // "Adjusted to t_w".
        if (cr.key == "t_p_check") status = r.plate_raised ? "Adjusted to t_w" : "OK";
        // The {n} mark is replaced after the numbered operands, with the plate count as a word in
        // the current language: in English, 300 kN on two plates reads "300 kN / Two = 150 kN".
        const QString values = calc::seismic::fill_operands(rt.values, cr.operands)
                                   .replace("{n}", texts.item(language, "num_shear_plates_combo", in[num_shear_plates]));
        using calc::seismic::cell_in;
        // The cells follow the table's columns after the name: nominal, design, unit, status,
        // formula, formula with values, description, reference. export_sheets() relies on the
        // first two being the numeric ones.
        rows.push_back(row(rt.en, rt.fa,
                           {shortest(cr.nominal), cell_in(language, design_cell(cr)), cell_in(language, rt.unit),
                            cell_in(language, status), cell_in(language, calc::seismic::fill_operands(rt.formula, cr.operands)),
                            cell_in(language, values), tr2(rt.description, rt.description_fa),
                            cell_in(language, rt.reference)}));
    }
    return rows;
}

// Const and built from the held rows, so exporting cannot alter the results on screen.
std::vector<Sheet> WUFConnectionCalculator::export_sheets() const
{
    Sheet s;
    s.name = config.sheet_name;
    s.headers = results_table_data.headers;
    // Counted from 0 with the row name at 0, so these are the nominal and design columns.
    s.number_columns = {1, 2};
    for (const ResultRow& r : results_table_data.rows) {
        // A copy, because the name cell is replaced for the sheet while the held row keeps its
        // own.
        QStringList cells = r.cells;
        // Cell 0 is the row name, fetched again for the current language. The test guards against
        // indexing an empty list.
        if (!cells.isEmpty()) cells[0] = row_name(r);
        s.rows.push_back(cells);
    }
    return {s};
}

}  // namespace kelvaron::calc::prequalified::wuf_w::wuf_connection_calculator

// Stands outside the namespace, hence the fully qualified class name. The path repeats folder_path
// in wuf_config(), so change both together.
KELVARON_REGISTER_WINDOW("SeismicChapter/pre qualified connection-10-3-7/10-3-7-6 WUF-W", "WUFConnectionCalculator",
                         "WUFConnectionCalculator",
                         kelvaron::calc::prequalified::wuf_w::wuf_connection_calculator::WUFConnectionCalculator)
