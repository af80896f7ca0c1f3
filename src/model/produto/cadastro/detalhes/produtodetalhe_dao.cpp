/*
 * Reads and writes PRODUTODETALHE rows by product code, with an optional cache that lasts for one
 * run. Inside a run, RetornaProdutodetalhe and PreCarregar share entries under the same key, so a
 * preloaded product is answered without a statement, and a product known to have no row is kept as
 * a null entry. PreCarregar therefore has to come before the reads it is meant to spare. The
 * narrower reads and the direct writes go to the database and do not touch that cache.
 */
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/sql_query.h"
#include "model/produto/comum/condicao_produto.h"

#include "core/db/cache_execucao.h"

#include <QSet>
#include "core/db/sql_direto.h"

namespace {

// The connection's address is part of the key, so rows read through one connection are not served
// to another. With the connection at address 4096 and product 000123 the key is
// PRODUTODETALHE|4096|000123. Every cache access in this DAO must build its key here, or a
// preloaded row would not be found.
QString chaveDetalheDoProduto(const TCustomConnection* Conexao, const QString& CodProd)
{
    return QStringLiteral("PRODUTODETALHE|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(CodProd);
}

}  // namespace

TProdutodetalheDao::TProdutodetalheDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTODETALHE"), {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TProdutodetalhe> TProdutodetalheDao::RetornaProdutodetalhe(const QString& CodProd)
{
    if (!TCacheExecucao::Ativo())
        return Primeiro(CondicaoDoProduto(CodProd));
    // The lambda does the read when the key is not yet kept. A product without a row gives a null
    // pointer, which is why the copy below tests guardado before it dereferences it.
    const auto guardado = TCacheExecucao::Obter<TProdutodetalhe>(chaveDetalheDoProduto(Conexao(), CodProd), [&] {
        return std::shared_ptr<const TProdutodetalhe>(Primeiro(CondicaoDoProduto(CodProd)));
    });
    // The caller gets a copy of its own: what it changes stays out of the run's row.
    return guardado ? std::make_unique<TProdutodetalhe>(*guardado) : nullptr;
}

void TProdutodetalheDao::PreCarregar(const QStringList& CodProds)
{
    if (!TCacheExecucao::Ativo())
        return;
    // faltam holds the codes to read, in the order given; vistos holds the same codes and loses
    // each one as its row arrives. For A, B, A and an empty code, both start with A and B. If only
    // A has a row, B is what remains in vistos and is stored as null.
    QStringList faltam;
    QSet<QString> vistos;
    for (const QString& codprod : CodProds) {
        // Empty codes, repeats and products already kept are left out, including those kept as
        // having no row, so a second call with the same list has nothing left to read.
        if (codprod.isEmpty() || vistos.contains(codprod) || TCacheExecucao::Guardado(chaveDetalheDoProduto(Conexao(), codprod)))
            continue;
        vistos.insert(codprod);
        faltam << codprod;
    }
    PercorrerEmLotes(QStringLiteral("CODPROD"), faltam, [&](std::unique_ptr<TProdutodetalhe> Linha) {
        // Copied before Linha is moved into the cache, because the key and the test on vistos
        // still need the code and must not depend on a record already given away.
        const QString codprod = Linha->GetCodprod();
        // The first row of a product is the one a read by product answers.
        if (vistos.remove(codprod))
            TCacheExecucao::Guardar<TProdutodetalhe>(chaveDetalheDoProduto(Conexao(), codprod), std::move(Linha));
    });
    // The products without a detail row have none for the run.
    for (const QString& codprod : std::as_const(vistos))
        TCacheExecucao::Guardar<TProdutodetalhe>(chaveDetalheDoProduto(Conexao(), codprod), nullptr);
}

void TProdutodetalheDao::GravaImportado(const QString& CodProd, const QString& CodigoAtividade,
                                        const QString& CodigoListaServico, const QString& CodCsosn)
{
    TSQLQuery q(Conexao());
    // MATCHING (CODPROD) makes Firebird update the product's row when there is one and insert it
    // otherwise. On an update only the listed columns change, so the rates and reductions already
    // stored stay as they are.
    q.SQL() << QStringLiteral("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD, CODIGOATIVIDADE, CODIGOLISTASERVICO, "
                              "CODCSOSN, IMPORTADOPORTOSEGURO) VALUES (:COD, :ATIV, :LISTA, :CSOSN, 'S') MATCHING (CODPROD)");
    q.ParamByName(QStringLiteral("COD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("ATIV")).SetAsString(CodigoAtividade);
    q.ParamByName(QStringLiteral("LISTA")).SetAsString(CodigoListaServico);
    q.ParamByName(QStringLiteral("CSOSN")).SetAsString(CodCsosn);
    q.ExecSQL();
}

// Valores is filled only when a row is found. On false it keeps what the caller had in it, so the
// result must be checked before the values are used.
bool TProdutodetalheDao::RetornaPisCofins(const QString& CodProd, TPisCofins& Valores)
{
    TSQLQuery detalhe(Conexao());
    detalhe.SQL() << QStringLiteral("SELECT PISENT_CST, ALIQPISENT, COFINSENT_CST, ALIQCOFINSENT, PISENT_ST, "
                                    "COFINSENT_ST, PIS_CST, ALIQPIS, COFINS_CST, ALIQCOFINS, PIS_ST, COFINS_ST "
                                    "FROM PRODUTODETALHE WHERE CODPROD = :CODPROD");
    detalhe.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    detalhe.Open();
    const bool achou = !detalhe.IsEmpty();
    if (achou) {
        // Both readers hold the query by reference and read its current row, so they serve only
        // while it is open; the values are copied into Valores before Close.
        const auto texto = [&detalhe](const char* Nome) { return detalhe.FieldByName(QLatin1String(Nome)).AsString(); };
        const auto valor = [&detalhe](const char* Nome) { return detalhe.FieldByName(QLatin1String(Nome)).AsFloat(); };
        Valores.PisEntCst = texto("PISENT_CST");
        Valores.AliqPisEnt = valor("ALIQPISENT");
        Valores.CofinsEntCst = texto("COFINSENT_CST");
        Valores.AliqCofinsEnt = valor("ALIQCOFINSENT");
        Valores.PisCst = texto("PIS_CST");
        Valores.AliqPis = valor("ALIQPIS");
        Valores.CofinsCst = texto("COFINS_CST");
        Valores.AliqCofins = valor("ALIQCOFINS");
    }
    detalhe.Close();
    return achou;
}


// A narrower read than RetornaPisCofins, with the exit values only. The four output arguments are
// left untouched when it returns false, so a caller can set its defaults in them beforehand.
bool TProdutodetalheDao::PisCofins(const QString& CodProd, double& AliqPis, QString& CstPis, double& AliqCofins,
                                   QString& CstCofins)
{
    TSQLQuery p(Conexao());
    p.SQL() << QStringLiteral("SELECT ALIQPIS, PIS_CST, ALIQCOFINS, COFINS_CST FROM PRODUTODETALHE WHERE CODPROD = "
                              ":PCODPROD");
    p.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    p.Open();
    const bool achou = !p.IsEmpty();
    if (achou) {
        AliqPis = p.FieldByName(QStringLiteral("ALIQPIS")).AsFloat();
        CstPis = p.FieldByName(QStringLiteral("PIS_CST")).AsString();
        AliqCofins = p.FieldByName(QStringLiteral("ALIQCOFINS")).AsFloat();
        CstCofins = p.FieldByName(QStringLiteral("COFINS_CST")).AsString();
    }
    p.Close();
    return achou;
}

// The invoice entry form's prescriptions (entryform/commands).

QVariant TProdutodetalheDao::ControleReceituario(const QString& CodProd)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT CONTROLERECEITUARIO FROM PRODUTODETALHE WHERE CODPROD = :PCODPROD"),
                             {{QStringLiteral("PCODPROD"), CodProd}});
}

int TProdutodetalheDao::ExcluirDoProduto(const QString& CodProd)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM PRODUTODETALHE WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), CodProd}});
}

int TProdutodetalheDao::GravaEspelhoMercadoria(const QString& CodProd, const QString& Espelho)
{
    // A plain update, unlike GravaImportado: it does not create the missing row, and the count
    // returned is how the caller learns that nothing was stored.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("update produtodetalhe set produtodetalhe.espelhomercserv = :PEspelhoMercServ "
                                          "where produtodetalhe.codprod = :PCodProd"),
                           {{QStringLiteral("PEspelhoMercServ"), Espelho}, {QStringLiteral("PCodProd"), CodProd}});
}
