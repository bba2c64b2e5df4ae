#pragma once
// The reduced beam section design as plain functions for a caller without a
// window: the input check against positivity and the prequalification
// limits, the cut dimensions by the genetic search (core/prequalified/
// rbs_genetic.h) and the web shear, each returning rows of four texts in
// Persian ("fa") or English ("en"). Nothing in the program calls it.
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

struct ShearInput {
    QString section_type;
    double d = 0, tw = 0, tf = 0, a = 0;
    bool has_stiffener = false;
    double E = 0, Fy = 0;
};

struct Shear {
    double Aw = 0, h_tw = 0, kv = 0, lambda_p = 0, lambda_r = 0, Cv = 0, Vn = 0;
    QString status;
    std::vector<Row> rows;
    double PhiVn = 0;
};

Shear calculate_shear_strength(const ShearInput& in, const QString& language = "fa");

}  // namespace kelvaron::calc::prequalified::rbs::rbs_calculations
