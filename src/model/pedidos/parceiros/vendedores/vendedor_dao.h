#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include <memory>
#include <optional>

class TFiliaisDao;

// The sellers (VENDEND), each with the branch of its CodEmpresa. A failed
// read of VENDEND is worded as the generic DAO words it.
class TVendedorDaoImpl : public db::TDaoModelo<TVendedor> {
public:
    explicit TVendedorDaoImpl(TCustomConnection* Conexao);
    ~TVendedorDaoImpl() override;

    // The seller of that code, or of that badge bar code; nullptr.
    std::unique_ptr<TVendedor> RetornaVendedor(const QString& Codigo, bool PorCodigoBarras = false);
    // The sellers the condition selects, or nullptr when none.
    std::unique_ptr<TColVendedor> RetornaVendedores(const TCondicaoSQL& Where);
    // The seller's branch (absent when that branch does not exist).
    void CarregaFilial(TVendedor& Vendedor);
    // The active sellers of kind "V", code and name as stored, by name.
    QList<QPair<QString, QString>> VendedoresAtivos();

    // The seller's name (first value: an invalid QVariant when there is no
    // seller, a null one for a NULL name), prepared once for the DAO's life.
    QVariant NomeVendedor(const QString& Codvendedor);
    // Every seller's code and name as stored, by code or by name.
    QList<QPair<QString, QString>> ListaPorCodigo();
    QList<QPair<QString, QString>> ListaPorNome();

    // Used by the entry form's header (TCabecalhoDigEmNf and its parts).
    // The active sellers (ATIVO "S") of every kind, code and name as stored,
    // by name.
    QList<QPair<QString, QString>> AtivosPorNome();

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // The seller's COMISSAO (first value: an invalid QVariant when there is
    // no seller).
    QVariant ComissaoVendedor(const QString& Codvendedor);

private:
    std::unique_ptr<TFiliaisDao> filiais_;

public:
    // The invoice entry form's returns (entryform/specialdocs).
    // COMISSAO of the salesman; none without one.
    std::optional<double> ComissaoDoVendedor(const QString& CodVendedor);

    // --- seller types ------------------------------------------------------
    // Every agent of that responsible seller deactivated (ATIVO "N"), in one
    // statement; the rows changed.
    int DesativaPrepostos(const QString& CodVendedorResponsavel);
};
