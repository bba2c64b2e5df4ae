#pragma once
// The computation class of the split reduced beam section program (the
// window RBSGui collects the inputs): the design of clause 10-3-7-2 with
// searched cut dimensions, the prequalification limits of the beam and the
// web shear, as rows of four texts (name, value, unit, description) in the
// language it is given, and those rows to a workbook. It shows nothing.
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "core/optimise/differential_evolution.h"
#include "core/prequalified/rbs_design.h"
#include "framework/window/text_table.h"

namespace kelvaron::calc::prequalified::rbs::split {

// The inputs of one design, as the window reads them.
struct RbsInputs {
    QString frame_type;      // the option text, either language
    QString section_type;    // the option text, either language
    bool c_top_bot_equal = true;
    double mu = 0, vu = 0, hw = 0, tw = 0, fy = 0, e = 0;
    bool has_stiffener = false;
    double a = 0;            // stiffener spacing (0 without stiffeners)
    double span = 0, weight = 0;
    double bf = 0, tf = 0;                                  // equal flanges
    double bf_top = 0, bf_bot = 0, tf_top = 0, tf_bot = 0;  // unequal flanges
};

// A design that cannot be made: the message in the current language.
class RbsValueFailure : public std::runtime_error {
public:
    explicit RbsValueFailure(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// The web shear of the beam and its shown words.
struct RbsShearOutcome {
    ::kelvaron::prequalified::RbsShear shear;
    QString section_status;  // "Compact (Rolled I-Shape)", ... in the language
    QString check;           // "OK" or "NG"
    QString check_text;      // "ΦVn (… kN) >= Vu (… kN)" or "<"
};

class RBSCalculator {
public:
    RBSCalculator(const QString& language, const ui::TextTable* texts);
    void update_language(const QString& language, const ui::TextTable* texts);

    // The rows of one design; throws RbsValueFailure (error_invalid_input, or
    // "No common c value for bf_top and bf_bot") and passes other failures on.
    std::vector<QStringList> calculate(const RbsInputs& in);
    RbsShearOutcome calculate_shear_strength(const ::kelvaron::prequalified::RbsInput& in) const;
    // Writes the rows under the current language's headers; throws
    // std::runtime_error with the writer's description on failure.
    void save_to_excel(const std::vector<QStringList>& results, const QString& file_name) const;

    // The search of the cut dimensions (unseeded in use; a stub in tests).
    optimise::Minimiser search;
    QString language;

private:
    const ui::TextTable* texts_;
    QString t(const QString& key) const;
    QString pick(const char* en, const char* fa) const;
};

// The options of the split program by their texts in either language.
bool is_unequal_flanges(const QString& section_type);
seismic::FrameType frame_of(const QString& frame_type);  // Ordinary: neither class

}  // namespace kelvaron::calc::prequalified::rbs::split
