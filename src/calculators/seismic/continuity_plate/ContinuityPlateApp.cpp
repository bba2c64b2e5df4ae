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

constexpr int kSpecialFrame = 2;
constexpr double kDefaultFy = 345.0;
constexpr double kDefaultE = 200000.0;
constexpr double kDefaultRy = 1.1;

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
    l.column_widths = {120, 60, 40, 50, 120, 100};
    l.initial_rows = 7;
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
    t.add("export_failed", "{}", "{}");
    t.add("error_result_not_finite", "a result is too large to be shown; check the inputs",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید");
    t.add("error_thickness_not_positive", "the required thickness is too small to be shown; check the inputs",
          "ضخامت مورد نیاز کوچک\u200cتر از آن است که نمایش داده شود؛ ورودی\u200cها را بررسی کنید");
}

QString status_text(core::CheckStatus s) { return s == core::CheckStatus::Ok ? "OK" : "NG"; }

}  // namespace

ContinuityPlateApp::ContinuityPlateApp() : CalculatorWindow(plate_config())
{
    add_texts(texts);
    auto required = [this](const QString& name, const QString& label) {
        return number(name).label(label, label).positive();
    };
    frame_type = option("frame_type").label("Frame Type:", "نوع قاب:").items_key("frame_type_combo");
    M_f = required("M_f", "M_f (kN·m):");
    d_star = required("d_star", "d^* (mm):");
    b = required("b", "b (mm):");
    t_beam = required("t_beam", "t_beam (mm):");
    connection_type = option("connection_type").label("Connection Type:", "نوع اتصال:").items_key("connection_type_combo");
    F_y = text_field("F_y").label("F_y (MPa):", "F_y (MPa):").starts("345").editable();
    E = text_field("E").label("E (MPa):", "E (MPa):").starts("200000").editable();
    Ry = text_field("Ry").label("Ry:", "Ry:").starts("1.1").editable();
    build();
    {
        const QSignalBlocker block(combo(frame_type));
        combo(frame_type)->setCurrentIndex(kSpecialFrame);
    }
    show_placeholder_rows();
    update_calculate_button();
}

void ContinuityPlateApp::show_placeholder_rows()
{
    const QStringList names = tl("param_names");
    const QStringList formulas{"M_f / (d_star / 1000)", "(P_f / (Phi * F_y)) * 1000", "A_g / b", "d_star", "b", "",
                               "b / t"};
    const QStringList units{"kN", "mm²", "mm", "mm", "mm", "", ""};
    std::vector<ResultRow> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.push_back(plain_row({names[i], i == 5 ? QString() : QString("0"), units[i], "N/A", formulas[i], ""}));
    show_rows(rows);
    placeholders_shown_ = true;
}

void ContinuityPlateApp::show_message_row(const QString& message)
{
    show_rows({plain_row({pick(language, "Error", "خطا"), "", "", "NG", "", message})});
    results_table_data = HeldResult{};
    placeholders_shown_ = false;
}

void ContinuityPlateApp::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();
    if (!placeholders_shown_ || results_table_data.held) return;
    const QStringList names = tl("param_names");
    for (int r = 0; r < results_table->rowCount() && r < names.size(); ++r)
        if (QTableWidgetItem* item = results_table->item(r, 0)) item->setText(names[r]);
}

void ContinuityPlateApp::calculate_button_pushed()
{
    try {
        calculate();
    } catch (const std::exception& e) {
        QString reason = QString::fromStdString(e.what());
        if (const auto* rule = dynamic_cast<const RuleError*>(&e)) {
            const QString key = "error_" + QString::fromStdString(rule->code());
            if (texts.has(language, key)) reason = t(key);
        }
        show_message_row(reason);
    }
}

void ContinuityPlateApp::calculate()
{
    // Every line field as typed, blanks around it removed; a text that is no
    // number ends the calculation with its reason.
    struct Typed {
        FieldId field;
        QString name;
        std::optional<double> value;  // none: empty
    };
    std::vector<Typed> typed;
    for (const auto& [field, name] : std::initializer_list<std::pair<FieldId, QString>>{
             {M_f, "M_f"}, {d_star, "d_star"}, {b, "b"}, {t_beam, "t_beam"}, {F_y, "F_y"}, {E, "E"}, {Ry, "Ry"}})
        typed.push_back({field, name, calc::seismic::typed_number(*this, field)});
    QStringList missing;
    for (std::size_t i = 0; i < 4; ++i)
        if (!typed[i].value || !(*typed[i].value > 0.0)) missing << t(typed[i].name + "_label");
    if (!missing.isEmpty()) {
        show_message_row(fill(t("error_missing_inputs"), missing.join(", ")));
        return;
    }
    auto typed_or = [&](std::size_t i, double fallback) {
        return typed[i].value && *typed[i].value > 0.0 ? *typed[i].value : fallback;
    };

    core::ContinuityPlateInput in;
    static const core::FrameType frames[] = {core::FrameType::Ordinary, core::FrameType::Intermediate,
                                             core::FrameType::Special};
    in.frame = frames[std::clamp(index(frame_type), 0, kSpecialFrame)];
    in.faces = index(connection_type) == 1 ? core::PlateFaces::Double : core::PlateFaces::Single;
    in.M_f = *typed[0].value;
    in.d_star = *typed[1].value;
    in.b = *typed[2].value;
    in.t_beam = *typed[3].value;
    in.Fy = typed_or(4, kDefaultFy);
    in.E = typed_or(5, kDefaultE);
    in.Ry = typed_or(6, kDefaultRy);
    const core::ContinuityPlateResult r = core::design_continuity_plate(in);

    const QString P_f = num(r.P_f), A_g = num(r.A_g), t = num(r.t), d = num(in.d_star), width = num(in.b);
    const QString weld = this->t(r.weld == core::PlateWeld::FilletAllowed ? "weld_fillet" : "weld_full_penetration");
    std::vector<ResultRow> rows{
        row("param_names", 0, {P_f, "kN", "N/A", "M_f / (d_star / 1000)", num(in.M_f) + " / (" + d + " / 1000)"}),
        row("param_names", 1,
            {A_g, "mm²", "N/A", "(P_f / (Phi * F_y)) * 1000", "(" + P_f + " / (" + num(r.Phi) + " * " + num(in.Fy) + ")) * 1000"}),
        row("param_names", 2, {t, "mm", status_text(r.thickness), "A_g / b", A_g + " / " + width}),
        row("param_names", 3, {d, "mm", "OK", "d_star", d}),
        row("param_names", 4, {width, "mm", status_text(r.width), "b", width}),
        row("param_names", 5, {"", "", weld, "", ""}),
        row("param_names", 6, {num(r.b_over_t), "", status_text(r.slenderness), "b / t", width + " / " + t}),
    };
    for (auto& row : rows) row.cells.prepend(row_name(row));
    show_and_hold(std::move(rows));
    placeholders_shown_ = false;
    for (const ResultRow& row : results_table_data.rows) {
        if (row.cells.value(3) == "NG") {
            warning_box(this->t("warning_design"));
            break;
        }
    }
}

std::vector<Sheet> ContinuityPlateApp::export_sheets() const
{
    Sheet s;
    s.name = config.sheet_name;
    s.headers = tl("table_headers");
    for (const ResultRow& r : results_table_data.rows) s.rows.push_back(r.cells);
    return {s};
}

}  // namespace kelvaron::calc::seismic::continuity_plate::continuity_plate_app

KELVARON_REGISTER_WINDOW("SeismicChapter/continuity plate10-3-3-2-8", "ContinuityPlateApp", "ContinuityPlateApp",
                         kelvaron::calc::seismic::continuity_plate::continuity_plate_app::ContinuityPlateApp)
