/*
 * Sends an invoice through the SVC contingency authoriser and, when that gives no usable answer,
 * puts an EPEC event in its place. EnviarSVC regenerates the XML, transmits it and sorts the
 * returned text into outcomes; two of them lead through RotaEPEC to EnviarEPEC. There TGeraXMLEPEC
 * first builds, signs and validates the event, then transmits it and stores the reply; the two
 * steps meet in a signed file named after the first invoice. Between steps an empty text means
 * success. The values behind valores() carry the SVC routing and the layout parameters shared with
 * the XML generator.
 */
#include "nfe/exchange/contingencia_nfe.h"

#include "access/login/atualizacao_arquivos_fiscais.h"

#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/log/log.h"
#include "core/processos/executa_processo.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/exchange/consultas_troca_nfe.h"
#include "nfe/exchange/retorno_certificado_a3.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/send/envio_nfe_bo.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfexsd.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QDateTime>
#include <QFile>

#include <libxml/tree.h>

#include <memory>

namespace contingenciaNFeDetalhe {

using G = TClassGerarXmlNfe;

void logContingencia(const QString& Texto)
{
    GetLog()->Info("TEnviarNFEContigenciaSVC", Texto);
}

void mostrarContingencia(IStatusEnvioNFe& Janela, const QString& Texto)
{
    Janela.AtualizaMensagem(Texto);
}

bool escContingencia(IStatusEnvioNFe& Janela)
{
    return Janela.EscPressionado();
}

// The branch of the session, not one passed in. The motive, the contingency switch, the export
// test and the SVC state lookup all work on it, so they follow the login even where a caller holds
// another branch code.
QString filialLogada()
{
    return TSessao::get()->CodigoFilial();
}

// One COMPLNFE column of the note set in a transaction of its own; a
// failure is shown in the box that starts with Aviso.
bool gravarComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                    const QString& Atribuicao, const QVariant& Valor, const QString& Aviso,
                    const QString& Titulo = {})
{
    // The start stands outside the try, so a failure to open the transaction reaches the caller.
    // The commit stands inside it, so a failed commit is rolled back and shown like a failed
    // update.
    PIniciaTransacao(Conexao, 1);
    try {
        TComplnfeDao(Conexao).AtualizaCampo(CodEmpresa, NumNF, Serie, Atribuicao, Valor);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        // Rolled back before the alert, so that this transaction is not left open while the
        // message waits for the user.
        PCancelaTransacao(Conexao, 1);
        const QString texto = Aviso + QStringLiteral("\n\rFavor entrar em contato com a QVD informando a mensagem: \n\r")
                              + MensagemDe(e);
        if (Titulo.isEmpty())
            TMessageUtil::MostrarAlerta(texto);
        else
            TMessageUtil::MostrarAlerta(texto, nullptr, Titulo);
    }
    return false;
}

// Borrows the bytes without copying them, so the pointer lives as long as the QByteArray. A
// temporary lasts until the end of the full expression, which is enough for the libxml2 calls here
// because they copy the names and the namespace they receive. Do not keep the result in a
// variable.
const xmlChar* xmlEpec(const QByteArray& Texto)
{
    return reinterpret_cast<const xmlChar*>(Texto.constData());
}

// Deleter for the unique_ptr holding the event document. xmlFreeDoc releases the whole tree, so
// nodes already linked to it must not be freed separately.
struct LiberaDocEpec {
    void operator()(xmlDoc* D) const { xmlFreeDoc(D); }
};

// Stored as the contingency motive by both the SVC and the EPEC route; a cancelled EPEC writes an
// empty text over it.
const QString kMotivoContingencia = QStringLiteral("Falha de comunicacao com a SEFAZ de origem");

}  // namespace contingenciaNFeDetalhe

using contingenciaNFeDetalhe::escContingencia;
using contingenciaNFeDetalhe::filialLogada;
using contingenciaNFeDetalhe::logContingencia;
using contingenciaNFeDetalhe::mostrarContingencia;
using trocaNFe::valores;
using G = TClassGerarXmlNfe;

// Undoes by hand what EnviarSVC undoes through its guard: the flag and the state are cleared
// together, so no state is left behind without its flag.
void TEnviarNFEContigenciaSVC::DesligarSVC()
{
    valores().ForcarSVC = false;
    valores().UFSVC.clear();
}

// Unlike the writers of invoice columns, this one shows no box: it throws with the reason added,
// and EnviarSVC turns the exception into a failed result.
bool TEnviarNFEContigenciaSVC::AtualizarContingencia(TSQLConnection* Conexao, bool Ligar)
{
    try {
        TParanfeDao(Conexao).AtualizaContingencia(filialLogada(), Ligar);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da Contingencia.\rMotivo: ")
                        + MensagemDe(e));
    }
    // The cached parameters still hold the old switch. Dropping the instance makes the next
    // TParametrosBO::get build them anew; without it the program would go on with the previous
    // contingency state.
    TParametrosBO::destruirInstancia();
    return true;
}

// An empty Motivo is valid and erases the stored one, which is how the EPEC route undoes its mark.
// Mensagem is just cleared: a failure is shown in an alert and not returned there.
bool TEnviarNFEContigenciaSVC::GravarMotivoContingencia(TSQLConnection* Conexao, const QString& NumNF,
                                                        const QString& Serie, QString& Mensagem,
                                                        const QString& Motivo)
{
    Mensagem.clear();
    return contingenciaNFeDetalhe::gravarComplNFe(
        Conexao, filialLogada(), NumNF, Serie, QStringLiteral("MOTIVOENTRCONTING"), Motivo,
        QStringLiteral("Houve erro na gravação do motivo de contingência."), QStringLiteral("Alerta"));
}

bool TEnviarNFEContigenciaSVC::GravarStatusNota(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                                const QString& CodEmpresa)
{
    return contingenciaNFeDetalhe::gravarComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("STATUS"),
                                                  QStringLiteral("S"),
                                                  QStringLiteral("Erro ao tentar gravar status da NFe."));
}

bool TEnviarNFEContigenciaSVC::DesvincularPedido(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie,
                                                 const QString& CodEmpresa)
{
    // Same pattern as the column writer above, on the invoice header instead of its complement:
    // commit inside the try, rollback before the alert, and the exception stops here.
    PIniciaTransacao(Conexao, 1);
    try {
        TNfsaidcDao(Conexao).DesvinculaPedido(CodEmpresa, NumNF, Serie);
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao tentar gravar atualizar os dados da NFe.\n\rFavor entrar em "
                                                   "contato com a QVD informando a mensagem: \n\r")
                                    + MensagemDe(e));
    }
    return false;
}

bool TEnviarNFEContigenciaSVC::GravarStatusContingenciaSVC(TSQLConnection* Conexao, const QString& NumNF,
                                                           const QString& Serie, const QString& CodEmpresa)
{
    return contingenciaNFeDetalhe::gravarComplNFe(Conexao, CodEmpresa, NumNF, Serie, QStringLiteral("STATUSCONTING"),
                                                  QStringLiteral("SVC"),
                                                  QStringLiteral("Erro ao tentar gravar status do SVC."));
}

bool TEnviarNFEContigenciaSVC::MarcarNotaSubstituidaSVC(TSQLConnection* Conexao, const QString& NumNF,
                                                        const QString& Serie, const QString& CodEmpresa)
{
    return contingenciaNFeDetalhe::gravarComplNFe(Conexao, CodEmpresa, NumNF, Serie,
                                                  QStringLiteral("NFSUBSTITUIDASVC"), QVariant(1),
                                                  QStringLiteral("Erro ao tentar gravar status da Nota."));
}

// Answers false both when the invoice is not found and when the query fails, the latter after an
// alert. RotaEPEC therefore goes on to the EPEC in either case.
bool TEnviarNFEContigenciaSVC::OperacaoExportacao(TSQLConnection* Conexao, const QString& NumNF, const QString& Serie)
{
    try {
        QString codOper;
        if (!TNfsaidcDao(Conexao).RetornaCodOperTroca(filialLogada(), NumNF, Serie, codOper))
            return false;
        return configuracoesFiscais::FEhOperacaoExportacao(Conexao, codOper);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao tentar consultar se o tipo de operação é de exportação\n\r")
                                        + MensagemDe(e),
                                    nullptr, QStringLiteral("Alerta"));
        return false;
    }
}

QString TEnviarNFEContigenciaSVC::UFContingenciaSVC(TSQLConnection* Conexao)
{
    QString uf;
    configuracoesFiscais::PRetornaUFContingenciaSVC(filialLogada(), Conexao, uf);
    return uf;
}

// Asks the SVC authoriser of the branch's state for its service status. No registered URL counts
// as unavailable without any call; otherwise the query reports trouble through its message, so an
// empty message means the service answers.
bool TEnviarNFEContigenciaSVC::ServicoSVCDisponivel(TSQLConnection* Conexao, TEstadoAssinaturaA3* A3)
{
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(filialLogada());
    const QString url = G::FRetornaURLWebService(Conexao, UFContingenciaSVC(Conexao), QStringLiteral("1"),
                                                 p->GetTipoambiente().trimmed(), p->GetVersaolayout().trimmed());
    if (url.isEmpty())
        return false;
    QString mensagem;
    G::FConsultaStatusServico(Conexao, QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyhhmmss")),
                              mensagem, url, filialLogada(), A3);
    return mensagem.isEmpty();
}

// Hands the outcome to the status window as one letter. In this code N stands for a completed
// send, C for a failure or rejection, S for an ESC or a missing internet connection, and D for a
// denied invoice.
void TEnviarNFEContigenciaSVC::InformarResultado(IStatusEnvioNFe& Janela, const QString& Letra)
{
    Janela.SetStatus(Letra);
}

// Decides what follows an SVC send without a clear answer. Aviso is the alert for a missing
// connection; Mensagem brings in the motive and leaves empty, except without internet. A finished
// EPEC and a failed one both return Encerrado, so the letter in the window tells them apart.
TFimEnvioSVC TEnviarNFEContigenciaSVC::RotaEPEC(TSQLConnection* Conexao, TNotasNFe& Notas, QString& Mensagem,
                                                const QString& Aviso, IStatusEnvioNFe& Janela,
                                                TEstadoAssinaturaA3* A3)
{
    const QString numero = Notas.Numeros.value(0), serie = Notas.Series.value(0);
    // Copied first because Mensagem is cleared before the motive is shown for an export operation.
    const QString motivo = Mensagem;
    // The connection is tested just when the service does not answer, since a service that answers
    // already proves it. The first test is followed by up to three more, each after a pause of
    // 200, so a short drop does not end the send.
    if (!ServicoSVCDisponivel(Conexao, A3)) {
        bool conectado = trocaNFe::internet(false);
        for (int i = 0; i < 3 && !conectado; ++i) {
            trocaNFe::esperar(200);
            conectado = trocaNFe::internet(false);
        }
        if (!conectado) {
            Mensagem = QStringLiteral("Falha de comunicação com a internet.");
            TMessageUtil::MostrarAlerta(Aviso, nullptr, QStringLiteral("Alerta"));
            // The invoice keeps its SVC mark even though the branch leaves contingency in the next
            // step. The XML was already handed to the transmission, and its fate is still open.
            GravarStatusContingenciaSVC(Conexao, numero, serie, filialLogada());
            AtualizarContingencia(Conexao, false);
            InformarResultado(Janela, QStringLiteral("S"));
            return TFimEnvioSVC::SemInternet;
        }
    }
    // An export operation gets no EPEC: the user sees the motive of the SVC failure, and the
    // branch leaves contingency.
    if (OperacaoExportacao(Conexao, numero, serie)) {
        Mensagem.clear();
        TMessageUtil::MostrarAlerta(motivo, nullptr, QStringLiteral("Alerta"));
        AtualizarContingencia(Conexao, false);
        InformarResultado(Janela, QStringLiteral("C"));
        return TFimEnvioSVC::Encerrado;
    }
    mostrarContingencia(Janela, QStringLiteral("Iniciando envio EPEC."));
    logContingencia(QStringLiteral("Iniciando envio EPEC."));
    QString erro;
    // Reports failure through erro alone. On success it has already set the letter N and the
    // invoice numbers in the window, so nothing is set again below.
    EnviarEPEC(Conexao, Notas, erro, Janela);
    if (!erro.isEmpty()) {
        Mensagem.clear();
        TMessageUtil::MostrarAlerta(erro, nullptr, QStringLiteral("Alerta"));
        AtualizarContingencia(Conexao, false);
        InformarResultado(Janela, QStringLiteral("C"));
        return TFimEnvioSVC::Encerrado;
    }
    Mensagem.clear();
    return TFimEnvioSVC::Encerrado;
}

// Works on the first invoice of Notas and catches its own exceptions, which come back as Mensagem
// with the letter C. The return value separates a missing connection and an unavailable SVC from
// the other endings, which are all Encerrado.
TFimEnvioSVC TEnviarNFEContigenciaSVC::EnviarSVC(TSQLConnection* Conexao, TNotasNFe& Notas, QString& Mensagem,
                                                 bool Relatorio, bool OpcaoVencimentos, IStatusEnvioNFe& Janela,
                                                 TEstadoAssinaturaA3* A3)
{
    (void)Relatorio;
    Mensagem.clear();
    auto& v = valores();
    // The flag routes the signer configuration and the transmission to the
    // SVC authoriser for the whole send, and is cleared on every path.
    struct TFlagSVC {
        trocaNFe::TValoresTroca& v;
        // Runs on each return and on an exception alike, which matters because the flag is shared:
        // left on, it would send later invoices to the SVC authoriser too.
        ~TFlagSVC()
        {
            v.ForcarSVC = false;
            v.UFSVC.clear();
        }
    } flag{v};
    // Looked up before the guard's values are set and outside the try, so a failure here reaches
    // the caller.
    const QString ufSVC = UFContingenciaSVC(Conexao);
    v.ForcarSVC = true;
    v.UFSVC = ufSVC;
    const QString codEmpresa = filialLogada();
    TFimEnvioSVC fim = TFimEnvioSVC::Encerrado;
    try {
        mostrarContingencia(Janela, QStringLiteral("Iniciando envio da NF-e (SVC)."));
        const QString numero = Notas.Numeros.value(0);
        const QString serie = Notas.Series.value(0);
        // Number and series are copied above because the list is emptied here and filled again by
        // the XML generation. An ESC before that point returns with Notas empty.
        Notas = {};
        mostrarContingencia(Janela, QStringLiteral("Gerando XML (SVC)."));
        logContingencia(QStringLiteral("Processando Nota:%1 SVC ChaveAcesso:%2").arg(numero, serie));
        QString aviso;
        GravarMotivoContingencia(Conexao, numero, serie, aviso, contingenciaNFeDetalhe::kMotivoContingencia);
        // The emission type of the NF-e layout: 6 names the SVC of the national environment, 7
        // that of Rio Grande do Sul. A state of "VA" gives 6; any other value, an empty one
        // included, gives 7.
        const QString tpEmis = ufSVC == QLatin1String("VA") ? QStringLiteral("6") : QStringLiteral("7");
        // ESC is honoured here and once more just before the transmission. After that this method
        // no longer asks, since the authority may already hold the invoice.
        if (escContingencia(Janela)) {
            InformarResultado(Janela, QStringLiteral("S"));
            return fim;
        }
        QString resultado;
        G::GerarXMLNFe(Conexao, codEmpresa, tpEmis, numero, serie, QStringLiteral("S"), Notas, OpcaoVencimentos, false,
                       resultado);
        if (!resultado.isEmpty()) {
            Mensagem = QStringLiteral("Não foi possível gerar o XML.\r\r Avaliar a mensagem abaixo:\r\n") + resultado;
            InformarResultado(Janela, QStringLiteral("C"));
            return fim;
        }
        mostrarContingencia(Janela, QStringLiteral("Transmitindo XML (SVC)."));
        if (escContingencia(Janela)) {
            InformarResultado(Janela, QStringLiteral("S"));
            return fim;
        }
        // Two results come back: the return value tells whether there was a connection, and
        // resultado holds the text to sort, empty when the send succeeded.
        const bool conectado = G::FTransmitirXML(Conexao, codEmpresa, Notas, false, true, true, resultado, A3);
        // Set once more so that the steps after the transmission still see the SVC routing,
        // whatever state the call left the flag in.
        v.ForcarSVC = true;
        if (resultado.isEmpty()) {
            mostrarContingencia(Janela, QStringLiteral("Verificando chave de acesso."));
            // All keys are checked before any invoice is marked. With two invoices and a mismatch
            // in the second, neither gets the SVC status and the branch is not switched to
            // contingency.
            for (int i = 0; i < Notas.Numeros.size(); ++i)
                if (!G::FConfirmaAutorizacaoLote(Conexao, codEmpresa, Notas.Numeros[i], Notas.Series.value(i))) {
                    TMessageUtil::MostrarAlerta(
                        QStringLiteral("No envio da Nota Fiscal Eletrônica houve inconsistência da chave de acesso com "
                                       "o arquivo xml retornado pela SEFAZ.\r\n\r\nVerificar na função pesquisa status "
                                       "NF-e a situação desta nota fiscal eletrônica com a opção de consultar."),
                        nullptr, QStringLiteral("Operação Cancelada"));
                    InformarResultado(Janela, QStringLiteral("C"));
                    return fim;
                }
            for (int i = 0; i < Notas.Numeros.size(); ++i) {
                GravarStatusContingenciaSVC(Conexao, Notas.Numeros[i], Notas.Series.value(i), codEmpresa);
                Janela.SetNumNF(Notas.Numeros[i]);
                Janela.SetSerie(Notas.Series.value(i));
            }
            // The branch enters contingency only after a successful send, once its invoices carry
            // the SVC status.
            AtualizarContingencia(Conexao, true);
            InformarResultado(Janela, QStringLiteral("N"));
            return fim;
        }
        const QString& m = resultado;
        const QString rejeicao = QStringLiteral("No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem "
                                                "abaixo.\r\n");
        const QString b3 = QStringLiteral("No envio da Nota Fiscal Eletrônica houve falha de comunicação com a SEFAZ.\r\n"
                                          "Não foi possível identificar o status do serviço SVC.\r\nO sistema será "
                                          "retirado de contingência, consulte a NF-e, \rpela rotina de NF-e -> "
                                          "Pesquisa Status NF-e.");
        // The same warning with one space more after the line break. It goes with the route for a
        // missing reply file, while b3 goes with the route for unrecognised texts.
        QString b2 = b3;
        b2.replace(QStringLiteral("NF-e, \rpela"), QStringLiteral("NF-e, \r pela"));
        // The branches below run from the specific to the general, so their order matters. The
        // missing connection comes first because then the text is no answer from the authority;
        // fixed prefixes come before the searches inside the text, and whatever matches nothing
        // ends in the EPEC route.
        if (!conectado) {
            Mensagem = m;
            fim = TFimEnvioSVC::SemInternet;
            TMessageUtil::MostrarAlerta(
                QStringLiteral("No envio da Nota Fiscal Eletrônica houve falha de comunicação com a SEFAZ.\r\nNão foi "
                               "possível identificar o status do serviço SVC.\r\nO sistema será retirado de "
                               "contingência, tente emitir novamente a NF-e."),
                nullptr, QStringLiteral("Alerta"));
            AtualizarContingencia(Conexao, false);
            InformarResultado(Janela, QStringLiteral("C"));
        } else if (m.startsWith(QLatin1String("-SVC desabilitada-"))) {
            // The return value, not just the text, tells the caller that the SVC is unavailable.
            // The contingency switch of the branch is left as it is here.
            Mensagem = QStringLiteral("Contigência SVC não disponível.");
            fim = TFimEnvioSVC::SVCIndisponivel;
            InformarResultado(Janela, QStringLiteral("C"));
        } else if (m.startsWith(QLatin1String("-Rejeicao-"))) {
            // The prefix "-Rejeicao-" has 10 characters and is cut off: "-Rejeicao-Falha no
            // esquema" is shown as "Falha no esquema" under the heading.
            Mensagem = QStringLiteral("No envio da Nota Fiscal Eletrônica houve rejeição, avaliar a mensagem abaixo:\r\n")
                       + m.mid(10);
            InformarResultado(Janela, QStringLiteral("C"));
        } else if (m.mid(4, 11) == QLatin1String("- Rejeicao:")) {
            Mensagem = rejeicao + m.mid(11);
            InformarResultado(Janela, QStringLiteral("C"));
        } else if (m.trimmed().contains(QLatin1String("- Rejeicao:"))) {
            // The marker may stand anywhere in the text here, so no prefix of known length can be
            // cut and the whole text is shown.
            Mensagem = rejeicao + m;
            InformarResultado(Janela, QStringLiteral("C"));
        } else if (TEnvioNFeBO::FMensagemAmigavel(Conexao, m)) {
            // Reached by texts without a rejection marker that the message lookup recognises. They
            // are handled as rejections and so never start an EPEC.
            Mensagem = rejeicao + m;
            logContingencia(QStringLiteral("Rejeicao: ") + m + QStringLiteral(". Nota: ") + numero);
            InformarResultado(Janela, QStringLiteral("C"));
        } else if (m.startsWith(QLatin1String("Uso Denegado"))) {
            QString denegacao;
            // The returned text just announces the denial; the reason shown to the user is fetched
            // separately for this invoice. The letter D keeps it apart from a rejection, because a
            // denied number cannot be used again.
            PRetornaMotivoDenegacao(codEmpresa, numero, serie, Conexao, true, false, denegacao);
            Mensagem = denegacao + QStringLiteral("\r\nA numeração da nota fiscal não poderá ser reutilizada.");
            logContingencia(QStringLiteral("Uso Denegado. ") + m + QStringLiteral(". Nota: ") + numero);
            InformarResultado(Janela, QStringLiteral("D"));
        } else if (m == QStringLiteral("Foi esperado o arquivo de retorno pela SEFAZ, mas não houve resposta.\r\n"
                                       "Consulte a NF-e, pela rotina de NF-e -> Pesquisa Status NF-e.")) {
            Mensagem.clear();
            fim = RotaEPEC(Conexao, Notas, Mensagem, b2, Janela, A3);
        } else if (TTrataRetornoCertificadoA3::CodigoMensagem(m) != 0) {
            // The card, not the authority, failed: no contingency helps.
            TMessageUtil::MostrarAlerta(m, nullptr, QStringLiteral("Alerta"));
            InformarResultado(Janela, QStringLiteral("C"));
        } else {
            // Passed in as the motive: RotaEPEC copies it and shows it if the invoice turns out to
            // be an export operation.
            Mensagem = m;
            fim = RotaEPEC(Conexao, Notas, Mensagem, b3, Janela, A3);
        }
    } catch (const std::exception& e) {
        // Covers the failures that the steps above throw, a failed contingency switch among them.
        // Since fim may have been changed before the exception, it is set back to Encerrado.
        logContingencia(MensagemDe(e));
        Mensagem = MensagemDe(e);
        InformarResultado(Janela, QStringLiteral("C"));
        fim = TFimEnvioSVC::Encerrado;
    }
    return fim;
}

// Builds the invoices again as EPEC emissions and sends one event batch for them. On failure Notas
// returns to what it was and Mensagem holds the reason; on success Notas holds the regenerated
// invoices with their new keys.
void TEnviarNFEContigenciaSVC::EnviarEPEC(TSQLConnection* Conexao, TNotasNFe& Notas, QString& Mensagem,
                                          IStatusEnvioNFe& Janela)
{
    Mensagem.clear();
    const QString codEmpresa = filialLogada();
    // The original batch is kept because Notas is emptied and refilled by the generation. It
    // drives the loop below and is what a cancellation puts back.
    const TNotasNFe trabalho = Notas;
    Notas = {};
    // Common exit for each failure. It erases the motive on the whole original batch, including
    // invoices the loop had not reached yet, where that changes nothing of value, and then
    // restores the list and reports the reason.
    const auto desfazer = [&](const QString& Motivo) {
        QString aviso;
        for (int i = 0; i < trabalho.Numeros.size(); ++i)
            GravarMotivoContingencia(Conexao, trabalho.Numeros[i], trabalho.Series.value(i), aviso, QString());
        Notas = trabalho;
        mostrarContingencia(Janela, QStringLiteral("Operação Cancelada.\rMotivo : ") + Motivo);
        Mensagem = Motivo;
    };
    for (int i = 0; i < trabalho.Numeros.size(); ++i) {
        QString aviso, resultado;
        GravarMotivoContingencia(Conexao, trabalho.Numeros[i], trabalho.Series.value(i), aviso,
                                 contingenciaNFeDetalhe::kMotivoContingencia);
        // Emission type 4 is the EPEC of the NF-e layout. The type is one of the digits of the
        // access key, so the key differs from that of the SVC attempt; the steps below must use
        // the keys in Notas, not those in trabalho.
        G::GerarXMLNFe(Conexao, codEmpresa, QStringLiteral("4"), trabalho.Numeros[i], trabalho.Series.value(i),
                       QStringLiteral("S"), Notas, true, false, resultado);
        if (!resultado.isEmpty())
            return desfazer(resultado);
    }
    TGeraXMLEPEC epec(Conexao);
    QString resultado;
    try {
        // Problems arrive in two ways, as text in resultado or as an exception from reading the
        // invoice data. Both are brought into resultado so that the cancellation runs in either
        // case.
        epec.GerarXMLEPEC(Notas.Numeros, Notas.Series, resultado, codEmpresa);
    } catch (const std::exception& e) {
        resultado = MensagemDe(e);
    }
    if (!resultado.isEmpty())
        return desfazer(resultado);
    // Needs the signed file written by the step before. It turns its own exceptions into text, so
    // no try is needed here.
    epec.TransmitirEPEC(codEmpresa, Notas.Numeros, resultado, Notas.Chaves, Notas.Series);
    if (!resultado.isEmpty())
        return desfazer(resultado);
    QString erro;
    G::PAtualizaStatusComplNFe(Conexao, codEmpresa, QStringLiteral("T"), Notas, erro);
    for (int i = 0; i < Notas.Numeros.size(); ++i) {
        Janela.SetNumNF(Notas.Numeros[i]);
        Janela.SetSerie(Notas.Series.value(i));
    }
    InformarResultado(Janela, QStringLiteral("N"));
}

TGeraXMLEPEC::TGeraXMLEPEC(TSQLConnection* Conexao) : conexao_(Conexao) {}

int TGeraXMLEPEC::CodigoUF(const QString& UF)
{
    return G::FRetornaCodigoUF(UF);
}

QString TGeraXMLEPEC::FormatarValor(int Decimais, double Valor)
{
    return G::FFormataNumero(Valor, Decimais);
}

// Rearranges an ISO moment by position: "2024-03-15T10:20:30-03:00" becomes "15/03/2024 10:20:30".
// The offset is dropped, so the result is the wall clock time as written in the reply. A shorter
// or empty text gives an invalid QDateTime.
QDateTime TGeraXMLEPEC::StrParaDataHora(const QString& Texto)
{
    return QDateTime::fromString(Texto.mid(8, 2) + QLatin1Char('/') + Texto.mid(5, 2) + QLatin1Char('/') + Texto.left(4)
                                     + QLatin1Char(' ') + Texto.mid(11, 8),
                                 QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// Writes one envEvento holding an event per invoice, signs it and validates it against the
// schemas. A refusal for one invoice ends the whole batch before any file is written.
void TGeraXMLEPEC::GerarXMLEPEC(const QStringList& Numeros, const QStringList& Series, QString& Mensagem,
                                const QString& CodEmpresa)
{
    using contingenciaNFeDetalhe::xmlEpec;
    Mensagem.clear();
    // The schema update is optional: with no implementation registered, the schemas already in
    // place are used.
    if (IAtualizacaoArquivosFiscais* arquivos = Registro<IAtualizacaoArquivosFiscais>::atual())
        arquivos->AtualizarXSDNFe(conexao_, TSessao::get()->CodigoFilial());
    // Must run before v is read: it loads the branch's parameters into the shared values, from
    // which version, environment and signer type are taken below.
    G::PCarregaParametrosNFe(conexao_, CodEmpresa);
    const auto& v = valores();
    const auto p = TParametrosBO::get(conexao_)->RetornaParanfe(CodEmpresa);
    if (v.VersaoLayout.isEmpty() || v.TipoAmbiente.isEmpty()) {
        Mensagem = QStringLiteral("Deverá ser informado os parâmetros de versão e tipo de ambiente da NF-e.");
        return;
    }
    QString lote;
    G::FProximoLoteNFe(conexao_, lote);
    // The document owns the nodes linked below its root, so the early return for a refused invoice
    // and an exception both release the tree.
    std::unique_ptr<xmlDoc, contingenciaNFeDetalhe::LiberaDocEpec> doc(xmlNewDoc(xmlEpec("1.0")));
    xmlDocPtr d = doc.get();
    xmlNodePtr raiz = xmlNewDocNode(d, nullptr, xmlEpec("envEvento"), nullptr);
    xmlDocSetRootElement(d, raiz);
    xmlSetNs(raiz, xmlNewNs(raiz, xmlEpec(G::kNamespaceNFe.toUtf8()), nullptr));
    G::PAdicionarAtributo(d, raiz, QStringLiteral("versao"), QStringLiteral("1.00"));
    G::PAdicionarTag(d, raiz, QStringLiteral("idLote"), lote);
    // Chooses the tag by length, with the punctuation already removed: 14 digits are a CNPJ, 11
    // digits a CPF. Anything of 13 characters or fewer, an empty text too, goes out as CPF.
    const auto documento = [&](xmlNodePtr Pai, const QString& Texto) {
        G::PAdicionarTag(d, Pai, Texto.size() > 13 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"), Texto);
    };
    // A registration that is empty or says exempt or not registered has no digits to send, so its
    // IE tag is left out altogether.
    const auto ieValida = [](const QString& IE) {
        const QString t = IE.trimmed();
        return !t.isEmpty() && t != QLatin1String("ISENTO") && t != QLatin1String("NAO INSCRITO");
    };
    for (int i = 0; i < Numeros.size(); ++i) {
        TDadosEPEC dados;
        try {
            dados = TConsultasTrocaNFe(conexao_).DadosEPEC(CodEmpresa, Numeros[i], Series.value(i));
        } catch (const std::exception& e) {
            throw Exception(QStringLiteral("Erro ao localizar dados da nota fiscal:") + MensagemDe(e));
        }
        const QString ufFilial = dados.Estado;
        const QString ufDest = dados.DestEstado;
        const auto op = TCdopercDaoImpl(conexao_).BuscaPorCodigo(dados.CodOper);
        const QString nop = op ? op->GetNop().trimmed() : QString();
        // CFOPs starting with 5 are for operations inside the state, so one is refused when issuer
        // and recipient are in different states and the freight type is below 6. Both the first
        // and the sixth character are tested: "6102/5405" is caught by its second code. An empty
        // freight type converts to 0 and counts as below 6; an unknown operation has an empty text
        // and passes.
        if (ufFilial != ufDest && dados.TipoFrete.toInt() < 6
            && (nop.left(1) == QLatin1String("5") || nop.mid(5, 1) == QLatin1String("5"))) {
            Mensagem = QStringLiteral("Para transmissão em EPEC, a NF-e para consumidor final fora do estado deve ser "
                                      "informado o tipo de operação com CFOP fora do estado ou deve ser emitida sem "
                                      "frete.");
            return;
        }
        const QString chave = dados.ChaveAcesso;
        xmlNodePtr evento = G::FCriarElemento(d, QStringLiteral("evento"));
        G::PAdicionarAtributo(d, evento, QStringLiteral("versao"), QStringLiteral("1.00"));
        G::PAdicionarNo(raiz, evento);
        xmlNodePtr inf = G::FCriarElemento(d, QStringLiteral("infEvento"));
        // The Id joins "ID", the event type, the access key and the sequence in two digits: 2 + 6
        // + 44 + 2 = 54 characters. It must agree with tpEvento, chNFe and nSeqEvento below.
        G::PAdicionarAtributo(d, inf, QStringLiteral("Id"), QStringLiteral("ID110140") + chave + QStringLiteral("01"));
        G::PAdicionarNo(evento, inf);
        // Code 91 is the national environment, which receives this event. The state of the issuer
        // goes separately into cOrgaoAutor.
        G::PAdicionarTag(d, inf, QStringLiteral("cOrgao"), QStringLiteral("91"));
        G::PAdicionarTag(d, inf, QStringLiteral("tpAmb"), v.TipoAmbiente);
        documento(inf, G::FSomenteNumeros(dados.Cgc));
        G::PAdicionarTag(d, inf, QStringLiteral("chNFe"), chave);
        // Both moments carry the state's offset, as the NF-e's own do.
        G::PAdicionarTag(d, inf, QStringLiteral("dhEvento"),
                         G::FDataHoraUTC(conexao_, ufFilial, QDateTime::currentDateTime()));
        G::PAdicionarTag(d, inf, QStringLiteral("tpEvento"), QStringLiteral("110140"));
        G::PAdicionarTag(d, inf, QStringLiteral("nSeqEvento"), QStringLiteral("1"));
        G::PAdicionarTag(d, inf, QStringLiteral("verEvento"), QStringLiteral("1.00"));
        xmlNodePtr det = G::FCriarElemento(d, QStringLiteral("detEvento"));
        G::PAdicionarAtributo(d, det, QStringLiteral("versao"), QStringLiteral("1.00"));
        G::PAdicionarNo(inf, det);
        G::PAdicionarTag(d, det, QStringLiteral("descEvento"), QStringLiteral("EPEC"));
        G::PAdicionarTag(d, det, QStringLiteral("cOrgaoAutor"), QString::number(CodigoUF(ufFilial)));
        G::PAdicionarTag(d, det, QStringLiteral("tpAutor"), QStringLiteral("1"));
        G::PAdicionarTag(d, det, QStringLiteral("verAplic"), v.VersaoApl);
        // Date and time come from separate fields. The first eight characters of the time are
        // used, so "14:35:20.000" is read as 14:35:20.
        const QDateTime emissao(dados.DtEmissao.date(),
                                QTime::fromString(dados.HoraEmissao.left(8), QStringLiteral("HH:mm:ss")));
        G::PAdicionarTag(d, det, QStringLiteral("dhEmi"), G::FDataHoraUTC(conexao_, ufFilial, emissao));
        // 1 is an outgoing invoice, 0 an incoming one. Operation types 9, A and D and sales
        // returns are incoming; without an operation record the value stays 1.
        QString tpNF = QStringLiteral("1");
        if (op)
            if (QStringList{QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("D")}.contains(op->GetTpoperacao())
                || G::FDevolucaoVenda(*op))
                tpNF = QStringLiteral("0");
        G::PAdicionarTag(d, det, QStringLiteral("tpNF"), tpNF);
        if (ieValida(dados.InscEst))
            G::PAdicionarTag(d, det, QStringLiteral("IE"), G::FSomenteNumeros(dados.InscEst));
        xmlNodePtr dest = G::FCriarElemento(d, QStringLiteral("dest"));
        G::PAdicionarNo(det, dest);
        G::PAdicionarTag(d, dest, QStringLiteral("UF"), ufDest);
        // A recipient abroad has neither CNPJ nor CPF and is identified by the foreign document
        // instead.
        if (ufDest != QLatin1String("EX"))
            documento(dest, G::FSomenteNumeros(dados.CgcCpf));
        else
            G::PAdicionarTag(d, dest, QStringLiteral("idEstrangeiro"), dados.DocumentoEstrangeiro);
        if (ieValida(dados.IEDest))
            G::PAdicionarTag(d, dest, QStringLiteral("IE"), G::FSomenteNumeros(dados.IEDest));
        G::PAdicionarTag(d, dest, QStringLiteral("vNF"), FormatarValor(2, dados.TotalNF), true);
        G::PAdicionarTag(d, dest, QStringLiteral("vICMS"), FormatarValor(2, dados.TotalICM), true);
        G::PAdicionarTag(d, dest, QStringLiteral("vST"), FormatarValor(2, dados.TotalST), true);
    }
    // The whole batch lives in one file named after its first invoice. TransmitirEPEC builds the
    // name of the signed file in the same way, so both must change together and receive the
    // numbers in the same order.
    const QString n = Numeros.value(0);
    const QString pedido = trocaNFe::pastaXml(QStringLiteral("XML_EPEC") + n + QStringLiteral(".XML"));
    const QString assinado = trocaNFe::pastaXml(QStringLiteral("NFE_EPECASSINADO") + n + QStringLiteral(".XML"));
    xmlChar* texto = nullptr;
    int tam = 0;
    // libxml2 allocates the buffer. The QByteArray copies it, so it can be released with xmlFree
    // right after.
    xmlDocDumpMemoryEnc(d, &texto, &tam, "UTF-8");
    const QByteArray bytes(reinterpret_cast<const char*>(texto), tam);
    xmlFree(texto);
    trocaNFe::gravarTexto(pedido, bytes);
    G::PRemoveXmlnsVazio(pedido);
    // A signed file of an earlier batch would read as this one's.
    G::PApagaArquivo(assinado);
    QString saida, erro;
    FExecutaProcesso(G::FComandoAssinador(QStringLiteral("assina"), {QStringLiteral("infEvento"), pedido, assinado}),
                     saida, erro, 3600000, v.A3 == QLatin1String("S"), p->GetExibirsenhacertificado(), QString());
    G::PGravaTextoCertificado(conexao_, CodEmpresa);
    // The signed file, not the process result, decides whether signing worked. Without it the
    // signer's output is kept beside the expected name, and its fatal error, if one is found,
    // replaces the general message.
    if (!QFile::exists(assinado)) {
        QString fatal;
        trocaNFe::gravarTexto(assinado + QStringLiteral(".txt"), saida.toUtf8());
        G::FErroFatalAssinador(assinado, fatal);
        Mensagem = fatal.isEmpty() ? QStringLiteral("Erro ao assinar XML.") : fatal.mid(1);
        return;
    }
    // The validation result is the method's result: an empty text lets the caller go on to
    // transmit.
    Mensagem = ValidarXML(QStringLiteral("EPC"), QStringLiteral("\\NFE_EPECASSINADO") + n + QStringLiteral(".XML"),
                          CodEmpresa);
}

// Returns an empty text for a valid file, otherwise a message for the user. Exceptions of the
// validation become that message too, while those raised when reading the parameters or the schema
// list pass on.
QString TGeraXMLEPEC::ValidarXML(const QString& Tipo, const QString& Arquivo, const QString& CodEmpresa)
{
    const auto paranfe = TParametrosBO::get(conexao_)->RetornaParanfe(CodEmpresa);
    const QString pastaXml = caminhos::mapearCaminho(paranfe->GetDiretorioxml());
    const QString pastaXsd = caminhos::mapearCaminho(paranfe->GetDiretorioxsd());
    // The schemas of the branch's layout only: another layout's files of the
    // same type would not compile together with these.
    const QStringList esquemas = FArquivosXsdDocumento(conexao_, Tipo, paranfe->GetVersaolayout().trimmed());
    QString caminho = Arquivo;
    // Accepts a name with either slash or none in front: "\NFE_EPECASSINADO15.XML" becomes
    // "/NFE_EPECASSINADO15.XML" and is appended to the mapped XML folder.
    caminho.replace(QLatin1Char('\\'), QLatin1Char('/'));
    caminho = pastaXml + (caminho.startsWith(QLatin1Char('/')) ? caminho : QLatin1Char('/') + caminho);
    TPosicaoErroXML posicao;
    QString motivo;
    try {
        motivo = TEsquemaNFe::ValidarArquivo(caminho, pastaXsd, esquemas, paranfe->GetPortalfiscal().trimmed(),
                                             &posicao);
    } catch (const std::exception& e) {
        return MensagemDe(e);
    }
    // A file that could not be loaded has no schema error to locate, so its text is returned
    // without line and column.
    if (motivo.isEmpty() || motivo.startsWith(QLatin1String("Erro ao carregar o XML. ")))
        return motivo;
    // The reason is the first line; the line of the file it points at is
    // the source text.
    const QString razao = motivo.section(QStringLiteral("\r\n"), 0, 0);
    QString fonte;
    QFile f(caminho);
    // Line numbers start at 1 and the list at 0, hence the tests for 0 and for the end. If the
    // file cannot be opened or the line is not there, the message still goes out with an empty
    // source text.
    if (posicao.Linha > 0 && f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> linhas = f.readAll().split('\n');
        if (posicao.Linha <= linhas.size())
            fonte = QString::fromUtf8(linhas[posicao.Linha - 1]).trimmed();
    }
    // The four texts are filled in by a single arg call on purpose: chained calls would replace a
    // "%1" that happens to stand inside the reason or the source line.
    return QStringLiteral("Erro na linha %1, coluna %2: %3\r\n%4")
        .arg(QString::number(posicao.Linha), QString::number(posicao.Coluna), razao, fonte);
}

// Sends the signed file through the external signer program and waits for the reply file. All
// three lists run in parallel by position, and any failure, exceptions included, ends up in
// Mensagem.
void TGeraXMLEPEC::TransmitirEPEC(const QString& CodEmpresa, const QStringList& Numeros, QString& Mensagem,
                                  const QStringList& Chaves, const QStringList& Series)
{
    Mensagem.clear();
    try {
        G::PCarregaParametrosNFe(conexao_, CodEmpresa);
        const auto& v = valores();
        const auto p = TParametrosBO::get(conexao_)->RetornaParanfe(CodEmpresa);
        const QString n = Numeros.value(0);
        const QString retorno = trocaNFe::pastaXml(QStringLiteral("RetEnvioEPEC") + n + QStringLiteral(".xml"));
        const QString url =
            G::FRetornaURLWebService(conexao_, QStringLiteral("SN"), QStringLiteral("8"), v.TipoAmbiente, v.VersaoLayout);
        if (url.isEmpty()) {
            Mensagem = QStringLiteral("A URL para envio do EPEC para SEFAZ não foi cadastrada.");
            return;
        }
        // A reply left by an earlier attempt for the same number would satisfy the wait below at
        // once and be processed as this one's.
        G::PApagaArquivo(retorno);
        G::PApagaArquivo(retorno + QStringLiteral(".txt"));
        const TLinhaComando comando =
            G::FComandoAssinador(QStringLiteral("epecrecepcao"),
                                 {url, QString::number(CodigoUF(v.UFWS)) + QStringLiteral(";4.00"),
                                  trocaNFe::pastaXml(QStringLiteral("NFE_EPECASSINADO") + n + QStringLiteral(".XML")),
                                  retorno});
        QString saida, erro;
        FExecutaProcesso(comando, saida, erro, 3600000, v.A3 == QLatin1String("S"), p->GetExibirsenhacertificado(),
                         QString());
        G::PGravaTextoCertificado(conexao_, CodEmpresa);
        // Keeps the command line and the program's output beside the reply, whether or not a reply
        // comes.
        trocaNFe::gravarTexto(retorno + QStringLiteral(".txt"), (comando.Texto() + QStringLiteral("\r\n") + saida).toUtf8());
        bool chegou = false;
        // Up to 201 rounds, each with a pause of 300 before looking. The wait ends early on a
        // fatal error in the output or when the user cancels, but the file is looked for first, so
        // a reply that did arrive is still processed.
        for (int i = 0; i < 201 && !chegou; ++i) {
            trocaNFe::esperar(300);
            chegou = QFile::exists(retorno);
            if (!chegou && (saida.contains(QLatin1String("Erro Fatal")) || FCancelamentoSolicitado()))
                break;
        }
        if (!chegou) {
            Mensagem = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(retorno);
            return;
        }
        ProcessarRetornoEPEC(CodEmpresa, retorno, Numeros, Chaves, Series, Mensagem);
    } catch (const std::exception& e) {
        Mensagem = MensagemDe(e);
    }
}

// Stores the raw reply, then reads its status at two levels, batch and event, and records the
// protocol of each event under its invoice. Mensagem is not cleared here; the caller has done
// that.
void TGeraXMLEPEC::ProcessarRetornoEPEC(const QString& CodEmpresa, const QString& Arquivo, const QStringList& Numeros,
                                        const QStringList& Chaves, const QStringList& Series, QString& Mensagem)
{
    bool ok = false;
    const QString texto = G::FTextoRetorno(Arquivo, ok);
    if (!ok) {
        Mensagem = QStringLiteral("Arquivo de retorno %1 não encontrado no diretório.").arg(Arquivo);
        return;
    }
    // Each write has its own transaction, so one failure does not undo the others. The failure
    // goes into Mensagem, which makes EnviarEPEC cancel the operation even if the authority
    // registered the event.
    const auto gravar = [&](const std::function<void(TComplnfeDao&)>& Gravacao) {
        PIniciaTransacao(conexao_, 1);
        try {
            TComplnfeDao complementos(conexao_);
            Gravacao(complementos);
            PConfirmaTransacao(conexao_, 1);
        } catch (const std::exception& e) {
            PCancelaTransacao(conexao_, 1);
            Mensagem = MensagemDe(e);
        }
    };
    // Saved before the status is looked at, so that a rejected batch leaves its reply with the
    // invoices as well.
    for (int i = 0; i < Numeros.size(); ++i)
        gravar([&](TComplnfeDao& c) { c.GravaRetornoEPEC(CodEmpresa, Numeros[i], Series.value(i), texto.toUtf8()); });
    const auto r = nfe::LoadretEnvEvento(Arquivo);
    const auto mensagemDe = [&](const QString& CStat, const QString& Motivo) {
        QString m;
        TMensagemnfeDao(conexao_).RetornaMensagem(CStat, Motivo, m, QString(), CodEmpresa, QString(), false);
        return m;
    };
    // 128 says only that the batch was processed, not that the event was accepted; any other code
    // is a refusal of the batch and is translated for the user.
    if (r->Get_cStat() != QLatin1String("128")) {
        Mensagem = mensagemDe(r->Get_cStat(), r->Get_xMotivo());
        return;
    }
    const auto lista = r->Get_retEvento();
    const auto primeiro = lista->Count() > 0 ? lista->Get_Item(0)->Get_infEvento() : nullptr;
    // 136 means registered but not linked to an NF-e. That is the expected success here, because
    // an EPEC is sent before the authority has the invoice. A reply without events falls back to
    // the batch's status for the message.
    if (!primeiro || primeiro->Get_cStat() != QLatin1String("136")) {
        Mensagem = primeiro ? mensagemDe(primeiro->Get_cStat(), primeiro->Get_xMotivo())
                            : mensagemDe(r->Get_cStat(), r->Get_xMotivo());
        return;
    }
    for (int e = 0; e < lista->Count(); ++e) {
        const auto inf = lista->Get_Item(e)->Get_infEvento();
        if (!inf)
            continue;
        // Events are matched by access key and not by position, so the order of the reply does not
        // matter. Chaves must run parallel to Numeros and hold the keys generated for the EPEC; an
        // event with an unknown key is passed over.
        for (int i = 0; i < Numeros.size(); ++i)
            if (Chaves.value(i) == inf->Get_chNFe())
                gravar([&](TComplnfeDao& c) {
                    c.GravaAutorizacaoEPEC(CodEmpresa, Numeros[i], Series.value(i), inf->Get_nProt(),
                                           StrParaDataHora(inf->Get_dhRegEvento()));
                });
    }
}
