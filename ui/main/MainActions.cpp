// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/main/MainActions.h"

#include "core/RoundController.h"
#include "ui/main/CommandSubmitter.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <utility>

namespace obrotki {

namespace {

// The submenus of the settings; the other menus lie on the bar.
bool IsSubmenu(MenuPlace place)
{
    return place == MenuPlace::Language || place == MenuPlace::Size || place == MenuPlace::Look;
}

} // namespace

// The lambdas and built_ keep pointers into items_, so items_ must not grow, shrink or be
// reordered once the loop has begun. The submitter is held by reference and must outlive the
// actions. Texts start empty and stay so until Retranslate().
MainActions::MainActions(QMenuBar& bar, std::span<const MenuEntry> menus, std::vector<MenuItem> items,
                         CommandSubmitter& submitter, const char* context)
    : QObject(&bar), bar_(bar), menus_(menus.begin(), menus.end()), builtMenus_(menus.size(), nullptr),
      items_(std::move(items)), context_(context)
{
    QActionGroup* group = nullptr;
    MenuPlace groupPlace = MenuPlace::Bar;
    for (const MenuItem& item : items_) {
        QAction* action = nullptr;
        if (item.kind == MenuItem::Kind::Separator) {
            action = MenuAt(item.place).addSeparator();
        } else {
            action = item.place == MenuPlace::Bar ? bar_.addAction(QString()) : MenuAt(item.place).addAction(QString());
            action->setShortcuts(item.shortcuts);
            action->setCheckable(item.kind != MenuItem::Kind::Command);
            connect(action, &QAction::triggered, this, [&submitter, &item] { submitter.Submit(item.command, item.handler); });
            built_.push_back({action, &item});
        }
        if (item.kind == MenuItem::Kind::Choice) {
            // Choices of one place share an exclusive group, even with a separator between them; a
            // choice of another place starts a new one. Two Language choices followed by three
            // Size choices give groups of two and three, so the choices of one place must not be
            // split by those of another.
            if (!group || groupPlace != item.place)
                group = new QActionGroup(this);
            groupPlace = item.place;
            group->addAction(action);
        }
        if (item.name)
            action->setObjectName(item.name);
        if (item.member)
            *item.member = action;
    }
}

// Makes the menu at its first use, so the bar's order follows the items, not menus_. Every place
// asked for needs an entry in menus_, and a submenu needs one for Settings too. Settings itself
// goes on the bar, so the recursion ends after one step.
QMenu& MainActions::MenuAt(MenuPlace place)
{
    const auto entry = std::find_if(menus_.begin(), menus_.end(), [place](const MenuEntry& menu) { return menu.place == place; });
    QMenu*& menu = builtMenus_[static_cast<std::size_t>(entry - menus_.begin())];
    if (!menu) {
        menu = IsSubmenu(place) ? MenuAt(MenuPlace::Settings).addMenu(QString()) : bar_.addMenu(QString());
        menu->setObjectName(entry->name);
        if (entry->member)
            *entry->member = menu;
    }
    return *menu;
}

void MainActions::Retranslate()
{
    // A menu that no item used was never made, and its entry is still null.
    for (std::size_t n = 0; n < menus_.size(); ++n)
        if (builtMenus_[n])
            builtMenus_[n]->setTitle(QCoreApplication::translate(context_, menus_[n].title));
    for (const auto& [action, item] : built_) {
        action->setText(item->fixedText ? QString::fromUtf8(item->text) : QCoreApplication::translate(context_, item->text));
    }
}

void MainActions::EnableFor(const RoundController& controller)
{
    // A disabled action ignores its shortcut as well as the mouse. Separators are not in built_,
    // so their command is never looked up.
    for (const auto& [action, item] : built_)
        action->setEnabled(controller.RuleFor(item->command) != InputRule::Drop);
}

} // namespace obrotki
