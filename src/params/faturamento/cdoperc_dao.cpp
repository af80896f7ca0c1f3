/*
 * Reads and writes operation types by mapping TCdoperc's properties onto CDOPERC through the
 * generic DAO. Lookups of a whole type by code pass through the run's cache, while lists and
 * single-column reads go straight to the database. Each method here that changes this connection's
 * CDOPERC therefore ends by forgetting the cached types. Inserts and updates also take a second
 * step that turns certain empty texts into NULL.
 */
#include "params/faturamento/cdoperc.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QSet>

#include <QVariant>

namespace {

// One type by its key; the code goes as a parameter, so any character it
// holds (a quote included) is just part of the code.
TCondicaoSQL condicaoCodigo(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"), {{QStringLiteral("CODOPER"), Codigo}});
}

}  // namespace

TCdopercDaoImpl::TCdopercDaoImpl(TSQLConnection* Conexao)
{
    NomeTabela = QStringLiteral("CDOPERC");
    // The generic DAO works from this meta-object, so the table name and the model class must be
    // set together before any read or write.
    ClasseModelo = &TCdoperc::staticMetaObject;
    this->Conexao = Conexao;
}

std::unique_ptr<TListaDe<TCdoperc>> TCdopercDaoImpl::Lista(const TCondicaoSQL& Where)
{
    return RetornarLista<TCdoperc>(Where);
}

QStringList TCdopercDaoImpl::Codigos(const TCondicaoSQL& Where)
{
    QStringList codigos;
    // Lista answers nullptr when nothing matches, which becomes an empty list of codes here. Whole
    // rows are loaded even though just the code is kept.
    if (const auto lista = Lista(Where))
        for (const TCdoperc* t : lista->Itens())
            codigos << t->GetCodoper();
    return codigos;
}

// The cache key joins the connection's address and the code, so two databases never share an
// entry: a connection at address 4096 and code "001" give "CDOPERC|4096|001". The cached object is
// const and shared, hence the copy that callers may change freely.
std::unique_ptr<TCdoperc> TCdopercDaoImpl::BuscaPorCodigo(const QString& Codigo)
{
    // Within a run's scope an operation is read once; each caller gets its
    // own copy.
    const auto lido = TCacheExecucao::Obter<TCdoperc>(
        QStringLiteral("CDOPERC|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(Codigo),
        [&] { return std::shared_ptr<const TCdoperc>(Retornar<TCdoperc>(condicaoCodigo(Codigo))); });
    return lido ? std::make_unique<TCdoperc>(*lido) : nullptr;
}

QString TCdopercDaoImpl::RetornaDescricao(const QString& Codigo)
{
    QVariant descricao;
    RetornarCampo(condicaoCodigo(Codigo), QStringLiteral("DESCRICAO"), descricao, QString());
    return descricao.toString();
}

std::optional<QString> TCdopercDaoImpl::RetornaNopNotaFiscal(const QString& Codigo)
{
    QVariant nop;
    // COALESCE separates a NULL NOP from a missing row. A type of kind '2' with NULL NOP yields an
    // empty text, while one of kind 'B' fails the filter and leaves the null default, answered as
    // nullopt.
    RetornarCampo(TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER AND TPOPERACAO IN ('1', '2', '3', '4')"),
                               {{QStringLiteral("CODOPER"), Codigo}}),
                  QStringLiteral("COALESCE(NOP, '') AS NOP"), nop, QVariant());
    if (nop.isNull())
        return std::nullopt;
    return nop.toString();
}

QString TCdopercDaoImpl::RetornaOperacaoExportacao(const QString& Codigo)
{
    QVariant tipo;
    RetornarCampo(condicaoCodigo(Codigo), QStringLiteral("OPERACAOEXPORTACAO"), tipo, QString());
    return tipo.toString().trimmed();
}

void TCdopercDaoImpl::DesabilitaIcmsBaseReduzida()
{
    TSQLQuery q(Conexao);
    // There is no WHERE clause, so the whole table changes, and every cached type is stale
    // afterwards.
    q.SQL() << QStringLiteral("UPDATE CDOPERC SET ICMSBASEREDUZIDA = 'N'");
    q.ExecSQL();
    TCacheExecucao::Esquecer(QStringLiteral("CDOPERC|"));
}

bool TCdopercDaoImpl::TemColuna(TSQLConnection* Conexao, const QString& Coluna)
{
    // The name is upper-cased before the search, so callers may pass it in any case.
    return Conexao->ColunasDaTabela(QStringLiteral("CDOPERC")).contains(Coluna.toUpper());
}

// ------------------------------------------------------------ the register

namespace {

void esquecerLidas()
{
    // The prefix covers all codes and connections, which is broader than the row just written but
    // leaves no stale copy behind.
    TCacheExecucao::Esquecer(QStringLiteral("CDOPERC|"));
}

}  // namespace

// The columns the register leaves NULL when it has nothing for them (the
// second CFOP pair of a kind without one, "IPI Sempre Base do ICMS" off):
// the model holds them as empty texts.
void TCdopercDaoImpl::anularVazios(const QString& Codigo)
{
    // NULLIF gives NULL when both arguments are equal, so a NOP2 of '' becomes NULL and
    // "5102/6102" stays as it is. It acts on the stored row, so it must run after the insert or
    // update.
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE CDOPERC SET NOP2 = NULLIF(NOP2, ''), "
                              "IPISEMPREBASEICM = NULLIF(IPISEMPREBASEICM, '') WHERE CODOPER = :CODOPER");
    q.ParamByName(QStringLiteral("CODOPER")).SetAsString(Codigo);
    q.ExecSQL();
}

void TCdopercDaoImpl::Inclui(const TCdoperc& Operacao)
{
    Inserir(TObjetoRtti(&Operacao));
    anularVazios(Operacao.GetCodoper());
    esquecerLidas();
}

bool TCdopercDaoImpl::Altera(const TCdoperc& Operacao)
{
    const TCondicaoSQL onde = condicaoCodigo(Operacao.GetCodoper());
    // This test provides the false result: an update that matches no row would otherwise be
    // reported as done.
    if (!Existe(onde))
        return false;
    Atualizar(TObjetoRtti(&Operacao), onde);
    anularVazios(Operacao.GetCodoper());
    esquecerLidas();
    return true;
}

bool TCdopercDaoImpl::Exclui(const QString& Codigo)
{
    const TCondicaoSQL onde = condicaoCodigo(Codigo);
    // As in Altera, the row is looked for first so that an unknown code answers false and leaves
    // the cache alone.
    if (!Existe(onde))
        return false;
    Excluir(onde);
    esquecerLidas();
    return true;
}

void TCdopercDaoImpl::AbreOperacao(TSQLQuery& Consulta, const QString& Codigo)
{
    // The caller's query may have been used before; without closing and clearing it, the new
    // SELECT would be appended to the old text.
    Consulta.Close();
    Consulta.SQL().clear();
    Consulta.SQL() << QStringLiteral("SELECT * FROM CDOPERC WHERE CODOPER = :CODOPER");
    Consulta.ParamByName(QStringLiteral("CODOPER")).SetAsString(Codigo);
    Consulta.Open();
}

bool TCdopercDaoImpl::CopiaPara(TSQLConnection* Destino, const QString& Codigo)
{
    TSQLQuery origem(Conexao);
    AbreOperacao(origem, Codigo);
    // Being at the end right after opening means that no row has the code, so Destino is not
    // touched.
    if (origem.Eof())
        return false;
    // CODOPER is passed as the key that identifies the row in the other database.
    db::GravarLinhaEmOutroBanco(origem, Destino, QStringLiteral("CDOPERC"), QStringLiteral("CODOPER"));
    return true;
}

QString TCdopercDaoImpl::NomeJournal()
{
    return QStringLiteral("CdOperc");
}
