/*
 * Runs the reduced beam section window: it sets up the form, hands the entered values to
 * RBSCalculator and passes the rows or a message back to the base window. The calculator reads the
 * window's own text table, so both must work in the same language; this is arranged on a language
 * switch and again before each calculation. Fields that an option hides are emptied, so that old
 * values do not return when they reappear. Export uses the held result and does not calculate
 * again.
 */
#include "calculators/prequalified/rbs/rbs_gui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "calculators/prequalified/rbs/rbs_texts.h"
#include "calculators/prequalified/rbs/rbs_window.h"
#include "core/common/rule_error.h"
#include "framework/registry.h"

namespace kelvaron::calc::prequalified::rbs::split {

using namespace kelvaron::ui;

namespace {

WindowConfig gui_config()
{
    WindowConfig c = rbs_window_config();
    c.geometry = QRect(100, 100, 1200, 800);
    c.font_size = 12;
    c.loader = PictureLoader::Reporting;
    c.options_reset_on_switch = true;
    c.save.title_en = "Save Excel File";
    c.save.title_fa = "Save Excel File";
    c.save.propose_name = false;
    c.save.no_result_critical = false;
    c.save.cancel_title_en = "Info";
    c.save.cancel_title_fa = "اطلاعات";
    Layout& l = c.layout;
    l.label_column_width = 180;
    l.field_column_width = 120;
    l.vertical_spacing = 10;
    // One width per table column in header order; the unit column, index 2, is the one missing
    // from fit_columns.
    l.column_widths = {140, 80, 50, 180};
    l.fit_columns = {0, 1, 3};
    return c;
}

void add_texts(TextTable& t)
{
    add_rbs_input_texts(t);
    t.add("a_label", "Stiffener Spacing (a) (mm):", "فاصله سخت\u200cکننده (a) (mm):");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Description"},
          QStringList{"پارامتر", "مقدار", "واحد", "توضیحات"});
    // The keys are those RBSCalculator::calculate passes for its rows, so a new or renamed row has
    // to be changed in both places.
    const char* const names[][3] = {
        {"param_flange_thickness", "Flange Thickness", "ضخامت بال"},
        {"param_top_flange_thickness", "Top Flange Thickness", "ضخامت بال بالا"},
        {"param_bottom_flange_thickness", "Bottom Flange Thickness", "ضخامت بال پایین"},
        {"param_beam_depth", "Beam Depth", "عمق تیر"},
        {"param_beam_weight", "Beam Unit Weight", "وزن واحد طول تیر"},
        {"param_span_to_depth", "Span-to-Depth Ratio", "نسبت دهانه به عمق"},
        {"param_warning", "Warning", "هشدار"},
        {"param_c_min", "Minimum c", "حداقل c"},
        {"param_c_max", "Maximum c", "حداکثر c"},
        {"param_c_top_min", "Minimum c Top", "حداقل c بالا"},
        {"param_c_top_max", "Maximum c Top", "حداکثر c بالا"},
        {"param_c_bot_min", "Minimum c Bottom", "حداقل c پایین"},
        {"param_c_bot_max", "Maximum c Bottom", "حداکثر c پایین"},
        {"param_opt_a", "Optimal a", "فاصله بهینه a"},
        {"param_opt_b", "Optimal b", "طول بهینه b"},
        {"param_opt_c", "Optimal c", "مقدار بهینه c"},
        {"param_opt_c_top", "Optimal c Top", "مقدار بهینه c بالا"},
        {"param_opt_c_bot", "Optimal c Bottom", "مقدار بهینه c پایین"},
        {"param_cut_radius", "Cut Radius", "شعاع برش"},
        {"param_top_cut_radius", "Top Cut Radius", "شعاع برش بالا"},
        {"param_bottom_cut_radius", "Bottom Cut Radius", "شعاع برش پایین"},
        {"param_plastic_hinge_distance", "Plastic Hinge Distance", "فاصله مفصل پلاستیک"},
        {"param_protected_zone", "Protected Zone", "منطقه محافظت\u200cشده"},
        {"param_rbs_plastic_modulus", "RBS Plastic Modulus", "مدول پلاستیک RBS"},
        {"param_rbs_moment_capacity", "RBS Moment Capacity", "ظرفیت لنگر RBS"},
        {"param_design_capacity", "Design Capacity", "ظرفیت طراحی"},
        {"param_moment_capacity_check", "Moment Capacity Check", "کنترل ظرفیت لنگر"},
        {"param_shear_area", "Shear Area", "سطح برشی"},
        {"param_web_slenderness", "Web Slenderness", "لاغری جان"},
        {"param_shear_buckling_coefficient", "Shear Buckling Coefficient", "ضریب کمانش برشی"},
        {"param_compact_limit", "Compact Limit", "حد فشردگی"},
        {"param_non_compact_limit", "Non-Compact Limit", "حد غیر فشرده"},
        {"param_shear_coefficient", "Shear Coefficient", "ضریب برش"},
        {"param_nominal_shear_strength", "Nominal Shear Strength", "مقاومت برشی اسمی"},
        {"param_design_shear_strength", "Design Shear Strength", "مقاومت برشی طراحی"},
        {"param_section_status", "Section Status", "وضعیت مقطع"},
        {"param_shear_capacity_check", "Shear Capacity Check", "کنترل ظرفیت برشی"},
    };
    for (const auto& n : names) t.add(n[0], QString::fromUtf8(n[1]), QString::fromUtf8(n[2]));
}

}  // namespace

// The calculator takes just the address of texts, which is why the table can be filled afterwards.
// build() comes last, once texts and fields are declared.
RBSGui::RBSGui() : RbsBeamWindow(gui_config()), calculator("fa", &texts)
{
    add_texts(texts);
    declare_beam_fields();
    // The condition reads stiffener through this when it is evaluated, so it may name a box
    // declared further down, but it must not run before that declaration.
    a = positive_field("a").visible_when([this] { return is_checked(stiffener); });
    span = positive_field("span");
    weight = positive_field("weight");
    stiffener = check("stiffener").caption_on_box();
    build();
}

void RBSGui::clear_hidden()
{
    for (FieldId f : {FieldId(bf), FieldId(tf), FieldId(bf_top), FieldId(bf_bot), FieldId(tf_top), FieldId(tf_bot),
                      FieldId(a)}) {
        QLineEdit* edit = this->edit(f);
        // isVisibleTo asks whether the field would show if the window did, so the test also holds
        // before the window is on screen, when isVisible would be false for every field.
        if (!edit || edit->isVisibleTo(this)) continue;
        // Blocked signals keep the clearing from setting off the edit's handlers, so the callers
        // refresh the Calculate button themselves.
        const QSignalBlocker hold(edit);
        edit->clear();
    }
    // Index 0 means one common cut depth. Without the reset, a choice of separate cuts made for
    // unequal flanges would still reach compute() after a switch to equal ones.
    if (!unequal()) {
        const QSignalBlocker hold(combo(c_top_bot_equal));
        combo(c_top_bot_equal)->setCurrentIndex(0);
    }
}

void RBSGui::option_changed(const QString& name, int index)
{
    // The base handler goes first, since clear_hidden() judges by the visibility that results from
    // the new option.
    CalculatorWindow::option_changed(name, index);
    clear_hidden();
    update_calculate_button();
}

void RBSGui::change_language(int index)
{
    CalculatorWindow::change_language(index);
    calculator.update_language(language, &texts);
    clear_hidden();
    update_calculate_button();
}

std::vector<ResultRow> RBSGui::compute(const Inputs& in)
{
    RbsInputs x;
    x.frame_type = combo(frame_type)->currentText();
    x.section_type = combo(section_type)->currentText();
    x.c_top_bot_equal = in[c_top_bot_equal] == 0;
    x.mu = in[mu];
    x.vu = in[vu];
    x.hw = in[hw];
    x.tw = in[tw];
    x.fy = in[fy];
    x.e = in[e];
    x.has_stiffener = in[stiffener];
    x.a = x.has_stiffener ? in[a] : 0.0;
    x.span = in[span];
    x.weight = in[weight];
    // The calculator decides the flange case again from the section text. Both answers must agree,
    // or it would read the sizes left at zero here.
    if (unequal()) {
        x.bf_top = in[bf_top];
        x.bf_bot = in[bf_bot];
        x.tf_top = in[tf_top];
        x.tf_bot = in[tf_bot];
    } else {
        x.bf = in[bf];
        x.tf = in[tf];
    }
    calculator.update_language(language, &texts);
    QString failure;
    // RbsValueFailure derives from std::runtime_error, so its handler must stand before the one
    // for std::exception.
    try {
        std::vector<ResultRow> rows;
        for (const QStringList& r : calculator.calculate(x)) rows.push_back(plain_row(r));
        return rows;
    } catch (const RbsValueFailure& f) {
        // The invalid-input message is shown as it is, the missing common c inside the
        // calculation-error text. The comparison works because the calculator was given the
        // window's language and texts just above.
        failure = f.text == t("error_invalid_input") ? f.text : fill(t("error_calculation"), f.text);
    } catch (const RuleError& f) {
        // A rule code without a text of its own falls back to the general design failure.
        const QString key = "error_" + QString::fromStdString(f.code());
        failure = fill(t("error_calculation"), texts.has(language, key) ? t(key) : t("error_design_failed"));
    } catch (const std::exception&) {  // a non-finite value, say
        failure = fill(t("error_calculation"), t("error_design_failed"));
    }
    // The box; the table, the held result and the buttons stay as they were.
    throw Refusal::box_only(failure);
}

std::vector<Sheet> RBSGui::export_sheets() const
{
    // The headers of the current language above the rows as they were computed.
    Sheet s;
    s.name = config.sheet_name;
    s.headers = tl("table_headers");
    s.rows.reserve(results_table_data.rows.size());
    for (const ResultRow& r : results_table_data.rows) s.rows.push_back(r.cells);
    return {s};
}

}  // namespace kelvaron::calc::prequalified::rbs::split

KELVARON_REGISTER_WINDOW("SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS", "rbs_gui", "RBSGui",
                         kelvaron::calc::prequalified::rbs::split::RBSGui)
