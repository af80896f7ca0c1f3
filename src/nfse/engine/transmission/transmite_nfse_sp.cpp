/*
 * Sends batches, consults them and cancels NFS-e by writing work files, running the signer command
 * on them and reading the answer file it leaves. The batch send is written once in envia, which
 * takes the run-and-wait step as a function; the two classes differ in that step and in the
 * processor that Processador() returns. In a send the old answer is deleted first, the new one is
 * then checked, stored with its batch and processed, in that order. A failure along the way leaves
 * as an Exception, and a routine that returns at all returns true.
 */
#include "nfse/engine/transmission/transmite_nfse_sp.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/processing/processa_nfse_cmp.h"
#include "nfse/engine/processing/processa_nfse_sp.h"
#include "nfe/exchange/retorno_certificado_a3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Joins the name to the XSD folder without checking that either exists; envia creates the folder
// before it writes there.
QString arquivoTrabalhoSP(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }


}  // namespace

// A file that does not exist is logged as empty text, so a signer that left no signed copy does
// not make the logging fail.
void TClassTransmiteNFSeSP::PGravarArquivosLog(const QString& ArquivoPedido, const QString& ArquivoAssinado,
                                              bool PrimeiraLinha) const
{
    const auto texto = [](const QString& Arquivo) { return QFile::exists(Arquivo) ? FLeArquivoTexto(Arquivo) : QString(); };
    QString pedido = texto(ArquivoPedido);
    // section(…, 0, 0) keeps what stands before the first line feed, or the whole text when there
    // is none.
    if (PrimeiraLinha)
        pedido = pedido.section(QLatin1Char('\n'), 0, 0);
    GetLogNFSe()->Info(this, PrefixoLog("PGravarArquivosLog")
                                 + QStringLiteral("Solicitacao RPS/LOTE: %1, XML: %2").arg(ArquivoPedido, pedido));
    if (!ArquivoAssinado.isEmpty())
        GetLogNFSe()->Info(this, PrefixoLog("PGravarArquivosLog")
                                     + QStringLiteral("RPS/LOTE Assinado: %1, XML %2")
                                           .arg(ArquivoPedido, texto(ArquivoAssinado)));
}

// Virtual so that envia and FCancelaNFSe, written once here, reach the processor of the city in
// use. Each call builds a new one, owned by the caller.
std::unique_ptr<TClassProcessaNFSeSP> TClassTransmiteNFSeSP::Processador() const
{
    return std::make_unique<TClassProcessaNFSeSP>(Conexao, CodEmpresa());
}

// Aguarda receives the finished command and the answer path, and returns the signer's console
// output. It must not return before it has given up waiting, because the answer file is looked for
// right after it.
void TClassTransmiteNFSeSP::envia(int Lote,
                                  const std::function<QString(const QString& Comando, const QString& Resposta)>& Aguarda)
{
    // Declared outside the try, so it is still alive while the catch builds its message and ends
    // only when the function is left.
    TOperacaoTransmissao fim;
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
        PMensagemProgressoNFSE(QStringLiteral("Efetuando pesquisa no banco"));
        const TLoteATransmitir lote = LoteATransmitir(Lote);
        const QString pedido = arquivoTrabalhoSP(QStringLiteral("temp_envio_loterps_") + lote.Lote + ".xml");
        const QString assinado =
            arquivoTrabalhoSP(QStringLiteral("temp_envio_loterps_") + lote.Lote + ".assinado-rps.assinado-lote.xml");
        const QString resposta = arquivoTrabalhoSP(QStringLiteral("temp_retorno_loterps_") + lote.Lote + ".xml");
        const QString cabecalho = arquivoTrabalhoSP(QStringLiteral("cabecalho_envio.xml"));
        // Listed before the first file is written, so a later failure finds the names in place.
        // The last name is the copy with only the RPS signed:
        // "temp_envio_loterps_12.assinado-rps.assinado-lote.xml" without "assinado-lote." gives
        // "temp_envio_loterps_12.assinado-rps.xml".
        fim.arquivos = {pedido, resposta, assinado, QString(assinado).remove(QStringLiteral("assinado-lote."))};
        QDir().mkpath(FDiretorioXSDNFSe());
        PGravaArquivoTexto(pedido, lote.Documento);
        PGravaArquivoTexto(cabecalho, QString());
        GravaIniAssinador();
        PMensagemProgressoNFSE(QStringLiteral("Assinando e transmitindo arquivo do Lote ") + lote.Lote);
        // The arguments go in the order address, header, request, answer, as in the consultations
        // and the cancellation.
        const QString comando =
            FComandoAssinadorNFSe(QStringLiteral("enviocompleto"), {url, cabecalho, pedido, resposta});
        GetLogNFSe()->Info(this, PrefixoLog("FEnviaRPS") + QStringLiteral("Lote: %1 Comando: %2").arg(lote.Lote, comando));
        // A stale answer would pass for the city's.
        PApagaArquivo(resposta);
        const QString saida = Aguarda(comando, resposta);
        // The existence of the answer file decides whether the city replied; the console text is
        // examined only afterwards.
        if (!QFile::exists(resposta))
            throw Exception(QStringLiteral("Não houve comunicação com a prefeitura."));
        PGravarArquivosLog(pedido, assinado);
        PVerificaErroSimplificado(saida);
        // The signed copy is optional: an empty name is passed when the signer left none.
        GravaRetornoXML(Lote, resposta, QFile::exists(assinado) ? assinado : QString());
        // The base PrefixoLog is empty, so a São Paulo send skips this entry and only a class with
        // its own prefix writes it.
        if (!PrefixoLog("FEnviaRPS").isEmpty())
            GetLogNFSe()->Info(this, PrefixoLog("FEnviaRPS") + QStringLiteral("PGravaArquivoRetorno"));
        PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote ") + lote.Lote);
        // Still inside the try: a failure of the processor also gets the transmission prefix,
        // although the answer is already stored by then.
        Processador()->PProcessaRetornoEnvioLoteRPS(Lote, resposta);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: \r") + MensagemDe(e));
    }
}

bool TClassTransmiteNFSeSP::FEnviaRPS(int Lote)
{
    // Read before envia, so a failure here reaches the caller without the transmission prefix.
    const bool a3 = FCertificadoA3NFSe(CodEmpresa());
    // The lambda borrows a3 by reference, which holds because envia calls it before returning.
    envia(Lote, [&](const QString& Comando, const QString& Resposta) {
        return EnviaAteResponder(Comando, Resposta, a3, 10, 10000, QStringLiteral("enviocompleto"));
    });
    return true;
}

// Runs the signer once, without a retry or a wait, and stores the answer. No processor is called,
// so a caller that needs the answer interpreted must do it itself.
void TClassTransmiteNFSeSP::consulta(int Lote, const QString& Verbo, const QString& ArquivoConsulta,
                                     const QString& Resposta, const QString& Prefixo)
{
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        PMensagemProgressoNFSE(QStringLiteral("Transmitindo arquivo de Consulta"));
        const QString comando = FComandoAssinadorNFSe(
            Verbo, {url, arquivoTrabalhoSP(QStringLiteral("cabecalho_envio.xml")), ArquivoConsulta, Resposta});
        // Without this, a file left by an earlier consultation could be stored as the answer to
        // this one.
        PApagaArquivo(Resposta);
        // The console output is checked before the answer is stored, so an error raised here
        // leaves the batch's stored answer as it was.
        PVerificaErroSimplificado(FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3));
        GravaRetornoXML(Lote, Resposta, QString());
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote"));
}

bool TClassTransmiteNFSeSP::FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    TOperacaoTransmissao fim;
    const QString resposta = arquivoTrabalhoSP(QStringLiteral("temp_resposta_sit_%1.xml").arg(Lote));
    fim.arquivos = {resposta};
    consulta(Lote, QStringLiteral("consultasituacao"), ArquivoConsulta, resposta,
             QStringLiteral("Erro ao Consultar situação do Lote: "));
    return true;
}

bool TClassTransmiteNFSeSP::FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    TOperacaoTransmissao fim;
    const QString resposta = arquivoTrabalhoSP(QStringLiteral("temp_resposta_lote_%1.xml").arg(Lote));
    fim.arquivos = {resposta};
    consulta(Lote, QStringLiteral("consultalote"), ArquivoConsulta, resposta, QStringLiteral("Erro ao Consultar Lote: "));
    return true;
}

// The return type stays that of the base, so TClassProcessaNFSeCMP must remain derived from
// TClassProcessaNFSeSP.
std::unique_ptr<TClassProcessaNFSeSP> TClassTransmiteNFSeCMP::Processador() const
{
    return std::make_unique<TClassProcessaNFSeCMP>(Conexao, CodEmpresa());
}

// Unlike the São Paulo send, the signer is never run again: only the wait for its file is
// repeated.
bool TClassTransmiteNFSeCMP::FEnviaRPS(int Lote)
{
    const bool a3 = FCertificadoA3NFSe(CodEmpresa());
    envia(Lote, [&](const QString& Comando, const QString& Resposta) {
        const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), Comando, a3);
        // Logged before the check, so the output is on record even when the check raises.
        GetLogNFSe()->Info(this, QStringLiteral("ClassTransmiteNFSeCMP-FEnviaRPS Retorno execução: \r\n") + saida);
        PVerificaErroSimplificado(saida);
        // The file is tested before each pause, so an answer already there costs no wait. The
        // longest wait is 4 x 5000 ms = 20 s, after which envia tests once more.
        for (int espera = 0; espera < 4 && !QFile::exists(Resposta); ++espera)
            PAguardaNFSe(5000);
        return saida;
    });
    return true;
}

// The command is built once, and the processor receives the consultation as a function it can run
// again while the batch is pending. Only failures in building the command get the prefix of this
// routine.
bool TClassTransmiteNFSeCMP::FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    TClassProcessaNFSeCMP processador(Conexao, CodEmpresa());
    TOperacaoTransmissao fim;
    const QString resposta = arquivoTrabalhoSP(QStringLiteral("temp_resposta_lote_%1.xml").arg(Lote));
    fim.arquivos = {resposta};
    // Declared outside the try because the lambda below uses both after it has ended.
    QString comando;
    bool a3 = false;
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
        a3 = FCertificadoA3NFSe(CodEmpresa());
        comando = FComandoAssinadorNFSe(
            QStringLiteral("consultalote"),
            {url, arquivoTrabalhoSP(QStringLiteral("cabecalho_envio.xml")), ArquivoConsulta, resposta});
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao Consultar Lote: ") + MensagemDe(e));
    }
    processador.FConsultaLoteRPS(Lote, resposta, [&] {
        PMensagemProgressoNFSE(QStringLiteral("Transmitindo arquivo de Consulta"));
        GetLogNFSe()->Info(this, QStringLiteral("ClassTransmiteNFSeCMP-FConsultaLoteRPS Parametros: ") + comando);
        // Deleted on each round, so that the answer of the previous round is not read as the new
        // one.
        PApagaArquivo(resposta);
        const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3);
        // Comes before the A3 check, which is given the same answer path.
        PGravaRetornoTexto(resposta, saida);
        // Whatever the A3 message says, the caller receives the fixed text of
        // kCanceladaUsuarioNFSe.
        if (!TTrataRetornoCertificadoA3(Conexao, resposta, CodEmpresa()).RetornaMensagem().isEmpty())
            throw Exception(QString::fromUtf8(kCanceladaUsuarioNFSe));
        PVerificaErroSimplificado(saida);
        GetLogNFSe()->Info(this, QStringLiteral("ClassTransmiteNFSeCMP-FConsultaLoteRPS Retorno."));
        PGravarArquivosLog(resposta, QString(), true);
        GravaRetornoXML(Lote, resposta, QString());
    });
    return true;
}

// Serves both cities, as Processador() picks the one that reads the answer. The environment comes
// from the invoice and not from a batch, and the answer goes straight to the processor without
// GravaRetornoXML.
bool TClassTransmiteNFSeSP::FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                         const QString& ArquivoPedido)
{
    TOperacaoTransmissao fim;
    const QString resposta = arquivoTrabalhoSP(QStringLiteral("temp_resposta_sit_") + NumeroNFSe + ".xml");
    fim.arquivos = {resposta};
    try {
        const QString url = URLWebService(TipoAmbienteNFSe(NumeroNFSe, NumNF, SerieNF), 0);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        GravaIniAssinador();
        PMensagemProgressoNFSE(QStringLiteral("Assinando e transmitindo arquivo de Cancelamento"));
        const QString comando = FComandoAssinadorNFSe(
            QStringLiteral("cancelamentocompleto"),
            {url, arquivoTrabalhoSP(QStringLiteral("cabecalho_envio.xml")), ArquivoPedido, resposta});
        PApagaArquivo(resposta);
        PVerificaErroSimplificado(FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") + MensagemDe(e));
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    // Outside the try: by now the signer has run, so a processing failure is not reported as a
    // failed request.
    Processador()->PProcessaRetornoCancelamentoNFSe(NumeroNFSe, NumNF, resposta, SerieNF);
    return true;
}
