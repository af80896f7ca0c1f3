/*
 * Generates, signs and transmits a note's NF-e and settles the outcome from the authority's
 * answers. GerarXMLNFe makes the signed XML and, on request, a lot file; FTransmitirXML sends the
 * lot, through SVC when the note calls for it, and has the reply interpreted;
 * PConsultarChaveAcesso asks about the access key and can turn an apparent failure into an
 * authorisation. The steps hand data on through files named after the note number, through the
 * note's database row and through the parameters shared by valores(). An empty Resultado means
 * that nothing has failed so far.
 */
#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "access/login/atualizacao_arquivos_fiscais.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/consultas_troca_nfe.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QFile>

using trocaNFe::valores;

namespace {

void logEmissao(const QString& Texto)
{
    GetLog()->Info("TClassGerarXmlNfe", Texto);
}

// Builds the per-note file names that the steps use to find each other's output: prefix
// "XML_LOTE", note 123 and ".XML" give XML_LOTE123.XML in the NF-e folder. Prefix and extension
// must match wherever the same file is written, read or deleted.
QString nomeNota(const QString& Prefixo, const QString& NumNF, const QString& Extensao)
{
    return trocaNFe::pastaXml(Prefixo + NumNF + Extensao);
}

// An A3 note generated unsigned is signed at transmission (unless its
// signed file is there) and stored; false with the reason when it could not.
bool assinaNaTransmissao(TSQLConnection* Conexao, const QString& CodEmpresa, const TNotasNFe& Notas,
                         QString& Resultado)
{
    using G = TClassGerarXmlNfe;
    // Only the first note of the lists is signed here.
    const QString nota = Notas.Numeros.value(0), chave = Notas.Chaves.value(0);
    const QString assinada = nomeNota(QStringLiteral("NFE_ASSINADA"), nota, QStringLiteral(".XML"));
    // A signed file already in the folder is taken as it is: it is neither signed again nor stored
    // again.
    if (QFile::exists(assinada))
        return true;
    logEmissao(QStringLiteral("Assinando XML, Nota:%1 ChaveAcesso:%2").arg(nota, chave));
    G::FAssinaNFe(Conexao, CodEmpresa, nota, valores().A3, Resultado);
    if (!Resultado.isEmpty())
        return false;
    logEmissao(QStringLiteral("Gravando NFe Assinada, Nota:%1 ChaveAcesso:%2").arg(nota, chave));
    // The signature exists only on disk until this call, which reads the signed file back and
    // stores it under the note's key.
    G::FGravarNFEAssinada(Conexao, CodEmpresa, nota, Notas.Series.value(0), chave, trocaNFe::lerTexto(assinada),
                          Resultado);
    return Resultado.isEmpty();
}

// The complete send of an A3 note: the signer signs, sends and polls by
// itself, then leaves its answers and result code in the NF-e folder. The
// answer name (its run log beside it) comes back.
QString envioCompletoA3(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& UF,
                        const TNotasNFe& Notas, QString& Resultado, TEstadoAssinaturaA3* A3)
{
    using G = TClassGerarXmlNfe;
    // Works on the first note of the lists only. An empty Resultado at the end means that both the
    // signer's run and the authority's answer were accepted.
    const QString nota = Notas.Numeros.value(0), chave = Notas.Chaves.value(0);
    QString lote;
    G::FProximoLoteNFe(Conexao, lote);
    // The signer's INI has to hold the new lot number before the signer is started, because the
    // command line below carries only the state code and the note number.
    G::GravarINIAssinador(Conexao, lote, CodEmpresa);
    // Results of an earlier run would read as this one's.
    G::PApagaArquivo(trocaNFe::pastaXml(QStringLiteral("retorno_a3.txt")));
    G::PApagaArquivo(trocaNFe::pastaXml(QStringLiteral("soap_log.txt")));
    const QString resposta = nomeNota(QStringLiteral("ProcA3"), nota, QString());
    const QString retStatus = nomeNota(QStringLiteral("RetStatus"), nota, QStringLiteral(".xml"));
    for (const QString& a : {resposta, nomeNota(QStringLiteral("RetEnvio"), nota, QStringLiteral(".xml")), retStatus,
                             nomeNota(QStringLiteral("RetSitWs"), nota, QStringLiteral(".xml"))})
        G::PApagaArquivo(a);
    const TLinhaComando comando = G::FComandoAssinador(QStringLiteral("enviocompleto"),
                                                 {QString::number(G::FRetornaCodigoUF(UF)), nota});
    G::PExecutarWs(Conexao, comando, resposta, CodEmpresa, true);
    logEmissao(QStringLiteral("Executando enviocompleto Nota:%1 ChaveAcesso:%2").arg(nota, chave));
    // The signer's own run is judged first. If it failed, the RetStatus file is not interpreted
    // and the reason goes back in Resultado.
    Resultado = TTrataRetornoCertificadoA3(Conexao, resposta, TSessao::get()->CodigoFilial()).RetornaMensagem(A3);
    if (!Resultado.isEmpty())
        return resposta;
    G::FTratarRetornoA3(Conexao, CodEmpresa, retStatus, Notas, Resultado);
    logEmissao(QStringLiteral("Avalia RetornoCertA3, Nota:%1 ChaveAcesso:%2 Retorno:%3").arg(nota, chave, Resultado));
    return resposta;
}

}  // namespace

// Answers why the note must not be generated again, or an empty text when it may be. Authorised
// takes all three marks: status "A", a protocol that is not blank and its date-time; a row with
// "A" and a blank protocol therefore still passes. The cancellation is tested last, so its text
// replaces the authorised one when both apply. A note without a row passes.
QString TClassGerarXmlNfe::FVerificaSituacaoNota(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& NumNF, const QString& Serie)
{
    const TSituacaoComplnfe s = TComplnfeDao(Conexao).RetornaSituacao(CodEmpresa, NumNF, Serie);
    QString texto;
    if (s.Existe) {
        if (s.Status == QLatin1String("A") && !s.Protocolo.trimmed().isEmpty() && s.ComDataHoraProtocolo)
            texto = QStringLiteral("Nota fiscal já foi autorizada.");
        if (FCancelamentoHomologado(s.CancelXML))
            texto = QStringLiteral("Nota fiscal já foi cancelada.");
    }
    return texto;
}

// Does nothing when no updater has been registered.
void TClassGerarXmlNfe::PAtualizaArquivosNFe(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    if (IAtualizacaoArquivosFiscais* arquivos = Registro<IAtualizacaoArquivosFiscais>::atual())
        arquivos->AtualizarArquivos(Conexao, CodEmpresa);
}

// The check applies only to a branch whose CRT is "1"; any other branch passes without its items
// being counted. One item without the code is enough to stop the generation.
QString TClassGerarXmlNfe::FValidaCSOSNProdutos(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& NumNF, const QString& Serie)
{
    if (TDadosEmissaoFilial::FRetornaCRT(Conexao, CodEmpresa) != QLatin1String("1"))
        return {};
    // Services carry no ICMS and so no CSOSN.
    const int semCsosn = TConsultasTrocaNFe(Conexao).ItensSemCSOSN(CodEmpresa, NumNF, Serie);
    return semCsosn > 0 ? QStringLiteral("Existem produtos com o código de CSOSN em branco.") : QString();
}

// An empty default namespace would take an element out of the NF-e namespace declared above it.
// This must run before the signing, since a change to signed content invalidates the signature.
// The replacement works on the raw bytes, so the encoding is left alone, and a file that cannot be
// opened is skipped silently.
void TClassGerarXmlNfe::PRemoveXmlnsVazio(const QString& Arquivo)
{
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray texto = f.readAll();
    f.close();
    texto.replace(" xmlns=\"\"", "");
    trocaNFe::gravarTexto(Arquivo, texto);
}

// Runs the checks, the XML, the signature and the storing in that order, stopping at the first
// that fills Resultado. The note joins the lists once its XML is built, so a failure in the
// signing or later leaves it in them. Exceptions from the main block do not escape; their text
// becomes Resultado.
void TClassGerarXmlNfe::GerarXMLNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TpEmis,
                                    const QString& NumNF, const QString& Serie, const QString& Lote, TNotasNFe& Notas,
                                    bool Faturamento, bool A3Transmissao, QString& Resultado)
{
    PAtualizaArquivosNFe(Conexao, CodEmpresa);
    Resultado = FVerificaSituacaoNota(Conexao, CodEmpresa, NumNF, Serie);
    if (Resultado.isEmpty())
        Resultado = FValidaCSOSNProdutos(Conexao, CodEmpresa, NumNF, Serie);
    if (!Resultado.isEmpty())
        return;
    try {
        GravarINIAssinador(Conexao, QString(), CodEmpresa);
        // The shared values read below, from the log setting to the layout version and A3, are
        // loaded here, so this call has to come before their first use.
        PCarregaParametrosNFe(Conexao, CodEmpresa);
        auto& v = valores();
        CriarLog(QStringLiteral("NFe"), v.Log);
        logEmissao(QStringLiteral("GerarXMLNFe Nota:%1").arg(NumNF));
        if (v.VersaoLayout.isEmpty() || v.TipoAmbiente.isEmpty()) {
            Resultado = QStringLiteral("Deverá ser informado os parâmetros de versão e tipo de ambiente da NF-e.");
            return;
        }
        logEmissao(QStringLiteral("Processar Nota Fiscal. Nota:%1").arg(NumNF));
        QString chave;
        {
            // The inner block destroys the query before the signing and storing go on with the
            // same connection.
            TSQLQuery cabecalho(Conexao);
            FMontaXMLNFe(Conexao, cabecalho, CodEmpresa, NumNF, Serie, TpEmis, trocaNFe::pastaXml(QString()).chopped(1),
                         Faturamento, chave, Resultado);
        }
        if (!Resultado.isEmpty())
            return;
        logEmissao(QStringLiteral("Processou Nota Fiscal. Nota:%1 ChaveAcesso:%2").arg(NumNF, chave));
        Notas.Numeros << NumNF;
        // The lists keep the series trimmed, while the database calls in this method go on using
        // Serie as it was received.
        Notas.Series << Serie.trimmed();
        Notas.Chaves << chave;
        const QString xmlNFe = nomeNota(QStringLiteral("XML_NFE"), NumNF, QStringLiteral(".XML"));
        PRemoveXmlnsVazio(xmlNFe);
        // With the signing left for the transmission, the note is stored with an empty signed text
        // and the method ends here. The XML_NFE file stays in the folder, as the delete at the end
        // is not reached; assinaNaTransmissao does the signing and stores the result later.
        if (v.A3 == QLatin1String("S") && A3Transmissao) {
            logEmissao(QStringLiteral("Gravar NFEAssinada CertificadoA3. Nota:%1 ChaveAcesso:%2").arg(NumNF, chave));
            FGravarNFEAssinada(Conexao, CodEmpresa, NumNF, Serie, chave, QString(), Resultado);
            return;
        }
        logEmissao(QStringLiteral("Assina NFe. Nota:%1 ChaveAcesso:%2").arg(NumNF, chave));
        FAssinaNFe(Conexao, CodEmpresa, NumNF, v.A3, Resultado);
        logEmissao(QStringLiteral("GerarXMLNFe RetornoFAssinaNFe Nota:%1 Retorno:%2").arg(NumNF, Resultado));
        if (!Resultado.isEmpty())
            return;
        const QString assinada =
            trocaNFe::lerTexto(nomeNota(QStringLiteral("NFE_ASSINADA"), NumNF, QStringLiteral(".XML")));
        FGravarNFEAssinada(Conexao, CodEmpresa, NumNF, Serie, chave, assinada, Resultado);
        logEmissao(QStringLiteral("GerarXMLNFe RetornoFGravarNFeAssinada Nota:%1 Retorno:%2").arg(NumNF, Resultado));
        if (!Resultado.isEmpty())
            return;
        if (Lote == QLatin1String("S")) {
            QString numeroLote;
            FProximoLoteNFe(Conexao, numeroLote);
            // A lot number that does not parse as an integer is treated as the reason for the
            // failure and shown in the message, so "57" goes on and any other text stops the
            // generation.
            bool ok = false;
            numeroLote.toLongLong(&ok);
            if (!ok) {
                Resultado = QStringLiteral("Erro ao buscar número do lote. Motivo: %1").arg(numeroLote);
                return;
            }
            // The signed note is wrapped between the lot header and its closing element.
            // FTransmitirXML looks for this same name and builds a lot of its own only when the
            // file is missing.
            trocaNFe::gravarTexto(nomeNota(QStringLiteral("XML_LOTE"), NumNF, QStringLiteral(".XML")),
                                  (FCabecalhoEnviNFe(v.VersaoEnviLoteXML, numeroLote, v.Sincrono) + assinada
                                   + QStringLiteral("\r\n</enviNFe>"))
                                      .toUtf8());
        }
        // The unsigned XML goes only when everything worked; after a failure it remains in the
        // folder.
        PApagaArquivo(xmlNFe);
    } catch (const std::exception& e) {
        Resultado = MensagemDe(e);
    }
}

// Sends the first note of the lists and returns whether the internet was reached, not whether the
// note was authorised: false comes only with the communication message, and any other failure
// returns true with its reason in Resultado. The work runs inside one try, so the cleanup, the
// synchronisation and the reset of the SVC switch at the end also follow a caught failure.
bool TClassGerarXmlNfe::FTransmitirXML(TSQLConnection* Conexao, const QString& CodEmpresa, TNotasNFe& Notas,
                                       bool ConsultarLote, bool A3Completo, bool SVC, QString& Resultado,
                                       TEstadoAssinaturaA3* A3)
{
    Resultado.clear();
    // The send's window, when the run has one, shows the waits' countdown.
    IStatusEnvioNFe* janela = A3 ? A3->Janela : nullptr;
    const QString nota = Notas.Numeros.value(0);
    const QString chave = Notas.Chaves.value(0);
    const QString uf = FRetornaUFEmpresa(Conexao, CodEmpresa);
    auto& v = valores();
    // The parameter can only turn the shared switch on; one that was already on before the call
    // stays on for this send.
    if (!v.ForcarSVC)
        v.ForcarSVC = SVC;
    QString retorno;
    bool conectado = true;
    try {
        logEmissao(QStringLiteral("Verificando conexão internet, Nota:%1 ChaveAcesso:%2").arg(nota, chave));
        bool respondeu = trocaNFe::internet(false);
        // The quick test runs once and then up to three more times with a pause before each. Only
        // after those four failures is the other form of the test tried, so the fifth answer
        // decides.
        for (int i = 0; i < 3 && !respondeu; ++i) {
            trocaNFe::esperar(200);
            logEmissao(QStringLiteral("Testando conexão Nota:%1 ChaveAcesso:%2").arg(nota, chave));
            respondeu = trocaNFe::internet(false);
        }
        if (!respondeu && !trocaNFe::internet(true)) {
            conectado = false;
            Resultado = QStringLiteral("Falha de comunicação com a internet.");
            logEmissao(QStringLiteral("Falha de comunicação com a internet. Nota:%1 ChaveAcesso:%2").arg(nota, chave));
        } else {
            // The shared values are loaded again for this branch before the choices below depend
            // on A3, the addresses and the versions.
            PCarregaParametrosNFe(Conexao, CodEmpresa);
            logEmissao(QStringLiteral("FTransmitirXML Nota:%1 ChaveAcesso:%2").arg(nota, chave));
        }
        if (!Resultado.isEmpty()) {
        } else if (A3 && A3->FalhaAssinaturaA3) {
            // A card failure already recorded for this run ends the send here, before the signer
            // is started again.
            Resultado = TTrataRetornoCertificadoA3::MensagemPorCodigo(3);
        } else if (v.A3 == QLatin1String("S") && A3Completo) {
            retorno = envioCompletoA3(Conexao, CodEmpresa, uf, Notas, Resultado, A3);
        } else if (v.A3 == QLatin1String("S") && !assinaNaTransmissao(Conexao, CodEmpresa, Notas, Resultado)) {
            // The signing's reason is the result.
        } else {
            // SVC is used when the switch is on or when the note itself is marked for it, so a
            // later send of such a note goes there without the caller asking. The SVC state is
            // looked up only while it is still empty.
            const bool svc = v.ForcarSVC || FNotaEmContingenciaSVC(Conexao, nota, CodEmpresa, Notas.Series.value(0));
            if (svc && v.UFSVC.isEmpty())
                configuracoesFiscais::PRetornaUFContingenciaSVC(TSessao::get()->CodigoFilial(), Conexao, v.UFSVC);
            if (svc) {
                // SVC must be in operation before the lot goes to it.
                logEmissao(QStringLiteral("Verifica se Webservice SVC está Ativo Nota:%1 ChaveAcesso:%2").arg(nota, chave));
                const QString urlStatus =
                    FRetornaURLWebService(Conexao, v.UFSVC, QStringLiteral("1"), v.TipoAmbiente, v.VersaoLayout);
                const QString respostaStatus = nomeNota(QStringLiteral("RetSitWs"), nota, QStringLiteral(".xml"));
                QString mensagem;
                if (urlStatus.isEmpty())
                    Resultado = QStringLiteral("A URL para a consulta da situação do serviço na SEFAZ não foi cadastrada.");
                else
                    FConsultaStatusServico(Conexao, nota, mensagem, urlStatus, CodEmpresa, A3);
                // An answer file is interpreted in mode 1, the service status, while the send's
                // reply further down uses mode 2. Without a file, the text of the query becomes
                // the result.
                if (Resultado.isEmpty() && QFile::exists(respostaStatus)) {
                    QString recibo;
                    FTratarRetornoEnvio(Conexao, CodEmpresa, 1, respostaStatus, recibo, Notas, Resultado);
                } else if (Resultado.isEmpty()) {
                    Resultado = mensagem;
                }
                // The status files are removed only when the service may be used; otherwise they
                // stay beside the failure they explain.
                if (Resultado.isEmpty()) {
                    PApagaArquivo(respostaStatus);
                    PApagaArquivo(respostaStatus + QStringLiteral(".txt"));
                    PApagaArquivo(nomeNota(QStringLiteral("ConsSitWs"), nota, QStringLiteral(".xml")));
                }
            }
            QString lote;
            // A send already stopped by the status check does not take a lot number.
            if (Resultado.isEmpty())
                FProximoLoteNFe(Conexao, lote);
            if (Resultado.isEmpty())
                GravarINIAssinador(Conexao, lote, CodEmpresa);
            const QString arquivoLote = nomeNota(QStringLiteral("XML_LOTE"), nota, QStringLiteral(".XML"));
            // A lot file that is already there, such as the one GerarXMLNFe writes, is sent as it
            // stands.
            if (!QFile::exists(arquivoLote))
                PMontaLoteNFe(Conexao, CodEmpresa, Notas.Numeros, Notas.Series, v.VersaoEnviLoteXML);
            retorno = nomeNota(QStringLiteral("RetEnvio"), nota, QStringLiteral(".xml"));
            // Only the address follows the SVC authority. The state code in the command below
            // still comes from the branch's own state, so code 35 with header version 4.00 is
            // passed as "35;4.00" on either route.
            const QString ufEnvio = svc && !v.UFSVC.isEmpty() ? v.UFSVC : v.UFWS;
            v.URL = FRetornaURLWebService(Conexao, ufEnvio, QStringLiteral("2"), v.TipoAmbiente, v.VersaoLayout);
            if (!Resultado.isEmpty()) {
            } else if (v.URL.isEmpty()) {
                Resultado = QStringLiteral("A URL para envio do lote para SEFAZ não foi cadastrada.");
            } else {
                // An answer left by an earlier run would read as this one's.
                PApagaArquivo(retorno);
                PApagaArquivo(retorno + QStringLiteral(".txt"));
                const TLinhaComando comando = FComandoAssinador(
                    QStringLiteral("envia"),
                    {v.URL, QString::number(FRetornaCodigoUF(uf)) + QLatin1Char(';') + v.VersaoCabecXML, arquivoLote,
                     retorno});
                logEmissao(QStringLiteral("ExecutarWs, Nota:%1 ChaveAcesso:%2 MParametros:%3").arg(nota, chave, comando.Texto()));
                PExecutarWs(Conexao, comando, retorno, CodEmpresa, v.A3 == QLatin1String("S"));
                logEmissao(QStringLiteral("FAguardaArqRetorno Nota:%1 ChaveAcesso:%2").arg(nota, chave));
                // When no answer arrives, the signer's fatal error goes only to the log and
                // Resultado names the missing file. The query by key further down still runs,
                // because the lot may have been received although its reply was lost.
                if (!FAguardaArqRetorno(retorno, true, janela)) {
                    QString fatal;
                    FErroFatalAssinador(retorno, fatal);
                    Resultado = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(retorno);
                    if (!fatal.isEmpty())
                        logEmissao(QStringLiteral("Avaliar Retorno Exec %1").arg(fatal));
                } else if (!FCancelamentoSolicitado()) {
                    QString recibo;
                    FTratarRetornoEnvio(Conexao, CodEmpresa, 2, retorno, recibo, Notas, Resultado);
                    logEmissao(QStringLiteral("ArqRetorno, Nota:%1 ChaveAcesso:%2 Retorno:%3").arg(nota, chave, Resultado));
                    // A synchronous reply is already final unless the caller wants the lot
                    // queried; in the other cases the receipt is used to poll for the result. A
                    // rejection gets a mark in front: "225 - Rejeicao: Falha" becomes
                    // "-Rejeicao-225 - Rejeicao: Falha".
                    if (!Resultado.isEmpty() || (v.Sincrono && !ConsultarLote)) {
                        if (Resultado.trimmed().contains(QLatin1String("- Rejeicao:")))
                            Resultado = QStringLiteral("-Rejeicao-") + Resultado;
                    } else {
                        logEmissao(QStringLiteral("Aguarda Retorno Status Lote Nota:%1 ChaveAcesso:%2").arg(nota, chave));
                        FRetornoStatusLote(Conexao, CodEmpresa, recibo, Notas, 2000, Resultado, janela);
                        logEmissao(QStringLiteral("Retorno Status Lote, Nota:%1 ChaveAcesso:%2 Retorno:%3")
                                       .arg(nota, chave, Resultado));
                    }
                }
            }
            // Any failure on this route is checked against the authority by access key, and a note
            // found authorised clears the reason. The complete A3 send and a failed signing do not
            // pass through here.
            if (!Resultado.isEmpty()) {
                logEmissao(QStringLiteral("PConsultarChaveAcesso Nota:%1 ChaveAcesso:%2").arg(nota, chave));
                if (PConsultarChaveAcesso(Conexao, CodEmpresa, nota, Notas.Series.value(0), chave, false))
                    Resultado.clear();
                logEmissao(QStringLiteral("Aguarda Retorno Status Lote Nota:%1 ChaveAcesso:%2 Retorno Consulta:%3")
                               .arg(nota, chave, Resultado));
            }
        }
    } catch (const std::exception& e) {
        // A failure tells its own text, whatever came before it.
        conectado = true;
        Resultado = MensagemDe(e);
    }
    logEmissao(QStringLiteral("Fim FTransmitirXML Nota:%1 ChaveAcesso:%2").arg(nota, chave));
    // The answer files are cleared only after a send without a failure; otherwise they stay for
    // diagnosis. In the complete A3 send retorno has no extension, so adding ".txt" gives its run
    // log.
    if (Resultado.isEmpty() && !retorno.isEmpty()) {
        for (const QString& a :
             {retorno, retorno + QStringLiteral(".txt"), nomeNota(QStringLiteral("ProcA3"), nota, QStringLiteral(".txt")),
              nomeNota(QStringLiteral("RetStatus"), nota, QStringLiteral(".xml")),
              nomeNota(QStringLiteral("RetStatus"), nota, QStringLiteral(".xml.txt")),
              nomeNota(QStringLiteral("ConsLote"), nota, QStringLiteral(".xml"))})
            PApagaArquivo(a);
    }
    // The synchronisation is asked for after failed sends too, and the pause before it happens
    // only when one is registered.
    if (const auto& sincronizar = Registro<TIniciaSincronizacaoNFe>::atual()) {
        trocaNFe::esperar(1000);
        // The send is done: a synchronisation that cannot start only logs why.
        try {
            sincronizar(TSessao::get()->CodigoFilial(),
                        TSessao::get()->RetornaDataMovimento().toString(QStringLiteral("dd/MM/yyyy")), 0);
        } catch (const std::exception& e) {
            GetLog()->Erro("TClassGerarXmlNfe", MensagemDe(e));
        }
    }
    // The switch is shared, so leaving it on would route the next note to SVC as well. The
    // synchronisation's own catch above keeps its failure from skipping this line.
    v.ForcarSVC = false;
    return conectado;
}

// The values are escaped for XML and filled in by a single arg call, so a percent sign inside one
// of them is not taken for a placeholder.
QString TClassGerarXmlNfe::FConsultaSituacaoXml(const QString& Chave, const QString& Versao, const QString& Ambiente)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><consSitNFe xmlns=\"%1\" versao=\"%2\">"
                          "<tpAmb>%3</tpAmb><xServ>CONSULTAR</xServ><chNFe>%4</chNFe></consSitNFe>")
        .arg(kNamespaceNFe, Versao.toHtmlEscaped(), Ambiente.toHtmlEscaped(), Chave.toHtmlEscaped());
}

// Asks the authority about the key and, when the note turns out to have a usable protocol, stores
// the authorisation. No answer file, an unreadable one, a missing protocol, another status or a
// failed write all give false. ManterAutorizadorNormal keeps the query at the branch's own
// authority even for a note marked for SVC.
bool TClassGerarXmlNfe::PConsultarChaveAcesso(TSQLConnection* Conexao, const QString& CodEmpresa,
                                              const QString& NumNF, const QString& Serie, const QString& Chave,
                                              bool ManterAutorizadorNormal)
{
    QString mensagem, protocolo, dataHora, mensagemRetorno, cStatConsulta;
    const bool svc = !ManterAutorizadorNormal && FNotaEmContingenciaSVC(Conexao, NumNF, CodEmpresa, Serie);
    FConsultaNotaSefaz(Conexao, Chave, mensagem, svc, CodEmpresa, protocolo, dataHora, mensagemRetorno,
                       cStatConsulta);
    const auto& v = valores();
    const QString versao = v.VersaoProcLoteXML.isEmpty() ? QStringLiteral("SEF") : v.VersaoProcLoteXML;
    // The decision rests on the answer file named after the key; the texts FConsultaNotaSefaz
    // hands back are not used here.
    const QString retorno = trocaNFe::pastaXml(QStringLiteral("RetConsulta") + Chave + QStringLiteral(".xml"));
    if (!QFile::exists(retorno))
        return false;
    try {
        const auto r = nfe::LoadretConsSitNFe(retorno);
        const auto prot = r->Get_protNFe();
        const auto inf = prot ? prot->Get_infProt() : nullptr;
        // The protocol's status takes precedence over the one of the whole reply. A reply without
        // a protocol is refused just below, since there would be no number or date to store.
        const QString cStat = inf ? inf->Get_cStat() : r->Get_cStat();
        if (!inf || (!FAutorizada(cStat) && !FStatus125(cStat)))
            return false;
        const QString portal = v.PortalFiscal.isEmpty() ? kNamespaceNFe : v.PortalFiscal;
        // The reply is rewritten in the form of a lot query result with status 104, the form
        // FRetornaProtNFe tries first when it looks for a protocol.
        const QString e = [&] {
            QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsReciNFe xmlns=\"%1\" "
                                       "versao=\"%2\"><tpAmb>%3</tpAmb><verAplic>%2</verAplic><nRec>%4</nRec>"
                                       "<cStat>104</cStat><xMotivo>%5</xMotivo><cUF>%4</cUF>")
                            .arg(portal.toHtmlEscaped(), versao.toHtmlEscaped(), r->Get_tpAmb().toHtmlEscaped(),
                                 r->Get_cUF().toHtmlEscaped(), r->Get_xMotivo().toHtmlEscaped());
            t += QStringLiteral("<protNFe versao=\"%1\"><infProt><tpAmb>%2</tpAmb><verAplic>%1</verAplic>"
                                "<chNFe>%3</chNFe><dhRecbto>%4</dhRecbto><nProt>%5</nProt><digVal>%6</digVal>"
                                "<cStat>%7</cStat>")
                     .arg(versao.toHtmlEscaped(), inf->Get_tpAmb().toHtmlEscaped(), Chave.toHtmlEscaped(),
                          inf->Get_dhRecbto().toHtmlEscaped(), inf->Get_nProt().toHtmlEscaped(),
                          inf->Get_digVal().toHtmlEscaped(), cStat.toHtmlEscaped());
            t += QStringLiteral("<xMotivo>%1</xMotivo>").arg(inf->Get_xMotivo().toHtmlEscaped());
            // The extra message is optional, so its two elements are written together or not at
            // all.
            if (!inf->Get_cMsg().trimmed().isEmpty())
                t += QStringLiteral("<cMsg>%1</cMsg><xMsg>%2</xMsg>")
                         .arg(inf->Get_cMsg().toHtmlEscaped(), inf->Get_xMsg().toHtmlEscaped());
            return t + QStringLiteral("</infProt></protNFe></retConsReciNFe>");
        }();
        // The write is all or nothing: a failure rolls it back and answers false, which makes
        // FTransmitirXML keep the reason it already had. Status 125 is stored as "E" and an
        // authorised one as "A", the letter FVerificaSituacaoNota looks for.
        PIniciaTransacao(Conexao, 1);
        try {
            TComplnfeDao(Conexao).GravaAutorizacao(CodEmpresa, NumNF, Serie,
                                                   FStatus125(cStat) ? QStringLiteral("E") : QStringLiteral("A"), cStat,
                                                   inf->Get_nProt(), FConverteDataHoraSefaz(inf->Get_dhRecbto()), e);
            PConfirmaTransacao(Conexao, 1);
        } catch (const std::exception&) {
            PCancelaTransacao(Conexao, 1);
            return false;
        }
        // What was stored followed the protocol's status, but the answer follows the status of the
        // whole reply, so false can come back although the row was written.
        return FAutorizada(r->Get_cStat());
    } catch (const std::exception&) {
        return false;
    }
}
