#pragma once

// Registers the user register under its menu item ("CadUsu").
void RegistrarTelasUsuarios();
