#pragma once

// The agenda and the calendar of the main window's panel buttons.
void RegistrarTelasAgenda();
