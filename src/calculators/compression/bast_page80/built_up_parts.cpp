#include "calculators/compression/bast_page80/built_up_parts.h"

#include <QComboBox>

#include <string>

namespace kelvaron::calc::compression::bast_page80 {

using ui::pick;

// Sets the look and behaviour common to these windows; the arguments cover what differs. The
// caller must choose button_row below its last field, since fields start at row 1 and nothing here
// checks for an overlap.
ui::WindowConfig built_up_config(const QString& folder_path, const QRect& geometry,
                                 const QVector<int>& columns, const QString& file_name, int button_row,
                                 bool white_item_lists, int sized_rows)
{
    ui::WindowConfig c;
    c.folder_path = folder_path;
    c.start_language = "fa";
    c.language_switch = ui::LanguageSwitch::Refilling;
    c.geometry = geometry;
    c.font_size = 12;
    c.background = QString();  // no background of its own
    c.ending = ui::WindowEnding::ShowMaximized;
    c.validate_at_construction = false;
    c.loader = ui::PictureLoader::Clearing;
    c.flow = ui::Flow::HeldValues;
    c.default_file_name = file_name;
    // The selectors change only the validation: no picture reload.
    c.option_refresh = ui::OptionRefresh::ValidationOnly;
    ui::Layout& l = c.layout;
    l.spacing = ui::Spacing::Compact;
    l.tab_page = false;
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.labels = ui::LabelPlacement::BesideRight;
    l.fields_fill_column = true;
    l.label_column_width = 150;
    l.field_column_width = 100;
    l.first_field_row = 1;
    l.buttons = ui::ButtonPlacement::GridRow;
    l.button_row = button_row;
    l.row_height = 30;
    // A negative sized_rows means "as many as button_row": with button_row 12 and -1 the result is
    // 12, while an explicit 20 stays 20 even if the buttons are in row 22.
    l.sized_rows = sized_rows < 0 ? button_row : sized_rows;
    l.selector_look = white_item_lists ? ui::SelectorLook::WhiteBorderlessList : ui::SelectorLook::WhiteBorderless;
    l.picture_frame = QSize(300, 300);
    l.column_widths = columns;
    l.table_width = 0;  // the table fills its panel; only the column widths are fixed
    return c;
}

// Exact comparison is right here because 1 and 2 have exact double values; 1.5 or 1.0001 is
// refused.
bool one_or_two(double v) { return v == 1.0 || v == 2.0; }

// Loads, moments and the K factors may be zero, all other fields must be above zero. A negative
// value fails either way, and so does NaN, as every comparison with it is false. A new field is
// held to the strict rule unless its name is added to this list.
bool field_sign_ok(const Inputs& in, const QString& name)
{
    const bool may_be_zero = name == "Pcol" || name == "VcolX" || name == "Muy1" || name == "Muy2" ||
                             name == "Kx" || name == "Ky";
    return may_be_zero ? in[name] >= 0 : in[name] > 0;
}

::kelvaron::compression::IProfile i_profile(const Inputs& in)
{
    // The values fill the profile by position, so this order must match the order of the members
    // of IProfile.
    return {in["d"], in["tw"], in["bf"], in["tf"]};
}

// QString::fromStdString reads the bytes as UTF-8, so the descriptions must be in that encoding
// for symbols such as λ to survive.
QStringList to_qt(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const auto& s : texts) out << QString::fromStdString(s);
    return out;
}

// Adds labels for more fields than any single window shows. The invalid-input message is left to
// the window, since its wording differs between them.
void add_built_up_texts(ui::TextTable& texts)
{
    texts.add("connection_type_label", "Connection Type:", "نوع اتصال:");
    texts.add("connection_types", QStringList{"Bearing Bolt", "Welded or Pretensioned Bolt"},
              QStringList{"پیچی اتکایی", "جوشی یا پیچی پیش\u200cتنیده"});
    texts.add("d_label", "Depth (d) (mm):", "طول ساق (d) (mm):");
    texts.add("tw_label", "Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):");
    texts.add("bf_label", "Flange Width (bf) (mm):", "عرض بال (bf) (mm):");
    texts.add("tf_label", "Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):");
    texts.add("e_label", "Center-to-Center Distance (e) (mm):", "فاصله مرکز تا مرکز (e) (mm):");
    texts.add("a_label", "Brace Spacing (a) (mm):", "فاصله بست\u200cها (a) (mm):");
    texts.add("Kx_label", "Effective Length Factor (Kx):", "ضریب طول مؤثر (Kx):");
    texts.add("Ky_label", "Effective Length Factor (Ky):", "ضریب طول مؤثر (Ky):");
    texts.add("Lx_label", "Unbraced Length (Lx) (mm):", "طول مهارنشده (Lx) (mm):");
    texts.add("Ly_label", "Unbraced Length (Ly) (mm):", "طول مهارنشده (Ly) (mm):");
    texts.add("Pcol_label", "Compressive Force (Pcol) (kN):", "نیروی فشاری (Pcol) (kN):");
    texts.add("VcolX_label", "Column Shear (VcolX) (kN):", "برش عرضی ستون (VcolX) (kN):");
    texts.add("Muy1_label", "Smaller Moment (Muy1) (kN-mm):", "لنگر کوچک\u200cتر (Muy1) (kN-mm):");
    texts.add("Muy2_label", "Larger Moment (Muy2) (kN-mm):", "لنگر بزرگ\u200cتر (Muy2) (kN-mm):");
    texts.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Calculation Description"},
              QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبه"});
    texts.add("error_web_height_not_positive", "Web height (h_web) must be positive.",
              "ارتفاع جان (h_web) باید مثبت باشد.");
}

// Its {} is filled with the failing labels by field_refusal, so a window that throws that refusal
// must have called this first.
void add_field_refusal_texts(ui::TextTable& texts)
{
    texts.add("error_invalid_input",
              "Invalid fields: {}\nPlease enter valid values (Pcol, VcolX, Muy1, Muy2, Kx, and Ky "
              "can be zero).",
              "فیلدهای نامعتبر: {}\nلطفاً مقادیر معتبر وارد کنید (Pcol، VcolX، Muy1، Muy2، Kx و "
              "Ky می\u200cتوانند صفر باشند).");
}

// Gives the names of the nine rows that BuiltUpRows::section adds, in the same order. with_ro
// changes only the symbols in the two radius names, not the number of rows.
QStringList section_row_names(bool english, bool with_ro)
{
    const QString rx = with_ro ? "(rx_total, rox)" : "(rx_total)";
    const QString ry = with_ro ? "(ry_total, roy)" : "(ry_total)";
    if (english) {
        return {"Area of Single Section (A0)",
                "Equivalent Section Area (Ag)",
                "Moment of Inertia of Single Section (Ix)",
                "Moment of Inertia of Single Section (Iy)",
                "Equivalent Moment of Inertia (Ix_total)",
                "Equivalent Moment of Inertia (Iy_total)",
                "Equivalent Radius of Gyration " + rx,
                "Equivalent Radius of Gyration " + ry,
                "Minimum Radius of Gyration of Single Section (ri)"};
    }
    return {"مساحت یک نیمرخ (A0)",
            "مساحت مقطع معادل (Ag)",
            "ممان اینرسی تک نیمرخ (Ix)",
            "ممان اینرسی تک نیمرخ (Iy)",
            "ممان اینرسی معادل (Ix_total)",
            "ممان اینرسی معادل (Iy_total)",
            "شعاع ژیراسیون معادل " + rx,
            "شعاع ژیراسیون معادل " + ry,
            "شعاع ژیراسیون حداقل نیمرخ (ri)"};
}

// Compares the shown text with entry 0 of connection_types in the window's current language. The
// entry order in both languages therefore carries meaning: bearing bolts must stay first.
bool bearing_bolts_selected(const ui::CalculatorWindow& w)
{
    return w.combos["connection_type"]->currentText() == w.texts.item(w.language, "connection_types", 0);
}

// Builds the refusal but does not throw it; the caller does. The first text lists the failing
// labels, the second is a short general line in the window's language.
ui::Refusal field_refusal(const ui::CalculatorWindow& w, const QStringList& failing)
{
    return ui::Refusal(ui::fill(w.t("error_invalid_input"), failing.join(", ")),
                       pick(w.language, "Please enter valid values.", "لطفاً مقادیر معتبر وارد کنید."));
}

BuiltUpRows::BuiltUpRows(const std::vector<std::string>& descriptions) : descriptions_(to_qt(descriptions)) {}

BuiltUpRows& BuiltUpRows::add(const ui::RowValue& value, const QString& unit)
{
    // The number of rows so far is the index of the new one, so the first row takes name 0 and
    // description 0. QStringList::value gives an empty string past the end, so a missing
    // description leaves a blank cell instead of failing.
    const int at = static_cast<int>(rows_.size());
    rows_.push_back(ui::result("param_names", at, value, unit, {descriptions_.value(at)}));
    return *this;
}

// Adds nine rows and has to come first in the chain, because section_row_names fills the first
// nine names.
BuiltUpRows& BuiltUpRows::section(const ::kelvaron::compression::TwoIProperties& p)
{
    return add(p.A0, "mm²").add(p.Ag, "mm²")
        .add(p.Ix, "mm⁴").add(p.Iy, "mm⁴").add(p.Ix_total, "mm⁴").add(p.Iy_total, "mm⁴")
        .add(p.rx_total, "mm").add(p.ry_total, "mm").add(p.ri, "mm");
}

// Adds three rows: a/ri, then the initial and the modified slenderness ratio.
BuiltUpRows& BuiltUpRows::slenderness(const ::kelvaron::compression::ModifiedSlenderness& m)
{
    return add(m.a_ri).add(m.KLr_0).add(m.KLr_m);
}

// Ends the chain. It works on a copy and returns it by value, so the result outlives the temporary
// builder that the windows use. Warnings go after the calculated rows and carry their own names,
// numbered from 1, so they take no place in param_names. An empty list returns the rows unchanged.
std::vector<ResultRow> BuiltUpRows::with_warnings(const QStringList& warnings) const
{
    std::vector<ResultRow> rows = rows_;
    int k = 0;
    for (const QString& w : warnings) {
        const QString n = QString::fromStdString(std::to_string(++k));
        ResultRow r = ui::row("Warning " + n, "هشدار " + n, {w, QString(), QString()});
        r.name_stays_on_screen = true;
        rows.push_back(r);
    }
    return rows;
}

// Turns a check into a True or False cell with a Persian text beside the English one.
ui::RowValue check_value(bool ok)
{
    return ui::english_on_screen(ok ? ui::state_text("True", "درست") : ui::state_text("False", "نادرست"));
}

}  // namespace kelvaron::calc::compression::bast_page80
