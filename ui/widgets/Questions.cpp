// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/Questions.h"

#include "ui/widgets/ErrorReport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QMessageBox>

namespace obrotki {

namespace {

QString Translate(const char* text) { return QCoreApplication::translate("Questions", text); }

// Names the buttons of a question, and names them again when the language changes: the box's
// row of buttons gives its standard buttons Qt's own words on a change of language.
class AnswerNames : public QObject {
public:
    AnswerNames(QMessageBox& box, Loss loss) : QObject(&box), box_(box), loss_(loss)
    {
        Apply();
        if (QDialogButtonBox* row = box.findChild<QDialogButtonBox*>())
            row->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::LanguageChange)
            return false;
        watched->event(event); // Qt's words first, then ours over them
        Apply();
        return true;
    }

private:
    void Apply()
    {
        box_.button(QMessageBox::Yes)->setText(LossVerb(loss_));
        box_.button(QMessageBox::No)->setText(Translate(QT_TRANSLATE_NOOP("Questions", "Anuluj")));
    }

    QMessageBox& box_;
    Loss loss_;
};

} // namespace

QString LossVerb(Loss loss)
{
    switch (loss) {
    case Loss::Replace: return Translate(QT_TRANSLATE_NOOP("Questions", "Zastąp"));
    case Loss::Discard: return Translate(QT_TRANSLATE_NOOP("Questions", "Porzuć"));
    case Loss::Delete: return Translate(QT_TRANSLATE_NOOP("Questions", "Usuń"));
    }
    return {};
}

QMessageBox* AskBeforeLosing(QWidget* parent, const QString& title, const QString& question, Loss loss,
                             const QString& objectName, std::function<void()> onYes)
{
    auto* box = new QMessageBox(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText); // the question may hold a name the player typed
    SetSmallDialogFlags(*box);
    new AnswerNames(*box, loss);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    QObject::connect(box->button(QMessageBox::Yes), &QAbstractButton::clicked, box,
                     [onYes = std::move(onYes)] { Guarded(onYes); });
    box->open();
    return box;
}

QMessageBox* AskToReplaceSet(QWidget* parent, const QString& title, const QString& name, std::function<void()> onYes)
{
    const QString question =
        QCoreApplication::translate("obrotki::TEdytorPlansz", "Zestaw „%1” już jest w folderze Zestawy. Zastąpić go?").arg(name);
    return AskBeforeLosing(parent, title, question, Loss::Replace, QStringLiteral("OverwriteSet"), std::move(onYes));
}

void SetSmallDialogFlags(QWidget& dialog)
{
    // Without CustomizeWindowHint the window manager is left to choose the buttons, and most give
    // a resizable dialog a maximise button.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
}

QString SetNameRefusal(const QString& name)
{
    return QCoreApplication::translate("obrotki::TBoardSetsWindow",
                                       "„%1” nie może być nazwą zestawu: niepusta nazwa pliku, bez ukośników i "
                                       "znaków sterujących.")
        .arg(ShortExcerpt(name));
}

} // namespace obrotki
