#pragma once

// Registers invoicing's screens with the menu.
void registrarTelasInvoicing();
