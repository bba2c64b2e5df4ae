// Sweeps every registered calculator window with ordinary engineering values:
// in both languages and for every combination of its option selectors, it
// fills every shown field with a value drawn from the range that the field's
// name stands for (dimensions, thicknesses, lengths, E, Fy, factors, angles,
// loads), presses Calculate while it is enabled and checks every shown cell:
// nothing escapes, no dialog blocks, no cell reads "inf", "nan" or "-0.00",
// no area, second moment, radius, modulus, length, stress or strength is shown
// negative, and the window stays open. The draws come from a generator with a
// fixed seed per window, so every run types the same values.
//
// KELVARON_SWEEP_ROUNDS sets the rounds per option combination (default 60);
// KELVARON_SWEEP_SECONDS limits the time spent on one window (default 20).
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>

#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_walk.h"

using namespace kelvaron;

namespace sweep_test {

// Folders of windows that are faulty on purpose: they show that the sweep
// finds each kind of fault, and are left out of the sweep over every window.
const QString faulty_prefix = QStringLiteral("kelvaron-sweep-faulty/");

// --- Faulty on purpose ---

// A plate calculator that shows the area of a plate with a hole as b·t − hole
// without checking that the hole fits, and calls the result "OK".
class NegativeAreaOk : public QMainWindow {
public:
    NegativeAreaOk()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* b = new QLineEdit("100", central);
        b->setObjectName("b_edit");
        auto* t = new QLineEdit("10", central);
        t->setObjectName("t_edit");
        auto* calc = new QPushButton("Calculate", central);
        calc->setObjectName("calculate_button");
        auto* table = new QTableWidget(0, 3, central);
        table->setHorizontalHeaderLabels({"Parameter", "Value", "Status"});
        for (QWidget* w : std::initializer_list<QWidget*>{b, t, calc, table}) layout->addWidget(w);
        setCentralWidget(central);
        connect(calc, &QPushButton::clicked, this, [b, t, table] {
            const double area = read_number(b->text().toStdString()).value_or(0) *
                                    read_number(t->text().toStdString()).value_or(0) -
                                30000.0;
            table->setRowCount(1);
            table->setItem(0, 0, new QTableWidgetItem("Net Area"));
            table->setItem(0, 1, new QTableWidgetItem(QString::fromStdString(format_fixed(area))));
            table->setItem(0, 2, new QTableWidgetItem("OK"));
        });
    }
};

// Shows a difference of two nearly equal values that rounds to zero from below,
// formatted by the C library instead of the shared number display.
class ShowsNegativeZero : public QMainWindow {
public:
    ShowsNegativeZero()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* d = new QLineEdit("10", central);
        d->setObjectName("d_edit");
        auto* calc = new QPushButton("Calculate", central);
        calc->setObjectName("calculate_button");
        auto* table = new QTableWidget(0, 2, central);
        table->setHorizontalHeaderLabels({"Parameter", "Value"});
        for (QWidget* w : std::initializer_list<QWidget*>{d, calc, table}) layout->addWidget(w);
        setCentralWidget(central);
        connect(calc, &QPushButton::clicked, this, [d, table] {
            const double v = read_number(d->text().toStdString()).value_or(0);
            table->setRowCount(1);
            table->setItem(0, 0, new QTableWidgetItem("Offset"));
            char text[64];
            std::snprintf(text, sizeof text, "%.2f", v * 0.1 - v / 10 - 1e-9);
            table->setItem(0, 1, new QTableWidgetItem(QString::fromUtf8(text)));
        });
    }
};

KELVARON_REGISTER_WINDOW("kelvaron-sweep-faulty/NegativeArea", "NegativeAreaOk", "NegativeAreaOk", NegativeAreaOk)
KELVARON_REGISTER_WINDOW("kelvaron-sweep-faulty/NegativeZero", "ShowsNegativeZero", "ShowsNegativeZero",
                         ShowsNegativeZero)

// --- Plausible values ---

struct Range {
    double low;
    double high;
    int decimals;
    bool log_scale = false;  // half of the draws evenly over the logarithm
};

// The range of ordinary values for the field `name` (its edit's objectName
// without "_edit").
Range plausible_range(const QString& name)
{
    static const QStringList dimensions{"d", "b", "B", "H", "D", "bf", "hw", "e", "bl", "bs",
                                        "h", "bf_top", "bf_bot", "bBrace", "hBrace", "bfc", "bft",
                                        "D_or_H"};
    // The eccentrically braced frame designer: a tab prefix and the record key.
    for (const QString prefix : {"brace_loads_", "link_loads_", "brace_", "link_"}) {
        if (!name.startsWith(prefix)) continue;
        const QString key = name.mid(prefix.size());
        const bool link = prefix == "link_";
        if (key == "Fy" || key == "Fy_Stif") return {235, 360, 0};
        if (key == "E") return {190000, 210000, 0};
        if (key == "K") return {0.7, 1.0, 2};
        if (key == "L") return {2000, 6000, 0};
        if (key == "L_beam") return {5000, 9000, 0};
        if (key == "e") return {500, 1500, 0};
        if (key == "H") return {3000, 4500, 0};
        if (key == "Delta_e") return {0, 20, 1};
        if (key == "hw") return {link ? 250.0 : 150.0, 500, 0};
        if (key == "bf" || key == "B") return {150, 300, 0};
        if (key == "tf" || key == "t") return {8, 20, 0};
        if (key == "tw") return {6, 12, 0};
        if (key.startsWith("P_")) return {-100, 100, 1};
        if (key.startsWith("V_")) return {0, 100, 1};
        if (key.startsWith("M_")) return {0, 50, 1};
        if (key == "Pu") return {0, 300, 1};
        if (key == "Vu") return {0, 300, 1};
        if (key == "Mu") return {0, 100, 1};
    }
    // The chevron designers: storeys to add, the beam and the brace forces.
    if (name == "similar_floors" || name == "copy_count") return {1, 3, 0};
    if (name == "Z_b") return {1e5, 5e6, 0, true};
    if (name == "F_yb") return {235, 360, 0};
    if (name == "L_brace") return {3000, 8000, 0};
    if (name == "t_box") return {6, 30, 0};
    if (name == "qD" || name == "qL" || name == "qS") return {1, 30, 1};
    if (name == "Pu_compression" || name == "Pu_tension") return {100, 3000, 0};
    if (name == "L_load") return {0, 500, 0};
    // The tension plate: its size, material and the hole to add.
    if (name == "plate_width" || name == "plate_height") return {60, 600, 0};
    if (name == "plate_thickness") return {5, 40, 0};
    if (name == "fy") return {235, 360, 0};
    if (name == "fu") return {360, 520, 0};
    if (name == "hole_diameter") return {14, 33, 0};
    if (name == "x_coord" || name == "y_coord") return {0, 60, 0};
    if (name == "E") return {190000, 210000, 0};
    // Beam deflection: second moments of area of ordinary beams (mm⁴).
    if (name == "I" || name == "i") return {1e6, 1e10, 0, true};
    // Bolt groups: bolts, plates and forces of ordinary connections.
    if (name == "bolt_diameter" || name == "custom_diameter") return {12, 36, 0};
    if (name == "x_coord" || name == "y_coord") return {0, 300, 1};
    if (name == "width" || name == "height") return {50, 600, 0};
    if (name == "fu") return {400, 1040, 0};
    if (name == "tu" || name == "vx" || name == "vy") return {0, 300, 1};
    if (name == "slip_planes" || name == "slip_plane_count") return {1, 2, 0};
    // Composite beams: slab, spacings, concrete and connectors.
    if (name == "fc") return {20, 40, 0};
    if (name == "fy") return {200, 500, 0};
    if (name == "Fu") return {400, 500, 0};
    if (name == "Asa") return {50, 400, 0};
    if (name == "as" || name == "As") return {1000, 20000, 0};
    if (name == "ts") return {50, 200, 0};
    if (name == "span") return {2000, 15000, 0};
    if (name == "beam_spacing_left" || name == "beam_spacing_right" || name == "s1" || name == "s2")
        return {1000, 5000, 0};
    if (name == "slab_edge" || name == "edgeDist") return {1, 1000, 0};
    if (name == "be_manual") return {500, 3000, 0};
    if (name == "la") return {50, 300, 0};
    if (name == "nStud") return {1, 60, 0};
    if (name == "N") return {1, 3, 0};
    if (name == "WrHr") return {1, 3, 2};
    if (name == "torque") return {-20000, 20000, 0};  // kN-mm, either sense
    if (name == "px" || name == "py") return {-200, 200, 1};
    // Hole layouts and block shear: hole diameters, bolt strengths, in-plane
    // forces and whole bolt counts across the force.
    if (name == "hole_diameter") return {12, 36, 0};
    if (name == "bolt_fu") return {400, 1040, 0};
    if (name == "horizontal_force") return {1, 300, 1};
    if (name == "n_prim") return {1, 3, 0};
    if (name == "Fy") return {200, 500, 0};
    if (name == "Fcr") return {50, 400, 1};
    if (name == "alpha") return {30, 150, 1};
    if (name == "Cv") return {0.5, 1.0, 2};
    if (name == "Cb") return {1.0, 3.0, 2};
    if (name == "n") return {1, 2, 0};
    if (name == "a") return {100, 3000, 0};
    if (name == "Pcol" || name == "VcolX" || name == "Muy1" || name == "Muy2") return {0, 5000, 1};
    // Seismic beam demands and the strong-column/weak-beam joint.
    static const QStringList yield{"fy", "fy_i_section", "f_yc_top", "f_yc_bot", "f_yb_left", "f_yb_right"};
    if (yield.contains(name)) return {200, 500, 0};
    if (name == "fu" || name == "f_ub_left" || name == "f_ub_right") return {350, 600, 0};
    if (name == "cpr") return {1.0, 1.5, 2};
    if (name.startsWith("z_c_") || name.startsWith("z_b_")) return {1e5, 1e7, 0, true};
    if (name.startsWith("a_g_")) return {2000, 50000, 0};
    if (name.startsWith("p_r_")) return {10, 3000, 0};
    if (name.startsWith("v_b_")) return {10, 500, 0};
    if (name == "l_left" || name == "l_right") return {100, 2000, 0};
    if (name == "sh1" || name == "sh2") return {1000, 10000, 0};
    if (name == "sh") return {50, 1000, 0};
    if (name == "lcf" || name == "lh") return {2000, 12000, 0};
    if (name == "mp1" || name == "mp2" || name == "mp") return {10, 2000, 1};
    static const QStringList line_loads{"qu", "qu1", "qu2", "d_load", "l_load", "s_load"};
    if (line_loads.contains(name)) return {1, 60, 1};
    // The welded unreinforced flange connection.
    if (name == "h_w") return {200, 900, 0};
    if (name == "t_w") return {5, 20, 1};
    if (name == "b_bf") return {100, 300, 0};
    if (name == "t_bf") return {8, 35, 0};
    if (name == "v_u") return {10, 800, 1};
    if (name == "h_p") return {100, 600, 0};
    if (name == "f_yp") return {235, 400, 0};
    if (name == "c") return {10, 50, 0};
    // The bolted end-plate and flange-plate connections.
    if (name == "m_u") return {50, 1500, 0};
    if (name == "p_fi" || name == "p_fo") return {30, 80, 0};
    if (name == "g") return {80, 160, 0};
    if (name == "p_b") return {60, 100, 0};
    if (name == "n_s") return {1, 2, 0};
    if (name == "d_bolt" || name == "d_bolt_flange" || name == "d_bolt_shear") return {16, 36, 0};
    if (name == "s_b") return {60, 120, 0};
    if (name == "edge_distance") return {30, 80, 0};
    if (name == "l_w" || name == "l_c") return {100, 600, 0};
    if (name == "f_ypv" || name == "f_yb" || name == "f_ys" || name == "f_ys_stiff") return {235, 400, 0};
    // The weld windows.
    if (name.startsWith("weld_size")) return {3, 12, 0};
    if (name == "thickness") return {5, 30, 0};
    if (name == "custom_fue") return {400, 600, 0};
    if (name == "weld_length" || name == "trans_weld_length") return {20, 2000, 0, true};
    if (name == "weld_lines") return {1, 4, 0};
    if (name == "dim_b" || name == "dim_d") return {50, 500, 0};
    if (name == "shear_force") return {0, 500, 1};
    if (name == "torsion_moment") return {0, 50000, 0};
    if (name == "torsion") return {0, 50000, 0};
    if (name == "shear_force_x" || name == "shear_force_y" || name == "tension_force") return {0, 500, 1};
    if (name == "distance" || name == "eccentricity") return {0, 300, 0};
    if (name == "moment") return {0, 50000, 0};
    // The reduced beam section connection: demands, beam mass and typed cuts.
    if (name == "mu" || name == "vu") return {50, 1500, 1};
    if (name == "weight") return {20, 450, 1};
    if (name == "rbs_a") return {50, 300, 0};
    if (name == "rbs_b") return {150, 900, 0};
    if (name == "rbs_c" || name == "rbs_c_top" || name == "rbs_c_bot") return {10, 60, 0};
    // The base plate window.
    if (name == "fc") return {20, 40, 0};
    if (name == "Pu") return {0, 5000, 0};
    if (name == "x") return {0, 1000, 0};
    // The panel zone of a moment-frame joint: beam moments well above the
    // column shear, axial loads within the column's yield strength.
    if (name == "Mr1" || name == "Mr2") return {100, 1000, 1};
    if (name == "Vr") return {1, 50, 1};
    if (name == "db1" || name == "db2") return {300, 700, 0};
    if (name == "dc") return {200, 600, 0};
    if (name == "Ag") return {8000, 40000, 0};
    if (name == "Pr" || name == "Prc") return {10, 800, 0};
    if (name == "Mrby") return {10, 200, 1};
    if (name == "Zcx") return {2e6, 1e7, 0};
    if (name == "bcf") return {150, 400, 0};
    if (name == "dz" || name == "wz") return {200, 800, 0};
    // The continuity plate.
    if (name == "M_f") return {10, 1000, 1};
    if (name == "d_star") return {200, 900, 0};
    if (name == "F_y") return {235, 360, 0};
    if (name == "Ry") return {1.0, 1.5, 2};
    if (name.startsWith('K')) return {0.5, 2, 2};
    if (name.startsWith('L')) return {100, 20000, 0, true};
    if (dimensions.contains(name)) return {1, 1000, 1, true};
    if (name.startsWith('t')) return {0.5, 50, 1, true};
    return {0.1, 1000, 2, true};
}

// Stable across runs and platforms (unlike qHash, which is seeded per process).
std::uint32_t fnv1a(const QString& text)
{
    std::uint32_t h = 2166136261u;
    for (const char c : text.toUtf8()) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// In [0, 1), from the generator's raw output: the standard distributions may
// differ between standard libraries, the generator's sequence does not.
double unit(std::mt19937& gen) { return gen() / 4294967296.0; }

// A value of the range; one draw in ten is one of its ends, as typed limits
// (a load of 0, an angle of 30) are ordinary too.
QString draw(std::mt19937& gen, const Range& r)
{
    double v;
    const double where = unit(gen);
    if (where < 0.05) {
        v = r.low;
    } else if (where < 0.1) {
        v = r.high;
    } else if (r.log_scale && unit(gen) < 0.5) {
        v = std::exp(std::log(r.low) + unit(gen) * (std::log(r.high) - std::log(r.low)));
    } else {
        v = r.low + unit(gen) * (r.high - r.low);
    }
    const double scale = std::pow(10.0, r.decimals);
    v = std::max(r.low, std::min(r.high, std::round(v * scale) / scale));
    return QString::fromStdString(format_fixed(v, r.decimals));
}

// --- What every shown cell must satisfy ---

// "-0.00" standing as a number of its own (a subtraction "x - 0.50" has a blank).

// Row names of quantities that are never negative: areas, second moments,
// radii, moduli, constants, lengths, distances to fibres, stresses, strengths
// and slenderness ratios. Centroids and shear-centre coordinates are signed.
const QRegularExpression& magnitude_row()
{
    static const QRegularExpression re(
        QStringLiteral("Area|Inertia|Radius|Modulus|Constant|Length|Distance|Stress|Strength|Capacity|"
                       "Slenderness|Force|"
                       "مساحت|اینرسی|شعاع|مدول|ثابت|طول|فاصله|تنش|مقاومت|ظرفیت|لاغری|نیرو"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// Verdicts that tell the user the member or section is fine.
const QRegularExpression& success_word()
{
    static const QRegularExpression re(
        QStringLiteral("^(OK|True|Pass|Passed|Safe|Adequate|Non-Slender|.*Buckling.*|"
                       "کافی|مجاز|قابل قبول|غیرلاغر|.*کمانش.*)$"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}


// Shown to the user, counting the pages of the field tabs ("field_tabs") as
// shown: a user chooses the tab to reach the fields on it.
bool shown_on_its_tab(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (!w->isHidden()) continue;
        const auto* stack = qobject_cast<const QStackedWidget*>(w->parentWidget());
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs || tabs->objectName() != QStringLiteral("field_tabs")) return false;
    }
    return true;
}

class Sweeper : public test::WindowWalk {
public:
    Sweeper(MainMenu& menu, QMainWindow* window, test::DialogRecorder& dialogs, const QString& key)
        : WindowWalk(menu, window, "KELVARON_SWEEP_SECONDS", 30), dialogs_(dialogs), gen_(fnv1a(key))
    {
        bool ok = false;
        const int rounds = qEnvironmentVariableIntValue("KELVARON_SWEEP_ROUNDS", &ok);
        rounds_ = ok && rounds > 0 ? rounds : 60;
    }

    QStringList run()
    {
        // Windows of one language have no shown language selector.
        QPointer<QComboBox> language = window_->findChild<QComboBox*>("language_combo");
        if (language && !language->isVisibleTo(window_)) language = nullptr;
        for (const QString& item : {QStringLiteral("فارسی"), QStringLiteral("English")}) {
            if (!language) {
                sweep_options(0);
                break;
            }
            int i = language->findText(item);
            // A selector that names Persian in English.
            if (i < 0 && item == QStringLiteral("فارسی")) i = language->findText(QStringLiteral("Persian"));
            if (i < 0) {
                fail("the language selector has no item " + item);
                continue;
            }
            step("language " + item, [&] {
                language->setCurrentIndex(i);
                emit language->activated(i);
            });
            options_ = item + ", ";
            sweep_options(0);
        }
        if (has_calculate_ && calculations_ == 0)
            fail(QStringLiteral("Calculate was never enabled by the plausible values"));
        qInfo().noquote() << QStringLiteral("%1 calculations in %2 ms").arg(calculations_).arg(clock_.elapsed());
        return failures_;
    }

private:
    QList<QComboBox*> option_selectors() const
    {
        QList<QComboBox*> out;
        for (QComboBox* c : window_->findChildren<QComboBox*>())
            if (c->objectName() != "language_combo" && !c->isEditable()) out << c;
        return out;
    }

    // Every combination of the selectors that are shown once the earlier ones
    // are set (a selector can fill or show another).
    void sweep_options(int index)
    {
        if (!open() || out_of_time()) return;
        const QList<QComboBox*> combos = option_selectors();
        if (index >= combos.size()) {
            sweep_values();
            return;
        }
        QPointer<QComboBox> c = combos[index];
        if (!shown_on_its_tab(c, window_) || !c->isEnabled() || c->count() == 0) {
            sweep_options(index + 1);
            return;
        }
        const QString before = options_;
        for (int i = 0; c && i < c->count() && open() && !out_of_time(); ++i) {
            options_ = before + test::widget_name(c) + " = " + c->itemText(i) + ", ";
            step(options_, [&] {
                c->setCurrentIndex(i);
                emit c->activated(i);
            });
            sweep_options(index + 1);
        }
        options_ = before;
    }

    QList<QLineEdit*> fields() const
    {
        QList<QLineEdit*> out;
        for (QLineEdit* e : test::typed_fields(window_))
            if (shown_on_its_tab(e, window_) && e->isEnabled() && !e->isReadOnly()) out << e;
        return out;
    }

    void sweep_values()
    {
        const QList<QLineEdit*> edits = fields();
        QPushButton* calculate = window_->findChild<QPushButton*>("calculate_button");
        QPushButton* plot = window_->findChild<QPushButton*>("plot_button");
        if (!calculate || edits.isEmpty()) {
            // A lookup window: choosing the options has shown the result.
            context_ = options_;
            check();
            return;
        }
        has_calculate_ = true;
        bool plotted = false;
        for (int round = 0; round < rounds_ && open() && !out_of_time(); ++round) {
            QStringList typed;
            for (QLineEdit* e : edits) {
                QString name = e->objectName();
                name.chop(QStringLiteral("_edit").size());
                const QString value = draw(gen_, plausible_range(name));
                typed << name + " " + value;
                test::type_as_user(e, value);
            }
            const QString context = options_ + typed.join(", ");
            // A bolt-group window calculates once its list holds a bolt: the
            // typed values describe one.
            QPushButton* add = window_->findChild<QPushButton*>("add_bolt_button");
            if (!calculate->isEnabled() && add && add->isEnabled() && add->isVisibleTo(window_))
                step(context + ", pressed Add", [&] { add->click(); });
            if (!calculate->isEnabled()) continue;
            dialogs_.clear();
            step(context + ", pressed Calculate", [&] { calculate->click(); });
            ++calculations_;
            check();
            if (plot && !plotted && plot->isEnabled() && plot->isVisibleTo(window_)) {
                plotted = true;
                step(context + ", pressed Plot", [&] { plot->click(); });
                for (ui::ChartWindow* chart : window_->findChildren<ui::ChartWindow*>()) chart->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    static int value_column(const QAbstractItemModel* m)
    {
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString h = m->headerData(c, Qt::Horizontal).toString();
            if (h == "Value" || h == QStringLiteral("مقدار")) return c;
        }
        return -1;
    }

    void check()
    {
        if (!open()) return;
        for (QTableView* view : window_->findChildren<QTableView*>()) {
            if (!view->isVisibleTo(window_) || !view->model()) continue;
            const QAbstractItemModel* m = view->model();
            const int value_col = value_column(m);
            QStringList negatives;
            QString verdict;
            for (int r = 0; r < m->rowCount(); ++r) {
                if (view->isRowHidden(r)) continue;
                for (int c = 0; c < m->columnCount(); ++c) {
                    if (view->isColumnHidden(c)) continue;
                    const QString text = m->data(m->index(r, c)).toString();
                    if (text.contains(test::non_finite_text()))
                        fail(QStringLiteral("%1 row %2 column %3 shows '%4'").arg(test::widget_name(view)).arg(r).arg(c).arg(text));
                    if (text.contains(test::negative_zero()))
                        fail(QStringLiteral("%1 row %2 column %3 shows '%4'").arg(test::widget_name(view)).arg(r).arg(c).arg(text));
                    if (verdict.isEmpty() && success_word().match(text.trimmed()).hasMatch()) verdict = text;
                    // A number is never cut: every word of a cell fits its column.
                    const auto* table = qobject_cast<QTableWidget*>(view);
                    if (table && table->textElideMode() == Qt::ElideNone) {
                        for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
                            if (read_number(word.toStdString()) &&
                                view->fontMetrics().horizontalAdvance(word) > view->columnWidth(c)) {
                                fail(QStringLiteral("%1 row %2 column %3 cuts the number '%4'")
                                         .arg(test::widget_name(view)).arg(r).arg(c).arg(word));
                            }
                        }
                    }
                }
                if (value_col < 0) continue;
                const QString name = m->data(m->index(r, 0)).toString();
                const QString value = m->data(m->index(r, value_col)).toString();
                const auto number = read_number(value.toStdString());
                if (number && *number < 0 && name.contains(magnitude_row())) negatives << name + " = " + value;
            }
            if (!negatives.isEmpty()) {
                fail(QStringLiteral("%1 shows %2%3")
                         .arg(test::widget_name(view), negatives.join(", "),
                              verdict.isEmpty() ? QString() : QStringLiteral(" next to '%1'").arg(verdict)));
            }
        }
    }

    test::DialogRecorder& dialogs_;
    std::mt19937 gen_;
    int rounds_ = 60;
    QString options_;
    int calculations_ = 0;
    bool has_calculate_ = false;
};

// Opens the window of `key` through the launcher, sweeps it and closes it.
QStringList sweep(const UnitKey& key)
{
    test::DialogRecorder dialogs;
    return test::walk_hosted_window(key, dialogs, [&](MainMenu& menu, QMainWindow* window) {
        return Sweeper(menu, window, dialogs, key.folder_path + "/" + key.file_name + "/" + key.class_name).run();
    });
}

}  // namespace sweep_test

using namespace sweep_test;

class WalkPlausibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_application_fonts();
        apply_theme(*qApp, Theme::Dark);
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);  // the shipped pictures and data files
    }

    void every_registered_window_shows_sound_results_for_plausible_values_data()
    {
        test::add_registered_window_rows(faulty_prefix);
    }

    void every_registered_window_shows_sound_results_for_plausible_values()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        const QStringList failures = sweep({folder_path, file_name, class_name});
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

    void the_sweep_finds_each_kind_of_fault_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("finding");
        QTest::newRow("a negative area called OK") << "NegativeArea/NegativeAreaOk" << "shows Net Area = -";
        QTest::newRow("a verdict beside it") << "NegativeArea/NegativeAreaOk" << "next to 'OK'";
        QTest::newRow("a negative zero") << "NegativeZero/ShowsNegativeZero" << "shows '-0.00'";
    }

    void the_sweep_finds_each_kind_of_fault()
    {
        QFETCH(QString, unit);
        QFETCH(QString, finding);
        const QString file = unit.section('/', 1);
        const QStringList failures = sweep({faulty_prefix + unit.section('/', 0, 0), file, file});
        QVERIFY2(failures.join("\n").contains(finding), qPrintable(failures.join("\n")));
    }
};

QTEST_MAIN(WalkPlausibleTest)
#include "walk_plausible_test.moc"
