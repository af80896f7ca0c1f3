// The reads of the payment terms that the several-orders invoices on
// pre-printed forms make.

#include "model/pagamentos/formas/condpag_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

#include <QRegularExpression>

std::optional<TCondpagDaoImpl::TPrazosCondicao> TCondpagDaoImpl::PrazosCondicao(const QString& CodPrazo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :CodP");
    q.ParamByName(QStringLiteral("CodP")).Value = CodPrazo;
    q.Open();
    if (q.Eof())
        return std::nullopt;
    TPrazosCondicao prazos;
    prazos.NumParcelas = q.FieldByName(QStringLiteral("NUMPARCELAS")).AsInteger();
    // The anchors and the number without a leading zero pick the columns: PRAZO1 and PRAZO12
    // match, while CODPRAZO, PRAZO and PRAZO01 do not. The name is put in upper case first, so the
    // case the driver reports does not matter.
    static const QRegularExpression prazo(QStringLiteral("^PRAZO([1-9][0-9]*)$"));
    // The map is keyed by the column's number, not its position, so a PRAZO3 of 90 becomes
    // Prazos[3] = 90 wherever the column stands.
    for (int i = 0; i < q.FieldCount(); ++i)
        if (const QRegularExpressionMatch m = prazo.match(q.Fields(i).FieldName().toUpper()); m.hasMatch())
            prazos.Prazos.insert(m.captured(1).toInt(), q.Fields(i).AsInteger());
    return prazos;
}

QString TCondpagDaoImpl::GeraCaixaTotal(const QString& CodPrazo)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT GERARCXATOTAL FROM CONDPAG WHERE CODPRAZO = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPrazo);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName(QStringLiteral("GERARCXATOTAL")).AsString();
}
