/*
 * Looks up the RNTC of a vehicle by its plate, in two ways. RetornaRNTC gives an empty text both
 * for an unknown plate and for a blank RNTC. LeRntc tells them apart by its result, and leaves
 * Rntc untouched when it returns false.
 */
#include "model/pedidos/parceiros/transportadoras/veiculos_dao.h"

#include "core/db/sql_query.h"

QString TVeiculosDao::RetornaRNTC(const QString& Placa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT RNTC FROM VEICULOS WHERE PLACA = :PLACA");
    q.ParamByName(QStringLiteral("PLACA")).SetAsString(Placa);
    q.Open();
    const QString rntc = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return rntc;
}

bool TVeiculosDao::LeRntc(const QString& Placa, QString& Rntc)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT RNTC FROM VEICULOS WHERE PLACA = CAST(:PLACA AS VARCHAR(60))");
    q.ParamByName(QStringLiteral("PLACA")).SetAsString(Placa);
    q.Open();
    if (q.IsEmpty())
        return false;
    Rntc = q.FieldByName(QStringLiteral("RNTC")).AsString();
    return true;
}
