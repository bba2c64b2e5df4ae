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

namespace kelvaron::calc::ebf::main {

// Everything one calculation of the frame gives, with its inputs.
struct EbfFrame {
    braced::EbfBraceInput brace_in;
    braced::EbfLinkInput link_in;
    braced::EbfLoadMode brace_mode = braced::EbfLoadMode::Manual;
    braced::EbfLoadMode link_mode = braced::EbfLoadMode::Manual;
    braced::EbfBraceResult brace;
    braced::EbfLinkResult link;
};

// The quantities of the parameter table, in order.
QStringList parameter_names();
// The 24 quantities that only the link beam shows.
bool link_only(const QString& parameter);

std::vector<ui::ResultRow> brace_rows(const EbfFrame& f);
std::vector<ui::ResultRow> link_rows(const EbfFrame& f);

// The warning text of a note, numbers filled in.
QString note_text(const braced::EbfNoteEntry& n);
QStringList note_texts(const std::vector<braced::EbfNoteEntry>& notes);
// The stiffener requirements of a link, one text a line.
QStringList stiffener_texts(const braced::EbfLinkInput& in, const braced::EbfLinkResult& r);

// The state of a buckling check as the designer writes it.
QString state_text(compression::BucklingState s);

// A section-input refusal as a warning text (the dimension warnings).
QString refusal_text(const RuleError& e);

}  // namespace kelvaron::calc::ebf::main
