/*
 * Answers which operation types a user may choose, keeps the links between users and those types,
 * and reads a few installation switches. The functions hold no state: they build a DAO on the
 * caller's connection or delegate to a query class. An empty list of links means no restriction,
 * so the filter and the writing functions have to agree on that meaning.
 */
#include "params/faturamento/operacoes_usuario.h"

#include "core/db/sql_connection.h"
#include "core/db/texto_sql.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/sessao/sessao_atual.h"
#include "params/faturamento/cdoperc_cadusua_dao.h"
#include "params/faturamento/consultas_operacoes.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paraint_dao.h"
#include "params/vendas/paraven2_dao.h"

#include <QStringList>

namespace parametros {

void FFiltroOperacoesUsuario(TSQLConnection* Conexao, QString& Filtro)
{
    QStringList codigos;
    for (const QString& codigo : TCdopercCadusuaDao(Conexao).CodigosDoUsuarioFiltro(sessaoAtual::nomeUsuario()))
        codigos << db::literalSql(codigo);
    // Filtro is overwritten, not extended. With codes 01 and 05 it becomes " And CdOperC.CodOper
    // In ('01','05')", so the caller's statement needs a WHERE already and has to know the table
    // as CdOperC.
    Filtro = codigos.isEmpty() ? QString()
                               : QStringLiteral(" And CdOperC.CodOper In (") + codigos.join(QLatin1Char(','))
                                     + QLatin1Char(')');
}

QStringList CodigosOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    return TCdopercCadusuaDao(Conexao).CodigosDoUsuario(Usuario);
}

namespace {

// A switch of the integration settings that is on ("S"); false for a
// database without that column. Campo is one of this program's names.
bool marcaIntegracao(TSQLConnection* Conexao, const QString& Campo)
{
    // The column is probed first because reading it from a database that lacks it would fail; the
    // missing column then counts as switched off.
    if (!sondasFiscais::FExisteCampo(Conexao, QStringLiteral("PARAINT"), Campo))
        return false;
    return TParaintDao(Conexao).Marcado(Campo);
}

}  // namespace

bool FIntegraPdvNaoFiscal(TSQLConnection* Conexao)
{
    return marcaIntegracao(Conexao, QStringLiteral("IMPPDVNAOFISCAL"));
}

bool FIntegraReceber(TSQLConnection* Conexao)
{
    return marcaIntegracao(Conexao, QStringLiteral("IMPRECEBER"));
}

bool FIntegraNfSaida(TSQLConnection* Conexao)
{
    return marcaIntegracao(Conexao, QStringLiteral("INTEGRANFSAIDA"));
}

bool FExibeTelaDeMedida(TSQLConnection* Conexao)
{
    return TParanfDao(Conexao).ExibeTelaDeMedida();
}

QList<TOperacaoUsuario> OperacoesAtivasDoUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    return TConsultasOperacoes::OperacoesAtivasMarcadas(Conexao, Usuario);
}

// Filtro is a bare condition that ends in a top-level Or. A caller adding its own condition has to
// wrap the whole text in parentheses, or an And placed after it would bind to the last term alone.
TListaOperacoes OperacoesPreVenda()
{
    return {QStringLiteral("CdOperc"), QStringLiteral("CodOper"),
            QStringLiteral("TpOperacao in (\"1\",\"2\", \"3\", \"4\", \"B\") AND DEVVENDA = \"N\" AND "
                           "DEVCMP = \"N\" And CdOperc.Ativo = \"S\" Or CdOperc.Ativo Is Null")};
}

bool FRastreiaSerie(TSQLConnection* Conexao)
{
    return TParaven2Dao(Conexao).RastreiaSerie();
}

void ExcluiOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    TCdopercCadusuaDao(Conexao).ExcluiDoUsuario(Usuario);
}

void ExcluiUsuariosDaOperacao(TSQLConnection* Conexao, const QString& CodOper)
{
    TCdopercCadusuaDao(Conexao).ExcluiDaOperacao(CodOper);
}

void GravaOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario, const QStringList& Codigos)
{
    // The old links go first, so the codes given replace the earlier set instead of adding to it.
    // An empty Codigos leaves the user without links, which means unrestricted.
    ExcluiOperacoesDoUsuario(Conexao, Usuario);
    TCdopercCadusuaDao dao(Conexao);
    for (const QString& codigo : Codigos)
        dao.Inclui(codigo, Usuario);
}

}  // namespace parametros
