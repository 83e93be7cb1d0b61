/*
 * Builds a frameless modal help dialog in fixed pixel positions: a green frame, a read-only text
 * and a close button. The constructor makes the controls first and then sets itself as event
 * filter on the dialog and its children, so key presses and clicks on the text come to one place.
 * Each show places the dialog relative to the attached main window and puts the focus on the
 * button. Escape and the button both end in close().
 */
#include "PomocU.h"

#include "ClrBevel.h"
#include "Fonts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace obrotki {

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QRect kMemoGeometry(16, 16, 281, 353);
// Overlaps the memo, which ends at y = 16 + 353 = 369 while the button starts at 360, so the
// button has to be stacked above it.
const QRect kCloseButtonGeometry(224, 360, 75, 17);
// The text starts close to the memo's edge, as in a plain multi-line edit control.
constexpr int kMemoTextMargin = 1;

// Kept as UTF-8 for HelpLines; an empty entry becomes a blank line in the memo.
const char* const kHelpText[] = {
    "     *** OBROTKI 1.0*** ",
    "* Celem gracza jest ułożyć kolorowe obrotki zgodnie ze",
    "wzorem przedstawionym na miniaturce.",
    "* Przed tobą 100 plansz, a łączny czas ich ułożenia",
    "decyduje o pozycji w statystyce gry.",
    "* Grę można w dowolnej chwili przerwać - to, co już",
    "osiągnąłeś zostanie zapamiętane.",
    "Jak grać:",
    "1. Wybierz z menu opcję \"Gra\", a z niej jedną z możliwości ",
    "/patrz niżej/.",
    "2. Klikaj w żółte kwadraty, obracając tym samym kolorowe ",
    "obrotki, aż odtworzysz układ planszy jak na",
    "podglądzie.",
    "",
    "Menu \"GRA\"",
    "Nowa gra - tutaj zmierzaj, gdy chcesz rozpocząć po raz",
    "pierwszy grę. Podaj swoje imię i rozpocznij od pierwszej",
    "rundy, by uwiecznić się w statystyce.",
    "",
    "Kontynuacja - tu możesz wybrać swe imię z listy, by",
    "kontynuować przerwaną wcześniej grę.",
    "",
    "Wylosuj planszę - jeśli chcesz poćwiczyć bez",
    "zobowiązań, to zmierzaj tutaj.",
    "",
    "",
};

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Pomoc")); // never seen: the window has no title bar
    setFixedSize(kClientWidth, kClientHeight);
    setFont(ObrotkiFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);

    // The order sets the stacking: a later sibling lies on top, so the close button covers the
    // memo where they overlap.
    CreateBevel();
    CreateMemo();
    CreateCloseButton();
    setTabOrder(Memo1, ClB);

    // Has to follow the creation of the controls: findChildren sees just the widgets that exist
    // now, the memo's viewport among them, and eventFilter reads Memo1.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TForm2::CreateBevel()
{
    ClrBevel1 = new TClrBevel(this, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, kGreen);
    ClrBevel1->setObjectName("ClrBevel1");
    ClrBevel1->setGeometry(0, 0, kClientWidth, kClientHeight);
    ClrBevel1->lower();
}

void TForm2::CreateMemo()
{
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(kMemoGeometry);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no scroll bars nothing shows that text runs past the edge, so longer help needs a
    // larger memo.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Base, palette().color(QPalette::Button));
    colours.setColor(QPalette::Text, kGreen);
    Memo1->setPalette(colours);
    Memo1->document()->setDocumentMargin(kMemoTextMargin);
    Memo1->setPlainText(HelpLines().join('\n'));
}

void TForm2::CreateCloseButton()
{
    ClB = new QPushButton(QStringLiteral("Zamknij"), this);
    ClB->setObjectName("ClB");
    ClB->setGeometry(kCloseButtonGeometry);
    connect(ClB, &QPushButton::clicked, this, &TForm2::ClBClick);
}

QStringList TForm2::HelpLines()
{
    QStringList lines;
    for (const char* line : kHelpText)
        lines << QString::fromUtf8(line);
    return lines;
}

void TForm2::Attach(QWidget* mainWindow)
{
    mainWindow_ = mainWindow;
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TForm2::FormShow()
{
    // Without an attached main window the position is left as it is.
    if (mainWindow_)
        move(mainWindow_->frameGeometry().topLeft() + kOffsetFromMainWindow);
    ClB->setFocus();
}

void TForm2::ClBClick()
{
    close();
}

void TForm2::Memo1Click()
{
    ClB->setFocus();
}

bool TForm2::FormKeyPress(int key)
{
    // False lets other keys go on to their control; Escape is swallowed even when the dialog is
    // hidden.
    if (key != Qt::Key_Escape)
        return false;
    if (isVisible())
        close();
    return true;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
    // The viewport, not the memo itself, receives the mouse events; the release still reaches it
    // after the focus has moved to the button.
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Memo1Click();
    return QDialog::eventFilter(watched, event);
}

} // namespace obrotki
