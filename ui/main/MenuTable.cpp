// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menu as data: every menu and item with its object name, text, shortcuts,
// command, handler and the window's member that names it, in the order the menu shows them.

#include "ui/main/Glowne.h"
#include "ui/widgets/StandardKeys.h"

namespace obrotki {

// Describes the window's menu and returns it as two lists; no menu or action is made here. Each
// item row ties a click to a closure over this window and to the command it is weighed as, so rows
// with the same command, such as Cofnij1 and Ponow1 with TakeBack, are greyed together. Rows also
// carry the addresses of the window's own pointers, so the window must outlive whatever keeps the
// table. Rows of one place keep their order among themselves, though rows of other places may
// stand between them, as happens with the settings.
TForm1::MenuTable TForm1::MainMenuTable()
{
    using P = MenuPlace;
    using K = MenuItem::Kind;
    using C = Command;
    using Keys = QList<QKeySequence>;
    // Turns a click method that takes no arguments into a handler: run(&TForm1::Pauza1Click) gives
    // a closure that calls this->Pauza1Click(). The inner lambda holds its own copies of `this`
    // and the method pointer, so it stays valid after `run` itself is gone at the end of this
    // function.
    const auto run = [this](void (TForm1::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Both language rows share ChooseLanguage; the choice is stored in the closure, so the
    // English1 row calls ChooseLanguage(Language::English).
    const auto language = [this](Language choice) { return [this, choice] { ChooseLanguage(choice); }; };
    // Serves the four size choices. Full screen lies in the same submenu but is a toggle of its
    // own, so its row goes through `run` instead.
    const auto size = [this](SizeSetting choice) { return [this, choice] { ChooseSize(choice); }; };
    // The same pattern for the look: each of the three rows carries its own ThemeChoice to
    // ChooseTheme.
    const auto theme = [this](ThemeChoice choice) { return [this, choice] { ChooseTheme(choice); }; };
    // The last field is the address of the window's pointer, not its value, so the pointer may
    // still be unset when the table is made. MenuPlace::Bar has no entry because its items lie on
    // the bar itself. QT_TR_NOOP only marks a literal for the catalogue and leaves it in the
    // source language, so that it can be translated again at each change of language. The letter
    // after "&" is the mnemonic; within one menu no two rows share a letter, and a new row needs a
    // free one.
    std::vector<MenuEntry> menus{{P::Game, "Nowagra1", QT_TR_NOOP("&Gra"), &Nowagra1},
                               {P::Settings, "Ustawienia1", QT_TR_NOOP("&Ustawienia"), &Ustawienia1},
                               {P::Language, "Jezyk1", QT_TR_NOOP("&Język"), &Jezyk1},
                               {P::Size, "Rozmiar1", QT_TR_NOOP("&Rozmiar"), &Rozmiar1},
                               {P::Look, "Wyglad1", QT_TR_NOOP("&Wygląd"), &Wyglad1}};
    // F2 is the new game's first shortcut, which the menu shows; Ctrl+N the second.
    std::vector<MenuItem> items{
        {P::Game, K::Command, "Nowagra2", QT_TR_NOOP("&Nowa gra"), Keys{Qt::Key_F2, Qt::CTRL | Qt::Key_N}, C::Window,
         run(&TForm1::Nowagra2Click), &Nowagra2},
        {P::Game, K::Command, "Kontynuacja1", QT_TR_NOOP("&Kontynuacja"), Keys{Qt::Key_F3}, C::Window,
         run(&TForm1::Kontynuacja1Click), &Kontynuacja1},
        {P::Game, K::Command, "Wylosujplansz1", QT_TR_NOOP("&Wylosuj planszę"), Keys{Qt::Key_F4}, C::StartBoard,
         run(&TForm1::Wylosujplansz1Click), &Wylosujplansz1},
        {P::Game, K::Command, "Zestawyplansz1", QT_TR_NOOP("&Zestawy plansz…"), Keys{}, C::Window,
         run(&TForm1::Zestawyplansz1Click), &Zestawyplansz1},
        {P::Game, K::Command, "Historia1", QT_TR_NOOP("&Historia"), Keys{Qt::Key_F5}, C::Window,
         run(&TForm1::Historia1Click), &Historia1},
        {P::Game, K::Command, "Edytorplansz1", QT_TR_NOOP("&Edytor plansz"), Keys{Qt::CTRL | Qt::Key_E}, C::Window,
         run(&TForm1::Edytorplansz1Click), &Edytorplansz1},
        {P::Game, K::Command, "PlanszaDnia1", QT_TR_NOOP("P&lansza dnia"), Keys{Qt::Key_F6}, C::Window,
         run(&TForm1::PlanszaDnia1Click), &PlanszaDnia1},
        {P::Game, K::Command, "GrajKod1", QT_TR_NOOP("&Graj kod…"), Keys{}, C::Window, run(&TForm1::GrajKod1Click),
         &GrajKod1},
        {P::Game, K::Command, "KodPlanszy1", QT_TR_NOOP("Kod pl&anszy…"), Keys{}, C::Window,
         run(&TForm1::KodPlanszy1Click), &KodPlanszy1},
        {P::Game, K::Command, "KopiujKod1", QT_TR_NOOP("Kop&iuj kod planszy"), Keys{Qt::CTRL | Qt::Key_C}, C::ShareCode,
         run(&TForm1::KopiujKod1Click), &KopiujKod1},
        {P::Game, K::Separator, nullptr},
        {P::Game, K::Command, "Pauza1", QT_TR_NOOP("&Pauza"), Keys{Qt::Key_P}, C::Pause, run(&TForm1::Pauza1Click),
         &Pauza1},
        {P::Game, K::Command, "Cofnij1", QT_TR_NOOP("&Cofnij"), KeysOf(StandardCommand::Undo),
         C::TakeBack, run(&TForm1::Cofnij1Click), &Cofnij1},
        {P::Game, K::Command, "Ponow1", QT_TR_NOOP("Ponów"),
         KeysOf(StandardCommand::Redo), C::TakeBack,
         [this] { game_.Controller().RedoTurn(); }, &Ponow1},
        {P::Game, K::Command, "Odnowa1", QT_TR_NOOP("&Od nowa"), Keys{}, C::Restart, run(&TForm1::Odnowa1Click),
         &Odnowa1},
        {P::Game, K::Command, "Podpowiedz1", QT_TR_NOOP("Po&dpowiedź"), Keys{Qt::Key_H}, C::Help,
         run(&TForm1::Podpowiedz1Click), &Podpowiedz1},
        {P::Game, K::Command, "Pokazrozwiazanie1", QT_TR_NOOP("Pokaż &rozwiązanie"), Keys{Qt::SHIFT | Qt::Key_H},
         C::Help, run(&TForm1::Pokazrozwiazanie1Click), &Pokazrozwiazanie1},
        // Offered on a solved practice board only (see ReplayPlayer::Offered), which the window sees to.
        {P::Game, K::Command, "Powtorka1", QT_TR_NOOP("Powtórka"), Keys{}, C::Window, run(&TForm1::Powtorka1Click),
         &Powtorka1},
        {P::Game, K::Separator, "N1", nullptr, Keys{}, C::Window, nullptr, &N1},
        {P::Game, K::Command, "Zamknij1", QT_TR_NOOP("Zamknij"), KeysOf(StandardCommand::Quit), C::Window,
         run(&TForm1::Zamknij1Click), &Zamknij1},
        {P::Settings, K::Toggle, "Zdwikiem1", QT_TR_NOOP("Z &dźwiękiem"), Keys{}, C::Window,
         run(&TForm1::Zdwikiem1Click), &Zdwikiem1},
        {P::Settings, K::Toggle, "Znakikolorow1", QT_TR_NOOP("&Znaki kolorów"), Keys{}, C::Window,
         run(&TForm1::Znakikolorow1Click), &Znakikolorow1},
        {P::Settings, K::Toggle, "Pokazpar1", QT_TR_NOOP("Pokaż p&ar"), Keys{}, C::Window, run(&TForm1::Pokazpar1Click),
         &Pokazpar1},
        // Each language is named in its own words, whatever the language of the rest.
        {P::Language, K::Choice, "Polski1", "&Polski", Keys{}, C::Window, language(Language::Polish), &Polski1, true},
        {P::Language, K::Choice, "English1", "&English", Keys{}, C::Window, language(Language::English), &English1,
         true},
        {P::Size, K::Choice, "Rozmiar100", QT_TR_NOOP("100 %"), Keys{}, C::Window, size(SizeSetting::Percent100),
         &Rozmiar100},
        {P::Size, K::Choice, "Rozmiar150", QT_TR_NOOP("150 %"), Keys{}, C::Window, size(SizeSetting::Percent150),
         &Rozmiar150},
        {P::Size, K::Choice, "Rozmiar200", QT_TR_NOOP("200 %"), Keys{}, C::Window, size(SizeSetting::Percent200),
         &Rozmiar200},
        {P::Size, K::Choice, "Dopasuj1", QT_TR_NOOP("Dopasuj do ekranu"), Keys{}, C::Window,
         size(SizeSetting::FitScreen), &Dopasuj1},
        {P::Size, K::Separator, nullptr},
        {P::Size, K::Toggle, "PelnyEkran1", QT_TR_NOOP("Pełny &ekran"), Keys{Qt::Key_F11}, C::Window,
         run(&TForm1::PelnyEkran1Click), &PelnyEkran1},
        {P::Settings, K::Toggle, "Pauzapoprzejsciu1", QT_TR_NOOP("Pauza po przejściu do &innego okna"), Keys{},
         C::Window, run(&TForm1::Pauzapoprzejsciu1Click), &Pauzapoprzejsciu1},
        {P::Look, K::Choice, "Klasyczny1", QT_TR_NOOP("&Klasyczny"), Keys{}, C::Window, theme(ThemeChoice::Classic),
         &Klasyczny1},
        {P::Look, K::Choice, "Ciemny1", QT_TR_NOOP("&Ciemny"), Keys{}, C::Window, theme(ThemeChoice::Dark), &Ciemny1},
        {P::Look, K::Choice, "JakPulpit1", QT_TR_NOOP("Jak &pulpit"), Keys{}, C::Window, theme(ThemeChoice::Desktop),
         &JakPulpit1},
        // Practice boards from the next one on; the board of the day keeps its clock.
        {P::Settings, K::Toggle, "Bezzegara1", QT_TR_NOOP("&Bez zegara"), Keys{}, C::Window,
         [this] {
             // Asks the game for the opposite of the setting it holds now: with NoClock false this
             // calls SetNoClock(true).
             game_.SetNoClock(!game_.State().settings.NoClock);
             // The check mark is read back from the game's state rather than taken from the value
             // just asked for, so it shows what the game really holds. Bezzegara1 must already
             // point to its action here, which is so once the item can be triggered.
             Bezzegara1->setChecked(game_.State().settings.NoClock);
         },
         &Bezzegara1},
        {P::Settings, K::Toggle, "Animacjaobrotow1", QT_TR_NOOP("Animacja &obrotów"), Keys{}, C::Window,
         run(&TForm1::Animacjaobrotow1Click), &Animacjaobrotow1},
        {P::Bar, K::Command, "Statystyka1", QT_TR_NOOP("&Statystyka"), Keys{}, C::Window,
         run(&TForm1::Statystyka1Click), &Statystyka1},
        {P::Bar, K::Command, "Oprogramie1", QT_TR_NOOP("&Pomoc"), KeysOf(StandardCommand::Help), C::Window,
         run(&TForm1::Oprogramie1Click), &Oprogramie1},
    };
    // The moves hand over the rows with their handlers and shortcut lists instead of copying them.
    // Nothing in the rows points into this function's locals: the texts are literals and the other
    // addresses belong to the window.
    return {std::move(menus), std::move(items)};
}

} // namespace obrotki
