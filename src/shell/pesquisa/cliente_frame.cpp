#include "shell/pesquisa/cliente_frame.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/validacoes/validacoes.h"

namespace clienteFrame {

TCliente Le(TCustomConnection* Conexao, const QString& Codigo)
{
    return TConsultasPesquisa::Cliente(Conexao, Codigo);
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
