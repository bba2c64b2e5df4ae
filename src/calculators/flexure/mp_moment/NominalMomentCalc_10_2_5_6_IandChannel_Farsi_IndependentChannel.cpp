#include "calculators/flexure/mp_moment/NominalMomentCalc_10_2_5_6_IandChannel_Farsi_IndependentChannel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "calculators/flexure/flexure_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_6_iand_channel {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

// The names under param_names pair by position with the list compute() hands to param_rows():
// twelve names in each language, twelve values. A row added, dropped or moved has to change in
// both places and both languages.
void add_texts(TextTable& t)
{
    add_moment_texts(t);
    t.add("window_title", "Nominal Moment Calculation - Clause 10-2-5-6", "محاسبه لنگر خمشی اسمی - بند ۱۰-۲-۵-۶");
    t.add("state_Yield", "Yielding", "تسلیم");
    t.add("state_FLB_compact", "Compact (No Reduction)", "فشرده (بدون کاهش)");
    t.add("state_FLB_noncompact", "Flange Local Buckling (Non-Compact)", "کمانش موضعی بال (غیرفشرده)");
    t.add("state_FLB_slender", "Flange Local Buckling (Slender)", "کمانش موضعی بال (لاغر)");
    t.add("param_names",
          QStringList{"Section Type", "Moment of Inertia (Iy)", "Elastic Section Modulus (Sy)",
                      "Plastic Section Modulus (Zy)", "Plastic Moment (Mp)", "Yield Moment (Mn_Yield)", "λ_f",
                      "λ_pf", "λ_rf", "Flange Status", "Final Limit State", "Nominal Moment (Mn)"},
          QStringList{"نوع مقطع", "ممان اینرسی (Iy)", "مدول مقطع الاستیک (Sy)", "مدول مقطع پلاستیک (Zy)",
                      "لنگر پلاستیک (Mp)", "لنگر تسلیم (Mn_Yield)", "λ_f", "λ_pf", "λ_rf", "وضعیت بال",
                      "حالت حدی نهایی", "لنگر خمشی اسمی (Mn)"});
}

}  // namespace

NominalMomentCalc::NominalMomentCalc() : CalculatorWindow(nominal_moment_config())
{
    add_texts(texts);
    // Channel must stay second, because is_channel() tests for index 1.
    section_type = option("section_type")
                       .label("Section Type:", "نوع مقطع:")
                       .items({"I-Section", "Channel"}, {"مقطع I", "ناودانی"});
    bf_top = number("bf_top").label("Top flange width (bf_top) (mm):", "عرض بال بالا (bf_top) (mm):").positive();
    tf_top = number("tf_top")
                 .label("Top flange thickness (tf_top) (mm):", "ضخامت بال بالا (tf_top) (mm):")
                 .positive();
    bf_bot = number("bf_bot")
                 .label("Bottom flange width (bf_bot) (mm):", "عرض بال پایین (bf_bot) (mm):")
                 .positive()
                 .visible_when([this] { return !is_channel(); });
    tf_bot = number("tf_bot")
                 .label("Bottom flange thickness (tf_bot) (mm):", "ضخامت بال پایین (tf_bot) (mm):")
                 .positive()
                 .visible_when([this] { return !is_channel(); });
    hw = number("hw").label("Web height (hw) (mm):", "ارتفاع جان (hw) (mm):").positive();
    tw = number("tw").label("Web thickness (tw) (mm):", "ضخامت جان (tw) (mm):").positive();
    E = number("E").label(kElasticityLabel.en, kElasticityLabel.fa).starts("200000").positive();
    Fy = number("Fy").label(kYieldLabel.en, kYieldLabel.fa).starts("240").positive();
    build();
}

QString NominalMomentCalc::picture_name() const
{
    return is_channel() ? "ChannelMinorAxis.png" : "ISectionMinorAxis.png";
}

void NominalMomentCalc::option_changed(const QString& name, int i)
{
    if (name == "section_type" && is_channel()) {
        // The channel's flanges are alike: the hidden bottom-flange fields
        // take the top-flange texts.
        for (auto [to, from] : {std::pair{bf_bot, bf_top}, {tf_bot, tf_top}}) {
            // The blocker silences the hidden edit's signals while its text is set and lets go at
            // the end of the loop pass. Without it the copy would be announced like a change typed
            // by the user.
            const QSignalBlocker block(edit(to));
            edit(to)->setText(edit(from)->text());
        }
    }
    // The base class takes its turn after the copy, so it finds the hidden fields already filled.
    CalculatorWindow::option_changed(name, i);
}

// Yielding is settled first. For flange local buckling the words come from the flange's class,
// with the three keys in the order compact, non-compact, slender.
RowValue NominalMomentCalc::state_value(fx::MinorAxisState s, fx::ElementStatus flange) const
{
    if (s == fx::MinorAxisState::Yielding) return text_value(*this, "state_Yield");
    return status_value(*this, flange, {"state_FLB_compact", "state_FLB_noncompact", "state_FLB_slender"});
}

std::vector<ResultRow> NominalMomentCalc::compute(const Inputs& in)
{
    fx::MinorAxisInput m;
    m.shape = is_channel() ? fx::MinorAxisShape::Channel : fx::MinorAxisShape::ISection;
    m.bf_top = in[bf_top];
    m.tf_top = in[tf_top];
    // A channel uses the top values rather than the hidden fields, which were filled at the
    // switch. If bf_top was 100 then and is edited to 120 later, the hidden text still reads 100
    // while the calculation takes 120.
    m.bf_bot = is_channel() ? m.bf_top : in[bf_bot];
    m.tf_bot = is_channel() ? m.tf_top : in[tf_bot];
    m.hw = in[hw];
    m.tw = in[tw];
    m.E = in[E];
    m.Fy = in[Fy];
    const fx::MinorAxisResult r = fx::calculate_minor_axis(m);
    // Passing FlangeLocalBuckling gets past the yielding shortcut in state_value(), so a compact
    // flange reads as compact in this row even when the final state row says Yielding.
    const RowValue flange_state = state_value(fx::MinorAxisState::FlangeLocalBuckling, r.flange);
    // The section and its minor-axis moduli, yielding, the flange's ratio
    // against its limits and state, the governing state and Mn.
    return param_rows({{chosen_item(section_type), ""}, {quantity(r.Iy), "mm⁴"}, {quantity(r.Sy), "mm³"},
                       {quantity(r.Zy), "mm³"}, {quantity(r.Mp), "kN.m"}, {quantity(r.Mn_yield), "kN.m"},
                       {quantity(r.lambda_f), ""}, {quantity(r.lambda_pf), ""}, {quantity(r.lambda_rf), ""},
                       {flange_state, ""}, {state_value(r.governing, r.flange), ""}, {quantity(r.Mn), "kN.m"}});
}

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_6_iand_channel

KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "NominalMomentCalc_10_2_5_6_IandChannel_Farsi_IndependentChannel",
                         "NominalMomentCalc",
                         kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_6_iand_channel::NominalMomentCalc)
