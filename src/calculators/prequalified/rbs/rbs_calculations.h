#pragma once
// The reduced beam section design as plain functions for a caller without a
// window: the input check against positivity and the prequalification
// limits and the cut dimensions by the genetic search (core/prequalified/
// rbs_genetic.h), each returning rows of four texts in Persian ("fa") or
// English ("en"). Nothing in the program calls it. The web shear of the
// beam has one rule, prequalified::rbs_shear (rbs_design.h), which both RBS
// windows show.
#include <QString>
#include <optional>
#include <vector>

#include "core/optimise/genetic.h"

namespace kelvaron::calc::prequalified::rbs::rbs_calculations {

struct Row {
    QString param, value, unit, desc;
    bool operator==(const Row& o) const
    {
        return param == o.param && value == o.value && unit == o.unit && desc == o.desc;
    }
};

// The flange plates: equal flanges when bf and tf are both given, else the
// four unequal ones.
struct Plates {
    std::optional<double> bf, tf, bf_top, bf_bot, tf_top, tf_bot;
};

struct ValidationInput {
    double mu = 0, vu = 0, hw = 0, tw = 0, fy = 0, E = 0, span = 0, weight = 0;
    bool has_stiffener = false;
    double a = 0;
    QString frame_type;  // compared whole with the items of `language`
    Plates plates;
};

struct Validation {
    std::vector<Row> rows;
    bool flag = false;  // the rows end with an error or a warning row
};

// Throws std::invalid_argument for a language other than "fa" or "en".
Validation validate_inputs(const ValidationInput& in, const QString& language = "fa");

struct ParametersInput {
    QString section_type;  // compared whole with the items of `language`
    QString frame_type;
    double mu = 0;
    Plates plates;
    double hw = 0, tw = 0, fy = 0;
    bool c_top_bot_equal = true;
};

struct Parameters {
    std::optional<double> a, b, c_top, c_bot, Zx_rbs;  // none with the error row
    std::vector<Row> rows;
    bool flag = false;
};

Parameters calculate_rbs_parameters(const ParametersInput& in, const QString& language = "fa",
                                    optimise::RandomEngine& random = optimise::process_random());

}  // namespace kelvaron::calc::prequalified::rbs::rbs_calculations
