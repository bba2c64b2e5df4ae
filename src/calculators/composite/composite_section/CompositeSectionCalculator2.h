#pragma once
// The composite section moment as one routine for callers of their own
// (no window uses it): options as flags, the cracked elastic axis found
// numerically, a refused input as an error key, and the results as display
// texts in the caller's language beside the row names of the case.
#include <QMap>
#include <QString>
#include <QStringList>

namespace kelvaron::calc::composite::composite_section::composite_section_calculator2 {

struct NumericRoutineInput {
    bool symmetric = true;   // bf, tf; else bft, tft, bfb, tfb
    bool automatic = true;   // width from span and spacing; else be_manual
    bool internal = true;    // slab on both sides; else an edge beam
    double L = 0, s1 = 0, s2 = 0, edge_dist = 0, be_manual = 0;
    double fc = 0, fy = 0;
    double d = 0, bf = 0, tf = 0, bft = 0, tft = 0, bfb = 0, tfb = 0, tw = 0, ts = 0;
    QString language = "en";
};

struct NumericRoutineResult {
    QString error;  // an error key, or empty
    bool section_type = true, be_mode = true, beam_type = true;  // the flags as passed
    bool unequal_spacing = false;
    QStringList row_names;  // the rows of this case
    QStringList values;     // one display text per row of row_names
    QMap<QString, QStringList> row_lists;  // the eight lists under their keys
};

NumericRoutineResult calculate_effective_width_and_mn(const NumericRoutineInput& in);

// The text of an error key in "en" or (any other code) "fa".
QString error_text(const QString& key, const QString& language);

}  // namespace kelvaron::calc::composite::composite_section::composite_section_calculator2
