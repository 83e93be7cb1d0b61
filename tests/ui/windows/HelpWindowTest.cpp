// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window: its layout, its text, where it opens, the focus and Escape.
#include "tests/ui/windows/DialogTestSupport.h"
#include "ui/widgets/ClrBevel.h"
#include "ui/windows/PomocU.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace obrotki {
namespace {

using test::Hex;

const QColor kGreen(0x00, 0x80, 0x00);

class HelpWindowTest : public testing::Test {
protected:
    ~HelpWindowTest() override { form.hide(); }

    void Open()
    {
        test::PlaceMainWindow(mainWindow, QPoint(40, 30));
        form.Present();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QWidget mainWindow;
    TForm2 form{&mainWindow};
};

TEST_F(HelpWindowTest, ControlsSitWhereTheLayoutPutsThem)
{
    EXPECT_EQ(form.size(), QSize(311, 383));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.isModal());
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"ClrBevel1", QRect(0, 0, 311, 383)},
        {"Memo1", QRect(16, 16, 281, 353)},
        {"ClB", QRect(224, 360, 75, 17)},
    };
    for (const auto& control : controls) {
        const QWidget* widget = form.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr) << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
    EXPECT_EQ(form.ClB->text(), "Zamknij");
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(form.Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A line of keys without the keys the platform adds to the named ones for the same command.
QString WithoutPlatformKeys(QString line)
{
    for (const auto standard : {QKeySequence::HelpContents, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Quit})
        for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
            const QString written = key.toString(QKeySequence::PortableText);
            const QString named = line.section(QStringLiteral(" - "), 0, 0);
            if (named.split(QStringLiteral(", ")).indexOf(written) > 0)
                line.replace(QStringLiteral(", ") + written + QStringLiteral(" - "), QStringLiteral(" - "));
        }
    return line;
}

TEST_F(HelpWindowTest, HoldsTheHelpTextLineByLine)
{
    const char* const expected[] = {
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
        "Klawisze - niżej (przewiń kółkiem myszy lub PgDn).",
        "",
        "Klawisze",
        "F1 - pomoc (to okno)",
        "F2 lub Ctrl+N - nowa gra",
        "F3 - kontynuacja",
        "F4 - wylosuj planszę",
        "F5 - historia",
        "F6 - plansza dnia",
        "Ctrl+C - kopiuj kod planszy",
        "Ctrl+E - edytor plansz",
        "Ctrl+S, Ctrl+O - zapisz, otwórz zestaw w edytorze",
        "P - pauza i powrót do gry",
        "F10 - otwiera menu",
        "F11 - pełny ekran (powrót: F11 lub Esc)",
        "Strzałki - wybór obrotu na planszy",
        "Spacja lub Enter - obrót w prawo",
        "Shift+Spacja, prawy przycisk myszy - obrót w lewo *",
        "Ctrl+Z - cofnij ruch *",
        "Ctrl+Shift+Z, Ctrl+Y - ponów ruch *",
        "H - podpowiedź *",
        "Shift+H - pokaż rozwiązanie *",
        "Esc - zamyka okno",
        "Ctrl+W - zamyka okno na wierzchu (nie okno gry)",
        "Ctrl+Q - zamknij grę",
        "* tylko na wylosowanej planszy",
        "",
        "O programie",
        "Obrotki " OBROTKI_VERSION,
        "",
        "Copyright © 2026 Obrotki developers",
    };
    const QTextDocument* document = form.Memo1->document();
    ASSERT_GT(document->blockCount(), static_cast<int>(std::size(expected)));
    int line = 0;
    for (const char* text : expected) {
        EXPECT_EQ(WithoutPlatformKeys(document->findBlockByNumber(line).text()).toStdString(), text)
            << "line " << line + 1;
        ++line;
    }
    // The licence notice ends the text: free software under the GPL, version 3 or later, without
    // any warranty, and the licence of the library the program is built with.
    const QString notice = document->toPlainText().section(QStringLiteral("Copyright ©"), 1).replace('\n', ' ');
    for (const char* part : {"wolnym oprogramowaniem", "Powszechnej Licencji Publicznej GNU", "wersji 3",
                             "z późniejszych wersji", "BEZ JAKIEJKOLWIEK GWARANCJI", "<https://www.gnu.org/licenses/>",
                             "GPL-3.0-or-later", "Biblioteka Qt", "LGPL"})
        EXPECT_TRUE(notice.contains(QString::fromUtf8(part))) << part;
}

// Where a line of the text stands in the text box, as the player sees it.
QRect LinePlace(const QPlainTextEdit& memo, int line)
{
    return memo.cursorRect(QTextCursor(memo.document()->findBlockByNumber(line)));
}

// The text box's part above the close button, which overlaps its bottom.
int ReadableHeight(const TForm2& form) { return form.ClB->y() - form.Memo1->y(); }

// What a player sees: no help line is broken in two, and the first screen's lines all stand
// above the close button without scrolling.
TEST_F(HelpWindowTest, EveryLineFitsOnOneRowOfTheTextBox)
{
    Open();
    const QTextDocument* document = form.Memo1->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        document->documentLayout()->blockBoundingRect(block); // laid out even where not yet shown
        EXPECT_EQ(block.layout()->lineCount(), 1) << "line " << block.blockNumber() + 1 << " wraps";
    }
    EXPECT_EQ(LinePlace(*form.Memo1, 0).top(), 1);
    EXPECT_LE(LinePlace(*form.Memo1, TForm2::kFirstScreenLines - 1).bottom(), ReadableHeight(form));
}

// The keys below the first screen are reached with the wheel or the keys, wherever the focus
// is; the last of them can then be read above the close button, and the next showing starts
// at the top again.
TEST_F(HelpWindowTest, TheKeysBelowTheFirstScreenAreReachedByScrolling)
{
    const auto wheel = [](QWidget* target) {
        for (int notch = 0; notch < 30; ++notch) {
            QWheelEvent event(QPointF(40, 40), target->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        }
    };
    const auto key = [](Qt::Key k, int times = 1) {
        return [k, times](QWidget* target) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(target, k);
        };
    };
    const struct {
        const char* how;
        std::function<void(QWidget*)> scroll;
        bool onText; // to the text box rather than to the focused close button
    } cases[] = {
        {"Page Down, page by page", key(Qt::Key_PageDown, 4), false},
        {"End", key(Qt::Key_End), false},
        {"Down, many times", key(Qt::Key_Down, 90), false},
        {"the wheel", wheel, true},
    };
    const int lastLine = form.Memo1->document()->blockCount() - 1;
    for (const auto& c : cases) {
        Open();
        ASSERT_GT(LinePlace(*form.Memo1, lastLine).bottom(), ReadableHeight(form)) << c.how << ": below at first";
        c.scroll(c.onText ? form.Memo1->viewport() : static_cast<QWidget*>(form.ClB));
        const QRect last = LinePlace(*form.Memo1, lastLine);
        EXPECT_GE(last.top(), 0) << c.how;
        EXPECT_LE(last.bottom(), ReadableHeight(form)) << c.how;
        EXPECT_EQ(QApplication::focusWidget(), form.ClB) << c.how;
        form.close();
    }
    Open();
    EXPECT_EQ(LinePlace(*form.Memo1, 0).top(), 1) << "the text starts at the top at every showing";
}

TEST_F(HelpWindowTest, TextIsGreenOnButtonFace)
{
    const QImage image = form.Memo1->grab().toImage();
    const std::string face = form.palette().color(QPalette::Button).name().toStdString();
    int green = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::string pixel = Hex(image.pixel(x, y));
            if (pixel == kGreen.name().toStdString())
                ++green;
            else if (pixel != face)
                ++other;
        }
    }
    EXPECT_GT(green, 1000);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(Hex(form.grab().toImage().pixel(5, 5)), face);
}

TEST_F(HelpWindowTest, OpensAtTheSameOffsetFromAMovedMainWindow)
{
    for (const QPoint mainWindowAt : {QPoint(0, 0), QPoint(123, 45), QPoint(300, 200)}) {
        test::PlaceMainWindow(mainWindow, mainWindowAt);
        QPoint openedAt;
        test::ExecWhile(form, [&] { openedAt = form.pos(); form.ClB->click(); });
        EXPECT_EQ(openedAt, mainWindow.frameGeometry().topLeft() + QPoint(190, 35)) << "main window at "
            << mainWindowAt.x() << ", " << mainWindowAt.y();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(HelpWindowTest, OpensWithTheFocusOnTheCloseButton)
{
    test::PlaceMainWindow(mainWindow, QPoint(10, 10));
    QWidget* focused = nullptr;
    test::ExecWhile(form, [&] { focused = QApplication::focusWidget(); form.close(); });
    EXPECT_EQ(focused, form.ClB);
}

TEST_F(HelpWindowTest, AClickIntoTheTextGivesTheFocusBackAndChangesNothing)
{
    Open();
    const QString text = form.Memo1->toPlainText();
    form.Memo1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form.Memo1);
    QTest::mouseClick(form.Memo1->viewport(), Qt::LeftButton, {}, QPoint(40, 60));
    EXPECT_EQ(QApplication::focusWidget(), form.ClB);
    QTest::keyClicks(form.Memo1, "abc");
    QTest::keyClick(form.Memo1, Qt::Key_Delete);
    EXPECT_EQ(form.Memo1->toPlainText(), text);
}

TEST_F(HelpWindowTest, EscapeClosesWhicheverControlHasTheFocusAndReachesNone)
{
    for (QWidget* control : {static_cast<QWidget*>(form.ClB), static_cast<QWidget*>(form.Memo1)}) {
        Open();
        test::KeySpy spy(control, &form);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible()) << control->objectName().toStdString();
        EXPECT_TRUE(spy.keys.isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(HelpWindowTest, OtherKeysReachTheFocusedControl)
{
    Open();
    test::KeySpy spy(form.Memo1, &form);
    form.Memo1->setFocus();
    QTest::keyClick(form.Memo1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(spy.keys.contains(Qt::Key_A));
    EXPECT_TRUE(form.Memo1->textCursor().hasSelection());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(HelpWindowTest, TheCloseButtonEndsTheModalShowing)
{
    test::PlaceMainWindow(mainWindow, QPoint(10, 10));
    bool leftOpen = true;
    test::ExecWhile(form, [&] { QTest::mouseClick(form.ClB, Qt::LeftButton); }, &leftOpen);
    EXPECT_FALSE(leftOpen);
}

} // namespace
} // namespace obrotki
