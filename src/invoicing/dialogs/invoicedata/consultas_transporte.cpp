#include "invoicing/dialogs/invoicedata/consultas_transporte.h"

#include "core/db/sql_query.h"

QString TConsultasTransporte::EstadoDoVeiculo(const QString& Placa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT C.ESTADO FROM VEICULOS V INNER JOIN CIDADES C ON C.CODCIDADE = "
                              "V.CODCIDADE WHERE V.PLACA = :PLACA");
    q.ParamByName(QStringLiteral("PLACA")).SetAsString(Placa);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}
