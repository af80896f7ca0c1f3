#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"

#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// Reads PRODUTODETALHE on the connection given (not owned). Database errors
// reach the caller unchanged; a product without a detail row is no error.
class TProdutodetalheDao : public db::TDaoModelo<TProdutodetalhe> {
public:
    explicit TProdutodetalheDao(TCustomConnection* Conexao);
    // The product's row removed (a product deleted); the rows removed.
    int ExcluirDoProduto(const QString& CodProd);
    // The digest of the product's goods mirror stored in its row; the rows
    // changed (0: the product has no detail row).
    int GravaEspelhoMercadoria(const QString& CodProd, const QString& Espelho);

    // The detail row of the product, or nullptr when it has none. Inside a
    // run (an open TCacheExecucao) the row is read once for the run and each
    // caller gets a copy.
    std::unique_ptr<TProdutodetalhe> RetornaProdutodetalhe(const QString& CodProd);
    // Inside a run, reads the detail rows of these products in a statement
    // for every hundred and keeps them for the run, so that reading each
    // product's row runs no statement; nothing outside a run.
    void PreCarregar(const QStringList& CodProds);
    // The product register's save (produtodetalhe_dao_gravacao.cpp), in the
    // caller's transaction: the row written over the stored one of its
    // product, or a new one.
    void Gravar(const TProdutodetalhe& Detalhe);
    // The product generated for a service: CODPRODRELACIONADO of the
    // service's row; the rows changed.
    int DefineProdutoRelacionado(const QString& CodServico, const QString& CodProdRelacionado);
    // The service codes of a product an insurer workshop's service order
    // brings, marked as imported: written over its detail, or a new one.
    void GravaImportado(const QString& CodProd, const QString& CodigoAtividade, const QString& CodigoListaServico,
                        const QString& CodCsosn);


    // --- the several-orders billing ----------------------------------------
    // PRECOMAXVENDA of the product's detail row; 0 without one.
    double PrecoMaxVenda(const QString& CodProd);
    // The product's base reductions of its five outgoing ST sets
    // (PERCBASEREDST to PERCBASEREDST4); empty without a detail row.
    std::vector<double> PercReducaoBaseST(const QString& CodProd);
    // Whether the product's detail row has INCIDEMPDOBEM 1.
    bool IncideMpDoBem(const QString& CodProd);
    // The PIS and COFINS codes and rates of the product (entry and exit) as
    // the class of the product's contributions reads them; false when the
    // product has no detail row. Failures pass unchanged.
    struct TPisCofins {
        QString PisEntCst, CofinsEntCst, PisCst, CofinsCst;
        double AliqPisEnt = 0, AliqCofinsEnt = 0, AliqPis = 0, AliqCofins = 0;
    };
    bool RetornaPisCofins(const QString& CodProd, TPisCofins& Valores);

    // The product's PIS and COFINS rates and CSTs; false without a row.
    bool PisCofins(const QString& CodProd, double& AliqPis, QString& CstPis, double& AliqCofins, QString& CstCofins);

    // The invoice entry form's prescriptions (entryform/commands).
    // CONTROLERECEITUARIO of the product (first value).
    QVariant ControleReceituario(const QString& CodProd);
};
