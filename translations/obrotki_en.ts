<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>DataFolderError</name>
    <message>
        <source>Nie można utworzyć folderu danych gry ani w nim pisać:
%1

Gra trzyma w nim plansze, listę graczy i ranking. Sprawdź, czy ten folder (lub plik o tej nazwie) nie przeszkadza i czy możesz w nim pisać, i uruchom grę ponownie.</source>
        <translation>The game&apos;s data folder cannot be made or written:
%1

The game keeps its boards, the roster of players and the ranking there. Check that nothing (such as a file of that name) is in the way and that you may write in the folder, then start the game again.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Nieznany błąd</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Inna kopia gry właśnie zapisuje plik %1. Ten zapis nie został wykonany.</source>
        <translation>Another copy of the game is saving %1 right now. This save was not made.</translation>
    </message>
    <message>
        <source>%1 gra dalej w innym oknie</source>
        <translation>%1&apos;s game went on in another window</translation>
    </message>
    <message>
        <source>odczyt poza końcem pliku</source>
        <translation>Read beyond end of file</translation>
    </message>
    <message>
        <source>brak dostępu</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>operacja niedozwolona</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>system plików tylko do odczytu</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>brak miejsca na urządzeniu</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>przekroczony przydział miejsca na dysku</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>nie ma takiego pliku ani katalogu</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>to nie jest katalog</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>to jest katalog</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>błąd wejścia/wyjścia urządzenia</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Błąd wejścia/wyjścia %1: %2 (%3)</source>
        <translation>I/O error %1: %2 (%3)</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zastąp</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Porzuć</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SetRefusals</name>
    <message>
        <source>plik kończy się przed linią uwagi planszy</source>
        <translation>the file ends where the board&apos;s note line was expected</translation>
    </message>
    <message>
        <source>plik kończy się, zanim plansza ma swoje 11 wierszy pól</source>
        <translation>the file ends where a cell row was expected</translation>
    </message>
    <message>
        <source>zapis w nawiasach {} potrzebuje %1 cyfr szesnastkowych: %2</source>
        <translation>an escape needs %1 hex digits in {}: %2</translation>
    </message>
    <message>
        <source>to nie są cyfry szesnastkowe: %1</source>
        <translation>not a hex digit in %1</translation>
    </message>
    <message>
        <source>bajt zapisuje się dwiema cyframi szesnastkowymi, a jest: %1</source>
        <translation>expected a byte as two hex digits, found %1</translation>
    </message>
    <message>
        <source>wiersz ma więcej niż 11 pól</source>
        <translation>a row holds more than 11 cells</translation>
    </message>
    <message>
        <source>nieznany znak pola „%1”</source>
        <translation>unknown cell token &apos;%1&apos;</translation>
    </message>
    <message>
        <source>liczba pól w wierszu: %1, a powinno być 11</source>
        <translation>a row holds %1 cells, not 11</translation>
    </message>
    <message>
        <source>wiersz obrotów ma więcej niż 8 znaczników</source>
        <translation>a junction row holds more than 8 flags</translation>
    </message>
    <message>
        <source>nieznany znak obrotu „%1”</source>
        <translation>unknown junction token &apos;%1&apos;</translation>
    </message>
    <message>
        <source>liczba znaczników obrotów w wierszu: %1, a powinno być 8</source>
        <translation>a junction row holds %1 flags, not 8</translation>
    </message>
    <message>
        <source>wiersz pól %1 potrzebuje swoich pól i 8 znaczników obrotów</source>
        <translation>cell row %1 needs its cells and its 8 junction flags</translation>
    </message>
    <message>
        <source>wiersz pól %1 ma tylko pola</source>
        <translation>cell row %1 holds cells only</translation>
    </message>
    <message>
        <source>powinna tu być plansza %1, a jest „%2”</source>
        <translation>expected board %1, found &apos;%2&apos;</translation>
    </message>
    <message>
        <source>po linii tytułu planszy idzie linia uwagi, zaczynająca się od „;”</source>
        <translation>a board&apos;s title line is followed by its note line, starting with &apos;;&apos;</translation>
    </message>
    <message>
        <source>więcej niż 100 plansz</source>
        <translation>more than 100 boards</translation>
    </message>
    <message>
        <source>plansza po bajtach końcowych</source>
        <translation>a board after the trailing bytes</translation>
    </message>
    <message>
        <source>pole początkowe jest raz, przed pierwszą planszą</source>
        <translation>the leading field comes once, before the first board</translation>
    </message>
    <message>
        <source>pole początkowe ma dokładnie 4 bajty</source>
        <translation>the leading field has exactly 4 bytes</translation>
    </message>
    <message>
        <source>bajty końcowe są dopiero po planszy 100</source>
        <translation>trailing bytes come after board 100</translation>
    </message>
    <message>
        <source>powinno tu być „board N: tytuł”, a jest „%1”</source>
        <translation>expected &apos;board N: title&apos;, found &apos;%1&apos;</translation>
    </message>
    <message>
        <source>liczba plansz w pliku: %1, a powinno być 100</source>
        <translation>the file holds %1 boards, not 100</translation>
    </message>
    <message>
        <source>w pliku nie ma żadnej planszy</source>
        <translation>the file holds no board</translation>
    </message>
    <message>
        <source>plansza %1: pole w wierszu %2, kolumnie %3 nie jest ani kolorem, ani kamieniem, ani pustym polem</source>
        <translation>board %1: cell (%2, %3) is neither a colour, a stone nor a blank</translation>
    </message>
    <message>
        <source>plansza %1: żaden obrót nie jest włączony</source>
        <translation>board %1: no active junction</translation>
    </message>
    <message>
        <source>„%1” ma więcej niż %2 KiB, a zestaw 100 plansz zajmuje około 100 KiB</source>
        <translation>&apos;%1&apos; is larger than %2 KiB; a set of 100 boards takes about 100 KiB</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem</source>
        <translation>&apos;%1&apos; is no regular file</translation>
    </message>
    <message>
        <source>nie można odczytać „%1”: %2</source>
        <translation>cannot read &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>w folderze Zestawy nie ma zestawu „%1”</source>
        <translation>there is no set &apos;%1&apos; in the folder Zestawy</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem folderu Zestawy</source>
        <translation>&apos;%1&apos; is no regular file of the folder Zestawy</translation>
    </message>
    <message>
        <source>zestaw ma od 1 do %1 plansz</source>
        <translation>a set holds 1 to %1 boards</translation>
    </message>
    <message>
        <source>nie można usunąć „%1”: %2</source>
        <translation>cannot delete &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>nie można zmienić nazwy „%1”: %2</source>
        <translation>cannot rename &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>linia %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>plansza %1, pole (%2, %3)</source>
        <translation>board %1, cell (%2, %3)</translation>
    </message>
    <message>
        <source>plansza %1, wiersz pól %2</source>
        <translation>board %1, cell row %2</translation>
    </message>
    <message>
        <source>plansza %1</source>
        <translation>board %1</translation>
    </message>
</context>
<context>
    <name>obrotki::BoardOfTheDayWindows</name>
    <message>
        <source>%1 ruch</source>
        <translation>%1 move</translation>
    </message>
    <message>
        <source>%1 ruchy</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>%1 ruchów</source>
        <translation>%1 moves</translation>
    </message>
    <message>
        <source>Plansza dnia</source>
        <translation>Board of the day</translation>
    </message>
    <message>
        <source>Obrotki %1, plansza %2: %3, %4</source>
        <translation>Obrotki %1, board %2: %3, %4</translation>
    </message>
    <message>
        <source>Plansza dnia %1. Kto gra?</source>
        <translation>Board of the day, %1. Who is playing?</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Wpisz imię</source>
        <translation>Type your name</translation>
    </message>
    <message>
        <source>Plansza dnia ułożona!</source>
        <translation>Board of the day solved!</translation>
    </message>
    <message>
        <source>Dni z rzędu: %1</source>
        <translation>Days in a row: %1</translation>
    </message>
    <message>
        <source>Wynikiem dnia jest pierwsze ułożenie:</source>
        <translation>Today&apos;s result is your first solution:</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>%1, par %2</source>
        <translation>%1, par %2</translation>
    </message>
</context>
<context>
    <name>obrotki::CommandLine</name>
    <message>
        <source>nieoczekiwany argument &apos;%1&apos;</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>gra mówi pl (po polsku) lub en (po angielsku), nie &apos;%1&apos;</source>
        <translation>the game speaks pl (Polish) or en (English), not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>nie można grać na zestawie plansz &apos;%1&apos;: %2</source>
        <translation>cannot play the board set &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>nie można zagrać kodu &apos;%1&apos;: %2</source>
        <translation>cannot play the code &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>obrotki::Durations</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>obrotki::ScrambleCodes</name>
    <message>
        <source>zawiera znak, którego nie ma w żadnym kodzie</source>
        <translation>it contains a character that no code uses</translation>
    </message>
    <message>
        <source>kod to numer planszy i 16 liter i cyfr</source>
        <translation>a code is a board number followed by 16 letters and digits</translation>
    </message>
    <message>
        <source>któryś znak jest źle wpisany, pominięty lub przestawiony</source>
        <translation>a character is mistyped, missing or swapped</translation>
    </message>
    <message>
        <source>kod pochodzi z innej wersji gry</source>
        <translation>it was made by another version of the game</translation>
    </message>
    <message>
        <source>nie ma planszy o tym numerze</source>
        <translation>there is no board with that number</translation>
    </message>
    <message>
        <source>numer planszy nie zgadza się z kodem</source>
        <translation>the board number does not match the code</translation>
    </message>
    <message>
        <source>kod jest z innego zestawu plansz</source>
        <translation>it was made for another board set</translation>
    </message>
    <message>
        <source>Kod planszy</source>
        <translation>Board code</translation>
    </message>
    <message>
        <source>Kod planszy nr %1, ułożonej w tej grze:</source>
        <translation>Code of board %1, solved in this game:</translation>
    </message>
    <message>
        <source>Kod planszy nr %1:</source>
        <translation>Code of board %1:</translation>
    </message>
    <message>
        <source>Kod planszy w grze podam, gdy zostanie ułożona.</source>
        <translation>The board&apos;s code is shown once the board is solved.</translation>
    </message>
    <message>
        <source>Kod ma dopiero plansza w grze.</source>
        <translation>Only a board in play has a code.</translation>
    </message>
    <message>
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Graj kod</source>
        <translation>Play a code</translation>
    </message>
    <message>
        <source>Kod planszy:</source>
        <translation>Board code:</translation>
    </message>
    <message>
        <source>Graj</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Tego kodu nie można zagrać: %1.</source>
        <translation>This code cannot be played: %1.</translation>
    </message>
    <message>
        <source>Kod planszy: %1</source>
        <translation>Board code: %1</translation>
    </message>
</context>
<context>
    <name>obrotki::TBoardSetsWindow</name>
    <message>
        <source>Zestaw gry (Plansze.dat)</source>
        <translation>The game&apos;s set (Plansze.dat)</translation>
    </message>
    <message>
        <source>zestaw gry</source>
        <translation>the game&apos;s set</translation>
    </message>
    <message>
        <source>Trening na zestawie: %1</source>
        <translation>Practising on the set: %1</translation>
    </message>
    <message>
        <source>Tego zestawu nie można wybrać.</source>
        <translation>This set cannot be chosen.</translation>
    </message>
    <message>
        <source>Tego pliku nie można zaimportować.</source>
        <translation>This file cannot be imported.</translation>
    </message>
    <message>
        <source>Tego zestawu nie można wyeksportować.</source>
        <translation>This set cannot be exported.</translation>
    </message>
    <message>
        <source>Importuj zestaw</source>
        <translation>Import a set</translation>
    </message>
    <message>
        <source>Zestawy plansz (*.txt);;Wszystkie pliki (*)</source>
        <translation>Board sets (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Eksportuj zestaw</source>
        <translation>Export the set</translation>
    </message>
    <message>
        <source>Pliki plansz (*.dat)</source>
        <translation>Board files (*.dat)</translation>
    </message>
    <message>
        <source>Zestawy plansz</source>
        <translation>Board sets</translation>
    </message>
    <message>
        <source>&amp;Wybierz</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>&amp;Importuj…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>&amp;Eksportuj…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>„%1” nie może być nazwą zestawu: niepusta nazwa pliku, bez ukośników i znaków sterujących.</source>
        <translation>“%1” cannot be the name of a set: use a file name that is not empty and has no slashes or control characters.</translation>
    </message>
    <message>
        <source>Pominięte pliki w folderze Zestawy: %1 (ich nazw nie da się pokazać: nie są tekstem UTF-8 albo mają znaki sterujące).</source>
        <translation>Files skipped in the Zestawy folder: %1 (their names cannot be shown: they are not UTF-8 text or contain control characters).</translation>
    </message>
    <message>
        <source>„%1” to plik samej gry (Plansze.dat, Stat.dat albo Statx.dat): eksport nigdy go nie zastępuje. Wybierz inną nazwę albo inny folder.</source>
        <translation>“%1” is one of the game’s own files (Plansze.dat, Stat.dat or Statx.dat): an export never replaces it. Choose another name or another folder.</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem.</source>
        <translation>“%1” is not a regular file.</translation>
    </message>
    <message>
        <source>%1 — plansz: %2</source>
        <translation>%1 — boards: %2</translation>
    </message>
    <message>
        <source>%1 — nie da się go odczytać</source>
        <translation>%1 — cannot be read</translation>
    </message>
    <message>
        <source>Zmień nazwę zestawu</source>
        <translation>Rename set</translation>
    </message>
    <message>
        <source>Nowa nazwa zestawu „%1”:</source>
        <translation>New name for the set “%1”:</translation>
    </message>
    <message>
        <source>Tej nazwy nie można nadać.</source>
        <translation>The set cannot take this name.</translation>
    </message>
    <message>
        <source>Usuń zestaw</source>
        <translation>Delete set</translation>
    </message>
    <message>
        <source>Usunąć zestaw „%1” z folderu Zestawy? Tego nie da się cofnąć.</source>
        <translation>Delete the set “%1” from the folder Zestawy? This cannot be undone.</translation>
    </message>
    <message>
        <source>Tego zestawu nie można usunąć.</source>
        <translation>This set cannot be deleted.</translation>
    </message>
    <message>
        <source>Zmień &amp;nazwę…</source>
        <translation>Re&amp;name…</translation>
    </message>
    <message>
        <source>&amp;Usuń…</source>
        <translation>&amp;Delete…</translation>
    </message>
    <message>
        <source>Pierwsza plansza zestawu</source>
        <translation>The set’s first board</translation>
    </message>
    <message>
        <source>Zestaw „%1” już jest w folderze Zestawy. Zastąpić go zestawem „%2”?</source>
        <translation>The set “%1” is in the folder Zestawy already. Replace it with the set “%2”?</translation>
    </message>
</context>
<context>
    <name>obrotki::TEdytorPlansz</name>
    <message>
        <source>Edytor plansz</source>
        <translation>Board editor</translation>
    </message>
    <message>
        <source>Rysowana plansza</source>
        <translation>Board being drawn</translation>
    </message>
    <message>
        <source>Strzałki przesuwają pole, spacja maluje je, Enter włącza obrót w jego prawym dolnym rogu</source>
        <translation>The arrow keys move the cursor, Space paints its cell, Enter switches the junction at its lower right corner</translation>
    </message>
    <message>
        <source>Miniatura</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>kamień</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>zielony</source>
        <translation>green</translation>
    </message>
    <message>
        <source>czerwony</source>
        <translation>red</translation>
    </message>
    <message>
        <source>niebieski</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>różowy</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>żółty</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>granatowy</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>jasnozielony</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>brązowy</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>ciemnoszary</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>puste pole „*” (*)</source>
        <translation>blank cell “*” (*)</translation>
    </message>
    <message>
        <source>puste pole (.)</source>
        <translation>empty cell (.)</translation>
    </message>
    <message>
        <source>&amp;Pędzel</source>
        <translation>&amp;Brush</translation>
    </message>
    <message>
        <source>&amp;Wypełnianie</source>
        <translation>&amp;Fill</translation>
    </message>
    <message>
        <source>Plansza:</source>
        <translation>Board:</translation>
    </message>
    <message>
        <source>&amp;Dodaj planszę</source>
        <translation>&amp;Add board</translation>
    </message>
    <message>
        <source>&amp;Usuń</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <source>&amp;Kopiuj z zestawu</source>
        <translation>&amp;Copy from the set</translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>P&amp;onów</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Zagraj</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>Uwagi:</source>
        <translation>Warnings:</translation>
    </message>
    <message>
        <source>z %1</source>
        <translation>of %1</translation>
    </message>
    <message>
        <source>plansza %1</source>
        <translation>board %1</translation>
    </message>
    <message>
        <source>pole w wierszu %1, kolumnie %2 nie jest ani kolorem, ani kamieniem, ani pustym polem</source>
        <translation>the cell in row %1, column %2 is neither a colour, nor a stone, nor a blank</translation>
    </message>
    <message>
        <source>żaden obrót nie jest włączony</source>
        <translation>no junction is switched on</translation>
    </message>
    <message>
        <source>obrót %1 obraca same puste pola</source>
        <translation>junction %1 turns blank cells only</translation>
    </message>
    <message>
        <source>obrót %1 nic nie zmienia: jego pola wyglądają po obrocie tak samo</source>
        <translation>junction %1 changes nothing: its cells look the same after a turn</translation>
    </message>
    <message>
        <source>ruchome pola mieszają „*” i puste pola, które wyglądają tak samo</source>
        <translation>the moving cells mix “*” and empty cells, which look the same</translation>
    </message>
    <message>
        <source>pomieszanie często zostawia ją ułożoną</source>
        <translation>a scramble often leaves it solved</translation>
    </message>
    <message>
        <source>za dużo obrotów na początek: pierwsza plansza ma najwyżej %1</source>
        <translation>too many junctions for a start: the first board has at most %1</translation>
    </message>
    <message>
        <source>za mało obrotów: każda z ostatnich dziesięciu plansz ma co najmniej %1</source>
        <translation>too few junctions: each of the last ten boards has at least %1</translation>
    </message>
    <message>
        <source>jest dużo łatwiejsza niż plansza %1 przed nią</source>
        <translation>is much easier than board %1 before it</translation>
    </message>
    <message>
        <source>ma te same pola co plansza %1</source>
        <translation>has the same cells as board %1</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ostrzeżenie</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1 — %2: %3</source>
        <translation>%1 — %2: %3</translation>
    </message>
    <message>
        <source>Zapisz zestaw…</source>
        <translation>Save set…</translation>
    </message>
    <message>
        <source>Zapisuje plansze jako zestaw w folderze Zestawy (Ctrl+S)</source>
        <translation>Saves the boards as a set in the Zestawy folder (Ctrl+S)</translation>
    </message>
    <message>
        <source>Otwórz zestaw…</source>
        <translation>Open set…</translation>
    </message>
    <message>
        <source>Otwiera zestaw z folderu Zestawy (Ctrl+O)</source>
        <translation>Opens a set from the Zestawy folder (Ctrl+O)</translation>
    </message>
    <message>
        <source>Zapisz zestaw</source>
        <translation>Save set</translation>
    </message>
    <message>
        <source>Nazwa zestawu:</source>
        <translation>Name of the set:</translation>
    </message>
    <message>
        <source>Otwórz zestaw</source>
        <translation>Open set</translation>
    </message>
    <message>
        <source>W folderze Zestawy nie ma jeszcze żadnego zestawu.</source>
        <translation>The Zestawy folder has no sets yet.</translation>
    </message>
    <message>
        <source>Zestaw:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>Zestaw „%1” już jest w folderze Zestawy. Zastąpić go?</source>
        <translation>The Zestawy folder already has a set “%1”. Replace it?</translation>
    </message>
    <message>
        <source>Tego zestawu nie można zapisać.</source>
        <translation>This set cannot be saved.</translation>
    </message>
    <message>
        <source>Tego zestawu nie można otworzyć.</source>
        <translation>This set cannot be opened.</translation>
    </message>
    <message>
        <source>Zmian w liście plansz nie zapisano. Otworzyć zestaw „%1” i porzucić je?</source>
        <translation>The list of boards has changes that were not saved. Open the set “%1” and discard them?</translation>
    </message>
    <message>
        <source>Zamknij grę</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Zmian w liście plansz nie zapisano. Zamknąć grę i porzucić je?</source>
        <translation>The list of boards has changes that were not saved. Quit the game and discard them?</translation>
    </message>
    <message>
        <source>nowy zestaw</source>
        <translation>new set</translation>
    </message>
    <message>
        <source>Edytor plansz — %1</source>
        <translation>Board editor — %1</translation>
    </message>
    <message>
        <source>Zapisano zestaw „%1” w folderze Zestawy.</source>
        <translation>Saved the set “%1” in the folder Zestawy.</translation>
    </message>
    <message>
        <source>Otwarto zestaw „%1”.</source>
        <translation>Opened the set “%1”.</translation>
    </message>
</context>
<context>
    <name>obrotki::TFStat</name>
    <message>
        <source>%1 h %2 m %3 s </source>
        <translation>%1 h %2 m %3 s </translation>
    </message>
    <message>
        <source>Statystyka</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>STATYSTYKA</source>
        <translation>STATISTICS</translation>
    </message>
    <message>
        <source>Zamknij okno</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Imie gracza</source>
        <translation>Player name</translation>
    </message>
    <message>
        <source>  Czas</source>
        <translation>  Time</translation>
    </message>
    <message>
        <source>GRATULACJE</source>
        <translation>CONGRATULATIONS</translation>
    </message>
    <message>
        <source>Staraj się tutaj znaleźć</source>
        <translation>Try to find yourself here</translation>
    </message>
    <message>
        <source>Niestety, %1 s to zbyt długo</source>
        <translation>Sorry, %1 s is too long</translation>
    </message>
</context>
<context>
    <name>obrotki::TForm1</name>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Nie można otworzyć okna historii: brak jego modułu w katalogu gry.</source>
        <translation>The history window cannot be opened: its module is missing from the game&apos;s folder.</translation>
    </message>
    <message>
        <source>Obrotki 1.0</source>
        <translation>Obrotki 1.0</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Plansza 11 na 11 pól z kolorowymi obrotkami; żółte przyciski obracają bloki 2 na 2 pola</source>
        <translation>An 11 × 11 board of coloured buttons; the yellow buttons turn 2 × 2 blocks</translation>
    </message>
    <message>
        <source>Wzór</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Miniatura planszy, którą trzeba ułożyć</source>
        <translation>A miniature of the pattern to match</translation>
    </message>
    <message>
        <source>Obrót %1, wiersz %2, kolumna %3</source>
        <translation>Junction %1, row %2, column %3</translation>
    </message>
    <message>
        <source>Pauza — naciśnij P, aby grać dalej</source>
        <translation>Paused — press P to resume</translation>
    </message>
    <message>
        <source>Plansza nr:</source>
        <translation>Board no.:</translation>
    </message>
    <message>
        <source>Czas gry:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Gracz:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Czas ogółem:</source>
        <translation>Total time:</translation>
    </message>
    <message>
        <source>Zatwierdź</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Gra</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nowa gra</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Kontynuacja</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>&amp;Wylosuj planszę</source>
        <translation>Rando&amp;m board</translation>
    </message>
    <message>
        <source>&amp;Historia</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>&amp;Pauza</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Cofnij</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Od nowa</source>
        <translation>Start &amp;over</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Ustawienia</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Z &amp;dźwiękiem</source>
        <translation>&amp;Sound</translation>
    </message>
    <message>
        <source>&amp;Znaki kolorów</source>
        <translation>Colour &amp;marks</translation>
    </message>
    <message>
        <source>&amp;Język</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Statystyka</source>
        <translation>S&amp;tatistics</translation>
    </message>
    <message>
        <source>&amp;Pomoc</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Błąd!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Brak plików z danymi. Program nie może działać!</source>
        <translation>Data files are missing. The program cannot run!</translation>
    </message>
    <message>
        <source>Wpisz imię</source>
        <translation>Type your name</translation>
    </message>
    <message>
        <source>Wybierz z listy</source>
        <translation>Choose from the list</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Po&amp;dpowiedź</source>
        <translation>Hin&amp;t</translation>
    </message>
    <message>
        <source>Pokaż &amp;rozwiązanie</source>
        <translation>Show &amp;solution</translation>
    </message>
    <message>
        <source>Pokaż p&amp;ar</source>
        <translation>Show p&amp;ar</translation>
    </message>
    <message>
        <source>Ruchy / par:</source>
        <translation>Moves / par:</translation>
    </message>
    <message>
        <source>pomoc</source>
        <translation>help</translation>
    </message>
    <message>
        <source>&amp;Edytor plansz</source>
        <translation>Board &amp;editor</translation>
    </message>
    <message>
        <source>P&amp;lansza dnia</source>
        <translation>&amp;Board of the day</translation>
    </message>
    <message>
        <source>&amp;Graj kod…</source>
        <translation>P&amp;lay a code…</translation>
    </message>
    <message>
        <source>Kod pl&amp;anszy…</source>
        <translation>Bo&amp;ard code…</translation>
    </message>
    <message>
        <source>Kop&amp;iuj kod planszy</source>
        <translation>Cop&amp;y board code</translation>
    </message>
    <message>
        <source>&amp;Zestawy plansz…</source>
        <translation>Boa&amp;rd sets…</translation>
    </message>
    <message>
        <source>&amp;Rozmiar</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>150 %</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200 %</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Dopasuj do ekranu</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>Pauza po przejściu do &amp;innego okna</source>
        <translation>&amp;Pause when another window is active</translation>
    </message>
    <message>
        <source>Ponów</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Pełny &amp;ekran</source>
        <translation>&amp;Full screen</translation>
    </message>
    <message>
        <source>Powtórka</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>&amp;Bez zegara</source>
        <translation>&amp;No clock</translation>
    </message>
    <message>
        <source>Ruchy:</source>
        <translation>Moves:</translation>
    </message>
    <message>
        <source>Animacja &amp;obrotów</source>
        <translation>A&amp;nimate turns</translation>
    </message>
    <message>
        <source>&amp;Wygląd</source>
        <translation>Loo&amp;k</translation>
    </message>
    <message>
        <source>&amp;Klasyczny</source>
        <translation>&amp;Classic</translation>
    </message>
    <message>
        <source>&amp;Ciemny</source>
        <translation>&amp;Dark</translation>
    </message>
    <message>
        <source>Jak &amp;pulpit</source>
        <translation>Like the &amp;desktop</translation>
    </message>
    <message>
        <source>Twoje ruchy: %1 z %2</source>
        <translation>Your moves: %1 of %2</translation>
    </message>
    <message>
        <source>Najkrótsze: %1 z %2</source>
        <translation>Shortest: %1 of %2</translation>
    </message>
</context>
<context>
    <name>obrotki::TForm2</name>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>     *** OBROTKI 1.0*** </source>
        <translation>     *** OBROTKI 1.0*** </translation>
    </message>
    <message>
        <source>* Celem gracza jest ułożyć kolorowe obrotki zgodnie ze</source>
        <translation>* Your goal is to arrange the coloured buttons to match</translation>
    </message>
    <message>
        <source>wzorem przedstawionym na miniaturce.</source>
        <translation>the pattern shown in the miniature.</translation>
    </message>
    <message>
        <source>* Przed tobą 100 plansz, a łączny czas ich ułożenia</source>
        <translation>* There are 100 boards ahead of you, and the time you</translation>
    </message>
    <message>
        <source>decyduje o pozycji w statystyce gry.</source>
        <translation>take in all decides your place in the statistics.</translation>
    </message>
    <message>
        <source>* Grę można w dowolnej chwili przerwać - to, co już</source>
        <translation>* You can stop the game at any moment - what you have</translation>
    </message>
    <message>
        <source>osiągnąłeś zostanie zapamiętane.</source>
        <translation>achieved so far will be remembered.</translation>
    </message>
    <message>
        <source>Jak grać:</source>
        <translation>How to play:</translation>
    </message>
    <message>
        <source>1. Wybierz z menu opcję &quot;Gra&quot;, a z niej jedną z możliwości </source>
        <translation>1. Choose &quot;Game&quot; from the menu, and from it one of the </translation>
    </message>
    <message>
        <source>/patrz niżej/.</source>
        <translation>options /see below/.</translation>
    </message>
    <message>
        <source>2. Klikaj w żółte kwadraty, obracając tym samym kolorowe </source>
        <translation>2. Click the yellow squares, turning the coloured </translation>
    </message>
    <message>
        <source>obrotki, aż odtworzysz układ planszy jak na</source>
        <translation>buttons until the board looks as it does in the</translation>
    </message>
    <message>
        <source>podglądzie.</source>
        <translation>preview.</translation>
    </message>
    <message>
        <source>Menu &quot;GRA&quot;</source>
        <translation>The &quot;GAME&quot; menu</translation>
    </message>
    <message>
        <source>Nowa gra - tutaj zmierzaj, gdy chcesz rozpocząć po raz</source>
        <translation>New game - come here when you start a game for the</translation>
    </message>
    <message>
        <source>pierwszy grę. Podaj swoje imię i rozpocznij od pierwszej</source>
        <translation>first time. Type your name and begin at the first</translation>
    </message>
    <message>
        <source>rundy, by uwiecznić się w statystyce.</source>
        <translation>round, to make your mark in the statistics.</translation>
    </message>
    <message>
        <source>Kontynuacja - tu możesz wybrać swe imię z listy, by</source>
        <translation>Continue - here you can pick your name from the list</translation>
    </message>
    <message>
        <source>kontynuować przerwaną wcześniej grę.</source>
        <translation>to go on with a game you stopped earlier.</translation>
    </message>
    <message>
        <source>Wylosuj planszę - jeśli chcesz poćwiczyć bez</source>
        <translation>Random board - if you want to practise with nothing</translation>
    </message>
    <message>
        <source>zobowiązań, to zmierzaj tutaj.</source>
        <translation>at stake, come here.</translation>
    </message>
    <message>
        <source>Klawisze - niżej (przewiń kółkiem myszy lub PgDn).</source>
        <translation>Keys - further down (scroll with the wheel or PgDn).</translation>
    </message>
    <message>
        <source>Klawisze</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>F2 lub Ctrl+N - nowa gra</source>
        <translation>F2 or Ctrl+N - new game</translation>
    </message>
    <message>
        <source>F3 - kontynuacja</source>
        <translation>F3 - continue</translation>
    </message>
    <message>
        <source>F4 - wylosuj planszę</source>
        <translation>F4 - random board</translation>
    </message>
    <message>
        <source>F5 - historia</source>
        <translation>F5 - history</translation>
    </message>
    <message>
        <source>F6 - plansza dnia</source>
        <translation>F6 - board of the day</translation>
    </message>
    <message>
        <source>Ctrl+C - kopiuj kod planszy</source>
        <translation>Ctrl+C - copy board code</translation>
    </message>
    <message>
        <source>Ctrl+E - edytor plansz</source>
        <translation>Ctrl+E - board editor</translation>
    </message>
    <message>
        <source>P - pauza i powrót do gry</source>
        <translation>P - pause, and back to the game</translation>
    </message>
    <message>
        <source>Strzałki - wybór obrotu na planszy</source>
        <translation>Arrows - choose a junction on the board</translation>
    </message>
    <message>
        <source>Spacja lub Enter - obrót w prawo</source>
        <translation>Space or Enter - turn clockwise</translation>
    </message>
    <message>
        <source>Shift+Spacja, prawy przycisk myszy - obrót w lewo *</source>
        <translation>Shift+Space, right mouse button - turn counter-clockwise *</translation>
    </message>
    <message>
        <source>H - podpowiedź *</source>
        <translation>H - hint *</translation>
    </message>
    <message>
        <source>Shift+H - pokaż rozwiązanie *</source>
        <translation>Shift+H - show solution *</translation>
    </message>
    <message>
        <source>Esc - zamyka okno</source>
        <translation>Esc - close a window</translation>
    </message>
    <message>
        <source>* tylko na wylosowanej planszy</source>
        <translation>* only on a random board</translation>
    </message>
    <message>
        <source>Ctrl+S, Ctrl+O - zapisz, otwórz zestaw w edytorze</source>
        <translation>Ctrl+S, Ctrl+O - save, open a set in the editor</translation>
    </message>
    <message>
        <source>%1 - pomoc (to okno)</source>
        <translation>%1 - help (this window)</translation>
    </message>
    <message>
        <source>%1 - cofnij ruch *</source>
        <translation>%1 - undo a move *</translation>
    </message>
    <message>
        <source>%1 - ponów ruch *</source>
        <translation>%1 - redo a move *</translation>
    </message>
    <message>
        <source>%1 - zamknij grę</source>
        <translation>%1 - quit</translation>
    </message>
    <message>
        <source>F10 - otwiera menu</source>
        <translation>F10 - open the menu</translation>
    </message>
    <message>
        <source>F11 - pełny ekran (powrót: F11 lub Esc)</source>
        <translation>F11 - full screen (back: F11 or Esc)</translation>
    </message>
    <message>
        <source>Ctrl+W - zamyka okno na wierzchu (nie okno gry)</source>
        <translation>Ctrl+W - close the window in front (not the game&apos;s)</translation>
    </message>
    <message>
        <source>Copyright © 2026 Obrotki developers</source>
        <translation>Copyright © 2026 Obrotki developers</translation>
    </message>
    <message>
        <source>Ten program jest wolnym oprogramowaniem:
możesz go rozprowadzać dalej i/lub
modyfikować na warunkach Powszechnej
Licencji Publicznej GNU, wydanej przez
Fundację Wolnego Oprogramowania, według
wersji 3 tej Licencji lub (według twojego
wyboru) którejś z późniejszych wersji.</source>
        <translation>This program is free software:
you can redistribute it and/or modify it
under the terms of the GNU General Public
License as published by the Free Software
Foundation, either version 3 of the
License, or (at your option) any later
version.</translation>
    </message>
    <message>
        <source>Ten program rozpowszechniany jest z nadzieją,
iż będzie on użyteczny, jednak BEZ
JAKIEJKOLWIEK GWARANCJI, nawet domyślnej
gwarancji PRZYDATNOŚCI HANDLOWEJ albo
PRZYDATNOŚCI DO OKREŚLONYCH
ZASTOSOWAŃ. Szczegóły: Powszechna Licencja
Publiczna GNU,
&lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>This program is distributed in the hope
that it will be useful, but WITHOUT ANY
WARRANTY; without even the implied
warranty of MERCHANTABILITY or FITNESS
FOR A PARTICULAR PURPOSE. See the GNU
General Public License for more
details:
&lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>Obrazki, dźwięki i plansze gry: © 2026
Obrotki developers, na tej samej licencji
(GPL-3.0-or-later).</source>
        <translation>The game&apos;s pictures, sounds and boards:
© 2026 Obrotki developers, under the same
licence (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Biblioteka Qt: © The Qt Company Ltd. i inni,
na licencji GNU LGPL w wersji 3
(LGPL-3.0-only).</source>
        <translation>The Qt library: © The Qt Company Ltd. and
others, under the GNU LGPL version 3
(LGPL-3.0-only).</translation>
    </message>
    <message>
        <source>O programie</source>
        <translation>About Obrotki</translation>
    </message>
</context>
<context>
    <name>obrotki::THistoryWindow</name>
    <message>
        <source>Historia</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Plik historii był uszkodzony. Odłożono go jako „%1”, a historia zaczyna się od nowa.</source>
        <translation>The history file was damaged. It was set aside as “%1”, and the history starts afresh.</translation>
    </message>
    <message>
        <source>Nie można zapisywać historii (%1). Do końca tej gry historia jest wyłączona; gra i jej zapisy działają jak zwykle.</source>
        <translation>The history cannot be saved (%1). It is off until you quit the game; the game and its records work as usual.</translation>
    </message>
    <message>
        <source>&amp;Gracz:</source>
        <translation>&amp;Player:</translation>
    </message>
    <message>
        <source>&amp;Eksportuj do CSV…</source>
        <translation>&amp;Export to CSV…</translation>
    </message>
    <message>
        <source>&amp;Zamknij</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Ta gra</source>
        <translation>This game</translation>
    </message>
    <message>
        <source>Najlepszy czas</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Sekundy</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Ukończone gry:</source>
        <translation>Games finished:</translation>
    </message>
    <message>
        <source>Najlepszy wynik gry:</source>
        <translation>Best game total:</translation>
    </message>
    <message>
        <source>Plansze rozwiązane dziś:</source>
        <translation>Boards solved today:</translation>
    </message>
    <message>
        <source>Najszybciej rozwiązana plansza:</source>
        <translation>Fastest board:</translation>
    </message>
    <message>
        <source>Najwolniej rozwiązana plansza:</source>
        <translation>Slowest board:</translation>
    </message>
    <message>
        <source>Ostatnia gra: %1</source>
        <translation>Last game: %1</translation>
    </message>
    <message>
        <source>Historia jest wyłączona do końca tej gry.</source>
        <translation>The history is off until you quit the game.</translation>
    </message>
    <message>
        <source>Historia %1.csv</source>
        <translation>History %1.csv</translation>
    </message>
    <message>
        <source>Eksport historii</source>
        <translation>Export history</translation>
    </message>
    <message>
        <source>Pliki CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Nie udało się zapisać „%1”: %2</source>
        <translation>Could not save “%1”: %2</translation>
    </message>
    <message>
        <source>Zapisano „%1”.</source>
        <translation>Saved “%1”.</translation>
    </message>
    <message>
        <source>Ostatnia gra</source>
        <translation>Last game</translation>
    </message>
    <message>
        <source>Brak rozwiązanych plansz</source>
        <translation>No boards solved</translation>
    </message>
    <message>
        <source>Plik historii pochodzi z nowszej wersji gry i zostaje nietknięty. Do końca tej gry historia jest wyłączona; gra i jej zapisy działają jak zwykle.</source>
        <translation>The history file comes from a newer version of the game and is left untouched. The history is off until you quit the game; the game and its records work as usual.</translation>
    </message>
    <message>
        <source>&amp;Czasy</source>
        <translation>&amp;Times</translation>
    </message>
    <message>
        <source>&amp;Ruchy i par</source>
        <translation>&amp;Moves and par</translation>
    </message>
    <message>
        <source>Ruchy</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>„%1” nie jest zwykłym plikiem: eksport go nie zastępuje.</source>
        <translation>“%1” is not a regular file, so the export does not replace it.</translation>
    </message>
    <message>
        <source>Eksportowanie historii…</source>
        <translation>Exporting the history…</translation>
    </message>
    <message>
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>plansza %1: %2, najlepszy czas %3</source>
        <translation>board %1: %2, best time %3</translation>
    </message>
    <message>
        <source>%1 nie ma jeszcze żadnej gry.</source>
        <translation>%1 has not played a game yet.</translation>
    </message>
    <message>
        <source>nr %1, %2</source>
        <translation>board %1, %2</translation>
    </message>
</context>
</TS>
