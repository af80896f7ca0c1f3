#include "invoicing/dialogs/electronic/integrador_web_dao.h"

#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

QString TIntegradorWebDao::Descricao(const QString& Estado)
{
    return u"CADEIACERTICADO"_s + Estado.toUpper();
}

std::optional<QString> TIntegradorWebDao::RetornaVersao(const QString& NomeMaquina, const QString& Descricao)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT VERSAO FROM INTEGRADOR_WEB WHERE NOME_MAQUINA = :PNOME_MAQUINA AND DESCRICAO = "
               ":PDESCRICAO"_s;
    q.ParamByName(u"PNOME_MAQUINA"_s).SetAsString(NomeMaquina);
    q.ParamByName(u"PDESCRICAO"_s).SetAsString(Descricao);
    q.Open();
    std::optional<QString> versao;
    if (!q.Eof())
        versao = q.FieldByName(u"VERSAO"_s).AsString();
    q.Close();
    return versao;
}

void TIntegradorWebDao::InsereVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"INSERT INTO INTEGRADOR_WEB (DESCRICAO, VERSAO, NOME_MAQUINA) VALUES (:PDESCRICAO, :PVERSAO, "
               ":PNOME_MAQUINA)"_s;
    q.ParamByName(u"PDESCRICAO"_s).SetAsString(Descricao);
    q.ParamByName(u"PVERSAO"_s).SetAsString(Versao);
    q.ParamByName(u"PNOME_MAQUINA"_s).SetAsString(NomeMaquina);
    q.ExecSQL();
}

void TIntegradorWebDao::AtualizaVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina)
{
    TSQLQuery q(conexao_);
    q.SQL() << u"UPDATE INTEGRADOR_WEB SET VERSAO = :PVERSAO WHERE NOME_MAQUINA = :PNOME_MAQUINA AND "
               "DESCRICAO = :PDESCRICAO"_s;
    q.ParamByName(u"PVERSAO"_s).SetAsString(Versao);
    q.ParamByName(u"PNOME_MAQUINA"_s).SetAsString(NomeMaquina);
    q.ParamByName(u"PDESCRICAO"_s).SetAsString(Descricao);
    q.ExecSQL();
}
