#pragma once

class TMenuPrin;

// Registers the shell's screens: the menu items' screens (tabulation,
// diary, cities, utilities, branch register, users) and the caption search
// of the parameter screens.
void registrarTelasShell();
// What reaches the main window once it exists: the active child window the
// print dialogs sit over, and the updater that closes and reopens its
// connections around a program update.
void registrarJanelaPrincipal(TMenuPrin& Menu);
