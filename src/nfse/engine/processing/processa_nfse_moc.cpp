/*
 * Processes the city's answer to a cancellation. The RPS behind the NFS-e is looked up, then the
 * answer must carry no messages and must name the same NFS-e; only then are the status and answer
 * written and the invoice queued for synchronisation.
 */
#include "nfse/engine/processing/processa_nfse_moc.h"

#include "core/funcoes/excecao.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "nfse/engine/processing/leitura_resposta_cidade.h"

void TClassProcessaNFSeMOC::PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                             const QString& ArquivoRetorno, const QString& SerieNF)
{
    const TRPSDaNFSe rps =
        RPSDaNFSe(NumeroNFSe, NumNF, SerieNF,
                  QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!"),
                  QStringLiteral("ClassProcessaNFSeMOC-PProcessaRetornoCancelamentoNFSe"));
    const QString resposta = FLeArquivoTexto(ArquivoRetorno);
    // Line breaks go so that a tag and its value split over lines are still found; the untouched
    // answer is the one stored below.
    const QString texto = QString(resposta).remove(QStringLiteral("\r\n"));
    const QString mensagens = FMensagensMOC(resposta);
    if (!mensagens.isEmpty())
        throw Exception(mensagens);
    const QString numero = FTextoEntre(QStringLiteral("<Numero>"), QStringLiteral("</Numero>"), texto);
    // The comparison is between texts, so "0123" and "123" count as different.
    if (numero != NumeroNFSe)
        throw Exception(QStringLiteral("Atenção: O número da nota fiscal gerado pela prefeitura, ") + numero
                        + QStringLiteral(", não confere com registrado no sistema, ") + NumeroNFSe
                        + QLatin1Char('.'));
    // Obtained before the first write, so a failure here leaves the RPS unchanged.
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    AtualizaDadosLote(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, resposta, 0);
    sincronizacao.AdicionaFilaSincronizacao(Conexao, {2, 1, CodEmpresa(), NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}
