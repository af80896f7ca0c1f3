#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/vendedor.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include <QList>
#include <QPair>
#include <memory>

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

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // The seller's COMISSAO (first value: an invalid QVariant when there is
    // no seller).
    QVariant ComissaoVendedor(const QString& Codvendedor);

private:
    std::unique_ptr<TFiliaisDao> filiais_;
};
