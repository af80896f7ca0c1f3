#pragma once

// The branch register and the states register behind their menu items
// ("&Filiais", "&Estados").
void RegistrarTelasCadastroFilial();
