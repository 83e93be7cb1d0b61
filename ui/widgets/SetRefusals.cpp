// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/SetRefusals.h"

#include "boards/OwnSets.h"
#include "ui/widgets/ErrorReport.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace obrotki {

namespace {

// The texts are marked with their context where they are written, so that lupdate finds them.
QString Translate(const char* text) { return QCoreApplication::translate("SetRefusals", text); }

// Turns a refused board set into one line of text for the player. Words gives the source text of a
// fault, SetRefusalReason translates it and puts the fault's arguments in it, PlaceText says where
// the fault lies, and SetRefusalText joins place and reason. SetErrorText takes an exception of
// unknown type and sends a refused set down the same path. QT_TRANSLATE_NOOP only marks a text, so
// Words returns it untranslated, and the context in each mark must stay the one Translate looks
// up.
const char* Words(boards::Fault kind)
{
    using boards::Fault;
    // There is no default, so that a compiler that warns of unhandled enumerators points at a
    // Fault added without its text. The number in a marker picks the argument: %1 is the first of
    // the fault's arguments wherever it stands in the sentence.
    switch (kind) {
    case Fault::FileEndsBeforeNote: return QT_TRANSLATE_NOOP("SetRefusals", "plik kończy się przed linią uwagi planszy");
    // The sizes 11, 8 and 100 are written into the texts here and below instead of being passed as
    // arguments, so a change of a board's or a set's size means changing these texts and their
    // translations too.
    case Fault::FileEndsBeforeRow: return QT_TRANSLATE_NOOP("SetRefusals", "plik kończy się, zanim plansza ma swoje 11 wierszy pól");
    case Fault::EscapeDigits: return QT_TRANSLATE_NOOP("SetRefusals", "zapis w nawiasach {} potrzebuje %1 cyfr szesnastkowych: %2");
    case Fault::NotHexDigit: return QT_TRANSLATE_NOOP("SetRefusals", "to nie są cyfry szesnastkowe: %1");
    case Fault::NotHexByte: return QT_TRANSLATE_NOOP("SetRefusals", "bajt zapisuje się dwiema cyframi szesnastkowymi, a jest: %1");
    case Fault::TooManyCells: return QT_TRANSLATE_NOOP("SetRefusals", "wiersz ma więcej niż 11 pól");
    case Fault::UnknownCellToken: return QT_TRANSLATE_NOOP("SetRefusals", "nieznany znak pola „%1”");
    case Fault::WrongCellCount: return QT_TRANSLATE_NOOP("SetRefusals", "liczba pól w wierszu: %1, a powinno być 11");
    case Fault::TooManyFlags: return QT_TRANSLATE_NOOP("SetRefusals", "wiersz obrotów ma więcej niż 8 znaczników");
    case Fault::UnknownJunctionToken: return QT_TRANSLATE_NOOP("SetRefusals", "nieznany znak obrotu „%1”");
    case Fault::WrongFlagCount: return QT_TRANSLATE_NOOP("SetRefusals", "liczba znaczników obrotów w wierszu: %1, a powinno być 8");
    case Fault::RowNeedsFlags: return QT_TRANSLATE_NOOP("SetRefusals", "wiersz pól %1 potrzebuje swoich pól i 8 znaczników obrotów");
    case Fault::RowHoldsCellsOnly: return QT_TRANSLATE_NOOP("SetRefusals", "wiersz pól %1 ma tylko pola");
    case Fault::WrongBoardNumber: return QT_TRANSLATE_NOOP("SetRefusals", "powinna tu być plansza %1, a jest „%2”");
    case Fault::NoNoteLine: return QT_TRANSLATE_NOOP("SetRefusals", "po linii tytułu planszy idzie linia uwagi, zaczynająca się od „;”");
    case Fault::TooManyBoards: return QT_TRANSLATE_NOOP("SetRefusals", "więcej niż 100 plansz");
    case Fault::BoardAfterTrailing: return QT_TRANSLATE_NOOP("SetRefusals", "plansza po bajtach końcowych");
    case Fault::LeadingTwice: return QT_TRANSLATE_NOOP("SetRefusals", "pole początkowe jest raz, przed pierwszą planszą");
    case Fault::LeadingSize: return QT_TRANSLATE_NOOP("SetRefusals", "pole początkowe ma dokładnie 4 bajty");
    case Fault::TrailingTooEarly: return QT_TRANSLATE_NOOP("SetRefusals", "bajty końcowe są dopiero po planszy 100");
    case Fault::NotABoardLine: return QT_TRANSLATE_NOOP("SetRefusals", "powinno tu być „board N: tytuł”, a jest „%1”");
    case Fault::NotHundredBoards: return QT_TRANSLATE_NOOP("SetRefusals", "liczba plansz w pliku: %1, a powinno być 100");
    case Fault::NoBoard: return QT_TRANSLATE_NOOP("SetRefusals", "w pliku nie ma żadnej planszy");
    // The one text with three markers: the arguments "12", "3" and "4" read as board 12, row 3,
    // column 4.
    case Fault::BadCell:
        return QT_TRANSLATE_NOOP("SetRefusals",
                                 "plansza %1: pole w wierszu %2, kolumnie %3 nie jest ani kolorem, ani kamieniem, ani pustym polem");
    case Fault::NoJunction: return QT_TRANSLATE_NOOP("SetRefusals", "plansza %1: żaden obrót nie jest włączony");
    case Fault::FileTooLarge:
        return QT_TRANSLATE_NOOP("SetRefusals", "„%1” ma więcej niż %2 KiB, a zestaw 100 plansz zajmuje około 100 KiB");
    case Fault::NotAFile: return QT_TRANSLATE_NOOP("SetRefusals", "„%1” nie jest zwykłym plikiem");
    case Fault::CannotRead: return QT_TRANSLATE_NOOP("SetRefusals", "nie można odczytać „%1”: %2");
    case Fault::NoSuchSet: return QT_TRANSLATE_NOOP("SetRefusals", "w folderze Zestawy nie ma zestawu „%1”");
    case Fault::NotInFolder: return QT_TRANSLATE_NOOP("SetRefusals", "„%1” nie jest zwykłym plikiem folderu Zestawy");
    case Fault::WrongListSize: return QT_TRANSLATE_NOOP("SetRefusals", "zestaw ma od 1 do %1 plansz");
    case Fault::CannotRemove: return QT_TRANSLATE_NOOP("SetRefusals", "nie można usunąć „%1”: %2");
    case Fault::CannotRename: return QT_TRANSLATE_NOOP("SetRefusals", "nie można zmienić nazwy „%1”: %2");
    }
    return "";
}

// Where in the set a refusal lies: the line of its text, the board and the cell or the cell row.
QString PlaceText(const boards::SetRefused& refused)
{
    QStringList parts;
    // A line number of 0 or less leaves this part out.
    if (refused.Line() > 0)
        parts << Translate(QT_TRANSLATE_NOOP("SetRefusals", "linia %1")).arg(refused.Line());
    const boards::SourcePlace& place = refused.Place();
    // The reason of a bad cell or a board without junctions names its board and cell itself.
    const bool named = refused.Detail().Kind == boards::Fault::BadCell || refused.Detail().Kind == boards::Fault::NoJunction;
    if (place.Board > 0 && !named) {
        if (place.Col >= 0)
            parts << Translate(QT_TRANSLATE_NOOP("SetRefusals", "plansza %1, pole (%2, %3)"))
                         .arg(place.Board)
                         .arg(place.Row)
                         .arg(place.Col);
        else if (place.Row >= 0)
            parts << Translate(QT_TRANSLATE_NOOP("SetRefusals", "plansza %1, wiersz pól %2")).arg(place.Board).arg(place.Row);
        else
            parts << Translate(QT_TRANSLATE_NOOP("SetRefusals", "plansza %1")).arg(place.Board);
    }
    // With no parts this is an empty string, which SetRefusalText takes to mean that there is no
    // place to name.
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString SetRefusalReason(const boards::SetRefused& refused)
{
    const boards::FaultDetail& fault = refused.Detail();
    // A copy, since the refusal is const and the second argument may be replaced below. For that
    // the third argument holds the system's error number as decimal text. strerror answers in the
    // locale's encoding, so its words go through QString to become UTF-8, which fromStdString
    // expects further down.
    std::vector<std::string> args = fault.Args;
    // The system's reason for a file that cannot be read, in its own words.
    if (fault.Kind == boards::Fault::CannotRead && args.size() == 3)
        args[1] = QString::fromLocal8Bit(std::strerror(std::stoi(args[2]))).toStdString();
    // Translated before the arguments go in, because the lookup needs the source text with its
    // markers still in place.
    QString text = Translate(Words(fault.Kind));
    // Each argument in one pass, so that one holding "%2" stays as it is.
    QStringList shown;
    for (const std::string& arg : args)
        shown << QString::fromStdString(arg);
    // A file name "a%2" and the limit "512" give "„a%2” ma więcej niż 512 KiB"; chained arg()
    // calls would put 512 into the name as well. Arguments after the third are not shown, and a
    // new text with a %4 would need a case of its own.
    switch (shown.size()) {
    case 0: return text;
    case 1: return text.arg(shown[0]);
    case 2: return text.arg(shown[0], shown[1]);
    default: return text.arg(shown[0], shown[1], shown[2]);
    }
}

QString SetRefusalText(const boards::SetRefused& refused)
{
    const QString place = PlaceText(refused);
    const QString reason = SetRefusalReason(refused);
    // Both parts go in with one arg() call, so a percent sign and digit in the reason, from a file
    // name for example, are not taken for a marker.
    return place.isEmpty() ? reason : QStringLiteral("%1: %2").arg(place, reason);
}

QString SetErrorText(std::exception_ptr error)
{
    // Rethrowing is how the type of a stored exception is found. The pointer must hold an
    // exception, since rethrowing a null one is undefined.
    try {
        std::rethrow_exception(error);
    } catch (const boards::SetRefused& refused) {
        return SetRefusalText(refused);
    } catch (...) {
        // The pointer still holds the exception after the rethrow, so ErrorText gets the same
        // error.
        return ErrorText(error);
    }
}

} // namespace obrotki
