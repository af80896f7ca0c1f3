#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/fechamento/convencefatvarped.h"

#include <memory>

// The covenant payments of the invoices of several orders
// (CONVENCEFATVARPED) on the caller's connection (not owned), in its
// transaction. Write failures are raised as "Ocorreu um erro ao tentar
// <inserir|atualizar|apagar> os dados da TConvencefatvarpedDAO.\rMotivo: " +
// the cause; reads pass failures unchanged.
class TConvencefatvarpedDAO : public db::TDaoModelo<TConvencefatvarped> {
public:
    explicit TConvencefatvarpedDAO(TCustomConnection* Conexao);

    // The row of that key, or nullptr.
    std::unique_ptr<TConvencefatvarped> Retornar(const QString& CodEmpresa, const QString& NumeroNFe,
                                                 const QString& SerieNFe, const QString& Convenio,
                                                 const QString& Matricula);
    bool Inserir(const TConvencefatvarped& Item);
    // Writes the member's name, the amount and the authorisation code of the
    // row with the item's key.
    bool Atualizar(const TConvencefatvarped& Item);
    // Deletes every covenant row of the invoice (that number and series).
    bool Excluir(const QString& CodEmpresa, const QString& NumeroNFe, const QString& SerieNFe);
};
