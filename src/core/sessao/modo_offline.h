#pragma once

// The program-wide offline mode of the client/server data integration:
// while it is on, no user may change data on the ordinary screens (see
// FNivelAcessoNomeForm). The login sets it; it starts off. Main thread only.
namespace modoOffline {

bool ativo();
void definir(bool Valor);

}  // namespace modoOffline
