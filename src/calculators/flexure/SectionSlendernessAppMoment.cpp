/*
 * Classifies one element of a flexural member as compact, non-compact or slender from its
 * width-to-thickness ratio. The position in the section type list gives the table case, and that
 * case decides which input fields are visible and which rule the core applies. compute() passes
 * the case and the field values to a single core call, then turns the answer into four fixed rows
 * plus extra rows for the optional values the core has filled in. The window keeps no result of
 * its own between calculations; its members are just the field handles.
 */
#include "calculators/flexure/SectionSlendernessAppMoment.h"

#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "calculators/flexure/flexure_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::section_slenderness_app_moment {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

WindowConfig slenderness_config()
{
    WindowConfig c;
    c.folder_path = "Mp-Moment/10-2-5";
    c.geometry = QRect();  // none: the window opens maximised
    c.minimum_size = QSize(1280, 720);
    c.ending = WindowEnding::MaximizeByTimer;
    c.language_items = LanguageItems::PersianEnglish;
    c.validate_at_construction = true;
    c.options_reset_on_switch = true;
    c.flow = Flow::NoExport;
    c.loader = PictureLoader::Silent;
    c.layout.tab_page = false;
    c.layout.scroll_left_panel = true;
    c.layout.fit_left_panel_width = true;  // vertical scrolling only, as wide as the fields
    // Fits a 1366 x 768 screen: each label above its input (rows of hidden
    // inputs take no room), the results panel wide enough for its columns.
    c.layout.labels = LabelPlacement::Above;
    c.layout.row_height = 0;
    c.layout.vertical_spacing = 6;
    c.layout.compact_row_height = 30;
    c.layout.panel_widths = {0, 460, 0};
    c.layout.label_column_width = 0;
    c.layout.field_column_width = 0;
    c.layout.panel_stretch = {1, 1, 2};
    c.layout.results_before_picture = true;
    c.layout.picture_frame = QSize(400, 300);
    c.layout.column_widths = {200, 100, 100};
    c.layout.table_width = 0;
    // The number of rows depends on the case, so none are laid out beforehand: compute() returns
    // four at least, and eight for case 11, which adds kc, FL and the two elastic moduli.
    c.layout.initial_rows = 0;
    c.layout.stretch_below_fields = true;
    // A failure empties the table and holds nothing; no error row.
    c.error_row = ErrorRow::Empty;
    return c;
}

void add_texts(TextTable& t)
{
    t.add("window_title", "Section Slenderness Calculator (Table 10-2-2-3)",
          "بررسی لاغری مقاطع خمشی (جدول 10-2-2-3)");
    QStringList en, fa;
    // Item 0 is the first case and each later item the next one, so State 10 has index 0 and State
    // 21 index 11. current_case() relies on this unbroken order when it turns the index back into
    // a case number.
    for (int c = fx::kFirstFlexuralCase; c <= fx::kLastFlexuralCase; ++c) {
        en << QString("State %1").arg(c);
        fa << QString("حالت %1").arg(c);
    }
    t.add("section_types", en, fa);
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    t.add("error_invalid_input", "Please enter valid positive values for inputs.",
          "لطفاً مقادیر معتبر و مثبت برای ورودی\u200cها وارد کنید.");
    // The flat width is the outer size less three wall thicknesses in case 17 and less two in
    // cases 19 and 21. With a 10 mm wall, B = 30 mm leaves nothing in case 17 but 10 mm in case
    // 19.
    t.add("error_width_not_positive",
          "The flat width of a wall is zero or less (ratio {}): B and H must exceed three wall thicknesses in "
          "case 17 and two in cases 19 and 21.",
          "پهنای تخت یک دیواره صفر یا کمتر است (نسبت {}): B و H باید در حالت 17 از سه برابر و در حالت\u200cهای 19 "
          "و 21 از دو برابر ضخامت دیواره بیشتر باشند.");
    // A compression flange much heavier than the other one can draw the neutral axis into itself.
    // The two placeholders take hc and then hp, so both languages must keep that order.
    t.add("error_web_height_not_positive",
          "The neutral axis lies in the compression flange (hc = {} mm, hp = {} mm): the web has no depth in "
          "compression.",
          "تار خنثی در بال فشاری قرار دارد (hc = {} mm، hp = {} mm): جان عمقی در فشار ندارد.");
    // The term becomes zero at Mp/My = 0.09/0.54, about 0.167. The compact limit has it in the
    // denominator, so no limit can be given there.
    t.add("error_no_compact_limit",
          "This web has no compact limit: 0.54·Mp/My − 0.09 is zero (Mp = {} N.mm, My = {} N.mm).",
          "این جان حد فشردگی ندارد: 0.54·Mp/My − 0.09 برابر صفر است (Mp = {} N.mm، My = {} N.mm).");
}

}  // namespace

SectionSlendernessMoment::SectionSlendernessMoment() : CalculatorWindow(slenderness_config())
{
    add_texts(texts);
    section_type = option("section_type").label("Section Type:", "نوع مقطع:").items_key("section_types");
    // Makes the visibility test for a field from the cases that use it. The list is copied into a
    // vector because the array behind an initializer_list is gone once the declaring statement
    // ends, while the returned test lives on with the field. It asks current_case() at each call,
    // so it follows the present choice and not the one at construction.
    auto cases = [this](std::initializer_list<int> list) {
        const std::vector<int> v(list);
        return [this, v] { return std::find(v.begin(), v.end(), current_case()) != v.end(); };
    };
    // E and Fy have no visibility test because the limits of all the cases depend on them.
    E = number("E").label("Modulus of Elasticity (E, MPa):", "مدول الاستیسیته (E, MPa):").starts("200000").positive("error_invalid_input");
    Fy = number("Fy").label("Yield Stress (Fy, MPa):", "تنش تسلیم (Fy, MPa):").starts("240").positive("error_invalid_input");
    b = number("b").label("Width (b or D) (mm):", "عرض (b یا D) (mm):").positive("error_invalid_input").visible_when(
        cases({10, 12, 13, 14, 18, 20}));
    // Together the lists give each case its inputs. Case 17 shows the thickness with B and H but
    // not b; case 11 shows the six plate sizes without this thickness. A new case has to be added
    // to the list of each field it needs, or that field stays hidden.
    thickness = number("t").label("Thickness (t) (mm):", "ضخامت (t) (mm):").positive("error_invalid_input").visible_when(
        cases({10, 12, 13, 14, 17, 18, 19, 20, 21}));
    B = number("B").label("Outer Width (B) (mm):", "عرض خارجی (B) (mm):").positive("error_invalid_input").visible_when(cases({17, 19, 21}));
    H = number("H").label("Outer Height (H) (mm):", "ارتفاع خارجی (H) (mm):").positive("error_invalid_input").visible_when(
        cases({17, 19, 21}));
    bf_top = number("bf_top").label("Top Flange Width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):").positive("error_invalid_input")
                 .visible_when(cases({11, 16}));
    bf_bot = number("bf_bot").label("Bottom Flange Width (bf_bot) (mm):", "عرض بال پایین (bf_bot) (mm):").positive("error_invalid_input")
                 .visible_when(cases({11, 16}));
    tf_top = number("tf_top").label("Top Flange Thickness (tf_top) (mm):", "ضخامت بال بالا (tf_top) (mm):").positive("error_invalid_input")
                 .visible_when(cases({11, 16}));
    tf_bot = number("tf_bot")
                 .label("Bottom Flange Thickness (tf_bot) (mm):", "ضخامت بال پایین (tf_bot) (mm):")
                 .positive("error_invalid_input")
                 .visible_when(cases({11, 16}));
    // Case 15 needs the web alone, so it shows hw and tw but none of the flange fields.
    hw = number("hw").label("Web Height (hw) (mm):", "ارتفاع جان (hw) (mm):").positive("error_invalid_input").visible_when(
        cases({11, 15, 16}));
    tw = number("tw").label("Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):").positive("error_invalid_input").visible_when(
        cases({11, 15, 16}));
    // A rule's refusal with words of its own shows them, any other the invalid-input words.
    refuse("", RefusalShows::BoxAndRow, "error_invalid_input");
    build();
}

int SectionSlendernessMoment::current_case() const
{
    // The clamp keeps the result inside the table even when the list has no selection: index -1
    // gives case 10, index 7 gives case 17, and an index above 11 gives case 21.
    return fx::kFirstFlexuralCase +
           std::clamp(index(section_type), 0, fx::kLastFlexuralCase - fx::kFirstFlexuralCase);
}

std::vector<ResultRow> SectionSlendernessMoment::compute(const Inputs& in)
{
    // The structure is filled in full whatever the case; table_case tells the core which of the
    // sizes apply.
    fx::FlexuralElementInput e;
    e.table_case = current_case();
    e.E = in[E];
    e.Fy = in[Fy];
    e.b = in[b];
    e.t = in[thickness];
    e.B = in[B];
    e.H = in[H];
    e.plates.bf_top = in[bf_top];
    e.plates.tf_top = in[tf_top];
    e.plates.bf_bot = in[bf_bot];
    e.plates.tf_bot = in[tf_bot];
    e.plates.hw = in[hw];
    e.plates.tw = in[tw];
    const fx::FlexuralClassification c = fx::width_thickness_limits(e);
    // A ratio or limit too large for a number: an input the classification cannot take.
    const auto finite = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    // Floating-point division yields infinity instead of an error: b = 1e300 over t = 1e-300 is
    // already too large for a double. The test therefore has to be made here, before rows are
    // built. An optional value that is absent counts as finite, since most cases leave some of
    // them empty.
    if (!std::isfinite(c.lambda) || !std::isfinite(c.lambda_p) || !std::isfinite(c.lambda_r) || !finite(c.kc) ||
        !finite(c.FL) || !finite(c.Sxt) || !finite(c.Sxc) || !finite(c.lambda_h))
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    // The rows keep the language of the calculation at a switch.
    const auto stays = [](ResultRow r) {
        r.name_stays_on_screen = true;
        return r;
    };
    std::vector<ResultRow> rows{
        stays(result("Slenderness Ratio (λ)", "نسبت لاغری (λ)", quantity(c.lambda), "")),
        stays(result("Compact Limit (λ_p)", "حد فشرده (λ_p)", quantity(c.lambda_p), "")),
        stays(result("Non-Compact Limit (λ_r)", "حد غیرفشرده (λ_r)", quantity(c.lambda_r), "")),
        stays(result("Section Status", "وضعیت مقطع", element_status_value(c.status, true), "")),
    };
    // The extra values come in pairs, and a pair is shown when both halves are present. This also
    // guards the dereferences below.
    if (c.kc && c.FL) {
        rows.push_back(stays(result("Buckling Coefficient (kc)", "ضریب کمانش (kc)", quantity(*c.kc), "")));
        rows.push_back(stays(result("FL", "FL", quantity(*c.FL), "MPa")));
    }
    if (c.Sxt && c.Sxc) {
        rows.push_back(
            stays(result("Elastic Section Modulus (Sxt)", "مودول مقطع الاستیک (Sxt)", quantity(*c.Sxt), "mm³")));
        rows.push_back(
            stays(result("Elastic Section Modulus (Sxc)", "مودول مقطع الاستیک (Sxc)", quantity(*c.Sxc), "mm³")));
    }
    // The second wall pair of a hollow section has its own ratio and class, so the λ and status in
    // the first rows do not speak for it.
    if (c.lambda_h && c.status_h) {
        rows.push_back(stays(result("Slenderness Ratio (h/t)", "نسبت لاغری (h/t)", quantity(*c.lambda_h), "")));
        rows.push_back(stays(result("Status (h/t)", "وضعیت (h/t)", element_status_value(*c.status_h, true), "")));
    }
    return rows;
}

}  // namespace kelvaron::calc::flexure::section_slenderness_app_moment

KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "SectionSlendernessAppMoment", "SectionSlendernessMoment",
                         kelvaron::calc::flexure::section_slenderness_app_moment::SectionSlendernessMoment)
