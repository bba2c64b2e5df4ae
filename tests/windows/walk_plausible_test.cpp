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
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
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
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"
#include "support/dialog_recorder.h"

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
                                        "h", "bf_top", "bf_bot", "bBrace", "hBrace"};
    if (name == "E") return {190000, 210000, 0};
    if (name == "Fy") return {200, 500, 0};
    if (name == "Fcr") return {50, 400, 1};
    if (name == "alpha") return {30, 150, 1};
    if (name == "Cv") return {0.5, 1.0, 2};
    if (name == "n") return {1, 2, 0};
    if (name == "a") return {100, 3000, 0};
    if (name == "Pcol" || name == "VcolX" || name == "Muy1" || name == "Muy2") return {0, 5000, 1};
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

const QRegularExpression& non_finite()
{
    static const QRegularExpression re(QStringLiteral("\\b(inf|nan)\\b"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

// "-0.00" standing as a number of its own (a subtraction "x - 0.50" has a blank).
const QRegularExpression& negative_zero()
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w.])-0\\.0+(?![\\d])"));
    return re;
}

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

QString name_of(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty()) n = w->metaObject()->className();
    return n;
}

class Sweeper {
public:
    Sweeper(MainMenu& menu, QMainWindow* window, test::DialogRecorder& dialogs, const QString& key)
        : menu_(menu), window_(window), dialogs_(dialogs), gen_(fnv1a(key))
    {
        bool ok = false;
        const int rounds = qEnvironmentVariableIntValue("KELVARON_SWEEP_ROUNDS", &ok);
        rounds_ = ok && rounds > 0 ? rounds : 60;
        const int seconds = qEnvironmentVariableIntValue("KELVARON_SWEEP_SECONDS", &ok);
        budget_ms_ = (ok && seconds > 0 ? seconds : 20) * 1000;
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            fail(QStringLiteral("a modal %1 \"%2\" was shown outside the dialog seam")
                     .arg(modal->metaObject()->className(), modal->windowTitle()));
            if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            else modal->close();
        });
        watchdog_.start(100);
        clock_.start();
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
            const int i = language->findText(item);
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
    bool open() const { return window_ && window_->isVisible() && menu_.active_windows().contains(window_.data()); }
    bool out_of_time() const { return clock_.elapsed() > budget_ms_; }

    void fail(const QString& what)
    {
        if (failures_.size() < 30) failures_ << context_ + ": " + what;
    }

    template <class F>
    void step(const QString& context, F&& action)
    {
        if (!open()) return;
        context_ = context;
        try {
            action();
        } catch (const std::exception& e) {
            fail(QStringLiteral("exception escaped: ") + QString::fromUtf8(e.what()));
        } catch (...) {
            fail(QStringLiteral("exception escaped"));
        }
        QApplication::processEvents();
        if (!open()) fail(QStringLiteral("the window is no longer open"));
    }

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
        if (!c->isVisibleTo(window_) || !c->isEnabled() || c->count() == 0) {
            sweep_options(index + 1);
            return;
        }
        const QString before = options_;
        for (int i = 0; c && i < c->count() && open() && !out_of_time(); ++i) {
            options_ = before + name_of(c) + " = " + c->itemText(i) + ", ";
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
        for (QLineEdit* e : window_->findChildren<QLineEdit*>()) {
            if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                continue;
            if (e->isVisibleTo(window_) && e->isEnabled() && !e->isReadOnly()) out << e;
        }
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
                e->selectAll();
                e->insert(value);  // as typed: textEdited and textChanged
                emit e->editingFinished();
            }
            const QString context = options_ + typed.join(", ");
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
                    if (text.contains(non_finite()))
                        fail(QStringLiteral("%1 row %2 column %3 shows '%4'").arg(name_of(view)).arg(r).arg(c).arg(text));
                    if (text.contains(negative_zero()))
                        fail(QStringLiteral("%1 row %2 column %3 shows '%4'").arg(name_of(view)).arg(r).arg(c).arg(text));
                    if (verdict.isEmpty() && success_word().match(text.trimmed()).hasMatch()) verdict = text;
                }
                if (value_col < 0) continue;
                const QString name = m->data(m->index(r, 0)).toString();
                const QString value = m->data(m->index(r, value_col)).toString();
                const auto number = read_number(value.toStdString());
                if (number && *number < 0 && name.contains(magnitude_row())) negatives << name + " = " + value;
            }
            if (!negatives.isEmpty()) {
                fail(QStringLiteral("%1 shows %2%3")
                         .arg(name_of(view), negatives.join(", "),
                              verdict.isEmpty() ? QString() : QStringLiteral(" next to '%1'").arg(verdict)));
            }
        }
    }

    MainMenu& menu_;
    QPointer<QMainWindow> window_;
    test::DialogRecorder& dialogs_;
    std::mt19937 gen_;
    QTimer watchdog_;
    QElapsedTimer clock_;
    int rounds_ = 60;
    qint64 budget_ms_ = 20000;
    QString options_;
    QString context_;
    QStringList failures_;
    int calculations_ = 0;
    bool has_calculate_ = false;
};

// Opens the window of `key` through the launcher, sweeps it and closes it.
QStringList sweep(const UnitKey& key)
{
    test::DialogRecorder dialogs;
    CatalogueNode root;
    root.name = "root";
    ProgramEntry e;
    e.name = key.class_name;
    e.path = QString(key.folder_path).replace('/', '.') + "." + key.file_name;
    e.class_name = key.class_name;
    e.folder_path = key.folder_path;
    e.file_name = key.file_name;
    root.programs.push_back(e);

    MainMenu menu(root);
    menu.run_program(root.programs.front());
    if (menu.active_windows().isEmpty())
        return {QStringLiteral("the window did not open: ") + dialogs.last().text};
    QPointer<QMainWindow> window = menu.active_windows().first();
    QStringList failures =
        Sweeper(menu, window, dialogs, key.folder_path + "/" + key.file_name + "/" + key.class_name).run();

    if (window) {
        if (TopBar* bar = window->findChild<TopBar*>("TopBar")) bar->close_button()->click();
        else window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failures;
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
        QTest::addColumn<QString>("folder_path");
        QTest::addColumn<QString>("file_name");
        QTest::addColumn<QString>("class_name");
        for (const UnitKey& k : registered_windows()) {
            if (k.folder_path.startsWith(faulty_prefix)) continue;
            QTest::newRow(qPrintable(k.folder_path + "/" + k.file_name + " " + k.class_name))
                << k.folder_path << k.file_name << k.class_name;
        }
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
