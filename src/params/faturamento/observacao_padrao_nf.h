#pragma once

#include <QString>

class TSQLConnection;

// Sets the installation's default observation and additional data of the
// invoices in every PARAFAT row, inside the caller's transaction. The
// parameters facade keeps its PARAFAT as read until it is built again.
void GravaObservacaoPadraoNF(TSQLConnection* Conexao, const QString& Observacao, const QString& DadosAdic);
