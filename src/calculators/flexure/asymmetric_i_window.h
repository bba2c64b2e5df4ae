#pragma once
// The window of the two calculators of built-up I sections whose flanges may
// differ (the top flange in compression): clause 10-2-5-4 for compact and
// non-compact webs and clause 10-2-5-5 for slender webs. Both take the six
// plates, E, Fy, Lb and Cb and show the section, the four limit states'
// least moment and the governing state; the slender-web window adds Rpg.
#include "core/flexure/singly_symmetric_i.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure {

enum class AsymmetricClause {
    SinglySymmetric,  // 10-2-5-4, 17 rows
    SlenderWeb,       // 10-2-5-5, 18 rows (Rpg before the final limit state)
};

class AsymmetricIWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ui::NumberField bf_top, tf_top, bf_bot, tf_bot, hw, tw, E, Fy, Lb, Cb;

protected:
    explicit AsymmetricIWindow(AsymmetricClause clause);
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISectionAsymmetric.png"; }

private:
    // The governing limit state in the current language.
    QString governing_text(const kelvaron::flexure::SinglySymmetricResult& r, const QString& lang) const;
    AsymmetricClause clause_;
};

}  // namespace kelvaron::calc::flexure
