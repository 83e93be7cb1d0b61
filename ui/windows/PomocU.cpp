// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/PomocU.h"

#include "draw/Palette.h"
#include "ui/scale/InPlace.h"
#include "ui/scale/LayoutScale.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StandardKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <utility>

namespace obrotki {

namespace {

const QRect kMemoGeometry(16, 16, 281, 353);
const QRect kCloseButtonGeometry(224, 360, 75, 17);
// The text starts close to the memo's edge, as in a plain multi-line edit control.
constexpr int kMemoTextMargin = 1;

// The lines of the keys a command shares with the platform's own keys, %1 where they are listed.
constexpr const char* kHelpKeysLine = QT_TRANSLATE_NOOP("obrotki::TForm2", "%1 - pomoc (to okno)");
constexpr const char* kUndoKeysLine = QT_TRANSLATE_NOOP("obrotki::TForm2", "%1 - cofnij ruch *");
constexpr const char* kRedoKeysLine = QT_TRANSLATE_NOOP("obrotki::TForm2", "%1 - ponów ruch *");
constexpr const char* kQuitKeysLine = QT_TRANSLATE_NOOP("obrotki::TForm2", "%1 - zamknij grę");

struct KeysLine {
    const char* text;
    StandardCommand command;
};

constexpr KeysLine kKeysLines[] = {{kHelpKeysLine, StandardCommand::Help},
                                   {kUndoKeysLine, StandardCommand::Undo},
                                   {kRedoKeysLine, StandardCommand::Redo},
                                   {kQuitKeysLine, StandardCommand::Quit}};

// The source texts are the Polish lines; HelpLines gives them in the player's language.
const char* const kHelpText[] = {
    QT_TRANSLATE_NOOP("obrotki::TForm2", "     *** OBROTKI 1.0*** "),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "* Celem gracza jest ułożyć kolorowe obrotki zgodnie ze"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "wzorem przedstawionym na miniaturce."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "* Przed tobą 100 plansz, a łączny czas ich ułożenia"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "decyduje o pozycji w statystyce gry."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "* Grę można w dowolnej chwili przerwać - to, co już"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "osiągnąłeś zostanie zapamiętane."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Jak grać:"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "1. Wybierz z menu opcję \"Gra\", a z niej jedną z możliwości "),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "/patrz niżej/."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "2. Klikaj w żółte kwadraty, obracając tym samym kolorowe "),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "obrotki, aż odtworzysz układ planszy jak na"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "podglądzie."),
    "",
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Menu \"GRA\""),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Nowa gra - tutaj zmierzaj, gdy chcesz rozpocząć po raz"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "pierwszy grę. Podaj swoje imię i rozpocznij od pierwszej"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "rundy, by uwiecznić się w statystyce."),
    "",
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Kontynuacja - tu możesz wybrać swe imię z listy, by"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "kontynuować przerwaną wcześniej grę."),
    "",
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Wylosuj planszę - jeśli chcesz poćwiczyć bez"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "zobowiązań, to zmierzaj tutaj."),
    "",
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Klawisze - niżej (przewiń kółkiem myszy lub PgDn)."),
    // Below the first screen: the keys, each with the command the menu gives it. A star marks
    // what a drawn board takes and a game's board does not.
    "",
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Klawisze"),
    kHelpKeysLine,
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F2 lub Ctrl+N - nowa gra"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F3 - kontynuacja"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F4 - wylosuj planszę"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F5 - historia"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F6 - plansza dnia"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Ctrl+C - kopiuj kod planszy"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Ctrl+E - edytor plansz"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Ctrl+S, Ctrl+O - zapisz, otwórz zestaw w edytorze"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "P - pauza i powrót do gry"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F10 - otwiera menu"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "F11 - pełny ekran (powrót: F11 lub Esc)"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Strzałki - wybór obrotu na planszy"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Spacja lub Enter - obrót w prawo"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Shift+Spacja, prawy przycisk myszy - obrót w lewo *"),
    kUndoKeysLine,
    kRedoKeysLine,
    QT_TRANSLATE_NOOP("obrotki::TForm2", "H - podpowiedź *"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Shift+H - pokaż rozwiązanie *"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Esc - zamyka okno"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Ctrl+W - zamyka okno na wierzchu (nie okno gry)"),
    kQuitKeysLine,
    QT_TRANSLATE_NOOP("obrotki::TForm2", "* tylko na wylosowanej planszy"),
};

// The notice of the last section, and of --version: the copyright, the licence, the absence of
// any warranty and the licences of what the program is built with. Each paragraph is broken into
// lines that fit the window's text, a line apiece, in each language.
const char* const kAboutText[] = {
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Copyright © 2026 Obrotki developers"),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Ten program jest wolnym oprogramowaniem:\n"
                                         "możesz go rozprowadzać dalej i/lub\n"
                                         "modyfikować na warunkach Powszechnej\n"
                                         "Licencji Publicznej GNU, wydanej przez\n"
                                         "Fundację Wolnego Oprogramowania, według\n"
                                         "wersji 3 tej Licencji lub (według twojego\n"
                                         "wyboru) którejś z późniejszych wersji."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Ten program rozpowszechniany jest z nadzieją,\n"
                                         "iż będzie on użyteczny, jednak BEZ\n"
                                         "JAKIEJKOLWIEK GWARANCJI, nawet domyślnej\n"
                                         "gwarancji PRZYDATNOŚCI HANDLOWEJ albo\n"
                                         "PRZYDATNOŚCI DO OKREŚLONYCH\n"
                                         "ZASTOSOWAŃ. Szczegóły: Powszechna Licencja\n"
                                         "Publiczna GNU,\n"
                                         "<https://www.gnu.org/licenses/>."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Obrazki, dźwięki i plansze gry: © 2026\n"
                                         "Obrotki developers, na tej samej licencji\n"
                                         "(GPL-3.0-or-later)."),
    QT_TRANSLATE_NOOP("obrotki::TForm2", "Biblioteka Qt: © The Qt Company Ltd. i inni,\n"
                                         "na licencji GNU LGPL w wersji 3\n"
                                         "(LGPL-3.0-only)."),
};

// A text that shows only whole lines. The view's height is the layout's, made for the classic
// face's lines; another face's lines (at another size, or where the classic face is missing)
// are a little shorter or taller, and the view would show the top of a line cut through at its
// foot. That part is painted over with the text's background.
class WholeLinesView : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPlainTextEdit::paintEvent(event);
        if (IsClassicFace(font()))
            return;
        const double cut = CutLineTop();
        if (cut < viewport()->height())
            QPainter(viewport()).fillRect(QRectF(0, cut, viewport()->width(), viewport()->height() - cut),
                                          palette().color(QPalette::Base));
    }

private:
    // Where the first line that does not fit whole begins, in the view; its height when every
    // line shown fits.
    double CutLineTop() const
    {
        const double bottom = viewport()->height();
        const QPointF offset = contentOffset();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const double top = blockBoundingGeometry(block).translated(offset).top();
            if (top >= bottom)
                break;
            const QTextLayout& lines = *block.layout();
            for (int i = 0; i < lines.lineCount(); ++i) {
                const QRectF line = lines.lineAt(i).rect().translated(0, top);
                if (line.bottom() > bottom)
                    return line.top();
            }
        }
        return bottom;
    }
};

} // namespace

TForm2::TForm2(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), mainWindow_(*mainWindow)
{
    setObjectName(QStringLiteral("Form2"));
    setModal(true);
    FixSize(*this, {kClientWidth, kClientHeight});
    SetLayoutFont(*this, ObrotkiFont());

    CreateBevel();
    CreateMemo();
    CreateCloseButton();
    setTabOrder(Memo1, ClB);
    ShowLook();
    RetranslateUi();

    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void TForm2::ShowLook()
{
    // The face of the desktop's buttons, behind the window and its text alike.
    const QColor face = QApplication::palette().color(QPalette::Button);
    QPalette background = palette();
    background.setColor(QPalette::Window, face);
    setPalette(background);
    ClrBevel1->setColor(QColor::fromRgb(ActivePalette().helpText));
    QPalette colours = Memo1->palette();
    colours.setColor(QPalette::Base, face);
    colours.setColor(QPalette::Text, QColor::fromRgb(ActivePalette().helpText));
    Memo1->setPalette(colours);
    update();
}

void TForm2::CreateBevel()
{
    ClrBevel1 = new TClrBevel(this, TClrBevel::Shape::Frame, TClrBevel::Style::Raised, QColor());
    ClrBevel1->setObjectName("ClrBevel1");
    Place(*ClrBevel1, {0, 0, kClientWidth, kClientHeight});
    ClrBevel1->lower();
}

void TForm2::CreateMemo()
{
    Memo1 = new WholeLinesView(this);
    Memo1->setObjectName("Memo1");
    Place(*Memo1, kMemoGeometry);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WordWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->document()->setDocumentMargin(kMemoTextMargin);
}

void TForm2::CreateCloseButton()
{
    ClB = new QPushButton(this);
    ClB->setObjectName("ClB");
    Place(*ClB, kCloseButtonGeometry);
    connect(ClB, &QPushButton::clicked, this, &TForm2::ClBClick);
}

QStringList TForm2::HelpLines()
{
    QStringList lines;
    for (const char* line : kHelpText) {
        QString text = *line ? tr(line) : QString();
        for (const KeysLine& keys : kKeysLines)
            if (line == keys.text)
                text = text.arg(KeyList(KeysOf(keys.command)));
        lines << text;
    }
    lines << QString() << tr("O programie") << AboutLines();
    return lines;
}

QStringList TForm2::AboutLines()
{
    QStringList lines{QStringLiteral("Obrotki %1").arg(QStringLiteral(OBROTKI_VERSION))};
    for (const char* paragraph : kAboutText)
        lines << QString() << tr(paragraph).split(QLatin1Char('\n'));
    return lines;
}

void TForm2::RetranslateUi()
{
    setWindowTitle(tr("Pomoc")); // never seen: the window has no title bar
    Memo1->setPlainText(HelpLines().join('\n'));
    ClB->setText(tr("Zamknij"));
}

void TForm2::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void TForm2::Present() { FormShow(); }

void TForm2::FormShow()
{
    Memo1->verticalScrollBar()->setValue(0);
    ShowAtOffset(*this, mainWindow_, LayoutPoint(mainWindow_, kOffsetFromMainWindow));
    ClB->setFocus();
}

void TForm2::LayoutScaleChanged()
{
    if (isVisible())
        MoveToOffset(*this, mainWindow_, LayoutPoint(mainWindow_, kOffsetFromMainWindow));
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
    if (key != Qt::Key_Escape)
        return ScrollKeyPress(key);
    if (isVisible())
        close();
    return true;
}

// The text has no scroll bar: the keys below its first screen are reached with the wheel or
// these keys, whichever control has the focus.
bool TForm2::ScrollKeyPress(int key)
{
    static const std::pair<int, QAbstractSlider::SliderAction> kScrollKeys[] = {
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}, {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},   {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
    };
    for (const auto& [scrollKey, action] : kScrollKeys) {
        if (key == scrollKey) {
            Memo1->verticalScrollBar()->triggerAction(action);
            return true;
        }
    }
    return false;
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Memo1Click();
    return QDialog::eventFilter(watched, event);
}

} // namespace obrotki
