// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The questions asked before something is lost: answered with the verb of the loss or "Anuluj",
// in either language and after a change of language while they are open; only the verb agrees,
// and Escape, Enter and "Anuluj" keep what would be lost. The boxes show only a close button, an
// error's box its icon.

#include "session/Language.h"
#include "ui/widgets/ErrorReport.h"
#include "ui/widgets/Questions.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace obrotki {
namespace {

struct VerbCase {
    Loss loss;
    const char* polish;
    const char* english;
};
constexpr VerbCase kVerbs[] = {
    {Loss::Replace, "Zastąp", "Replace"},
    {Loss::Discard, "Porzuć", "Discard"},
    {Loss::Delete, "Usuń", "Delete"},
};

::testing::AssertionResult HasOnlyACloseButton(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &&
        !flags.testAnyFlags(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "flags " << std::hex << flags.toInt();
}

class Question : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
    void TearDown() override { ApplyLanguage(Language::Polish); }

    QMessageBox* Ask(Loss loss)
    {
        return AskBeforeLosing(&owner, "Tytuł", "Porzucić zmiany?", loss, "Asked", [this] { ++agreed; });
    }
    // A key the player presses while the box has the focus.
    static void Press(QMessageBox& box, Qt::Key key) { QTest::keyClick(&box, key); }

    QWidget owner;
    int agreed = 0;
};

TEST_F(Question, AnswersWithTheVerbOfTheLossOrCancelInEitherLanguage)
{
    for (const VerbCase& c : kVerbs) {
        SCOPED_TRACE(c.polish);
        ApplyLanguage(Language::Polish);
        QMessageBox* box = Ask(c.loss);
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.polish));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), "Anuluj");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_TRUE(HasOnlyACloseButton(*box));
        ApplyLanguage(Language::English);
        QTest::qWait(0); // the change of language reaches the widgets as posted events
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.english)) << "named anew when open";
        EXPECT_EQ(box->button(QMessageBox::No)->text(), "Cancel");
        delete box;

        QMessageBox* english = Ask(c.loss);
        EXPECT_EQ(english->button(QMessageBox::Yes)->text(), QString::fromUtf8(c.english));
        EXPECT_EQ(english->button(QMessageBox::No)->text(), "Cancel");
        delete english;
    }
}

TEST_F(Question, OnlyTheVerbAgrees)
{
    const struct {
        const char* answer;
        std::function<void(QMessageBox&)> give;
        int agreed;
    } answers[] = {
        {"Escape", [](QMessageBox& box) { Press(box, Qt::Key_Escape); }, 0},
        {"Enter on the default button", [](QMessageBox& box) { Press(box, Qt::Key_Return); }, 0},
        {"a click on Cancel", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, 0},
        {"a click on the verb", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, 1},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        agreed = 0;
        QMessageBox* box = Ask(Loss::Discard);
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
        QPointer<QMessageBox> open(box);
        a.give(*box);
        EXPECT_TRUE(QTest::qWaitFor([&] { return open.isNull(); })) << "the answer closes the box";
        EXPECT_EQ(agreed, a.agreed);
    }
}

TEST(MessageBoxes, AnErrorShowsItsIconAndEveryBoxOnlyACloseButton)
{
    QWidget owner;
    QMessageBox* error = OpenErrorBox(&owner, "Błąd", "Nie można.", "Error");
    EXPECT_EQ(error->icon(), QMessageBox::Critical);
    EXPECT_TRUE(HasOnlyACloseButton(*error));
    QMessageBox* message = OpenMessageBox(&owner, "Błąd", "Wpisz imię", "Message");
    EXPECT_EQ(message->icon(), QMessageBox::NoIcon) << "a plain message keeps its plain box";
    EXPECT_TRUE(HasOnlyACloseButton(*message));
    delete error;
    delete message;
}

} // namespace
} // namespace obrotki
