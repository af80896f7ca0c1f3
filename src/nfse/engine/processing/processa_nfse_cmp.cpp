/*
 * Turns the Campinas answer files into batch state: status, protocol, error list and issued keys.
 * The send answer is handled first and leaves the batch at status 2. FConsultaLoteRPS then repeats
 * the consultation, and PProcessaRetornoConsLote writes 2 or 5 to the batch row, which the loop
 * reads back to decide whether to go on.
 */
#include "nfse/engine/processing/processa_nfse_cmp.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"

namespace {

void exigeComplCMP(TSQLConnection* Conexao, const QString& CodEmpresa, int Lote)
{
    if (!TComplnfseDao(Conexao).Existe(CodEmpresa, Lote))
        throw Exception(QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
}

// Each text ends in a carriage return, the last included: "A" and "B" give "A\rB\r". An empty list
// would still give "\r", so callers test for emptiness first.
QString linhasCMP(const QStringList& Textos) { return Textos.join(QLatin1Char('\r')) + QLatin1Char('\r'); }

}  // namespace

TClassProcessaNFSeCMP::TClassProcessaNFSeCMP(TSQLConnection* Conexao_, const QString& CodEmpresa_)
    : TClassProcessaNFSeSP(Conexao_, CodEmpresa_)
{
    Campinas = true;
}

void TClassProcessaNFSeCMP::PProcessaRetornoEnvioLoteRPS(int Lote, const QString& ArquivoRetorno)
{
    exigeComplCMP(Conexao, CodEmpresa(), Lote);
    // Status 2 goes in before the answer is read, so a file that cannot be processed still leaves
    // the batch marked as sent.
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const std::unique_ptr<TChaveRPSNFSeLista> chaves = FProcessarArqRetorno(ArquivoRetorno);
    GravaProtocolo(Lote, chaves->GetProtocolo(), true);
    if (!chaves->GetErros().isEmpty()) {
        const QString erros = linhasCMP(chaves->GetErros());
        GravaListaErros(Lote, erros, true);
        throw Exception(erros);
    }
}

void TClassProcessaNFSeCMP::PProcessaRetornoConsLote(int Lote, const QString& ArquivoRetorno)
{
    exigeComplCMP(Conexao, CodEmpresa(), Lote);
    const std::unique_ptr<TChaveRPSNFSeLista> chaves = FProcessarArqRetorno(ArquivoRetorno);
    if (!chaves->GetErros().isEmpty()) {
        const QString erros = linhasCMP(chaves->GetErros());
        GravaListaErros(Lote, erros, true);
        throw Exception(erros);
    }
    QString alertas;
    bool processando = false;
    if (!chaves->GetAlertas().isEmpty()) {
        alertas = linhasCMP(chaves->GetAlertas());
        GravaListaErros(Lote, alertas, true);
        // This alert alone separates a batch still waiting from a refused one, since both can
        // arrive without the success flag.
        processando = alertas.contains(QStringLiteral("Lote nao processado ainda"));
    }
    if (!chaves->GetSucesso() && !processando)
        throw Exception(QStringLiteral("Prefeitura não autorizou nota de serviço. Retorno: ") + alertas);
    // Keys and status stand or fall together; the alerts were written before this transaction and
    // are not part of it.
    try {
        PIniciaTransacao(Conexao, 1);
        for (int i = 0; i < chaves->Count(); ++i)
            PProcessarNFSe(Lote, chaves->Item(i), ArquivoRetorno);
        // 2 makes FConsultaLoteRPS ask again, 5 ends its loop.
        AtualizaStatusRPS(Lote, 0, QString(), QString(), processando ? 2 : 5, false);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro ao gravar NFS-e gerada no banco: ") + MensagemDe(e));
    }
}

void TClassProcessaNFSeCMP::FConsultaLoteRPS(int Lote, const QString& ArquivoRetorno,
                                             const std::function<void()>& Consulta)
{
    try {
        int status = 2;
        for (int tentativa = 1; status != 5 && tentativa < 10; ++tentativa) {
            PAguardaNFSe(20000);
            Consulta();
            PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote %1 - %2").arg(Lote).arg(tentativa));
            // Only a batch still processing leads to another round: errors or a refusal raise here
            // and end the loop at once.
            PProcessaRetornoConsLote(Lote, ArquivoRetorno);
            status = TLoteNfseDao(Conexao).StatusDoLote(CodEmpresa(), Lote);
        }
        if (status != 5)
            throw Exception(QStringLiteral(
                "Nota fiscal não processada pela prefeitura. Verificar no site a ocorrência de problemas."));
    } catch (const std::exception& e) {
        // Prefixes add up: a failed write reads "Erro ao Consultar Lote: Erro ao gravar NFS-e
        // gerada no banco: " and the reason.
        throw Exception(QStringLiteral("Erro ao Consultar Lote: ") + MensagemDe(e));
    }
}
