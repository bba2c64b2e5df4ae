// Walks every registered calculator window as the launcher opens it: types
// bad values into every field, tries every option, presses every button, and
// checks that nothing escapes, no dialog blocks, no shown cell reads "inf" or
// "nan", and the window stays open. Every calculator joins by registering.
//
// KELVARON_WALK_SECONDS limits the time spent on one window (default 20).
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"
#include "support/window_walk.h"

using namespace kelvaron;

namespace walk_test {

// Folders of windows that are faulty on purpose: they show that the walk
// finds each kind of fault, and are left out of the walk over every window.
const QString faulty_prefix = QStringLiteral("kelvaron-walk-faulty/");

std::optional<double> number_of(const QLineEdit* e) { return read_number(e->text().toStdString()); }

void add_result_row(QTableWidget* t, const QString& name, const QString& value)
{
    const int r = t->rowCount();
    t->insertRow(r);
    t->setItem(r, 0, new QTableWidgetItem(name));
    t->setItem(r, 1, new QTableWidgetItem(value));
}

// A small well-behaved calculator: two inputs, an option, a results table,
// a save button and a button that would open a file for reading.
class RatioWindow : public QMainWindow {
public:
    RatioWindow()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        a_edit = new QLineEdit("10", central);
        a_edit->setObjectName("a_edit");
        b_edit = new QLineEdit("4", central);
        b_edit->setObjectName("b_edit");
        mode_combo = new QComboBox(central);
        mode_combo->setObjectName("mode_combo");
        mode_combo->addItems({"Ratio", "Square root of the ratio", "Power"});
        calculate_button = new QPushButton("Calculate", central);
        calculate_button->setObjectName("calculate_button");
        save_button = new QPushButton("Save to Excel", central);
        save_button->setObjectName("save_excel_button");
        auto* load_button = new QPushButton("Load data file...", central);
        load_button->setObjectName("load_data_button");
        results_table = new QTableWidget(0, 2, central);
        results_table->setObjectName("results_table");
        for (QWidget* w : std::initializer_list<QWidget*>{a_edit, b_edit, mode_combo, calculate_button, save_button,
                                                          load_button, results_table})
            layout->addWidget(w);
        setCentralWidget(central);
        connect(a_edit, &QLineEdit::textChanged, this, [this] { update_calculate_button(); });
        connect(b_edit, &QLineEdit::textChanged, this, [this] { update_calculate_button(); });
        connect(calculate_button, &QPushButton::clicked, this, [this] { calculate(); });
        connect(save_button, &QPushButton::clicked, this, [this] { save(); });
        connect(load_button, &QPushButton::clicked, this, [this] {
            QFileDialog::getOpenFileName(this, "Open data file", QString(), "Text (*.txt)");
        });
        update_calculate_button();
        showMaximized();
    }

private:
    void update_calculate_button()
    {
        const auto a = number_of(a_edit), b = number_of(b_edit);
        calculate_button->setEnabled(a && b && *a > 0 && *b > 0);
        save_button->setEnabled(calculate_button->isEnabled() && !held.isEmpty());
    }

    void calculate()
    {
        held.clear();
        results_table->setRowCount(0);
        try {
            const auto a = number_of(a_edit), b = number_of(b_edit);
            if (!a || !b || *a <= 0 || *b <= 0) throw std::invalid_argument("Please enter positive numbers.");
            double v = *a / *b;
            if (mode_combo->currentIndex() == 1) v = std::sqrt(v);
            if (mode_combo->currentIndex() == 2) v = std::pow(*a, *b);
            held = QString::fromStdString(format_fixed(require_finite(v, Quantity::Result)));
            add_result_row(results_table, "Result", held);
        } catch (const NonFiniteValue&) {
            ui::show_message(this, ui::BoxKind::Critical, "Error", "Calculation Error: the result is too large.");
            add_result_row(results_table, "Error", "The result is too large.");
        } catch (const std::exception& e) {
            ui::show_message(this, ui::BoxKind::Critical, "Error", QString("Calculation Error: %1").arg(e.what()));
            add_result_row(results_table, "Error", QString::fromUtf8(e.what()));
        }
        update_calculate_button();
    }

    void save()
    {
        if (held.isEmpty()) {
            ui::show_message(this, ui::BoxKind::Warning, "Warning", "Please perform calculations first.");
            return;
        }
        const QString path = ui::get_save_file_name(this, "Save Results", "ratio.csv", "CSV Files (*.csv)");
        if (path.isEmpty()) return;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            ui::show_message(this, ui::BoxKind::Critical, "Error", "Error saving file: " + f.errorString());
            return;
        }
        f.write(("Result," + held + "\n").toUtf8());
        ui::show_message(this, ui::BoxKind::Information, "Success", "Results saved to file " + path + ".");
    }

    QLineEdit* a_edit;
    QLineEdit* b_edit;
    QComboBox* mode_combo;
    QPushButton* calculate_button;
    QPushButton* save_button;
    QTableWidget* results_table;
    QString held;
};

// Another shape: a table view over a model, an editable selector, a spin box,
// a check box that shows a second field, and no window style.
class ReportWindow : public QMainWindow {
public:
    ReportWindow()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        length_edit = new QLineEdit("3000", central);
        length_edit->setObjectName("length_edit");
        extra_check = new QCheckBox("Add a point load", central);
        extra_check->setObjectName("extra_check");
        load_edit = new QLineEdit("5", central);
        load_edit->setObjectName("load_edit");
        load_edit->hide();
        steel_combo = new QComboBox(central);
        steel_combo->setObjectName("steel_combo");
        steel_combo->setEditable(true);
        steel_combo->addItems({"240", "360"});
        parts_spin = new QSpinBox(central);
        parts_spin->setObjectName("parts_spin");
        parts_spin->setRange(1, 1000);
        auto* report_button = new QPushButton("Report", central);
        report_button->setObjectName("report_button");
        model = new QStandardItemModel(0, 3, this);
        auto* view = new QTableView(central);
        view->setObjectName("report_view");
        view->setModel(model);
        for (QWidget* w : std::initializer_list<QWidget*>{length_edit, extra_check, load_edit, steel_combo, parts_spin,
                                                          report_button, view})
            layout->addWidget(w);
        setCentralWidget(central);
        connect(extra_check, &QCheckBox::toggled, load_edit, &QWidget::setVisible);
        connect(report_button, &QPushButton::clicked, this, [this] { report(); });
        show();
    }

private:
    void report()
    {
        model->removeRows(0, model->rowCount());
        const auto length = number_of(length_edit);
        const auto fy = read_number(steel_combo->currentText().toStdString());
        const auto load = extra_check->isChecked() ? number_of(load_edit) : std::optional<double>(0.0);
        if (!length || !fy || !load || *length <= 0 || *fy <= 0 || *load < 0) {
            ui::show_message(this, ui::BoxKind::Warning, "Warning", "Invalid input.");
            model->appendRow({new QStandardItem("Error"), new QStandardItem("Invalid input."), new QStandardItem()});
            return;
        }
        const double segment = *length / parts_spin->value();
        const double moment = (*load + 1.0) * *length / 4.0 / 1000.0;  // with its own weight
        const double stress_ratio = moment * 1e6 / (*fy * 1e5);
        for (const auto& [name, value] : {std::pair<const char*, double>{"Segment", segment},
                                          {"Moment", moment},
                                          {"Stress ratio", stress_ratio}}) {
            QString text;
            try {
                text = QString::fromStdString(format_fixed(require_finite(value, Quantity::Result)));
            } catch (const std::exception&) {
                text = "N/A";
            }
            model->appendRow({new QStandardItem(name), new QStandardItem(text), new QStandardItem("-")});
        }
    }

    QLineEdit* length_edit;
    QCheckBox* extra_check;
    QLineEdit* load_edit;
    QComboBox* steel_combo;
    QSpinBox* parts_spin;
    QStandardItemModel* model;
};

// --- Faulty on purpose ---

// Shows a division by zero as the C++ library writes it.
class ShowsInf : public QMainWindow {
public:
    ShowsInf()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* a = new QLineEdit("1", central);
        a->setObjectName("a_edit");
        auto* table = new QTableWidget(1, 1, central);
        auto* calc = new QPushButton("Calculate", central);
        layout->addWidget(a);
        layout->addWidget(calc);
        layout->addWidget(table);
        setCentralWidget(central);
        connect(calc, &QPushButton::clicked, this, [a, table] {
            const double v = 1.0 / a->text().toDouble();
            table->setItem(0, 0, new QTableWidgetItem(QString::fromStdString(std::to_string(v))));
        });
    }
};

// Shows a rule's code in a label on a tab out of sight, and a box with a
// conversion failure in another program's words, from a button on that tab.
class ShowsCode : public QMainWindow {
public:
    ShowsCode()
    {
        auto* tabs = new QTabWidget(this);
        tabs->addTab(new QLabel("Inputs", tabs), "Inputs");
        auto* page = new QWidget(tabs);
        auto* layout = new QVBoxLayout(page);
        auto* calc = new QPushButton("Check", page);
        auto* status = new QLabel(page);
        layout->addWidget(calc);
        layout->addWidget(status);
        tabs->addTab(page, "Checks");
        setCentralWidget(tabs);
        connect(calc, &QPushButton::clicked, this, [this, status] {
            status->setText("strength_not_positive");
            ui::show_message(this, ui::BoxKind::Critical, "Error", "invalid literal for int(): 'abc'");
        });
    }
};

// A Persian window whose box tells a failure in the rule's English, naming
// the quantity as the rule does.
class SpeaksEnglishInPersian : public QMainWindow {
public:
    SpeaksEnglishInPersian()
    {
        setWindowTitle(QStringLiteral("محاسبه مقطع قوطی"));
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* calc = new QPushButton(QStringLiteral("محاسبه"), central);
        layout->addWidget(calc);
        setCentralWidget(central);
        connect(calc, &QPushButton::clicked, this, [this] {
            ui::show_message(this, ui::BoxKind::Critical, QStringLiteral("خطا"),
                             QStringLiteral("خطا در محاسبات: torsion_constant is not a finite number"));
        });
    }
};

// Lets a failure of its handler escape.
class LetsFailureEscape : public QMainWindow {
public:
    LetsFailureEscape()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* calc = new QPushButton("Calculate", central);
        layout->addWidget(calc);
        setCentralWidget(central);
        connect(calc, &QPushButton::clicked, this, [] { throw std::runtime_error("unhandled failure"); });
    }
};

// Shows a message box of its own, outside the dialog seam.
class OwnMessageBox : public QMainWindow {
public:
    OwnMessageBox()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* calc = new QPushButton("Calculate", central);
        layout->addWidget(calc);
        setCentralWidget(central);
        connect(calc, &QPushButton::clicked, this, [this] { QMessageBox::information(this, "Info", "Done."); });
    }
};

// Closes itself on an input it does not like.
class ClosesItself : public QMainWindow {
public:
    ClosesItself()
    {
        auto* central = new QWidget(this);
        auto* layout = new QVBoxLayout(central);
        auto* a = new QLineEdit("1", central);
        layout->addWidget(a);
        setCentralWidget(central);
        connect(a, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (t == "0") close();
        });
    }
};

KELVARON_REGISTER_WINDOW("kelvaron-walk/Ratio", "RatioWindow", "RatioWindow", RatioWindow)
KELVARON_REGISTER_WINDOW("kelvaron-walk/Report", "ReportWindow", "ReportWindow", ReportWindow)
KELVARON_REGISTER_WINDOW("kelvaron-walk-faulty/Inf", "ShowsInf", "ShowsInf", ShowsInf)
KELVARON_REGISTER_WINDOW("kelvaron-walk-faulty/Code", "ShowsCode", "ShowsCode", ShowsCode)
KELVARON_REGISTER_WINDOW("kelvaron-walk-faulty/English", "SpeaksEnglishInPersian", "SpeaksEnglishInPersian",
                         SpeaksEnglishInPersian)
KELVARON_REGISTER_WINDOW("kelvaron-walk-faulty/Escape", "LetsFailureEscape", "LetsFailureEscape", LetsFailureEscape)
KELVARON_REGISTER_WINDOW("kelvaron-walk-faulty/Box", "OwnMessageBox", "OwnMessageBox", OwnMessageBox)
KELVARON_REGISTER_WINDOW("kelvaron-walk-faulty/Closes", "ClosesItself", "ClosesItself", ClosesItself)

// --- The walk ---

QStringList bad_inputs()
{
    return {"",
            "abc",
            "-1",
            "0",
            "1e400",
            "nan",
            "inf",
            QStringLiteral("1") + QString(9999, '0'),  // 10,000 characters
            QStringLiteral("\u06F1\u06F2"),           // Persian digits 12
            "1e300",
            "1e-300",
            "1e308",     // a plate or a modulus that overflows its first product
            "-1e308",
            "9e307",     // a diameter whose drawing spans more than a double
            "1.7e308",   // next to the largest double, and its negative
            "-1.7e308",
            "1,500"};    // a thousands separator, never 1.5
}

QString shown(const QString& text)
{
    if (text.size() <= 24) return "'" + text + "'";
    return "'" + text.left(12) + "...' (" + QString::number(text.size()) + " characters)";
}


// Buttons the walk leaves alone: those that open a file for reading, and
// those that close the window on purpose.
bool skipped_button(const QPushButton* b)
{
    static const QStringList words{"open", "load", "browse", "import", "close", "exit",
                                   "بارگذاری", "باز کردن", "بستن", "خروج"};
    const QString text = (b->objectName() + " " + b->text()).toLower();
    for (const QString& w : words)
        if (text.contains(w)) return true;
    return false;
}

class Walker : public test::WindowWalk {
public:
    Walker(MainMenu& menu, QMainWindow* window, test::DialogRecorder& dialogs, const QString& save_path)
        : WindowWalk(menu, window, "KELVARON_WALK_SECONDS", 40), dialogs_(dialogs), save_path_(save_path),
          allowed_latin_(test::allowed_latin_words(window))
    {
        // The path the walk saves to is the user's, and a box may name it.
        static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z0-9_]*"));
        auto it = word.globalMatch(save_path);
        while (it.hasNext()) allowed_latin_.insert(it.next().captured(0));
    }

    QStringList run()
    {
        step("opened", [] {});
        press_buttons("defaults");
        try_options();
        try_fields(QString());
        // Once more with every selector at its last item, so that the fields
        // also meet another option than the default.
        if (set_options_to_last()) {
            try_fields(QStringLiteral("options at their last items, "));
            restore_options();
        }
        try_toggles();
        try_tab_pages();
        grow_lists();
        // The fields once more in the other language: every box then speaks it.
        if (switch_language()) try_fields(QStringLiteral("in the other language, "));
        qInfo().noquote() << QStringLiteral("walked %1 steps in %2 ms, the slowest Calculate %3 ms")
                                 .arg(steps_)
                                 .arg(clock_.elapsed())
                                 .arg(slowest_calculate_ms_);
        return failures_;
    }

private:
    // After every step: the window is still open, and nothing it shows (its
    // own and its child windows' labels, lists, tables and text views) nor any
    // box it showed reads inf, nan, -0.00 or an internal text.
    void after_step() override
    {
        if (!open()) {
            fail(QStringLiteral("the window is no longer open"));
            return;
        }
        for (const QString& f : test::shown_text_faults(window_)) fail(f);
        // A box may quote what was typed ("«nan» is no number"): the quoted
        // parts are the user's, not the window's.
        const bool persian = test::shows_persian(window_);
        for (std::size_t i = seen_messages_; i < dialogs_.messages.size(); ++i) {
            const QString& text = dialogs_.messages[i].text;
            const QString own = test::without_quotes(text);
            if (own.contains(test::non_finite_text()) || text.contains(test::internal_text()))
                fail(QStringLiteral("a box says '%1'").arg(text.left(80)));
            // A Persian window's box holds no English word: only the symbols,
            // units and names its own Persian texts hold.
            if (persian) {
                const QStringList foreign = test::foreign_latin_words(own + " " + dialogs_.messages[i].title,
                                                                      allowed_latin_);
                if (!foreign.isEmpty())
                    fail(QStringLiteral("a Persian box holds '%1': '%2'").arg(foreign.join(' '), text.left(120)));
            }
        }
        seen_messages_ = dialogs_.messages.size();
    }

    // The longest a press of Calculate should take at the walk's inputs
    // (KELVARON_WALK_CALCULATE_MS, default 1000; five times that under the
    // address sanitizer). A slower press is reported by the window's name and
    // step in the test's output; the speed goals themselves are held by the
    // benchmarks, not by a timed test.
    static qint64 calculate_budget_ms()
    {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("KELVARON_WALK_CALCULATE_MS", &ok);
        qint64 budget = ok && ms > 0 ? ms : 1000;
#if defined(__SANITIZE_ADDRESS__)
        budget *= 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        budget *= 5;
#endif
#endif
        return budget;
    }

    static bool is_calculate(const QPushButton* b) { return b->objectName().startsWith("calculate"); }

    // Presses `b`; a Calculate press that takes longer than its budget is
    // reported with the window's step.
    void press(QPushButton* b, const QString& label)
    {
        QElapsedTimer t;
        t.start();
        step(label, [&] { b->click(); });
        const qint64 ms = t.elapsed();
        if (b && is_calculate(b) && ms > calculate_budget_ms())
            qWarning().noquote() << QStringLiteral("over budget: %1: Calculate took %2 ms (its budget is %3 ms)")
                                        .arg(label)
                                        .arg(ms)
                                        .arg(calculate_budget_ms());
        slowest_calculate_ms_ = std::max(slowest_calculate_ms_, b && is_calculate(b) ? ms : 0);
    }

    void press_buttons(const QString& after)
    {
        if (!open() || out_of_time()) return;
        const auto buttons = window_->findChildren<QPushButton*>();
        QList<QPointer<QPushButton>> list;
        for (QPushButton* b : buttons)
            if (!qobject_cast<TopBar*>(b->parentWidget()) && !skipped_button(b)) list.append(b);
        for (const auto& b : list) {
            if (!b || !b->isEnabled() || !b->isVisibleTo(window_)) continue;
            dialogs_.save_answers = QStringList{save_path_};
            press(b, after + ", pressed " + test::widget_name(b));
            if (!open()) return;
        }
    }

    void try_options()
    {
        if (!open()) return;
        QList<QPointer<QComboBox>> combos;
        for (QComboBox* c : window_->findChildren<QComboBox*>()) combos.append(c);
        for (const auto& c : combos) {
            if (!c || !c->isEnabled() || !open()) continue;
            const int original = c->currentIndex();
            for (int i = 0; c && i < c->count() && !out_of_time(); ++i) {
                const QString label = test::widget_name(c) + " = item " + QString::number(i) + " " + shown(c->itemText(i));
                step(label, [&] {
                    c->setCurrentIndex(i);
                    emit c->activated(i);
                    emit c->textActivated(c->itemText(i));
                });
                press_buttons(label);
            }
            if (c && c->isEditable()) {
                for (const QString& text : bad_inputs()) {
                    if (out_of_time()) break;
                    const QString label = test::widget_name(c) + " typed " + shown(text);
                    step(label, [&] { c->setEditText(text); });
                    press_buttons(label);
                }
            }
            if (c && open()) step("restoring " + test::widget_name(c), [&] {
                c->setCurrentIndex(original);
                emit c->activated(original);
            });
        }
    }

    bool set_options_to_last()
    {
        if (!open()) return false;
        bool changed = false;
        saved_options_.clear();
        for (QComboBox* c : window_->findChildren<QComboBox*>()) {
            if (!c->isEnabled() || c->count() < 2 || c->currentIndex() == c->count() - 1) continue;
            saved_options_.append({c, c->currentIndex()});
            const int last = c->count() - 1;
            step(test::widget_name(c) + " = its last item", [&] {
                c->setCurrentIndex(last);
                emit c->activated(last);
            });
            changed = true;
        }
        return changed && open();
    }

    void restore_options()
    {
        for (const auto& [c, index] : saved_options_) {
            if (!c || !open()) continue;
            step("restoring " + test::widget_name(c), [&, c = c, index = index] {
                c->setCurrentIndex(index);
                emit c->activated(index);
            });
        }
    }

    void try_fields(const QString& prefix)
    {
        if (!open()) return;
        QList<QPointer<QLineEdit>> edits;
        for (QLineEdit* e : test::typed_fields(window_)) edits.append(e);
        for (const auto& e : edits) {
            if (!e || e->isReadOnly() || !e->isEnabled() || !open()) continue;
            const QString original = e->text();
            for (const QString& text : bad_inputs()) {
                if (!e || out_of_time()) break;
                const QString label = prefix + test::widget_name(e) + " = " + shown(text);
                step(label, [&] { test::type_as_user(e, text); });
                press_buttons(label);
            }
            if (e && open()) step("restoring " + test::widget_name(e), [&] { test::type_as_user(e, original); });
        }
        if (!open()) return;
        QList<QPointer<QAbstractSpinBox>> spins;
        for (QAbstractSpinBox* s : window_->findChildren<QAbstractSpinBox*>()) spins.append(s);
        for (const auto& s : spins) {
            if (!s || !s->isEnabled() || !open() || out_of_time()) continue;
            for (const bool at_maximum : {true, false}) {
                const QString label = prefix + test::widget_name(s) + (at_maximum ? " at its maximum" : " at its minimum");
                step(label, [&] {
                    if (auto* i = qobject_cast<QSpinBox*>(s.data())) i->setValue(at_maximum ? i->maximum() : i->minimum());
                    else if (auto* d = qobject_cast<QDoubleSpinBox*>(s.data()))
                        d->setValue(at_maximum ? d->maximum() : d->minimum());
                });
                press_buttons(label);
            }
        }
    }

    void try_toggles()
    {
        if (!open()) return;
        QList<QPointer<QAbstractButton>> toggles;
        for (QAbstractButton* b : window_->findChildren<QAbstractButton*>())
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) toggles.append(b);
        for (const auto& b : toggles) {
            if (!b || !b->isEnabled() || !b->isVisibleTo(window_) || !open() || out_of_time()) continue;
            const QString label = "clicked " + test::widget_name(b);
            step(label, [&] { b->click(); });
            press_buttons(label);
        }
    }

    // Every page of every tab widget in turn, with the buttons a user finds
    // there (a designer's tabs hold its own buttons).
    void try_tab_pages()
    {
        if (!open()) return;
        QList<QPointer<QTabWidget>> tab_widgets;
        for (QTabWidget* t : window_->findChildren<QTabWidget*>()) tab_widgets.append(t);
        for (const auto& t : tab_widgets) {
            if (!t || !t->isVisibleTo(window_)) continue;
            const int original = t->currentIndex();
            for (int i = 0; t && i < t->count() && open() && !out_of_time(); ++i) {
                if (i == original || !t->isTabEnabled(i)) continue;
                const QString label = test::widget_name(t) + " on tab " + shown(t->tabText(i));
                step(label, [&] { t->setCurrentIndex(i); });
                press_buttons(label);
            }
            if (t && open()) step("restoring " + test::widget_name(t), [&] { t->setCurrentIndex(original); });
        }
    }

    // The lists a user grows one by one (holes, bolts), pressed on past the
    // largest bound: no list grows beyond it, and Calculate at the full list
    // stays within its budget.
    void grow_lists()
    {
        constexpr int kPresses = 260;  // past the largest bound, 200 holes
        for (const char* name : {"add_hole_button", "add_bolt_button"}) {
            QPointer<QPushButton> add = window_ ? window_->findChild<QPushButton*>(name) : nullptr;
            if (!add || !open() || !add->isVisibleTo(window_)) continue;
            for (int i = 0; i < kPresses && add && add->isEnabled() && open() && !out_of_time(); ++i)
                step(QStringLiteral("growing the list, press %1 of %2").arg(i + 1).arg(test::widget_name(add)),
                     [&] { add->click(); });
            if (!open()) return;
            for (QListWidget* list : window_->findChildren<QListWidget*>())
                if (list->count() > 200)
                    fail(QStringLiteral("%1 grew to %2 items").arg(test::widget_name(list)).arg(list->count()));
            for (QComboBox* list : window_->findChildren<QComboBox*>())
                if (list->count() > 200)
                    fail(QStringLiteral("%1 grew to %2 items").arg(test::widget_name(list)).arg(list->count()));
            if (QPushButton* calculate = window_->findChild<QPushButton*>("calculate_button");
                calculate && calculate->isEnabled() && calculate->isVisibleTo(window_))
                press(calculate, "the list grown, pressed " + test::widget_name(calculate));
        }
    }

    // Switches the window's language selector to its other language.
    bool switch_language()
    {
        if (!open()) return false;
        QPointer<QComboBox> c = window_->findChild<QComboBox*>("language_combo");
        if (!c || !c->isEnabled() || !c->isVisibleTo(window_) || c->count() < 2) return false;
        const int other = c->currentIndex() == 0 ? 1 : 0;
        step("language = item " + QString::number(other) + " " + shown(c->itemText(other)), [&] {
            c->setCurrentIndex(other);
            emit c->activated(other);
        });
        return open();
    }

    test::DialogRecorder& dialogs_;
    QString save_path_;
    QSet<QString> allowed_latin_;
    QList<QPair<QPointer<QComboBox>, int>> saved_options_;
    std::size_t seen_messages_ = 0;
    qint64 slowest_calculate_ms_ = 0;
};

// Opens the window of `key` through the launcher, walks it and closes it.
QStringList walk(const UnitKey& key)
{
    test::DialogRecorder dialogs;
    QTemporaryDir dir;
    return test::walk_hosted_window(key, dialogs, [&](MainMenu& menu, QMainWindow* window) {
        return Walker(menu, window, dialogs, dir.filePath("walk-results.xlsx")).run();
    });
}

}  // namespace walk_test

using namespace walk_test;

class WalkWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        register_application_fonts();
        apply_theme(*qApp, Theme::Dark);
        set_program_folder(KELVARON_TEST_PROGRAM_DIR);  // the shipped pictures and data files
    }

    void every_registered_window_survives_bad_input_data() { test::add_registered_window_rows(faulty_prefix); }

    void every_registered_window_survives_bad_input()
    {
        QFETCH(QString, folder_path);
        QFETCH(QString, file_name);
        QFETCH(QString, class_name);
        const QStringList failures = walk({folder_path, file_name, class_name});
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }

    void the_walk_finds_each_kind_of_fault_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("finding");
        QTest::newRow("inf in a cell") << "Inf/ShowsInf" << "shows 'inf";
        QTest::newRow("a code on a hidden tab") << "Code/ShowsCode" << "shows 'strength_not_positive'";
        QTest::newRow("a box in another program's words") << "Code/ShowsCode" << "a box says 'invalid literal";
        QTest::newRow("English in a Persian box") << "English/SpeaksEnglishInPersian"
                                                  << "a Persian box holds 'torsion_constant is not finite number'";
        QTest::newRow("an escaping failure") << "Escape/LetsFailureEscape" << "exception escaped: unhandled failure";
        QTest::newRow("a box outside the seam") << "Box/OwnMessageBox" << "was shown outside the dialog seam";
        QTest::newRow("a window that closes") << "Closes/ClosesItself" << "the window is no longer open";
    }

    void the_walk_finds_each_kind_of_fault()
    {
        QFETCH(QString, unit);
        QFETCH(QString, finding);
        const QString file = unit.section('/', 1);
        const QStringList failures = walk({faulty_prefix + unit.section('/', 0, 0), file, file});
        QVERIFY2(failures.join("\n").contains(finding), qPrintable(failures.join("\n")));
    }
};

QTEST_MAIN(WalkWindowsTest)
#include "walk_windows_test.moc"
