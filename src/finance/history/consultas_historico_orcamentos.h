#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

class TClientDataSet;
class TCustomConnection;

// The reads of the customer history's "Orçamentos" page: the customer's
// quotes (with the quotes kept as pre-sales when the branch uses them) and
// the items of one quote. CodEmpresa empty in the quotes list: every
// branch. Works on the connection given (not owned); database errors reach
// the caller unchanged.
class TConsultasHistoricoOrcamentos {
public:
    explicit TConsultasHistoricoOrcamentos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // ORCCABE rows of the customer (ORCPREVENDA 0), only those already turned
    // into a sale when SoBaixados; with PreVenda, followed by the pre-sale
    // quotes (PEDIDOC with a DAV of type "O", ORCPREVENDA 1). Newest first.
    static TCondicaoSQL ConsultaOrcamentos(const QString& CodCliente, const QString& CodEmpresa, bool SoBaixados,
                                           bool PreVenda);
    // The items of the quote of that company and code (products left-joined),
    // with the pre-sale's lines of the same code when PreVenda; VALOR is the
    // quantity times the price less the discount.
    static TCondicaoSQL ConsultaItens(const QString& CodCliente, const QString& CodEmpresa, const QString& CodOrc,
                                      bool PreVenda);
    // The items of the quote a double click opens: the pre-sale's lines when
    // OrcPreVenda, else the quote's (restricted to quotes turned into a sale
    // when SoBaixados); products by inner join.
    static TCondicaoSQL ConsultaItensEscolhido(const QString& CodCliente, const QString& CodEmpresa,
                                               const QString& CodOrc, bool OrcPreVenda, bool SoBaixados);

    void Abre(const TCondicaoSQL& Consulta, TClientDataSet& DataSet);

private:
    TCustomConnection* conexao_;
};
