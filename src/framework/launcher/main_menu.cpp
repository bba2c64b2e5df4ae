/*
 * Runs the launcher's window: it builds pages of cards from the catalogue tree, filters them by
 * search, and opens the chosen program as a hosted calculator window or as a child process, hiding
 * itself meanwhile. Page changes go through show_page; menu_stack_ holds the way back, and
 * current_menu_ the page that a cleared search returns to. eventFilter catches the close events of
 * hosted windows and passes them to program_close_event, where hosted_, quiet_closes_ and
 * shutting_down_ decide whether that close also brings the menu back.
 */
#include "framework/launcher/main_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

#include "framework/bar_holder.h"
#include "framework/dialogs.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/contact.h"
#include "framework/launcher/icons.h"
#include "framework/launcher/top_bar.h"
#include "framework/program_folder.h"
#include "framework/registry.h"

namespace kelvaron {

namespace {

const QString main_menu_title = QStringLiteral("Main Menu");
const QColor info_icon_colour(QStringLiteral("#A0AEC0"));
const QColor sun_icon_colour(QStringLiteral("#FFFFFF"));
const QColor moon_icon_colour(QStringLiteral("#1A202C"));
constexpr int cards_per_row = 4;
constexpr int card_least_width = 220;  // the card's own least width

// One line on the console for a failure the launcher carries on from.
void console_line(const QString& line) { qWarning().noquote() << line; }

QString reason_of(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A failure of the launcher's own with the reason it reports.
class OpeningError : public std::runtime_error {
public:
    // The reason is stored as UTF-8, and reason_of reads it back as UTF-8, so Persian names
    // survive the trip through what().
    explicit OpeningError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Whether any window is registered for this unit file, whatever its class.
bool unit_exists(const QString& folder_path, const QString& file_name)
{
    // Ignoring the class lets run_program tell a missing file from a file that lacks the wanted
    // class.
    for (const UnitKey& k : registered_windows())
        if (k.folder_path == folder_path && k.file_name == file_name) return true;
    return false;
}

QString unit_file_path(const ProgramEntry& entry) { return unit_folder(entry.folder_path) + "/" + entry.file_name; }

// Raises a counter for the lifetime of the guard.
class CountUp {
public:
    // It counts instead of setting a flag, so guards can nest: the counter goes 0, 1, 2, 1, 0, and
    // the end of the inner guard does not end the outer one's effect. The destructor also runs
    // when an exception leaves the scope.
    explicit CountUp(int& n) : n_(n) { ++n_; }
    ~CountUp() { --n_; }
    CountUp(const CountUp&) = delete;
    CountUp& operator=(const CountUp&) = delete;

private:
    int& n_;
};

}  // namespace

// The stack, the current page and the cards' click handlers hold pointers into the tree under
// root_, so its nodes and entries must not move or be freed while the launcher lives.
MainMenu::MainMenu(const CatalogueNode& root) : root_(root)
{
    setWindowTitle(QStringLiteral("Kelvaron"));
    menu_stack_ = {MenuPage{&root_, main_menu_title}};
    current_menu_ = MenuPage{&root_, main_menu_title};

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    // Room for four rows of cards below the header on a 1920x1080 screen.
    layout->setContentsMargins(50, 20, 50, 20);
    layout->setSpacing(15);
    setCentralWidget(central);

    auto* header = new QHBoxLayout;
    header->setSpacing(15);
    info_button_ = new QPushButton(central);
    info_button_->setObjectName(QStringLiteral("headerButton"));
    info_button_->setIcon(icon(QStringLiteral("info-circle"), info_icon_colour));
    info_button_->setIconSize(QSize(20, 20));
    info_button_->setToolTip(QStringLiteral("ارتباط با ما و اطلاعات بیشتر"));
    info_button_->setCursor(Qt::PointingHandCursor);
    connect(info_button_, &QPushButton::clicked, this, &MainMenu::show_contact_info);
    theme_button_ = new QPushButton(central);
    theme_button_->setObjectName(QStringLiteral("headerButton"));
    theme_button_->setIcon(icon(QStringLiteral("sun"), sun_icon_colour));
    theme_button_->setIconSize(QSize(20, 20));
    theme_button_->setToolTip(QStringLiteral("تغییر تم روشن/تاریک"));
    theme_button_->setCursor(Qt::PointingHandCursor);
    connect(theme_button_, &QPushButton::clicked, this, &MainMenu::toggle_theme);
    search_field_ = new QLineEdit(central);
    search_field_->setPlaceholderText(QStringLiteral("جستجوی برنامه..."));
    search_field_->setFixedWidth(450);
    header->addWidget(info_button_);
    header->addWidget(theme_button_);
    header->addStretch();
    header->addWidget(search_field_);
    header->addStretch();
    header->addWidget(new QWidget(central), 1);
    layout->addLayout(header);

    search_timer_ = new QTimer(this);
    // Each change of the text starts this single-shot timer afresh, so the search waits for a
    // pause in typing. Four letters typed 100 ms apart give one search, about 600 ms after the
    // first letter.
    search_timer_->setSingleShot(true);
    search_timer_->setInterval(300);
    connect(search_timer_, &QTimer::timeout, this, &MainMenu::perform_search);
    connect(search_field_, &QLineEdit::textChanged, this, &MainMenu::start_search_timer);

    scroll_area_ = new QScrollArea(central);
    scroll_area_->setWidgetResizable(true);
    layout->addWidget(scroll_area_, 1);

    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), this);
    connect(shortcut, &QShortcut::activated, this, &MainMenu::go_to_main_menu);

    show_menu(root_, main_menu_title);
    showMaximized();
}

MainMenu::~MainMenu()
{
    if (process_timer_) process_timer_->stop();
    // A child program does not stay behind when the launcher goes: it is killed and given up to 3
    // seconds to end.
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(3000);
    }
    // Calculator windows still alive go with the launcher.
    QList<QPointer<QObject>> windows;
    // The windows are copied into guarded pointers first, because each delete below runs the
    // destroyed handler, which changes hosted_. If one window takes another with it, that pointer
    // turns null and its delete does nothing.
    for (auto it = hosted_.cbegin(); it != hosted_.cend(); ++it) windows.append(QPointer<QObject>(it.key()));
    hosted_.clear();
    for (const auto& w : windows) delete w.data();
}

QList<QMainWindow*> MainMenu::active_windows() const
{
    QList<QMainWindow*> out;
    for (const auto& w : active_windows_)
        if (w) out.append(w.data());
    return out;
}

// --- Pages ---------------------------------------------------------------

void MainMenu::show_menu(const CatalogueNode& node, const QString& title, bool from_back, bool is_search)
{
    // show_page takes plain lists of pointers, so that a folder's page and a search result, which
    // has no node of its own, are drawn by the same code.
    PageItems items;
    for (const auto& f : node.folders) items.folders.emplace_back(f.first, f.second.get());
    for (const auto& p : node.programs) items.programs.push_back(&p);
    show_page(&node, items, title, from_back, is_search);
}

// A null node stands for a page without a place in the tree, as search results are: neither the
// stack nor current_menu_ changes then. from_back leaves the stack as it is, and is_search also
// leaves out the navigation row.
void MainMenu::show_page(const CatalogueNode* node, const PageItems& items, const QString& title, bool from_back,
                         bool is_search)
{
    // The old page goes later: a card of it may be the one whose click runs now.
    if (QWidget* old = scroll_area_->takeWidget()) {
        // takeWidget gives up ownership, so the page has to be deleted here. Until that happens it
        // stays hidden, and hidden cards ignore clicks still on their way.
        old->hide();
        old->deleteLater();
    }
    // These point into the page just given up. Until the new page sets them, cards() returns an
    // empty list and the button getters return null.
    grid_ = nullptr;
    back_button_.clear();
    main_menu_button_.clear();

    if (!from_back && !is_search && node) {
        const MenuPage page{node, title};
        // Opening folder A from the root turns [root] into [root, A], and the second entry brings
        // the navigation row. A folder opened from search results goes on top of the same stack,
        // so Back from it leads to the page the search began on, not to the results or to the
        // folder's parent.
        if (!menu_stack_.contains(page)) menu_stack_.append(page);
    }
    if (!is_search && node) current_menu_ = MenuPage{node, title};

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("menuPage"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->setSpacing(10);

    auto* title_label = new QLabel(title, content);
    title_label->setObjectName(QStringLiteral("menuTitle"));
    title_label->setAlignment(Qt::AlignCenter);
    title_label->setTextFormat(Qt::PlainText);
    layout->addWidget(title_label);

    grid_ = new QGridLayout;
    grid_->setContentsMargins(20, 10, 20, 10);
    grid_->setSpacing(30);
    // Four equal columns on every page, however long a title or however few
    // the cards: a card takes its column's width, not its title's.
    for (int c = 0; c < cards_per_row; ++c) {
        grid_->setColumnStretch(c, 1);
        grid_->setColumnMinimumWidth(c, card_least_width);
    }
    const auto place = [this](ClickableCard* card, int i) {
        card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid_->addWidget(card, i / cards_per_row, i % cards_per_row);
    };
    // One count runs through both loops. With 3 folders and 2 programs, the programs take places 3
    // and 4: the last place of row 0 and the first of row 1.
    int i = 0;
    for (const auto& [key, folder] : items.folders) {
        auto* card = new ClickableCard(QStringLiteral("folder-open"), key, QStringLiteral("باز کردن"), content);
        card->setToolTip(QStringLiteral("Open folder: ") + key);
        // items is gone by the time the card is clicked, so the handler holds a pointer to the
        // node in the tree and its own copy of the title.
        const CatalogueNode* target = folder;
        const QString folder_key = key;
        connect(card, &ClickableCard::clicked, this, [this, target, folder_key] { show_menu(*target, folder_key); });
        place(card, i);
        ++i;
    }
    for (const ProgramEntry* entry : items.programs) {
        auto* card = new ClickableCard(QStringLiteral("cogs"), entry->name, QStringLiteral("اجرا"), content);
        card->setToolTip(QStringLiteral("Run program: ") + entry->name + QStringLiteral("\nType: ") +
                         entry_type_text(entry->type));
        connect(card, &ClickableCard::clicked, this, [this, entry] { run_program(*entry); });
        place(card, i);
        ++i;
    }
    // A row left short keeps the cards at a quarter of the width: a grid
    // gives an empty column no share of the room, so empty places hold a
    // blank widget.
    for (int c = i; c < cards_per_row; ++c) {
        // One card leaves columns 1 to 3 of row 0 to blanks, and an empty page gets four. From
        // four cards on the loop does not run, since row 0 then has a card in each column.
        auto* blank = new QWidget(content);
        blank->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        grid_->addWidget(blank, 0, c);
    }
    layout->addLayout(grid_);
    layout->addStretch();

    if (menu_stack_.size() > 1 && !is_search) {
        auto* nav = new QHBoxLayout;
        nav->setSpacing(15);
        back_button_ = new QPushButton(icon(QStringLiteral("arrow-left"), default_icon_color()),
                                       QStringLiteral(" بازگشت به منوی قبل"), content);
        main_menu_button_ = new QPushButton(icon(QStringLiteral("home"), default_icon_color()),
                                            QStringLiteral(" بازگشت به منوی اصلی"), content);
        for (QPushButton* b : {back_button_.data(), main_menu_button_.data()}) {
            b->setObjectName(QStringLiteral("navButton"));
            b->setMinimumHeight(45);
            b->setCursor(Qt::PointingHandCursor);
            nav->addWidget(b);
        }
        connect(back_button_, &QPushButton::clicked, this, &MainMenu::go_back);
        connect(main_menu_button_, &QPushButton::clicked, this, &MainMenu::go_to_main_menu);
        layout->addLayout(nav);
    }

    // The scroll area owns the page from here on. refresh_ui then handles waiting events, so
    // another page may already have replaced this one when show_page returns.
    scroll_area_->setWidget(content);
    refresh_ui();
}

QWidget* MainMenu::page() const { return scroll_area_->widget(); }

QString MainMenu::page_title() const
{
    QWidget* p = page();
    if (!p) return QString();
    // The label is found by the object name given in show_page, so the two names must stay the
    // same.
    auto* label = p->findChild<QLabel*>(QStringLiteral("menuTitle"));
    return label ? label->text() : QString();
}

QList<ClickableCard*> MainMenu::cards() const
{
    QList<ClickableCard*> out;
    if (!grid_) return out;
    // The grid also holds the blank widgets of a short first row; the cast leaves them out.
    for (int i = 0; i < grid_->count(); ++i)
        if (auto* c = qobject_cast<ClickableCard*>(grid_->itemAt(i)->widget())) out.append(c);
    return out;
}

QPushButton* MainMenu::back_button() const { return back_button_.data(); }
QPushButton* MainMenu::main_menu_button() const { return main_menu_button_.data(); }

void MainMenu::go_back()
{
    if (menu_stack_.size() > 1) {
        menu_stack_.removeLast();
        show_stack_top();
        return;
    }
    ui::show_message(this, ui::BoxKind::Information, QStringLiteral("Information"),
                     QStringLiteral("You are at the main menu."));
}

void MainMenu::show_stack_top()
{
    // This is a copy because show_menu handles events before it returns, and one of them, such as
    // Ctrl+Q, can change the stack while the title is still in use.
    const MenuPage top = menu_stack_.isEmpty() ? MenuPage{&root_, main_menu_title} : menu_stack_.last();
    show_menu(*top.node, top.title, true);
}

void MainMenu::toggle_theme()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // The sun icon goes with the dark theme and the moon with the light one. theme_ is also what
    // make_top_bar reads, at the moment a window is hosted, to style its bar.
    if (theme_ == Theme::Dark) {
        if (app) apply_theme(*app, Theme::Light);
        theme_ = Theme::Light;
        theme_button_->setIcon(icon(QStringLiteral("moon"), moon_icon_colour));
    } else {
        if (app) apply_theme(*app, Theme::Dark);
        theme_ = Theme::Dark;
        theme_button_->setIcon(icon(QStringLiteral("sun"), sun_icon_colour));
    }
}

void MainMenu::show_contact_info() { ui::show_rich_message(this, contact::dialog_title(), contact::dialog_html()); }

void MainMenu::refresh_ui()
{
    // Paints at once and then handles waiting events, so clicks, timers and closes can run inside
    // this call. A caller must expect that pages and windows have changed or gone when it returns.
    repaint();
    QCoreApplication::processEvents();
}

// --- Search ----------------------------------------------------------------

void MainMenu::start_search_timer(const QString&) { search_timer_->start(300); }

void MainMenu::perform_search()
{
    filter_programs(search_field_->text());
    // Replacing the page can move the keyboard focus, so it goes back to the field and typing can
    // continue.
    search_field_->setFocus();
}

void MainMenu::filter_programs(const QString& text)
{
    if (text.isEmpty()) {
        // An emptied field returns to the page that was open before the search, since search pages
        // never change current_menu_. Passing true keeps the stack as it is.
        show_menu(*current_menu_.node, current_menu_.title, true);
        return;
    }
    PageItems found;
    search_in_structure(root_, text.toLower(), found);
    show_page(nullptr, found, QStringLiteral("نتایج جستجو: '") + text + QStringLiteral("'"), true, true);
}

void MainMenu::search_in_structure(const CatalogueNode& node, const QString& lowered_text, PageItems& found)
{
    // A folder that matches is listed and still searched. For "beam", a folder "Beams" holding a
    // program "Beam check" gives two results, one for each. The caller must pass the text in lower
    // case, as only the names are lowered here.
    for (const auto& [key, folder] : node.folders) {
        if (key.toLower().contains(lowered_text)) found.folders.emplace_back(key, folder.get());
        search_in_structure(*folder, lowered_text, found);
    }
    for (const ProgramEntry& entry : node.programs)
        if (entry.name.toLower().contains(lowered_text)) found.programs.push_back(&entry);
}

// --- Hosting calculator windows ------------------------------------------

void MainMenu::fail_opening(const ProgramEntry& entry, const QString& reason)
{
    const QString line = QStringLiteral("Error running program ") + entry.name + QStringLiteral(": ") + reason;
    console_line(line);
    ui::show_message(this, ui::BoxKind::Critical, QStringLiteral("Error"), line);
    // The launcher may be hidden or covered by the time an opening fails, so it is put back on
    // screen.
    showMaximized();
    raise();
}

// Building and hosting a window have separate error handling. Until create_window returns there is
// no window to clean up, so a failure is just reported; once host has begun, what it registered
// must be undone as well. Both ways end in fail_opening, and an exception from either stage does
// not leave this method.
void MainMenu::run_program(const ProgramEntry& entry_ref)
{
    // One opening at a time: a click that reaches a card while a window is
    // being built (its constructor or the hosting may handle waiting events)
    // is not a second request.
    if (opening_ > 0) return;
    CountUp opening(opening_);
    // A copy: the card that asked may be gone before this returns.
    const ProgramEntry entry = entry_ref;
    if (entry.type == EntryType::SeparateProgram) {
        run_external_program(entry);
        return;
    }

    QMainWindow* window = nullptr;
    try {
        // The checks go from the library to the file, the class and then the built window, so the
        // message names the first thing that is missing. An empty string from load_window_library
        // means success.
        const QString unit_file = unit_file_path(entry);
        const QString library_failure = load_window_library();
        if (!library_failure.isEmpty()) {
            // The loader's own reason goes to the console alone; the message box shows the shorter
            // text thrown below.
            console_line(QStringLiteral("The calculator windows could not be loaded: ") + library_failure);
            throw OpeningError(QStringLiteral("Cannot load module spec for ") + unit_file);
        }
        if (!unit_exists(entry.folder_path, entry.file_name))
            throw OpeningError(QStringLiteral("Program file not found: ") + unit_file);
        const UnitKey key{entry.folder_path, entry.file_name, entry.class_name};
        if (!has_window(key))
            throw OpeningError(QStringLiteral("module '") + entry.path + QStringLiteral("' has no window class '") +
                               entry.class_name + QStringLiteral("'"));
        window = create_window(key);
        if (!window) throw OpeningError(QStringLiteral("the window of ") + entry.class_name + " was not built");
    } catch (const std::exception& e) {
        fail_opening(entry, reason_of(e));
        return;
    } catch (...) {
        fail_opening(entry, QStringLiteral("unknown error"));
        return;
    }

    // The window can be destroyed while host runs, so the cleanup below tests this pointer and
    // does not touch the raw one.
    QPointer<QMainWindow> guard(window);
    QString failure;
    try {
        host(window, entry);
        return;
    } catch (const std::exception& e) {
        failure = reason_of(e);
    } catch (...) {
        failure = QStringLiteral("unknown error");
    }
    // Nothing of a half-opened window stays on screen or in the list.
    if (guard) {
        // The window is unregistered and the filter taken off before close(), so this close runs
        // the window's own handling. With the filter still on, program_close_event would take it
        // and switch the menu's page as well.
        active_windows_.removeAll(guard);
        hosted_.remove(guard.data());
        guard->removeEventFilter(this);
        try {
            guard->close();
        } catch (...) {
            // It is destroyed all the same.
        }
        // A window that deletes itself on closing may be gone by now, hence the second test.
        if (guard) guard->deleteLater();
    }
    fail_opening(entry, failure);
}

void MainMenu::host(QMainWindow* window, const ProgramEntry&)
{
    QPointer<QMainWindow> w(window);

    // Whatever closes the window runs program_close_event in place of its own handling.
    hosted_.insert(window, false);
    // Keeps hosted_ free of keys whose window no longer exists. At this point the object is partly
    // destroyed, so its address serves as a key and nothing more.
    connect(window, &QObject::destroyed, this, [this](QObject* o) { hosted_.remove(o); });
    window->installEventFilter(this);

    // The launcher's own Ctrl+Q works while the launcher is the active window, so a hosted window
    // needs one too. As a child of the window, the shortcut is deleted with it.
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), window);
    connect(shortcut, &QShortcut::activated, this, [this, w] {
        if (w) return_to_menu(w, false, true);
    });

    add_top_back_buttons(window);
    if (!w) throw OpeningError(QStringLiteral("the window closed itself while it opened"));
    active_windows_.append(w);
    window->showMaximized();
    if (!w) throw OpeningError(QStringLiteral("the window closed itself while it opened"));
    // Hiding comes last, so a throw above does not itself leave the launcher hidden.
    hide();
}

// The bar's callbacks hold a guarded pointer, so one that runs after the window has gone does
// nothing. The first returns to the page on top of the stack, the second to the root page, and the
// third closes the window through program_close_event with no event.
TopBar* MainMenu::make_top_bar(QMainWindow* window)
{
    QPointer<QMainWindow> w(window);
    auto* bar = new TopBar(
        window, [this, w] { if (w) return_to_menu(w, true); },
        [this, w] { if (w) return_to_menu(w, false, true); },
        [this, w] { if (w) program_close_event(w, nullptr); });
    bar->setAttribute(Qt::WA_StyledBackground, true);
    bar->setStyleSheet(top_bar_style_sheet(theme_));
    return bar;
}

// Failures are logged here and not passed on, so host carries on and the window can open without
// its bar.
void MainMenu::add_top_back_buttons(QMainWindow* window)
{
    try {
        QPointer<QMainWindow> w(window);
        // The window's content moves below the bar as it is: its central
        // widget, with its layout, style and children, becomes the lower part
        // of a new central widget. It moves straight from the window into
        // the holder, a child of the window already, so it never stands
        // without a parent: standing alone would re-polish every widget in it
        // under the application's style sheet, and again on arrival.
        if (QVBoxLayout* ready = bar_holder_layout(window->centralWidget())) {
            // A window built in a holder of its own: the bar goes above its
            // content, which stays where it is.
            ready->insertWidget(0, make_top_bar(window));
            return;
        }
        QWidget* content = window->centralWidget();
        // A widget that has not been shown yet also counts as hidden. The attribute tells whether
        // show() or hide() was called on it, so the two tests together pick out content that was
        // hidden on purpose.
        const bool explicitly_hidden =
            content && content->isHidden() && content->testAttribute(Qt::WA_WState_ExplicitShowHide);

        auto* holder = new QWidget(window);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(make_top_bar(window));
        if (!content) content = new QWidget(holder);
        // Leaving the window, the content also leaves the window's layout,
        // so that the holder replaces it without its being deleted.
        layout->addWidget(content, 1);
        // If the window still counts the content as its central widget, setting the holder would
        // delete that content. So the content goes back to the window first, and then the holder,
        // its parent until that moment, can be deleted without taking it along.
        if (window->centralWidget() == content) {
            content->setParent(window);
            window->setCentralWidget(content);
            delete holder;
            if (!explicitly_hidden) content->show();
            throw std::runtime_error("the window's content could not be moved");
        }
        window->setCentralWidget(holder);
        // Changing its parent hides a widget, so the content is shown again unless it had been
        // hidden on purpose.
        if (!explicitly_hidden) content->show();
        if (window->isVisible()) holder->show();
    } catch (const std::exception& e) {
        console_line(QStringLiteral("Error adding top back buttons: ") + reason_of(e));
    } catch (...) {
        console_line(QStringLiteral("Error adding top back buttons: unknown error"));
    }
}

void MainMenu::bring_back()
{
    showMaximized();
    raise();
    activateWindow();
}

void MainMenu::program_close_event(QMainWindow* window, QCloseEvent* event)
{
    if (event) event->accept();
    QPointer<QMainWindow> w(window);
    try {
        if (!event) {
            // The bar's "  Close Program": closing the window sends its close
            // event, which comes back here and does the rest.
            if (w) w->close();
            return;
        }
        if (!w) return;
        // The first close sets this window's mark in hosted_. The window lives on until its
        // deferred delete, and a further close event in that time is accepted but does nothing
        // more.
        auto it = hosted_.find(w.data());
        if (it != hosted_.end()) {
            if (it.value()) return;  // this window's close was handled already
            it.value() = true;
        }
        active_windows_.removeAll(w);
        // The window's close() is still on the call stack, so the delete has to wait for the event
        // loop.
        w->deleteLater();
        // Either closeEvent is ending the program, or return_to_menu or go_to_main_menu closes
        // this window under a CountUp and changes the page itself. Going on here would switch the
        // menu a second time.
        if (shutting_down_ || quiet_closes_ > 0) return;
        // The launcher is shown before the window hides, so the application
        // always has a visible window and does not end here.
        return_to_menu(w, true, false, true);
        bring_back();
    } catch (const std::exception& e) {
        console_line(QStringLiteral("Error in program_close_event: ") + reason_of(e));
        if (!shutting_down_) return_to_menu(w, true, false, true);
    } catch (...) {
        console_line(QStringLiteral("Error in program_close_event: unknown error"));
        if (!shutting_down_) return_to_menu(w, true, false, true);
    }
}

// main_menu alone picks the page: true goes to the root page and closes the other hosted windows
// too, false shows the top of the stack. is_closing says that the window's close event is already
// being handled, so it is not closed again.
void MainMenu::return_to_menu(QMainWindow* window, bool /*previous*/, bool main_menu, bool is_closing)
{
    QPointer<QMainWindow> w(window);
    try {
        if (!is_closing && w) {
            active_windows_.removeAll(w);
            // close() delivers its event before it returns, so the raised counter covers all of
            // program_close_event's work for this window.
            CountUp quiet(quiet_closes_);
            w->close();
        }
        QCoreApplication::processEvents();
        if (main_menu) {
            go_to_main_menu();
        } else {
            show_stack_top();
        }
        bring_back();
        refresh_ui();
    } catch (const std::exception& e) {
        console_line(QStringLiteral("Error returning to menu: ") + reason_of(e));
        go_to_main_menu();
    } catch (...) {
        console_line(QStringLiteral("Error returning to menu: unknown error"));
        go_to_main_menu();
    }
}

void MainMenu::go_to_main_menu()
{
    // The stack is reset before the page is drawn, because show_page adds the navigation row when
    // it holds more than one entry.
    menu_stack_ = {MenuPage{&root_, main_menu_title}};
    // This is a copy, because program_close_event takes each window out of active_windows_ while
    // the loop runs.
    const QList<QPointer<QMainWindow>> windows = active_windows_;
    {
        CountUp quiet(quiet_closes_);
        for (const auto& w : windows) {
            if (!w) continue;
            try {
                w->close();
            } catch (const std::exception& e) {
                console_line(QStringLiteral("Error closing window in go_to_main_menu: ") + reason_of(e));
            } catch (...) {
                console_line(QStringLiteral("Error closing window in go_to_main_menu: unknown error"));
            }
        }
    }
    show_menu(root_, main_menu_title, true);
    bring_back();
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Set before the windows are closed, so that program_close_event does not bring back a menu
    // that is going away.
    shutting_down_ = true;
    const QList<QPointer<QMainWindow>> windows = active_windows_;
    for (const auto& w : windows) {
        if (!w) continue;
        try {
            w->close();
            if (w) w->deleteLater();
        } catch (const std::exception& e) {
            console_line(QStringLiteral("Error closing window: ") + reason_of(e));
        } catch (...) {
            console_line(QStringLiteral("Error closing window: unknown error"));
        }
    }
    active_windows_.clear();
    QCoreApplication::processEvents();
    // Emitted last, after the windows were closed and waiting events handled, because run_launcher
    // answers it by ending the program.
    emit closed();
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && hosted_.contains(watched)) {
        // The keys of hosted_ are the windows given to host, which makes the cast valid. Returning
        // true keeps the event from the window's own closeEvent; Qt still hides the window, since
        // program_close_event has accepted the event.
        program_close_event(static_cast<QMainWindow*>(watched), static_cast<QCloseEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Separate programs -----------------------------------------------------

void MainMenu::run_external_program(const ProgramEntry& entry)
{
    const QString folder = unit_folder(entry.folder_path);
    const QString file = unit_file_path(entry);
    if (!QFileInfo(file).isFile()) {
        ui::show_message(this, ui::BoxKind::Critical, QStringLiteral("Error"),
                         QStringLiteral("Program file not found: ") + file);
        return;
    }
    if (process_) return;  // one child program at a time; the launcher is hidden meanwhile

    hide();
    QCoreApplication::processEvents();

    auto* process = new QProcess(this);
    process->setProgram(file);
    process->setArguments({});
    process->setWorkingDirectory(folder);
    process->start();
    // This blocks the GUI thread until the program starts or fails, by default for up to 30
    // seconds. The launcher was hidden before it, with events handled once so that the hiding
    // takes effect.
    if (!process->waitForStarted()) {
        const QString reason = process->errorString();
        delete process;
        ui::show_message(this, ui::BoxKind::Critical, QStringLiteral("Error"),
                         QStringLiteral("Failed to launch program ") + entry.name + QStringLiteral(": ") + reason);
        showMaximized();
        return;
    }
    // Set after a successful start, so a failed one leaves it null and does not block the next
    // program.
    process_ = process;
    process_timer_ = new QTimer(this);
    // The child's end is noticed by polling, so the launcher comes back up to about half a second
    // later.
    process_timer_->setInterval(500);
    connect(process_timer_, &QTimer::timeout, this, &MainMenu::check_if_process_finished);
    process_timer_->start();
}

void MainMenu::check_if_process_finished()
{
    if (process_ && process_->state() != QProcess::NotRunning) return;
    if (process_timer_) {
        process_timer_->stop();
        // This method runs from the timer's own timeout signal, so the timer must not be deleted
        // directly. Clearing both pointers lets the next program start and gives the destructor
        // nothing stale to touch.
        process_timer_->deleteLater();
        process_timer_ = nullptr;
    }
    if (process_) {
        process_->deleteLater();
        process_ = nullptr;
    }
    bring_back();
}

int run_launcher(QApplication& app, MainMenu& menu)
{
    // Only closing the launcher ends the program. A calculator window is
    // closed while the launcher is still hidden, and a box may stand alone on
    // screen, so "the last window closed" happens on the way back to the menu.
    app.setQuitOnLastWindowClosed(false);
    // The queued call waits for the event loop, so quit() runs after closeEvent has returned.
    QObject::connect(&menu, &MainMenu::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}

}  // namespace kelvaron
