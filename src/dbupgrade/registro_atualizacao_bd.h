#pragma once

// Registers what the database maintenance offers the rest of the program:
// the builder of a new installation's database (TConstrutorBancoNovo).
void registrarAtualizacaoBD();
