/*
 * Cancels electronic invoices (NF-e) at the tax authority and records the outcome in each
 * invoice's complement. For each number the access key and protocol are read, the current status
 * is queried, the event is generated, and the code then waits for an answer file on disk. That
 * answer is stored before it is checked for a refusal. The signed file and the answer file share a
 * folder and a time mark, and their paths tie the generator, the wait and the recording together.
 * Most failures are raised, so the caller decides what becomes of the run.
 */
#include "sales/billingcancel/nfe_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/notas_cancela_fatur.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/sessao/sessao_atual.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/registro_cancel_fatur.h"
#include "nfe/exchange/cancelamento_nfe.h"
#include "nfe/exchange/evento_nfe.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QFile>

namespace {

using GNFeCancela = TClassGerarXmlNfe;

const QString kNFeCancelaDeclaracao = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// The text from the first Marca on, every Fecho taken out.
QString nfeCancelaTrecho(const QString& Texto, const QString& Marca, const QString& Fecho)
{
    // If the mark is missing, indexOf gives -1 and qMax turns it into 0, so the whole text is
    // kept. With the mark "<evento", "<envEvento><evento>x</evento></envEvento>" becomes
    // "<evento>x</evento>": the opening wrapper goes with the cut, the closing one with the
    // remove.
    QString t = Texto.mid(qMax(0, int(Texto.indexOf(Marca))));
    t.remove(Fecho);
    return t;
}

}  // namespace

TNFeCancelaFatur::TNFeCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNFeCancelaFatur::~TNFeCancelaFatur() = default;

void TNFeCancelaFatur::PCancelaNFe(const QString& CodEmpresa, const QString& Justificativa)
{
    // Without a registered NF-e number there is nothing to cancel at the authority, and the step
    // ends quietly.
    const TNotasCancelaFatur& notas = c_.Notas();
    if (!notas.NumeroNFeRegistrado())
        return;
    PCancelaNFe(CodEmpresa, Justificativa, notas.NumerosNFe(), notas.SeriesNFe());
}

void TNFeCancelaFatur::PCancelaNFe(const QString& CodEmpresa, const QString& Justificativa,
                                   const QStringList& NumerosNFe, const QStringList& SeriesNFe)
{
    if (NumerosNFe.isEmpty())
        return;
    QString pasta =
        caminhos::mapearCaminho(TParametrosBO::get(c_.Conexao)->RetornaParanfe(CodEmpresa)->GetDiretorioxml().trimmed());
    // Trailing slashes go because the file names below are added with their own: "/xml/nfe//"
    // becomes "/xml/nfe".
    while (pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    bool inteiro = false;
    // Only the flag matters, the converted value is discarded. Just the first number is tested,
    // before anything is sent.
    NumerosNFe.first().trimmed().toLongLong(&inteiro);
    if (!inteiro)
        throw Exception(QStringLiteral("Erro ao selecionar a Nota Fiscal.\rA série da nota fiscal deverá ser \"U\"."));
    for (int i = 0; i < NumerosNFe.size(); ++i) {
        // The two lists run in parallel by position; value() gives an empty series if the second
        // is shorter. A false answer ends the whole loop, so the numbers after it are not sent.
        if (!cancelaUmaNFe(CodEmpresa, Justificativa, pasta, NumerosNFe.at(i), SeriesNFe.value(i)))
            return;
    }
}

bool TNFeCancelaFatur::cancelaUmaNFe(const QString& CodEmpresa, const QString& Justificativa, const QString& Pasta,
                                     const QString& NumNF, const QString& Serie)
{
    QString chave, protocolo;
    // Both values are needed for the event, so a blank in either stops the run before any file or
    // queue entry is made.
    PRetornaChaveProtocolo(CodEmpresa, NumNF, Serie, chave, protocolo);
    if (chave.isEmpty() || protocolo.isEmpty())
        throw Exception(QStringLiteral("Chave de acesso ou número do protocolo não encontrado. Chave de acesso: %1, "
                                       "número do protocolo: %2.")
                            .arg(chave, protocolo));
    // The mark goes down to the second: 5 March 2024 at 14:07:09 gives "050324140709", and the
    // answer is awaited as RetCancela050324140709.xml. The same paths are handed over in the
    // record below, so they must not be rebuilt later with a new time.
    const QString marca = relogio::agora().toString(QStringLiteral("ddMMyyhhmmss"));
    const QString assinado = Pasta + QStringLiteral("/CancAssinada") + marca + QStringLiteral(".xml");
    const QString retorno = Pasta + QStringLiteral("/RetCancela") + marca + QStringLiteral(".xml");
    // Queued here ahead of any sending, and once more at the end after an accepted cancellation.
    filaSincronizacao(CodEmpresa, NumNF, Serie);

    TRegistroCancelFatur registro;
    registro.SetCodEmpresa(CodEmpresa);
    registro.SetNumNF(NumNF);
    registro.SetSerie(Serie);
    registro.SetChaveAcesso(chave);
    registro.SetDataHoraEvento(
        TCancelaNfEletronica::AjustarDataHoraEvento(c_.Conexao, CodEmpresa, NumNF, Serie, relogio::agora()));
    registro.SetJustificativa(Justificativa);
    registro.SetnSeqEvento(QStringLiteral("1"));
    registro.SetnProt(protocolo);
    registro.SetArqCancAssinada(assinado);
    registro.SetArqRetCancela(retorno);
    registro.SetcOrgao(
        QString::number(GNFeCancela::FRetornaCodigoUF(GNFeCancela::FRetornaUFEmpresa(c_.Conexao, CodEmpresa))));

    // The switch the SVC authoriser leaves on while it is in use.
    const bool svc = trocaNFe::valores().ForcarSVC;
    const QString filial = sessaoAtual::codigoFilial();
    QString mensagem, protocoloSituacao = protocolo, dataHora, retornoSituacao, cStat;
    GNFeCancela::FConsultaNotaSefaz(c_.Conexao, chave, mensagem, svc, filial, protocoloSituacao, dataHora,
                                    retornoSituacao, cStat);
    // Either status is logged as an invoice already cancelled. No event is generated, the
    // complement is not written here, and false tells the caller to stop.
    if (cStat == QLatin1String("101") || cStat == QLatin1String("155")) {
        PGravaMovLog(c_.Conexao, QStringLiteral("CANCFAT"), filial + NumNF + Serie, QString(),
                     QStringLiteral("A nota ") + NumNF + QLatin1Char('/') + Serie + QStringLiteral("esta cancelada."));
        return false;
    }

    TGerarXMLCancelamento gerador(c_.Conexao, CodEmpresa, c_.CodCliente, registro);
    // The warning with the customer's register problems has been shown.
    // Ending quietly here would commit a cancelled invoice whose NF-e stays
    // authorised at the authority: the run is undone instead.
    if (!gerador.ValidarCadastros())
        c_.Recusa(QStringLiteral("Operação Cancelada"));
    QString erro;
    // Errors come back in the text, not as a return value; it must still be empty to go on.
    gerador.ProcessarCancelamento(svc, erro);
    if (!erro.isEmpty())
        throw Exception(erro);
    // The signer's text answer beside the answer file tells a card (A3) that
    // could not sign.
    if (const QString a3 = TTrataRetornoCertificadoA3(c_.Conexao, retorno, filial).RetornaMensagem(); !a3.isEmpty())
        c_.Recusa(a3);
    // Waits only after the card's answer was looked at, so a card that could not sign is reported
    // at once and not after the full three minutes.
    if (!FAguardaArquivoRetorno(retorno))
        throw Exception(QStringLiteral("Foi aguardado 3 minutos, mas sem retorno do arquivo de cancelamento pela Sefaz, "
                                       "tente novamente dentro de alguns minutos."));
    // The answer is written before it is judged: a refusal found by the next call is raised with
    // the complement already updated.
    PGravaCancelamentoComplNFe(CodEmpresa, NumNF, assinado, retorno, Justificativa, Serie);
    GNFeCancela::PVerificaRetornoEvento(c_.Conexao, retorno, erro);
    if (!erro.isEmpty())
        throw Exception(erro);
    // Reached only when the answer brought no error.
    filaSincronizacao(CodEmpresa, NumNF, Serie);
    return true;
}

void TNFeCancelaFatur::filaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TDadosNFe dados;
    dados.Limpar();
    dados.TipoNFe = tpNFe;
    dados.TipoSincNFe = tsCANCELAMENTO;
    dados.SetCodEmpresa(CodEmpresa);
    dados.SetNumNF(NumNF);
    dados.SetSerie(Serie);
    TClassDisponibilizaNFeWSQVD(c_.Conexao).AdicionaFilaSincronizacao(dados, false);
}

void TNFeCancelaFatur::PRetornaChaveProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                              QString& ChaveAcesso, QString& Protocolo)
{
    TComplnfeDao complementos(c_.Conexao);
    // The branch is trimmed, number and series go as given. Both results are trimmed, so a column
    // holding only blanks counts as missing for the caller.
    ChaveAcesso = complementos.RetornaColuna(CodEmpresa.trimmed(), NumNF, Serie, QStringLiteral("CHAVEACESSO")).trimmed();
    Protocolo = complementos.RetornaColuna(CodEmpresa.trimmed(), NumNF, Serie, QStringLiteral("PROTOCOLO")).trimmed();
}

void TNFeCancelaFatur::PGravaCancelamentoComplNFe(const QString& CodEmpresa, const QString& NumNF,
                                                  const QString& ArquivoAssinado, const QString& ArquivoRetorno,
                                                  const QString& Justificativa, const QString& Serie)
{
    try {
        bool lido = false;
        QString resposta = trocaNFe::lerTexto(ArquivoRetorno, &lido);
        if (!lido)
            throw Exception(QStringLiteral("Arquivo %1 não encontrado.").arg(ArquivoRetorno));
        // An answer without verAplic gets one right before its first cStat; without a cStat it
        // stays as it is. The changed text is what gets stored, both alone and inside the combined
        // document.
        if (!resposta.contains(QLatin1String("verAplic"))) {
            const int status = resposta.indexOf(QLatin1String("<cStat>"));
            if (status >= 0)
                resposta.insert(status, QStringLiteral("<verAplic>SEF</verAplic>"));
        }
        QString assinado = trocaNFe::lerTexto(ArquivoAssinado, &lido);
        if (!lido)
            throw Exception(QStringLiteral("Arquivo %1 não encontrado.").arg(ArquivoAssinado));
        // 38 is the length of the declaration <?xml version="1.0" encoding="UTF-8"?>, expected at
        // the very start. It has to go because the combined document opens with its own, and XML
        // allows only one. Leftovers of a longer one fall before "<evento" and are cut below.
        if (assinado.contains(QLatin1String("<?xml")))
            assinado.remove(0, 38);
        const QString portal =
            TParametrosBO::get(c_.Conexao)->RetornaParanfe(CodEmpresa.trimmed())->GetPortalfiscal().trimmed();
        const QString fim = QStringLiteral("\r\n");
        // Joins request and answer under one root: declaration, signed event, then the authority's
        // answer, each stripped of its sending wrapper. The portal is escaped because it lands
        // inside an attribute.
        const QString processado =
            kNFeCancelaDeclaracao
            + QStringLiteral("<procEventoNFe  xmlns=\"%1\" versao=\"%2\">")
                  .arg(portal.toHtmlEscaped(), TGeraXmlLeiauteTEvento::VersaoEvento())
            + fim + nfeCancelaTrecho(assinado, QStringLiteral("<evento"), QStringLiteral("</envEvento>")) + fim
            + nfeCancelaTrecho(resposta, QStringLiteral("<retEvento"), QStringLiteral("</retEnvEvento>")) + fim
            + QStringLiteral("</procEventoNFe >");
        const QString numero = NumNF.trimmed();
        // The complement's key takes the series as given and padded to two.
        const QString serie = Serie.trimmed();
        // An accepted cancellation is never dropped unseen.
        if (TComplnfeDao(c_.Conexao).GravaCancelamento(CodEmpresa.trimmed(), numero, serie, resposta.toUtf8(),
                                                       processado.toUtf8(), Justificativa)
            == 0)
            throw Exception(QStringLiteral("Nota %1 série %2 não encontrada.").arg(numero, serie));
    } catch (const std::exception& e) {
        // The throws above pass through here too, so each failure carries the same prefix followed
        // by its own reason.
        throw Exception(QStringLiteral("Erro ao gravar complnfe. Motivo: %1").arg(MensagemDe(e)));
    }
}

bool TNFeCancelaFatur::FAguardaArquivoRetorno(const QString& NomeArquivo)
{
    bool existe = false;
    // 601 rounds of 300 ms make about 180 seconds, the three minutes named in the caller's
    // message. The pause comes before the test, so even a file already there costs one round.
    // Existence is all that is checked, not the content.
    for (int teste = 0; teste < 601 && !existe; ++teste) {
        trocaNFe::esperar(300);
        existe = QFile::exists(NomeArquivo);
    }
    return existe;
}

QString TNFeCancelaFatur::PEnviaCancelamentoNFe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    // An empty return has two meanings: the invoice has no complement row and nothing was sent, or
    // the sending gave no message.
    if (TComplnfeDao(c_.Conexao).RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("NUMNF")).trimmed().isEmpty())
        return {};
    QString mensagem;
    // This path leaves the whole exchange to the generator class and takes the customer and the
    // reason from the context, so both must be filled beforehand.
    GNFeCancela::PEnviaCancelamentoNFe(c_.Conexao, CodEmpresa, NumNF, Serie, c_.CodCliente, c_.Motivo, mensagem);
    return mensagem;
}
