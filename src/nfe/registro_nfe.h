#pragma once

// Registers what the NF-e folder offers the forms through their ports.
void registrarNfe();
// The NF-e exchange as the billing dialogs reach it.
void registrarComunicacaoNFe();
