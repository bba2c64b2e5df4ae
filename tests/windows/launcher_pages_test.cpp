// The launcher's pages over the built-in catalogue: cards, navigation stack,
// themes, search and the contact dialog.
#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "framework/launcher/card_shadow.h"
#include "framework/launcher/clickable_card.h"
#include "framework/launcher/contact.h"
#include "framework/launcher/icons.h"
#include "framework/launcher/main_menu.h"
#include "framework/launcher/theme.h"
#include "support/dialog_recorder.h"
#include "support/window_helpers.h"

using namespace kelvaron;
using kelvaron::test::run_out;

namespace {

// Returns the titles in the order of menu.cards(). The tests compare whole lists, so the order and
// repeated titles count: a search for "torsion" gives two folder cards titled "Torsion".
QStringList titles(const MainMenu& m)
{
    QStringList out;
    for (ClickableCard* c : m.cards()) out << c->title();
    return out;
}

// Runs in the same order as titles(), so the two lists can be read side by side. The text tells
// the kind of card: "باز کردن" stands on folder cards, "اجرا" on program cards.
QStringList button_texts(const MainMenu& m)
{
    QStringList out;
    for (ClickableCard* c : m.cards()) out << c->button()->text();
    return out;
}

// Counts `occurrence` down on matching titles alone, since && stops at a title that differs. With
// "Torsion" and 1, the first match finds 1 and leaves 0, and the second match is returned. The
// tests use the result unchecked, so the title must be on the page shown at that moment; otherwise
// it is null.
ClickableCard* card_titled(const MainMenu& m, const QString& title, int occurrence = 0)
{
    for (ClickableCard* c : m.cards())
        if (c->title() == title && occurrence-- == 0) return c;
    return nullptr;
}

// Lists the stack from the bottom up: the root page comes first and the page opened last comes at
// the end.
QStringList stack_titles(const MainMenu& m)
{
    QStringList out;
    for (const MenuPage& p : m.menu_stack()) out << p.title;
    return out;
}

// The title expected on a result page. The text is joined in as it is, so blanks and letter case
// in the search show in the title unchanged.
QString search_title(const QString& text) { return QStringLiteral("نتایج جستجو: '") + text + "'"; }

// Renders the widget off screen, so windows lying over it do not matter. The point is in the
// widget's own coordinates and is used directly as an image coordinate, which holds at a device
// pixel ratio of 1.
QColor pixel(QWidget* w, QPoint at) { return QColor(w->grab().toImage().pixel(at)); }

// Walks down from the catalogue's root by folder key, not by node name; every key must exist, as
// the next step goes through the pointer. The result is the catalogue's own node and not a copy,
// so its address can be compared with MenuPage::node.
const CatalogueNode& node(const QStringList& keys)
{
    const CatalogueNode* n = &folder_structure();
    for (const QString& k : keys) n = n->folder(k);
    return *n;
}

// Receives the links the desktop services would open.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by name: setUrlHandler is given the string "open", so renaming this slot or changing
    // its parameter breaks the link test at run time and not when building.
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

// Each test works on a menu of its own, built by init() and taken down by cleanup(). What the
// tests do share is the application: its style sheet, its fonts and the shadow cache. A test that
// depends on one of these sets it first. A function ending in _data fills the table for the test
// of the same name, which then runs once per row, with init() and cleanup() around each row.
class LauncherPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::DialogRecorder> dialogs;
    // Declared after the recorder, so it is also destroyed before it if cleanup() has not done so
    // already.
    std::unique_ptr<MainMenu> menu;

private slots:
    // Runs once, before the first test. If the fonts cannot be registered, the check fails here
    // and Qt Test runs none of the test functions, which would otherwise fail one by one on
    // families and sizes.
    void initTestCase()
    {
        QVERIFY(register_application_fonts());
        apply_theme(*qApp, Theme::Dark);
    }

    // The theme is set again for each test because the style sheet belongs to the application and
    // outlives the menu: a row that ran in the light theme leaves it light. The recorder stands
    // before the menu is built, so it is in place for whatever box the menu asks for.
    void init()
    {
        apply_theme(*qApp, Theme::Dark);
        dialogs = std::make_unique<test::DialogRecorder>();
        menu = std::make_unique<MainMenu>();
    }

    void cleanup()
    {
        // The menu goes first, while the recorder can still take a box raised on the way down.
        // Both resets also work on a pointer that a test has already emptied.
        menu.reset();
        dialogs.reset();
        // Objects given to deleteLater() wait for an event loop, and none runs between tests.
        // Asking for this event type by name deletes them now, so that they do not reach into the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // init() only constructs the menu and calls no show(), so the visible, maximised window
    // checked here is the constructor's doing.
    void starts_maximised_at_the_dark_root_page()
    {
        QCOMPARE(menu->windowTitle(), QString("Kelvaron"));
        QVERIFY(menu->isVisible());
        // The window state is a set of flags, so the one flag is picked out; an active window
        // carries a further flag and would fail a test for equality.
        QVERIFY(menu->windowState() & Qt::WindowMaximized);
        QCOMPARE(menu->current_theme(), QString("dark"));
        QCOMPARE(menu->page_title(), QString("Main Menu"));
        QCOMPARE(stack_titles(*menu), QStringList{"Main Menu"});
        // Compares addresses: the root page refers to the built-in catalogue itself. Other tests
        // rely on this when they compare nodes.
        QCOMPARE(menu->current_menu().node, &folder_structure());
        QVERIFY(menu->active_windows().isEmpty());
        QVERIFY(menu->search_field()->text().isEmpty());
        QCOMPARE(menu->search_field()->placeholderText(), QString("جستجوی برنامه..."));
        QCOMPARE(menu->search_field()->width(), 450);
        QCOMPARE(menu->info_button()->toolTip(), QString("ارتباط با ما و اطلاعات بیشتر"));
        QCOMPARE(menu->theme_button()->toolTip(), QString("تغییر تم روشن/تاریک"));
        QVERIFY(menu->info_button()->text().isEmpty());
        QCOMPARE(menu->info_button()->objectName(), QString("headerButton"));
        QCOMPARE(menu->theme_button()->objectName(), QString("headerButton"));
    }

    void root_page_has_thirteen_folder_cards_and_no_navigation_row()
    {
        QCOMPARE(titles(*menu), QStringList({"BasePlate", "Braces", "Cal-Section Properties", "composite section",
                                             "Compression", "Connection", "Limited State", "Mp-Moment",
                                             "SeismicChapter", "Shear", "Stahl", "Tension", "Torsion"}));
        // Builds a list of thirteen equal texts: with the folder text on each card, the root page
        // holds no program.
        QCOMPARE(button_texts(*menu), QVector<QString>(13, "باز کردن").toList());
        QCOMPARE(menu->cards().first()->toolTip(), QString("Open folder: BasePlate"));
        // The accessor gives null on a page without a navigation row. The next check searches the
        // page by object name as well, which would also find buttons that are present but hidden.
        QVERIFY(!menu->back_button());
        QVERIFY(menu->page()->findChildren<QPushButton*>("navButton").isEmpty());
        auto* title = menu->page()->findChild<QLabel*>("menuTitle");
        QVERIFY(title);
        QVERIFY(title->alignment() & Qt::AlignHCenter);
    }

    void folder_page_lists_folders_then_programs_four_to_a_row()
    {
        card_titled(*menu, "Compression")->button()->click();
        QCOMPARE(menu->page_title(), QString("Compression"));
        QCOMPARE(titles(*menu), QStringList({"Bast-page80", "CompositeSectionICompression",
                                             "Compressive Strength Calc 10 2 4 3",
                                             "Section Slenderness Compression/ Table (10-2-2-1 & 10-2-2-2)",
                                             "Single Angle Compressive Strength Calc 10-2-4-5",
                                             "Torsional Buckling Compression Calc 10-2-4-4"}));
        // Two folder texts followed by four program texts show that the folders come first, in
        // step with the titles above.
        QCOMPARE(button_texts(*menu), QStringList({"باز کردن", "باز کردن", "اجرا", "اجرا", "اجرا", "اجرا"}));
        QGridLayout* grid = menu->card_grid();
        QCOMPARE(grid->columnCount(), 4);
        QCOMPARE(grid->spacing(), 30);
        const QList<ClickableCard*> cards = menu->cards();
        // Card i belongs in row i / 4 and column i % 4, so the sixth card, i = 5, stands in row 1,
        // column 1. Row and column start at -1, which no cell has, so a value left unset cannot
        // pass.
        for (int i = 0; i < cards.size(); ++i) {
            int row = -1, column = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(cards[i]), &row, &column, &rs, &cs);
            QCOMPARE(row, i / 4);
            QCOMPARE(column, i % 4);
        }
        QCOMPARE(cards[4]->title(), QString("Single Angle Compressive Strength Calc 10-2-4-5"));
        QCOMPARE(cards[2]->toolTip(), QString("Run program: Compressive Strength Calc 10 2 4 3\nType: window"));
        // A first-level folder page has the navigation row.
        QVERIFY(menu->back_button());
        // The blank in front belongs to the button's text and is compared with it.
        QCOMPARE(menu->back_button()->text(), QString(" بازگشت به منوی قبل"));
        QCOMPARE(menu->main_menu_button()->text(), QString(" بازگشت به منوی اصلی"));
        QCOMPARE(menu->back_button()->objectName(), QString("navButton"));
        QCOMPARE(menu->back_button()->minimumHeight(), 45);
    }

    void cards_and_titles_use_the_key_not_the_node_name()
    {
        card_titled(*menu, "Compression")->button()->click();
        card_titled(*menu, "Bast-page80")->button()->click();
        QCOMPARE(menu->page_title(), QString("Bast-page80"));
        // The page is titled by the key "Bast-page80" while the node behind it has a different
        // name. Showing the node's name in either place would fail here.
        QCOMPARE(menu->current_menu().node->name, QString("lacing or batten plates"));
        menu->go_to_main_menu();
        card_titled(*menu, "Mp-Moment")->button()->click();
        QCOMPARE(titles(*menu), QStringList{"10-2-5"});
        menu->cards().first()->button()->click();
        QCOMPARE(menu->page_title(), QString("10-2-5"));
        QCOMPARE(menu->cards().size(), 11);
    }

    // The name goes through the card's title and its tool tip, where the line break follows the
    // blank directly. Trimming the name at any point on the way would break one of the two
    // comparisons.
    void a_program_name_keeps_its_trailing_blank()
    {
        menu->show_menu(node({"SeismicChapter", "continuity plate10-3-3-2-8"}), "continuity plate10-3-3-2-8");
        QCOMPARE(titles(*menu), QStringList{"Continuity Plate "});
        QCOMPARE(menu->cards().first()->toolTip(), QString("Run program: Continuity Plate \nType: window"));
    }

    void the_stack_never_holds_a_page_twice()
    {
        card_titled(*menu, "Connection")->button()->click();
        card_titled(*menu, "Bolt")->button()->click();
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection", "Bolt"}));
        // Same node under the same title: not pushed again, wherever it stands.
        menu->show_menu(node({"Connection"}), "Connection");
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection", "Bolt"}));
        // The page shown and the top of the stack can differ: Connection is on the screen while
        // Bolt stays last. Code that needs the visible page must not read it from the end of the
        // stack.
        QCOMPARE(menu->page_title(), QString("Connection"));
        // The same node under another title is another page.
        menu->show_menu(node({"Connection"}), "Other");
        // A page is known by its node and title together. The new entry goes on top of Bolt,
        // although Connection was the page shown.
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection", "Bolt", "Other"}));
    }

    void go_back_walks_down_the_stack_and_stops_at_the_root()
    {
        card_titled(*menu, "Connection")->button()->click();
        card_titled(*menu, "Bolt")->button()->click();
        menu->back_button()->click();
        QCOMPARE(menu->page_title(), QString("Connection"));
        // Going back drops the page that was left, so Bolt is gone from the stack and not merely
        // passed over.
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection"}));
        menu->back_button()->click();
        QCOMPARE(menu->page_title(), QString("Main Menu"));
        QVERIFY(!menu->back_button());
        QVERIFY(dialogs->messages.empty());

        // Kept to show that going back at the root leaves the very same page widget in place and
        // does not build an equal one.
        QWidget* page = menu->page();
        // The root page has no back button to click, so the method is called directly.
        menu->go_back();
        // The cast gives both sides the type int; QCOMPARE does not compare a size_t with an int.
        QCOMPARE(int(dialogs->messages.size()), 1);
        QCOMPARE(dialogs->last().kind, ui::BoxKind::Information);
        QCOMPARE(dialogs->last().title, QString("Information"));
        QCOMPARE(dialogs->last().text, QString("You are at the main menu."));
        QCOMPARE(menu->page(), page);
        QCOMPARE(stack_titles(*menu), QStringList{"Main Menu"});
    }

    void main_menu_button_and_ctrl_q_reset_the_stack()
    {
        card_titled(*menu, "SeismicChapter")->button()->click();
        card_titled(*menu, "pre qualified connection-10-3-7")->button()->click();
        card_titled(*menu, "10-3-7-4 BFP")->button()->click();
        // Three folder clicks on top of the root page make four entries, so the reset below has
        // several levels to drop at once.
        QCOMPARE(menu->menu_stack().size(), 4);
        menu->main_menu_button()->click();
        QCOMPARE(stack_titles(*menu), QStringList{"Main Menu"});
        QCOMPARE(menu->page_title(), QString("Main Menu"));
        QVERIFY(!menu->back_button());

        card_titled(*menu, "Shear")->button()->click();
        // Qt matches a window's shortcut only while that window is active, so the menu is made
        // active before the key is sent.
        QApplication::setActiveWindow(menu.get());
        QTest::keyClick(menu.get(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(stack_titles(*menu), QStringList{"Main Menu"});
        QCOMPARE(menu->page_title(), QString("Main Menu"));
    }

    void toggling_the_theme_twice_restores_dark_and_leaves_the_page()
    {
        card_titled(*menu, "Torsion")->button()->click();
        QWidget* page = menu->page();
        const QList<MenuPage> stack = menu->menu_stack();
        const QImage sun = icon_pixmap("sun", QColor("#FFFFFF"), 20).toImage();
        const QImage moon = icon_pixmap("moon", QColor("#1A202C"), 20).toImage();
        // The dark theme shows the white sun and the light theme the dark moon. Icons have no
        // comparison of their own, so both sides are drawn at 20 x 20 and compared as images.
        QCOMPARE(menu->theme_button()->icon().pixmap(20, 20).toImage(), sun);

        menu->theme_button()->click();
        QCOMPARE(menu->current_theme(), QString("light"));
        QCOMPARE(qApp->styleSheet(), theme_style_sheet(Theme::Light));
        QCOMPARE(menu->theme_button()->icon().pixmap(20, 20).toImage(), moon);

        menu->theme_button()->click();
        QCOMPARE(menu->current_theme(), QString("dark"));
        QCOMPARE(qApp->styleSheet(), theme_style_sheet(Theme::Dark));
        QCOMPARE(menu->theme_button()->icon().pixmap(20, 20).toImage(), sun);
        // The same widget as before both clicks: the colours change through the application's
        // style sheet, and the page is not built again. A rebuilt page would look the same but
        // lose its scroll position and focus.
        QCOMPARE(menu->page(), page);
        QCOMPARE(menu->menu_stack(), stack);
        // The info button keeps its colour in both themes.
        QCOMPARE(menu->info_button()->icon().pixmap(20, 20).toImage(),
                 icon_pixmap("info-circle", QColor("#A0AEC0"), 20).toImage());
    }

    void themes_paint_the_table_colours_data()
    {
        // One column for each spot whose colour depends on the theme. The run button is missing
        // from the table because its blue, #3182ce, is the same in both themes.
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("header_button");
        QTest::addColumn<QString>("nav_button");
        // Written in lower case, since QColor::name() returns lower case and the comparison is one
        // of strings.
        QTest::newRow("dark") << int(Theme::Dark) << "#1a202c" << "#2d3748" << "#2d3748" << "#2d3748" << "#2d3748";
        QTest::newRow("light") << int(Theme::Light) << "#f8fafc" << "#ffffff" << "#ffffff" << "#4a5568" << "#ffffff";
    }

    void themes_paint_the_table_colours()
    {
        QFETCH(int, theme);
        QFETCH(QString, window);
        QFETCH(QString, card);
        QFETCH(QString, field);
        QFETCH(QString, header_button);
        QFETCH(QString, nav_button);
        // Changes the application's style sheet after the menu was built in dark, and does not go
        // through the menu's own toggle. The colours must follow from the sheet alone.
        apply_theme(*qApp, Theme(theme));
        card_titled(*menu, "Compression")->button()->click();
        // Lets the new page be laid out and styled before it is pictured; sample points taken from
        // the widget sizes are right only after that.
        QApplication::processEvents();

        QWidget* page = menu->page();
        // The sample points lie close to an edge, where a widget shows its own background: here
        // the page's margin outside the cards, below the button's top strip over its text.
        QCOMPARE(pixel(page, {3, 3}).name(), window);
        ClickableCard* c = menu->cards().first();
        QCOMPARE(pixel(c, {6, c->height() / 2}).name(), card);
        QPushButton* run = c->button();
        QCOMPARE(pixel(run, {run->width() / 2, 2}).name(), QString("#3182ce"));
        QLineEdit* search = menu->search_field();
        QCOMPARE(pixel(search, {4, search->height() / 2}).name(), field);
        QPushButton* info = menu->info_button();
        QCOMPARE(pixel(info, {info->width() / 2, 2}).name(), header_button);
        QPushButton* back = menu->back_button();
        QCOMPARE(pixel(back, {back->width() / 2, 3}).name(), nav_button);

        auto* title = page->findChild<QLabel*>("menuTitle");
        // QFontInfo names the family really in use, while font().family() would only repeat what
        // was asked for, even if that font were missing.
        QCOMPARE(QFontInfo(title->font()).family(), QString("Vazirmatn"));
        QCOMPARE(title->font().pixelSize(), 28);
        QVERIFY(title->font().bold());
        auto* card_title = c->findChild<QLabel*>("cardTitleLabel");
        QCOMPARE(card_title->font().pixelSize(), 15);
        QVERIFY(card_title->font().weight() >= QFont::DemiBold);
    }

    void card_grows_while_hovered_and_returns_after()
    {
        ClickableCard card("cogs", "A card", "اجرا");
        QCOMPARE(card.objectName(), QString("cardFrame"));
        QCOMPARE(card.minimumSize(), QSize(220, 190));
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
        // The cast gives null for no effect and for an effect of another kind, so the check after
        // it covers both before the values are read.
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 30.0);
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 80));
        QCOMPARE(shadow->offset(), QPointF(0, 5));
        QCOMPARE(card.hover_animation()->duration(), 200);
        QCOMPARE(card.hover_animation()->easingCurve().type(), QEasingCurve::InOutCubic);

        card.setGeometry(100, 100, 220, 190);
        card.show();
        // The event is sent by hand, so the test does not depend on where the pointer happens to
        // be.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&card, &enter);
        QCOMPARE(card.saved_geometry(), QRect(100, 100, 220, 190));
        // The animation runs towards the grown card; its 200 ms are let pass
        // at once (a busy machine stretches a wait, not the animation's end).
        QPropertyAnimation* animation = card.hover_animation();
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        // Five pixels are added on every side: 100 - 5 = 95 for both positions, 220 + 10 = 230
        // wide and 190 + 10 = 200 high. The centre stays where it was.
        QCOMPARE(animation->endValue().toRect(), QRect(95, 95, 230, 200));
        animation->setCurrentTime(animation->duration());
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(card.geometry(), QRect(95, 95, 230, 200));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&card, &leave);
        QCOMPARE(animation->state(), QAbstractAnimation::Running);
        // The way back aims at the geometry saved on entering, so repeated hovering cannot make
        // the card drift or keep some of its growth.
        QCOMPARE(animation->endValue().toRect(), QRect(100, 100, 220, 190));
        animation->setCurrentTime(animation->duration());
        QCOMPARE(card.geometry(), QRect(100, 100, 220, 190));
    }

    void card_shadow_looks_as_the_live_drop_shadow_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QSize>("size");
        QTest::newRow("dark, least size") << int(Theme::Dark) << QSize(220, 190);
        QTest::newRow("light, least size") << int(Theme::Light) << QSize(220, 190);
        // Grown by 5 px on every side, as under the pointer; odd width and height.
        QTest::newRow("light, grown") << int(Theme::Light) << QSize(230, 200);
        QTest::newRow("light, odd size") << int(Theme::Light) << QSize(317, 243);
    }

    // The cached shadow, drawn under a card painted straight, against the
    // live effect drawn from a picture of the card: two cards side by side
    // on a page, 30 px apart as in the grid, so that the shadows meet.
    void card_shadow_looks_as_the_live_drop_shadow()
    {
        QFETCH(int, theme);
        QFETCH(QSize, size);
        apply_theme(*qApp, Theme(theme));
        // Builds the same page twice, differing only in how the shadow is made. The cards are
        // children of the page, and the caller owns the page, so everything goes with the returned
        // pointer.
        auto page_with_cards = [&](bool live) {
            auto page = std::make_unique<QWidget>();
            page->setObjectName("menuPage");
            // Leaves 45 px before the cards and 75 px after them, in both directions. For a card
            // of 220 x 190 the page is 590 x 310 and the second card starts at x = 295. A blur of
            // 30 with an offset of 5 reaches 35 px at most, so no shadow is cut off.
            page->resize(2 * size.width() + 150, size.height() + 120);
            for (int i = 0; i < 2; ++i) {
                auto* card = new ClickableCard("cogs", "Card " + QString::number(i), "اجرا", page.get());
                card->setGeometry(45 + i * (size.width() + 30), 45, size.width(), size.height());
                if (live) {
                    auto* shadow = new QGraphicsDropShadowEffect(card);
                    shadow->setBlurRadius(30);
                    shadow->setColor(QColor(0, 0, 0, 80));
                    shadow->setOffset(0, 5);
                    // The widget takes over the effect and deletes one it had before, so a card
                    // carries one shadow at a time and no more.
                    card->setGraphicsEffect(shadow);
                }
            }
            page->show();
            return page;
        };
        // Only the cards of this test paint meanwhile.
        menu->hide();
        QApplication::processEvents();
        // The cache is shared by the whole process. Without this, a shadow of the same size left
        // by an earlier row or test would be used again, and the count below would be 0 and not 1.
        CardShadow::clear_cache();
        // The counter is read as a difference because clearing the cache is not relied on to set
        // it back to zero.
        const int made_before = CardShadow::shadows_made();
        const auto cached = page_with_cards(false);
        // Both pictures are brought to one format without transparency, so that pixel values can
        // be compared channel by channel.
        const QImage drawn = cached->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Both cards have one size: one shadow is made for both, and none
        // when the page paints again.
        QCOMPARE(CardShadow::shadows_made() - made_before, 1);
        cached->grab();
        QCOMPARE(CardShadow::shadows_made() - made_before, 1);
        const auto live = page_with_cards(true);
        const QImage reference = live->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), reference.size());

        // The shadow reaches as far and is as dark: below the card's lower
        // edge the live effect darkens the page.
        const QPoint below(45 + size.width() / 2, 45 + size.height() + 8);
        // Guards the comparison below: two pictures without any shadow would agree perfectly. The
        // point lies 8 px under the middle of the first card, at (155, 243) for 220 x 190, and (5,
        // 5) is bare page beyond the shadow's reach.
        QVERIFY(qGray(reference.pixel(below)) < qGray(reference.pixel(5, 5)));
        int largest = 0;
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                // Takes the largest difference among the three colour channels, so a shift in one
                // colour is not averaged away by the other two.
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                largest = std::max(largest, d);
                if (d > 0) ++differing;
            }
        // Only the soft rim of the rounded corners may differ, by a shade.
        QVERIFY2(largest <= 2, qPrintable(QString("largest difference %1").arg(largest)));
        // Limits how many pixels may differ, as a slight difference over the whole shadow would
        // pass the first limit. The smallest page has 590 x 310 = 182900 pixels, so fewer than 200
        // is about one in a thousand.
        QVERIFY2(differing < 200, qPrintable(QString("%1 pixels differ").arg(differing)));
    }

    void card_clicks_come_from_the_button_and_the_left_mouse_button()
    {
        ClickableCard card("folder-open", "A folder", "باز کردن");
        card.resize(220, 190);
        card.show();
        QSignalSpy spy(&card, &ClickableCard::clicked);
        card.button()->click();
        QCOMPARE(spy.count(), 1);
        // The signal comes with the press, before any release. The release and the right button
        // that follow add nothing, so the count stays at 2.
        QTest::mousePress(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 2);
        QTest::mouseRelease(&card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mousePress(&card, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 2);
    }

    // --- Search ---

    void search_examples_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("programs");
        // The order is part of the expectation. A folder and a program may share a title, as
        // "Torsion" does, so the test sorts the cards by kind before comparing.
        const QStringList torsion_programs{"Torsional Buckling Compression Calc 10-2-4-4",
                                           "Torsion",
                                           "Torsion Shear",
                                           "Weld Parallel Shear Torsion Calculator",
                                           "Weld Shear Torsion Stress Calculator",
                                           "Torsion Calc 10 2 7 4 Circular Hollow",
                                           "Torsion Calc Sections"};
        // The first "Torsion" lies under Connection and Bolt, the last is the top-level folder;
        // both are listed, as equal titles are not merged.
        const QStringList torsion_folders{"Torsion", "TorsionShear", "Torsion"};
        QTest::newRow("torsion") << "torsion" << torsion_folders << torsion_programs;
        QTest::newRow("TORSION") << "TORSION" << torsion_folders << torsion_programs;
        // No folder is expected, although the node under the key "Bast-page80" is named "lacing or
        // batten plates": folders are searched by key, not by node name.
        QTest::newRow("lacing") << "lacing" << QStringList() << QStringList{"Diagonal Brace or Lacing Plates Design"};
        // A text that matches nothing still gives a result page with its title, but without cards.
        QTest::newRow("moment control") << "moment control" << QStringList() << QStringList();
        // The text is matched anywhere in a name, so the folder is found by its full key and the
        // programs by a part of theirs.
        QTest::newRow("10-2-5") << "10-2-5" << QStringList{"10-2-5"}
                                << QStringList{"Nominal Moment Calc 10-2-5-11 Solid Section",
                                               "Nominal Moment Calc 10-2-5-4 Asymmetric I",
                                               "Nominal Moment Calc 10-2-5-5 Asymmetric I",
                                               "Nominal Moment Calc 10-2-5-6 Iand Channel",
                                               "Nominal Moment Calc 10-2-5-7 Box Hss",
                                               "Nominal Moment Calc 10-2-5-8 Circular Hss",
                                               "Nominal Moment Calc 10-2-5-9 Tee Double Angle",
                                               "Plastic Moment Calc 10-2-5-2",
                                               "Plastic Moment Calc 10-2-5-3 Custom I"};
        QTest::newRow("bolt") << "bolt" << QStringList{"Bolt"}
                              << QStringList{"Bolt Connection comperhensive", "Bolt Hole Spacing Checker/10-2-9-3"};
    }

    void search_examples()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, programs);
        // Starts on a folder page, so the stack holds two entries and the current page is not the
        // root. A search that pushed a page or fell back to the root would show.
        card_titled(*menu, "Shear")->button()->click();
        const QList<MenuPage> stack = menu->menu_stack();
        const MenuPage current = menu->current_menu();

        menu->filter_programs(text);
        QCOMPARE(menu->page_title(), search_title(text));
        QStringList shown_folders, shown_programs;
        // The button text picks the list that the title is added to; the conditional yields the
        // list itself and not a copy.
        for (ClickableCard* c : menu->cards())
            (c->button()->text() == "باز کردن" ? shown_folders : shown_programs) << c->title();
        QCOMPARE(shown_folders, folders);
        QCOMPARE(shown_programs, programs);
        // A result page is never pushed, never current and has no navigation row.
        QCOMPARE(menu->menu_stack(), stack);
        // While results are shown, the current menu remains the Shear page; this is what lets an
        // emptied search field bring that page back.
        QCOMPARE(menu->current_menu(), current);
        QVERIFY(!menu->back_button());
    }

    void each_torsion_folder_card_opens_its_own_folder()
    {
        // In the order in which the search lists these folders, so that index i fits both the
        // array and the cards.
        const CatalogueNode* expected[] = {&node({"Connection", "Bolt", "Torsion"}),
                                           &node({"Connection", "Bolt", "TorsionShear"}), &node({"Torsion"})};
        for (int i = 0; i < 3; ++i) {
            // Searches again in each round, since opening a folder replaces the result cards.
            // Folders come before programs, so the first three cards are the folders; looking them
            // up by title could not tell the two named "Torsion" apart.
            menu->filter_programs("torsion");
            menu->cards()[i]->button()->click();
            QCOMPARE(menu->current_menu().node, expected[i]);
            QCOMPARE(menu->menu_stack().last().node, expected[i]);
            menu->go_to_main_menu();
        }
    }

    void a_single_blank_matches_every_name_with_a_blank()
    {
        // A blank is a search like any other and is not trimmed to an empty text, which would
        // restore the folder page instead.
        menu->filter_programs(" ");
        int folders = 0;
        QStringList programs;
        for (ClickableCard* c : menu->cards()) {
            if (c->button()->text() == "باز کردن") ++folders;
            else programs << c->title();
        }
        QCOMPARE(folders, 12);
        QCOMPARE(programs.size(), 63);
        // These program names hold no blank and so must be absent, even though "Torsion" would
        // match many other searches.
        for (const char* missing : {"ShearStudCalculations/10-2-8-8", "Torsion", "Rbscalculator"})
            QVERIFY(!programs.contains(missing));
    }

    // The pause is the search timer's: each key starts it again, and only
    // its end searches. Its time is let pass through the timer rather than
    // waited for, which a busy machine would stretch past the pause.
    void quick_typing_runs_one_search_after_the_pause()
    {
        QTimer* pause = menu->search_timer();
        // Counts how often the pause ends, and so tells one search after three keys from one
        // search per key.
        QSignalSpy fired(pause, &QTimer::timeout);
        QCOMPARE(pause->interval(), 300);
        QVERIFY(pause->isSingleShot());
        QWidget* before = menu->page();
        QTest::keyClick(menu->search_field(), 'b');
        QVERIFY(pause->isActive());
        for (char key : {'o', 'l'}) {
            // A key typed during the pause starts it afresh: here a pause
            // stretched to a minute comes back to its 300 ms (which a coarse
            // timer may round up by a few).
            pause->start(60000);
            QTest::keyClick(menu->search_field(), key);
            QVERIFY(pause->isActive());
            QCOMPARE(pause->interval(), 300);
            // The limit is wide enough for a timer that rounds its time up and still far below
            // 60000, so it fails if the key did not start the pause again.
            QVERIFY2(pause->remainingTime() <= 2 * 300, qPrintable(QString::number(pause->remainingTime())));
        }
        QCOMPARE(fired.count(), 0);
        // The same page widget as before typing: no search has replaced it while the keys came in.
        QCOMPARE(menu->page(), before);
        // Its end: one search, for the whole text, and nothing more to come.
        run_out(pause);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(menu->page_title(), search_title("bol"));
        QVERIFY(!pause->isActive());
        // Showing the results must not take the focus from the field, or further typing would be
        // lost. Where no window has the focus, as on some test platforms, this cannot be observed
        // and the check passes.
        QVERIFY(menu->search_field()->hasFocus() || !QApplication::focusWindow());
    }

    void emptying_the_field_restores_the_last_folder_page()
    {
        // From the root page.
        menu->search_field()->setText("plate");
        run_out(menu->search_timer());
        QCOMPARE(menu->page_title(), search_title("plate"));
        // Emptying goes through the same pause as typing, so the timer has to run out before the
        // old page returns.
        menu->search_field()->clear();
        run_out(menu->search_timer());
        QCOMPARE(menu->page_title(), QString("Main Menu"));
        QVERIFY(!menu->back_button());

        // From a folder page: it comes back with its navigation row.
        card_titled(*menu, "Connection")->button()->click();
        card_titled(*menu, "Welded")->button()->click();
        menu->filter_programs("plate");
        // Called directly, an empty text restores the page at once, without the timer.
        menu->filter_programs(QString());
        QCOMPARE(menu->page_title(), QString("Welded"));
        QVERIFY(menu->back_button());
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection", "Welded"}));
    }

    void a_folder_opened_from_results_goes_on_top_of_the_earlier_stack()
    {
        card_titled(*menu, "Connection")->button()->click();
        menu->filter_programs("torsion");
        card_titled(*menu, "Torsion", 1)->button()->click();  // the top-level folder
        // Opening a folder from the results pushes it on the stack as it was before the search.
        // Connection stays below Torsion though it is not its parent folder, and the way back
        // follows the visits, not the catalogue.
        QCOMPARE(stack_titles(*menu), QStringList({"Main Menu", "Connection", "Torsion"}));
        QVERIFY(menu->back_button());
        menu->back_button()->click();
        QCOMPARE(menu->page_title(), QString("Connection"));
        QCOMPARE(menu->current_menu().node, &node({"Connection"}));
    }

    // --- Contact dialog ---

    void contact_dialog_shows_the_credit_link_and_handles()
    {
        menu->info_button()->click();
        QCOMPARE(int(dialogs->messages.size()), 1);
        const ui::MessageRequest box = dialogs->last();
        QVERIFY(box.rich_text);
        QCOMPARE(box.title, QString("ارتباط با ما"));
        QCOMPARE(box.parent, menu.get());

        // The box's text is HTML. Laying it out as a document gives the lines a reader sees,
        // independent of the tags between them.
        QTextDocument doc;
        doc.setHtml(box.text);
        // Line breaks and paragraph ends may come out as different characters, so the text is
        // split at each of the three.
        QStringList lines = doc.toPlainText().split(QRegularExpression("[\\n\\x{2028}\\x{2029}]"));
        // Drops the empty lines that spacing and the rule leave behind; the list then holds just
        // the lines with text.
        lines.removeAll(QString());
        QCOMPARE(lines, QStringList({"تهیه شده توسط: Kelvaron Engineering Team", "Structural Engineering",
                                     "وب\u200cسایت: https://kelvaron.example", "@kelvaron :کانال تلگرام",
                                     "@kelvaron.app :اینستاگرام"}));
        // Bold credit and handles, a rule, the link in the accent colour without underline.
        QVERIFY(box.text.contains("<b>تهیه شده توسط: Kelvaron Engineering Team</b>"));
        QVERIFY(box.text.contains("<b>@kelvaron</b> :کانال تلگرام"));
        QVERIFY(box.text.contains("<b>@kelvaron.app</b> :اینستاگرام"));
        // The lines above have shown that the words are present, so their position is 0 or more. A
        // missing rule gives -1 and fails, just as a rule in front of them would.
        QVERIFY(box.text.indexOf("<hr") > box.text.indexOf("Structural Engineering"));
        QVERIFY(box.text.contains("href=\"https://kelvaron.example\""));
        QVERIFY(box.text.contains("color:#3182CE"));
        QVERIFY(box.text.contains("text-decoration:none"));
        QVERIFY(box.text.contains("margin-top:15px"));
    }

    void contact_link_opens_through_the_desktop_services()
    {
        dialogs.reset();  // the real box this time
        LinkCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        bool answered = false;
        // A std::function, because it names itself to be scheduled again. It captures local
        // variables by reference, which holds since the call that shows the box returns only after
        // the box is closed.
        std::function<void()> answer = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                // The box is not up yet: looks again in 20 ms, until there is a modal message box
                // to answer.
                QTimer::singleShot(20, answer);
                return;
            }
            // The message box shows its text in a label of its own. Emitting that label's signal
            // stands for a click on the link, without having to find where it was drawn.
            for (QLabel* l : box->findChildren<QLabel*>())
                if (l->text().contains("href")) emit l->linkActivated(contact::website);
            answered = true;
            box->accept();
        };
        // Scheduled before the box is opened, as the next line blocks in the box's own event loop,
        // and the timer fires there.
        QTimer::singleShot(0, answer);
        menu->show_contact_info();
        // Taken back before the checks, because a failed check returns from the function at once
        // and would leave the desktop services pointing at a catcher that no longer exists.
        QDesktopServices::unsetUrlHandler("https");
        QVERIFY(answered);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl("https://kelvaron.example")});
    }

    // The root page's thirteen cards, four rows, stand whole on a 1920x1080
    // screen (less a title bar) without scrolling; on 1366x768 nothing needs
    // scrolling sideways and the last card scrolls into full view.
    void the_root_page_fits_the_screen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("all_in_view");
        QTest::newRow("1920x1080") << QSize(1920, 1080 - 30) << true;
        QTest::newRow("1366x768") << QSize(1366, 768 - 30) << false;
    }
    void the_root_page_fits_the_screen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, all_in_view);
        // A maximised window need not keep a size set by resize(), so it is brought to the normal
        // state first.
        menu->showNormal();
        menu->resize(screen);
        QApplication::processEvents();
        QScrollArea* area = menu->scroll_area();
        // A scroll bar whose maximum is 0 has nothing to scroll: the content is no wider than the
        // view.
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        if (all_in_view) QCOMPARE(area->verticalScrollBar()->maximum(), 0);
        const QList<ClickableCard*> cards = menu->cards();
        QCOMPARE(cards.size(), 13);
        area->ensureWidgetVisible(cards.last(), 0, 0);
        QApplication::processEvents();
        const QRect view = area->viewport()->rect();
        // Looks at all thirteen cards on the large screen, but at the last alone on the small one,
        // where the first rows may have scrolled out of view.
        for (ClickableCard* c : all_in_view ? cards : QList<ClickableCard*>{cards.last()}) {
            // The card's place as seen through the viewport. The mapping takes the scrolling into
            // account, so the rectangle compares directly with the view's own.
            const QRect at(c->mapTo(area->viewport(), QPoint(0, 0)), c->size());
            QVERIFY2(view.contains(at), qPrintable(c->title() + " stands outside the view"));
            // Being in view is not enough: cards squeezed below the height they need would fit as
            // well.
            QVERIFY(c->height() >= c->minimumSizeHint().height());
        }
    }

    // Every page's cards are of one width, whatever their titles, at both screen sizes.
    void cards_of_a_page_are_equally_wide_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1920") << 1920;
        QTest::newRow("1366") << 1366;
    }
    void cards_of_a_page_are_equally_wide()
    {
        QFETCH(int, width);
        menu->showNormal();
        menu->resize(width, 740);
        std::vector<std::pair<const CatalogueNode*, QString>> pages{{&folder_structure(), "Main Menu"}};
        // Collects the pages level by level, appending the subfolders of page i while the loop is
        // still running. It goes by index because appending may move the vector's elements and
        // would invalidate an iterator.
        for (std::size_t i = 0; i < pages.size(); ++i)
            for (const auto& f : pages[i].first->folders) pages.emplace_back(f.second.get(), f.first);
        // The root and its thirteen folders already make fourteen, so this fails if the walk stops
        // at the root.
        QVERIFY(pages.size() > 13);
        for (const auto& [page, title] : pages) {
            menu->show_menu(*page, title, true);
            QApplication::processEvents();
            const QList<ClickableCard*> cards = menu->cards();
            // A quarter of the row however few the cards: the view less the
            // page's and the grid's side margins (2 x 20 each) and three gaps of 30.
            const int row = menu->scroll_area()->viewport()->width() - 80 - 90;
            // Compares four card widths with the row, so 4 px here is one per card. A view 1366 px
            // wide leaves 1366 - 170 = 1196, which is 299 for each card. A page with a single card
            // must give the same width and not stretch it.
            QVERIFY2(std::abs(4 * cards.first()->width() - row) <= 4,
                     qPrintable(QString("%1: %2 px in a row of %3").arg(title).arg(cards.first()->width()).arg(row)));
            // Equal but for the pixel a layout gives the first columns when the width does not divide by four.
            for (ClickableCard* c : cards)
                QVERIFY2(std::abs(c->width() - cards.first()->width()) <= 1 && c->width() >= 220,
                         qPrintable(QString("%1: '%2' %3 px, '%4' %5 px").arg(title, c->title()).arg(c->width())
                                        .arg(cards.first()->title()).arg(cards.first()->width())));
        }

    }

    // The keyboard focus shows: a card whose button has it is outlined, and
    // the header and navigation buttons draw differently while they hold it.
    void keyboard_focus_is_visible_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << int(Theme::Dark);
        QTest::newRow("light") << int(Theme::Light);
    }
    void keyboard_focus_is_visible()
    {
        QFETCH(int, theme);
        // init() has left the menu dark. The menu's own toggle is used, so its icons change along
        // with the sheet.
        if (Theme(theme) == Theme::Light) menu->toggle_theme();
        card_titled(*menu, "Compression")->button()->click();
        // A widget receives the focus only in an active window; otherwise the checks with
        // hasFocus() below would fail.
        menu->activateWindow();
        // The pictures without focus are taken with the focus in the search field.
        menu->search_field()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ClickableCard* card = menu->cards().first();
        const auto drawn = [](QWidget* w) { return w->grab().toImage(); };
        const QImage card_before = drawn(card);
        // These pointers stay good to the end of the test, since no page is opened after this.
        // Opening one would replace the navigation buttons.
        QWidget* others[] = {menu->info_button(), menu->back_button(), menu->main_menu_button()};
        std::vector<QImage> before;
        for (QWidget* w : others) before.push_back(drawn(w));

        card->button()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(card->button()->hasFocus());
        QVERIFY(card->has_keyboard_focus());
        QVERIFY(drawn(card) != card_before);
        // The outline follows the focus away.
        menu->search_field()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QVERIFY(!card->has_keyboard_focus());
        QCOMPARE(drawn(card), card_before);
        // Picture i in `before` belongs to widget i here. A change in either list's order would
        // compare a button with the picture of another.
        for (std::size_t i = 0; i < std::size(others); ++i) {
            others[i]->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QVERIFY(others[i]->hasFocus());
            QVERIFY2(drawn(others[i]) != before[i], qPrintable(others[i]->objectName()));
        }
    }

    // The windows ask for Arial (one for Helvetica); where the system has no
    // face of that name, an alias to another face (fontconfig's Arial for
    // Liberation Sans or DejaVu) being none, they get the shipped Arimo in
    // each style, with Arimo's widths, so a text is as wide on every
    // machine. Registering again adds nothing.
    void arial_is_the_shipped_arimo_where_the_system_has_none()
    {
        // initTestCase() has registered the fonts already, so this is a second call; it must
        // succeed too.
        QVERIFY(register_application_fonts());
        const QString text("Fcr=215.17, Ag=8375.00");
        for (const QString family : {"Arial", "Helvetica"}) {
            // (the font database keeps the substitutes in lower case)
            QCOMPARE(QFont::substitutes(family).count(arial_metric_family().toLower()),
                     QFontDatabase().families().contains(family, Qt::CaseInsensitive) ? 0 : 1);
            if (QFontDatabase().families().contains(family, Qt::CaseInsensitive)) continue;  // the system's own
            // Goes through plain, bold, italic and both together, as each style may come from a
            // different font file.
            for (const auto& [bold, italic] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
                QFont asked(family, 11);
                asked.setBold(bold);
                asked.setItalic(italic);
                QFont arimo(arial_metric_family(), 11);
                arimo.setBold(bold);
                arimo.setItalic(italic);
                // Tells which face Qt really chose for the request, so a substitution that fails
                // in one style shows here.
                const QFontInfo info(asked);
                QCOMPARE(info.family(), QString("Arimo"));
                QCOMPARE(info.bold(), bold);
                QCOMPARE(info.italic(), italic);
                QCOMPARE(QFontMetrics(asked).horizontalAdvance(text), QFontMetrics(arimo).horizontalAdvance(text));
            }
            // As a style sheet names it.
            QLabel label(text);
            label.setStyleSheet(QString("font-family: %1; font-size: 11pt;").arg(family));
            // A style sheet's font reaches a widget when it is polished, normally on first
            // showing. This does it at once, so the label need not be shown.
            label.ensurePolished();
            QCOMPARE(QFontInfo(label.font()).family(), QString("Arimo"));
        }
    }

    // A window started by itself gets the launcher's letters: with the font
    // rule alone on the application, a label set to another family is drawn
    // in Vazirmatn, and no theme colour comes with it.
    void the_launcher_fonts_alone_reach_every_widget()
    {
        // The menu is taken away so that the window below stands alone, as it would when started
        // without the launcher.
        menu.reset();
        qApp->setStyleSheet(QString());
        QWidget window;
        // Set on the window and inherited by the label, which has no font of its own.
        window.setFont(QFont("Arial", 11));
        auto* label = new QLabel("Flange Width (bf) (mm):", &window);
        window.show();
        QApplication::processEvents();
        QVERIFY(QFontInfo(label->font()).family() != QString("Vazirmatn"));  // no sheet: the window's own
        QVERIFY(use_launcher_fonts(*qApp));
        QApplication::processEvents();
        QCOMPARE(QFontInfo(label->font()).family(), QString("Vazirmatn"));
        // The rule replaces the family and leaves the size: the label keeps the 11 points it has
        // from the window.
        QCOMPARE(label->font().pointSize(), 11);
        QVERIFY(!qApp->styleSheet().contains("background"));
        QVERIFY(!qApp->styleSheet().contains("color"));
        apply_theme(*qApp, Theme::Dark);
    }
};

// Creates the QApplication the widgets need and runs the private slots in the order of their
// declaration. The include after it brings in the code moc makes for the Q_OBJECT classes defined
// in this source.
QTEST_MAIN(LauncherPagesTest)
#include "launcher_pages_test.moc"
