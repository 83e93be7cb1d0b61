// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's menu as one table: each item's object name, its text, its shortcuts, the
// command it submits and its handler. The menu is built from the table, every text is put in the
// current language from it, and an item is greyed exactly while the phase drops its command.

#include "core/Phase.h"

#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace obrotki {

class CommandSubmitter;
class RoundController;

// Where an item lies: in one of the two menus of the bar, in a submenu of the settings, or on
// the bar itself.
enum class MenuPlace { Game, Settings, Language, Size, Look, Bar };

// A menu of the bar or a submenu: its object name, its title's source text and the window's
// member that names it.
struct MenuEntry {
    MenuPlace place;
    const char* name;
    const char* title;
    QMenu** member;
};

struct MenuItem {
    enum class Kind {
        Command,   // an item that submits its command
        Toggle,    // a setting switched on and off
        Choice,    // one of the items of its submenu, which is checked
        Separator, // a line between items (named when `name` is given)
    };
    MenuPlace place;
    Kind kind;
    const char* name;
    const char* text = nullptr; // the source text, translated in the window's context
    QList<QKeySequence> shortcuts{};
    Command command = Command::Window;
    std::function<void()> handler{};
    QAction** member = nullptr; // the window's member that names the item
    bool fixedText = false;     // the text stays as it is written in every language
};

class MainActions : public QObject {
    Q_OBJECT
public:
    // Builds `menus` and `items`, in order, on `bar`; each item, when triggered, hands its
    // handler with its command to `submitter`. Texts are translated in the context `context`.
    MainActions(QMenuBar& bar, std::span<const MenuEntry> menus, std::vector<MenuItem> items,
                CommandSubmitter& submitter, const char* context);

    // Puts every title and text in the current language.
    void Retranslate();
    // An item is enabled unless the phase at hand drops its command.
    void EnableFor(const RoundController& controller);

private:
    struct Built {
        QAction* action;
        const MenuItem* item;
    };
    QMenu& MenuAt(MenuPlace place);

    QMenuBar& bar_;
    std::vector<MenuEntry> menus_;
    std::vector<QMenu*> builtMenus_; // each entry of menus_, once made
    std::vector<MenuItem> items_;
    std::vector<Built> built_;
    const char* context_;
};

} // namespace obrotki
