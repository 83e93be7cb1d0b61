// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box about a data folder the launcher could not make or write: it names the
// folder's full path in the player's language, is the only window, and closing it ends the
// event loop with a failure status even though no other window was ever open.

#include "app/DataFolderError.h"
#include "session/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace obrotki {
namespace {

const QString kFolder = QStringLiteral("/home/gracz/.local/share/obrotki");

struct TextCase {
    Language language;
    const char* opening;
};

class DataFolderMessage : public ::testing::TestWithParam<TextCase> {
protected:
    void TearDown() override { ApplyLanguage(Language::Polish); }
};

TEST_P(DataFolderMessage, NamesTheFullPathInThePlayersLanguage)
{
    ApplyLanguage(GetParam().language);
    const QString text = DataFolderErrorText(kFolder);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(GetParam().opening))) << text.toStdString();
    EXPECT_TRUE(text.contains("\n" + kFolder + "\n")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, DataFolderMessage,
                         ::testing::Values(TextCase{Language::Polish, "Nie można utworzyć folderu danych gry"},
                                           TextCase{Language::English, "The game's data folder cannot be made or written"}));

TEST(DataFolderErrorBox, ClosingTheOnlyWindowEndsTheProgramWithFailure)
{
    QMessageBox* box = OpenDataFolderError(kFolder);
    EXPECT_EQ(box->objectName(), "DataFolderError");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), DataFolderErrorText(kFolder));
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);
    QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(QCoreApplication::exec(), 1);
    QApplication::setQuitOnLastWindowClosed(true);
}

} // namespace
} // namespace obrotki
