#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class TSQLConnection;
class TSQLQuery;

namespace grades {

// A grade of a product as the grade dialogs show it: code, description,
// barcode, price (null when none was given), active mark and e-commerce
// mark (1 offered there).
struct TLinhaGradeProduto {
    QString Codigo;
    QString Descricao;
    QString CodBarra;
    QVariant Preco;
    QString Ativa;
    int Ecommerce = 0;
};

// A code with its description, for the lists the grade dialogs offer.
using TItemGrade = QPair<QString, QString>;

// What the product register's grade dialogs read and delete of a product's
// grades (PRODGRADE with GRADE, SUBGRADE, COMPPROD and MVGERAL) on the
// caller's connection (not owned). Database errors reach the caller
// unchanged; every deletion of several rows is one transaction with its
// audit row.
class TGradesProdutoDao {
public:
    explicit TGradesProdutoDao(TSQLConnection* Conexao);
    ~TGradesProdutoDao();
    TGradesProdutoDao(const TGradesProdutoDao&) = delete;
    TGradesProdutoDao& operator=(const TGradesProdutoDao&) = delete;

    // The product's stored common or special grades with the GRADE
    // description, by code or by description; none while the product's kind
    // (PRODUTO.GRADE) is composite.
    QList<TLinhaGradeProduto> GradesGravadas(const QString& CodProd, bool PorDescricao);
    // Every stored grade row of the product in code order, without
    // description.
    QList<TLinhaGradeProduto> LinhasGravadas(const QString& CodProd);
    // The common grades a product of the group and subgroup may have: those
    // of its group (and subgroup, when it has one), those of no group, those
    // of its group without subgroup and those whose group or subgroup is
    // null; by code or by description.
    QList<TItemGrade> GradesEscolhiveis(const QString& Grupo, const QString& Subgrupo, bool PorDescricao);
    // Whether the product moved under the grade in the branch, or in any
    // branch for an empty one.
    bool TemMovimento(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa);
    // The stock of the product's first COMPPROD row of the grade (branches in
    // code order); nothing without a row.
    std::optional<double> EstoqueGrade(const QString& CodProd, const QString& CodGrade);
    bool TemGrades(const QString& CodProd);
    // Deletes the product's row of the grade.
    void ExcluirGrade(const QString& CodProd, const QString& CodGrade);
    // Deletes the product's row of the grade that holds that barcode (a row
    // whose barcode is null holds none); true when a row went.
    bool ExcluirGradeComBarra(const QString& CodProd, const QString& CodGrade, const QString& CodBarra);
    // Deletes every grade row of the product, with the audit row when the
    // installation keeps the audit journal, in one transaction.
    void ExcluirTodas(const QString& CodProd);
    // The product register's save, in the caller's transaction: a row of
    // the grade's columns (code, bar code, price, active, e-commerce) added
    // or written over the stored one (false when there is none), and the
    // product's rows deleted without an audit row (the rows deleted).
    struct TGradeGravada {
        QString CodProd;
        QString CodGrade;
        QString CodBarra;
        double PrecoGrade = 0;
        QString Ativa;
        int ECommerce = 0;
    };
    void InserirGrade(const TGradeGravada& Grade);
    bool AtualizarGrade(const TGradeGravada& Grade);
    int ExcluirDoProduto(const QString& CodProd);
    // The price of one grade of the product (PRODGRADE.PRECOGRADE), in the
    // caller's transaction; false when the product has no row of the grade.
    bool AtualizaPrecoGrade(const QString& CodProd, const QString& CodGrade, double Preco);
    // PRODGRADE.CODGRADEBAIXAR of the product's row of the grade.
    void GravaGradeBaixar(const QString& CodProd, const QString& CodGrade, const QString& CodGradeBaixar);

    // The sub-grades of a division (1 first, 2 second) by description.
    QList<TItemGrade> Subgrades(int Divisao);
    // The description of the sub-grade of the division; empty when absent.
    QString DescricaoSubgrade(const QString& Codigo, int Divisao);

    // The grades of the product's COMPPROD rows in the branch, in code order.
    QStringList GradesEstoque(const QString& CodProd, const QString& CodEmpresa);

    // The description of a grade code for a product of the kind: the two
    // sub-grade descriptions of its first and last two characters joined by
    // a blank for the composite kind, else GRADE.DESCRICAO.
    QString DescricaoPorTipo(const QString& CodGrade, int Tipo);
    // The description of the product's grade in a grade pair: "GRADE PADRÃO"
    // for a product without grade kind or the code "0000", empty when the
    // product has no row of that grade, else DescricaoPorTipo.
    QString DescricaoGradeDoProduto(const QString& CodProd, const QString& CodGrade, int Tipo);
    // The grades of a product that another can lower stock from, by the
    // product's kind: common ones with a stock row in the branch and special
    // ones, by description; composite ones with a stock row in the branch
    // whose two sub-grades exist and differ, by their descriptions ("first
    // second"); none for another kind.
    QList<TItemGrade> GradesParaBaixa(const QString& CodProd, int Tipo, const QString& CodEmpresa);

    // PRODUTO.DESCRICAO and PRODUTO.GRADE of a product; empty and 0 when
    // it is not found.
    QString DescricaoProduto(const QString& CodProd);
    int TipoGradeProduto(const QString& CodProd);

private:
    TSQLConnection* conexao_;
    // The save's insert and update of a grade row, prepared once for all
    // the product's grades.
    std::unique_ptr<TSQLQuery> insere_, atualiza_, atualizaPreco_;

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // The descriptions of a composite grade's two sub-grades (Primeira of
    // division 1, Segunda of division 2) that exist, in division order,
    // trimmed.
    QStringList DescricoesDaComposicao(const QString& Primeira, const QString& Segunda);
};

}  // namespace grades
