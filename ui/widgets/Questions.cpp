// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/Questions.h"

#include "ui/widgets/ErrorReport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace obrotki {

QMessageBox* AskBeforeLosing(QWidget* parent, const QString& title, const QString& question, const QString& objectName,
                             std::function<void()> onYes)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText); // the question may hold a name the player typed
    box->setDefaultButton(QMessageBox::No);
    QObject::connect(box->button(QMessageBox::Yes), &QAbstractButton::clicked, box,
                     [onYes = std::move(onYes)] { Guarded(onYes); });
    box->open();
    return box;
}

QMessageBox* AskToReplaceSet(QWidget* parent, const QString& title, const QString& name, std::function<void()> onYes)
{
    const QString question =
        QCoreApplication::translate("obrotki::TEdytorPlansz", "Zestaw „%1” już jest w folderze Zestawy. Zastąpić go?").arg(name);
    return AskBeforeLosing(parent, title, question, QStringLiteral("OverwriteSet"), std::move(onYes));
}

QString SetNameRefusal(const QString& name)
{
    return QCoreApplication::translate("obrotki::TBoardSetsWindow",
                                       "„%1” nie może być nazwą zestawu: niepusta nazwa pliku, bez ukośników i "
                                       "znaków sterujących.")
        .arg(ShortExcerpt(name));
}

} // namespace obrotki
