/*
 * Checks stud inputs given as text and turns them into ordered name and value rows.
 * validate_inputs() reads the fields as numbers, then tests those that the options bring into use,
 * and calculate_shear_strength() reads the same texts again for headed_stud_check(). Both find the
 * options by comparing texts with the caller's lists in the given language, so the texts, the
 * language and the table must belong together. No state passes from the first call to the second.
 */
#include "calculators/composite/shear_stud_calculations/ShearStudCalculations.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "calculators/composite/shear_stud_calculations/stud_texts.h"
#include "core/common/numbers.h"
#include "core/composite/headed_stud.h"

namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculations {

namespace cs = kelvaron::composite;

// The order decides which fault scan() reports when several fields have one. The header declares
// the size too, so a new key changes both.
const char* const kFieldKeys[22] = {"span", "beam_spacing_left", "beam_spacing_right", "slab_edge", "be_manual",
                                    "fc",   "fy",                "as",                 "ts",        "asa",
                                    "fu",   "nstud",             "wrhr",               "n",         "bf",
                                    "tf",   "bft",               "tft",                "bfb",       "tfb",
                                    "d",    "tw"};

namespace {

struct Options {
    bool automatic, internal, symmetric;
    cs::DeckType deck;
};

// Each two-way choice is true for the first item of its list and false for any other text. Option
// texts in another language than `language` would therefore read as typed width, edge beam and
// asymmetric section.
Options options_of(const StudTexts& in, const QString& language, const ui::TextTable& texts)
{
    const auto first = [&](const QString& key, const QString& value) {
        return value == texts.item(language, key, 0);
    };
    Options o;
    o.automatic = first("be_mode_combo", in.be_mode);
    o.internal = first("beam_type_combo", in.beam_type);
    o.symmetric = first("section_type_combo", in.section_type);
    const QStringList decks = texts.list(language, "deck_type_combo");
    // indexOf() gives -1 for a text not in the list, which ends in the last branch with the
    // perpendicular deck.
    const int at = decks.indexOf(in.deck_type);
    o.deck = at == 0 ? cs::DeckType::PlainSlab : at == 1 ? cs::DeckType::FormedParallel
                                                         : cs::DeckType::FormedPerpendicular;
    return o;
}

std::optional<double> parsed(const QString& text) { return read_number(text.toStdString()); }

// The value of a field: an empty text is 0, a text that is no number none.
std::optional<double> value_of(const StudTexts& in, const QString& key)
{
    const QString text = in.fields.value(key).trimmed();
    if (text.isEmpty()) return 0.0;
    return parsed(text);
}

// The sign is not tested: -3 is whole as well, so callers check the lower bound themselves.
bool whole(double v) { return std::floor(v) == v; }

QString message(const QString& language, const ui::TextTable& texts, const QString& field)
{
    return texts.text(language, "error_" + field);
}

// The first field that shows a fault whatever the options.
Verdict scan(const StudTexts& in, const QString& language, const ui::TextTable& texts)
{
    // Empty texts are skipped and the options are not asked, so a field the form does not use can
    // be named too. With span "-5" and fc "abc" the message is the one for span, since it comes
    // first in kFieldKeys.
    for (const char* k : kFieldKeys) {
        const QString key = QString::fromLatin1(k);
        const QString text = in.fields.value(key).trimmed();
        if (text.isEmpty()) continue;
        const auto v = parsed(text);
        bool fault = !v;
        // Counts must be positive whole numbers, so 2.5 is a fault here although it is a number.
        // The slab edge may be 0; the remaining fields may not.
        if (v && (key == "nstud" || key == "n")) fault = *v <= 0 || !whole(*v);
        else if (v && key == "slab_edge") fault = *v < 0;
        else if (v) fault = *v <= 0;
        if (fault) return {false, message(language, texts, key)};
    }
    return {false, "Invalid input"};
}

}  // namespace

// Works in two passes. The first reads all the keys and hands over to scan() as soon as one text
// is no number; the second tests ranges in a fixed order and returns at the first fault. Numbers
// out of range in fields that the options leave unused are thus accepted, but text that is no
// number is not.
Verdict validate_inputs(const StudTexts& in, const QString& language, const ui::TextTable& texts)
{
    QHash<QString, double> v;
    for (const char* k : kFieldKeys) {
        const auto value = value_of(in, k);
        if (!value) return scan(in, language, texts);
        v[k] = *value;
    }
    // An empty right spacing stands for the left one. Without this line it would count as 0 and be
    // refused for unequal sides; calculate_shear_strength() applies the same substitution.
    if (in.fields.value("beam_spacing_right").trimmed().isEmpty()) v["beam_spacing_right"] = v["beam_spacing_left"];
    const Options o = options_of(in, language, texts);
    const auto fail = [&](const QString& key) { return Verdict{false, message(language, texts, key)}; };
    if (o.automatic) {
        if (v["span"] <= 0) return fail("span");
        if (v["beam_spacing_left"] <= 0) return fail("beam_spacing_left");
        if (o.internal && in.unequal_spacing && v["beam_spacing_right"] <= 0) return fail("beam_spacing_right");
        // A slab edge of 0 is accepted, also when it comes from an empty field.
        if (!o.internal && v["slab_edge"] < 0) return fail("slab_edge");
    } else if (v["be_manual"] <= 0) {
        return fail("be_manual");
    }
    // These are needed whatever the options, and an empty one reads 0 and is refused here.
    for (const char* k : {"fc", "fy", "ts", "asa", "fu"})
        if (v[k] <= 0) return fail(k);
    // Every deck counts its studs: n in all (with the ribs across the beam a
    // whole multiple of the studs per rib N).
    if (v["nstud"] < 1 || !whole(v["nstud"])) return fail("nstud");
    if (o.deck != cs::DeckType::PlainSlab && v["wrhr"] <= 0) return fail("wrhr");
    if (o.deck == cs::DeckType::FormedPerpendicular) {
        // N is tested before the division below, so fmod() does not meet a zero divisor and a bad
        // N is reported under its own key.
        if (v["n"] < 1 || !whole(v["n"])) return fail("n");
        // 20 studs with N = 4 leave 0 and pass; with N = 3 they leave 2, and the message is the
        // one for nstud.
        if (std::fmod(v["nstud"], v["n"]) != 0.0) return fail("nstud");
    }
    // Either the plates or the typed area must be positive, depending on the check box; the other
    // set is not tested for range.
    if (in.manual_isection) {
        const auto plates = o.symmetric ? QStringList{"bf", "tf"} : QStringList{"bft", "tft", "bfb", "tfb"};
        for (const QString& k : plates)
            if (v[k] <= 0) return fail(k);
        for (const char* k : {"d", "tw"})
            if (v[k] <= 0) return fail(k);
    } else if (v["as"] <= 0) {
        return fail("as");
    }
    return {true, QString()};
}

// Reads the texts, fills the input of the check, runs it and lists the rows that apply. An
// internal beam with equal spacings, automatic width and a typed area gives 24 rows; a symmetric
// section from plates in its place gives 29, with the section type and four plate dimensions
// added.
std::vector<std::pair<QString, QString>> calculate_shear_strength(const StudTexts& in, const QString& language,
                                                                  const ui::TextTable& texts)
{
    const Options o = options_of(in, language, texts);
    // Throws for a text that is no number, whereas value() below takes 0 for it. The strict
    // reading covers the five quantities needed under all options.
    const auto as_typed = [&](const char* key) {
        const auto v = parsed(in.fields.value(key));
        if (!v) throw std::invalid_argument(std::string("not a number: ") + key);
        return *v;
    };
    const auto value = [&](const char* key) { return value_of(in, key).value_or(0.0); };
    const double fc = as_typed("fc"), Fy = as_typed("fy"), ts = as_typed("ts"), Asa = as_typed("asa"),
                 Fu = as_typed("fu");
    const double L = value("span"), s1 = value("beam_spacing_left"), edge = value("slab_edge");
    // The check box counts only where it has a meaning, so one left ticked has no effect for an
    // edge beam or a typed width.
    const bool unequal = o.automatic && o.internal && in.unequal_spacing;
    const QString right_text = in.fields.value("beam_spacing_right").trimmed();
    // The same fallback as in validate_inputs(): with s1 = 3000 and an empty right field, s2 is
    // 3000.
    const double s2 = unequal && !right_text.isEmpty() ? value("beam_spacing_right") : s1;

    cs::HeadedStudInput h;
    cs::CompositeSlab& s = h.slab;
    s.width.mode = o.automatic ? cs::WidthMode::Automatic : cs::WidthMode::Typed;
    s.width.beam = o.internal ? cs::BeamPosition::Internal : cs::BeamPosition::Edge;
    s.width.edge_rule = cs::EdgeRule::TwoSided;
    s.width.L = L;
    s.width.s1 = s1;
    // Left unset for equal sides, so the rule sees a second spacing only where there is one.
    if (unequal) s.width.s2 = s2;
    s.width.edge = edge;
    s.width.be_typed = value("be_manual");
    s.beam.from_plates = in.manual_isection;
    // Filled by position: shape, d, tw, then the symmetric flange, the top flange and the bottom
    // flange. All but the shape are doubles, so two values swapped here would still compile.
    s.beam.plates = {o.symmetric ? cs::ISectionShape::Symmetric : cs::ISectionShape::Asymmetric,
                     value("d"), value("tw"), value("bf"), value("tf"), value("bft"), value("tft"), value("bfb"),
                     value("tfb")};
    s.beam.As_typed = value("as");
    s.fc = fc;
    s.Fy = Fy;
    s.ts = ts;
    h.stud = {Asa, Fu};
    h.deck = o.deck;
    // Validation has already required whole counts, so this changes nothing for a checked input;
    // without that step 20.7 would count as 20.
    h.n = std::trunc(value("nstud"));
    h.wr_hr = value("wrhr");
    h.studs_per_rib = std::trunc(value("n"));
    const cs::HeadedStudResult r = cs::headed_stud_check(h);

    // Any language other than "en" gets the Persian names and verdict.
    const bool en = language == "en";
    std::vector<std::pair<QString, QString>> rows;
    const auto add = [&](const char* name_en, const char* name_fa, const QString& v) {
        rows.emplace_back(en ? QString::fromUtf8(name_en) : QString::fromUtf8(name_fa), v);
    };
    const auto num = [](double x) { return QString::fromStdString(format_fixed(x)); };
    const auto two = [&](const char* e, const char* f) { return en ? QString::fromUtf8(e) : QString::fromUtf8(f); };

    add("Section Input Mode", "حالت ورودی مقطع",
        in.manual_isection ? two("Manual I-Section", "مقطع I دستی") : two("Direct As Input", "ورودی مستقیم As"));
    // Option texts go into the rows as the caller gave them, already in the caller's language;
    // only the names are chosen here.
    if (in.manual_isection) add("Section Type", "نوع مقطع", in.section_type);
    add("Effective Width Mode", "حالت عرض مؤثر", in.be_mode);
    const cs::SlabWidth& w = r.slab.width;
    if (o.automatic) {
        add("Span Length (L, mm)", "طول دهانه (L, mm)", num(L));
        if (unequal) {
            add("Beam Spacing Left (s1, mm)", "فاصله تیر چپ (s1, mm)", num(s1));
            add("Beam Spacing Right (s2, mm)", "فاصله تیر راست (s2, mm)", num(s2));
        } else {
            add("Beam Spacing (s, mm)", "فاصله تیر (s, mm)", num(s1));
        }
        // An edge beam shows its slab edge and one side width, unequal spacings show both side
        // widths, and equal spacings show one that holds for either side.
        if (!o.internal) {
            add("Slab Edge Distance (mm)", "فاصله لبه دال (mm)", num(edge));
            add("Effective Width (be_side, mm)", "عرض مؤثر (be_side, mm)", num(w.side1));
        } else if (unequal) {
            add("Effective Width Left (be_side1, mm)", "عرض مؤثر چپ (be_side1, mm)", num(w.side1));
            add("Effective Width Right (be_side2, mm)", "عرض مؤثر راست (be_side2, mm)", num(w.side2));
        } else {
            add("Effective Width per Side (be_side, mm)", "عرض مؤثر هر سمت (be_side, mm)", num(w.side1));
        }
        add("Total Effective Width (be, mm)", "عرض مؤثر کل (be, mm)", num(w.be));
    } else {
        add("Total Effective Width (be, mm)", "عرض مؤثر کل (be, mm)", num(w.be));
        // The value is the same in both branches; only the English name depends on how the section
        // is entered.
        if (in.manual_isection)
            add("Effective Width per Side (be_side, mm)", "عرض مؤثر هر سمت (be_side, mm)", num(w.side1));
        else
            add("Effective Width (be_side, mm)", "عرض مؤثر هر سمت (be_side, mm)", num(w.side1));
    }
    add("Concrete f'c (MPa)", "مقاومت فشاری بتن f'c (MPa)", num(fc));
    add("Concrete Ec (MPa)", "مدول الاستیسیته بتن Ec (MPa)", num(r.slab.Ec));
    add("Steel Fy (MPa)", "مقاومت تسلیم فولاد Fy (MPa)", num(Fy));
    // Taken from the result and not from the field, because with plates the typed area is not what
    // the check is told to use.
    add("Steel Area As (mm²)", "سطح مقطع فولاد As (mm²)", num(r.slab.As));
    if (in.manual_isection) {
        if (o.symmetric) {
            add("Flange Width bf (mm)", "عرض بال bf (mm)", num(value("bf")));
            add("Flange Thickness tf (mm)", "ضخامت بال tf (mm)", num(value("tf")));
        } else {
            add("Top Flange Width bf,t (mm)", "عرض بال بالا bf,t (mm)", num(value("bft")));
            add("Top Flange Thickness tf,t (mm)", "ضخامت بال بالا tf,t (mm)", num(value("tft")));
            add("Bottom Flange Width bf,b (mm)", "عرض بال پایین bf,b (mm)", num(value("bfb")));
            add("Bottom Flange Thickness tf,b (mm)", "ضخامت بال پایین tf,b (mm)", num(value("tfb")));
        }
        add("Beam Depth d (mm)", "عمق تیر d (mm)", num(value("d")));
        add("Web Thickness tw (mm)", "ضخامت جان tw (mm)", num(value("tw")));
    }
    add("Slab Thickness ts (mm)", "ضخامت دال ts (mm)", num(ts));
    add("Concrete Area Ac (mm²)", "سطح مقطع بتن Ac (mm²)", num(r.slab.demand.Ac));
    add("Stud Area Asa (mm²)", "سطح مقطع میخ Asa (mm²)", num(Asa));
    add("Stud Fu (MPa)", "مقاومت نهایی میخ Fu (MPa)", num(Fu));
    add("Deck Type", "نوع دال", in.deck_type);
    add("Number of Studs (n)", "تعداد میخ\u200cها (n)", stud_count_text(r));
    add("Rg Coefficient", "ضریب Rg", num(r.k.Rg));
    add("Rp Coefficient", "ضریب Rp", num(r.k.Rp));
    add("Vu (Concrete Crushing, kN)", "Vu (خرد شدن بتن, kN)", num(r.slab.demand.concrete_crushing));
    add("Vu (Steel Yielding, kN)", "Vu (تسلیم فولاد, kN)", num(r.slab.demand.steel_yielding));
    add("Required Shear Strength Vu (kN)", "مقاومت برشی مورد نیاز Vu (kN)", num(r.slab.demand.Vu));
    add("Nominal Shear Strength per Stud Qn (kN)", "مقاومت برشی اسمی هر میخ Qn (kN)", num(r.strength.Qn));
    add("Total Shear Strength Vn (kN)", "مقاومت برشی کل Vn (kN)", num(r.Vn));
    add("Shear Connector Adequacy", "کفایت اتصال برشی", verdict_text(r.verdict, en ? "en" : "fa"));
    return rows;
}

}  // namespace kelvaron::calc::composite::shear_stud_calculations::shear_stud_calculations
