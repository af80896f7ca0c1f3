#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/complementos/compprod.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <QList>
#include <QPair>
#include <memory>
#include <optional>

class TSQLConnection;

// Reads and writes COMPPROD on the caller's connection (not owned), in
// whatever transaction the caller holds on it; the one run of several
// writes (the recalculation of base costs) keeps them together in one
// transaction. Returned objects belong to the caller. A value to be stored
// that is no finite number (what a division by a zero quantity or total
// gives) is refused with the operation's error: nothing of it is written.
//
// What is read of the product itself (PRODUTO.CODPRODBAIXA, the product
// whose stock a product writes off) is read here in the statements' own
// joins.
class TCompprodDaoImpl : public db::TDaoModelo<TCompprod> {
public:
    explicit TCompprodDaoImpl(TSQLConnection* Conexao);
    // Every stock row of the product, of every branch and grade, removed (a
    // product deleted); the rows removed.
    int ExcluirDoProduto(const QString& CodProd);

    // The row of the product, branch and grade, or nullptr. Database errors
    // reach the caller unchanged.
    std::unique_ptr<TCompprod> RetornaCompprod(const QString& CodProd, const QString& CodEmpresa,
                                               const QString& CodGrade);
    // The same row locked until the caller's transaction ends: a second
    // station asking for it waits for this one, then fails.
    std::unique_ptr<TCompprod> TravarCompprod(const QString& CodProd, const QString& CodEmpresa,
                                              const QString& CodGrade);
    // Writes every column of the row keyed by the object's product, branch
    // and grade; true when the row exists. Raises "Ocorreu um erro ao tentar
    // atualizar os dados da TCompprodDaoImpl.\rMotivo: " and the cause.
    bool Atualizar(const TCompprod& Compprod);
    // The product's row in the branch of the lowest grade code ("0000" for
    // a product without grade), or nullptr.
    std::unique_ptr<TCompprod> RetornaPrimeiroCompprod(const QString& CodProd, const QString& CodEmpresa);
    // The branches where the product has rows, in code order.
    QStringList RetornaFiliaisDoProduto(const QString& CodProd);
    // Every row of the product in the branch (of every branch when
    // CodEmpresa is empty), by branch and grade; nullptr when none.
    std::unique_ptr<TColCompprod> RetornaLinhasProduto(const QString& CodProd, const QString& CodEmpresa);
    // Writes the cost calculation of the row keyed by the object's product,
    // branch and grade: the day of the calculation, the cost and the
    // invoice figures it came from (price, discounts, IPI, other expenses,
    // freight, ICMS on freight, financial charge, conditions, ICMS
    // difference); nothing else of the row. True when the row exists.
    // Raises as Atualizar.
    bool AtualizarCustoCalculado(const TCompprod& Compprod);
    // Sets the cost, as given, on the product's rows, only those of the
    // grade and branch when given; true when a row changed. Raises
    // "Ocorreu um erro ao tentar atualizar o preco de custo na
    // TCompprodDaoImpl.\rMotivo: " and the cause.
    bool AtualizarPrecoCusto(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa,
                             double PrecoCusto);
    // Sets the cost, rounded to the installation's cost decimals, and today
    // as the day of the cost calculation, on every grade of the product (or,
    // PorProdutoBaixa, of every product that writes its stock off from it),
    // in the branch given or, with none, in all. False for a blank product
    // code; else true when a row changed. Raises "Houve um erro ao atualizar
    // os preços de custo.\r", the cause, "\r" and the cause's class.
    bool AtualizarPrecosCusto(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto,
                              bool PorProdutoBaixa);
    // Recomputes, from their components' costs, the cost of the base
    // products made with this product (ITEMBAIXAR) and, with
    // IncluiProdutosBaixa, of the products that write their stock off from
    // it; in the branch given or in all. Each result is stored as
    // AtualizarPrecosCusto does, all of them in one transaction. The answer
    // of the last write; false for a blank code or when nothing was
    // computed. Fails as AtualizarPrecosCusto, writing nothing.
    bool RecalcularCustoBase(const QString& CodProd, const QString& CodEmpresa, bool IncluiProdutosBaixa);
    // The product's rows in the branch of grade "0000" or of a grade the
    // product has active; nullptr when it has no row there at all (an empty
    // list when all are of inactive or unknown grades). Raises "Erro ao
    // buscar coleção de compprod.\r" and the cause.
    std::unique_ptr<TColCompprod> RetornaCompprodsFilial(const QString& CodProd, const QString& CodEmpresa);
    // One row per distinct branch and stock limits (safety coefficient,
    // minimum, maximum and their day tolerances) of the product, holding
    // those fields only; nullptr when the product has no row. Fails as
    // RetornaCompprodsFilial.
    std::unique_ptr<TColCompprod> RetornaEstoquesPorFilial(const QString& CodProd);
    // Marks every row of the product in the branch (codes trimmed) as
    // internal, or not, for the tax-data integration; true once run. Raises
    // "Houve um erro ao atualizar o produto como interno para Integração
    // Tributária.\r", the cause, "\r" and the cause's class.
    bool MarcarInternoIntegracao(const QString& CodProd, const QString& CodEmpresa, bool Interno);
    // ESTOQUE, ESTOQUEDISPONIVEL and QUANTBLOQUEADA of the grade in the
    // branch, by their column names (empty without the row).
    QVariantHash EstoquesDaGrade(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);

    // The product register's save (compprod_dao_gravacao.cpp), in the
    // caller's transaction. A new row of every writable column.
    void Inserir(const TCompprod& Compprod);
    // The product's rows in the branch; an empty list without any.
    std::unique_ptr<TColCompprod> RetornaDaFilial(const QString& CodProd, const QString& CodEmpresa);
    // The product's grades with rows, each with its average PRECOMEDIO over
    // every branch, in grade order.
    QList<QPair<QString, double>> GradesComPrecoMedio(const QString& CodProd);
    // Deletes the product's rows whose grade it no longer has (no PRODGRADE
    // row) and that no stock movement of the same branch and grade names;
    // the rows deleted.
    int ExcluiGradesSemUso(const QString& CodProd);
    // The save's cost and limits on every row of the product in the branch:
    // the cost; today as the day of the calculation only when NovaData; the
    // location only when given; the four stock limits. The rows changed.
    struct TLimitesEstoque {
        double EstMinimo = 0;
        double EstMaximo = 0;
        int DiasEstMinimo = 0;
        int DiasEstMaximo = 0;
    };
    int AtualizaCustoELimites(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto, bool NovaData,
                              const std::optional<QString>& CodLocal, const TLimitesEstoque& Limites);
    // The integrated cost on every row of the product in the branch: the
    // cost, and today as the day of the calculation. The rows changed.
    int AtualizaCustoIntegrado(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto);

    // What the issuing form reads and writes of the product's branch rows.

    // PRECOCUSTO of the product's first row in the branch; 0 when none.
    double PrecoCustoDaFilial(const QString& CodProd, const QString& CodEmpresa);

    // Opens Query (text replaced) on every column of the product's row of the
    // branch and grade.
    void AbreCompprod(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);

    // The consignment balances of the product's row (ESTOQUECONSIG, goods
    // of others held here; ESTOQUEEMCONSIG, goods held by others).
    enum class SaldoConsignacao { Consignado, EmConsignacao };
    // Adds Quantidade to the balance (NULL as 0); the rows changed.
    int SomaSaldoConsignacao(SaldoConsignacao Saldo, const QString& CodEmpresa, const QString& CodProd,
                             const QString& CodGrade, double Quantidade);
    // A new row of the product holding Quantidade in that balance, the other
    // balance, the blocked quantity and the average price at 0.
    void InsereSaldoConsignacao(SaldoConsignacao Saldo, const QString& CodEmpresa, const QString& CodProd,
                                const QString& CodGrade, double Quantidade);

    // The cost price the invoice computed, on that day, in the branch's row
    // of the product and grade (UPDATE OR INSERT matching the three).
    void GravaCustoCalculado(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                             double PrecoCusto, const QDateTime& DataCusto);

    // The stock of the grade in the branch less its blocked quantity; 0
    // without a row.
    double RetornaEstoqueLivreGrade(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade);
    // The stock and blocked quantity of the grade in the branch, on a
    // connection of either kind; false, both left as they are, without a
    // row. Failures pass unchanged.
    static bool RetornaEstoqueBloqueado(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                                        const QString& CodGrade, double& Estoque, double& Bloqueada);
    // The same on the DAO's connection, the row locked until the caller's
    // transaction ends (a second station reading it the same way waits for
    // this one and then fails).
    bool TravaEstoqueBloqueado(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                               double& Estoque, double& Bloqueada);

    // The sales screens' look-ups. ESTOQUE of the first row of the product
    // in the branch (any grade); 0 when there is none.
    double EstoqueDoProduto(const QString& CodEmpresa, const QString& CodProd);

    // Takes the stock location off every stock row that holds it, on a
    // connection of either kind; the rows changed.
    static int RetiraLocal(TCustomConnection* Conexao, const QString& CodLocal);

    // What the stock routines and a new branch write, on a connection of
    // either kind. ESPELHOESTOQUE of the grade, the digest of its stock.
    static void GravaEspelhoEstoque(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                                    const QString& CodEmpresa, const QString& Digest);
    // A row of grade "0000" at the branch for every product that has none.
    static void CriaComplementosFilial(TCustomConnection* Conexao, const QString& CodEmpresa);
    // Puts these rows where the stock routines and the branch register reach
    // them (at start-up).
    static void RegistrarNasRotinas();

private:
    int gravarPrecosCusto(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto,
                          bool PorProdutoBaixa);

    TSQLConnection* conexao_;
};
