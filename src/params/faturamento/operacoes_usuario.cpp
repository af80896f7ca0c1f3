#include "params/faturamento/operacoes_usuario.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/sessao/sessao_atual.h"

#include <QStringList>

namespace parametros {

void FFiltroOperacoesUsuario(TSQLConnection* Conexao, QString& Filtro)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select CodOper From CdOperC_CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(sessaoAtual::nomeUsuario());
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << db::literalSql(q.FieldByName(QStringLiteral("CODOPER")).AsString());
    Filtro = codigos.isEmpty() ? QString()
                               : QStringLiteral(" And CdOperC.CodOper In (") + codigos.join(QLatin1Char(','))
                                     + QLatin1Char(')');
}

QStringList CodigosOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CODOPER FROM CDOPERC_CADUSUA WHERE USUARIO = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.Fields(0).AsString();
    return codigos;
}

namespace {

// A switch of the integration settings that is on ("S"); false for a
// database without that column. Campo is one of this program's names.
bool marcaIntegracao(TSQLConnection* Conexao, const QString& Campo)
{
    if (!sondasFiscais::FExisteCampo(Conexao, QStringLiteral("PARAINT"), Campo))
        return false;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 %1 FROM PARAINT").arg(Campo);
    q.Open();
    return !q.Eof() && q.Fields(0).AsString().trimmed() == QLatin1String("S");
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
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 EXIBETELADEMEDIDA FROM PARANF");
    q.Open();
    return !q.Eof() && q.Fields(0).AsString() == QLatin1String("S");
}

QList<TOperacaoUsuario> OperacoesAtivasDoUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    QList<TOperacaoUsuario> r;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select C.CodOper, C.Descricao, "
                              "(Select Count(*) From CdOperC_CadUsua U Where U.CodOper = C.CodOper "
                              "And U.Usuario = :PUsuario) As Marca "
                              "From CdOperC C Where C.Ativo = 'S' Order By C.CodOper");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODOPER")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("MARCA")).AsInteger() > 0});
    return r;
}

TListaOperacoes OperacoesPreVenda()
{
    return {QStringLiteral("CdOperc"), QStringLiteral("CodOper"),
            QStringLiteral("TpOperacao in (\"1\",\"2\", \"3\", \"4\", \"B\") AND DEVVENDA = \"N\" AND "
                           "DEVCMP = \"N\" And CdOperc.Ativo = \"S\" Or CdOperc.Ativo Is Null")};
}

bool FRastreiaSerie(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select RASTREASERIE From ParaVen2");
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("RASTREASERIE")).AsString().trimmed() == QLatin1String("S");
}

void ExcluiOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Delete From CdOperC_CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.ExecSQL();
}

void GravaOperacoesDoUsuario(TSQLConnection* Conexao, const QString& Usuario, const QStringList& Codigos)
{
    ExcluiOperacoesDoUsuario(Conexao, Usuario);
    for (const QString& codigo : Codigos) {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("Insert Into CdOperC_CadUsua (CodOper, Usuario) Values (:PCodOper, :PUsuario)");
        q.ParamByName(QStringLiteral("PCodOper")).SetAsString(codigo);
        q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
        q.ExecSQL();
    }
}

}  // namespace parametros
