#pragma once

// Registers the registers' screens with the menu and the openers by form
// name.
void registrarTelasRegisters();
