/*
 * Exchanges NFS-e data with G2KA through files: one method sends an RPS, another cancels an issued
 * note. Both write the request file, pause, wait for an answer through TProcessaRetornoG2KA and
 * then record the result. They share the lazily created TGeraIntegG2KA, which supplies the folder
 * to watch and deletes the request when a later step fails. The wait has to follow the writing of
 * the request, and the database is updated only once an answer has arrived.
 */
#include "nfse/engine/generator/gera_xml_nfse.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/processing/processa_nfse.h"
#include "nfse/g2ka/retorno_g2ka.h"
#include "params/faturamento/paranfse.h"

namespace {

// Closes the progress window on every path out.
struct TProgressoG2KA {
    TProgressoG2KA() { PMostraProgressoNFSE(); }
    ~TProgressoG2KA() { PFechaProgressoNFSE(); }
};

constexpr int kPausaAposArquivoG2KA = 5000;

}  // namespace

// Built on first use and then kept, so it goes on working with the Conexao and CodEmpresa it
// received at that moment. The generator owns it; callers get just a reference.
TGeraIntegG2KA& TClassGeraXMLNFSe::GeraIntegG2KA()
{
    if (!geraIntegG2KA_)
        geraIntegG2KA_ = std::make_unique<TGeraIntegG2KA>(Conexao, CodEmpresa);
    return *geraIntegG2KA_;
}

void TClassGeraXMLNFSe::ProcessaIntegracaoG2KA(TObjRPS& RPS)
{
    const TProgressoG2KA progresso;
    PMensagemProgressoNFSE(QStringLiteral("Gerando arquivo de integração."));
    TGeraIntegG2KA& g2ka = GeraIntegG2KA();
    // Runs before the try block, so a failure here reaches the caller with its own message,
    // without the "Houve um erro ao gravar o lote" prefix and without the file removal.
    g2ka.GerarArquivoEnvio(RPS);
    PAguardaNFSe(kPausaAposArquivoG2KA);

    // Declared outside the try so that the handler can still move the return file. It stays null
    // when the failure comes before the wait is set up, for example in the parameter lookup.
    std::unique_ptr<TProcessaRetornoG2KA> retorno;
    bool transacao = false;
    try {
        const auto parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
        if (parametros && parametros->GetUtilizaofflineg2ka() == QLatin1String("S"))
            return;  // G2KA works off-line: the file waits for it
        PMensagemProgressoNFSE(QStringLiteral("Aguarde! Estamos esperando a resposta da prefeitura..."));
        // The send's return belongs to the logged branch; a cancellation's to
        // the generator's company.
        retorno = std::make_unique<TProcessaRetornoG2KA>(Conexao, g2ka.RetornaCaminhoG2KA(),
                                                         sessaoAtual::codigoFilial(), &PAguardaNFSe);
        retorno->AguardaRetorno(TProcessaRetornoG2KA::RetornoEnvio, RPS.GetNumeroRPS(), false);
        // Opened after the wait has ended, so no transaction stays open while the city's answer is
        // pending.
        PIniciaTransacao(Conexao, 1);
        transacao = true;
        PMensagemProgressoNFSE(QStringLiteral("Gravando dados do arquivo retorno de integração."));
        retorno->PGravaNumeroNFSE(RPS);
        // Cleared before the commit: the handler rolls back only failures from PGravaNumeroNFSE,
        // not one raised by the commit itself.
        transacao = false;
        PConfirmaTransacao(Conexao, 1);
        // Comes after the commit, so the answer file leaves the folder only once its number has
        // been stored.
        retorno->MoveParaProcessado(TProcessaRetornoG2KA::RetornoEnvio, RPS.GetNumeroRPS());
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        if (transacao)
            PCancelaTransacao(Conexao, 1);
        g2ka.ExcluiArquivoEnvio();
        if (retorno)
            retorno->MoveParaProcessado(TProcessaRetornoG2KA::RetornoEnvio, RPS.GetNumeroRPS());
        throw Exception(QStringLiteral("Houve um erro ao gravar o lote, motivo: ") + motivo);
    }
}

QString TClassGeraXMLNFSe::RetornaNumeroRPS(const QString& NumNF, const QString& SerieNF,
                                            const QString& NumeroNFSe) const
{
    try {
        return TLoteNfseDao(Conexao).NumeroRpsDaNFSe(sessaoAtual::codigoFilial(), NumNF, SerieNF, NumeroNFSe);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TClassGeraXMLNFSe::CancelaIntegracaoG2KA(const QString& Motivo, const QString& NumNF, const QString& SerieNF,
                                              const QString& NumeroNFSe)
{
    const TProgressoG2KA progresso;
    PMensagemProgressoNFSE(QStringLiteral("Gerando arquivo de cancelamento."));
    TGeraIntegG2KA& g2ka = GeraIntegG2KA();
    g2ka.GerarArquivoCancelamento(Motivo, NumNF, SerieNF, NumeroNFSe);
    PAguardaNFSe(kPausaAposArquivoG2KA);
    try {
        PMensagemProgressoNFSE(QStringLiteral("Aguarde! Estamos esperando a resposta da prefeitura..."));
        TProcessaRetornoG2KA retorno(Conexao, g2ka.RetornaCaminhoG2KA(), CodEmpresa, &PAguardaNFSe);
        const QString naoConfirmado = QStringLiteral("Não foi encontrado arquivo de retorno que confirma o cancelamento.");
        QString numeroRPS = RetornaNumeroRPS(NumNF, SerieNF, NumeroNFSe);
        retorno.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, numeroRPS, false);
        const TRetornoCanc primeiro = retorno.LeRetornoCancelamento();
        // Three outcomes: status "14" leads to a second wait; any other status with a message
        // raises that message; any other status without one goes straight on to the processing
        // below.
        if (primeiro.Status == QLatin1String("14")) {
            // Awaiting confirmation: only an answer written after the first
            // one counts.
            numeroRPS = RetornaNumeroRPS(NumNF, SerieNF, NumeroNFSe);
            retorno.AguardaNovaResposta();
            retorno.AguardaRetorno(TProcessaRetornoG2KA::RetornoCancelamento, numeroRPS, true);
            // For the second answer an empty Status is what lets the cancellation proceed; any
            // text in it raises naoConfirmado.
            if (!retorno.LeRetornoCancelamento().Status.isEmpty())
                throw Exception(naoConfirmado);
        } else if (!primeiro.Mensagem.isEmpty()) {
            throw Exception(primeiro.Mensagem);
        }
        PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
        TClassProcessaNFSe(Conexao, CodEmpresa).ProcessaRetornoCancelamento(NumeroNFSe, NumNF, SerieNF);
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        // Any failure after the request was written removes that request, then the same message
        // goes to the caller with no prefix added.
        g2ka.ExcluiArquivoCancelamento();
        throw Exception(motivo);
    }
}
