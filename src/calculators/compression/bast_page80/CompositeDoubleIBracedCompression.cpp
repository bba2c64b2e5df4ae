#include "calculators/compression/bast_page80/CompositeDoubleIBracedCompression.h"

#include "core/compression/built_up.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::bast_page80::composite_double_i_braced_compression {

namespace core = kelvaron::compression;

CompositeDoubleIBracedCompression::CompositeDoubleIBracedCompression()
    : CalculatorWindow(built_up_config("Compression/Bast-page80", QRect(100, 100, 1200, 700),
                                  {150, 80, 50, 200}, "CompositeDoubleIBracedResults.xlsx", 12, false))
{
    add_built_up_texts(texts);
    texts.add("window_title", "Composite Double I-Shape Braced Section Properties Calculation",
              "محاسبه مشخصات مقطع مرکب دوبل I شکل بست\u200cدار");
    texts.add("error_invalid_input",
              "Please enter valid and positive values for all inputs (Kx and Ky can be zero).",
              "لطفاً مقادیر معتبر و مثبت برای همه ورودی\u200cها وارد کنید (Kx و Ky "
              "می\u200cتوانند صفر باشند).");
    // Rows find their name by position. The nine section names and the four added ones make
    // thirteen, matching nine section values, three slenderness values and the governing one in
    // compute. A row added there needs a name at the same place in both languages.
    QStringList en = section_row_names(true, true);
    en << "Ratio a/ri" << "Initial Slenderness Ratio (K*L/r)_0"
       << "Modified Slenderness Ratio (K*L/r)_m" << "Minimum Slenderness Ratio (max(KL/r))";
    QStringList fa = section_row_names(false, true);
    fa << "نسبت a/ri" << "نسبت لاغری اولیه (K*L/r)_0" << "نسبت لاغری اصلاح\u200cشده (K*L/r)_m"
       << "حداقل نسبت لاغری (max(KL/r))";
    texts.add("param_names", en, fa);

    add_option("connection_type", "connection_types");
    for (const char* name : {"d", "tw", "bf", "tf", "e", "a"}) add_input(name);
    add_input("Kx", "1.0");
    add_input("Ky", "1.0");
    add_input("Lx");
    add_input("Ly");
    build();
}

bool CompositeDoubleIBracedCompression::inputs_valid(const Inputs& in) const
{
    // Zero passes for Kx and Ky only. Lx is judged too although it enters no result, so Lx = 0
    // makes the inputs invalid.
    for (const char* name : {"d", "tw", "bf", "tf", "e", "a", "Kx", "Ky", "Lx", "Ly"})
        if (!field_sign_ok(in, name)) return false;
    return true;
}

std::vector<ResultRow> CompositeDoubleIBracedCompression::compute(const Inputs& in)
{
    // Kx and Lx are required but the x axis needs no slenderness here.
    const auto r = core::built_up_two_i({
        i_profile(in), in["e"], in["a"], in["Ky"], in["Ly"],
        bearing_bolts_selected(*this) ? core::ConnectorType::bearing_bolts
                                 : core::ConnectorType::welded_or_pretensioned});
    return BuiltUpRows(r.descriptions)
        .section(r.section)
        .slenderness(r.slenderness)
        .add(r.governing)
        .with_warnings({});
}

}  // namespace kelvaron::calc::compression::bast_page80::composite_double_i_braced_compression

KELVARON_REGISTER_WINDOW("Compression/Bast-page80", "CompositeDoubleIBracedCompression",
                         "CompositeDoubleIBracedCompression",
                         kelvaron::calc::compression::bast_page80::composite_double_i_braced_compression::
                             CompositeDoubleIBracedCompression)
