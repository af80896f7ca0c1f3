/*
 * Reads and writes PRODUNID, the alternative units of products, with values bound as parameters.
 * The methods treat the branch differently: some compare it exactly, some take NULL and empty as
 * equal, and some ignore it, so the method chosen decides which rows are seen. Each insertion or
 * deletion drops the cached "PRODUNID|" entries once its statement has succeeded, and turns a
 * failure into an exception with a fixed text before the cause. No method here starts or commits a
 * transaction, so a group of writes stands or falls with the caller's.
 */
#include "model/produto/unidades/produnid_dao.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

#include <QStringList>

namespace {
// An empty text is allowed: the condition then only carries bound values for a statement that has
// its own WHERE.
TCondicaoSQL condicao(const QString& Texto, QList<QPair<QString, QVariant>> Valores)
{
    return TCondicaoSQL(Texto, std::move(Valores));
}
}  // namespace

// No key columns are passed to the base; each deletion below brings its own condition.
TProdunidDao::TProdunidDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("PRODUNID")) {}

std::unique_ptr<TColProdunid> TProdunidDao::RetornaProdunids(const TCondicaoSQL& Filtro)
{
    auto lista = std::make_unique<TColProdunid>();
    // An empty result becomes nullptr, so callers test the pointer and never receive a list
    // without rows.
    if (Acrescentar(*lista, Filtro) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColProdunid> TProdunidDao::RetornaProdunidsFilial(const QString& CodProd, const QString& CodEmpresa)
{
    // COALESCE turns a NULL branch into an empty one, so an empty CodEmpresa finds both kinds of
    // row; plain equality would miss the NULLs.
    return RetornaProdunids(
        TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND COALESCE(CODEMPRESA, '') = :CODEMPRESA"),
                     {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

std::unique_ptr<TProdunid> TProdunidDao::RetornaProdunid(const QString& CodProd, const QString& Unidade,
                                                         const QString& CodEmpresa, bool PorEmpresa)
{
    // Plain equality on the branch: rows whose branch is NULL do not qualify here.
    if (PorEmpresa)
        return Primeiro(condicao(QStringLiteral("CODPROD = :CODPROD AND UNIDADE = :UNIDADE AND CODEMPRESA = :CODEMPRESA"),
                                 {{QStringLiteral("CODPROD"), CodProd},
                                  {QStringLiteral("UNIDADE"), Unidade},
                                  {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    // CodEmpresa plays no part and no order is requested, so when several branches have the unit
    // the caller must not count on getting a particular one.
    return Primeiro(condicao(QStringLiteral("CODPROD = :CODPROD AND UNIDADE = :UNIDADE"),
                             {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("UNIDADE"), Unidade}}));
}

// Each row reaches Linha as its own unique_ptr, so the callback decides whether to keep it; no
// list is gathered here.
void TProdunidDao::PercorrerDosProdutos(const QStringList& CodProds, const QString& CodEmpresa,
                                        const std::function<void(std::unique_ptr<TProdunid>)>& Linha)
{
    // Rows kept without branch may hold an empty or a NULL branch.
    PercorrerEmLotes(QStringLiteral("CODPROD"), CodProds, Linha,
                     condicao(QStringLiteral("COALESCE(CODEMPRESA, '') = :CODEMPRESA"),
                              {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

// The branch is compared by plain equality, as in RetornaProdunid with PorEmpresa.
std::unique_ptr<TProdunid> TProdunidDao::RetornaProdunidPorCodBarra(const QString& CodBarra, const QString& CodEmpresa)
{
    return Primeiro(condicao(QStringLiteral("CODBARRA = :CODBARRA AND CODEMPRESA = :CODEMPRESA"),
                             {{QStringLiteral("CODBARRA"), CodBarra}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}

bool TProdunidDao::Inserir(const TProdunid& Produnid)
{
    try {
        // InserirModelo takes a mutable model; working on a copy keeps anything it may write away
        // from the caller's object.
        TProdunid linha(Produnid);
        InserirModelo(&linha);
        // A run reads the products' units again.
        TCacheExecucao::Esquecer(QStringLiteral("PRODUNID|"));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TProdunidDao.\rMotivo: ") +
                        MensagemDe(e));
    }
}

// Not atomic by itself: if the second of three rows fails, the exception leaves the first one
// inserted until the caller rolls back.
bool TProdunidDao::InserirLista(const TColProdunid& Lista)
{
    for (const TProdunid* p : Lista.Itens()) {
        if (!Inserir(*p))
            return false;
    }
    return true;
}

bool TProdunidDao::Excluir(const QString& CodProd, const QString& CodEmpresa)
{
    try {
        // Rows kept without branch may hold an empty or a NULL branch.
        ExcluirModelo(nullptr, condicao(QStringLiteral("CODPROD = :CODPROD AND COALESCE(CODEMPRESA, '') = :CODEMPRESA"),
                                        {{QStringLiteral("CODPROD"), CodProd},
                                         {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        // Done after the deletion, so a failed statement leaves the cache as it was.
        TCacheExecucao::Esquecer(QStringLiteral("PRODUNID|"));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TProdunidDao.\rMotivo: ") +
                        MensagemDe(e));
    }
}

bool TProdunidDao::ExcluirUnidadeSemProduto(const QString& Unidade, const QString& CodEmpresa)
{
    try {
        // The empty product code is fixed in the text, so no argument can make this reach the rows
        // of a product that has a code.
        ExcluirModelo(nullptr, condicao(QStringLiteral("CODPROD = '' AND UNIDADE = :UNIDADE "
                                                       "AND COALESCE(CODEMPRESA, '') = :CODEMPRESA"),
                                        {{QStringLiteral("UNIDADE"), Unidade},
                                         {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        TCacheExecucao::Esquecer(QStringLiteral("PRODUNID|"));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TProdunidDao.\rMotivo: ") +
                        MensagemDe(e));
    }
}

double TProdunidDao::RetornaFatorConversao(const QString& CodProd, const QString& Unidade, const QString& CodEmpresa,
                                           QString& MultDivide)
{
    // These defaults stand when no row is found and leave a quantity unchanged in
    // QuantidadeNaUnidadeBase: 5 times 1 is 5.
    MultDivide = QStringLiteral("M");
    double fator = 1;
    TSQLQuery& q = Consulta(QStringLiteral("Select FatorConversao, MultDivide From Produnid "
                                           "Where CodProd = :CODPROD And Unidade = :UNIDADE And Coalesce(CodEmpresa, '') = :CODEMPRESA"),
                            condicao({}, {{QStringLiteral("CODPROD"), CodProd},
                                          {QStringLiteral("UNIDADE"), Unidade},
                                          {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    q.Open();
    if (!q.IsEmpty()) {
        const TField& f = q.FieldByName(QStringLiteral("FATORCONVERSAO"));
        // Only NULL is replaced. A stored 0 is returned as 0, and QuantidadeNaUnidadeBase is what
        // reads it as 1.
        fator = f.IsNull() ? 1 : f.AsFloat();
        MultDivide = q.FieldByName(QStringLiteral("MULTDIVIDE")).AsString();
    }
    q.Close();
    return fator;
}

double TProdunidDao::RetornaPrecoUnidade(const QString& CodProd, const QString& Unidade, const QString& Campo)
{
    // Blank arguments answer 0 without a query. A missing row also gives 0, so the result alone
    // does not tell either case from a price of zero.
    if (CodProd.trimmed().isEmpty() || Unidade.trimmed().isEmpty() || Campo.trimmed().isEmpty())
        return 0;
    try {
        // The column goes into the statement: only the four prices pass.
        static const QStringList precos{QStringLiteral("PRECO"), QStringLiteral("PRECO2"), QStringLiteral("PRECO3"),
                                        QStringLiteral("PRECO4")};
        // Normalised before the check: " preco2 " becomes "PRECO2" and passes.
        const QString coluna = Campo.trimmed().toUpper();
        // Thrown inside the try, so the handler below puts the general failure text before this
        // one.
        if (!precos.contains(coluna))
            throw Exception(QStringLiteral("Coluna de preço inválida: ") + Campo);
        TSQLQuery& q = Consulta(QStringLiteral("Select %1 From Produnid Where CodProd = :CODPROD And Unidade = :UNIDADE")
                                    .arg(coluna),
                                condicao({}, {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("UNIDADE"), Unidade}}));
        q.Open();
        // Copied out while the query is still open.
        const double preco = q.IsEmpty() ? 0 : q.FieldByName(coluna).AsFloat();
        q.Close();
        return preco;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha consultar preço da multipla unidade do produto.") + MensagemDe(e));
    }
}

bool TProdunidDao::UtilizaMultiplaUnidade(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return false;
    try {
        // "123" is looked up as "000123"; a code of six or more characters goes as given.
        const QString codigo = CodProd.trimmed().size() < 6 ? TFuncoes::PreencherZerosEsquerda(CodProd, 6) : CodProd;
        // A typed code may be longer than the column: compared, not stored.
        TSQLQuery& q = Consulta(QStringLiteral("Select First 1 CodProd From Produnid "
                                               "Where CodProd = Cast(:CODPROD As VarChar(50))"),
                                condicao({}, {{QStringLiteral("CODPROD"), codigo}}));
        q.Open();
        const bool tem = !q.IsEmpty();
        q.Close();
        return tem;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha consultar se o produto utiliza múltipla unidade.") + MensagemDe(e));
    }
}

QString TProdunidDao::RetornaCodigoBarraUnidade(const QString& CodProd, const QString& Unidade)
{
    // A query local to this call, with its own text and parameters. Errors leave without an added
    // text, unlike those of RetornaPrecoUnidade.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODBARRA FROM PRODUNID WHERE CODPROD = :P AND UNIDADE = :U");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("U")).SetAsString(Unidade);
    q.Open();
    // No row and a NULL barcode both end as an empty string, so the caller cannot tell them apart.
    const QString codigo = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return codigo;
}

// The entry form's product entry (invoicing/entryform/itementry).

bool TProdunidDao::TemUnidades(const QString& CodProd)
{
    // The code is not padded, unlike in UtilizaMultiplaUnidade: "123" does not find rows stored
    // under "000123".
    return db::ExisteLinha(Conexao(), QStringLiteral("SELECT CODPROD FROM PRODUNID WHERE CODPROD = :P"),
                           {{QStringLiteral("P"), CodProd}});
}

bool TProdunidDao::ExcluirDoProduto(const QString& CodProd)
{
    try {
        // With no branch in the condition, an empty CodProd would match the rows still waiting for
        // a product code, of every unit and branch; pass a real code.
        ExcluirModelo(nullptr, condicao(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}}));
        TCacheExecucao::Esquecer(QStringLiteral("PRODUNID|"));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TProdunidDao.\rMotivo: ") +
                        MensagemDe(e));
    }
}
