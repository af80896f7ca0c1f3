/*
 * Cancels the service invoices (NFS-e) of a billing cancellation, either with the city or in this
 * system alone. PCancelaNFSe settles which invoice or service order is meant and passes each
 * invoice to PCancelaUmaNFSe, which picks the route: forced local cancellation, the XML generator,
 * or the NFS-e component. Failures travel as exceptions, and the text of an exception decides
 * whether a service order's remaining invoices still get their turn. The object also keeps a queue
 * of e-mails: the off-line route fills it during the run, and PEnviaEmailsPendentes, to be called
 * after the commit, empties it.
 */
#include "sales/billingcancel/nfse_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/formulario_email.h"
#include "core/log/log_arquivo.h"
#include "core/sessao/sessao_atual.h"
#include "nfse/engine/component/nfse_acbr_controller.h"
#include "nfse/engine/generator/despacho_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/processing/processa_nfse.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <utility>

namespace {

const QString kNFSeCancelaPortal3170404 = QStringLiteral("EnderecoPortalNFSe3170404");

// The address of the NFS-e portal of the municipality that has no
// cancellation service: an installation setting ([Instalacao] of
// MovantaInstalacao.ini).
QString nfseCancelaPortalMunicipio()
{
    // The setting is read from disk at each call, so a changed address is used without a restart.
    // Without the entry the result is empty, and the message built from it then shows no address.
    return TIniFile(instalacao::arquivo()).ReadString(QStringLiteral("Instalacao"), kNFSeCancelaPortal3170404).trimmed();
}

// Digits laid into the mask's "#" places.
QString nfseCancelaMascara(const QString& Texto, const QString& Mascara)
{
    // i advances only on a "#", so the other mask characters are copied without using up a digit:
    // "12345678901" in "###.###.###-##" gives "123.456.789-01". Texto needs at least as many
    // characters as the mask has "#", since at() does no range handling; FFormataCgcCpf ensures
    // this by testing the length first.
    QString r;
    int i = 0;
    for (const QChar c : Mascara)
        r += c == QLatin1Char('#') ? Texto.at(i++) : c;
    return r;
}

}  // namespace

// Only a reference is kept, so the context has to outlive this object.
TNFSeCancelaFatur::TNFSeCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNFSeCancelaFatur::~TNFSeCancelaFatur() = default;

void TNFSeCancelaFatur::PCancelaNFSe(QString& CodEmpresa, QString& NumNF, QString& Serie, QString& CodPedidoServico,
                                     QString& SerieServico, const QString& Motivo)
{
    // One blank argument is enough to drop both: a number given without its series is replaced
    // too, so that number and series always come from the same invoice.
    const bool semNota = NumNF.trimmed().isEmpty() || Serie.trimmed().isEmpty();
    if (semNota && c_.NFGeradas.isEmpty())
        return;
    if (semNota) {
        NumNF = c_.NFGeradas.first().NumNf;
        Serie = c_.NFGeradas.first().Serie;
    }
    NumNF = NumNF.trimmed();
    Serie = Serie.trimmed();
    // The context gets the same trimmed pair as the caller, so that steps reading NumNF and Serie
    // from it work on this very invoice.
    c_.NumNF = NumNF;
    c_.Serie = Serie;

    if (CodPedidoServico.trimmed().isEmpty()) {
        PCancelaUmaNFSe(CodEmpresa, NumNF, Serie, Motivo);
        return;
    }
    TConsultasCancelamentoNFe consultas(c_.Conexao);
    // CodPedidoServico only selects this branch. The order whose invoices are cancelled is looked
    // up from the invoice itself, and without one nothing is done.
    const auto pedido = consultas.PedidoDaNota(CodEmpresa, NumNF, Serie);
    if (!pedido)
        return;
    for (const TNotaServicoCancelada& n : consultas.NotasDoPedido(CodEmpresa, pedido->first, pedido->second,
                                                                  SerieServico)) {
        // The try stands inside the loop so that an E79 answer ends just this invoice and the next
        // one still runs. Any other error leaves the loop, and the invoices after it are not
        // attempted.
        try {
            PCancelaUmaNFSe(n.CodEmpresa, n.NumNF, n.Serie, Motivo);
        } catch (const std::exception& e) {
            // The city already has it cancelled: only this system is behind.
            if (!MensagemDe(e).contains(QLatin1String("E79 - ")))
                throw;
            PForcaCancelamentoNFSe(FRetornaNumeroNFSe(n.CodEmpresa, n.NumNF, n.Serie), n.NumNF, n.Serie);
        }
    }
}

// The routes exclude one another and the first that applies wins: no NFS-e number, restricted
// taker, off-line municipality, XML generator, component. The restriction is tested before the
// off-line case, so an off-line invoice whose taker falls under it is cancelled here without an
// e-mail.
void TNFSeCancelaFatur::PCancelaUmaNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                        const QString& Motivo)
{
    const QString numero = FRetornaNumeroNFSe(CodEmpresa, NumNF, Serie);
    if (numero.isEmpty())
        return;
    if (FRestringeCancelamentoNFSe(CodEmpresa, NumNF, Serie)) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O cancelamento de NFS-e para Tomadores localizados em outro município\rdeve ser realizado "
                           "por meio de um processo administrativo no Orgão Competente.\rO cancelamento desta NFS-e "
                           "será realizado apenas neste sistema."));
        PForcaCancelamentoNFSe(numero, NumNF, Serie);
        return;
    }
    if (configuracoesFiscais::FUtilizaIntegracaoG2KA(c_.Conexao)) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O cancelamento de NFS-e para município com emissão Off Line\rdeve ser realizado por meio de "
                           "um processo administrativo no Orgão Competente.\rO cancelamento desta NFS-e será "
                           "realizado apenas neste sistema."));
        PForcaCancelamentoNFSe(numero, NumNF, Serie);
        // Queued after the forced cancellation, so that a failure there leaves no e-mail
        // announcing it.
        PEnviaEmailCancelamentoNFSe(CodEmpresa, numero, NumNF, Serie);
        return;
    }
    TNFSEACBRController componente(c_.Conexao);
    if (!componente.UtilizaACBr(CodEmpresa)) {
        PSolicitaCancelamentoNFSe(numero, NumNF, Serie, Motivo);
        return;
    }
    QString erro;
    // The component reports failure through erro, not through a return value: an empty text means
    // the cancellation went through, and its receipt is then shown.
    componente.CancelarNFSe(NumNF, Serie, erro);
    if (erro.isEmpty()) {
        QString recibo;
        componente.RetornarMensagemCancelamento(CodEmpresa, NumNF, Serie, recibo);
        TMessageUtil::MostrarInformacao(recibo);
        return;
    }
    QString consulta;
    // The query decides whether the failure is raised. The exception carries the text of the
    // cancellation, not that of the query, and so a code such as "E79 - " in it reaches the test
    // in PCancelaNFSe.
    componente.ConsultarNFSe(NumNF, Serie, consulta);
    if (!consulta.isEmpty())
        throw Exception(QStringLiteral("Houve um erro ao cancelar a NFS-e:\r") + erro);
    // value() yields an empty text for a missing position, so a branch without city data simply
    // fails the comparison. Both the city code and GOV46 in the error are required before the user
    // is sent to the portal.
    const QStringList cidade = TConsultasCancelamentoNFe(c_.Conexao).CidadeDaFilial(sessaoAtual::codigoFilial());
    if (cidade.value(0) == QLatin1String("3170404") && erro.contains(QLatin1String("GOV46"))) {
        const RemetenteLog remetente("TCancelaFatur");
        GetLogArquivo()->Debug(remetente,
                               QStringLiteral("Cancelamento não realizado(GOV46).Deve ser feito no site da prefeitura"));
        GetLogArquivo()->Debug(remetente,
                               QStringLiteral("Tentativa de cancelamento feita pelo usuário:") + sessaoAtual::nomeUsuario());
        TMessageUtil::MostrarInformacao(QStringLiteral("O município de ") + cidade.value(1) + QLatin1Char('-')
                                        + cidade.value(2) + QStringLiteral(" não oferece a opção de ")
                                        + QStringLiteral("cancelar a Nota Fiscal de Serviço diretamente.\r")
                                        + QStringLiteral("Para ")
                                        + QStringLiteral("solicitar o cancelamento da NFSe, por favor, acesse o ")
                                        + QStringLiteral("site ") + nfseCancelaPortalMunicipio()
                                        + QLatin1Char('.'));
    }
}

QString TNFSeCancelaFatur::FRetornaNumeroNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return TConsultasCancelamentoNFe(c_.Conexao).NumeroNFSe(CodEmpresa, NumNF, Serie);
}

bool TNFSeCancelaFatur::FRestringeCancelamentoNFSe(const QString& CodEmpresa, const QString& NumNF,
                                                   const QString& Serie)
{
    // The parameter belongs to the logged branch, not to CodEmpresa. A branch without a PARANFSE
    // row counts as unrestricted.
    const auto paranfse = TParametrosBO::get(c_.Conexao)->BuscaParanfse(sessaoAtual::codigoFilial());
    if (!paranfse || paranfse->GetRestringecancnfse().trimmed() != QLatin1String("S"))
        return false;
    const auto municipios = TConsultasCancelamentoNFe(c_.Conexao).MunicipiosDaNota(CodEmpresa, NumNF, Serie);
    // An unknown municipality on either side means no restriction: "A" and "B" restrict, "A" and
    // "A" do not, and neither do "A" and an empty text.
    return municipios && !municipios->first.isEmpty() && !municipios->second.isEmpty()
           && municipios->first != municipios->second;
}

void TNFSeCancelaFatur::PForcaCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& Serie)
{
    // The processing object is created for the logged branch; the company of the invoice is not
    // passed on.
    TClassProcessaNFSe(c_.Conexao, sessaoAtual::codigoFilial()).ForcarCancelamento(NumeroNFSe, NumNF, Serie);
}

void TNFSeCancelaFatur::PSolicitaCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                  const QString& Serie, const QString& Motivo)
{
    FRetornaClasseGeraXMLNFSe(c_.Conexao, sessaoAtual::codigoFilial())
        ->GerarXMLCancelamentoNFSe(NumeroNFSe, NumNF, Serie, Motivo);
}

void TNFSeCancelaFatur::PEnviaEmailCancelamentoNFSe(const QString& CodEmpresa, const QString& NumeroNFSe,
                                                    const QString& NumNF, const QString& Serie)
{
    // The taker's data is read now, while the run is on, and kept by value; the later sending then
    // needs no query for it.
    emailsPendentes_ << TEmailPendente{
        TConsultasCancelamentoNFe(c_.Conexao).TomadorDoLote(CodEmpresa, NumeroNFSe, NumNF, Serie), NumeroNFSe};
}

void TNFSeCancelaFatur::PEnviaEmailsPendentes()
{
    // The queue is emptied before the first sending. If one e-mail raises, a second call does not
    // repeat those already sent, and the ones still waiting are dropped with the local list.
    const QList<TEmailPendente> pendentes = std::exchange(emailsPendentes_, {});
    for (const TEmailPendente& p : pendentes) {
        // A taker without an address costs only a warning; the remaining e-mails are still
        // handled.
        if (p.Tomador.Email.isEmpty()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("E-mail não pode ser enviado pois o campo não foi informado no cadastro do cliente."));
            continue;
        }
        const std::unique_ptr<IFormularioEmail> formulario = IFormularioEmail::Criar();
        // Only sending option 0 depends on the SMTP server, so the settings are opened just for
        // that option and only while the server is blank.
        if (formulario->OpcaoEnvio() == 0 && formulario->ServidorSMTP().trimmed().isEmpty())
            formulario->Configurar();
        formulario->DefinirMensagem(p.Tomador.Email, FAssuntoEmailCancelamento(p.NumeroNFSe),
                                    FCorpoEmailCancelamento(p.Tomador.Nome, p.Tomador.CgcCpf, p.NumeroNFSe), true,
                                    false);
        formulario->DefinirAnexo(QString());
        formulario->Enviar();
    }
}

QString TNFSeCancelaFatur::FAssuntoEmailCancelamento(const QString& NumeroNFSe)
{
    return QStringLiteral("Cancelamento Nota Fiscal de Serviço Off line - Número: ") + NumeroNFSe;
}

QString TNFSeCancelaFatur::FCorpoEmailCancelamento(const QString& Nome, const QString& CgcCpf,
                                                   const QString& NumeroNFSe)
{
    // Neither helper escapes its text, because the fixed texts are HTML already. Whatever comes
    // from a record has to pass through toHtmlEscaped first, or a name such as "A & B" would be
    // read as markup.
    const auto p = [](const QString& Texto) { return QStringLiteral("<p>") + Texto + QStringLiteral("</p>"); };
    const auto margem = [](const QString& Texto) {
        return QStringLiteral("<p style=\"margin-left: 30px\">") + Texto + QStringLiteral("</p>");
    };
    const QString quebra = QStringLiteral("<br>");
    return QStringLiteral("<html><body>")
           + p(QStringLiteral(" Esta mensagem foi gerada automaticamente pelo Movanta e-Faturamento. ")) + quebra
           + p(QStringLiteral(" Sr(a) ") + Nome.toHtmlEscaped())
           + p(QStringLiteral(" Estamos lhe enviando este e-mail informando o cancelamento referente à nota fiscal de "
                              "serviço off line realizada no Movanta: "))
           + quebra + margem(QStringLiteral(" CPF/CNPJ: ") + FFormataCgcCpf(CgcCpf).toHtmlEscaped())
           + margem(QStringLiteral(" Número da NFS-e: ") + NumeroNFSe.toHtmlEscaped()) + quebra
           + p(QStringLiteral(" Atenciosamente, ")) + p(QStringLiteral(" QVD DERARODEVIZ "))
           + QStringLiteral("</body></html>");
}

QString TNFSeCancelaFatur::FFormataCgcCpf(const QString& Documento)
{
    // The length alone decides, without trimming or a check for digits, and it equals the number
    // of "#" in the mask chosen. "12345678000190" has 14 characters and becomes
    // "12.345.678/0001-90".
    if (Documento.size() == 11)
        return nfseCancelaMascara(Documento, QStringLiteral("###.###.###-##"));
    if (Documento.size() == 14)
        return nfseCancelaMascara(Documento, QStringLiteral("##.###.###/####-##"));
    return {};
}
