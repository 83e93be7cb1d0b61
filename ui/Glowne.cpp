/*
 * Builds the main window and acts as the view of the round controller. Clicks, menu commands and
 * timer ticks pass through Guarded to the controller, the roster or a form method, and the
 * controller answers through the RoundView methods that draw boards, set labels and play sounds.
 * Window and controller share state_, boards_ and roster_. The constructor makes the controls
 * before the controller; the first show then loads boards, sprites and players and starts the
 * demonstration. Board drawing depends on painter_, which exists from a successful load until the
 * window closes.
 */
#include "Glowne.h"

#include "ClrBevel.h"
#include "ErrorReport.h"
#include "Fonts.h"
#include "Names.h"
#include "PomocU.h"
#include "Preview.h"
#include "StatU.h"
#include "WavePlayer.h"
#include "Waits.h"
#include "Widgets.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValidator>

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
constexpr int kNamePanelHeight = 100;
constexpr int kPlayerListHeight = 170;
constexpr int kListRowHeight = 16;
constexpr int kRoundTimerMs = 1000;

const char* const kBrakPlikow = "Brak plików z danymi. Program nie może działać!";

QString SoundResource(Sound sound)
{
    // Without a default a compiler can warn about a sound that has no case; a value outside the
    // enum gives an empty name.
    switch (sound) {
    case Sound::Ruch: return QStringLiteral(":/sounds/Ruch.wav");
    case Sound::Final: return QStringLiteral(":/sounds/Final.wav");
    case Sound::Koniec: return QStringLiteral(":/sounds/Koniec.wav");
    }
    return {};
}

// The palette is read at each call, so a panel gets the button colour in force when it is created.
QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }

// Accepts only text whose every character can be stored in a player's name.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Invalid makes the line edit refuse the change. A character outside the basic plane
        // arrives as two surrogates and is turned down here. Empty text passes, so WczytajClick
        // has to check for it.
        for (const QChar ch : input)
            if (ch.isSurrogate() || !IsWindows1250Storable(ch.unicode()))
                return Invalid;
        return Acceptable;
    }
};

QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                  bool bold = false, QRgb colour = 0)
{
    auto* label = new FontLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(ObrotkiFont(11, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Colour 0 means "keep the inherited text colour". Opaque black can still be asked for, as
    // 0xFF000000.
    if (colour != 0) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
        label->setPalette(palette);
    }
    return label;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), boards_(std::make_unique<BoardSet>()), wavePlayer_(std::make_unique<WavePlayer>())
{
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Obrotki 1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/Obrotki.ico")));
    // With CustomizeWindowHint only the listed parts of the title bar are requested, so there is
    // no maximise button on this window of fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ObrotkiFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kWindowColour));
    setPalette(palette);

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    client->setFixedSize(kClientSize);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    CreateControls(client);
    CreateMenu();
    // The menu bar takes its height from the window, so it is added to the client height.
    // CreateMenu has to run first, as it sets MainMenu1.
    setFixedSize(kClientSize.width(), kClientSize.height() + MainMenu1->sizeHint().height());

    RoundView& view = *this;
    controller_ = std::make_unique<RoundController>(state_, *boards_, view, roster_, random_);
    // A filter on the application sees the events of every object in its thread; eventFilter
    // narrows them down. It goes in last because FormKeyPress uses the controls made above.
    QApplication::instance()->installEventFilter(this);
}

// The filter is removed before the members are destroyed, so no event reaches eventFilter while
// the window is being taken apart.
TForm1::~TForm1() { QApplication::instance()->removeEventFilter(this); }

void TForm1::AttachWindows(TFStat* statistics, TForm2* help)
{
    // Either pointer may be null: each use of them in this class tests for it first.
    FStat = statistics;
    Form2 = help;
}

void TForm1::CreateControls(QWidget* client)
{
    const QColor green = QColor::fromRgb(kFrameGreen);
    // Siblings created later lie on top, so the bevels come first and the pictures and panels
    // cover their interiors.
    ClrBevel3 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, green);
    ClrBevel3->setObjectName("ClrBevel3");
    ClrBevel3->setGeometry(0, 0, 632, 463);
    ClrBevel2 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Lowered, green);
    ClrBevel2->setObjectName("ClrBevel2");
    ClrBevel2->setGeometry(470, 5, 147, 148);
    ClrBevel1 = new TClrBevel(client, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, green);
    ClrBevel1->setObjectName("ClrBevel1");
    ClrBevel1->setGeometry(6, 6, 450, 450);

    Im2 = new TImage(client, "Im2");
    Im2->setGeometry(8, 8, kViewSize, kViewSize);
    Im2->SetPicture(MakeBoardPicture());
    Image2 = new TImage(client, "Image2", true);
    Image2->setGeometry(520, 320, 57, 89);
    Image2->SetPicture(QImage(QStringLiteral(":/Ornament.bmp")));

    CreateJunctionButtons(client);

    Panel1 = new TPanel(client, "Panel1", ButtonFace(), 1);
    Panel1->setGeometry(472, 8, 142, 142);
    // Image1 gets no picture yet; DrawPreview makes one when it first draws.
    Image1 = new TImage(Panel1, "Image1");
    Image1->setGeometry(1, 1, kPreviewSize, kPreviewSize);

    CreateRoundPanels(client);
    CreateNamePanel(client);

    TCzas = new QTimer(this);
    TCzas->setObjectName("TCzas");
    TCzas->setInterval(kRoundTimerMs);
    // The timer is only set up here and SetRoundTimer starts it. The handler looks up controller_
    // when it fires, so it can be connected before the controller exists.
    connect(TCzas, &QTimer::timeout, this, [this] { Guarded([this] { controller_->TCzasTimer(); }); });
}

void TForm1::CreateJunctionButtons(QWidget* client)
{
    for (int n = 1; n <= kJunctionCount; ++n) {
        const CellPos corner = JunctionCorner(n);
        // FindJunctionButtons later finds the buttons by these names, so the two patterns must
        // match.
        auto* button = new TPanel(client, QStringLiteral("P%1").arg(n), QColor::fromRgb(kJunctionYellow), 1);
        // Rows and columns count from 1: a corner at column 3, row 1 puts the button at left 83 +
        // 2 * 40 = 163 and top 83.
        button->setGeometry(kFirstJunctionButton + kCellPitch * (corner.Col - 1),
                            kFirstJunctionButton + kCellPitch * (corner.Row - 1), kJunctionButtonSize,
                            kJunctionButtonSize);
        // n is captured by value, since the loop variable is gone by the time a click arrives.
        connect(button, &TPanel::clicked, this, [this, n] { Guarded([this, n] { controller_->JunctionClick(n); }); });
    }
}

void TForm1::CreateRoundPanels(QWidget* client)
{
    PanelRunda = new TPanel(client, "PanelRunda", ButtonFace(), 2);
    PanelRunda->setGeometry(472, 160, 145, 52);
    // Labels sized to their text grow when the face at hand is wider than the one measured.
    auto fitText = [](QLabel* label) { label->resize(std::max(label->width(), label->sizeHint().width()), kLabelHeight); };
    Label4 = MakeLabel(PanelRunda, "Label4", {21, 12, 52, kLabelHeight}, QStringLiteral("Plansza nr:"));
    LNrPlanszy = MakeLabel(PanelRunda, "LNrPlanszy", {90, 12, 15, kLabelHeight}, QStringLiteral("99"), true, kNavy);
    Label2 = MakeLabel(PanelRunda, "Label2", {21, 28, 43, kLabelHeight}, QStringLiteral("Czas gry:"));
    CzasRundy = MakeLabel(PanelRunda, "CzasRundy", {87, 28, 26, kLabelHeight}, QStringLiteral("124 s"), false, kRed);

    GraczPanel = new TPanel(client, "GraczPanel", ButtonFace(), 2);
    GraczPanel->setGeometry(472, 216, 145, 52);
    Label1 = MakeLabel(GraczPanel, "Label1", {8, 12, 33, kLabelHeight}, QStringLiteral("Gracz:"));
    ImGracza = MakeLabel(GraczPanel, "ImGracza", {43, 12, 97, kLabelHeight}, QString(), true, kNavy);
    Label3 = MakeLabel(GraczPanel, "Label3", {9, 28, 65, kLabelHeight}, QStringLiteral("Czas ogółem:"));
    CzasGry = MakeLabel(GraczPanel, "CzasGry", {79, 28, 26, kLabelHeight}, QStringLiteral("124 s"), false, kRed);
    // Only the captions are widened here; the number and time labels are resized by
    // SetAutoSizedText at each change.
    for (QLabel* label : {Label4, Label2, Label3})
        fitText(label);
}

void TForm1::CreateNamePanel(QWidget* client)
{
    PanelDane = new TPanel(client, "PanelDane", ButtonFace(), 1);
    // The panel is made after the board view and so covers part of it when shown. Its height
    // changes with its use: Nowagra2Click and Kontynuacja1Click set it.
    PanelDane->setGeometry(144, 0, 153, 169);
    NapisPanel = MakeLabel(PanelDane, "NapisPanel", {16, 8, 121, kLabelHeight}, QStringLiteral("NapisPanel"));
    NapisPanel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ClrBevel4 = new TClrBevel(PanelDane, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, QColor::fromRgb(kFrameGreen));
    ClrBevel4->setObjectName("ClrBevel4");
    ClrBevel4->setGeometry(1, 1, 151, 167);

    ListaGraczy = new QListWidget(PanelDane);
    ListaGraczy->setObjectName("ListaGraczy");
    ListaGraczy->setGeometry(8, 32, 129, 129);
    ListaGraczy->setUniformItemSizes(true);
    ListaGraczy->setSelectionMode(QAbstractItemView::SingleSelection);
    ListaGraczy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Any change of selection picks a player, by keyboard as well as by mouse, so code that alters
    // the list must silence this signal.
    connect(ListaGraczy, &QListWidget::itemSelectionChanged, this,
            [this] { Guarded([this] { ListaGraczyClick(); }); });

    EImie = new QLineEdit(PanelDane);
    EImie->setObjectName("EImie");
    // The field lies over the area of the player list, so only one of the two is shown at a time.
    EImie->setGeometry(16, 32, 121, 21);
    // Windows-1250 uses one byte per character, so for text the validator accepts this also limits
    // the stored bytes.
    EImie->setMaxLength(kMaxNameLength);
    EImie->setValidator(new NameValidator(EImie));
    // Enter is connected on its own because a default button answers it only inside a dialog.
    connect(EImie, &QLineEdit::returnPressed, this, [this] { Guarded([this] { WczytajClick(); }); });

    Wczytaj = new QPushButton(QStringLiteral("Zatwierdź"), PanelDane);
    Wczytaj->setObjectName("Wczytaj");
    Wczytaj->setGeometry(24, 64, 97, 25);
    Wczytaj->setDefault(true);
    connect(Wczytaj, &QPushButton::clicked, this, [this] { Guarded([this] { WczytajClick(); }); });

    setTabOrder(ListaGraczy, EImie);
    setTabOrder(EImie, Wczytaj);
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    // Names an action and runs a form method through Guarded when it is triggered. The action is
    // returned so that the caller can store it and add a shortcut.
    auto command = [this](QAction* action, const char* name, void (TForm1::*handler)()) {
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };

    Nowagra1 = MainMenu1->addMenu(QStringLiteral("&Gra"));
    Nowagra1->setObjectName("Nowagra1");
    Nowagra2 = command(Nowagra1->addAction(QStringLiteral("&Nowa gra")), "Nowagra2", &TForm1::Nowagra2Click);
    Nowagra2->setShortcut(Qt::Key_F2);
    Kontynuacja1 = command(Nowagra1->addAction(QStringLiteral("&Kontynuacja")), "Kontynuacja1", &TForm1::Kontynuacja1Click);
    Kontynuacja1->setShortcut(Qt::Key_F3);
    Wylosujplansz1 = Nowagra1->addAction(QStringLiteral("&Wylosuj planszę"));
    Wylosujplansz1->setObjectName("Wylosujplansz1");
    Wylosujplansz1->setShortcut(Qt::Key_F4);
    // This command calls the controller directly, so it cannot go through the helper, which takes
    // methods of the form.
    connect(Wylosujplansz1, &QAction::triggered, this,
            [this] { Guarded([this] { controller_->Wylosujplansz1Click(); }); });
    N1 = Nowagra1->addSeparator();
    N1->setObjectName("N1");
    Zamknij1 = command(Nowagra1->addAction(QStringLiteral("Zamknij")), "Zamknij1", &TForm1::Zamknij1Click);

    Ustawienia1 = MainMenu1->addMenu(QStringLiteral("&Ustawienia"));
    Ustawienia1->setObjectName("Ustawienia1");
    Zdwikiem1 = command(Ustawienia1->addAction(QStringLiteral("Z &dźwiękiem")), "Zdwikiem1", &TForm1::Zdwikiem1Click);
    Zdwikiem1->setCheckable(true);
    Zdwikiem1->setChecked(true);

    Statystyka1 = command(MainMenu1->addAction(QStringLiteral("&Statystyka")), "Statystyka1", &TForm1::Statystyka1Click);
    Oprogramie1 = command(MainMenu1->addAction(QStringLiteral("&Pomoc")), "Oprogramie1", &TForm1::Oprogramie1Click);
    Oprogramie1->setShortcut(Qt::Key_F1);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Show events can come again, for instance after the window was hidden. The flag is set before
    // formShow, whose message box runs an event loop, so loading cannot start twice.
    if (shown_)
        return;
    shown_ = true;
    CentreOnScreen();
    Guarded([this] { formShow(); });
}

void TForm1::CentreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    // The frame includes the title bar, and move places the frame's corner, so the whole window is
    // centred in the area that taskbars leave free.
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void TForm1::formShow()
{
    // Clicks stay ignored even when the roster below fails and the demonstration is never set up.
    state_.InputLocked = true;
    // InitResources handles its own failures, so the steps below run even without boards or
    // sprites. It also fills JunctionButtons, which ShowJunctionButtons reads, and so comes before
    // the demonstration.
    InitResources();
    roster_.LoadRoster();
    PanelRunda->hide();
    GraczPanel->hide();
    PanelDane->hide();
    controller_->ShowDemonstration();
}

void TForm1::FindJunctionButtons()
{
    for (int n = 1; n <= kJunctionCount; ++n)
        JunctionButtons[n] = findChild<TPanel*>(QStringLiteral("P%1").arg(n));
}

void TForm1::InitResources()
{
    FindJunctionButtons();
    try {
        LoadBoards(*boards_);
        // When either load throws, painter_ stays null and DrawBoard paints nothing.
        painter_ = std::make_unique<BoardPainter>(LoadSpriteSheet());
        state_.RecordPending = false;
    } catch (...) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Błąd!"), QString::fromUtf8(kBrakPlikow), QMessageBox::Ok, this);
        box.setObjectName("StartupError");
        box.exec();
        // The first show can come before the main event loop runs, when a direct quit would have
        // no effect. The queued call waits until the loop handles it.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Without the painter, a DrawBoard call that still arrives after closing returns at once.
    painter_.reset();
    QMainWindow::closeEvent(event);
}

void TForm1::Nowagra2Click()
{
    // The panel is hidden while its contents change, so no half-arranged state shows. The new
    // height of 100 takes in the button, which ends at 64 + 25 = 89.
    PanelDane->hide();
    ListaGraczy->hide();
    PanelDane->resize(PanelDane->width(), kNamePanelHeight);
    EImie->show();
    Wczytaj->show();
    NapisPanel->setText(QStringLiteral("Wpisz imię"));
    PanelDane->show();
    // Focus is set last, because a hidden field cannot take it.
    EImie->setFocus();
}

void TForm1::Kontynuacja1Click()
{
    PanelDane->hide();
    {
        // Clearing a list with a selected row can signal a selection change, which would run
        // ListaGraczyClick and could continue a game.
        const QSignalBlocker quiet(ListaGraczy);
        ListaGraczy->clear();
    }
    ListaGraczy->show();
    PanelDane->resize(PanelDane->width(), kPlayerListHeight);
    EImie->hide();
    Wczytaj->hide();
    NapisPanel->setText(QStringLiteral("Wybierz z listy"));
    // Row numbers index this copy of the slots: with slots 2 and 5 listed, row 1 means slot 5. It
    // is renewed together with the rows, so the two stay in step.
    listedSlots_ = roster_.ListedSlots();
    for (int slot : listedSlots_) {
        // Names are kept in Windows-1250 and converted for display. Giving the list as parent
        // appends the item and hands over its ownership.
        auto* item = new QListWidgetItem(QString::fromStdString(Windows1250ToUtf8(roster_.Name(slot))), ListaGraczy);
        item->setSizeHint(QSize(ListaGraczy->viewport()->width(), kListRowHeight));
    }
    PanelDane->show();
}

void TForm1::WczytajClick()
{
    const QString typed = EImie->text();
    const auto name = Utf8ToWindows1250(typed.left(kMaxNameLength).toStdString());
    // An empty field and a name that cannot be converted get the same message, and the panel stays
    // open for another try.
    if (typed.isEmpty() || !name) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Błąd"), QStringLiteral("Wpisz imię"), QMessageBox::Ok, this);
        box.setObjectName("NameError");
        box.exec();
        return;
    }
    // The player is entered first because the controller needs the slot; if that throws, no game
    // starts.
    const int slot = roster_.AddPlayer(*name, random_);
    controller_->StartNewGame(*name, slot);
}

void TForm1::ListaGraczyClick()
{
    const int row = ListaGraczy->currentRow();
    const QList<QListWidgetItem*> selected = ListaGraczy->selectedItems();
    // The signal also comes when a row is deselected, and the current row is -1 when there is
    // none, so both are checked before the slot is looked up.
    if (selected.isEmpty() || row < 0 || row >= static_cast<int>(listedSlots_.size()) || selected.front()->text().isEmpty())
        return;
    const int slot = listedSlots_[static_cast<std::size_t>(row)];
    controller_->ContinueGame(roster_.Name(slot), slot, roster_.LastBoard(slot), roster_.Seconds(slot));
}

void TForm1::Statystyka1Click()
{
    if (FStat)
        FStat->exec();
}

void TForm1::Oprogramie1Click()
{
    if (Form2)
        Form2->exec();
}

void TForm1::Zamknij1Click() { QCoreApplication::quit(); }

void TForm1::Zdwikiem1Click()
{
    state_.SoundOn = !state_.SoundOn;
    // A click has already toggled the check mark; setting it from the state keeps the two equal.
    // setChecked does not emit triggered, so this handler is not called again.
    Zdwikiem1->setChecked(state_.SoundOn);
}

bool TForm1::FormKeyPress(int key)
{
    if (key != Qt::Key_Escape)
        return false;
    if (Form2 && Form2->isVisible())
        Form2->close();
    if (FStat && FStat->isVisible())
        FStat->close();
    if (PanelDane->isVisible())
        PanelDane->hide();
    // Escape counts as handled even when nothing was open, so the focused control never receives
    // it.
    return true;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // A key press is also delivered to the native window object before the widget. Passing over
    // objects that are not widgets avoids handling it twice and makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Keys pressed in other windows, such as message boxes, are left to those windows.
    if (static_cast<QWidget*>(watched)->window() != this)
        return false;
    return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
}

void TForm1::SetAutoSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    // The label shrinks as well as grows, so going from "124 s" to "5 s" leaves no spare width.
    label->resize(label->sizeHint().width(), kLabelHeight);
}

void TForm1::DrawBoardFrame()
{
    // The frame needs no sprites, so it can be drawn without painter_.
    BoardPainter::DrawBoardFrame(Im2->Picture());
    Im2->update();
}

void TForm1::DrawBoard(const TBoard& board)
{
    // There is no painter before loading, after a failed load or once the window has closed.
    if (!painter_)
        return;
    // The view shows whatever was painted, also when a bad cell stops the painting.
    struct Refresh {
        QWidget* view;
        ~Refresh() { view->update(); }
    } refresh{Im2};
    painter_->DrawBoard(Im2->Picture(), board);
}

void TForm1::DrawPreview(const TBoard& board)
{
    if (Image1->Picture().isNull())
        Image1->SetPicture(MakePreviewPicture());
    struct Refresh {
        QWidget* view;
        ~Refresh() { view->update(); }
    } refresh{Image1};
    // The old sharp picture goes first, so it cannot remain over the new board if the drawing
    // below throws.
    Image1->SetSharpPicture(QImage());
    obrotki::DrawPreview(Image1->Picture(), board);
    const qreal ratio = Image1->devicePixelRatioF();
    // At a ratio of 1 the plain picture is enough; at 1.5, say, a second one is rendered for the
    // denser pixels.
    if (!qFuzzyCompare(ratio, 1.0))
        Image1->SetSharpPicture(RenderPreview(board, ratio));
}

void TForm1::ShowJunctionButtons(const TActiveJunctions& active)
{
    // All buttons are hidden first, so those of the previous board do not linger. With Count 2 and
    // slots 3 and 7, only P3 and P7 end up visible.
    for (int n = 1; n <= kJunctionCount; ++n)
        if (JunctionButtons[n])
            JunctionButtons[n]->hide();
    // Slots is read from index 1 to Count, and each entry must be a button number from 1 to
    // kJunctionCount.
    for (int slot = 1; slot <= active.Count; ++slot)
        if (TPanel* button = JunctionButtons[active.Slots[slot]])
            button->show();
}

void TForm1::SetLabel(RoundLabel label, const std::string& text)
{
    // Any label other than the first two falls through to CzasGry, so a new RoundLabel value needs
    // its own branch here.
    QLabel* target = label == RoundLabel::LNrPlanszy ? LNrPlanszy : label == RoundLabel::CzasRundy ? CzasRundy : CzasGry;
    SetAutoSizedText(target, QString::fromStdString(text));
}

void TForm1::SetPlayerName(const std::string& windows1250Name)
{
    // This label keeps its fixed width of 97 pixels, so a wider name does not push beyond the
    // panel.
    ImGracza->setText(QString::fromStdString(Windows1250ToUtf8(windows1250Name)));
}

void TForm1::SetPanelVisible(GamePanel panel, bool visible)
{
    TPanel* target = panel == GamePanel::PanelDane ? PanelDane : panel == GamePanel::PanelRunda ? PanelRunda : GraczPanel;
    target->setVisible(visible);
}

void TForm1::SetRoundTimer(bool on)
{
    // Starting a running QTimer begins its interval anew, so a repeated "on" is ignored to keep
    // the next tick on time.
    if (!on)
        TCzas->stop();
    else if (!TCzas->isActive())
        TCzas->start();
}

void TForm1::PlayWave(Sound sound, PlayMode mode)
{
    // In Sync mode the call returns only after the duration reported by Play, with input dropped
    // meanwhile; otherwise the sound plays on while the caller continues.
    const int duration = wavePlayer_->Play(SoundResource(sound));
    if (mode == PlayMode::Sync)
        WaitMilliseconds(duration, InputDuringWait::Drop);
}

void TForm1::LetPendingEventsRun() { RunPendingEventsDroppingInput(); }

void TForm1::Wait(int milliseconds, InputDuringWait input) { WaitMilliseconds(milliseconds, input); }

void TForm1::ShowFinishedGame()
{
    if (!FStat)
        return;
    FStat->Label1->setText(QStringLiteral("GRATULACJE"));
    // exec returns when the window is closed, so the controller's next step waits for the player.
    FStat->exec();
}

} // namespace obrotki
