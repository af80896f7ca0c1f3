#pragma once

// Registers the receivables' screens: the customer history frame its hosts
// embed, and the customer credits of the menu.
void registrarTelasFinance();
