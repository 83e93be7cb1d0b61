// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/Theme.h"

#include "draw/ColourMarks.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace obrotki {

namespace {

constexpr char kClassicCode[] = "classic";
constexpr char kDarkCode[] = "dark";
constexpr char kDesktopCode[] = "desktop";

// A text of the classic look stays readable on a desktop while its contrast is at least the
// smaller of what it has on Fusion's light palette and WCAG's 4.5:1, less a fifth: the shades
// by which light desktops differ from each other.
constexpr double kReadableContrast = 4.5;
constexpr double kContrastAllowance = 0.8;

// A text of the classic look where the game's own colours meet the desktop's: the text's
// colour and its background, each either the game's or a role of the desktop palette.
struct MixedText {
    std::optional<QPalette::ColorRole> textRole;
    QRgb Palette::*text;
    std::optional<QPalette::ColorRole> backgroundRole;
    QRgb Palette::*background;
};

const std::array<MixedText, 5> kMixedTexts{{
    {std::nullopt, &Palette::navyText, QPalette::Button, nullptr},        // the round panel's figures
    {std::nullopt, &Palette::redText, QPalette::Button, nullptr},         // its warnings
    {QPalette::WindowText, nullptr, std::nullopt, &Palette::windowBackground}, // the menu bar, the main window's labels
    {std::nullopt, &Palette::helpText, QPalette::Button, nullptr},        // the help's text
    {QPalette::WindowText, nullptr, std::nullopt, &Palette::statPanel},   // the statistics' status line
}};

double ContrastOn(const MixedText& text, const QPalette& desktop)
{
    const Palette& classic = PaletteOf(Theme::Classic);
    const QRgb foreground = text.textRole ? desktop.color(QPalette::Active, *text.textRole).rgb() : classic.*text.text;
    const QRgb background =
        text.backgroundRole ? desktop.color(QPalette::Active, *text.backgroundRole).rgb() : classic.*text.background;
    return ContrastRatio(foreground, background);
}

QColor Colour(QRgb rgb) { return QColor::fromRgb(rgb); }

} // namespace

QString ThemeCode(ThemeChoice choice)
{
    switch (choice) {
    case ThemeChoice::Dark:
        return QString::fromLatin1(kDarkCode);
    case ThemeChoice::Desktop:
        return QString::fromLatin1(kDesktopCode);
    case ThemeChoice::Classic:
        break;
    }
    return QString::fromLatin1(kClassicCode);
}

ThemeChoice ThemeFromCode(const QString& code)
{
    if (code == QLatin1String(kDarkCode))
        return ThemeChoice::Dark;
    if (code == QLatin1String(kDesktopCode))
        return ThemeChoice::Desktop;
    return ThemeChoice::Classic;
}

QPalette LightDesktopPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

bool ClassicReadableOn(const QPalette& desktop)
{
    const QPalette light = LightDesktopPalette();
    for (const MixedText& text : kMixedTexts)
        if (ContrastOn(text, desktop) < kContrastAllowance * std::min(kReadableContrast, ContrastOn(text, light)))
            return false;
    return true;
}

QPalette DarkApplicationPalette()
{
    const Palette& dark = PaletteOf(Theme::Dark);
    QPalette palette(Colour(dark.buttonFace), Colour(dark.windowBackground));
    palette.setColor(QPalette::Window, Colour(dark.menuBackground));
    palette.setColor(QPalette::WindowText, Colour(dark.text));
    palette.setColor(QPalette::Base, Colour(dark.fieldBackground));
    palette.setColor(QPalette::AlternateBase, Colour(dark.menuBackground));
    palette.setColor(QPalette::Text, Colour(dark.text));
    palette.setColor(QPalette::Button, Colour(dark.buttonFace));
    palette.setColor(QPalette::ButtonText, Colour(dark.text));
    palette.setColor(QPalette::BrightText, Colour(dark.text));
    palette.setColor(QPalette::Light, Colour(dark.bevelLight));
    palette.setColor(QPalette::Midlight, Colour(dark.midlight));
    palette.setColor(QPalette::Mid, Colour(dark.mid));
    palette.setColor(QPalette::Dark, Colour(dark.bevelShadow));
    palette.setColor(QPalette::Shadow, Colour(dark.bevelShadow));
    palette.setColor(QPalette::Highlight, Colour(dark.highlight));
    palette.setColor(QPalette::HighlightedText, Colour(dark.highlightedText));
    palette.setColor(QPalette::Link, Colour(dark.navyText));
    palette.setColor(QPalette::LinkVisited, Colour(dark.navyText));
    palette.setColor(QPalette::ToolTipBase, Colour(dark.buttonFace));
    palette.setColor(QPalette::ToolTipText, Colour(dark.text));
    palette.setColor(QPalette::PlaceholderText, Colour(dark.disabledText));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, Colour(dark.disabledText));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, Colour(dark.mid));
    return palette;
}

ThemeLook LookFor(ThemeChoice choice, const QPalette& desktop)
{
    const bool dark = choice == ThemeChoice::Dark || (choice == ThemeChoice::Desktop && IsDarkDesktop(desktop));
    if (dark)
        return {Theme::Dark, DarkApplicationPalette(), true};
    if (ClassicReadableOn(desktop))
        return {Theme::Classic, desktop, false};
    return {Theme::Classic, LightDesktopPalette(), true};
}

LiveTheme::LiveTheme(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("LiveTheme")); }

LiveTheme& LiveTheme::Instance()
{
    static QPointer<LiveTheme> instance;
    if (!instance)
        instance = new LiveTheme(QCoreApplication::instance());
    return *instance;
}

void LiveTheme::Apply(ThemeChoice choice, const QPalette& desktop)
{
    if (Show(choice, desktop))
        emit Changed();
}

bool LiveTheme::Show(ThemeChoice choice, const QPalette& desktop)
{
    choice_ = choice;
    desktop_ = desktop;
    const ThemeLook look = LookFor(choice, desktop);
    const bool themeChanged = ActiveTheme() != look.theme;
    SetActiveTheme(look.theme);
    // The desktop's own palette is set back too, in place of a palette of the game's shown before.
    const bool paletteChanged = !(QApplication::palette() == look.palette);
    if (paletteChanged) {
        const QScopedValueRollback guard(settingPalette_, true);
        QApplication::setPalette(look.palette);
    }
    return themeChanged || paletteChanged;
}

void LiveTheme::Choose(ThemeChoice choice) { Apply(choice, desktop_); }

void LiveTheme::FollowDesktop(bool on)
{
    if (on == following_)
        return;
    following_ = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool LiveTheme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance() &&
        !settingPalette_ && !desktopChangePending_) {
        // Once every window has taken the desktop's palette: a palette set while Qt still hands
        // this one round would reach only some of them.
        desktopChangePending_ = true;
        QMetaObject::invokeMethod(this, &LiveTheme::FollowDesktopPalette, Qt::QueuedConnection);
    }
    return false;
}

void LiveTheme::FollowDesktopPalette()
{
    desktopChangePending_ = false;
    if (!following_)
        return;
    // The windows follow a new desktop palette that stays as it is too.
    Show(choice_, QApplication::palette());
    emit Changed();
}

void ApplyTheme(ThemeChoice choice, const QPalette& desktop) { LiveTheme::Instance().Apply(choice, desktop); }

} // namespace obrotki
