/*
 * Reads, saves and deletes the PRODGRADE rows of a product, and looks up the descriptions, stock
 * and movements that belong to them. The reads build a local query, and the lists of rows or code
 * and description pairs go through linhaGradeGravada or itensGrade. The product's kind steers
 * several methods: the code of a composite grade (3) is cut into its first and last two
 * characters, each looked up in SUBGRADE under its own division. InserirGrade, AtualizarGrade and
 * AtualizaPrecoGrade keep their queries as members between calls, so the connection must stay
 * valid as long as the object. Only ExcluirTodas opens a transaction; the other writes run in
 * whatever the caller has open.
 */
#include "model/produto/grades/grades_produto_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/auditoria/log_bo.h"

#include <algorithm>

namespace grades {

namespace {

// Turns the current row of an open query into a dialog line without moving the cursor. The query
// must select CODGRADE, CODBARRA, PRECOGRADE, ATIVA, ECOMMERCE and the computed SEMPRECO, and
// DESCRICAO as well when ComDescricao is true.
TLinhaGradeProduto linhaGradeGravada(TSQLQuery& Q, bool ComDescricao)
{
    TLinhaGradeProduto l;
    l.Codigo = Q.FieldByName(QStringLiteral("CODGRADE")).AsString().trimmed();
    if (ComDescricao)
        l.Descricao = Q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
    l.CodBarra = Q.FieldByName(QStringLiteral("CODBARRA")).AsString();
    // Without a stored price Preco stays an invalid QVariant, so a grade with no price can be told
    // from one priced 0.
    if (Q.FieldByName(QStringLiteral("SEMPRECO")).AsInteger() == 0)
        l.Preco = Q.FieldByName(QStringLiteral("PRECOGRADE")).AsFloat();
    l.Ativa = Q.FieldByName(QStringLiteral("ATIVA")).AsString();
    l.Ecommerce = Q.FieldByName(QStringLiteral("ECOMMERCE")).AsInteger();
    return l;
}

// Reads columns by position, so the SELECT must put the code first and the description second. It
// opens the query itself; callers set the parameters beforehand and leave it closed.
QList<TItemGrade> itensGrade(TSQLQuery& Q)
{
    QList<TItemGrade> r;
    for (Q.Open(); !Q.Eof(); Q.Next())
        r << TItemGrade{Q.Fields(0).AsString().trimmed(), Q.Fields(1).AsString().trimmed()};
    return r;
}

// Keeps the condition's text and its parameters together. It fits any table with CODPROD and
// CODGRADE, and serves both MVGERAL and PRODGRADE here.
TCondicaoSQL condicaoGradeProduto(const QString& CodProd, const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODGRADE"), CodGrade}});
}

}  // namespace

TGradesProdutoDao::TGradesProdutoDao(TSQLConnection* Conexao) : conexao_(Conexao) {}
// Defined here and not in the header because TSQLQuery is only forward declared there, and the
// unique_ptr members need the complete type to delete it.
TGradesProdutoDao::~TGradesProdutoDao() = default;

QList<TLinhaGradeProduto> TGradesProdutoDao::GradesGravadas(const QString& CodProd, bool PorDescricao)
{
    TSQLQuery q(conexao_);
    // COALESCE makes a product with a null kind count as 0; a bare comparison of null with 3 would
    // drop its rows. The LEFT JOIN keeps a stored grade whose code is no longer in GRADE, while
    // the inner join to PRODUTO requires the product to exist.
    q.SQL() << QStringLiteral("SELECT PG.CODGRADE, G.DESCRICAO, PG.CODBARRA, PG.PRECOGRADE, PG.ATIVA, PG.ECOMMERCE,")
            << QStringLiteral("IIF(PG.PRECOGRADE IS NULL, 1, 0) AS SEMPRECO")
            << QStringLiteral("FROM PRODGRADE PG JOIN PRODUTO P ON P.CODPROD = PG.CODPROD")
            << QStringLiteral("LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE")
            << QStringLiteral("WHERE PG.CODPROD = :CODPROD AND COALESCE(P.GRADE, 0) <> 3")
            << (PorDescricao ? QStringLiteral("ORDER BY G.DESCRICAO") : QStringLiteral("ORDER BY PG.CODGRADE"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    QList<TLinhaGradeProduto> r;
    for (q.Open(); !q.Eof(); q.Next())
        r << linhaGradeGravada(q, true);
    return r;
}

QList<TLinhaGradeProduto> TGradesProdutoDao::LinhasGravadas(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    // PRODUTO is not joined, so the kind plays no part and composite grades come too. DESCRICAO is
    // not selected, hence the false passed to the row reader below.
    q.SQL() << QStringLiteral("SELECT CODGRADE, CODBARRA, PRECOGRADE, ATIVA, ECOMMERCE,")
            << QStringLiteral("IIF(PRECOGRADE IS NULL, 1, 0) AS SEMPRECO FROM PRODGRADE")
            << QStringLiteral("WHERE CODPROD = :CODPROD ORDER BY CODGRADE");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    QList<TLinhaGradeProduto> r;
    for (q.Open(); !q.Eof(); q.Next())
        r << linhaGradeGravada(q, false);
    return r;
}

QList<TItemGrade> TGradesProdutoDao::GradesEscolhiveis(const QString& Grupo, const QString& Subgrupo,
                                                      bool PorDescricao)
{
    TSQLQuery q(conexao_);
    // For group 05 and subgroup 02, a grade marked 05/02 is offered, as is one of 05 with an empty
    // subgroup, but not 05/03. Without a subgroup the first condition takes the whole group, so
    // 05/03 is offered as well.
    q.SQL() << QStringLiteral("SELECT CODGRADE, DESCRICAO FROM GRADE WHERE")
            << (Subgrupo.isEmpty() ? QStringLiteral("(CODGRUPO = :GRUPO)")
                                   : QStringLiteral("(CODGRUPO = :GRUPO AND CODSUBGRUPO = :SUBGRUPO)"))
            << QStringLiteral("OR CODGRUPO = '' OR (CODGRUPO = :GRUPO AND CODSUBGRUPO = '')")
            << QStringLiteral("OR CODGRUPO IS NULL OR CODSUBGRUPO IS NULL")
            << (PorDescricao ? QStringLiteral("ORDER BY DESCRICAO") : QStringLiteral("ORDER BY CODGRADE"));
    q.ParamByName(QStringLiteral("GRUPO")).SetAsString(Grupo);
    // The SUBGRUPO parameter is in the text only when a subgroup was given, so it is set under the
    // same test.
    if (!Subgrupo.isEmpty())
        q.ParamByName(QStringLiteral("SUBGRUPO")).SetAsString(Subgrupo);
    return itensGrade(q);
}

bool TGradesProdutoDao::TemMovimento(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa)
{
    TCondicaoSQL onde = condicaoGradeProduto(CodProd, CodGrade);
    // The branch condition and its parameter must be added together. With no branch, a movement in
    // any one of them is enough.
    if (!CodEmpresa.isEmpty()) {
        onde.Texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        onde.Parametros << qMakePair(QStringLiteral("CODEMPRESA"), QVariant(CodEmpresa));
    }
    return cadastroTabela::Existe(conexao_, QStringLiteral("MVGERAL"), onde);
}

std::optional<double> TGradesProdutoDao::EstoqueGrade(const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    // A single row is read and nothing is summed; the ORDER BY settles which branch's row that is.
    q.SQL() << QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE")
            << QStringLiteral("ORDER BY CODEMPRESA");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    // No row gives nullopt, which callers can tell from a stored stock of 0.
    if (q.Eof())
        return std::nullopt;
    return q.Fields(0).AsFloat();
}

bool TGradesProdutoDao::TemGrades(const QString& CodProd)
{
    // Inactive grades count too, as ATIVA is not part of the condition.
    return cadastroTabela::Existe(
        conexao_, QStringLiteral("PRODGRADE"),
        TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}}));
}

void TGradesProdutoDao::ExcluirGrade(const QString& CodProd, const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    // A grade the product does not have deletes nothing and raises no error; ExcluirGradeComBarra
    // is the variant that reports whether a row went.
    q.SQL() << QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ExecSQL();
}

void TGradesProdutoDao::GravaGradeBaixar(const QString& CodProd, const QString& CodGrade,
                                         const QString& CodGradeBaixar)
{
    TSQLQuery q(conexao_);
    // Changes an existing row only. When the product has no row of the grade nothing is inserted,
    // and the method returns no sign of it.
    q.SQL() << QStringLiteral("UPDATE PRODGRADE SET CODGRADEBAIXAR = :CODGRADEBAIXAR")
            << QStringLiteral("WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODGRADEBAIXAR")).SetAsString(CodGradeBaixar);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ExecSQL();
}

bool TGradesProdutoDao::ExcluirGradeComBarra(const QString& CodProd, const QString& CodGrade,
                                             const QString& CodBarra)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE")
            << QStringLiteral("AND CODBARRA = :CODBARRA");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("CODBARRA")).SetAsString(CodBarra);
    q.ExecSQL();
    // False covers both a grade the product does not have and one stored with another barcode.
    return q.RowsAffected() > 0;
}

void TGradesProdutoDao::ExcluirTodas(const QString& CodProd)
{
    // The journal setting is read before the transaction starts. When no parameters are returned,
    // the deletion goes ahead without an audit row.
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool comLog = paracad && paracad->GetUsarlog() == QLatin1String("S");
    conexao_->ExecutarEmTransacao([&] {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :CODPROD");
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        q.ExecSQL();
        // The log is given the same connection so that its row belongs to the deletion's
        // transaction; on another one it could remain after the deletion was undone. It is written
        // even when the product had no grades to delete.
        if (comLog)
            TLogBO::getInstancia()->RegistraLog(QStringLiteral("PRODGRADE"), CodProd,
                                                QStringLiteral("Exclusão de todas as grades do produto"), 1,
                                                conexao_);
    });
}

QList<TItemGrade> TGradesProdutoDao::Subgrades(int Divisao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = :DIVISAO")
            << QStringLiteral("ORDER BY DESCSUBGRADE");
    q.ParamByName(QStringLiteral("DIVISAO")).SetAsInteger(Divisao);
    return itensGrade(q);
}

QString TGradesProdutoDao::DescricaoSubgrade(const QString& Codigo, int Divisao)
{
    TSQLQuery q(conexao_);
    // Code and division are matched together, so "01" of division 1 never answers for "01" of
    // division 2.
    q.SQL() << QStringLiteral("SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :CODIGO")
            << QStringLiteral("AND TIPODIVISAO = :DIVISAO");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(Codigo);
    q.ParamByName(QStringLiteral("DIVISAO")).SetAsInteger(Divisao);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QStringList TGradesProdutoDao::GradesEstoque(const QString& CodProd, const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODGRADE FROM COMPPROD WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA")
            << QStringLiteral("ORDER BY CODGRADE");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    QStringList r;
    // The codes are returned as read, not trimmed as in itensGrade, which matters when the two are
    // compared.
    for (q.Open(); !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

QString TGradesProdutoDao::DescricaoPorTipo(const QString& CodGrade, int Tipo)
{
    // With "01" as AZUL in division 1 and "02" as G in division 2, the code "0102" gives "AZUL G".
    // The blank is added even when a half is not found, so an unknown composite code gives " " and
    // not an empty string.
    if (Tipo == 3)
        return DescricaoSubgrade(CodGrade.left(2), 1) + QStringLiteral(" ") + DescricaoSubgrade(CodGrade.right(2), 2);
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QString TGradesProdutoDao::DescricaoGradeDoProduto(const QString& CodProd, const QString& CodGrade, int Tipo)
{
    // Tested before PRODGRADE is read, so the standard grade has its description even when the
    // product holds no row for it.
    if (Tipo == 0 || CodGrade == QLatin1String("0000"))
        return QStringLiteral("GRADE PADRÃO");
    if (!cadastroTabela::Existe(conexao_, QStringLiteral("PRODGRADE"), condicaoGradeProduto(CodProd, CodGrade)))
        return QString();
    return DescricaoPorTipo(CodGrade, Tipo);
}

QList<TItemGrade> TGradesProdutoDao::GradesParaBaixa(const QString& CodProd, int Tipo, const QString& CodEmpresa)
{
    // Kinds are 1 common, 2 special and 3 composite; any other, such as the 0 of a product without
    // grades, ends here without a query.
    if (Tipo < 1 || Tipo > 3)
        return {};
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PG.CODGRADE, G.DESCRICAO FROM PRODGRADE PG")
            << QStringLiteral("LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE WHERE PG.CODPROD = :CODPROD");
    // Special grades keep their stock under "0000" (see CodigoMovimento), so looking for a stock
    // row under their own code would not fit them. The CODEMPRESA parameter exists only when this
    // text is added, so it is set inside the same block.
    if (Tipo != 2) {
        q.SQL() << QStringLiteral("AND EXISTS (SELECT 1 FROM COMPPROD C WHERE C.CODPROD = PG.CODPROD")
                << QStringLiteral("AND C.CODGRADE = PG.CODGRADE AND C.CODEMPRESA = :CODEMPRESA)");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    }
    // For composite grades this order is only the starting point: they are sorted again below, and
    // grades with equal descriptions keep their code order from here.
    q.SQL() << (Tipo == 3 ? QStringLiteral("ORDER BY PG.CODGRADE") : QStringLiteral("ORDER BY G.DESCRICAO"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    const QList<TItemGrade> linhas = itensGrade(q);
    if (Tipo != 3)
        return linhas;
    // A composite grade is offered only when both of its sub-grades exist
    // and tell it apart.
    struct Composta {
        QString codigo, primeira, segunda;
    };
    QList<Composta> compostas;
    for (const TItemGrade& l : linhas) {
        // Each composite grade costs two further queries, so a product with 10 of them runs 20
        // besides the first. GRADE.DESCRICAO, though selected above, is not used for this kind.
        const QString primeira = DescricaoSubgrade(l.first.left(2), 1);
        const QString segunda = DescricaoSubgrade(l.first.right(2), 2);
        if (primeira.isEmpty() || segunda.isEmpty() || primeira == segunda)
            continue;
        compostas << Composta{l.first, primeira, segunda};
    }
    // Sorts by the first sub-grade, then the second: AZUL G, AZUL P, BRANCO G. QString's <
    // compares character codes and not the language's order, so a description starting with an
    // accented capital comes after Z.
    std::stable_sort(compostas.begin(), compostas.end(), [](const Composta& a, const Composta& b) {
        return a.primeira != b.primeira ? a.primeira < b.primeira : a.segunda < b.segunda;
    });
    QList<TItemGrade> r;
    // Joined with a blank, the same form DescricaoPorTipo gives for a composite code.
    for (const Composta& c : compostas)
        r << TItemGrade{c.codigo, c.primeira + QStringLiteral(" ") + c.segunda};
    return r;
}

QString TGradesProdutoDao::DescricaoProduto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

int TGradesProdutoDao::TipoGradeProduto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    // 0 is also the value for a product without grades, so a caller cannot tell that case from a
    // product that does not exist.
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}

// The invoice entry form's item rules (invoicing/entryform/items).
QStringList TGradesProdutoDao::DescricoesDaComposicao(const QString& Primeira, const QString& Segunda)
{
    TSQLQuery q(conexao_);
    // TIPODIVISAO is selected so that ORDER BY 1 puts the first division ahead, and so that UNION,
    // which drops equal rows, keeps both when the two descriptions are the same. With one
    // sub-grade missing the list has a single entry, and its position does not say which one it
    // is.
    q.SQL() << QStringLiteral("SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :S1 AND "
                              "TIPODIVISAO = 1 UNION SELECT TIPODIVISAO, DESCSUBGRADE FROM SUBGRADE WHERE "
                              "CODSUBGRADE = :S2 AND TIPODIVISAO = 2 ORDER BY 1");
    q.ParamByName(QStringLiteral("S1")).Value = QVariant(Primeira);
    q.ParamByName(QStringLiteral("S2")).Value = QVariant(Segunda);
    QStringList descricoes;
    for (q.Open(); !q.Eof(); q.Next())
        descricoes << q.FieldByName(QStringLiteral("DESCSUBGRADE")).Value().toString().trimmed();
    q.Close();
    return descricoes;
}

namespace {

// Sets all six parameters, so the INSERT and the UPDATE that use it must both name every one of
// them. A new column has to be added here, in TGradeGravada and in both statements. The price is a
// plain double, so a saved row holds a number where other rows may hold null.
void colunasGrade(TSQLQuery& q, const TGradesProdutoDao::TGradeGravada& G)
{
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(G.CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(G.CodGrade);
    q.ParamByName(QStringLiteral("CODBARRA")).SetAsString(G.CodBarra);
    q.ParamByName(QStringLiteral("PRECOGRADE")).SetAsFloat(G.PrecoGrade);
    q.ParamByName(QStringLiteral("ATIVA")).SetAsString(G.Ativa);
    q.ParamByName(QStringLiteral("ECOMMERCE")).SetAsInteger(G.ECommerce);
}

}  // namespace

void TGradesProdutoDao::InserirGrade(const TGradeGravada& Grade)
{
    // Built on the first call and reused after that. Since colunasGrade sets every parameter again
    // each time, nothing of the previous grade carries over.
    if (!insere_) {
        insere_ = std::make_unique<TSQLQuery>(conexao_);
        insere_->SQL() << QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE, ATIVA, "
                                         "ECOMMERCE) VALUES (:CODPROD, :CODGRADE, :CODBARRA, :PRECOGRADE, :ATIVA, "
                                         ":ECOMMERCE)");
    }
    colunasGrade(*insere_, Grade);
    insere_->ExecSQL();
}

bool TGradesProdutoDao::AtualizarGrade(const TGradeGravada& Grade)
{
    // Has its own query beside insere_, so a save can alternate between updating and inserting
    // without rebuilding either text.
    if (!atualiza_) {
        atualiza_ = std::make_unique<TSQLQuery>(conexao_);
        atualiza_->SQL() << QStringLiteral("UPDATE PRODGRADE SET CODBARRA = :CODBARRA, PRECOGRADE = :PRECOGRADE, "
                                           "ATIVA = :ATIVA, ECOMMERCE = :ECOMMERCE WHERE CODPROD = :CODPROD AND "
                                           "CODGRADE = :CODGRADE");
    }
    colunasGrade(*atualiza_, Grade);
    atualiza_->ExecSQL();
    // False tells the caller that there was no row to write over, which is the case for
    // InserirGrade.
    return atualiza_->RowsAffected() > 0;
}

bool TGradesProdutoDao::AtualizaPrecoGrade(const QString& CodProd, const QString& CodGrade, double Preco)
{
    // Kept apart from atualiza_ because it writes the price alone; barcode, active mark and
    // e-commerce mark stay as stored.
    if (!atualizaPreco_) {
        atualizaPreco_ = std::make_unique<TSQLQuery>(conexao_);
        atualizaPreco_->SQL() << QStringLiteral(
            "UPDATE PRODGRADE SET PRECOGRADE = :PRECOGRADE WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    }
    atualizaPreco_->ParamByName(QStringLiteral("PRECOGRADE")).SetAsFloat(Preco);
    atualizaPreco_->ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    atualizaPreco_->ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    atualizaPreco_->ExecSQL();
    return atualizaPreco_->RowsAffected() > 0;
}

int TGradesProdutoDao::ExcluirDoProduto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    // The same DELETE as in ExcluirTodas, but without a transaction of its own, so that it can be
    // one step of the caller's save. A result of 0 just means the product had no grades.
    q.SQL() << QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ExecSQL();
    return q.RowsAffected();
}

}  // namespace grades
