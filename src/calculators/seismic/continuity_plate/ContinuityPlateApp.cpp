/*
 * Lets the user enter the joint's moment, dimensions and steel values, and shows the plate design
 * as table rows. The constructor lays down texts and fields, builds the window and then fills the
 * table with placeholder rows. At Calculate, check_typed_fields throws a refusal for input it
 * cannot accept, while compute turns the fields into the core's input and the core's result into
 * rows. Afterwards calculated looks through the finished rows for a failed test. Rows, names,
 * units and formulas are matched by position, so their order must agree throughout.
 */
#include "calculators/seismic/continuity_plate/ContinuityPlateApp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/seismic/continuity_plate.h"
#include "framework/registry.h"

namespace kelvaron::calc::seismic::continuity_plate::continuity_plate_app {

namespace core = ::kelvaron::seismic;
using namespace kelvaron::ui;

namespace {

// Position of "Special" in the frame list. It is both the starting choice and the highest
// subscript compute allows, so it must follow any change to that list.
constexpr int kSpecialFrame = 2;
// These three values repeat the starting texts of the F_y, E and Ry fields in the constructor.
// Change both together, or an emptied field will count with another number than the one first
// shown.
constexpr double kDefaultFy = 345.0;
constexpr double kDefaultE = 200000.0;
constexpr double kDefaultRy = 1.1;

// The path given here is the same as in the registration at the end of the file, so a renamed
// folder has to be changed in both places.
WindowConfig plate_config()
{
    WindowConfig c = calc::seismic::english_table_config("SeismicChapter/continuity plate10-3-3-2-8");
    c.geometry = QRect(100, 100, 800, 450);
    c.option_refresh = OptionRefresh::ValidationOnly;  // the selectors count at the next calculation
    c.save.no_result_key = "error_export_no_data";
    c.save.propose_name = false;
    Layout& l = c.layout;
    l.panel_widths = {250, 500};
    l.label_column_width = 150;
    l.field_column_width = 70;
    l.buttons = ButtonPlacement::RowBelow;
    // Six widths for the six table headers; the error cells below also number six, with "NG" under
    // Status and the message in the last column.
    l.column_widths = {120, 60, 40, 50, 120, 100};
    l.initial_rows = 7;
    // A refusal or failure: one row, "Error", "NG" and the message; no box.
    c.error_row = ErrorRow::Cells;
    c.error_row_cells = QStringList{"{error}", "", "", "NG", "", "{message}"};
    return c;
}

void add_texts(TextTable& t)
{
    t.add("window_title", "Continuity Plate Design", "طراحی صفحه پیوستگی");
    t.add("frame_type_combo", QStringList{"Ordinary", "Intermediate", "Special"}, QStringList{"معمولی", "متوسط", "ویژه"});
    t.add("connection_type_combo", QStringList{"Single Face", "Double Face"},
          QStringList{"تک\u200cصورت", "دوصورت"});
    t.add("save_excel_button", "Export to Excel", "خروجی به اکسل");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Status", "Formula", "Multipliers"},
          QStringList{"پارامتر", "مقدار", "واحد", "وضعیت", "فرمول", "ضرایب"});
    // Rows refer to these names by number, from 0 for the force to 6 for the ratio. compute and
    // show_placeholder_rows both depend on this order.
    t.add("param_names",
          QStringList{"Force Required (P_f)", "Required Area (A_g)", "Thickness (t)", "Length", "Width", "Weld Type",
                      "Width-to-Thickness Ratio"},
          QStringList{"نیروی مورد نیاز (P_f)", "سطح مقطع مورد نیاز (A_g)", "ضخامت (t)", "طول", "عرض", "نوع جوش",
                      "نسبت عرض به ضخامت"});
    t.add("weld_fillet", "OK (Fillet Weld Allowed)", "OK (جوش گوشه مجاز است)");
    t.add("weld_full_penetration", "Required (Full Penetration Weld)", "الزامی (جوش نفوذی کامل)");
    t.add("error_missing_inputs", "Please enter positive values for {}.", "لطفاً مقادیر مثبت را برای {} وارد کنید.");
    t.add("warning_design", "Warning: Design does not meet all requirements!",
          "هشدار: طراحی تمام الزامات را برآورده نمی\u200cکند!");
    t.add("error_export_no_data", "No data to export. Please calculate first.",
          "داده\u200cای برای خروجی وجود ندارد. لطفاً ابتدا محاسبه کنید.");
    t.add("success_export", "Data exported successfully!", "داده\u200cها با موفقیت به اکسل خروجی شدند!");
    // The bare placeholder lets the failure's own message stand alone, without a lead-in.
    t.add("export_failed", "{}", "{}");
    t.add("error_result_not_finite", "a result is too large to be shown; check the inputs",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید");
    t.add("error_thickness_not_positive", "the required thickness is too small to be shown; check the inputs",
          "ضخامت مورد نیاز کوچک\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید");
}

// The status of a test: "OK" or "NG" on the screen in both languages; a
// Persian workbook says «مناسب» or «نامناسب».
ResultRow with_status(ResultRow r, const QString& en, const QString& fa)
{
    // The 2 counts from the value cell: value 0, unit 1, status 2. With the name in front, the
    // same cell is number 3 of the full row, which is where calculated looks for it.
    r.words_english_on_screen(2, en, fa);
    return r;
}
ResultRow status_row(const ResultRow& r, core::CheckStatus s)
{
    // Whatever is not Ok becomes "NG", so a further status value in the core would show as a
    // failed test.
    if (s == core::CheckStatus::Ok) return with_status(r, "OK", "مناسب");
    return with_status(r, "NG", "نامناسب");
}

}  // namespace

ContinuityPlateApp::ContinuityPlateApp() : CalculatorWindow(plate_config())
{
    add_texts(texts);
    auto required = [this](const QString& name, const QString& label) {
        // Refused at Calculate with the others (check_at_calculate), all named at once.
        return number(name).label(label, label).positive("field_refused");
    };
    frame_type = option("frame_type").label("Frame Type:", "نوع قاب:").items_key("frame_type_combo");
    M_f = required("M_f", "M_f (kN·m):");
    d_star = required("d_star", "d^* (mm):");
    b = required("b", "b (mm):");
    t_beam = required("t_beam", "t_beam (mm):");
    connection_type = option("connection_type").label("Connection Type:", "نوع اتصال:").items_key("connection_type_combo");
    // The material values are plain text fields, so they may be left empty; check_typed_fields and
    // compute read the text themselves.
    F_y = text_field("F_y").label("F_y (MPa):", "F_y (MPa):").starts("345").editable();
    E = text_field("E").label("E (MPa):", "E (MPa):").starts("200000").editable();
    Ry = text_field("Ry").label("Ry:", "Ry:").starts("1.1").editable();
    // The rules' refusals (a result too large or too small to show): the error row only.
    refuse("", RefusalShows::RowOnly);
    build();
    {
        // Setting the index would otherwise send the combo box's change signals as if the user had
        // chosen. The inner braces end the block before the placeholder rows are shown.
        const QSignalBlocker block(combo(frame_type));
        combo(frame_type)->setCurrentIndex(kSpecialFrame);
    }
    show_placeholder_rows();
    update_calculate_button();
}

// Shows the formulas before the first calculation, with "0" for values and "N/A" for status. Both
// lists need seven entries in the order of param_names, since the length of formulas also drives
// the subscript into units. Row 5, the weld type, has neither value nor formula.
void ContinuityPlateApp::show_placeholder_rows()
{
    const QStringList formulas{"M_f / (d_star / 1000)", "(P_f / (Phi * F_y)) * 1000", "A_g / b", "d_star", "b", "",
                               "b / t"};
    const QStringList units{"kN", "mm²", "mm", "mm", "mm", "", ""};
    std::vector<ResultRow> rows;
    for (int i = 0; i < formulas.size(); ++i)
        rows.push_back(row("param_names", i, {i == 5 ? QString() : QString("0"), units[i], "N/A", formulas[i], ""}));
    show_starting_rows(std::move(rows));
}

// One warning is enough however many tests fail, hence the break. Comparing with "NG" works in
// Persian too, because the screen keeps the English status. The weld row holds a sentence there,
// so a required full penetration weld does not raise the warning.
void ContinuityPlateApp::calculated()
{
    for (const ResultRow& row : results_table_data.rows) {
        if (row.cells.value(3) == "NG") {
            warning_box(t("warning_design"));
            break;
        }
    }
}

// The prepared inputs are ignored because the check reads the raw text of the edit boxes.
void ContinuityPlateApp::check_at_calculate(const Inputs&) const
{
    check_typed_fields();
}

void ContinuityPlateApp::check_typed_fields() const
{
    // The four dimensions must be positive numbers, named all at once; the
    // typed F_y, E and Ry must be numbers where they are not empty.
    QStringList missing;
    // Failures are collected before throwing, so an empty M_f and a b of -5 are named in one
    // message. The test is written as "not greater than zero" so that a NaN is refused as well.
    for (const auto& [field, name] : std::initializer_list<std::pair<FieldId, QString>>{
             {M_f, "M_f"}, {d_star, "d_star"}, {b, "b"}, {t_beam, "t_beam"}}) {
        const std::optional<double> v = read_number(edit(field)->text().trimmed().toStdString());
        if (!v || !(*v > 0.0)) missing << t(name + "_label");
    }
    if (!missing.isEmpty()) throw Refusal::row_only(fill(t("error_missing_inputs"), missing.join(", ")));
    // An empty text passes here because compute replaces it with the default; text that is no
    // number is refused under the field's own message.
    for (FieldId field : {FieldId(F_y), FieldId(E), FieldId(Ry)}) {
        const QString text = edit(field)->text().trimmed();
        if (!text.isEmpty() && !read_number(text.toStdString())) throw Refusal::row_only(unreadable_text(field));
    }
}

std::vector<ResultRow> ContinuityPlateApp::compute(const Inputs&)
{
    // Gives the fallback when there is no number or it is not above zero: an empty F_y counts as
    // 345. For the dimensions the fallback is 0.0, as they have no default.
    const auto typed = [this](FieldId field, double fallback) {
        const std::optional<double> v = calc::seismic::typed_number(*this, field);
        return v && *v > 0.0 ? *v : fallback;
    };
    core::ContinuityPlateInput in;
    // The array follows the order of frame_type_combo. The clamp keeps the subscript within 0 to
    // 2, so an index of -1, which Qt uses for no selection, would read as Ordinary.
    static const core::FrameType frames[] = {core::FrameType::Ordinary, core::FrameType::Intermediate,
                                             core::FrameType::Special};
    in.frame = frames[std::clamp(index(frame_type), 0, kSpecialFrame)];
    in.faces = index(connection_type) == 1 ? core::PlateFaces::Double : core::PlateFaces::Single;
    in.M_f = typed(M_f, 0.0);
    in.d_star = typed(d_star, 0.0);
    in.b = typed(b, 0.0);
    in.t_beam = typed(t_beam, 0.0);
    in.Fy = typed(F_y, kDefaultFy);
    in.E = typed(E, kDefaultE);
    in.Ry = typed(Ry, kDefaultRy);
    const core::ContinuityPlateResult r = core::design_continuity_plate(in);

    // These texts go into the multipliers column. The local t hides the window's text lookup t(),
    // which is why the weld texts below are fetched through texts.text.
    const QString P_f = num(r.P_f), A_g = num(r.A_g), t = num(r.t), d = num(in.d_star), width = num(in.b);
    const QString weld = r.weld == core::PlateWeld::FilletAllowed ? "weld_fillet" : "weld_full_penetration";
    const QString na_en = "N/A", na_fa = "کاربرد ندارد";
    // The force and area rows carry no test and say "N/A"; the length row is fixed at "OK". As the
    // formula texts show, 300 kN·m over 600 mm gives 300 / (600 / 1000) = 500 kN, and the 1000 in
    // the area formula turns kN into N so that dividing by MPa yields mm².
    return {
        with_status(result("param_names", 0, quantity(r.P_f), "kN",
                           {na_en, "M_f / (d_star / 1000)", num(in.M_f) + " / (" + d + " / 1000)"}),
                    na_en, na_fa),
        with_status(result("param_names", 1, quantity(r.A_g), "mm²",
                           {na_en, "(P_f / (Phi * F_y)) * 1000",
                            "(" + P_f + " / (" + num(r.Phi) + " * " + num(in.Fy) + ")) * 1000"}),
                    na_en, na_fa),
        status_row(result("param_names", 2, quantity(r.t), "mm", {"", "A_g / b", A_g + " / " + width}), r.thickness),
        with_status(result("param_names", 3, quantity(in.d_star), "mm", {"", "d_star", d}), "OK", "مناسب"),
        status_row(result("param_names", 4, quantity(in.b), "mm", {"", "b", width}), r.width),
        // The weld text keeps the language of the calculation on the screen.
        row("param_names", 5, {"", "", "", "", ""})
            .words_stay_on_screen(2, texts.text("en", weld), texts.text("fa", weld)),
        status_row(result("param_names", 6, quantity(r.b_over_t), "", {"", "b / t", width + " / " + t}),
                   r.slenderness),
    };
}

}  // namespace kelvaron::calc::seismic::continuity_plate::continuity_plate_app

KELVARON_REGISTER_WINDOW("SeismicChapter/continuity plate10-3-3-2-8", "ContinuityPlateApp", "ContinuityPlateApp",
                         kelvaron::calc::seismic::continuity_plate::continuity_plate_app::ContinuityPlateApp)
