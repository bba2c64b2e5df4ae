// The calculator window base, the window as a whole: construction, the field declarations, build()
// and the frame it lays out, the ending, events and the light style. Its other pieces: field_form,
// buttons, results_panel, save_flow, failure_report and language_switch (.cpp beside this file).
#include "framework/window/calculator_window.h"
#include "framework/window/window_parts.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "framework/bar_holder.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/resources.h"
#include "framework/window/guide_picture.h"
#include "framework/window/selector_box.h"

namespace kelvaron::ui {

namespace {
// A screen at least this wide holds the field tabs at the widths of their fields.
constexpr int kWideScreenWidth = 1600;

// A picture frame that asks for its size and, where its panel has less
// room, narrows down to `least` pixels keeping its proportions.
class SharingPictureFrame : public QLabel {
public:
    SharingPictureFrame(QWidget* parent, const QSize& size, int least) : QLabel(parent), size_(size), least_(least)
    {
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
        setMaximumSize(size);
    }
    QSize sizeHint() const override { return size_; }
    QSize minimumSizeHint() const override { return {least_, heightForWidth(least_)}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return size_.width() > 0 ? w * size_.height() / size_.width() : 0; }

private:
    QSize size_;
    int least_;
};
}  // namespace

CalculatorWindow::CalculatorWindow(WindowConfig c, QWidget* parent)
    : QMainWindow(parent), language(c.start_language), config(std::move(c))
{
    save_ = detail::merged_save_texts(config.flow, config.save);
    add_common_texts(texts, held_values() ? CommonKeys::HeldValues : CommonKeys::HeldTable,
                     config.language_items);
}

CalculatorWindow::~CalculatorWindow() = default;

QString CalculatorWindow::num(double value, int decimals)
{
    return QString::fromStdString(format_fixed(value, decimals));
}

int CalculatorWindow::declare(FieldKind kind, const QString& name)
{
    for (const FieldDecl& f : fields_)
        if (f.name == name) throw std::logic_error("field declared twice: " + name.toStdString());
    FieldDecl d;
    d.kind = kind;
    d.name = name;
    fields_.push_back(d);
    return static_cast<int>(fields_.size()) - 1;
}

FieldBuilder<NumberField> CalculatorWindow::number(const QString& name)
{
    return {this, declare(FieldKind::Number, name)};
}

FieldBuilder<OptionField> CalculatorWindow::option(const QString& name)
{
    return {this, declare(FieldKind::Option, name)};
}

FieldBuilder<CheckField> CalculatorWindow::check(const QString& name)
{
    return {this, declare(FieldKind::Check, name)};
}

FieldBuilder<TextField> CalculatorWindow::text_field(const QString& name)
{
    return {this, declare(FieldKind::Text, name)};
}

NumberField CalculatorWindow::add_input(const QString& name, const QString& default_text)
{
    return number(name).starts(default_text);
}

OptionField CalculatorWindow::add_option(const QString& name, const QString& items_key)
{
    return option(name).items_key(items_key);
}

QPushButton* CalculatorWindow::add_tab_button(const QString& key, int tab)
{
    auto* b = new QPushButton(this);
    b->setObjectName(key);
    buttons.insert(key, b);
    tab_buttons_.emplace_back(key, tab);
    return b;
}

const FieldDecl* CalculatorWindow::find_field(const QString& name) const
{
    for (const FieldDecl& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

bool CalculatorWindow::field_needed(const FieldDecl& f) const
{
    return input_visible(f.name) && (!f.needed_when || f.needed_when());
}

bool CalculatorWindow::input_visible(const QString& name) const
{
    const FieldDecl* f = find_field(name);
    return !f || !f->visible_when || f->visible_when();
}

int CalculatorWindow::index(OptionField f) const
{
    QComboBox* c = combo(f);
    return c ? c->currentIndex() : 0;
}

RowValue CalculatorWindow::chosen_item(OptionField f) const
{
    QComboBox* c = combo(f);
    const QString shown = c ? c->currentText() : QString();
    if (!c || f.index < 0 || f.index >= int(fields_.size())) return state_text(shown, shown);
    const QString& key = fields_[f.index].items_key;
    const int i = c->currentIndex();
    if (key.isEmpty() || i < 0) return state_text(shown, shown);
    return state_text(texts.item("en", key, i), texts.item("fa", key, i));
}

bool CalculatorWindow::is_checked(CheckField f) const
{
    QCheckBox* c = check_box(f);
    return c && c->isChecked();
}

QLineEdit* CalculatorWindow::edit(FieldId f) const
{
    return f.index >= 0 && f.index < int(fields_.size()) ? entries.value(fields_[f.index].name) : nullptr;
}

QComboBox* CalculatorWindow::combo(OptionField f) const
{
    return f.index >= 0 && f.index < int(fields_.size()) ? combos.value(fields_[f.index].name) : nullptr;
}

QCheckBox* CalculatorWindow::check_box(CheckField f) const
{
    return f.index >= 0 && f.index < int(fields_.size()) ? checks.value(fields_[f.index].name) : nullptr;
}

void CalculatorWindow::set_text(TextField f, const QString& text)
{
    if (QLineEdit* e = edit(f)) e->setText(text);
}

void CalculatorWindow::build()
{
    build_window_frame();
    // The window's sheet before its widgets: each is styled once as it is
    // made, instead of every one again when a sheet arrives at the end.
    ensure_resources();  // the selectors' arrow
    setStyleSheet(window_style_sheet());
    build_language_row();
    QGridLayout* panels = build_input_page();
    build_left_panel(panels);
    if (config.layout.frame == Frame::ThreePanels) build_picture_panel(panels);
    if (config.layout.frame == Frame::ThreePanelsOwnMiddle) build_own_middle_panel(panels);
    build_results_panel(panels);
    place_buttons();
    place_below_fields();
    connect_fields();

    // Texts, starting texts, style.
    update_ui_texts();
    // The starting texts are checked once, when all are in, rather than
    // every field again after each one.
    bool any_text = false;
    for (const FieldDecl& f : fields_) {
        if ((f.kind == FieldKind::Number || f.kind == FieldKind::Text) && !f.default_text.isEmpty()) {
            const QSignalBlocker block(entries[f.name]);
            entries[f.name]->setText(f.default_text);
            any_text = true;
        }
        if (f.kind == FieldKind::Check) {
            const QSignalBlocker block(checks[f.name]);
            checks[f.name]->setChecked(f.default_checked);
        }
    }
    if (any_text) update_calculate_button();
    calculate_button->setEnabled(false);
    if (save_button)
        save_button->setEnabled(config.flow == Flow::LookUp || config.save_enabling == SaveEnabling::Always);
    for (const QString& k : following_buttons_) buttons[k]->setEnabled(false);
    results_table_data = HeldResult{};
    apply_style();

    // Option handlers once, the picture, validation where the window asks for it.
    update_visibility();
    update_guide_image();
    if (config.validate_at_construction || config.checks_at_press) update_calculate_button();
    run_ending();
}

void CalculatorWindow::build_guarded(const std::function<void()>& declare_fields)
{
    try {
        declare_fields();
        build();
    } catch (const std::exception& e) {
        error_box("Error initializing input fields: " + QString::fromStdString(e.what()));
        throw;
    }
}

void CalculatorWindow::build_window_frame()
{
    setWindowTitle(t("window_title"));
    setGeometry(config.geometry);
    // A window's least size never passes what a 1366 x 768 screen holds under
    // the launcher's bar; the page scrolls inside it instead.
    if (config.minimum_size.isValid()) setMinimumSize(config.minimum_size.boundedTo(kLeastScreenRoom));
    setFont(QFont(config.font_family, config.font_size));

    central_widget = make_bar_holder(this);
    central_widget->setObjectName("central_widget");
    main_layout = new QVBoxLayout(central_widget);
    const int page = config.layout.spacing == Spacing::Compact ? 10 : 15;
    main_layout->setContentsMargins(page, page, page, page);
    main_layout->setSpacing(10);
}

void CalculatorWindow::build_language_row()
{
    language_label = new QLabel(central_widget);
    language_label->setObjectName("language_label");
    language_combo = new SelectorBox(central_widget);
    language_combo->setObjectName("language_combo");
    if (config.language_row) {
        auto* row = new QGridLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(language_label, 0, 0, Qt::AlignLeft);
        row->addWidget(language_combo, 0, 1, Qt::AlignRight);
        main_layout->addLayout(row);
        language_combo->addItems(texts.list(language, "language_combo"));
    } else {
        language_label->hide();
        language_combo->hide();
    }
}

QGridLayout* CalculatorWindow::build_input_page()
{
    const Layout& l = config.layout;
    const bool compact = l.spacing == Spacing::Compact;
    // The panels stand on a page that scrolls inside the window where the
    // screen is smaller than their widths: the window itself never grows
    // past the screen, and no control is out of reach.
    auto* page = new QWidget;
    page->setObjectName("input_page");
    auto* panels = new QGridLayout(page);
    panels->setContentsMargins(compact ? 0 : 10, compact ? 0 : 10, compact ? 0 : 10, compact ? 0 : 10);
    panels->setSpacing(10);
    // The panels take their widths where the screen has room and share it
    // in the same proportions where it has not, down to what their contents
    // need: the page never scrolls sideways on a screen that holds those.
    const QVector<int>& share = l.panel_stretch.isEmpty() ? l.panel_widths : l.panel_stretch;
    for (int c = 0; c < share.size(); ++c) panels->setColumnStretch(c, share[c]);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("page_scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    page_scroll_ = scroll;
    scroll->viewport()->installEventFilter(this);
    if (l.tab_page) {
        tab_widget = new QTabWidget(central_widget);
        tab_widget->setObjectName("tab_widget");
        tab_widget->setFont(QFont(config.font_family, config.tab_font_size));
        input_tab = new QWidget;
        input_tab->setObjectName("input_tab");
        input_tab->setFont(QFont(config.font_family, config.font_size));
        auto* holder = new QVBoxLayout(input_tab);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(scroll);
        tab_widget->addTab(input_tab, t("tab_inputs"));
        main_layout->addWidget(tab_widget);
    } else {
        main_layout->addWidget(scroll, 1);
    }
    return panels;
}

void CalculatorWindow::build_picture_panel(QGridLayout* panels)
{
    const int margin = config.layout.spacing == Spacing::Compact ? 10 : 20;
    middle_panel = new QFrame(panels->parentWidget());
    middle_panel->setObjectName("middlePanel");
    middle_layout = new QVBoxLayout(middle_panel);
    middle_layout->setContentsMargins(margin, margin, margin, margin);
    for (int i = 0; i < std::max(1, config.layout.picture_frames); ++i) {
        const QSize size = config.layout.picture_frame;
        const int least = config.layout.picture_least_width;
        QLabel* frame = least > 0 && least < size.width() ? new SharingPictureFrame(middle_panel, size, least)
                                                          : new QLabel(middle_panel);
        frame->setObjectName(i == 0 ? QString("guide_image") : QString("guide_image_%1").arg(i + 1));
        if (!(least > 0 && least < size.width())) frame->setFixedSize(size);
        frame->setAlignment(Qt::AlignCenter);
        frame->setScaledContents(true);
        if (config.loader == PictureLoader::FittedTextInFrame) frame->setWordWrap(true);
        middle_layout->addWidget(frame, 0, Qt::AlignHCenter);
        guide_images << frame;
    }
    guide_image = guide_images.first();
    middle_layout->addStretch();
    panels->addWidget(middle_panel, 0, config.layout.results_before_picture ? 2 : 1);
}

void CalculatorWindow::share_picture_frames()
{
    // The picture frames keep their size where the page has room; where the
    // other panels already stand at their least widths and the page would
    // still scroll sideways, the frames give up what is missing, keeping
    // their shape, down to kLeastPictureShare of their width.
    constexpr int kLeastPictureShare = 60;  // per cent
    const QSize full = config.layout.picture_frame;
    // A window not shown yet has no width to share; a window whose frames
    // share their width themselves (picture_least_width) is left to them.
    if (config.layout.picture_least_width > 0) return;
    if (!page_scroll_ || !page_scroll_->widget() || !page_scroll_->isVisible() || guide_images.isEmpty() ||
        full.width() <= 0)
        return;
    const int now = guide_images.first()->width();
    const int least_with_full = page_scroll_->widget()->minimumSizeHint().width() - now + full.width();
    const int missing = least_with_full - page_scroll_->viewport()->width();
    const int width = missing > 0 ? std::max(full.width() * kLeastPictureShare / 100, full.width() - missing)
                                  : full.width();
    if (width == now) return;
    const QSize size(width, int(std::lround(double(full.height()) * width / full.width())));
    for (QLabel* frame : guide_images) frame->setFixedSize(size);
}

void CalculatorWindow::build_own_middle_panel(QGridLayout* panels)
{
    const int margin = config.layout.spacing == Spacing::Compact ? 10 : 20;
    middle_panel = new QFrame(panels->parentWidget());
    middle_panel->setObjectName("middlePanel");
    middle_layout = new QVBoxLayout(middle_panel);
    middle_layout->setContentsMargins(margin, margin, margin, margin);
    middle_layout->setSpacing(10);
    const bool own_first = std::any_of(record_lists_.begin(), record_lists_.end(), [](const auto& list) {
        return list->spec.place == ListPlace::Middle && list->spec.below_own_widgets;
    });
    if (own_first) fill_panel(PanelPart::Middle, middle_layout);
    for (const auto& list : record_lists_)
        if (list->spec.place == ListPlace::Middle) list->build_in_middle(middle_layout, middle_panel);
    if (!own_first) fill_panel(PanelPart::Middle, middle_layout);
    panels->addWidget(middle_panel, 0, 1);
}

QString CalculatorWindow::window_style_sheet() const
{
    const Layout& l = config.layout;
    QString sheet = light_style(config.background);
    if (l.selector_look == SelectorLook::WhiteBorderless || l.selector_look == SelectorLook::WhiteBorderlessList) {
        // Rules of the window's sheet, by name, so the selectors keep the window's font.
        QStringList names;
        for (const FieldDecl& f : fields_)
            if (f.kind == FieldKind::Option) names << "QComboBox#" + f.name + "_combo";
        if (!names.isEmpty()) {
            sheet += names.join(", ") +
                     " { background-color: #FFFFFF; border-radius: 6px; padding: 8px; min-height: 20px; }\n";
            if (l.selector_look == SelectorLook::WhiteBorderlessList)
                sheet += names.join(" QAbstractItemView, ") + " QAbstractItemView { background-color: #FFFFFF; }\n";
        }
    }
    {
        sheet += "QScrollArea#leftScroll QScrollBar:vertical { background: #E2E8F0; width: 12px; border-radius: 6px; }\n"
                 "QScrollArea#leftScroll QScrollBar::handle:vertical { background: #6B7280; min-height: 20px; "
                 "border-radius: 6px; }\n"
                 "QScrollArea#leftScroll QScrollBar::add-line, QScrollArea#leftScroll QScrollBar::sub-line "
                 "{ width: 0px; height: 0px; }\n";
    }
    sheet += config.extra_style;
    return sheet;
}

void CalculatorWindow::apply_style()
{
    const Layout& l = config.layout;
    if (l.selector_look == SelectorLook::White || l.selector_look == SelectorLook::WhiteWithList) {
        // A widget with a style sheet of its own no longer takes the window's font.
        for (QComboBox* combo : combos) {
            combo->setStyleSheet(selector_style(l.selector_look));
            combo->setFont(font());
        }
    }
    if (l.table_look_scroll_bars && left_scroll_) {
        // Only the bars get a style sheet of their own: one on the scroll area
        // would stop the window's font from reaching the panel's labels.
        const QString bar =
            "QScrollBar { background: #E2E8F0; border-radius: 6px; }\n"
            "QScrollBar:vertical { width: 12px; }\n"
            "QScrollBar:horizontal { height: 12px; }\n"
            "QScrollBar::handle { background: #6B7280; border-radius: 6px; min-height: 20px; "
            "min-width: 20px; }\n"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
            "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
        left_scroll_->verticalScrollBar()->setStyleSheet(bar);
        left_scroll_->horizontalScrollBar()->setStyleSheet(bar);
    }
    fit_left_panel();
}

void CalculatorWindow::run_ending()
{
    switch (config.ending) {
    case WindowEnding::ShowMaximized: showMaximized(); break;
    case WindowEnding::ShowNormal: show(); break;
    case WindowEnding::NotShown: break;
    case WindowEnding::MaximizeByTimer:
        QTimer::singleShot(0, this, [this] {
            showMaximized();
            setWindowState(windowState() | Qt::WindowMaximized);
        });
        break;
    }
}

void CalculatorWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) use_qt_texts(language);
    QMainWindow::changeEvent(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == left_panel && event->type() == QEvent::LayoutRequest) fit_left_panel();
    // Before the event's type is known only pointers are compared: the filter
    // also sees the events of parts that are being destroyed. Of the page's
    // scroll area and of the results table it watches the viewport, their
    // one child with this filter.
    const bool resized = event->type() == QEvent::Resize;
    if (resized && page_scroll_ && left_column_ && watched->parent() == page_scroll_) {
        const QMargins m = page_scroll_->widget()->layout()->contentsMargins();
        left_column_->setMaximumHeight(std::max(200, page_scroll_->viewport()->height() - m.top() - m.bottom()));
    }
    if (resized && page_scroll_ && watched->parent() == page_scroll_) share_picture_frames();
    // The viewport narrows when the vertical scroll bar appears.
    if (resized && results_table && (watched == results_table || watched->parent() == results_table)) fit_columns();
    if (field_tabs && event->type() == QEvent::LayoutRequest) {
        auto* page = qobject_cast<QWidget*>(watched);
        auto* scroll = page ? qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr)
                            : nullptr;
        if (scroll && scroll->widget() == page) {
            // As wide as its fields on a wide screen; on a narrow one (a
            // 1366-pixel laptop) the labels wrap and the fields narrow to
            // their least widths, so the panels beside it keep theirs.
            const QScreen* screen = page->screen();
            const bool wide = screen && screen->availableGeometry().width() >= kWideScreenWidth;
            scroll->setMinimumWidth((wide ? page->sizeHint() : page->minimumSizeHint()).width() + 14);
            // The tab widget does not pass its new least width on by itself.
            field_tabs->updateGeometry();
            left_panel->updateGeometry();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QString CalculatorWindow::picture_path(const QString& name) const
{
    return QDir(unit_folder(config.folder_path)).absoluteFilePath("Guide-Pic/" + name);
}

void CalculatorWindow::update_guide_image()
{
    if (config.loader == PictureLoader::None) return;
    for (int i = 0; i < guide_images.size(); ++i) {
        const QString name = frame_picture_name(i);
        if (!name.isEmpty()) load_picture_into(guide_images[i], name);
    }
}

void CalculatorWindow::load_picture(const QString& file_name)
{
    if (guide_image) load_picture_into(guide_image, file_name);
}

void CalculatorWindow::load_picture_into(QLabel* frame, const QString& file_name)
{
    const QString path = picture_path(file_name);
    GuidePictureTexts messages;
    messages.not_found = t("error_image_not_found");
    messages.invalid = t("error_image");
    if (texts.has(language, "image_not_found_text")) messages.frame_text = t("image_not_found_text");
    show_guide_picture(
        frame, path, config.loader, config.loader_size, messages,
        [this](const QString& text) { error_box(text); });
}

QString light_style(const QString& background)
{
    // The button look holds inside the window's own content only: the bar
    // the launcher puts above it keeps the theme's button rules and takes
    // only the window's background.
    //
    // Texts are readable (at least 4.5 : 1) on what stands behind them: the
    // accent under white text is "#047857" (the lighter "#047857" of the
    // house colours gives only 2.5 : 1), and where the window has no
    // background of its own the labels outside its panels, its boxes and its
    // chart windows follow the launcher's theme.
    QString s;
    if (!background.isEmpty()) {
        s += QString("QWidget { background-color: %1; }\n").arg(background);
        s += "QLabel { color: #111827; font-weight: bold; background-color: transparent; }\n"
             "QMessageBox QLabel { color: #111827; }\n"
             "QCheckBox, QRadioButton { color: #111827; }\n"
             "QToolBar QToolButton { color: #111827; }\n"
             // A list (the holes of a plate) on the window's background:
             // dark letters, as on its labels.
             "QListView { color: #111827; selection-background-color: #047857; selection-color: #FFFFFF; }\n"
             // The dialogs that stand on the window (the save dialog, its
             // question) take its light background: their lists, fields and
             // buttons are light with dark letters whatever the theme, which
             // would otherwise give its light letters on the window's light
             // background.
             "QDialog QAbstractItemView { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB;\n"
             "    selection-background-color: #047857; selection-color: #FFFFFF; }\n"
             "QDialog QPushButton, QDialog QToolButton { background-color: #FFFFFF; color: #111827;\n"
             "    border: 1px solid #D1D5DB; border-radius: 6px; padding: 6px 14px; }\n"
             "QDialog QToolButton { padding: 3px; }\n"
             "QDialog QPushButton:hover, QDialog QToolButton:hover { border: 1px solid #047857; }\n"
             "QDialog QPushButton:disabled { color: #6B7280; }\n";
    } else {
        s += "QFrame#leftPanel QLabel, QFrame#middlePanel QLabel, QFrame#rightPanel QLabel, QScrollArea QLabel "
             "{ color: #111827; font-weight: bold; background-color: transparent; }\n"
             "QLabel { font-weight: bold; background-color: transparent; }\n";
    }
    s += R"(
QMessageBox QPushButton { background-color: #2B6CB0; color: #FFFFFF; font-weight: bold;
    border-radius: 6px; padding: 8px 16px; min-width: 80px; }
QFrame#leftPanel, QFrame#middlePanel, QFrame#rightPanel {
    background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QScrollArea#leftScroll, QScrollArea#leftScroll > QWidget > QWidget { background-color: #F8FAFC; border: none; }
QScrollArea#page_scroll, QScrollArea#page_scroll > QWidget > QWidget#input_page { background-color: transparent; border: none; }
QLineEdit { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; padding: 8px; }
QLineEdit:focus { border: 1px solid #047857; background-color: #F8FAFC; }
QLineEdit[refused="true"] { border: 2px solid #DC2626; }
QWidget#central_widget QPushButton { background-color: #047857; color: #FFFFFF; font-weight: bold;
    border-radius: 6px; padding: 10px; }
QWidget#central_widget QPushButton:hover { background-color: #065F46; }
QWidget#central_widget QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }
QComboBox { background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB; border-radius: 5px;
    padding: 5px; min-height: 30px; }
QComboBox:hover { background-color: #E2E8F0; }
QComboBox::drop-down { border: none; }
QComboBox::down-arrow { image: url(:/kelvaron/icons/caret-down.svg); width: 10px; height: 12px; }
QComboBox QAbstractItemView { background-color: #F8FAFC; color: #111827;
    selection-background-color: #047857; selection-color: #FFFFFF; }
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabBar::tab { background-color: #C7D2FE; color: #111827; padding: 12px 24px;
    border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px; }
QTabBar::tab:selected { background-color: #047857; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
QTableWidget { background-color: #F8FAFC; color: #111827; border: none; border-radius: 6px; }
QTableWidget::item { padding: 10px; }
QHeaderView::section { background-color: #047857; color: #FFFFFF; font-weight: bold; padding: 10px; border: none; }
QTableWidget QScrollBar:vertical, QTableWidget QScrollBar:horizontal { background: #E2E8F0; border-radius: 6px; }
QTableWidget QScrollBar:vertical { width: 12px; }
QTableWidget QScrollBar:horizontal { height: 12px; }
QTableWidget QScrollBar::handle { background: #6B7280; border-radius: 6px; min-height: 20px; min-width: 20px; }
QTableWidget QScrollBar::add-line, QTableWidget QScrollBar::sub-line { width: 0px; height: 0px; }
QLabel#guide_image, QLabel#guide_image_2, QLabel#guide_image_3 { background-color: #FFFFFF;
    border: 1px solid #D1D5DB; border-radius: 6px; }
)";
    return s;
}

QString selector_style(SelectorLook look)
{
    switch (look) {
    case SelectorLook::Frame:
    case SelectorLook::WhiteBorderless:
    case SelectorLook::WhiteBorderlessList: break;
    case SelectorLook::White:
        return "QComboBox { background-color: #FFFFFF; border: 1px solid #D1D5DB; border-radius: 6px; "
               "padding: 8px; }";
    case SelectorLook::WhiteWithList:
        return "QComboBox { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; "
               "border-radius: 6px; padding: 8px; }\n"
               "QComboBox:hover { background-color: #E2E8F0; }\n"
               "QComboBox::drop-down { border: none; }\n"
               "QComboBox QAbstractItemView { background-color: #FFFFFF; color: #111827; "
               "selection-background-color: #047857; selection-color: #FFFFFF; }";
    }
    return {};
}

}  // namespace kelvaron::ui
