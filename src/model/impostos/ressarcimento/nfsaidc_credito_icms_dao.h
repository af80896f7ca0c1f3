#pragma once

#include "core/db/generic_dao.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"

#include <memory>

// The ICMS credit an invoice carries, as its NF-e item shows it: texts
// trimmed, empty and 0 without a row.
struct TCreditoIcmsNota {
    QString Descricao, ObservacaoFiscal;
    double ValorCreditoIcms = 0;
};

// NFSAIDC_CREDITO_ICMS through the generic DAO, on the caller's connection
// (not owned): Inserir, Atualizar (the rows a condition selects) and
// Retornar.
class TNfSaidcCreditoICMSDao : public TGenericDAO {
public:
    explicit TNfSaidcCreditoICMSDao(TSQLConnection* Conexao);

    // The first row the condition selects, or nullptr.
    std::unique_ptr<TNfSaidcCreditoICMS> Retornar(const TCondicaoSQL& Where);

    TCreditoIcmsNota RetornaCreditoNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // NUMNF (trimmed) of the invoice's first row; empty without one.
    QString RetornaNumeroNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The invoice entry form's deletion of a document (entryform/commands).
    // Deletes the order's rows; failures pass unchanged.
    void ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
};
