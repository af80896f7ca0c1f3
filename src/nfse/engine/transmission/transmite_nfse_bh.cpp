/*
 * Carries out sending, the two consultations and the cancellation by running the signer with a
 * command that names the address, a header file, the request and the answer file. Each operation
 * shows the progress window, resolves the address from the environment of the batch or NFS-e,
 * removes an old answer, runs the signer and checks its console output. For a send or a
 * consultation the answer is stored with the batch before a processor is called with the batch
 * number alone. A cancellation's answer is not stored here; its processor reads the file. Sending
 * retries, the other operations run the signer once.
 */
#include "nfse/engine/transmission/transmite_nfse_bh.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/processing/processa_nfse_bh.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "params/faturamento/paranfse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString arquivoTrabalhoBH(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }

// Closes the progress window on every way out.
struct ProgressoTransmissaoBH {
    // Use it as a named local: a temporary would close the window at the end of its own statement.
    ProgressoTransmissaoBH() { PMostraProgressoNFSE(); }
    ~ProgressoTransmissaoBH() { PFechaProgressoNFSE(); }
};

// A branch without settings is treated as city hall 0, which in VerboEnvio leaves the single-RPS
// command possible.
int prefeituraBH(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    return parametros ? parametros->GetPrefeitura() : 0;
}

}  // namespace

QString TClassTransmiteNFSeBH::VerboEnvio(bool A3, int Prefeitura, int QuantidadeRPS)
{
    // The order of the tests matters. A smart card or city hall 2 takes the full command whatever
    // the count; then 4 RPS, or any city hall other than 0, take the batch command. With 3 RPS at
    // city hall 0 and no smart card, the result is "enviarps".
    if (A3 || Prefeitura == 2)
        return QStringLiteral("enviocompleto");
    if (QuantidadeRPS > 3 || Prefeitura != 0)
        return QStringLiteral("envialoterps");
    return QStringLiteral("enviarps");
}

bool TClassTransmiteNFSeBH::FEnviaRPS(int Lote)
{
    // The address and certificate lookups stand before the try block, so their errors reach the
    // caller without the transmission prefix.
    const ProgressoTransmissaoBH progresso;
    const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
    const bool a3 = FCertificadoA3NFSe(CodEmpresa());
    prefeitura_ = prefeituraBH(Conexao, CodEmpresa());
    const QString resposta = arquivoTrabalhoBH(QStringLiteral("temp_retorno_loterps_%1.xml").arg(Lote));
    try {
        PMensagemProgressoNFSE(QStringLiteral("Efetuando pesquisa no banco"));
        const TLoteATransmitir lote = LoteATransmitir(Lote);
        const QString& loteTexto = lote.Lote;
        const QString& assinado = lote.Documento;
        const int quantidade = lote.Quantidade;

        const QString cabecalho = arquivoTrabalhoBH(QStringLiteral("cabecalho_envio.xml"));
        const QString pedido = arquivoTrabalhoBH(QStringLiteral("temp_envio_loterps_") + loteTexto + ".xml");
        QDir().mkpath(FDiretorioXSDNFSe());
        PGravaArquivoTexto(pedido, assinado);
        // Written again just before the run, so the signer sees the current settings and not those
        // from when this object was constructed.
        GravaIniAssinador();

        const QString verbo = VerboEnvio(a3, prefeitura_, quantidade);
        PMensagemProgressoNFSE(verbo == QLatin1String("enviocompleto")
                                   ? QStringLiteral("Assinando e transmitindo arquivo do Lote ") + loteTexto
                                   : QStringLiteral("Transmitindo arquivo do Lote ") + loteTexto);
        const QString comando = FComandoAssinadorNFSe(verbo, {url, cabecalho, pedido, resposta});
        // A stale answer would pass for the city's.
        PApagaArquivo(resposta);
        // Up to 10 runs with 15 seconds after each one that leaves no answer, so a silent service
        // holds this call for at least 150 seconds.
        const QString saida = EnviaAteResponder(comando, resposta, a3, 10, 15000);
        // A missing answer is reported as lack of communication before the console output is
        // examined.
        if (!QFile::exists(resposta))
            throw Exception(QString::fromUtf8(kSemComunicacaoNFSe));
        PVerificaErroSimplificado(saida);
        // Must come before the processing: the processors below receive only the batch number, not
        // this file. No signed batch is passed, so just the answer is stored.
        GravaRetornoXML(Lote, resposta, QString());

        PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote ") + loteTexto);
        TClassProcessaNFSeBH processador(Conexao, CodEmpresa());
        // The same limit as in VerboEnvio, and the two have to change together. The smart card
        // plays no part here: 2 RPS at city hall 0 sent with "enviocompleto" are still read as a
        // single-RPS answer.
        if (quantidade > 3 || prefeitura_ != 0)
            processador.PProcessaRetornoEnvioLoteRPS(Lote);
        else
            processador.PProcessaRetornoEnvioRPS(Lote);
        // Checked only after the answer has been processed. The answer was stored in a transaction
        // of its own, so raising this error does not remove it.
        QString aliquota;
        processador.PVerificaAliquotaISS(CodEmpresa(), Lote, aliquota);
        if (!aliquota.isEmpty())
            throw Exception(QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente "
                                           "difere do cadastro no sistema."));
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        // The names of the signed intermediate files are derived from the answer's:
        // "temp_retorno_loterps_7.xml" gives
        // "temp_retorno_loterps_7.assinado-rps.assinado-lote.xml" and
        // "temp_retorno_loterps_7.assinado-rps.xml". The replacement works on a copy, so resposta
        // keeps its value.
        PApagaArquivo(QString(resposta).replace(resposta.indexOf(".xml"), 4, ".assinado-rps.assinado-lote.xml"));
        PApagaArquivo(QString(resposta).replace(resposta.indexOf(".xml"), 4, ".assinado-rps.xml"));
        // The user's own cancellation passes on with its text unchanged, while other failures get
        // the transmission prefix.
        if (motivo == QString::fromUtf8(kCanceladaUsuarioNFSe))
            throw Exception(motivo);
        throw Exception(QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: ") + motivo);
    }
    // The same clean-up for the successful way out. The answer file itself is left in place; the
    // next send of this batch deletes it before running.
    PApagaArquivo(QString(resposta).replace(resposta.indexOf(".xml"), 4, ".assinado-rps.assinado-lote.xml"));
    PApagaArquivo(QString(resposta).replace(resposta.indexOf(".xml"), 4, ".assinado-rps.xml"));
    return true;
}

bool TClassTransmiteNFSeBH::consulta(int Lote, const QString& ArquivoConsulta, bool Situacao)
{
    // Only the batch consultation writes to this log, so the status consultation does not open it.
    if (!Situacao)
        CriarLog(QStringLiteral("NFe"), LogAtivo() ? QStringLiteral("S") : QStringLiteral("N"));
    const ProgressoTransmissaoBH progresso;
    const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
    const bool a3 = FCertificadoA3NFSe(CodEmpresa());
    const QString resposta = arquivoTrabalhoBH(
        (Situacao ? QStringLiteral("temp_resposta_sit_%1.xml") : QStringLiteral("temp_resposta_lote_%1.xml")).arg(Lote));
    // Deletes the answer on every way out. Being declared after the progress guard, it is
    // destroyed first, and as it lives to the end of the method the file is still there while the
    // answer is processed.
    struct Apaga {
        QString arquivo;
        ~Apaga() { PApagaArquivo(arquivo); }
    } apaga{resposta};
    try {
        PMensagemProgressoNFSE(QStringLiteral("Transmitindo arquivo de Consulta"));
        const QString comando =
            FComandoAssinadorNFSe(Situacao ? QStringLiteral("consultasituacao") : QStringLiteral("consultalote"),
                                  {url, arquivoTrabalhoBH(QStringLiteral("cabecalho_envio.xml")), ArquivoConsulta,
                                   resposta});
        if (!Situacao)
            GetLog()->Info(this, QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Comando:%2").arg(Lote).arg(comando));
        PApagaArquivo(resposta);
        const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3);
        if (!Situacao)
            GetLog()->Info(this, QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Retorno:%2").arg(Lote).arg(saida));
        PVerificaErroSimplificado(saida);
        // One run without retries: if it left no answer, this call raises the missing-file error,
        // which then gets the consultation prefix below.
        GravaRetornoXML(Lote, resposta, QString());
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        if (!Situacao) {
            GetLog()->Info(this, QStringLiteral("ClassTransmiteNFSeBH FConsultaLoteRPS: %1 Erro:%2").arg(Lote).arg(motivo));
            throw Exception(QStringLiteral("Erro ao Consultar Lote: ") + motivo);
        }
        throw Exception(QStringLiteral("Erro ao Consultar situação do Lote: ") + motivo);
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote"));
    // Outside the try block, so an error from the processing is not reported as a failed
    // consultation.
    TClassProcessaNFSeBH processador(Conexao, CodEmpresa());
    if (Situacao)
        processador.PProcessaRetornoConsSit(Lote);
    else
        processador.PProcessaRetornoConsLote(Lote);
    return true;
}

bool TClassTransmiteNFSeBH::FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    return consulta(Lote, ArquivoConsulta, true);
}

bool TClassTransmiteNFSeBH::FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    return consulta(Lote, ArquivoConsulta, false);
}

bool TClassTransmiteNFSeBH::FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                         const QString& ArquivoPedido)
{
    const ProgressoTransmissaoBH progresso;
    const QString url = URLWebService(TipoAmbienteNFSe(NumeroNFSe, NumNF, SerieNF), 0);
    const bool a3 = FCertificadoA3NFSe(CodEmpresa());
    const QString resposta = arquivoTrabalhoBH(QStringLiteral("temp_resposta_sit_") + NumeroNFSe + ".xml");
    struct Apaga {
        QString arquivo;
        ~Apaga() { PApagaArquivo(arquivo); }
    } apaga{resposta};
    try {
        GravaIniAssinador();
        PMensagemProgressoNFSE(a3 ? QStringLiteral("Assinando e transmitindo arquivo de Cancelamento")
                                  : QStringLiteral("Transmitindo arquivo de Cancelamento"));
        // With a smart card, signing and sending happen in one signer run, so the verb changes;
        // the four arguments stay the same.
        const QString comando = FComandoAssinadorNFSe(
            a3 ? QStringLiteral("cancelamentocompleto") : QStringLiteral("cancela"),
            {url, arquivoTrabalhoBH(QStringLiteral("cabecalho_envio.xml")), ArquivoPedido, resposta});
        PApagaArquivo(resposta);
        const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3);
        // The same order as in EnviaAteResponder: save the output, let the smart-card check look
        // for its message, and only then test the output for general errors, so that the more
        // specific message wins.
        PGravaRetornoTexto(resposta, saida);
        const QString a3Mensagem = TTrataRetornoCertificadoA3(Conexao, resposta, CodEmpresa()).RetornaMensagem();
        if (!a3Mensagem.isEmpty())
            throw Exception(a3Mensagem);
        PVerificaErroSimplificado(saida);
        // The answer read as the batch answers are: in the namespace the
        // answer readers take.
        if (QFile::exists(resposta))
            PGravaArquivoTexto(resposta, RemoveCaminhoABRASF(FLeArquivoTexto(resposta)));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") + MensagemDe(e));
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    // Unlike the batch operations, this processor is given the path of the answer, so the file
    // must survive until the call returns; the guard above deletes it only afterwards.
    TClassProcessaNFSeBH(Conexao, CodEmpresa()).PProcessaRetornoCancelamentoNFSe(NumeroNFSe, NumNF, resposta, SerieNF);
    return true;
}
