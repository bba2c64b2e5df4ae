#pragma once
// The results of the eccentrically braced frame designer as table rows:
// one row per quantity of the parameter table (27 for the brace, 51 for the
// link beam), seven cells "Parameter", "Value", "Unit", "Status", "Formula",
// "Formula Values", "Description"; and the designer's warning texts.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/braced/ebf_checks.h"
#include "core/common/rule_error.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::braced::ebf::main {

// Everything one calculation of the frame gives, with its inputs.
struct EbfFrame {
    kelvaron::braced::EbfBraceInput brace_in;
    kelvaron::braced::EbfLinkInput link_in;
    kelvaron::braced::EbfLoadMode brace_mode = kelvaron::braced::EbfLoadMode::Manual;
    kelvaron::braced::EbfLoadMode link_mode = kelvaron::braced::EbfLoadMode::Manual;
    kelvaron::braced::EbfBraceResult brace;
    kelvaron::braced::EbfLinkResult link;
};

// The quantities of the parameter table, in order.
QStringList parameter_names();
// The 24 quantities that only the link beam shows.
bool link_only(const QString& parameter);

std::vector<ui::ResultRow> brace_rows(const EbfFrame& f);
std::vector<ui::ResultRow> link_rows(const EbfFrame& f);

// The warning text of a note, numbers filled in.
QString note_text(const kelvaron::braced::EbfNoteEntry& n);
QStringList note_texts(const std::vector<kelvaron::braced::EbfNoteEntry>& notes);
// The stiffener requirements of a link, one text a line.
QStringList stiffener_texts(const kelvaron::braced::EbfLinkInput& in, const kelvaron::braced::EbfLinkResult& r);

// The state of a buckling check as the designer writes it.
QString state_text(compression::BucklingState s);

// A section-input refusal as a warning text (the dimension warnings).
QString refusal_text(const RuleError& e);

}  // namespace kelvaron::calc::braced::ebf::main
