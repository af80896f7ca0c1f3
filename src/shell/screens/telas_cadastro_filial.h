#pragma once

// The branch register behind its menu item ("&Filiais").
void RegistrarTelasCadastroFilial();
