#include "shell/inicio/versoescab_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

#include <QDateTime>

bool TVersoescabDao::Agendamento(TCustomConnection* Conexao, QDate& Dia, QString& Hora, QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM VERSOESCAB");
    q.Open();
    if (q.IsEmpty())
        return false;
    q.First();
    if (q.FieldByName(QStringLiteral("DT_AGENDAMENTO")).IsNull())
        return false;
    Dia = q.FieldByName(QStringLiteral("DT_AGENDAMENTO")).AsDateTime().date();
    Hora = q.FieldByName(QStringLiteral("HR_AGENDAMENTO")).AsString();
    Usuario = q.FieldByName(QStringLiteral("USUARIOAGENDOUATUALIZACAO")).AsString();
    return true;
}

bool TVersoescabDao::DiaHoraAgendamento(TCustomConnection* Conexao, QDate& Dia, QString& Hora)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DT_AGENDAMENTO, HR_AGENDAMENTO FROM VERSOESCAB");
    q.Open();
    if (q.IsEmpty())
        return false;
    q.First();
    if (!q.Fields(0).IsNull())
        Dia = q.Fields(0).AsDateTime().date();
    Hora = q.Fields(1).AsString();
    return true;
}

int TVersoescabDao::GravaAgendamento(TCustomConnection* Conexao, const QDate& Data, const QString& Hora,
                                     const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE VERSOESCAB SET DT_AGENDAMENTO = :DATA, HR_AGENDAMENTO = :HORA, "
                              "USUARIOAGENDOUATUALIZACAO = :USUARIO");
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    q.ParamByName(QStringLiteral("HORA")).SetAsString(Hora);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario);
    q.ExecSQL();
    return q.RowsAffected();
}

bool TVersoescabDao::AtualizadorOnline(TCustomConnection* Conexao, QString& Usa, QString& Servidor)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT USAATUALIZADORONLINE, NOMESERVIDOR FROM VERSOESCAB");
    q.Open();
    if (q.IsEmpty())
        return false;
    q.First();
    Usa = q.FieldByName(QStringLiteral("USAATUALIZADORONLINE")).AsString();
    Servidor = q.FieldByName(QStringLiteral("NOMESERVIDOR")).AsString();
    return true;
}

QString TVersoescabDao::UsuariosAtualizacao(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT USUARIOSATUALIZAVERSAO FROM VERSOESCAB");
    q.Open();
    if (q.IsEmpty())
        return {};
    q.First();
    return q.Fields(0).AsString();
}

void TVersoescabDao::RegistraRecusa(TCustomConnection* Conexao, const QDate& Data, const QString& Versao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE VERSOESCAB SET DATARECUSAATUALIZACAO = :DATA, "
                              "VERSAORECUSAATUALIZACAO = :VERSAO WHERE DATARECUSAATUALIZACAO IS NULL");
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    q.ParamByName(QStringLiteral("VERSAO")).SetAsString(Versao);
    q.ExecSQL();
}

namespace {

int contar(TCustomConnection* conexao, const QString& sql)
{
    TSQLQuery q(conexao);
    q.SQL() << sql;
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

}  // namespace

bool TVersoescabDao::ExisteTabela(TCustomConnection* Conexao)
{
    return contar(Conexao, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$FLAGS = 1 "
                                          "AND RDB$RELATION_NAME = \"VERSOESCAB\""))
           != 0;
}

int TVersoescabDao::ColunasCaminhoVersoes(TCustomConnection* Conexao)
{
    return contar(Conexao, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                          "WHERE RDB$RELATION_NAME = \"VERSOESCAB\" "
                                          "AND RDB$FIELD_NAME IN (\"CAMINHOVERSOES\", \"CAMINHOVALIDO\")"));
}

bool TVersoescabDao::CaminhoVersoes(TCustomConnection* Conexao, QString& Caminho, int& Valido)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CAMINHOVERSOES, CAMINHOVALIDO FROM VERSOESCAB ");
    q.Open();
    if (q.IsEmpty())
        return false;
    q.First();
    Valido = q.FieldByName(QStringLiteral("CAMINHOVALIDO")).IsNull()
                 ? -1
                 : q.FieldByName(QStringLiteral("CAMINHOVALIDO")).AsInteger();
    Caminho = q.FieldByName(QStringLiteral("CAMINHOVERSOES")).AsString();
    return true;
}

QString TVersoescabDao::PrimeiroCaminhoVersoes(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CAMINHOVERSOES FROM VERSOESCAB");
    q.Open();
    if (q.IsEmpty())
        return {};
    q.First();
    return q.Fields(0).AsString();
}

void TVersoescabDao::GravaCaminhoVersoes(TCustomConnection* Conexao, const QString& Caminho)
{
    TSQLQuery q(Conexao);
    if (contar(Conexao, QStringLiteral("SELECT COUNT(*) AS QTD FROM VERSOESCAB")) == 0)
        q.SQL() << QStringLiteral("INSERT INTO VERSOESCAB (CAMINHOVERSOES) VALUES (:CAMINHO)");
    else
        q.SQL() << QStringLiteral("UPDATE VERSOESCAB SET CAMINHOVERSOES = :CAMINHO");
    q.ParamByName(QStringLiteral("CAMINHO")).SetAsString(Caminho);
    q.ExecSQL();
}

bool TVersoescabDao::ExistemNovasVersoes(TCustomConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT * FROM VERSOESITEM WHERE NOT(VERSOESITEM.CODSISTEMA IN ('0000','0131'))");
    q.Open();
    return !q.IsEmpty();
}
