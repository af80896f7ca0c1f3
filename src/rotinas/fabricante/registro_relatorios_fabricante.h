#pragma once

// Puts the version and database-identity reports (TTransmiteVersaoCliente,
// TTransmiteIdBanco) behind the login's report hooks. Called once at
// start-up, before the login.
void RegistrarRelatoriosFabricante();
