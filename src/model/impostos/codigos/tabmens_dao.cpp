#include "model/impostos/codigos/tabmens_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

std::optional<QString> TTabmensDao::MensagemVigente(const QString& CodMensagem, const QDateTime& Data)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT DESCRICAO FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM AND (DATAINICIAL IS NULL OR "
        "DATAINICIAL <= :DATAINI) AND (DATAFINAL IS NULL OR DATAFINAL >= :DATAFIM)");
    q.ParamByName(QStringLiteral("CODMENSAGEM")).SetAsString(CodMensagem);
    q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(Data);
    q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(Data);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

bool TTabmensDao::LeMensagemValida(const QString& CodMensagem, const QDateTime& Dia, QString& Descricao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT DESCRICAO FROM TABMENS WHERE CODMENSAGEM = :CODMENSAGEM AND (DATAINICIAL IS NULL OR "
        "DATAINICIAL <= :DATAINI) AND (DATAFINAL IS NULL OR DATAFINAL >= :DATAFIM)");
    q.ParamByName(QStringLiteral("CODMENSAGEM")).SetAsString(CodMensagem);
    q.ParamByName(QStringLiteral("DATAINI")).SetAsDateTime(Dia);
    q.ParamByName(QStringLiteral("DATAFIM")).SetAsDateTime(Dia);
    q.Open();
    if (q.IsEmpty())
        return false;
    Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    return true;
}
