/*
 * Reads a customer by code and decides whether it may be used. Recusa works only on the record
 * passed in and does not look at Existe, so the caller tests that first.
 */
#include "shell/pesquisa/cliente_frame.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/funcoes/funcoes.h"
#include "core/validacoes/validacoes.h"

namespace clienteFrame {

TCliente Le(TCustomConnection* Conexao, const QString& Codigo)
{
    return TConsultasPesquisa::Cliente(Conexao, Codigo);
}

// The first failing check wins: a blocked customer with an invalid CPF gets only the blocked
// message, provided both checks are on.
QString Recusa(const TCliente& Cliente, const TVerificacoes& Verificacoes)
{
    if (Verificacoes.Bloqueado && Cliente.Bloqueado == QLatin1String("S"))
        return QStringLiteral("Cliente bloqueado.");
    if (Verificacoes.Desativado && Cliente.Ativo == QLatin1String("N"))
        return QStringLiteral("Cliente desativado.");
    if (Verificacoes.CpfCnpj) {
        // A person's number is a CPF; anything else is checked as a CNPJ.
        const bool fisica = Cliente.Pessoa == QLatin1String("F");
        const QString documento = TFuncoes::SomenteNumeros(Cliente.CgcCpf);
        if (!FValidaCPFCNPJ(documento, fisica ? QStringLiteral("F") : QStringLiteral("J")))
            return fisica ? QStringLiteral("O CPF deste cliente está inválido.")
                          : QStringLiteral("O CGC deste cliente está inválido.");
    }
    return {};
}

}  // namespace clienteFrame
