#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/fiscal/cst_cfop.h"

#include <QStringList>
#include <memory>

class TCustomConnection;

// Reads and writes CST_CFOP on the connection given (not owned).
class TCst_cfopDao : public db::TDaoModelo<TCst_cfop> {
public:
    explicit TCst_cfopDao(TCustomConnection* Conexao);

    // The links that meet the filter (every link for none, which is how a
    // run reads them all at once); nullptr when none does.
    std::unique_ptr<TColCst_cfop> Lista(const TCondicaoSQL& Filtro = {});
    // The link of that CST and CFOP, or nullptr when they are not linked.
    std::unique_ptr<TCst_cfop> Busca(const QString& CST, const QString& CFOP);
    // Writes the link; true. Raises "Ocorreu um erro ao tentar inserir os
    // dados da TCst_cfopDao.\rMotivo: " and the reason.
    bool Insere(const TCst_cfop& Linha);
    // The CFOPs the CST is linked to that are in the CFOP register, in the
    // order the links are read.
    QStringList CfopsCadastrados(const QString& CST);
    // Of a pair of CFOPs written "5202/6202", the first, else the second,
    // that the CST is linked to (a link whose CFOP is in the CFOP register);
    // empty when neither is.
    void RetornaCfop(const QString& CST, const QString& ParCfop, QString& CFOP);

    // --- the several-orders billing ----------------------------------------
    // Whether the CST is linked to the CFOP (in the CFOP register or not).
    bool ExisteLigacao(const QString& CST, const QString& CFOP);
};

// Registers the CST_CFOP register as the links the shared routines use
// (core/negocio/vinculos_cst_cfop.h); called once at program start.
void RegistrarVinculosCSTCFOP();
