/*
 * Turns the signer's console output into a message about the A3 card. The text file is reduced to
 * a code, and the code to a fixed text that CodigoMensagem can turn back into the code.
 */
#include "nfe/exchange/retorno_certificado_a3.h"

#include "params/faturamento/paranfe.h"
#include "nfe/exchange/saida_assinador_a3.h"

#include <QFile>
#include <QStringList>

// "RetInut1.xml" becomes "RetInut1.xml.txt"; a name already ending in ".txt" is kept.
TTrataRetornoCertificadoA3::TTrataRetornoCertificadoA3(TSQLConnection* Conexao, const QString& Arquivo,
                                                       const QString& CodEmpresa)
    : conexao_(Conexao),
      arquivo_(Arquivo.endsWith(QLatin1String(".txt")) ? Arquivo : Arquivo + QStringLiteral(".txt")),
      codEmpresa_(CodEmpresa)
{
}

QString TTrataRetornoCertificadoA3::MensagemPorCodigo(int Codigo)
{
    switch (Codigo) {
    case 1:
        return QStringLiteral("A operação foi cancelada pelo usuário.");
    case 2:
        return QStringLiteral("Certificado digital não encontrado!\rVerifique se o certificado digital A3 está "
                              "conectado.");
    case 3:
        return QStringLiteral("Erro ao assinar XML.\rVerifique se o certificado digital A3 está conectado.");
    default:
        return QString();
    }
}

// Compares whole texts, so a message with anything added before or after gives 0.
int TTrataRetornoCertificadoA3::CodigoMensagem(const QString& Mensagem)
{
    for (int codigo = 1; codigo <= 3; ++codigo)
        if (Mensagem == MensagemPorCodigo(codigo))
            return codigo;
    return 0;
}

QString TTrataRetornoCertificadoA3::NormalizaTexto(const QString& Texto)
{
    return saidaAssinadorA3::normalizaTexto(Texto);
}

QString TTrataRetornoCertificadoA3::RetornaMensagem(TEstadoAssinaturaA3* Estado) const
{
    // The branch's setting is checked before the file is opened, so leftover output is ignored for
    // other certificates.
    const std::unique_ptr<TParanfe> parametros = TParanfeDao(conexao_).Busca(codEmpresa_);
    if (!parametros || parametros->GetCertificadoa3() != QLatin1String("S"))
        return QString();
    QFile f(arquivo_);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const int codigo = saidaAssinadorA3::codigoDoConsole(f.readAll());
    // Only a failed signature is recorded; the flag is not reset here.
    if (codigo == 3 && Estado)
        Estado->FalhaAssinaturaA3 = true;
    return MensagemPorCodigo(codigo);
}
