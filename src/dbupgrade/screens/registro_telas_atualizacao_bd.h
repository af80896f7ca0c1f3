#pragma once

// Registers the database maintenance screens: an older database's
// structure is brought up to date in their window.
void registrarTelasAtualizacaoBD();
