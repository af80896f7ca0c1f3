#pragma once

// Registers the core screens for the whole run: the message and list
// dialogs and the progress window. Called once at program start, after the
// QApplication exists.
void registrarTelasCore();
