#include "shell/pesquisa/cliente_frame.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/validacoes/validacoes.h"

namespace clienteFrame {

TCliente Le(TCustomConnection* Conexao, const QString& Codigo)
{
    TCliente c;
    c.Codigo = TFuncoes::PreencherZerosEsquerda(Codigo.trimmed(), 8);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NOME, CLIBLOQUEADO, ATIVO, CGCCPF, PESSOA_FJ FROM CLIENTE WHERE CODCLIENTE = "
                              ":CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(c.Codigo);
    q.Open();
    if (q.Eof())
        return c;
    c.Existe = true;
    c.Nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    c.Bloqueado = q.FieldByName(QStringLiteral("CLIBLOQUEADO")).AsString().trimmed();
    c.Ativo = q.FieldByName(QStringLiteral("ATIVO")).AsString().trimmed();
    c.CgcCpf = q.FieldByName(QStringLiteral("CGCCPF")).AsString().trimmed();
    c.Pessoa = q.FieldByName(QStringLiteral("PESSOA_FJ")).AsString().trimmed();
    return c;
}

QString Recusa(const TCliente& Cliente, bool Verificacoes)
{
    if (!Cliente.Existe)
        return QStringLiteral("Cliente não cadastrado.");
    if (!Verificacoes)
        return {};
    if (Cliente.Bloqueado == QLatin1String("S"))
        return QStringLiteral("Cliente bloqueado.");
    if (Cliente.Ativo == QLatin1String("N"))
        return QStringLiteral("Cliente desativado.");
    const bool juridica = Cliente.Pessoa == QLatin1String("J");
    if (!FValidaCPFCNPJ(TFuncoes::SomenteNumeros(Cliente.CgcCpf), Cliente.Pessoa))
        return juridica ? QStringLiteral("O CGC deste cliente está inválido.")
                        : QStringLiteral("O CPF deste cliente está inválido.");
    return {};
}

}  // namespace clienteFrame
