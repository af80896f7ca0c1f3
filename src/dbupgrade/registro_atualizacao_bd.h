#pragma once

// Registers what the database maintenance offers the layers below it: the
// builder of a new installation's database.
void registrarAtualizacaoBD();
