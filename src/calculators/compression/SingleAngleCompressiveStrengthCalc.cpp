#include "calculators/compression/SingleAngleCompressiveStrengthCalc.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/compression/flexural_buckling.h"
#include "calculators/compression/buckling_texts.h"
#include "framework/chart/chart_view.h"
#include "framework/dialogs.h"
#include "framework/registry.h"

namespace kelvaron::calc::compression::single_angle_compressive_strength_calc {

namespace core = ::kelvaron::compression;
using namespace kelvaron::ui;

namespace {

WindowConfig angle_config()
{
    WindowConfig c;
    c.folder_path = "Compression";
    c.minimum_size = QSize(1280, 720);
    c.font_size = 13;
    c.background = "#F0F4F8";
    c.ending = WindowEnding::NotShown;  // maximize_window runs from a zero-delay timer
    c.validate_at_construction = true;
    c.tab_page = false;
    c.loader = PictureLoader::None;
    c.picture_panel = false;
    c.panel_widths = {};
    c.column_widths = {150, 200, 300, 100, 50};
    c.table_width = 0;  // the table fills its panel
    c.initial_rows = 14;
    c.results_form = ResultsForm::HeldValues;
    c.default_file_name = "SingleAngleResults.xlsx";
    c.critical_no_results = true;
    return c;
}

const char* const kInputs[] = {"bl", "bs", "t", "L", "K", "E", "Fy"};

void add_texts(TextTable& t)
{
    add_common_texts(t, CommonKeys::HeldValues, LanguageItems::PersianEnglish);
    add_buckling_state_texts(t);
    t.add("window_title", "Single Angle Compressive Strength Calculation (Clause 10-2-2-5)",
          "محاسبه مقاومت فشاری نبشی تک (بند 10-2-2-5)");
    t.add("connection_type_label", "Connection Type:", "نوع اتصال:");
    t.add("connection_types",
          QStringList{"Longer Leg - Planar Truss", "Longer Leg - Box or Space Truss", "Shorter Leg"},
          QStringList{"ساق بلندتر - خرپای صفحه\u200cای", "ساق بلندتر - خرپای جعبه\u200cای یا فضایی",
                      "ساق کوتاه\u200cتر"});
    t.add("bl_label", "Longer Leg Width (bl, mm):", "عرض ساق بزرگ\u200cتر (bl, mm):");
    t.add("bs_label", "Shorter Leg Width (bs, mm):", "عرض ساق کوچک\u200cتر (bs, mm):");
    t.add("t_label", "Leg Thickness (t, mm):", "ضخامت ساق (t, mm):");
    t.add("L_label", "Unbraced Length (L, mm):", "طول مهارنشده (L, mm):");
    t.add("K_label", "Effective Length Factor (K):", "ضریب طول مؤثر (K):");
    t.add("E_label", "Modulus of Elasticity (E, MPa):", "مدول الاستیسیته (E, MPa):");
    t.add("Fy_label", "Yield Stress (Fy, MPa):", "تنش تسلیم (Fy, MPa):");
    t.add("plot_button", "Plot Fcr vs KL/r", "نمودار Fcr در مقابل KL/r");
    t.add("table_headers", QStringList{"Parameter", "Formula", "Numeric Formula", "Value", "Unit"},
          QStringList{"پارامتر", "فرمول", "مقادیر عددی", "مقدار", "واحد"});
    t.add("param_names",
          QStringList{"Section Area (Ag)", "Centroid (x_c)", "Centroid (y_c)", "Moment of Inertia (I_x)",
                      "Moment of Inertia (I_y)", "Radius of Gyration (r_x)", "Radius of Gyration (r_y)",
                      "Radius of Gyration (r_a)", "Radius of Gyration (r_z)", "Slenderness Ratio (KL/r)",
                      "Elastic Buckling Stress (Fe)", "Critical Stress (Fcr)", "Nominal Compressive Strength (Pn)",
                      "Buckling State"},
          QStringList{"مساحت مقطع (Ag)", "مرکز ثقل (x_c)", "مرکز ثقل (y_c)", "ممان اینرسی (I_x)",
                      "ممان اینرسی (I_y)", "شعاع ژیراسیون (r_x)", "شعاع ژیراسیون (r_y)", "شعاع ژیراسیون (r_a)",
                      "شعاع ژیراسیون (r_z)", "نسبت لاغری (KL/r)", "تنش کمانش الاستیک (Fe)", "تنش بحرانی (Fcr)",
                      "مقاومت فشاری اسمی (Pn)", "حالت کمانش"});
    t.add("error_invalid_input",
          "Please enter positive values for all inputs (K can be zero) and ensure bl > t and bs > t.",
          "لطفاً مقادیر مثبت برای همه ورودی\u200cها وارد کنید (K می\u200cتواند صفر باشد) و اطمینان حاصل کنید که "
          "bl > t و bs > t.");
    t.add("error_leg_order", " The longer leg bl must not be smaller than the shorter leg bs (bl ≥ bs).",
          " ساق بلندتر bl نباید از ساق کوتاه\u200cتر bs کوچک\u200cتر باشد (bl ≥ bs).");
    t.add("error_high_slenderness", "Slenderness ratio (KL/r = %.2f) exceeds 200. Calculation not allowed.",
          "نسبت لاغری (KL/r = %.2f) بیش از 200 است. محاسبه مجاز نیست.");
    t.add("error_no_results", "Please perform calculations first.", "ابتدا محاسبات را انجام دهید.");
    t.add("error_save_failed", "Error saving file: %s", "خطا در ذخیره فایل: %s");
    t.add("info_save_canceled", "Save operation canceled.", "ذخیره\u200cسازی لغو شد.");
    t.add("success_save", "Results saved to file %s.", "نتایج در فایل %s ذخیره شد.");
}

}  // namespace

SingleAngleCompressiveStrengthCalc::SingleAngleCompressiveStrengthCalc() : CalculatorWindow(angle_config())
{
    add_texts(texts);
    add_option("connection_type", "connection_types");
    add_input("bl");
    add_input("bs");
    add_input("t");
    add_input("L");
    add_input("K", "1.0");
    add_input("E", "200000");
    add_input("Fy", "240");
    QPushButton* plot = add_button("plot_button");
    build();
    arrange_panels();
    // This window saves in a flow of its own.
    disconnect(save_button, &QPushButton::clicked, nullptr, nullptr);
    connect(save_button, &QPushButton::clicked, this, [this] { save_to_excel(); });
    connect(plot, &QPushButton::clicked, this, [this] { plot_fcr_vs_klr(); });
    QTimer::singleShot(0, this, [this] { maximize_window(); });
}

void SingleAngleCompressiveStrengthCalc::maximize_window()
{
    showMaximized();
    setWindowState(windowState() | Qt::WindowMaximized);
}

void SingleAngleCompressiveStrengthCalc::arrange_panels()
{
    // Left panel (4 parts of the width) and results (7 parts); no picture.
    if (auto* panels = qobject_cast<QGridLayout*>(main_layout->itemAt(main_layout->count() - 1)->layout())) {
        panels->setColumnStretch(0, 4);
        panels->setColumnStretch(1, 7);
    }

    // Each label above its input, then the three buttons in a row.
    QList<QWidget*> order;
    order << labels["connection_type"] << combos["connection_type"];
    for (const char* name : kInputs) order << labels[name] << entries[name];
    for (QWidget* w : order) left_grid->removeWidget(w);
    for (int r = 0; r < left_grid->rowCount(); ++r) left_grid->setRowMinimumHeight(r, 0);
    left_grid->setColumnMinimumWidth(0, 0);
    left_grid->setColumnMinimumWidth(1, 0);
    left_grid->setVerticalSpacing(6);
    int row = 0;
    for (int i = 0; i < order.size(); i += 2) {
        left_grid->addWidget(order[i], row++, 0, 1, 2, Qt::AlignLeft);
        left_grid->addWidget(order[i + 1], row++, 0, 1, 2);
    }
    auto* buttons_row = new QHBoxLayout;
    buttons_row->addWidget(calculate_button);
    buttons_row->addWidget(buttons["plot_button"]);
    buttons_row->addWidget(save_button);
    left_grid->addLayout(buttons_row, row++, 0, 1, 2);
    left_grid->setRowStretch(row, 1);

    delete right_layout->takeAt(right_layout->count() - 1);
}

void SingleAngleCompressiveStrengthCalc::place_buttons(QGridLayout*, int)
{
    // The buttons stand in one row under the inputs (arrange_panels).
}

core::AngleConnection SingleAngleCompressiveStrengthCalc::connection() const
{
    const int i = combos.contains("connection_type") ? combos["connection_type"]->currentIndex() : 0;
    return static_cast<core::AngleConnection>(std::clamp(i, 0, 2));
}

void SingleAngleCompressiveStrengthCalc::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();
    if (QComboBox* c = combos.value("connection_type")) {
        const QSignalBlocker block(c);
        c->setCurrentIndex(0);
    }
}

void SingleAngleCompressiveStrengthCalc::option_changed(const QString&, int)
{
    // The shown and the held result stay until the next calculation.
    update_calculate_button();
}

void SingleAngleCompressiveStrengthCalc::validation_changed(bool valid)
{
    if (QPushButton* plot = buttons.value("plot_button")) plot->setEnabled(valid);
}

bool SingleAngleCompressiveStrengthCalc::inputs_valid(const Inputs& in) const
{
    const double bl = in["bl"], bs = in["bs"], t = in["t"];
    // Swapped legs would make the added slenderness of the shorter leg negative.
    return t > 0 && bl > t && bs > t && bl >= bs && in["L"] > 0 && in["K"] >= 0 && in["E"] > 0 && in["Fy"] > 0;
}

QString SingleAngleCompressiveStrengthCalc::invalid_message(const Inputs& in) const
{
    QString m = t("error_invalid_input");
    if (in["bl"] < in["bs"]) m += t("error_leg_order");
    return m;
}

QString SingleAngleCompressiveStrengthCalc::slenderness_message(double klr) const
{
    QString m = t("error_high_slenderness");
    return m.replace("%.2f", num(klr));
}

void SingleAngleCompressiveStrengthCalc::fail(const QString& message)
{
    error_box(message);
    results_table->setRowCount(1);
    const QStringList cells = {pick(language, "Error", "خطا"), "-", "-", message, ""};
    for (int c = 0; c < results_table->columnCount(); ++c)
        results_table->setItem(0, c, ui::result_item(cells.value(c)));
    results_table_data = HeldResult{};
}

std::vector<ResultRow> SingleAngleCompressiveStrengthCalc::compute(const Inputs& in)
{
    const double bl = in["bl"], bs = in["bs"], t = in["t"], L = in["L"], E = in["E"], Fy = in["Fy"];
    const core::AngleConnection c = connection();
    const core::SingleAngleProperties p = core::single_angle_properties(bl, bs, t, c);
    const core::CompressiveStrength s = core::single_angle_compressive_strength(p, {L, bl, bs, E, Fy, c});
    if (!s.valid()) throw CalculationError(slenderness_message(s.slenderness));
    if (!s.fe || !s.fcr || !s.pn) throw CalculationError("the buckling stress is not a finite number");
    const double klr = s.slenderness, Fe = *s.fe, Fcr = *s.fcr, Pn = *s.pn;
    const QString B_l = num(bl), B_s = num(bs), T = num(t), Xc = num(p.x_c), Yc = num(p.y_c), Ix = num(p.Ix),
                  Iy = num(p.Iy), Iz = num(p.Iz), Ag = num(p.Ag), Ls = num(L), Ra = num(p.ra), Es = num(E),
                  Fys = num(Fy), Fes = num(Fe), Fcrs = num(Fcr), Klr = num(klr);
    const bool fa = language == "fa";
    const QString state = buckling_state_text(texts, fa ? "fa" : "en", s.state);
    const QStringList names = tl("param_names");

    struct Line { QString formula, numeric, value, unit; };
    const Line lines[] = {
        {"b_l × t + (b_s - t) × t", B_l + " × " + T + " + (" + B_s + " - " + T + ") × " + T, Ag, "mm²"},
        {"(b_l × t² / 2 + (b_s - t) × t × ((b_s - t)/2 + t)) / (b_l × t + (b_s - t) × t)",
         "(" + B_l + " × " + T + "² / 2 + (" + B_s + " - " + T + ") × " + T + " × ((" + B_s + " - " + T + ")/2 + " + T +
             ")) / (" + B_l + " × " + T + " + (" + B_s + " - " + T + ") × " + T + ")",
         Xc, "mm"},
        {"(b_s × t × t / 2 + (b_l - t) × t × ((b_l - t)/2 + t)) / (b_s × t + (b_l - t) × t)",
         "(" + B_s + " × " + T + " × " + T + " / 2 + (" + B_l + " - " + T + ") × " + T + " × ((" + B_l + " - " + T +
             ")/2 + " + T + ")) / (" + B_s + " × " + T + " + (" + B_l + " - " + T + ") × " + T + ")",
         Yc, "mm"},
        {"(1/12) × t × b_l³ + (b_l × t) × (b_l/2 - y_c)² + (1/12) × t³ × (b_s - t) + (b_s - t) × t × (y_c - t/2)²",
         "(1/12) × " + T + " × " + B_l + "³ + (" + B_l + " × " + T + ") × (" + B_l + "/2 - " + Yc + ")² + (1/12) × " + T +
             "³ × (" + B_s + " - " + T + ") + (" + B_s + " - " + T + ") × " + T + " × (" + Yc + " - " + T + "/2)²",
         Ix, "mm⁴"},
        {"(1/12) × b_l × t³ + b_l × t × (x_c - t/2)² + (1/12) × t × (b_s - t)³ + (b_s - t) × t × ((b_s - t)/2 + t - x_c)²",
         "(1/12) × " + B_l + " × " + T + "³ + " + B_l + " × " + T + " × (" + Xc + " - " + T + "/2)² + (1/12) × " + T +
             " × (" + B_s + " - " + T + ")³ + (" + B_s + " - " + T + ") × " + T + " × ((" + B_s + " - " + T + ")/2 + " +
             T + " - " + Xc + ")²",
         Iy, "mm⁴"},
        {"sqrt(I_x / A_g)", "sqrt(" + Ix + " / " + Ag + ")", num(p.rx), "mm"},
        {"sqrt(I_y / A_g)", "sqrt(" + Iy + " / " + Ag + ")", num(p.ry), "mm"},
        {pick(language, "If longer leg: r_y else: r_x", "اگر ساق بلندتر: r_y وگرنه: r_x"), Ra, Ra, "mm"},
        {pick(language, "sqrt(I_z / A_g) where I_z = (I_x + I_y - sqrt((I_x - I_y)² + 4 × I_xy²)) / 2",
              "sqrt(I_z / A_g) که I_z = (I_x + I_y - sqrt((I_x - I_y)² + 4 × I_xy²)) / 2"),
         "sqrt(" + Iz + " / " + Ag + ")", num(p.rz), "mm"},
        {pick(language, "Based on connection type and L/r_a", "بر اساس نوع اتصال و L/r_a"),
         pick(language, "Based on connection type and ", "بر اساس نوع اتصال و ") + Ls + "/" + Ra, Klr, ""},
        {"π² × E / (KL/r)²", "π² × " + Es + " / (" + Klr + ")²", Fes, "MPa"},
        {pick(language, "If KL/r ≤ 4.71 × sqrt(E/F_y): 0.658^(F_y/F_e) × F_y else: 0.877 × F_e",
              "اگر KL/r ≤ 4.71 × sqrt(E/F_y): 0.658^(F_y/F_e) × F_y وگرنه: 0.877 × F_e"),
         "if " + Klr + " ≤ 4.71 × sqrt(" + Es + "/" + Fys + "): 0.658^(" + Fys + "/" + Fes + ") × " + Fys +
             " else: 0.877 × " + Fes,
         Fcrs, "MPa"},
        {"F_cr × A_g / 1000", Fcrs + " × " + Ag + " / 1000", num(Pn), "kN"},
        {pick(language, "Elastic or Inelastic Buckling", "کمانش الاستیک یا غیرالاستیک"), state, state, ""},
    };
    std::vector<ResultRow> rows;
    int i = 0;
    for (const Line& l : lines) rows.push_back(ResultRow{{names.value(i++), l.formula, l.numeric, l.value, l.unit}, {}, -1});
    return rows;
}

void SingleAngleCompressiveStrengthCalc::calculate_button_pushed()
{
    try {
        const Inputs in = read_inputs(false);
        if (!inputs_valid(in)) {
            fail(invalid_message(in));
        } else {
            show_and_hold(compute(in));
        }
    } catch (const std::exception& e) {
        fail(QString::fromStdString(e.what()));
    }
    update_calculate_button();
}

void SingleAngleCompressiveStrengthCalc::plot_fcr_vs_klr()
{
    try {
        const Inputs in = read_inputs(false);
        if (!inputs_valid(in)) {
            error_box(invalid_message(in));
            return;
        }
        const double E = in["E"], Fy = in["Fy"];
        const core::AngleConnection c = connection();
        const auto p = core::single_angle_properties(in["bl"], in["bs"], in["t"], c);
        const auto s = core::single_angle_compressive_strength(p, {in["L"], in["bl"], in["bs"], E, Fy, c});
        if (!s.valid()) {
            fail(slenderness_message(s.slenderness));
            update_calculate_button();
            return;
        }
        const auto curve = core::column_curve(E, Fy, core::kMaxSlenderness, 501);
        QVector<double> x, y;
        double top = 0;
        for (const auto& pt : curve) {
            x << pt.slenderness;
            y << pt.fcr;
            top = std::max(top, pt.fcr);
        }
        const double limit = core::slenderness_branch_limit(E, Fy);
        const double klr = s.slenderness, fcr = *s.fcr;
        const QString limit_word = pick(language, "Limit", "مرز");

        auto* chart = new ChartWindow(pick(language, "Critical Stress (Fcr) vs Slenderness Ratio (KL/r)",
                                           "تنش بحرانی (Fcr) در مقابل نسبت لاغری (KL/r)"),
                                      this);
        const int dpi = chart->logicalDpiX() > 0 ? chart->logicalDpiX() : 96;
        chart->resize(8 * dpi, 5 * dpi + 40);  // 8 x 5 inches of plot
        ChartView* v = chart->view;
        v->add_curve(x, y, Qt::blue, 2, Qt::SolidLine, pick(language, "Fcr vs KL/r", "Fcr در مقابل KL/r"));
        v->add_vertical_line(limit, 0, 1.1 * top, Qt::red, 1.5, Qt::DashLine,
                             limit_word + " (KL/r = " + num(limit) + ")");
        v->add_point(klr, fcr, Qt::red, 8, pick(language, "Current Point", "نقطه فعلی"));
        v->add_text(limit, 0.9 * top, limit_word + "\nKL/r = " + num(limit), Qt::AlignTop | Qt::AlignHCenter);
        // Left-to-right marks around the pair keep the order of the two
        // numbers under a Persian first line.
        v->add_text(klr, fcr,
                    pick(language, "Current", "نقطه فعلی") + "\n\u200E(" + num(klr) + ", " + num(fcr) + ")\u200E",
                    Qt::AlignBottom | Qt::AlignHCenter);
        v->set_title(pick(language, "Critical Stress (Fcr) vs Slenderness Ratio (KL/r)",
                          "تنش بحرانی (Fcr) در مقابل نسبت لاغری (KL/r)"));
        v->set_axis_labels("KL/r", "Fcr (MPa)");
        v->set_grid(true);
        v->set_x_range(0, core::kMaxSlenderness);
        v->set_y_range(0, 1.1 * top);
        v->place_legend_best();
        v->remember_view();
        chart->show();
    } catch (const std::exception& e) {
        error_box(QString::fromStdString(e.what()));
    }
}

void SingleAngleCompressiveStrengthCalc::save_to_excel()
{
    if (!results_table_data.held) {
        error_box(t("error_no_results"));
        return;
    }
    try {
        const QString path = get_save_file_name(this, "Save Results", QDir::current().filePath(config.default_file_name),
                                                "Excel Files (*.xlsx)");
        if (path.isEmpty()) {
            message(0, "Info", "اطلاعات", t("info_save_canceled"));
            return;
        }
        Sheet sheet;
        sheet.name = "Sheet1";
        sheet.headers = tl("table_headers");
        for (const auto& r : results_table_data.rows) sheet.rows.push_back(r.cells);
        if (const auto error = write_workbook(path, {sheet})) {
            error_box(fill(t("error_save_failed"), *error));
            return;
        }
        success_box(fill(t("success_save"), path));
    } catch (const std::exception& e) {
        error_box(fill(t("error_save_failed"), QString::fromStdString(e.what())));
    }
}

}  // namespace kelvaron::calc::compression::single_angle_compressive_strength_calc

KELVARON_REGISTER_WINDOW("Compression", "SingleAngleCompressiveStrengthCalc", "SingleAngleCompressiveStrengthCalc",
                         kelvaron::calc::compression::single_angle_compressive_strength_calc::SingleAngleCompressiveStrengthCalc)
