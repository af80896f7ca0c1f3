/*
 * Reads and writes the COMPPROD rows, which are keyed by product, branch and grade. Whole rows
 * travel through the column mapping of the TDaoModelo base, while narrower updates and aggregates
 * use SQL written here, so that a cost change does not rewrite stock quantities. Cost
 * recalculation flows from RecalcularCustoBase through gravarPrecosCusto, which rounds, dates and
 * stores each value. The operations that take a connection as a parameter keep no state; three of
 * them are also offered through ICompprodEstoque, which works only after RegistrarNasRotinas has
 * been called.
 */
#include "model/produto/cadastro/complementos/compprod_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/funcoes/relogio.h"
#include "core/negocio/compprod_estoque.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Names the DAO in the error messages built below; it plays no part in the SQL.
const QString kDao = QStringLiteral("TCompprodDaoImpl");
// The grade code of a row that belongs to no grade. Such a row has no grade record to look up, so
// the active-grade filter has to let it pass.
const QString kSemGrade = QStringLiteral("0000");

using produto::Falhar;
using produto::FalharComClasse;

// A quantity or cost that is no number (a division by zero upstream) is
// never stored.
void exigirFinito(const QString& Coluna, double Valor)
{
    // Rejects NaN as well as both infinities, so 0/0 and 1/0 are both stopped here and the message
    // names the column.
    if (!std::isfinite(Valor))
        throw Exception(QStringLiteral("O valor de %1 não é um número finito.").arg(Coluna));
}

// Applies the check to each real-number column of the mapping, reading the value through the
// model's meta-object. A real column added to TCompprod is therefore covered without a change
// here.
void exigirFinitos(const db::TMapeamento& Mapeamento, const TCompprod& Linha)
{
    for (const db::ColunaModelo& c : Mapeamento.Colunas()) {
        if (c.tipo == db::TipoColunaModelo::Real)
            exigirFinito(c.nomeMaiusculo, c.propriedade.readOnGadget(&Linha).toDouble());
    }
}

}  // namespace

// The three columns given to the base form the row's key. The connection is also kept here because
// several methods run their own statements or transactions on it.
TCompprodDaoImpl::TCompprodDaoImpl(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPPROD"),
                 {QStringLiteral("CODPROD"), QStringLiteral("CODEMPRESA"), QStringLiteral("CODGRADE")}),
      conexao_(Conexao)
{
}

namespace {

// Condition for exactly one row. The grade is compared as given, so a product without grade must
// be asked for with "0000"; an empty text does not stand for it.
TCondicaoSQL chaveCompprod(const QString& CodProd, const QString& CodEmpresa, const QString& CodGrade)
{
    return TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = :CODGRADE"),
                        {{QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODEMPRESA"), CodEmpresa},
                         {QStringLiteral("CODGRADE"), CodGrade}});
}

}  // namespace

std::unique_ptr<TCompprod> TCompprodDaoImpl::RetornaCompprod(const QString& CodProd, const QString& CodEmpresa,
                                                             const QString& CodGrade)
{
    return Primeiro(chaveCompprod(CodProd, CodEmpresa, CodGrade));
}

// Same row as RetornaCompprod, but read through the base's locking variant, for callers that go on
// to change what they have read.
std::unique_ptr<TCompprod> TCompprodDaoImpl::TravarCompprod(const QString& CodProd, const QString& CodEmpresa,
                                                            const QString& CodGrade)
{
    return PrimeiroTravado(chaveCompprod(CodProd, CodEmpresa, CodGrade));
}

// Writes an existing row back whole and returns false when no row has that key; nothing is
// inserted. Since the stock quantities in the object are written too, an object read long before
// would put old quantities back.
bool TCompprodDaoImpl::Atualizar(const TCompprod& Compprod)
{
    try {
        // Checked inside the try so that a rejected number reaches the caller with the same
        // message prefix as a database error.
        exigirFinitos(Mapeamento(), Compprod);
        return AtualizarModelo(&Compprod) > 0;
    } catch (const std::exception& e) {
        // There is no return after this call, so Falhar has to leave by throwing.
        Falhar(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da %1.\rMotivo: ").arg(kDao), e);
    }
}

// Takes the lowest grade code of the product in the branch. With rows "0000" and "0001" the result
// is the "0000" row; with only "0003" and "0005" it is "0003".
std::unique_ptr<TCompprod> TCompprodDaoImpl::RetornaPrimeiroCompprod(const QString& CodProd,
                                                                     const QString& CodEmpresa)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"),
                                 {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}),
                    QStringLiteral("CODGRADE"));
}

// Rows of the product ordered by branch and then grade. An empty branch means all branches, and a
// product without rows gives null instead of an empty list, so callers must test the pointer.
std::unique_ptr<TColCompprod> TCompprodDaoImpl::RetornaLinhasProduto(const QString& CodProd,
                                                                     const QString& CodEmpresa)
{
    TCondicaoSQL onde(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}});
    if (!CodEmpresa.isEmpty()) {
        // The clause and its parameter are added together; one without the other would leave the
        // statement and its values out of step.
        onde.Texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        onde.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    }
    auto linhas = std::make_unique<TColCompprod>();
    if (Acrescentar(*linhas, onde, QStringLiteral("CODEMPRESA, CODGRADE")) == 0)
        return nullptr;
    return linhas;
}

// A product has one row for each grade in a branch, hence the DISTINCT: rows 01/0001, 01/0002 and
// 02/0001 give "01" and "02".
QStringList TCompprodDaoImpl::RetornaFiliaisDoProduto(const QString& CodProd)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT DISTINCT CODEMPRESA FROM COMPPROD WHERE CODPROD = :CODPROD "
                                           "ORDER BY CODEMPRESA"),
                            TCondicaoSQL({}, {{QStringLiteral("CODPROD"), CodProd}}));
    QStringList filiais;
    q.Open();
    for (; !q.Eof(); q.Next())
        filiais << q.Fields(0).AsString();
    // Consulta hands out a reference and not a statement local to this call, so leaving the method
    // would not close the cursor by itself.
    q.Close();
    return filiais;
}

// Stores the result of a cost calculation and leaves the other columns alone, stock quantities and
// average price among them. Returns false when the key matches no row.
bool TCompprodDaoImpl::AtualizarCustoCalculado(const TCompprod& Compprod)
{
    // The columns this update may touch. Each name must exist in the mapping, because it serves
    // both as the column and as the parameter the model fills.
    static const QStringList colunas{
        QStringLiteral("DATACUSTOCALC"), QStringLiteral("PRECOCUSTO"),     QStringLiteral("PRECONF"),
        QStringLiteral("DESCONTOPERC"),  QStringLiteral("DESCONTOVLR"),    QStringLiteral("ALIQIPI"),
        QStringLiteral("OUTRASDESPESAS"), QStringLiteral("OUTRASDESPESASPERC"), QStringLiteral("FRETEPERC"),
        QStringLiteral("FRETEVLR"),      QStringLiteral("ICMSFRETEPERC"),  QStringLiteral("FINANCEIRO"),
        QStringLiteral("CONDICOES"),     QStringLiteral("DIFICMS")};
    try {
        // Looks at all real columns of the object, including those not written here, so a NaN in
        // the stock quantity also stops a cost update.
        exigirFinitos(Mapeamento(), Compprod);
        QStringList atribuicoes;
        // Builds pairs such as "PRECONF = :PRECONF"; the equal names let the model be bound
        // without a second list.
        for (const QString& c : colunas)
            atribuicoes << c + QStringLiteral(" = :") + c;
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE COMPPROD SET ") + atribuicoes.join(QStringLiteral(", "))
                                + QStringLiteral(" WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"
                                                 " AND CODGRADE = :CODGRADE"));
        // Binds the values to be set and the three key values of the WHERE clause from the same
        // object, so its product, branch and grade must be filled in.
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Compprod);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        Falhar(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da %1.\rMotivo: ").arg(kDao), e);
    }
}

// Sets the cost exactly as given: unlike gravarPrecosCusto it neither rounds nor changes
// DATACUSTOCALC. An empty grade or branch removes that restriction, so with both empty each row of
// the product gets the cost.
bool TCompprodDaoImpl::AtualizarPrecoCusto(const QString& CodProd, const QString& CodGrade,
                                           const QString& CodEmpresa, double PrecoCusto)
{
    try {
        exigirFinito(QStringLiteral("PRECOCUSTO"), PrecoCusto);
        QString texto = QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :PRECOCUSTO WHERE CODPROD = :CODPROD");
        TCondicaoSQL valores({}, {{QStringLiteral("PRECOCUSTO"), PrecoCusto}, {QStringLiteral("CODPROD"), CodProd}});
        if (!CodGrade.isEmpty()) {
            texto += QStringLiteral(" AND CODGRADE = :CODGRADE");
            valores.Parametros.append({QStringLiteral("CODGRADE"), CodGrade});
        }
        if (!CodEmpresa.isEmpty()) {
            texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
            valores.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
        }
        TSQLQuery& q = Consulta(texto, valores);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        Falhar(QStringLiteral("Ocorreu um erro ao tentar atualizar o preco de custo na %1.\rMotivo: ").arg(kDao), e);
    }
}

// The common write behind AtualizarPrecosCusto and RecalcularCustoBase. It covers all grades, and
// all branches when the branch is empty, and returns the number of rows changed. Errors pass
// through unwrapped because both callers add their own message.
int TCompprodDaoImpl::gravarPrecosCusto(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto,
                                        bool PorProdutoBaixa)
{
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    // The number of decimals comes from the settings. Without a settings record it is 0, so a cost
    // of 12.34 would be stored as 12.
    const double custo = TFuncoes::Arredondar(paracad ? paracad->GetDecimaisprecocusto() : 0, PrecoCusto);
    exigirFinito(QStringLiteral("PRECOCUSTO"), custo);
    QString texto =
        QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :PRECOCUSTO, DATACUSTOCALC = :DATACUSTOCALC WHERE ");
    // With PorProdutoBaixa the code names the product that others write their stock off from, and
    // those others are updated. The named product itself changes only if its own CODPRODBAIXA
    // points to itself.
    texto += PorProdutoBaixa
                 ? QStringLiteral("CODPROD IN (SELECT P.CODPROD FROM PRODUTO P WHERE P.CODPRODBAIXA = :CODPROD)")
                 : QStringLiteral("CODPROD = :CODPROD");
    // DATACUSTOCALC holds a day, so today's date is stored with the time at midnight.
    TCondicaoSQL valores({}, {{QStringLiteral("PRECOCUSTO"), custo},
                              {QStringLiteral("DATACUSTOCALC"), QDateTime(relogio::hoje(), QTime(0, 0))},
                              {QStringLiteral("CODPROD"), CodProd}});
    if (!CodEmpresa.isEmpty()) {
        texto += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        valores.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    }
    TSQLQuery& q = Consulta(texto, valores);
    q.ExecSQL();
    return q.RowsAffected();
}

bool TCompprodDaoImpl::AtualizarPrecosCusto(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto,
                                            bool PorProdutoBaixa)
{
    // A blank code is answered with false before any statement is run.
    if (CodProd.trimmed().isEmpty())
        return false;
    try {
        return gravarPrecosCusto(CodProd, CodEmpresa, PrecoCusto, PorProdutoBaixa) > 0;
    } catch (const std::exception& e) {
        FalharComClasse(QStringLiteral("Houve um erro ao atualizar os preços de custo.\r"), e);
    }
}

// Recalculates the products whose cost depends on CodProd. For example, a base product with
// components costing 10 at a share of 60 and 20 at a share of 40, one row each in the branch, gets
// 6 + 8 = 14. Only one level is handled: products that depend on the recalculated ones are not
// visited. The result is false when no dependent product is found.
bool TCompprodDaoImpl::RecalcularCustoBase(const QString& CodProd, const QString& CodEmpresa,
                                           bool IncluiProdutosBaixa)
{
    if (CodProd.trimmed().isEmpty())
        return false;
    // A branch made only of spaces counts as no branch, and the calculation then covers each
    // branch separately through the GROUP BY.
    const bool daFilial = !CodEmpresa.trimmed().isEmpty();
    // Kept as a fragment because both halves of the UNION need the same restriction; the alias C
    // must therefore mean COMPPROD in each of them.
    const QString filial = daFilial ? QStringLiteral(" AND C.CODEMPRESA = :CODEMPRESA") : QString();
    // The cost of each base product made with this one: the sum of its
    // components' costs, each counted by its share.
    QString texto = QStringLiteral("SELECT C.CODEMPRESA, I.CODPRODBASE AS CODPROD,"
                                   " SUM(C.PRECOCUSTO * I.FATORCONVERSAO / 100) AS CUSTO"
                                   " FROM ITEMBAIXAR I INNER JOIN COMPPROD C ON C.CODPROD = I.CODPROD"
                                   " WHERE I.CODPRODBASE IN"
                                   " (SELECT B.CODPRODBASE FROM ITEMBAIXAR B WHERE B.CODPROD = :CODPROD)")
                    + filial;
    // In this form CodProd is left out as a base product, so its own cost, from which the second
    // half takes its values, is not replaced through the first half.
    if (IncluiProdutosBaixa) {
        // Products that write their stock off from this one cost what it
        // costs in the branch.
        texto += QStringLiteral(" AND I.CODPRODBASE <> :CODPROD"
                                " GROUP BY C.CODEMPRESA, I.CODPRODBASE"
                                " UNION"
                                " SELECT C.CODEMPRESA, P.CODPROD, SUM(C.PRECOCUSTO) AS CUSTO"
                                " FROM PRODUTO P INNER JOIN COMPPROD C ON C.CODPROD = P.CODPRODBAIXA"
                                " WHERE P.CODPRODBAIXA = :CODPROD")
                 + filial + QStringLiteral(" GROUP BY C.CODEMPRESA, P.CODPROD");
    } else {
        texto += QStringLiteral(" GROUP BY C.CODEMPRESA, I.CODPRODBASE");
    }
    // Ordering by position works for both forms of the query: branch first, then product.
    texto += QStringLiteral(" ORDER BY 1, 2");

    TCondicaoSQL valores({}, {{QStringLiteral("CODPROD"), CodProd}});
    // The parameter is added under the same condition as the fragment that uses it.
    if (daFilial)
        valores.Parametros.append({QStringLiteral("CODEMPRESA"), CodEmpresa});
    bool resultado = false;
    try {
        // Reading the costs and writing them share one transaction, so the products recalculated
        // together are handled as a unit.
        conexao_->ExecutarEmTransacao([&] {
            struct Custo {
                QString empresa, produto;
                double valor;
            };
            // All costs are collected and the cursor closed before the first write. Writing while
            // reading would update COMPPROD, the very table the open query is summing.
            std::vector<Custo> custos;
            TSQLQuery& q = Consulta(texto, valores);
            q.Open();
            for (; !q.Eof(); q.Next())
                custos.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsFloat()});
            q.Close();
            // Each cost already belongs to a definite product and branch, so it is written under
            // that product's own code, not through CODPRODBAIXA. Rounding happens in
            // gravarPrecosCusto, after the sum, and not on each component.
            for (const Custo& c : custos)
                resultado = gravarPrecosCusto(c.produto, c.empresa, c.valor, false) > 0;
        });
    } catch (const std::exception& e) {
        FalharComClasse(QStringLiteral("Houve um erro ao atualizar os preços de custo.\r"), e);
    }
    return resultado;
}

// Rows of one branch limited to usable grades. Null means the branch has no row for the product,
// while an empty list means there were rows but each belonged to a missing or inactive grade.
std::unique_ptr<TColCompprod> TCompprodDaoImpl::RetornaCompprodsFilial(const QString& CodProd,
                                                                       const QString& CodEmpresa)
{
    try {
        auto linhas = std::make_unique<TColCompprod>();
        if (Acrescentar(*linhas, TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"),
                                              {{QStringLiteral("CODPROD"), CodProd},
                                               {QStringLiteral("CODEMPRESA"), CodEmpresa}}))
            == 0)
            return nullptr;
        // Rows of grades the product no longer has active are left out.
        grades::TProdgradeDaoImpl prodgrades(Conexao());
        // Runs from the end because removing a row moves the later ones down; going forward would
        // skip the row after each removal. With "0000", "0001" active and "0002" inactive, only
        // the last is dropped.
        for (int i = linhas->Count() - 1; i >= 0; --i) {
            const TCompprod* linha = linhas->GetItem(i);
            if (linha->GetCodgrade() == kSemGrade)
                continue;
            const auto grade = prodgrades.RetornaGrade(CodProd, linha->GetCodgrade());
            // A grade counts as inactive when its record is absent or its flag is anything other
            // than "S".
            if (!grade || grade->GetAtiva() != QLatin1String("S"))
                linhas->Remover(i);
        }
        return linhas;
    } catch (const std::exception& e) {
        Falhar(QStringLiteral("Erro ao buscar coleção de compprod.\r"), e);
    }
}

// Reads the stock limits of each branch. The grouping merges grades whose limits are equal, so a
// branch yields one row when its grades agree and several when they differ. A product without rows
// gives null.
std::unique_ptr<TColCompprod> TCompprodDaoImpl::RetornaEstoquesPorFilial(const QString& CodProd)
{
    try {
        auto lista = std::make_unique<TColCompprod>();
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT CODPROD, CODEMPRESA, COEFICIENTESEGURANCA, ESTMINIMO, ESTMAXIMO,"
                           " DIASESTMAXIMO, DIASESTMINIMO FROM COMPPROD WHERE CODPROD = :CODPROD"
                           " GROUP BY CODPROD, CODEMPRESA, COEFICIENTESEGURANCA, ESTMINIMO, ESTMAXIMO,"
                           " DIASESTMAXIMO, DIASESTMINIMO"),
            TCondicaoSQL({}, {{QStringLiteral("CODPROD"), CodProd}}));
        // The query brings only seven of the mapped columns, so absent ones must be tolerated. The
        // grade and the stock quantities in these objects are not loaded and must not be taken as
        // real values, nor the objects passed to Atualizar.
        if (Acrescentar(*lista, q, db::ColunaAusente::Ignorar) == 0)
            return nullptr;
        return lista;
    } catch (const std::exception& e) {
        Falhar(QStringLiteral("Erro ao buscar coleção de compprod.\r"), e);
    }
}

// Marks all grades of the product in the branch at once. True means the statement ran without
// error, even if it matched no row.
bool TCompprodDaoImpl::MarcarInternoIntegracao(const QString& CodProd, const QString& CodEmpresa, bool Interno)
{
    try {
        Consulta(QStringLiteral("UPDATE COMPPROD SET INTERNOINTEGTRIBUT = :INTERNO"
                                " WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"),
                 TCondicaoSQL({}, {{QStringLiteral("INTERNO"), Interno ? 1 : 0},
                                   {QStringLiteral("CODPROD"), CodProd.trimmed()},
                                   {QStringLiteral("CODEMPRESA"), CodEmpresa.trimmed()}}))
            .ExecSQL();
        return true;
    } catch (const std::exception& e) {
        FalharComClasse(
            QStringLiteral("Houve um erro ao atualizar o produto como interno para Integração Tributária.\r"), e);
    }
}

// Fetches the three quantities of one row in a single read, so they belong together; separate
// reads could fall on either side of a stock movement.
QVariantHash TCompprodDaoImpl::EstoquesDaGrade(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade)
{
    return db::PrimeiraLinha(conexao_,
                             QStringLiteral("SELECT ESTOQUE, ESTOQUEDISPONIVEL, QUANTBLOQUEADA FROM COMPPROD WHERE "
                                            "CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G"),
                             {{QStringLiteral("E"), CodEmpresa},
                              {QStringLiteral("P"), CodProd},
                              {QStringLiteral("G"), CodGrade}});
}

// Free stock is stock less the blocked quantity, with NULL counted as zero: 10 in stock and 3
// blocked give 7. It can be negative when more is blocked than is in stock, and it is computed
// here without using ESTOQUEDISPONIVEL.
double TCompprodDaoImpl::RetornaEstoqueLivreGrade(const QString& CodEmpresa, const QString& CodProd,
                                                  const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COALESCE(ESTOQUE, 0) - COALESCE(QUANTBLOQUEADA, 0) FROM COMPPROD "
                              "WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    // A missing row gives 0, which the caller cannot tell apart from a row with nothing free.
    const double valor = q.Eof() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return valor;
}

// Reads without locking, on the connection the caller gives. When there is no row it returns false
// and leaves both output values as they were, so callers that ignore the result must set them
// beforehand.
bool TCompprodDaoImpl::RetornaEstoqueBloqueado(TCustomConnection* Conexao, const QString& CodEmpresa,
                                               const QString& CodProd, const QString& CodGrade, double& Estoque,
                                               double& Bloqueada)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT ESTOQUE, QUANTBLOQUEADA FROM COMPPROD "
        "WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    if (q.IsEmpty())
        return false;
    Estoque = q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
    Bloqueada = q.FieldByName(QStringLiteral("QUANTBLOQUEADA")).AsFloat();
    return true;
}

// The locking counterpart of RetornaEstoqueBloqueado. WITH LOCK holds the row until the
// transaction ends, so the caller needs a transaction that also covers the change made from these
// values. On false the outputs are untouched.
bool TCompprodDaoImpl::TravaEstoqueBloqueado(const QString& CodEmpresa, const QString& CodProd,
                                             const QString& CodGrade, double& Estoque, double& Bloqueada)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ESTOQUE, QUANTBLOQUEADA FROM COMPPROD WHERE CODEMPRESA = :CODEMPRESA "
                              "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE WITH LOCK");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    if (q.IsEmpty())
        return false;
    Estoque = q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
    Bloqueada = q.FieldByName(QStringLiteral("QUANTBLOQUEADA")).AsFloat();
    // Closing the cursor does not release the row lock; only the end of the transaction does.
    q.Close();
    return true;
}

// Gives the stock of a single row, not a total over the grades, and 0 when the product has no row
// in the branch.
double TCompprodDaoImpl::EstoqueDoProduto(const QString& CodEmpresa, const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 ESTOQUE FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
}

// Empties the location wherever it is used, across all products, branches and grades. The column
// gets an empty text, not NULL.
int TCompprodDaoImpl::RetiraLocal(TCustomConnection* Conexao, const QString& CodLocal)
{
    return db::ExecutarSql(Conexao, QStringLiteral("UPDATE COMPPROD SET CODLOCAL = '' WHERE CODLOCAL = :CODLOCAL"),
                           {{QStringLiteral("CODLOCAL"), CodLocal}});
}

// Stores the mirror text as received, touching no other column. It only updates, so a key without
// a row passes without error.
void TCompprodDaoImpl::GravaEspelhoEstoque(TCustomConnection* Conexao, const QString& CodProd,
                                           const QString& CodGrade, const QString& CodEmpresa, const QString& Digest)
{
    db::ExecutarSql(Conexao,
                    QStringLiteral("UPDATE COMPPROD SET ESPELHOESTOQUE = :ESPELHOESTOQUE WHERE CODPROD = :CODPROD "
                                   "AND CODGRADE = :CODGRADE AND CODEMPRESA = :CODEMPRESA"),
                    {{QStringLiteral("ESPELHOESTOQUE"), Digest},
                     {QStringLiteral("CODPROD"), CodProd},
                     {QStringLiteral("CODGRADE"), CodGrade},
                     {QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

// Gives each product that has no row in the branch one with grade "0000". A product that already
// has a row there under any grade is skipped, so a second run adds nothing for it. Only the key is
// supplied; the other columns are left to the table's defaults.
void TCompprodDaoImpl::CriaComplementosFilial(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    // The CAST gives the parameter a definite type, which a bare parameter in a select list does
    // not have.
    db::ExecutarSql(Conexao,
                    QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) "
                                   "SELECT PRODUTO.CODPROD, CAST(:CODEMPRESA AS VARCHAR(2)), '0000' FROM PRODUTO "
                                   "WHERE PRODUTO.CODPROD NOT IN "
                                   "(SELECT COMPPROD.CODPROD FROM COMPPROD WHERE COMPPROD.CODEMPRESA = :CODEMPRESA) "
                                   "ORDER BY PRODUTO.CODPROD"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

namespace {

// Lets code that knows only ICompprodEstoque reach the DAO's static operations. It holds no data,
// so one object serves all connections.
class TCompprodEstoqueRotinas : public ICompprodEstoque {
public:
    double Estoque(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                   const QString& CodEmpresa) override
    {
        double estoque = 0.0;
        double bloqueada = 0.0;
        // The parameter order changes here: the interface passes product, grade, branch, and the
        // DAO takes branch, product, grade. All three are QString, so the compiler would not
        // notice a swap. The result can be ignored because a missing row leaves the initial 0.
        TCompprodDaoImpl::RetornaEstoqueBloqueado(Conexao, CodEmpresa, CodProd, CodGrade, estoque, bloqueada);
        return estoque;
    }
    void GravaEspelho(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                      const QString& CodEmpresa, const QString& Digest) override
    {
        TCompprodDaoImpl::GravaEspelhoEstoque(Conexao, CodProd, CodGrade, CodEmpresa, Digest);
    }
    void CriaComplementosFilial(TCustomConnection* Conexao, const QString& CodEmpresa) override
    {
        TCompprodDaoImpl::CriaComplementosFilial(Conexao, CodEmpresa);
    }
};

}  // namespace

// Must run before the interface is first requested from the registry. The object is static because
// the registry is given its address, and calling this again registers the same object.
void TCompprodDaoImpl::RegistrarNasRotinas()
{
    static TCompprodEstoqueRotinas rotinas;
    Registro<ICompprodEstoque>::registrar(&rotinas);
}

// Deletes the product's rows in all branches and grades, whatever stock they still show. Any check
// on remaining stock has to be made before the call.
int TCompprodDaoImpl::ExcluirDoProduto(const QString& CodProd)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM COMPPROD WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), CodProd}});
}
