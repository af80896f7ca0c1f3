/*
 * Settles an NF-e send made with an A3 card from the files the signer left behind.
 * FTratarRetornoA3 takes a code and a reason from the signer's result file; unless the code is
 * "2", FProcessaRetornoA3 stores the exchanged files and interprets the authority's answer, and
 * the code then decides whether that result stands. The file names are derived from the RetStatus
 * path by replacing text, so that path must keep its naming.
 */
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "nfe/exchange/saida_assinador_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/msg_erro_nfe.h"

#include <QFile>

using trocaNFe::valores;

namespace {

// "-Rejeicao-" and the signer's reason with the register hints it calls for.
QString rejeicaoA3(const QString& Motivo)
{
    // The reason passes through the message treatment before the prefix is added.
    QString texto;
    TClassMsgErroNFe().TrataMensagem(Motivo, true, texto);
    return QStringLiteral("-Rejeicao-") + texto;
}

// The lines of the signer's result file, without their line ends; none when
// it cannot be read.
bool linhasRetornoA3(const QString& Arquivo, QStringList& Linhas)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    Linhas = saidaAssinadorA3::linhasDoResultado(f.readAll());
    return true;
}

}  // namespace

void TClassGerarXmlNfe::FTratarRetornoA3(TSQLConnection* Conexao, const QString& CodEmpresa,
                                         const QString& RetStatus, const TNotasNFe& Notas, QString& Resultado)
{
    Resultado.clear();
    // Keeps the folder part of the path: "xml/RetStatus12.xml" leads to "xml/retorno_a3.txt". The
    // last occurrence is used, so a folder with the same word does no harm.
    const qsizetype fim = RetStatus.lastIndexOf(QLatin1String("RetStatus"));
    const QString arquivo = (fim < 0 ? QString() : RetStatus.left(fim)) + QStringLiteral("retorno_a3.txt");
    QStringList linhas;
    if (!linhasRetornoA3(arquivo, linhas)) {
        Resultado = QStringLiteral("Arquivo de retorno do processamento da NF-e para certificado A3 não encontrado.");
        return;
    }
    // value() gives empty texts for a short file; an empty code then ends in the rejection at the
    // bottom.
    const QString codigo = linhas.value(0).left(1);
    const QString motivo = linhas.value(1);
    // Code "2" ends here, before anything is stored or any answer is read.
    if (codigo == QLatin1String("2")) {
        Resultado = rejeicaoA3(motivo);
        return;
    }
    FProcessaRetornoA3(Conexao, CodEmpresa, RetStatus, codigo, Notas, Resultado);
    if (Resultado == kSemRespostaSefaz)
        return;
    // "3" shows the signer's reason without the prefix and "0" keeps the authority's result. "5"
    // keeps it only while the lot is still processing; other results under "5", and other codes,
    // become a rejection with the signer's reason.
    if (codigo == QLatin1String("3"))
        Resultado = motivo;
    else if (codigo == QLatin1String("0"))
        return;
    else if (codigo == QLatin1String("5") && Resultado == QLatin1String("Lote em processamento"))
        return;
    else
        Resultado = rejeicaoA3(motivo);
}

void TClassGerarXmlNfe::FProcessaRetornoA3(TSQLConnection* Conexao, const QString& CodEmpresa,
                                           const QString& RetStatus, const QString& Codigo, const TNotasNFe& Notas,
                                           QString& Resultado)
{
    (void)Codigo;
    Resultado.clear();
    QString situacao, assinada, envio;
    // "RetStatus12.xml" gives "RetSitWs12.xml" here and "RetEnvio12.xml" below. Each occurrence of
    // "Status" is replaced, so the folder names must not contain it.
    const QString retSitWs = QString(RetStatus).replace(QLatin1String("Status"), QLatin1String("SitWs"));
    const QString retEnvio = QString(RetStatus).replace(QLatin1String("Status"), QLatin1String("Envio"));
    FLerArquivoRetorno(retSitWs, situacao);
    // The signed note keeps the signer's upper-case extension.
    QString arquivoAssinado = QString(RetStatus).replace(QLatin1String("/RetStatus"), QLatin1String("/NFE_ASSINADA"));
    if (!QFile::exists(arquivoAssinado) && arquivoAssinado.endsWith(QLatin1String(".xml")))
        arquivoAssinado = arquivoAssinado.chopped(4) + QStringLiteral(".XML");
    FLerArquivoRetorno(arquivoAssinado, assinada);
    FLerArquivoRetorno(retEnvio, envio);
    // The files are stored on the first note in a transaction of their own, before the answer is
    // judged, so they remain even when no answer came. If storing fails, its text is the result
    // and the answer is not read.
    PIniciaTransacao(Conexao, 1);
    try {
        TComplnfeDao(Conexao).GravaEnvioA3(CodEmpresa, Notas.Numeros.value(0), Notas.Series.value(0), situacao,
                                           assinada, envio);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        Resultado = MensagemDe(e);
        return;
    }
    QString texto;
    // A synchronous send has its verdict in the reception answer, otherwise it is in the lot's
    // status answer.
    const QString resposta = valores().Sincrono ? retEnvio : RetStatus;
    if (!QFile::exists(resposta)) {
        Resultado = kSemRespostaSefaz;
        return;
    }
    if (valores().Sincrono) {
        QString recibo;
        FTratarRetornoEnvio(Conexao, CodEmpresa, 2, resposta, recibo, Notas, texto);
    } else {
        FTratarMensagemStatusLote(Conexao, CodEmpresa, resposta, Notas, texto);
    }
    valores().UltimoRetornoLote = texto;
    // "Processado" becomes empty, which means success. The wording "Lote em processamento" is
    // compared literally by FTratarRetornoA3, so both must change together.
    if (texto.isEmpty() || texto == QLatin1String("Processado"))
        Resultado.clear();
    else if (texto == QLatin1String("EmProcessamento"))
        Resultado = QStringLiteral("Lote em processamento");
    else
        Resultado = QStringLiteral("-Rejeicao-") + texto;
}

void TClassGerarXmlNfe::FTestaAssinaturaA3(TSQLConnection* Conexao, const QString& Marca, const QString& CodEmpresa,
                                           QString& Mensagem, TEstadoAssinaturaA3* A3)
{
    // The card is tried through a service-status query, with A3 carrying the signature state of
    // the run.
    FConsultaStatusServico(Conexao, Marca, Mensagem, QString(), CodEmpresa, A3);
}
