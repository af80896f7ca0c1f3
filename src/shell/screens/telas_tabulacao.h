#pragma once

// The print-layout editors the main menu opens ("Ta&bulação de NF",
// "T&abulação de Saídas", "Tabulação de O.C's de Produtos"), registered
// under their menu items at start-up. Each runs on the main window's
// database (DbMovanta).
void RegistrarTelasTabulacao();
