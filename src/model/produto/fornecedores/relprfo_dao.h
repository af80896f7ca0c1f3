#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/fornecedores/relprfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The product and supplier codes register's reads and its one write, on
// the caller's connection (not owned). Database errors reach the caller.
class TRelprfoDao : public db::TDaoModelo<TRelprfo> {
public:
    explicit TRelprfoDao(TCustomConnection* Conexao);

    // A product as the register shows and checks it.
    struct Produto {
        QString Descricao, Ativo, ProdBloqueado, PrincipalFornec;
        int Grade = 0;
    };
    // A stored row with what the grid shows beside it.
    struct Linha {
        TRelprfo Relacao;
        QString NomeFornecedor;
        // The grade as the grid shows it: "0007-AZUL", or for a composite
        // grade "0102 - AZUL - P"; empty when not found.
        QString Grade;
    };
    // A row of the search list.
    struct LinhaPesquisa {
        QString Codprod, Descricao, Codfornec, Nome;
    };
    // The product that already has the supplier's code.
    struct ProdutoDaReferencia {
        QString Codprod, Descricao;
    };

    std::optional<Produto> RetornaProduto(const QString& Codprod);
    bool ExisteRelacao(const QString& Codprod);
    QList<Linha> RetornaRelacoes(const QString& Codprod);
    // A product whose row has that supplier code of that supplier; of that
    // product only, unless Codprod is empty.
    std::optional<ProdutoDaReferencia> ReferenciaUsada(const QString& Referencia, const QString& Codfornec,
                                                       const QString& Codprod);
    // Replaces every row of the product with Linhas, in one transaction.
    void GravaRelacoes(const QString& Codprod, const QList<TRelprfo>& Linhas);
    // The product register's save (relprfo_dao_gravacao.cpp), in the
    // caller's transaction. The product's main supplier (PRINCIPAL "S");
    // empty when it has none.
    QString FornecedorPrincipal(const QString& Codprod);
    // Deletes the product's main-supplier row of that supplier; the rows
    // deleted.
    int ExcluiPrincipal(const QString& Codprod, const QString& Codfornec);
    // Makes the supplier the product's main one: its row of the product
    // marked PRINCIPAL "S", or a new row with an empty supplier's code (the
    // column is part of the key, so it cannot be left without a value).
    void DefinePrincipal(const QString& Codprod, const QString& Codfornec);
    // Every row whose product is active and not blocked, by product and
    // supplier.
    QList<LinhaPesquisa> ListaPesquisa();

    // The grade text of a product's grade ("0007-AZUL"); empty when the
    // product has no such grade.
    QString GradeDoProduto(const QString& Codprod, const QString& Codgrade);
    // "0102 - AZUL - P" of a composite grade code; empty when its
    // sub-grades are not found.
    QString GradeComposta(const QString& Codgrade);
    // The texts of the product's active grades, by code; composite grades
    // without a text are left out.
    QStringList GradesAtivas(const QString& Codprod, bool Composta);
};
