// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/Glowne.h"

#include "draw/Pictures.h"
#include "draw/Preview.h"
#include "records/Names.h"
#include "resources/ResourcePaths.h"
#include "ui/windows/BoardOfTheDay.h"
#include "ui/windows/BoardSetsWindow.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/editor/EdytorPlansz.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Fonts.h"
#include "ui/history/HistoryTexts.h"
#include "ui/history/HistoryWindowPlugin.h"
#include "ui/scale/InPlace.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/NameValidator.h"
#include "app/Plugins.h"
#include "ui/main/PlayKeys.h"
#include "ui/main/SolverAids.h"
#include "ui/windows/PomocU.h"
#include "ui/windows/ScrambleCodeDialog.h"
#include "ui/scale/SharpPictures.h"
#include "ui/windows/StatU.h"
#include "app/TestEvents.h"
#include "ui/widgets/Widgets.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QtMath>

#include <algorithm>

namespace obrotki {

namespace {

constexpr QSize kClientSize(632, 463);
constexpr QRgb kWindowColour = 0xFFCACACA;
constexpr QRgb kFrameGreen = 0xFF008000;
constexpr QRgb kJunctionYellow = 0xFFD7D700;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kRed = 0xFFFF0000;
constexpr int kJunctionButtonSize = 16;
constexpr int kFirstJunctionButton = 83; // left and top of P1; the buttons lie on the 40-pixel pitch
constexpr int kLabelHeight = 13;
constexpr QRect kBoardViewGeometry(8, 8, kViewSize, kViewSize);
constexpr QRect kPreviewPanelGeometry(472, 8, 142, 142);
constexpr int kNamePanelHeight = 100;
constexpr int kPlayerListHeight = 170;
constexpr int kListRowHeight = 16;

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                  bool bold = false, QRgb colour = 0)
{
    auto* label = new FontLabel(text, parent);
    label->setObjectName(name);
    Place(*label, geometry);
    SetLayoutFont(*label, ObrotkiFont(kCharacterHeight, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Texts are shown as they are: a player's name such as "<b>Ewa" is not markup.
    label->setTextFormat(Qt::PlainText);
    if (colour != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
        label->setPalette(palette);
    }
    return label;
}

// Tells assistive technology, while any listens, that a widget made after the window was
// shown has joined its parent: a reader that keeps the tree it read sees it too.
void AnnounceCreated(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent created(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

} // namespace

TForm1::TForm1(Game& game, QWidget* parent)
    : QMainWindow(parent), game_(game), subscription_(game.Events(), *this)
{
    setObjectName("Form1");
    // The PNG of the icon, which Qt reads itself, where the .ico needs an image-format plug-in. A
    // 64-pixel one: window managers show 16 to 64 pixels, and the X server gets every pixel of it.
    setWindowIcon(QIcon(QPixmap::fromImage(ReadPicture(resources::kWindowIcon, "PNG"))));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    SetLayoutFont(*this, ObrotkiFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    setPalette(palette);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    FixSize(*client, kClientSize);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    CreateControls(client);
    const SizeSetting remembered = SizeFromCode(game_.SizeChosen());
    // The remembered size's pictures are drawn on the other core while the rest of the window is built.
    if (remembered != SizeSetting::FitScreen)
        sharp_->Prepare(ScaleOf(remembered) * devicePixelRatioF());
    aids_ = std::make_unique<SolverAids>(game_, client, JunctionButtons, [this] {
        ShowHelped();
        ShowPar();
    });
    codes_ = new ScrambleCodes(game_, *this);
    daily_ = new BoardOfTheDayWindows(game_, *this);
    CreateMenu();
    // The menus open as windows of their own, which take no font from the main window: each is
    // laid out with the toolkit's menu font, which the size then scales like any other.
    for (QMenu* menu : findChildren<QMenu*>())
        SetLayoutFont(*menu, QApplication::font(menu));
    RetranslateUi();
    // Placing the controls at the remembered size also fixes the window's size.
    ShowAtSize(remembered);

    EnableCommands(game_.State().phase);

    QApplication::instance()->installEventFilter(this);
    // Our own windows keep the application active; another program's window does not.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            Guarded([this] { game_.Controller().WindowLeft(); });
    });
}

TForm1::~TForm1()
{
    game_.AttachRoundClock(nullptr);
    QApplication::instance()->removeEventFilter(this);
}

// A command held through a timed phase runs only as it could have been given when it runs: it
// is dropped when the window is gone by then, or when a modal window (the statistics window
// after the last board, say) takes the window's input.
void TForm1::Submit(Command command, std::function<void()> action)
{
    if (aids_)
        aids_->PlayerActed();
    const bool held = game_.Controller().RuleFor(command) == InputRule::Defer;
    game_.Controller().Submit(command, [window = QPointer<TForm1>(this), held, action = std::move(action)] {
        if (window && !(held && MainWindowBlocked(*window)))
            Guarded(action);
    });
}

// A name confirmed or a player chosen during a timed phase counts only while the name panel is
// still open when it runs: a held Escape or board may have closed it.
void TForm1::SubmitFromNamePanel(void (TForm1::*handler)())
{
    Submit(Command::StartBoard, [this, handler] {
        if (NamePanelOpen())
            (this->*handler)();
    });
}

void TForm1::EnableCommands(Phase)
{
    for (const auto& [action, command] : menuCommands_)
        action->setEnabled(game_.Controller().RuleFor(command) != InputRule::Drop);
}

TFStat& TForm1::StatisticsWindow()
{
    if (!statistics_)
        statistics_ = std::make_unique<TFStat>(game_, this);
    return *statistics_;
}

TBoardSetsWindow& TForm1::BoardSetsWindow()
{
    if (!boardSets_)
        boardSets_ = std::make_unique<TBoardSetsWindow>(game_, this);
    return *boardSets_;
}

QDialog* TForm1::HistoryWindow()
{
    if (!history_) {
        historyPlugin_ = LoadPlugin<HistoryWindowPlugin>(QLatin1StringView(kHistoryWindowPlugin));
        if (historyPlugin_)
            history_.reset(historyPlugin_->MakeWindow(game_.History(), this));
        if (history_) {
            SetLayoutFont(*history_, history_->font());
            historyScale_ = 1;
            SizeHistoryWindow();
        }
    }
    return history_.get();
}

void TForm1::Historia1Click()
{
    QDialog* window = HistoryWindow();
    if (!window) {
        OpenMessageBox(this, tr("Historia"), tr("Nie można otworzyć okna historii: brak jego modułu w katalogu gry."),
                       QStringLiteral("HistoryWindowMissing"));
        return;
    }
    const QString current = QString::fromStdString(Windows1250ToUtf8(game_.State().progress.PlayerName));
    historyPlugin_->Present(*window, PlayerNames(game_.Controller().ListPlayers()), current);
    // A damaged or unwritable history may first be found by the window's queries.
    if (const std::optional<HistoryNotice> notice = game_.History().TakeNotice())
        OpenMessageBox(window, tr("Historia"), HistoryNoticeText(*notice), QStringLiteral("HistoryNotice"));
}

TEdytorPlansz& TForm1::BoardEditor()
{
    if (!editor_) {
        editor_ = std::make_unique<TEdytorPlansz>(game_, LoadSpriteSheet(), this);
        connect(editor_.get(), &TEdytorPlansz::PlayRequested, this, [this](const TBoard& board) {
            Submit(Command::StartBoard, [this, board] {
                game_.Controller().TryBoard(board);
                activateWindow();
            });
        });
        connect(editor_.get(), &TEdytorPlansz::SetSaved, this, [this] {
            if (boardSets_)
                boardSets_->Refresh();
        });
    }
    return *editor_;
}

void TForm1::Edytorplansz1Click()
{
    TEdytorPlansz& editor = BoardEditor();
    editor.show();
    editor.raise();
    editor.activateWindow();
}

TPanel& TForm1::NamePanel()
{
    if (!PanelDane) {
        CreateNamePanel(centralWidget());
        RetranslateNamePanel();
        AnnounceCreated(PanelDane);
    }
    return *PanelDane;
}

bool TForm1::NamePanelOpen() const { return PanelDane && PanelDane->isVisible(); }

void TForm1::CloseNamePanel()
{
    if (PanelDane)
        PanelDane->hide();
}

TForm2& TForm1::HelpWindow()
{
    if (!help_)
        help_ = std::make_unique<TForm2>(this);
    return *help_;
}

void TForm1::CreateControls(QWidget* client)
{
    const QColor green = QColor::fromRgb(kFrameGreen);
    ClrBevel3 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, green);
    ClrBevel3->setObjectName("ClrBevel3");
    Place(*ClrBevel3, {0, 0, 632, 463});
    ClrBevel2 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Lowered, green);
    ClrBevel2->setObjectName("ClrBevel2");
    Place(*ClrBevel2, {470, 5, 147, 148});
    ClrBevel1 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, green);
    ClrBevel1->setObjectName("ClrBevel1");
    Place(*ClrBevel1, {6, 6, 450, 450});

    Im2 = new TImage(client, "Im2");
    Place(*Im2, kBoardViewGeometry);
    Im2->SetPicture(MakeBoardPicture());
    Image2 = new TImage(client, "Image2", true);
    Place(*Image2, {520, 320, 57, 89});
    Image2->SetPicture(ReadPicture(resources::kOrnament, "BMP"));

    CreateJunctionButtons(client);

    Panel1 = new TPanel(client, "Panel1", ButtonFace(), 1);
    Place(*Panel1, kPreviewPanelGeometry);
    Image1 = new TImage(Panel1, "Image1");
    Place(*Image1, {1, 1, kPreviewSize, kPreviewSize});
    sharp_ = new SharpPictures(*this, *Im2, *Image1, *Image2);

    Cursor = new JunctionCursor(client);
    CreatePauseCovers(client);

    TCzas = new RoundClockTimer(this, "TCzas");
    connect(TCzas, &QTimer::timeout, this, [this] { Guarded([this] { game_.Controller().ClockTicked(); }); });
    game_.AttachRoundClock(TCzas);
}

void TForm1::CreateJunctionButtons(QWidget* client)
{
    for (int n = 1; n <= kJunctionCount; ++n) {
        const CellPos corner = JunctionCorner(n);
        auto* button = new JunctionButton(client, QStringLiteral("P%1").arg(n), QColor::fromRgb(kJunctionYellow));
        Place(*button, {kFirstJunctionButton + kCellPitch * (corner.Col - 1),
                        kFirstJunctionButton + kCellPitch * (corner.Row - 1), kJunctionButtonSize, kJunctionButtonSize});
        button->setFocusPolicy(Qt::TabFocus);
        // A right click turns the junction back; it opens no context menu anywhere.
        button->setContextMenuPolicy(Qt::PreventContextMenu);
        auto turn = [this, n](Direction way) {
            Submit(Command::Turn, [this, n, way] {
                ShowCursor(false);
                game_.Controller().JunctionClick(n, way);
            });
        };
        connect(button, &TPanel::clicked, this, [turn] { turn(Direction::Clockwise); });
        connect(button, &TPanel::rightClicked, this, [turn] { turn(Direction::CounterClockwise); });
    }
}

void TForm1::CreatePauseCovers(QWidget* client)
{
    const QColor colour = QColor::fromRgb(kWindowColour);
    PauseCover = new CoverPanel(client, "PauseCover", colour);
    Place(*PauseCover, kBoardViewGeometry);
    SetLayoutFont(*PauseCover, ObrotkiFont(kCharacterHeight, true));
    PreviewCover = new CoverPanel(client, "PreviewCover", colour);
    Place(*PreviewCover, kPreviewPanelGeometry);
}

void TForm1::EnsureRoundPanels()
{
    if (PanelRunda)
        return;
    CreateRoundPanels(centralWidget());
    RetranslateRoundPanels();
    AnnounceCreated(PanelRunda);
    AnnounceCreated(GraczPanel);
}

void TForm1::CreateRoundPanels(QWidget* client)
{
    PanelRunda = new TPanel(client, "PanelRunda", ButtonFace(), 2);
    Place(*PanelRunda, {472, 160, 145, 52});
    PanelRunda->hide();
    Label4 = MakeLabel(PanelRunda, "Label4", {21, 12, 52, kLabelHeight}, QString());
    LNrPlanszy = MakeLabel(PanelRunda, "LNrPlanszy", {90, 12, 15, kLabelHeight}, QStringLiteral("99"), true, kNavy);
    Label2 = MakeLabel(PanelRunda, "Label2", {21, 28, 43, kLabelHeight}, QString());
    CzasRundy = MakeLabel(PanelRunda, "CzasRundy", {87, 28, 26, kLabelHeight}, QStringLiteral("124 s"), false, kRed);

    GraczPanel = new TPanel(client, "GraczPanel", ButtonFace(), 2);
    Place(*GraczPanel, {472, 216, 145, 52});
    GraczPanel->hide();
    Label1 = MakeLabel(GraczPanel, "Label1", {8, 12, 33, kLabelHeight}, QString());
    ImGracza = MakeLabel(GraczPanel, "ImGracza", {43, 12, 97, kLabelHeight}, QString(), true, kNavy);
    Label3 = MakeLabel(GraczPanel, "Label3", {9, 28, 65, kLabelHeight}, QString());
    CzasGry = MakeLabel(GraczPanel, "CzasGry", {79, 28, 26, kLabelHeight}, QStringLiteral("124 s"), false, kRed);
    // The width each label was laid out with at 100 %; it grows to a longer text.
    for (const auto& [label, width] : {std::pair{Label4, 52}, {Label2, 43}, {Label3, 65}})
        label->setProperty("layoutWidth", width);
    // Each caption labels its value for assistive technology, so "Plansza nr:" is read with the
    // board's number; a value label announces each new text itself.
    Label4->setBuddy(LNrPlanszy);
    Label2->setBuddy(CzasRundy);
    Label1->setBuddy(ImGracza);
    Label3->setBuddy(CzasGry);
    // They lie where the layout puts them: beneath the cursor, the pause covers and the name panel.
    PanelRunda->stackUnder(Cursor);
    GraczPanel->stackUnder(Cursor);
}

void TForm1::CreateNamePanel(QWidget* client)
{
    PanelDane = new TPanel(client, "PanelDane", ButtonFace(), 1);
    PlaceNamePanel(169);
    PanelDane->hide();
    NapisPanel = MakeLabel(PanelDane, "NapisPanel", {16, 8, 121, kLabelHeight}, QStringLiteral("NapisPanel"));
    NapisPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ClrBevel4 = new TClrBevel(PanelDane, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, QColor::fromRgb(kFrameGreen));
    ClrBevel4->setObjectName("ClrBevel4");
    Place(*ClrBevel4, {1, 1, 151, 167});

    ListaGraczy = new QListWidget(PanelDane);
    ListaGraczy->setObjectName("ListaGraczy");
    Place(*ListaGraczy, {8, 32, 129, 129});
    ListaGraczy->setUniformItemSizes(true);
    ListaGraczy->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaGraczy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(ListaGraczy, &QListWidget::itemSelectionChanged, this,
            [this] { SubmitFromNamePanel(&TForm1::ListaGraczyClick); });

    EImie = new QLineEdit(PanelDane);
    EImie->setObjectName("EImie");
    Place(*EImie, {16, 32, 121, 21});
    EImie->setMaxLength(kMaxNameLength);
    EImie->setValidator(new NameValidator(EImie));
    // Return and Enter in the field confirm the name: see NameFieldKeyPress.

    Wczytaj = new QPushButton(PanelDane);
    Wczytaj->setObjectName("Wczytaj");
    Place(*Wczytaj, {24, 64, 97, 25});
    Wczytaj->setDefault(true);
    connect(Wczytaj, &QPushButton::clicked, this, [this] { SubmitFromNamePanel(&TForm1::WczytajClick); });

    setTabOrder(ListaGraczy, EImie);
    setTabOrder(EImie, Wczytaj);
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    auto command = [this](QAction* action, const char* name, Command kind, void (TForm1::*handler)()) {
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, kind, handler] { Submit(kind, [this, handler] { (this->*handler)(); }); });
        menuCommands_.emplace_back(action, kind);
        return action;
    };

    Nowagra1 = MainMenu1->addMenu(QString());
    Nowagra1->setObjectName("Nowagra1");
    Nowagra2 = command(Nowagra1->addAction(QString()), "Nowagra2", Command::Window, &TForm1::Nowagra2Click);
    Nowagra2->setShortcut(Qt::Key_F2);
    Kontynuacja1 = command(Nowagra1->addAction(QString()), "Kontynuacja1", Command::Window, &TForm1::Kontynuacja1Click);
    Kontynuacja1->setShortcut(Qt::Key_F3);
    Wylosujplansz1 =
        command(Nowagra1->addAction(QString()), "Wylosujplansz1", Command::StartBoard, &TForm1::Wylosujplansz1Click);
    Wylosujplansz1->setShortcut(Qt::Key_F4);
    Zestawyplansz1 =
        command(Nowagra1->addAction(QString()), "Zestawyplansz1", Command::Window, &TForm1::Zestawyplansz1Click);
    Historia1 = command(Nowagra1->addAction(QString()), "Historia1", Command::Window, &TForm1::Historia1Click);
    Historia1->setShortcut(Qt::Key_F5);
    Edytorplansz1 = command(Nowagra1->addAction(QString()), "Edytorplansz1", Command::Window, &TForm1::Edytorplansz1Click);
    Edytorplansz1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    PlanszaDnia1 = command(Nowagra1->addAction(QString()), "PlanszaDnia1", Command::Window, &TForm1::PlanszaDnia1Click);
    PlanszaDnia1->setShortcut(Qt::Key_F6);
    GrajKod1 = command(Nowagra1->addAction(QString()), "GrajKod1", Command::Window, &TForm1::GrajKod1Click);
    KodPlanszy1 = command(Nowagra1->addAction(QString()), "KodPlanszy1", Command::Window, &TForm1::KodPlanszy1Click);
    KopiujKod1 = command(Nowagra1->addAction(QString()), "KopiujKod1", Command::ShareCode, &TForm1::KopiujKod1Click);
    KopiujKod1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Nowagra1->addSeparator();
    Pauza1 = command(Nowagra1->addAction(QString()), "Pauza1", Command::Pause, &TForm1::Pauza1Click);
    Pauza1->setShortcut(Qt::Key_P);
    Cofnij1 = command(Nowagra1->addAction(QString()), "Cofnij1", Command::TakeBack, &TForm1::Cofnij1Click);
    Cofnij1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Odnowa1 = command(Nowagra1->addAction(QString()), "Odnowa1", Command::Restart, &TForm1::Odnowa1Click);
    Podpowiedz1 = command(Nowagra1->addAction(QString()), "Podpowiedz1", Command::Help, &TForm1::Podpowiedz1Click);
    Podpowiedz1->setShortcut(Qt::Key_H);
    Pokazrozwiazanie1 = command(Nowagra1->addAction(QString()), "Pokazrozwiazanie1", Command::Help,
                                &TForm1::Pokazrozwiazanie1Click);
    Pokazrozwiazanie1->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_H));
    N1 = Nowagra1->addSeparator();
    N1->setObjectName("N1");
    Zamknij1 = command(Nowagra1->addAction(QString()), "Zamknij1", Command::Window, &TForm1::Zamknij1Click);
    Zamknij1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The second shortcut of a new game, beside F2; menus show the first.
    Nowagra2->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_N)});

    Ustawienia1 = MainMenu1->addMenu(QString());
    Ustawienia1->setObjectName("Ustawienia1");
    Zdwikiem1 = command(Ustawienia1->addAction(QString()), "Zdwikiem1", Command::Window, &TForm1::Zdwikiem1Click);
    Zdwikiem1->setCheckable(true);
    Zdwikiem1->setChecked(game_.State().settings.SoundOn);
    Znakikolorow1 =
        command(Ustawienia1->addAction(QString()), "Znakikolorow1", Command::Window, &TForm1::Znakikolorow1Click);
    Znakikolorow1->setCheckable(true);
    Znakikolorow1->setChecked(game_.State().settings.ColourMarks);
    Pokazpar1 = command(Ustawienia1->addAction(QString()), "Pokazpar1", Command::Window, &TForm1::Pokazpar1Click);
    Pokazpar1->setCheckable(true);
    Pokazpar1->setChecked(game_.State().settings.ShowPar);
    CreateLanguageMenu();
    CreateSizeMenu();
    Pauzapoprzejsciu1 = command(Ustawienia1->addAction(QString()), "Pauzapoprzejsciu1", Command::Window,
                                &TForm1::Pauzapoprzejsciu1Click);
    Pauzapoprzejsciu1->setCheckable(true);
    Pauzapoprzejsciu1->setChecked(game_.State().settings.PauseWhenAway);

    Statystyka1 = command(MainMenu1->addAction(QString()), "Statystyka1", Command::Window, &TForm1::Statystyka1Click);
    Oprogramie1 = command(MainMenu1->addAction(QString()), "Oprogramie1", Command::Window, &TForm1::Oprogramie1Click);
    Oprogramie1->setShortcut(Qt::Key_F1);
}

void TForm1::CreateLanguageMenu()
{
    Jezyk1 = Ustawienia1->addMenu(QString());
    Jezyk1->setObjectName("Jezyk1");
    auto* group = new QActionGroup(this);
    // Each language is named in its own words, whatever the language of the rest.
    const auto add = [&](const QString& text, const char* name, Language language) {
        QAction* action = Jezyk1->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, language] { Submit(Command::Window, [this, language] { ChooseLanguage(language); }); });
        menuCommands_.emplace_back(action, Command::Window);
        return action;
    };
    Polski1 = add(QStringLiteral("&Polski"), "Polski1", Language::Polish);
    English1 = add(QStringLiteral("&English"), "English1", Language::English);
}

void TForm1::CreateSizeMenu()
{
    Rozmiar1 = Ustawienia1->addMenu(QString());
    Rozmiar1->setObjectName("Rozmiar1");
    auto* group = new QActionGroup(this);
    const auto add = [&](const char* name, SizeSetting setting) {
        QAction* action = Rozmiar1->addAction(QString());
        action->setObjectName(name);
        action->setCheckable(true);
        action->setData(SizeCode(setting));
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, setting] { Submit(Command::Window, [this, setting] { ChooseSize(setting); }); });
        menuCommands_.emplace_back(action, Command::Window);
        return action;
    };
    Rozmiar100 = add("Rozmiar100", SizeSetting::Percent100);
    Rozmiar150 = add("Rozmiar150", SizeSetting::Percent150);
    Rozmiar200 = add("Rozmiar200", SizeSetting::Percent200);
    Dopasuj1 = add("Dopasuj1", SizeSetting::FitScreen);
}

void TForm1::RetranslateUi()
{
    setWindowTitle(tr("Obrotki 1.0"));
    Im2->setAccessibleName(tr("Plansza"));
    Im2->setAccessibleDescription(tr("Plansza 11 na 11 pól z kolorowymi obrotkami; żółte przyciski obracają bloki 2 na 2 pola"));
    Image1->setAccessibleName(tr("Wzór"));
    Image1->setAccessibleDescription(tr("Miniatura planszy, którą trzeba ułożyć"));
    for (int n = 1; n <= kJunctionCount; ++n) {
        const CellPos corner = JunctionCorner(n);
        if (auto* button = findChild<TPanel*>(QStringLiteral("P%1").arg(n)))
            button->setAccessibleName(tr("Obrót %1, wiersz %2, kolumna %3").arg(n).arg(corner.Row).arg(corner.Col));
    }
    PauseCover->SetText(tr("Pauza — naciśnij P, aby grać dalej"));
    RetranslateRoundPanels();
    RetranslateNamePanel();

    Nowagra1->setTitle(tr("&Gra"));
    Nowagra2->setText(tr("&Nowa gra"));
    Kontynuacja1->setText(tr("&Kontynuacja"));
    Wylosujplansz1->setText(tr("&Wylosuj planszę"));
    Zestawyplansz1->setText(tr("&Zestawy plansz…"));
    Historia1->setText(tr("&Historia"));
    Edytorplansz1->setText(tr("&Edytor plansz"));
    PlanszaDnia1->setText(tr("P&lansza dnia"));
    GrajKod1->setText(tr("&Graj kod…"));
    KodPlanszy1->setText(tr("Kod pl&anszy…"));
    KopiujKod1->setText(tr("Kop&iuj kod planszy"));
    Pauza1->setText(tr("&Pauza"));
    Cofnij1->setText(tr("&Cofnij"));
    Odnowa1->setText(tr("&Od nowa"));
    Podpowiedz1->setText(tr("Po&dpowiedź"));
    Pokazrozwiazanie1->setText(tr("Pokaż &rozwiązanie"));
    Zamknij1->setText(tr("Zamknij"));
    Ustawienia1->setTitle(tr("&Ustawienia"));
    Zdwikiem1->setText(tr("Z &dźwiękiem"));
    Znakikolorow1->setText(tr("&Znaki kolorów"));
    Pokazpar1->setText(tr("Pokaż p&ar"));
    Jezyk1->setTitle(tr("&Język"));
    (CurrentLanguage() == Language::English ? English1 : Polski1)->setChecked(true);
    Rozmiar1->setTitle(tr("&Rozmiar"));
    Rozmiar100->setText(tr("100 %"));
    Rozmiar150->setText(tr("150 %"));
    Rozmiar200->setText(tr("200 %"));
    Dopasuj1->setText(tr("Dopasuj do ekranu"));
    Pauzapoprzejsciu1->setText(tr("Pauza po przejściu do &innego okna"));
    Statystyka1->setText(tr("&Statystyka"));
    Oprogramie1->setText(tr("&Pomoc"));
}

void TForm1::RetranslateRoundPanels()
{
    if (!PanelRunda)
        return;
    Label4->setText(tr("Plansza nr:"));
    Label2->setText(tr("Czas gry:"));
    Label1->setText(tr("Gracz:"));
    Label3->setText(tr("Czas ogółem:"));
    FitCaptions();
    if (PanelPar) {
        SetAutoSizedText(LabelPar, tr("Ruchy / par:"));
        ShowPar();
    }
    ShowHelped();
}

// Labels sized to their text grow when the face at hand is wider than the one measured.
void TForm1::FitCaptions()
{
    for (QLabel* label : {Label4, Label2, Label3})
        label->resize(std::max(LayoutLength(*this, label->property("layoutWidth").toInt()), label->sizeHint().width()),
                      LayoutLength(*this, kLabelHeight));
}

void TForm1::RetranslateNamePanel()
{
    if (!PanelDane)
        return;
    if (namePrompt_)
        NapisPanel->setText(tr(namePrompt_));
    Wczytaj->setText(tr("Zatwierdź"));
}

void TForm1::ChooseLanguage(Language language)
{
    game_.SetLanguage(LanguageCode(language));
    ApplyLanguage(language);
}

void TForm1::ChooseSize(SizeSetting setting)
{
    game_.SetSize(SizeCode(setting));
    ShowAtSize(setting);
    WriteTestEvent(QStringLiteral("size ") + SizeCode(setting));
}

void TForm1::ShowAtSize(SizeSetting setting)
{
    size_ = setting;
    for (QAction* action : {Rozmiar100, Rozmiar150, Rozmiar200, Dopasuj1})
        action->setChecked(action->data().toString() == SizeCode(setting));
    SetLayoutScale(*this, setting == SizeSetting::FitScreen ? ScaleFittingTheScreen() : ScaleOf(setting));
}

double TForm1::ScaleFittingTheScreen() const
{
    const QScreen* screen = this->screen();
    if (!screen)
        return 1;
    // The menu bar's text scales with the layout; the window manager's frame does not.
    const int menuBar = qCeil(MainMenu1->sizeHint().height() / LayoutScale(*this));
    const QSize frame = frameGeometry().size() - geometry().size();
    return FittingScale(kClientSize + QSize(0, menuBar), screen->availableGeometry().size() - frame);
}

void TForm1::FitToClientArea()
{
    setFixedSize(centralWidget()->width(), centralWidget()->height() + MainMenu1->sizeHint().height());
}

void TForm1::PlaceNamePanel(int height) { Place(*PanelDane, {144, 0, 153, height}); }

void TForm1::LayoutScaleChanged()
{
    FitToClientArea();
    if (PanelRunda)
        FitCaptions();
    for (QLabel* label : {LNrPlanszy, CzasRundy, CzasGry, LabelPar, WartoscPar})
        if (label)
            FitToText(label);
    if (ListaGraczy) {
        for (int row = 0; row < ListaGraczy->count(); ++row)
            ListaGraczy->item(row)->setSizeHint(
                QSize(ListaGraczy->viewport()->width(), LayoutLength(*this, kListRowHeight)));
    }
    sharp_->Redraw();
    SizeHistoryWindow();
}

void TForm1::SizeHistoryWindow()
{
    const double scale = LayoutScale(*this);
    if (!history_ || scale == historyScale_)
        return;
    history_->resize(history_->size() * (scale / historyScale_));
    historyScale_ = scale;
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    sharp_->WatchScreen();
    connect(windowHandle(), &QWindow::screenChanged, this, [this] {
        if (size_ == SizeSetting::FitScreen)
            Guarded([this] { ShowAtSize(size_); });
    });
    CentreOnScreen();
    Guarded([this] { formShow(); });
}

void TForm1::CentreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TForm1::formShow()
{
    FindJunctionButtons();
    if (!LoadPainter() || game_.Controller().Start() == StartOutcome::NoBoardFile)
        ReportMissingData();
}

void TForm1::FindJunctionButtons()
{
    for (int n = 1; n <= kJunctionCount; ++n)
        JunctionButtons[n] = findChild<TPanel*>(QStringLiteral("P%1").arg(n));
}

bool TForm1::LoadPainter()
{
    try {
        painter_ = std::make_unique<BoardPainter>(LoadSpriteSheet());
        painter_->SetColourMarks(game_.State().settings.ColourMarks);
        return true;
    } catch (...) {
        return false;
    }
}

// The program cannot run: the player is told so, and the program ends once the message is closed.
void TForm1::ReportMissingData()
{
    QMessageBox* box = OpenMessageBox(this, tr("Błąd!"), tr("Brak plików z danymi. Program nie może działać!"),
                                      QStringLiteral("StartupError"));
    connect(box, &QMessageBox::finished, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (editor_ && editor_->HasUnsavedChanges()) {
        event->ignore();
        Zamknij1Click();
        return;
    }
    painter_.reset();
    QMainWindow::closeEvent(event);
}

void TForm1::Nowagra2Click()
{
    NamePanel().hide();
    ListaGraczy->hide();
    PlaceNamePanel(kNamePanelHeight);
    EImie->show();
    Wczytaj->show();
    namePrompt_ = QT_TR_NOOP("Wpisz imię");
    NapisPanel->setText(tr(namePrompt_));
    PanelDane->show();
    EImie->setFocus();
}

void TForm1::Kontynuacja1Click()
{
    listedPlayers_ = game_.Controller().ListPlayers();
    NamePanel().hide();
    {
        const QSignalBlocker quiet(ListaGraczy);
        ListaGraczy->clear();
    }
    ListaGraczy->show();
    PlaceNamePanel(kPlayerListHeight);
    EImie->hide();
    Wczytaj->hide();
    namePrompt_ = QT_TR_NOOP("Wybierz z listy");
    NapisPanel->setText(tr(namePrompt_));
    for (const ListedPlayer& player : listedPlayers_) {
        auto* item = new QListWidgetItem(QString::fromStdString(Windows1250ToUtf8(player.windows1250Name)), ListaGraczy);
        item->setSizeHint(QSize(ListaGraczy->viewport()->width(), LayoutLength(*this, kListRowHeight)));
    }
    // No entry is marked and the focus stays where it was: choosing an entry starts its game.
    PanelDane->show();
}

void TForm1::WczytajClick()
{
    // A name the roster's code page cannot hold is no name either.
    const auto name = Utf8ToWindows1250(EImie->text().left(kMaxNameLength).toStdString());
    if (game_.Controller().StartNewGame(name.value_or(std::string())) == StartOutcome::NoName)
        OpenMessageBox(this, tr("Błąd"), tr("Wpisz imię"), QStringLiteral("NameError"));
}

void TForm1::ListaGraczyClick()
{
    const int row = ListaGraczy->currentRow();
    const QList<QListWidgetItem*> selected = ListaGraczy->selectedItems();
    if (selected.isEmpty() || row < 0 || row >= static_cast<int>(listedPlayers_.size()) || selected.front()->text().isEmpty())
        return;
    game_.Controller().ContinueGame(listedPlayers_[static_cast<std::size_t>(row)].slot);
}

void TForm1::Wylosujplansz1Click()
{
    CloseNamePanel();
    game_.Controller().DrawPracticeBoard();
}

void TForm1::PlanszaDnia1Click()
{
    CloseNamePanel();
    daily_->AskForPlayer();
}

void TForm1::GrajKod1Click()
{
    CloseNamePanel();
    codes_->AskForCode();
}

void TForm1::KodPlanszy1Click() { codes_->ShowCode(); }

void TForm1::KopiujKod1Click() { codes_->CopyCode(); }

void TForm1::Statystyka1Click() { StatisticsWindow().Present(); }

void TForm1::Zestawyplansz1Click() { BoardSetsWindow().Present(); }

void TForm1::Oprogramie1Click() { HelpWindow().Present(); }

// The board editor's list lives only as long as the game: the editor asks first while it holds
// boards not saved.
void TForm1::Zamknij1Click()
{
    if (editor_)
        editor_->QuitWhenAllowed([] { QCoreApplication::quit(); });
    else
        QCoreApplication::quit();
}

void TForm1::Zdwikiem1Click()
{
    game_.SetSoundOn(!game_.State().settings.SoundOn);
    Zdwikiem1->setChecked(game_.State().settings.SoundOn);
}

void TForm1::Znakikolorow1Click()
{
    game_.SetColourMarks(!game_.State().settings.ColourMarks);
    Znakikolorow1->setChecked(game_.State().settings.ColourMarks);
    if (!painter_)
        return;
    painter_->SetColourMarks(game_.State().settings.ColourMarks);
    // While the game is paused the board stays hidden; the marks show once it goes on.
    PlayBoardChanged(shownBoard_);
}

void TForm1::Pauza1Click() { game_.Controller().TogglePause(); }

void TForm1::Cofnij1Click() { game_.Controller().UndoTurn(); }

void TForm1::Odnowa1Click() { game_.Controller().RestartBoard(); }

void TForm1::Podpowiedz1Click() { aids_->ShowHint(); }

void TForm1::Pokazrozwiazanie1Click() { aids_->ShowSolution(); }

void TForm1::Pokazpar1Click()
{
    game_.SetShowPar(!game_.State().settings.ShowPar);
    Pokazpar1->setChecked(game_.State().settings.ShowPar);
    ShowPar();
}

void TForm1::Pauzapoprzejsciu1Click()
{
    game_.SetPauseWhenAway(!game_.State().settings.PauseWhenAway);
    Pauzapoprzejsciu1->setChecked(game_.State().settings.PauseWhenAway);
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Guarded([this] { game_.Controller().WindowLeft(); });
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

bool TForm1::FormKeyPress(const QKeyEvent& key)
{
    const KeyPanel panel = !NamePanelOpen()   ? KeyPanel::None
                           : EImie->hasFocus() ? KeyPanel::NameField
                                               : KeyPanel::NamePanel;
    const std::optional<KeyCommand> asked = InterpretKey(key.key(), key.modifiers(), panel);
    if (!asked)
        return false;
    switch (asked->kind) {
    case KeyCommand::Kind::CloseWindows:
        Submit(asked->command, [this] { CloseSecondaryWindows(); });
        break;
    case KeyCommand::Kind::ConfirmName:
        SubmitFromNamePanel(&TForm1::WczytajClick);
        break;
    // A key held through the pause after a new game that finds the name panel opened meanwhile
    // (by a held F2 or F3) is dropped: it would have been the panel's.
    case KeyCommand::Kind::MoveCursor:
        Submit(asked->command, [this, step = asked->step] {
            if (NamePanelOpen())
                return;
            ShowCursor(true);
            game_.Controller().MoveCursor(step);
        });
        break;
    case KeyCommand::Kind::TurnAtCursor:
        Submit(asked->command, [this, way = asked->way] {
            if (NamePanelOpen())
                return;
            ShowCursor(true);
            game_.Controller().CursorClick(way);
        });
        break;
    }
    return true;
}

void TForm1::CloseSecondaryWindows()
{
    if (help_ && help_->isVisible())
        help_->close();
    if (statistics_ && statistics_->isVisible())
        statistics_->close();
    CloseNamePanel();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if ((!keyPress && !shortcutOverride) || !watched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(watched)->window() != this || IsInsideOverlay(static_cast<QWidget*>(watched)))
        return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (keysOfThePhase_.RepeatsFromBefore(key.key(), key.isAutoRepeat(), game_.Controller().HoldsInput())) {
        event->accept(); // an accepted shortcut override keeps a menu shortcut from firing
        return true;
    }
    // The menu bar keeps its own keys for moving between the menus.
    if (watched == MainMenu1 && key.key() != Qt::Key_Escape)
        return false;
    if (shortcutOverride) {
        if (NamePanelOpen() && TypesText(key.text(), key.modifiers()))
            event->accept();
        return false;
    }
    bool swallowed = false;
    Guarded([&] { swallowed = FormKeyPress(key); });
    return swallowed;
}

void TForm1::ShowCursor(bool shown)
{
    cursorShown_ = shown;
    const int junction = game_.State().round.Cursor;
    const bool visible = shown && junction >= 1 && JunctionButtons[junction] && JunctionButtons[junction]->isVisible();
    if (visible) {
        Cursor->Surround(*JunctionButtons[junction]);
        Cursor->raise();
        PauseCover->raise();
        PreviewCover->raise();
        if (PanelDane)
            PanelDane->raise();
    }
    Cursor->setVisible(visible);
}

void TForm1::CursorMoved(int junction)
{
    ShowCursor(cursorShown_);
    // The focus follows the cursor, so that a screen reader names the junction.
    if (cursorShown_ && junction >= 1 && JunctionButtons[junction] && JunctionButtons[junction]->isVisible())
        JunctionButtons[junction]->setFocus(Qt::OtherFocusReason);
}

void TForm1::FitToText(QLabel* label) { label->resize(label->sizeHint().width(), LayoutLength(*this, kLabelHeight)); }

void TForm1::SetAutoSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    FitToText(label);
}

void TForm1::SetNumber(QLabel* label, long value) { SetAutoSizedText(label, QString::number(value)); }

void TForm1::BoardAreaCleared()
{
    BoardPainter::DrawBoardFrame(Im2->Picture());
    sharp_->ClearBoardArea();
    Im2->update();
}

void TForm1::PlayBoardChanged(const TBoard& board)
{
    shownBoard_ = board;
    if (!painter_)
        return;
    // The view shows whatever was painted, also when a bad cell stops the painting.
    struct Refresh {
        QWidget* view;
        ~Refresh() { view->update(); }
    } refresh{Im2};
    sharp_->ShowBoard(board, painter_->ColourMarks());
    painter_->DrawBoard(Im2->Picture(), board);
    ShowPar();
}

void TForm1::TargetChanged(const TBoard& board)
{
    if (Image1->Picture().isNull())
        Image1->SetPicture(MakePreviewPicture());
    struct Refresh {
        QWidget* view;
        ~Refresh() { view->update(); }
    } refresh{Image1};
    sharp_->ShowTarget(board);
    obrotki::DrawPreview(Image1->Picture(), board);
}

void TForm1::ActiveJunctionsChanged(const TActiveJunctions& active)
{
    Cursor->hide();
    for (int n = 1; n <= kJunctionCount; ++n)
        if (JunctionButtons[n])
            JunctionButtons[n]->hide();
    for (int slot = 1; slot <= active.Count; ++slot)
        if (TPanel* button = JunctionButtons[active.Slots[slot]])
            button->show();
}

void TForm1::RoundSecondsChanged(std::optional<int> seconds)
{
    EnsureRoundPanels();
    ShowRoundSeconds(seconds);
}

void TForm1::ShowRoundSeconds(std::optional<int> seconds)
{
    SetAutoSizedText(CzasRundy, seconds ? QString::number(*seconds) : QString());
    ShowHelped();
}

// A board solved with help has no time that means anything: the panel says so in its place.
void TForm1::ShowHelped()
{
    if (CzasRundy && aids_ && aids_->HelpedOnThisBoard())
        SetAutoSizedText(CzasRundy, tr("pomoc"));
}

void TForm1::CreateParPanel(QWidget* client)
{
    PanelPar = new TPanel(client, "PanelPar", ButtonFace(), 2);
    Place(*PanelPar, {472, 272, 145, 30});
    LabelPar = MakeLabel(PanelPar, "LabelPar", {9, 8, 60, kLabelHeight}, QString());
    WartoscPar = MakeLabel(PanelPar, "WartoscPar", {79, 8, 26, kLabelHeight}, QString(), true, kNavy);
    LabelPar->setBuddy(WartoscPar);
    PanelPar->stackUnder(Cursor);
    SetAutoSizedText(LabelPar, tr("Ruchy / par:"));
    AnnounceCreated(PanelPar);
}

// The turns so far against the par: "7 / 9" once the par is proven, "7 / ≤9" while only a
// solution of that length is known, "7 / ?" while the search has not answered.
void TForm1::ShowPar()
{
    const bool wanted = game_.State().settings.ShowPar && PanelRunda && PanelRunda->isVisible();
    if (!wanted) {
        if (PanelPar)
            PanelPar->hide();
        return;
    }
    if (!PanelPar)
        CreateParPanel(centralWidget());
    const std::optional<ScramblePar> par = aids_->Par();
    const QString parText = par ? ParText(*par) : QStringLiteral("?");
    SetAutoSizedText(WartoscPar, QStringLiteral("%1 / %2").arg(game_.State().round.Turns.size()).arg(parText));
    PanelPar->show();
}

void TForm1::PracticeStarted(int boardNo)
{
    BoardNumberChanged(boardNo);
    RoundSecondsChanged(0);
    PanelRunda->show();
    GraczPanel->hide();
    ShowPar();
}

void TForm1::ScoredGameStarted(const std::string& windows1250Name, int boardNo, std::uint16_t totalSeconds)
{
    BoardNumberChanged(boardNo);
    ShowPlayer(windows1250Name, totalSeconds);
    RoundSecondsChanged(0);
    PanelRunda->show();
    ShowPar();
}

void TForm1::ShowPlayer(const std::string& windows1250Name, std::uint16_t totalSeconds)
{
    EnsureRoundPanels();
    CloseNamePanel();
    ImGracza->setText(QString::fromStdString(Windows1250ToUtf8(windows1250Name)));
    SetNumber(CzasGry, totalSeconds);
    GraczPanel->show();
}

void TForm1::BoardNumberChanged(int boardNo)
{
    EnsureRoundPanels();
    // A board tried from the editor has no number in any set.
    if (boardNo == kBoardOfNoSet)
        SetAutoSizedText(LNrPlanszy, QStringLiteral("–"));
    else
        SetNumber(LNrPlanszy, boardNo);
}

void TForm1::TotalSecondsChanged(std::uint16_t totalSeconds)
{
    EnsureRoundPanels();
    SetNumber(CzasGry, totalSeconds);
}

void TForm1::PhaseChanged(Phase phase)
{
    keysOfThePhase_.PhaseBegan();
    EnableCommands(phase);
    const bool paused = phase == Phase::Paused;
    PauseCover->setVisible(paused);
    PreviewCover->setVisible(paused);
    if (paused) {
        PauseCover->raise();
        PreviewCover->raise();
        if (PanelDane)
            PanelDane->raise();
    }
}

void TForm1::GameFinished() { ShowFinishedGame(true); }

void TForm1::FinishedGameResumed(const std::string& windows1250Name, std::uint16_t totalSeconds)
{
    ShowPlayer(windows1250Name, totalSeconds);
    ShowFinishedGame(false);
}

void TForm1::ShowFinishedGame(bool clearRoundTimeOnClose)
{
    TFStat& statistics = StatisticsWindow();
    if (clearRoundTimeOnClose) {
        // The round's time stays on screen until the player has seen the result.
        connect(&statistics, &QDialog::finished, this, [this] { RoundSecondsChanged(std::nullopt); },
                Qt::SingleShotConnection);
    }
    statistics.PresentFinishedGame();
}

} // namespace obrotki
