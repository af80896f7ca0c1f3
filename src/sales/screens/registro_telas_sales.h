#pragma once

// Registers the counter sales' screens: their menu entries and the dialogs
// their engines open.
void registrarTelasSales();
