#include "calculators/seismic/seismic_texts.h"

#include <QRegularExpression>
#include <stdexcept>

#include "core/common/numbers.h"

namespace kelvaron::calc::seismic {

namespace core = ::kelvaron::seismic;

namespace {

const QStringList& frame_names()
{
    static const QStringList names{"Ordinary Moment Frame", "Intermediate Moment Frame", "Special Moment Frame"};
    return names;
}

const QStringList& section_names()
{
    static const QStringList names{"Rolled Tubular and Box Sections",
                                   "Other Rolled Sections including I, H, Channel, Angle, and Series",
                                   "Built-up Sections from Plates, Sheets, and Strips"};
    return names;
}

QString fixed(double v, int decimals) { return QString::fromStdString(format_fixed(v, decimals)); }

}  // namespace

void add_frame_type_items(ui::TextTable& texts, const QString& key)
{
    texts.add(key, frame_names(), QStringList{"قاب خمشی معمولی", "قاب خمشی متوسط", "قاب خمشی ویژه"});
}

QString frame_type_name(int position) { return frame_names().value(position); }

void add_section_type_items(ui::TextTable& texts, const QString& key)
{
    texts.add(key,
              QStringList{section_names()[0] + " (Ry=1.25)", section_names()[1] + " (Ry=1.2)",
                          section_names()[2] + " (Ry=1.15)"},
              QStringList{"لوله\u200cای و جعبه\u200cای نوردشده (Ry=1.25)",
                          "سایر مقاطع نوردشده شامل I، H، کانال، زاویه و سری\u200cها (Ry=1.2)",
                          "مقاطع ساخته\u200cشده از صفحات، ورق\u200cها و نوارها (Ry=1.15)"});
}

QString section_type_name(int position) { return section_names().value(position); }

void add_design_check_headers(ui::TextTable& texts, const QString& key)
{
    texts.add(key,
              QStringList{"Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula with Values",
                          "Description", "Reference"},
              QStringList{"پارامتر", "مقدار اسمی", "مقدار طراحی", "واحد", "وضعیت", "فرمول", "فرمول با مقادیر",
                          "توضیحات", "مرجع"});
}

QStringList design_check_field_keys()
{
    return {"Parameter", "Nominal", "Design", "Unit", "Status", "Formula", "Formula_with_Values", "Description",
            "Reference"};
}

QString check_status_text(const std::optional<core::CheckStatus>& status)
{
    if (!status) return kNoValue;
    return *status == core::CheckStatus::Ok ? "OK" : "NG";
}

QString check_unit_text(core::CheckUnit unit)
{
    switch (unit) {
    case core::CheckUnit::None: return {};
    case core::CheckUnit::Kilonewton: return "kN";
    case core::CheckUnit::KilonewtonMetre: return "kN·m";
    case core::CheckUnit::Megapascal: return "MPa";
    case core::CheckUnit::Millimetre: return "mm";
    }
    return {};
}

QStringList design_check_cells(const core::DesignCheckRow& row, const DesignCheckTexts& texts)
{
    QString design = texts.design;
    if (design.isEmpty()) design = row.design ? fixed(*row.design, 2) : QString(kNoValue);
    return {texts.parameter,
            fixed(row.nominal, 2),
            design,
            check_unit_text(row.unit),
            check_status_text(row.status),
            texts.formula,
            texts.formula_with_values,
            texts.description,
            texts.reference};
}

QString fill_operands(const QString& pattern, const std::vector<double>& operands)
{
    static const QRegularExpression slot("\\{(\\d+)(?::(\\d))?\\}");
    QString out;
    int from = 0;
    auto it = slot.globalMatch(pattern);
    while (it.hasNext()) {
        const auto m = it.next();
        out += pattern.mid(from, m.capturedStart() - from);
        const int i = m.captured(1).toInt();
        if (i < 0 || i >= static_cast<int>(operands.size()))
            throw std::out_of_range("formula pattern names operand " + std::to_string(i) + " of " +
                                    std::to_string(operands.size()));
        const int decimals = m.captured(2).isEmpty() ? 2 : m.captured(2).toInt();
        out += fixed(operands[static_cast<std::size_t>(i)], decimals);
        from = m.capturedEnd();
    }
    out += pattern.mid(from);
    return out;
}

}  // namespace kelvaron::calc::seismic
