#pragma once
// What the two beam deflection and frequency windows share (the folders
// "Limited State" and "Mp-Moment/10-2-5"): the Persian words of both, the
// English words they have in common, and the rule's result turned into the
// nine result rows.
#include <QString>
#include <QStringList>

#include "core/serviceability/beam_deflection.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure {

struct Words {
    QString en, fa;
};

// Starting texts, top to bottom: E, I, L, P, q, D.
inline const QString kDefaultE = "200000";
inline const QString kDefaultI = "100000000";
inline const QString kDefaultL = "5000";
inline const QString kDefaultP = "10000";
inline const QString kDefaultQ = "1";
inline const QString kDefaultD = "5000";

extern const Words kWindowTitle, kSupportLabel, kLoadLabel, kUsageLabel, kELabel, kILabel, kLLabel, kDeadPointLabel,
    kDeadDistributedLabel;
// Persian option items and row names (the same in both windows).
extern const QStringList kSupportItemsFa, kLoadItemsFa, kUsageItemsFa, kRowNamesFa;
extern const QString kPointLoadLabelFa, kDistributedLoadLabelFa;

// The status words of one window, in both languages.
struct StatusWords {
    Words exceeds, satisfactory, below;
};
// The status words of the window's text keys.
StatusWords status_words(const ui::TextTable& texts, const QString& exceeds, const QString& satisfactory,
                         const QString& below);

// The nine rows: δmax, its allowance and status, δis, its allowance and
// status, f, fmin and status; the names from param_names. `fmin_decimals`:
// the decimals of fmin.
std::vector<ui::ResultRow> service_rows(const ::kelvaron::serviceability::BeamServiceResult& r,
                                        const StatusWords& words, int fmin_decimals);

// The start both windows share: the language items "فارسی", "English" in
// both languages, no export, no picture, inputs checked from the start, two
// panels.
ui::WindowConfig service_config(const QString& folder_path);

// The rule's input from the option positions and the values.
::kelvaron::serviceability::BeamServiceInput service_input(int support, int load, int usage, double E, double I,
                                                          double L, double P, double q, double D);

}  // namespace kelvaron::calc::flexure
