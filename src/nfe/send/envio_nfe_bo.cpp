/*
 * Takes one stored note through its sending and decides how it ended. ProcessarEnvio may start
 * with the SVC contingency; otherwise, or when that leaves the note undecided, it generates the
 * XML, transmits it, sorts the answer by its text, confirms the key and protocol, and runs the
 * DANFE step. The lists in notas carry number, series and key between the steps, a3 carries a card
 * failure, and Esc is polled between steps. TEnvioNFeServico runs all this inside the status
 * window.
 */
#include "nfe/send/envio_nfe_bo.h"

#include "nfe/exchange/contingencia_nfe.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/log/log.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

namespace {

using G = TClassGerarXmlNfe;

void logEnvio(const QString& Texto)
{
    GetLog()->Info("TfEnviarNFE", Texto);
}

// Follows a DANFE error, after which the send still returns its normal result: only the printing
// has to be repeated.
const QString kLembreteReimpressao = QStringLiteral("Tente reimprimir através da Pesquisa/Status NF-e");

// One test and up to three more, with a wait before each repeat, stopping at the first that
// succeeds. A brief drop in the connection therefore doesn't decide the outcome.
bool conectadoQuatroVezes()
{
    bool conectado = trocaNFe::internet(false);
    for (int i = 0; i < 3 && !conectado; ++i) {
        trocaNFe::esperar(200);
        conectado = trocaNFe::internet(false);
    }
    return conectado;
}

// The cancel check stays registered exactly while the run lasts.
struct TRegistroCancelamento {
    // The callback holds the window by reference, so the window must outlive this object. The
    // destructor removes the callback on every way out, exceptions included.
    explicit TRegistroCancelamento(IStatusEnvioNFe& J)
    {
        PRegistraVerificaCancelamento([&J] { return J.EscPressionado(); });
    }
    ~TRegistroCancelamento() { PRegistraVerificaCancelamento({}); }
};

}  // namespace

// Empty rows are skipped because every text contains the empty string, which would make any answer
// look friendly. The comparison is case-sensitive.
bool TEnvioNFeBO::FMensagemAmigavel(TSQLConnection* Conexao, const QString& Texto)
{
    for (const QString& amigavel : TMensagemnfeDao(Conexao).RetornaMensagensAmigaveis())
        if (!amigavel.isEmpty() && Texto.contains(amigavel))
            return true;
    return false;
}

namespace {

// The DANFE step's error text, empty when it went.
QString gerarDanfeEnvio(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                        const QString& Serie, bool Imprimir, bool ImpressaoDireta, int Copias,
                        IStatusEnvioNFe& Janela)
{
    // With no DANFE step registered, the lack is an error only if printing was asked for.
    IDanfeEnvioNFe* danfe = Registro<IDanfeEnvioNFe>::atual();
    if (!danfe)
        return Imprimir ? QStringLiteral("Rotina não implementada!") : QString();
    try {
        // Imprimir is passed twice because it also fills the Email argument: a send that doesn't
        // print doesn't mail either.
        return danfe->FGerarDanfe(Conexao, CodEmpresa, NumNF, Serie, Imprimir, Imprimir, ImpressaoDireta, Copias, &Janela);
    } catch (const std::exception& e) {
        // A failed DANFE must not undo a send that already went through, so the exception is
        // turned into text for an alert.
        return MensagemDe(e);
    }
}

}  // namespace

// An empty resultado means that a step went well, and each step's text is examined before the next
// begins. The order matters: the protocol is confirmed only after the transmission, and the DANFE
// comes last. A card that cannot sign leaves by exception, not by a returned result.
TRetornoEnvioNFe TEnvioNFeBO::ProcessarEnvio(TSQLConnection* Conexao, const QString& CodEmpresa,
                                             IStatusEnvioNFe& Janela, const TOpcoesEnvioNFe& Opcoes)
{
    TRegistroCancelamento cancelamento(Janela);
    // The card's state of this send: a failed signature stops its later
    // transmissions before the signer runs again.
    TEstadoAssinaturaA3 a3;
    a3.Janela = &Janela;
    TNotasNFe notas;
    QString resultado;
    const QString numero = Opcoes.NumNF;
    // The common way out on Esc: it marks the window with "T" and returns Saiu without a text.
    const auto saiu = [&] {
        Janela.SetStatus(QStringLiteral("T"));
        logEnvio(QStringLiteral("ESC Tela"));
        return TRetornoEnvioNFe{TResultadoEnvioNFe::Saiu, {}};
    };
    using R = TRetornoEnvioNFe;
    if (Opcoes.IniciarSVC) {
        using S = TEnviarNFEContigenciaSVC;
        // Contingency is switched on before the connection is tested, so the failure branch below
        // has to switch it off again.
        S::AtualizarContingencia(Conexao, true);
        logEnvio(QStringLiteral("Envio SVC"));
        if (!conectadoQuatroVezes()) {
            trocaNFe::internet(true);
            S::AtualizarContingencia(Conexao, false);
            logEnvio(QStringLiteral("Tirou Contigencia"));
            return R::Falha(QStringLiteral(
                "No envio da Nota Fiscal Eletrônica houve falha de comunicação \rcom a SEFAZ.\r\n"
                "Não foi possível identificar o status do serviço SVC.\r\nO sistema será retirado "
                "de contingência, tente emitir novamente a NF-e."));
        }
        Janela.AtualizaMensagem(QStringLiteral("Iniciando envio SVC."));
        notas.Numeros << numero;
        notas.Series << Opcoes.Serie.trimmed();
        logEnvio(QStringLiteral("Iniciando envio SVC.. Nota: ") + numero);
        QString texto;
        const TFimEnvioSVC fim = S::EnviarSVC(Conexao, notas, texto, false, Opcoes.OpcaoVencimentos, Janela, &a3);
        // Returns before the status letter is read, because without a connection there is no
        // outcome to interpret.
        if (fim == TFimEnvioSVC::SemInternet)
            return {TResultadoEnvioNFe::FalhaComunicacao, texto};
        if (fim == TFimEnvioSVC::SVCIndisponivel) {
            // An export cannot go through EPEC: the note is not sent.
            if (S::OperacaoExportacao(Conexao, numero, Opcoes.Serie))
                return R::Falha(QStringLiteral("Operação Cancelada."));
            Janela.AtualizaMensagem(QStringLiteral("Iniciando envio EPEC."));
            logEnvio(QStringLiteral("Iniciando envio EPEC.. Nota: ") + numero);
            S::EnviarEPEC(Conexao, notas, texto, Janela);
        }
        // The window's letter tells how SVC or EPEC ended. "C", "N", "S" and "D" finish the run
        // here; any other letter goes on to the normal send below, unless Esc was pressed.
        const QString letra = Janela.GetStatus();
        if (letra == QLatin1String("C"))
            return R::Falha(texto.isEmpty() ? QStringLiteral("Operação Cancelada.")
                                            : texto + QStringLiteral("\rOperação Cancelada."));
        if (letra == QLatin1String("N")) {
            // Number and series are read back from the window, not from Opcoes. This path prints
            // one copy whatever ImprimirDanfe and Copias say.
            const QString erro = gerarDanfeEnvio(Conexao, CodEmpresa, Janela.GetNumNF(), Janela.GetSerie(), true, false, 1, Janela);
            if (!erro.isEmpty())
                TMessageUtil::MostrarAlerta(erro + QStringLiteral("\r") + kLembreteReimpressao, nullptr,
                                            QStringLiteral("Atenção."));
            return {};
        }
        // Stopped by Esc is told as such; SVC unreachable leaves the note for a later query.
        if (letra == QLatin1String("S"))
            return Janela.EscPressionado() ? saiu() : R{};
        if (letra == QLatin1String("D"))
            return R::Falha(texto.isEmpty() ? QStringLiteral("Uso Denegado") : texto);
        if (Janela.EscPressionado())
            return saiu();
    }

    Janela.AtualizaMensagem(QStringLiteral("Gerando XML."));
    logEnvio(QStringLiteral("Sistema em Modo Normal"));
    // On the normal path notas is still empty here, and the later steps take the note's number,
    // series and key from its first entries. They read them with value(0), which gives an empty
    // text instead of failing on an empty list.
    G::GerarXMLNFe(Conexao, CodEmpresa, QStringLiteral("1"), numero, Opcoes.Serie, QStringLiteral("S"), notas,
                   Opcoes.OpcaoVencimentos, true, resultado);
    if (!resultado.isEmpty()) {
        logEnvio(QStringLiteral("Não foi possível gerar o XML: ") + resultado);
        return R::Falha(resultado);
    }
    if (Janela.EscPressionado())
        return saiu();
    Janela.AtualizaMensagem(QStringLiteral("Transmitindo XML."));
    logEnvio(QStringLiteral("Transmitindo Nota: ") + numero);
    // Success is an empty resultado; the returned flag is used only when there is a text, to tell
    // a lost connection from an answer.
    const bool conectado = G::FTransmitirXML(Conexao, CodEmpresa, notas, false, true, false, resultado, &a3);
    // Esc counts here only when there is no text, so a rejection or denial that has already
    // arrived is still reported.
    if (resultado.isEmpty() && Janela.EscPressionado())
        return saiu();
    if (!resultado.isEmpty()) {
        if (!conectado) {
            logEnvio(resultado);
            return {TResultadoEnvioNFe::FalhaComunicacao, resultado};
        }
        QString motivo;
        // Starts as true and is cleared only by the final else, when none of the rejection forms
        // matches.
        bool rejeicao = true;
        // The forms are tried from the most specific to the loosest. "-Rejeicao-" is 10 characters
        // and is cut off; in "539 - Rejeicao: X" the 11 characters from position 4 match, and
        // mid(15) keeps " X". The looser test would also match that second form, but would keep
        // the prefix.
        if (resultado.left(10) == QLatin1String("-Rejeicao-"))
            motivo = resultado.mid(10);
        else if (resultado.mid(4, 11) == QLatin1String("- Rejeicao:"))
            motivo = resultado.mid(15);
        else if (resultado.trimmed().contains(QLatin1String("- Rejeicao:")) || FMensagemAmigavel(Conexao, resultado))
            motivo = resultado;
        else
            rejeicao = false;
        if (rejeicao) {
            logEnvio(QStringLiteral("Rejeicao: ") + motivo + QStringLiteral(". Nota: ") + numero);
            return R::Falha(
                QStringLiteral("No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem abaixo.\r\n")
                + motivo);
        }
        // A denial is final for this number, so the user gets the stored reason and the warning
        // that the number can't be reused.
        if (resultado.left(12) == QLatin1String("Uso Denegado")) {
            QString denegacao;
            PRetornaMotivoDenegacao(CodEmpresa, notas.Numeros.value(0), notas.Series.value(0), Conexao, true, false,
                                    denegacao);
            logEnvio(QStringLiteral("Uso Denegado. ") + resultado + QStringLiteral(". Nota: ") + numero);
            return R::Falha(denegacao
                            + QStringLiteral("\r\nA numeração da nota fiscal não poderá ser reutilizada."));
        }
        // A nonzero code marks a text of the A3 card. It must be caught before the lines below,
        // which treat what remains as a communication failure.
        if (TTrataRetornoCertificadoA3::CodigoMensagem(resultado) != 0)
            return R::Falha(resultado);
        // Any other text: the authority could not be reached, unless the A3
        // card cannot sign, which a service-status query shows.
        if (trocaNFe::internet(false) && !a3.FalhaAssinaturaA3) {
            QString mensagem;
            // Called for its effect on a3; the message it fills is not read.
            G::FTestaAssinaturaA3(Conexao, QStringLiteral("TesteAssinaturaA3"), CodEmpresa, mensagem, &a3);
        }
        // Raised instead of returned: the status window turns the exception into the failure's
        // text. It also keeps a card problem from switching the system to contingency.
        if (a3.FalhaAssinaturaA3)
            throw Exception(TTrataRetornoCertificadoA3::MensagemPorCodigo(3));
        if (Janela.EscPressionado())
            return saiu();
        // The network has to answer once more after the repeated test. If it does, the fault is
        // taken to lie with the authority and contingency is considered; if not, the user is sent
        // to the status query.
        if (conectadoQuatroVezes() && trocaNFe::internet(false)) {
            if (Janela.EscPressionado())
                return saiu();
            Janela.AtualizaMensagem(QStringLiteral("Falha de comunicação com SEFAZ, iniciando envio SVC."));
            logEnvio(QStringLiteral("Falha de comunicação com SEFAZ, iniciando envio SVC."));
            using S = TEnviarNFEContigenciaSVC;
            const QString n = notas.Numeros.value(0), serie = notas.Series.value(0);
            // Asks about the key first, because the note may have arrived although its answer was
            // lost. On true the run turns contingency off and continues with the checks after an
            // authorisation; on false it moves the note to contingency.
            if (!G::PConsultarChaveAcesso(Conexao, CodEmpresa, n, serie, notas.Chaves.value(0), true)) {
                Janela.AtualizaMensagem(QStringLiteral("Consultando Status SVC."));
                // The answer changes only the log: the note goes to contingency in both cases,
                // since EPEC remains to be tried after SVC.
                if (!S::ServicoSVCDisponivel(Conexao, &a3)) {
                    logEnvio(QStringLiteral("A consulta ao servidor SVC não obteve retorno."));
                    logEnvio(QStringLiteral("Após tentativa de transmição SVC será realizada tentativa de envio EPEC."));
                }
                S::AtualizarContingencia(Conexao, true);
                logEnvio(QStringLiteral("Altera Para Nfe Contingencia"));
                logEnvio(QStringLiteral("Atualiza ComplNFe.. Nota: ") + n);
                S::GravarStatusNota(Conexao, n, serie, CodEmpresa);
                logEnvio(QStringLiteral("Atualiza ComplNFeNFSubstituida.. Nota: ") + n);
                S::MarcarNotaSubstituidaSVC(Conexao, n, serie, CodEmpresa);
                logEnvio(QStringLiteral("Atualiza NFSaidc.. Nota: ") + n);
                S::DesvincularPedido(Conexao, n, serie, CodEmpresa);
                // Nothing is sent through SVC in this run. The caller learns of the switch from
                // this result, and the sending itself belongs to a run with IniciarSVC set.
                return {TResultadoEnvioNFe::Contingencia, {}};
            }
            S::AtualizarContingencia(Conexao, false);
            // Drops the text of the failed transmission, which the return before the DANFE step
            // could otherwise show as the reason.
            resultado.clear();
        } else {
            if (Janela.EscPressionado())
                return saiu();
            trocaNFe::internet(true);
            TMessageUtil::MostrarAlerta(
                QStringLiteral("No envio da Nota Fiscal Eletrônica houve falha de comunicação \rcom a SEFAZ.\r\n"
                               "Consulte a NF-e, pela rotina de NF-e -> Pesquisa Status NF-e."),
                nullptr, QStringLiteral("Alerta"));
            logEnvio(QStringLiteral("NF enviada para Pesquisa Status NF-e.. Nota: ") + numero);
            return {TResultadoEnvioNFe::FalhaComunicacao, QStringLiteral("Falha de comunicação com a internet.")};
        }
    }

    // Checks after an authorisation.
    Janela.AtualizaMensagem(QStringLiteral("Conferindo Protocolo."));
    logEnvio(QStringLiteral("Conferindo ChaveAcesso. Nota: ") + numero);
    // The two checks below show their own alert, so their results carry a kind but no text.
    if (!G::FConfirmaAutorizacaoLote(Conexao, CodEmpresa, numero, Opcoes.Serie)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("No envio da Nota Fiscal Eletrônica houve inconsistência da chave\rde acesso com o arquivo "
                           "xml retornado pela SEFAZ.\r\n\r\nVerificar na função pesquisa status NF-e a situação "
                           "desta nota\rfiscal eletrônica com a opção de consultar."),
            nullptr, QStringLiteral("Operação Cancelada"));
        return {TResultadoEnvioNFe::Chave, {}};
    }
    logEnvio(QStringLiteral("Conferindo Protocolo. Nota: ") + numero);
    if (!G::FNotaAutorizadaRegistrada(Conexao, CodEmpresa, numero, numero, Opcoes.Serie)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O número do protocolo da NF-e não foi registrado ou status da "
                                                   "NF-e difere de autorizada."),
                                    nullptr, QStringLiteral("Atenção."));
        return {TResultadoEnvioNFe::Inconsistencia, {}};
    }
    // Stays true when no query is made, so the DANFE then depends only on the checks above.
    bool imprimir = true;
    const auto paranfe = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    // The extra query is for branches that don't send synchronously and have it turned on in their
    // parameters.
    if (paranfe->GetUsaenviosincrono() != 1 && paranfe->GetConsultarnfe().trimmed() == QLatin1String("S")) {
        Janela.AtualizaMensagem(QStringLiteral("Consultando NF-e."));
        logEnvio(QStringLiteral("Consultando NF-e. Nota: ") + numero);
        imprimir = false;
        QString mensagem, protocolo, dataHora, mensagemRetorno, cStat;
        bool respostaA3 = false;
        // Up to three queries, ending at the first answer that isn't empty and isn't a card
        // message.
        for (int tentativa = 0; tentativa < 3 && !imprimir; ++tentativa) {
            const bool svc = G::FNotaEmContingenciaSVC(Conexao, numero, CodEmpresa, Opcoes.Serie);
            G::FConsultaNotaSefaz(Conexao, notas.Chaves.value(0), mensagem, svc, CodEmpresa, protocolo, dataHora,
                                  mensagemRetorno, cStat, &a3);
            respostaA3 = TTrataRetornoCertificadoA3::CodigoMensagem(mensagem) != 0;
            if (respostaA3) {
                // The alert appears only on the first card failure, while each one replaces
                // resultado. If the card fails three times, the user sees one alert, imprimir
                // stays false, and the third answer becomes the reason of the failure.
                if (tentativa == 0)
                    TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível consultar a nota fiscal na "
                                                               "secretaria da fazenda antes da emissão do DANFE.\r")
                                                    + mensagem + QStringLiteral("\rSerá feita uma nova tentativa de "
                                                                                "consulta."),
                                                nullptr, QStringLiteral("Alerta."));
                resultado = mensagem;
                continue;
            }
            imprimir = !mensagem.isEmpty();
        }
        // A card that kept failing leaves the note unprinted, with its answer.
        if (!respostaA3 && !G::FAutorizada(cStat)) {
            // 999 gets its own alert, which speaks of a query that couldn't be made and not of a
            // note that was refused.
            if (cStat == QLatin1String("999"))
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Não foi possível consultar a NF-e na SEFAZ. \rRealize a consulta manualmente "
                                   "através da rotina \"Nf-e/Pesquisa Status\" ou no portal da SEFAZ utilizando a "
                                   "chave de acesso."),
                    nullptr, QStringLiteral("Atenção."));
            else
                TMessageUtil::MostrarAlerta(QStringLiteral("Nota fiscal eletrônica não foi autorizada. \r") +
                                                (mensagem == QStringLiteral("Concluído.") ? mensagemRetorno : mensagem),
                                            nullptr, QStringLiteral("Atenção."));
            logEnvio(QStringLiteral("Inconsistencia. Nota: ") + numero);
            return {TResultadoEnvioNFe::Inconsistencia, {}};
        }
    }
    if (!imprimir)
        return R::Falha(resultado);
    logEnvio(QStringLiteral("Gerar Danfe. Nota: ") + numero);
    // An error here is only shown: the note has passed its checks, so the send ends normally.
    const QString erroDanfe = gerarDanfeEnvio(Conexao, CodEmpresa, numero, Opcoes.Serie, Opcoes.ImprimirDanfe,
                                              Opcoes.ForcarImpressaoDireta, Opcoes.Copias, Janela);
    if (!erroDanfe.isEmpty())
        TMessageUtil::MostrarAlerta(erroDanfe + QStringLiteral("\r") + kLembreteReimpressao, nullptr,
                                    QStringLiteral("Atenção."));
    return {};
}

// Only the number, series, printing and due-date options come from Envio; direct printing, copies
// and the SVC start keep their defaults. The references captured by the lambda stay valid because
// Executar is modal and runs it before returning.
TRetornoEnvioNFe TEnvioNFeServico::EnviaNFe(const TEnvioNFe& Envio)
{
    IJanelaEnvioNFe& janela = Registro<IJanelaEnvioNFe>::exigido();
    TOpcoesEnvioNFe opcoes;
    opcoes.NumNF = Envio.NumNF;
    opcoes.Serie = Envio.Serie;
    opcoes.ImprimirDanfe = Envio.Imprime;
    opcoes.OpcaoVencimentos = Envio.ImprimeVencimentos;
    return janela.Executar(opcoes, [&](IStatusEnvioNFe& Status) {
        return TEnvioNFeBO::ProcessarEnvio(janela.ConexaoPrincipal(), TSessao::get()->RetornaFilial()->GetCodempresa(),
                                           Status, opcoes);
    });
}

// Calls the DANFE step outside a send, without a window for progress. Printing and mailing are
// chosen separately here, and an exception goes on to the caller, unlike in gerarDanfeEnvio.
QString TEnvioNFeServico::GeraDanfe(const QString& NumNF, const QString& Serie, bool Imprimir, bool Email)
{
    return Registro<IDanfeEnvioNFe>::exigido().FGerarDanfe(Registro<IJanelaEnvioNFe>::exigido().ConexaoPrincipal(),
                                                           TSessao::get()->RetornaFilial()->GetCodempresa(), NumNF,
                                                           Serie, Imprimir, Email, false, 1, nullptr);
}
