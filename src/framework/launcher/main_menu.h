#pragma once
// The launcher: the one main window of the program. It shows the catalogue as
// pages of cards, keeps the stack of folder pages opened, searches the whole
// catalogue, switches the application between its dark and light theme, and
// hosts the calculator windows it opens: it takes over their closing, puts
// its bar on top of them, hides while one is open and comes back when it
// closes.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

#include "framework/catalogue.h"
#include "framework/launcher/theme.h"

class QApplication;
class QCloseEvent;
class QGridLayout;
class QLineEdit;
class QProcess;
class QPushButton;
class QScrollArea;
class QTimer;

namespace kelvaron {

class ClickableCard;
class TopBar;

// One page of the navigation stack: a folder and the title it is shown under.
struct MenuPage {
    const CatalogueNode* node = nullptr;
    QString title;
    bool operator==(const MenuPage& o) const { return node == o.node && title == o.title; }
};

// What a page shows: folders (key and node) and entries, in card order. A
// folder's page lists its own folders and programs; a search result page
// lists the matches of the whole catalogue.
struct PageItems {
    std::vector<std::pair<QString, const CatalogueNode*>> folders;
    std::vector<const ProgramEntry*> programs;
};

class MainMenu : public QMainWindow {
    Q_OBJECT
public:
    // Builds the launcher over `root` (the built-in catalogue unless a test
    // gives another), shows the root page and shows itself maximised.
    explicit MainMenu(const CatalogueNode& root = folder_structure());
    ~MainMenu() override;

    // --- State ---
    QString current_theme() const { return theme_name(theme_); }
    const QList<MenuPage>& menu_stack() const { return menu_stack_; }
    const MenuPage& current_menu() const { return current_menu_; }
    // The calculator windows open at the moment, in the order of opening.
    QList<QMainWindow*> active_windows() const;
    const CatalogueNode& root() const { return root_; }

    // --- Pages ---
    // Replaces the shown page by the page of `node` under `title`. `from_back`
    // re-shows a page without pushing it; `is_search` marks a result page.
    void show_menu(const CatalogueNode& node, const QString& title, bool from_back = false, bool is_search = false);
    void go_back();
    // Resets the stack to the root page, closes every open calculator window
    // and shows the root page.
    void go_to_main_menu();
    void toggle_theme();
    void show_contact_info();
    // Repaints at once and handles pending events.
    void refresh_ui();

    // --- Search ---
    void start_search_timer(const QString& text);
    void perform_search();
    // Shows the result page for `text`, or the last folder page when it is empty.
    void filter_programs(const QString& text);
    // The matches of `lowered_text` below `node`: folders in pre-order, each
    // folder's entries after those of its subfolders.
    static void search_in_structure(const CatalogueNode& node, const QString& lowered_text, PageItems& found);

    // --- Hosting calculator windows ---
    // Opens the entry's window; does nothing while another opening runs.
    void run_program(const ProgramEntry& entry);
    void run_external_program(const ProgramEntry& entry);
    void check_if_process_finished();
    void add_top_back_buttons(QMainWindow* window);
    TopBar* make_top_bar(QMainWindow* window);
    // The close handling that replaces the window's own; `event` is null
    // when the bar's "  Close Program" asks for it.
    void program_close_event(QMainWindow* window, QCloseEvent* event);
    void return_to_menu(QMainWindow* window, bool previous = false, bool main_menu = false, bool is_closing = false);

    // --- Widgets, for the program's own tests and tools ---
    QLineEdit* search_field() const { return search_field_; }
    QTimer* search_timer() const { return search_timer_; }
    QPushButton* info_button() const { return info_button_; }
    QPushButton* theme_button() const { return theme_button_; }
    QScrollArea* scroll_area() const { return scroll_area_; }
    // The page shown now, its title, its cards in grid order and its grid.
    QWidget* page() const;
    QString page_title() const;
    QList<ClickableCard*> cards() const;
    QGridLayout* card_grid() const { return grid_; }
    // The two navigation buttons, or null when the page has no navigation row.
    QPushButton* back_button() const;
    QPushButton* main_menu_button() const;
    QProcess* child_process() const { return process_; }
    QTimer* process_timer() const { return process_timer_; }

signals:
    // The launcher has closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_page(const CatalogueNode* node, const PageItems& items, const QString& title, bool from_back,
                   bool is_search);
    void show_stack_top();
    void bring_back();
    void fail_opening(const ProgramEntry& entry, const QString& reason);
    void host(QMainWindow* window, const ProgramEntry& entry);

    const CatalogueNode& root_;
    Theme theme_ = Theme::Dark;
    QList<MenuPage> menu_stack_;
    MenuPage current_menu_;
    QList<QPointer<QMainWindow>> active_windows_;
    // Every window whose closing the launcher has taken over, until it is
    // destroyed; the flag tells that its close has already been handled.
    QHash<QObject*, bool> hosted_;
    // While set, a window's close handling leaves the showing of the
    // launcher to the caller that is closing it.
    int quiet_closes_ = 0;
    // Raised while run_program opens a window; further openings are ignored.
    int opening_ = 0;
    bool shutting_down_ = false;

    QPushButton* info_button_ = nullptr;
    QPushButton* theme_button_ = nullptr;
    QLineEdit* search_field_ = nullptr;
    QTimer* search_timer_ = nullptr;
    QScrollArea* scroll_area_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QPointer<QPushButton> back_button_;
    QPointer<QPushButton> main_menu_button_;

    QProcess* process_ = nullptr;
    QTimer* process_timer_ = nullptr;
};

// Runs the application's event loop until the launcher closes; returns the
// loop's exit code, which is the program's.
int run_launcher(QApplication& app, MainMenu& menu);

}  // namespace kelvaron
