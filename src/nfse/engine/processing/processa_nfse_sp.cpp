/*
 * Processes the answer files of a city whose replies list RPS and NFS-e keys, with a variant
 * switched on by Campinas. FProcessarArqRetorno reads a file into a list of keys, errors and a
 * success flag, which the send and the cancellation check before storing results. On a send, each
 * key goes through PProcessarNFSe inside one transaction that ends with status 5. On a
 * cancellation, the RPS goes to status 6 and the change is queued for synchronisation. Both keep
 * the signed request and the answer joined in one XML text, so the signed files are looked for in
 * the NFS-e schema directory.
 */
#include "nfse/engine/processing/processa_nfse_sp.h"

#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/batches/id_lote_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/common/sincronizacao_nfse.h"

#include <QDir>

namespace {

// Removed by exact match when documents are joined, so a declaration with other quotes, case or
// spacing would stay inside the result.
const QString kDeclaracaoSP = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The batch number is part of the name, so batches do not share a file: batch 12 gives
// "temp_envio_loterps_12.assinado-rps.assinado-lote.xml".
QString arquivoAssinadoSP(int Lote)
{
    return QDir(FDiretorioXSDNFSe())
        .filePath(QStringLiteral("temp_envio_loterps_%1.assinado-rps.assinado-lote.xml").arg(Lote));
}

}  // namespace

// The cause of a read failure goes to the log, while the exception names just the file. City
// errors do not raise here: they come back inside the list, and each caller decides what to do
// with them.
std::unique_ptr<TChaveRPSNFSeLista> TClassProcessaNFSeSP::FProcessarArqRetorno(const QString& Arquivo)
{
    QString texto;
    try {
        texto = FLeArquivoTexto(Arquivo);
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, PrefixoLog("FProcessarArqRetorno") + MensagemDe(e));
        throw Exception(QStringLiteral("Falha ao ler o arquivo de retorno %1").arg(Arquivo));
    }
    GetLogNFSe()->Info(this, PrefixoLog("FProcessarArqRetorno")
                                 + QStringLiteral("Retorno do arquivo da prefeitura: %1").arg(texto));
    return FProcessarRPSNFSe(texto, Campinas ? QStringLiteral("ConsultaNFSe") : QStringLiteral("ChaveNFeRPS"),
                             Campinas);
}

// An XML document may have one declaration, at its start, so those of both parts are taken out and
// one is put in front. For "procNFSe" the result is the declaration, <procNFSe>, the request, the
// answer and </procNFSe>. An empty request leaves the answer alone in the element. The parts are
// copied because remove changes the string.
QString TClassProcessaNFSeSP::FMontaXMLProcessado(const QString& Elemento, const QString& Assinado,
                                                  const QString& Retorno)
{
    return kDeclaracaoSP + QLatin1Char('<') + Elemento + QLatin1Char('>') + QString(Assinado).remove(kDeclaracaoSP)
           + QString(Retorno).remove(kDeclaracaoSP) + QStringLiteral("</") + Elemento + QLatin1Char('>');
}

QString TClassProcessaNFSeSP::PrefixoLog(const char* Rotina) const
{
    return Campinas ? QStringLiteral("ClassProcessaNFSeCMP-") + QLatin1String(Rotina) + QLatin1Char(' ') : QString();
}

// Called once per key inside the transaction of PProcessaRetornoEnvioLoteRPS. It rolls nothing
// back itself: the exception it raises makes the caller undo the keys already stored.
void TClassProcessaNFSeSP::PProcessarNFSe(int Lote, const TDadosRPSNFSe& Chave, const QString& ArquivoRetorno)
{
    const QString prefixo = PrefixoLog("PProcessarNFSe");
    try {
        GetLogNFSe()->Info(this, prefixo
                                     + QStringLiteral("NumRPS: %1, SerieRPS: %2, NumNFe: %3, CodVerificacao: %4")
                                           .arg(Chave.GetNumeroRPS(), Chave.GetSerieRPS(), Chave.GetNumeroNFSe(),
                                                Chave.GetCodigoVerificacao()));
        // The type is the branch's default, not something read from the key, and it completes the
        // RPS key for the update and the invoice lookup below.
        const QString tipo = TIDLoteNFSe(Conexao, CodEmpresa()).TipoRPSPadrao();
        // A missing signed file is not an error; the stored XML then holds the answer without the
        // request.
        const QString assinado = QFile::exists(arquivoAssinadoSP(Lote)) ? FLeArquivoTexto(arquivoAssinadoSP(Lote))
                                                                         : QString();
        GetLogNFSe()->Info(this, prefixo + QStringLiteral("Nome Arquivo Assinado: %1").arg(arquivoAssinadoSP(Lote)));
        GetLogNFSe()->Info(this, prefixo + QStringLiteral("XML assinado: %1").arg(assinado));
        // Built from the batch's files, not from the key, so each RPS of the batch stores the same
        // complete text.
        const QString processado =
            FMontaXMLProcessado(QStringLiteral("procNFSe"), assinado, FLeArquivoTexto(ArquivoRetorno));
        GetLogNFSe()->Info(this, prefixo + QStringLiteral("XML assinado com retorno: %1").arg(processado));
        AtualizaDadosLote(Chave.GetNumeroRPS(), Chave.GetSerieRPS(), tipo, {}, {}, {}, {}, {}, {}, {},
                          Chave.GetNumeroNFSe(), Chave.GetCodigoVerificacao(), processado, {}, 0);
        GetLogNFSe()->Info(this, prefixo
                                     + QStringLiteral("Selecao LoteNFse: CodEmpresa: %1, NumRPS: %2, SerieRPS: %3, "
                                                      "TipoRPS: %4")
                                           .arg(CodEmpresa(), Chave.GetNumeroRPS(), Chave.GetSerieRPS(), tipo));
        QString numNF;
        QString serieNF;
        // Fills numNF and serieNF, which the invoice update and the synchronisation below need as
        // their key.
        TLoteNfseDao(Conexao).NotaDoRps(CodEmpresa(), Chave.GetNumeroRPS(), Chave.GetSerieRPS(), tipo, numNF, serieNF);
        GetLogNFSe()->Info(this, prefixo
                                     + QStringLiteral("Atualizacao NfSaidC: CodEmpresa: %1, NumNFSe: %2, NumNF: %3, "
                                                      "SerieNF: %4")
                                           .arg(CodEmpresa(), Chave.GetNumeroNFSe(), numNF, serieNF));
        TNfsaidcDao(Conexao).GravaNumeroNFSeCredito(CodEmpresa(), numNF, serieNF, Chave.GetNumeroNFSe(), !Campinas,
                                                    Chave.GetValorCredito());
        // Repeated for each key of the batch, but with the same text, so the order of the keys
        // does not matter to this row.
        TComplnfseDao(Conexao).GravaNFSeGerada(CodEmpresa(), Lote, processado);
        GetLogNFSe()->Info(this, prefixo + QStringLiteral("Sincronizacao: NumNF: %1, SerieNF: %2").arg(numNF, serieNF));
        DisponibilizaSincronizacao(0, CodEmpresa(), serieNF, numNF);
        GetLogNFSe()->Info(this, prefixo
                                     + QStringLiteral("Sincronizacao concluida: NumNF: %1, SerieNF: %2").arg(numNF, serieNF));
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Falha ao atualizar base de dados. Motivo: %1").arg(MensagemDe(e));
        GetLogNFSe()->Erro(this, texto);
        throw Exception(texto);
    }
}

void TClassProcessaNFSeSP::PProcessaRetornoEnvioLoteRPS(int Lote, const QString& ArquivoRetorno)
{
    if (!TComplnfseDao(Conexao).Existe(CodEmpresa(), Lote))
        throw Exception(QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    // Comes before the file is read: if reading fails, the batch still counts as sent.
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const std::unique_ptr<TChaveRPSNFSeLista> chaves = FProcessarArqRetorno(ArquivoRetorno);
    if (!chaves->GetErros().isEmpty()) {
        // Each error ends in a carriage return, the last included. They are stored before being
        // raised, and raised for every batch, whether or not it is tied to a document.
        const QString erros = chaves->GetErros().join(QLatin1Char('\r')) + QLatin1Char('\r');
        GravaListaErros(Lote, erros, true);
        throw Exception(erros);
    }
    try {
        // One transaction covers the whole answer: if the third of five keys fails, the first two
        // are undone as well and status 5 is not set.
        PIniciaTransacao(Conexao, 1);
        for (int i = 0; i < chaves->Count(); ++i)
            PProcessarNFSe(Lote, chaves->Item(i), ArquivoRetorno);
        AtualizaStatusRPS(Lote, 0, QString(), QString(), 5, false);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        // The text from PProcessarNFSe already has its own prefix, so the user sees both, this one
        // first.
        throw Exception(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + MensagemDe(e));
    }
}

void TClassProcessaNFSeSP::PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                            const QString& ArquivoRetorno, const QString& SerieNF)
{
    const TRPSDaNFSe rps =
        RPSDaNFSe(NumeroNFSe, NumNF, SerieNF,
                  QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!"));
    const std::unique_ptr<TChaveRPSNFSeLista> chaves = FProcessarArqRetorno(ArquivoRetorno);
    if (!chaves->GetErros().isEmpty())
        throw Exception(chaves->GetErros().join(QLatin1Char('\r')) + QLatin1Char('\r'));
    // An answer can carry no errors and still not report success; it is refused here, before
    // anything is written.
    if (!chaves->GetSucesso())
        throw Exception(QStringLiteral("A prefeitura não autorizou o cancelamento da nota fiscal."));
    // Obtained before the status changes, so a failure at this point leaves the RPS as it was.
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    GetLogNFSe()->Info(this, PrefixoLog("PProcessaRetornoCancelamentoNFSe")
                                 + QStringLiteral("Executar AtualizaStatus: %1").arg(rps.Lote));
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    // Named after the NFS-e number, not the batch, as a cancellation concerns a single NFS-e.
    const QString assinado = QDir(FDiretorioXSDNFSe())
                                 .filePath(QStringLiteral("temp_solicita_cancelamento_") + NumeroNFSe
                                           + QStringLiteral(".assinado.xml"));
    GetLogNFSe()->Info(this, PrefixoLog("PProcessaRetornoCancelamentoNFSe")
                                 + QStringLiteral("Arquivo XML Cancelado Assinado: %1").arg(assinado));
    const QString processado =
        FMontaXMLProcessado(QStringLiteral("procCancNFSe"), QFile::exists(assinado) ? FLeArquivoTexto(assinado) : QString(),
                            FLeArquivoTexto(ArquivoRetorno));
    GetLogNFSe()->Info(this, QStringLiteral("XML assinado com retorno: %1").arg(processado));
    // The joined text goes in the fourteenth place, for the cancellation; PProcessarNFSe fills the
    // thirteenth with the issued XML. The two are easy to swap, as the arguments between are
    // empty.
    AtualizaDadosLote(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, processado, 0);
    GetLogNFSe()->Info(this, PrefixoLog("PProcessaRetornoCancelamentoNFSe")
                                 + QStringLiteral("Atualizou tabela LoteNFSe com NroRPS: %1, SerieRPS: %2, TipoRPS: %3.")
                                       .arg(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS));
    // The entry has to be in the queue before the synchronisation starts, and it is keyed by the
    // invoice, not by the NFS-e.
    sincronizacao.AdicionaFilaSincronizacao(Conexao, {2, 1, CodEmpresa(), NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}
