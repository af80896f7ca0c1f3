/*
 * Sends a batch of RPS to the city and cancels an issued NFS-e by running the signer command on
 * work files and reading the answer file it leaves. The send takes the stored document from the
 * database, writes it to disk and repeats the command until an answer file exists or the attempts
 * run out. The answer is then checked, stored with the batch and given to the São Paulo processor,
 * in that order. FimOperacaoSP brackets both operations, so the progress window and the work files
 * are cleared whether they succeed or raise.
 */
#include "nfse/engine/transmite_nfse_sp.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/espera_nfse.h"
#include "nfse/engine/funcoes_nfse.h"
#include "nfse/engine/log_nfse.h"
#include "nfse/engine/processa_nfse_sp.h"
#include "nfse/engine/retorno_certificado_a3.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

QString arquivoTrabalhoSP(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }

// Closes the progress window and deletes the files named on every way out.
struct FimOperacaoSP {
    // Filled by the operation after construction; the destructor deletes what is listed at that
    // moment, and with an empty list it only closes the window.
    QStringList arquivos;
    FimOperacaoSP() { PMostraProgressoNFSE(); }
    ~FimOperacaoSP()
    {
        for (const QString& a : arquivos)
            PApagaArquivo(a);
        PFechaProgressoNFSE();
    }
};

}  // namespace

bool TClassTransmiteNFSeSP::FEnviaRPS(int Lote)
{
    // Outside the try, so the files are deleted only after the catch has built its message.
    FimOperacaoSP fim;
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        PMensagemProgressoNFSE(QStringLiteral("Efetuando pesquisa no banco"));
        TSQLQuery q(Conexao);
        // DISTINCT folds the batch's COMPLNFSE rows that carry the same document into one, and
        // only the first row is read. A batch whose status is not 0, 1 or 3 gives no row and is
        // refused below.
        q.SQL() << QStringLiteral("SELECT DISTINCT C.LOTE, C.LOTERPSASSINADO FROM LOTENFSE L JOIN COMPLNFSE C ON "
                                  "C.CODEMPRESA = L.CODEMPRESA AND C.LOTE = L.LOTE WHERE L.CODEMPRESA = :PCODEMPRESA "
                                  "AND L.LOTE = :PLOTE AND L.STATUS IN (0, 1, 3)");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
        q.Open();
        if (q.IsEmpty())
            throw Exception(QStringLiteral("Nenhum lote de RPS a ser transmitido!"));
        // Both values are copied out before the query is closed.
        const QString loteTexto = q.FieldByName(QStringLiteral("LOTE")).AsString();
        const QString documento = q.FieldByName(QStringLiteral("LOTERPSASSINADO")).AsString();
        q.Close();

        const QString pedido = arquivoTrabalhoSP(QStringLiteral("temp_envio_loterps_") + loteTexto + ".xml");
        const QString assinado =
            arquivoTrabalhoSP(QStringLiteral("temp_envio_loterps_") + loteTexto + ".assinado-rps.assinado-lote.xml");
        const QString resposta = arquivoTrabalhoSP(QStringLiteral("temp_retorno_loterps_") + loteTexto + ".xml");
        const QString cabecalho = arquivoTrabalhoSP(QStringLiteral("cabecalho_envio.xml"));
        // The last name is the copy with only the RPS signed: removing "assinado-lote." turns
        // "temp_envio_loterps_12.assinado-rps.assinado-lote.xml" into
        // "temp_envio_loterps_12.assinado-rps.xml".
        fim.arquivos = {pedido, resposta, assinado, QString(assinado).remove(QStringLiteral("assinado-lote."))};
        QDir().mkpath(FDiretorioXSDNFSe());
        PGravaArquivoTexto(pedido, documento);
        PGravaArquivoTexto(cabecalho, QString());
        GravaIniAssinador();
        PMensagemProgressoNFSE(QStringLiteral("Assinando e transmitindo arquivo do Lote ") + loteTexto);
        const QString comando =
            FComandoAssinadorNFSe(QStringLiteral("enviocompleto"), {url, cabecalho, pedido, resposta});
        GetLogNFSe()->Info(this, QStringLiteral("Lote: %1 Comando: %2").arg(loteTexto, comando));
        // A stale answer would pass for the city's.
        PApagaArquivo(resposta);
        // Keeps the output of the last run only; that is the one checked after the loop.
        QString saida;
        int tentativas = 0;
        // The answer was just deleted, so the first pass normally runs. With no answer at all
        // there are ten runs and ten pauses of 10000 ms, about 100 s besides the signer's own
        // time.
        while (tentativas < 10 && !QFile::exists(resposta)) {
            ++tentativas;
            saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3);
            PGravaRetornoTexto(resposta, saida);
            // A message from the A3 certificate ends the send at once instead of using up the
            // remaining attempts.
            const QString a3Mensagem = TTrataRetornoCertificadoA3(Conexao, resposta, CodEmpresa()).RetornaMensagem();
            if (!a3Mensagem.isEmpty())
                throw Exception(a3Mensagem);
            if (!QFile::exists(resposta))
                PAguardaNFSe(10000);
            // Lets the window handle its pending events between attempts.
            QCoreApplication::processEvents();
        }
        GetLogNFSe()->Info(this, QStringLiteral("Tentativas:%1, Arquivo Retorno:%2").arg(tentativas).arg(resposta));
        if (!QFile::exists(resposta))
            throw Exception(QStringLiteral("Não houve comunicação com a prefeitura."));
        PVerificaErroSimplificado(saida);
        // The signed copy is optional: an empty name is passed when the signer left none.
        GravaRetornoXML(Lote, resposta, QFile::exists(assinado) ? assinado : QString());
        PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote ") + loteTexto);
        TClassProcessaNFSeSP(Conexao, CodEmpresa()).PProcessaRetornoEnvioLoteRPS(Lote, resposta);
    } catch (const std::exception& e) {
        // Also wraps the exceptions raised above, so "Nenhum lote de RPS a ser transmitido!"
        // reaches the caller after this prefix.
        throw Exception(QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: \r") + MensagemDe(e));
    }
    return true;
}

// Runs the signer once, without the retry loop of the send. The answer is not stored with a batch;
// it goes straight to the processor.
bool TClassTransmiteNFSeSP::FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                         const QString& ArquivoPedido)
{
    FimOperacaoSP fim;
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
        // A file left by an earlier cancellation of the same number would otherwise be read as
        // this answer.
        PApagaArquivo(resposta);
        PVerificaErroSimplificado(FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") + MensagemDe(e));
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    // Outside the try, so a failure in reading the answer does not carry the prefix of a failed
    // request.
    TClassProcessaNFSeSP(Conexao, CodEmpresa()).PProcessaRetornoCancelamentoNFSe(NumeroNFSe, NumNF, resposta, SerieNF);
    return true;
}
