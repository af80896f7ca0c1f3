#pragma once

#include "dbupgrade/utils_atualiza_bd.h"

#include <QString>

class TSQLConnection;

// The primary keys of the order header PEDIDOC and the order item PEDIDOI.
// Older databases keep the customer in both keys; an order number is unique
// per branch and order type, and one product and grade may stand on several
// lines of an order, told apart by SEQUENCIA. Step 16.08 rebuilds the keys
// as its last action, and the upgrade screen offers the rebuild again, since
// a rebuild that failed half-way leaves a table without a key.

// The rebuild on the upgrader's toolkit: PEDIDOI.SEQUENCIA and its numbering
// trigger PEDIDOI_BI0, unnumbered items set to 0, then PK_PEDIDOI (CODEMPRESA,
// TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA) and PK_PEDIDOC
// (CODEMPRESA, TIPOPEDIDO, CODPEDIDO), unless the present keys already hold
// all those columns. The offline integration is switched off meanwhile
// (PARATLM.INTEGGERAL 1) and its value put back at the end; a failure, for
// instance duplicate rows under the new key, is reported through the
// toolkit's error row and raised, and leaves the integration switched off.
void PAtualizaChavesPedidoItens(TUtilsAtualizaBD& Atualizador);

// The upgrade screen's retry of the rebuild, on an upgrader of its own over
// Conexao (the shared connection) with the screen's foreign-key switch and
// callbacks. Never raises: a failure becomes one row of the screen's error
// table ("PAtualizaChavePedidoComSequencia").
void PAtualizaChavePedidoComSequencia(TSQLConnection* Conexao, bool NaoCriaFK, const TEventoErro& OnErro,
                                      const TEventoProgresso& OnProgresso);

// True when the table (any letter case) has a primary key, on the shared
// connection. A database error is raised.
bool FExisteChavePrimaria(const QString& Tabela);

// One row of the upgrade screen's error table, reached through its error
// callback: each text cut to the table's 100 characters. Unlike the
// toolkit's FRegistraErro it rolls nothing back and marks no failure.
void PGravaTabErro(const TEventoErro& OnErro, const QString& Funcao, const QString& Descricao);
