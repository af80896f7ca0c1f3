#pragma once

// Registers the models' screens the lower layers open: the product
// register's screens, the bank slips' dialogs, the "Financeiro Troca"
// question of an exchange, and the branch register's tax-data partner.
void registrarTelasModelo();
