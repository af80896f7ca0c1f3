#include "model/pedidos/parceiros/clientes/clientecontatos_dao.h"

#include "core/db/sql_query.h"

QStringList TClientecontatosDao::RetornaEmailsNFe(const QString& CodCliente)
{
    TSQLQuery k(conexao_);
    k.SQL() << QStringLiteral("SELECT EMAIL FROM CLIENTECONTATOS WHERE CODCLIENTE = :PCODCLIENTE AND "
                              "ENVIAREMAILNFE = 1 ORDER BY CODCLIENTECONTATOS");
    k.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    k.Open();
    QStringList emails;
    for (; !k.Eof(); k.Next())
        emails << k.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
    k.Close();
    return emails;
}

QStringList TClientecontatosDao::EmailsBoleto(const QString& CodCliente)
{
    TSQLQuery contatos(conexao_);
    contatos.SQL() << QStringLiteral("SELECT EMAIL FROM CLIENTECONTATOS WHERE CODCLIENTE = :CODCLIENTE AND "
                                     "ENVIAREMAILBOLETO = 1");
    contatos.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    contatos.Open();
    QStringList emails;
    for (; !contatos.Eof(); contatos.Next())
        emails << contatos.FieldByName(QStringLiteral("EMAIL")).AsString();
    return emails;
}
