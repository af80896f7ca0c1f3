#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantHash>
#include <QVariant>

#include <memory>
#include <optional>

class TFiliaisDao;
class TSQLQuery;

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

    // --- the seller register "Cadastro de Vendedores" (TFCdVende) -----------
    // The columns the register writes, by name.
    static const QStringList& ColunasCadastro();
    // A new seller from the register's columns in Linha (CODVENDEDOR among
    // them); a column outside ColunasCadastro is refused. All bound.
    void InsereCadastro(const QVariantHash& Linha);
    // The seller of that code rewritten with Linha's columns (CODVENDEDOR
    // itself is kept); false when no seller has the code.
    bool AlteraCadastro(const QString& CodVendedor, const QVariantHash& Linha);
    // The seller gone; false when no seller had the code.
    bool ExcluiCadastro(const QString& CodVendedor);
    // ATIVO "N" on the seller; false when no seller has the code.
    bool Desativa(const QString& CodVendedor);
    // Origem opened on the seller's row (for the integration journal).
    static void AbreVendedor(TSQLQuery& Origem, const QString& CodVendedor);

    // --- seller types ------------------------------------------------------
    // Every agent of that responsible seller deactivated (ATIVO "N"), in one
    // statement; the rows changed.
    int DesativaPrepostos(const QString& CodVendedorResponsavel);
};
