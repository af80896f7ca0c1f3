#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/precos/logprecosproduto.h"

#include <QString>

class TSQLConnection;

// The log of product price changes (LOGPRECOSPRODUTO). The product register
// calls the two registering operations when it alters an existing product,
// before it rewrites the product, so that the prices stored are still the
// old ones: one row is written for each price that changes. Rows are
// written on the caller's connection, in whatever transaction it holds; a
// failure leaves the rows written before it in the same call to that
// transaction.
//
// The row numbers come from generator GEN_LOGPRECOSPRODUTO, which every
// database built or upgraded by the program has; a failure to read it is
// an error like any other (making it anew would restart the numbers of a
// log that already has rows).
class TLogprecosprodutoDao : public db::TDaoModelo<TLogprecosproduto> {
public:
    explicit TLogprecosprodutoDao(TSQLConnection* Conexao);

    // Logs the product's prices that differ from the stored ones: sale
    // prices 1 to 4, promotion price and cost, in that order, each with
    // the remark. A price of -1 or less is not informed and never logged.
    // The cost stored is compared after it is cut to the installation's
    // cost decimals. With prices kept per branch, the branch's prices are
    // compared (TodasEmpresas: any branch's). Nothing is logged when the
    // table is missing or the product has no stock row in the branch.
    // Raises as Inserir.
    void RegistraAlteracaoPrecos(const QString& CodEmpresa, const QString& CodProd, const QString& Usuario,
                                 double Preco, double Preco2, double Preco3, double Preco4, double PrecoPromo,
                                 double PrecoCusto, const QString& Observacao, bool TodasEmpresas);
    // Logs the unit of sale's prices 1 to 4 that differ from the stored
    // ones (all of them for a new unit); 0 or less is never logged. Nothing
    // is logged when the table is missing. Raises as Inserir.
    void RegistraAlteracaoPrecosUnidade(const QString& CodEmpresa, const QString& CodProd, const QString& Usuario,
                                        const QString& Unidade, double Preco, double Preco2, double Preco3,
                                        double Preco4);

    // Inserts the row with the generator's next number as its ID (written
    // into the row). Raises "Ocorreu um erro ao tentar inserir os dados da
    // TLogprecosprodutoDao.\rMotivo: " and the cause.
    bool Inserir(TLogprecosproduto& Log);
    // The generator's next number. Database errors reach the caller.
    int ProximoId();
    bool ExisteTabela();
    // The change in percent of the old price, both cut to 4 places first,
    // rounded to 2 places; 100 when there was no old price (0 or less).
    static double PercentualDiferenca(double PrecoNovo, double PrecoAnterior);

    static QString SQLPrecosProduto();
    static QString SQLPrecosFilial(bool TodasEmpresas);
    static QString SQLPrecosUnidade();
    static QString SQLInsert();

private:
    void registrar(TLogprecosproduto& Log, const QString& Tipo, double Novo, double Anterior);
};
