#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QVariant>

// The conditions that returned-item rows (PEDIDOIDEVOLUCAO) and related-item
// links (PEDIDOIRELACIONADO) share: both tie an item of an order to an item
// of an origin document, with the same columns.
namespace pedidos {

// Adds "Coluna = :Coluna" (the column of that table alias, when one is
// given) with its value to the condition, joined by AND.
void CondicaoIgual(TCondicaoSQL& Onde, const QString& Coluna, const QVariant& Valor, const QString& Alias = {});
// The same, only for a text that is not empty / a number above 0.
void CondicaoSeInformado(TCondicaoSQL& Onde, const QString& Coluna, const QString& Valor);
void CondicaoSeInformado(TCondicaoSQL& Onde, const QString& Coluna, int Valor);
// Adds a condition of text alone, joined by AND.
void CondicaoTexto(TCondicaoSQL& Onde, const QString& Texto);

// Keeps only the rows (of the alias) whose order has no lot movement of
// their product yet: a lot already written off for that document counts no
// more.
QString SemMovimentoLote(const QString& Alias);

// Leaves out the order under edit: with an item id below 0, every row of
// the order (when PedidoInformado); with 0 or more, the rows of that item
// id, of that order only when PedidoInformado.
void ExcluiPedidoEmEdicao(TCondicaoSQL& Onde, const QString& Alias, const QString& Tipopedido,
                          const QString& Codpedido, int IdItem, bool PedidoInformado);

}  // namespace pedidos
