/*
 * Cancels issued NF-e with the tax authority, cancels the NFS-e of an order, and turns a stored
 * cancellation into a summary or a file. In the main path CancelarNFe checks the note, fills a
 * registration record and hands it to TGerarXMLCancelamento, which generates, signs, validates and
 * transmits the event. Request and response are exchanged as files whose paths travel in that
 * record. The response is stored in its own transaction before its status is judged, and an
 * accepted one queues a synchronisation. CancelarNFe reports failures by exception, which
 * PEnviaCancelamentoNFe turns into message text.
 */
#include "nfe/exchange/cancelamento_nfe.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/log/log.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/emissao/registro_cancel_fatur.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "access/sessao/sessao.h"
#include "nfe/exchange/consultas_troca_nfe.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais_dao.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace cancelamentoNFeDetalhe {

void logCancelamento(const QString& Texto)
{
    GetLog()->Info("CancNfe", Texto);
}

void mostrarCancelamento(IStatusEnvioNFe* Janela, const QString& Texto)
{
    // The window is optional: without one the cancellation runs the same way but shows no
    // progress.
    if (Janela)
        Janela->AtualizaMensagem(Texto);
}

QString marcaTempo()
{
    // The format has no AM/PM marker, so "hh" counts 24 hours and morning and afternoon give
    // different marks.
    return QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss"));
}

}  // namespace cancelamentoNFeDetalhe

using G = TClassGerarXmlNfe;
using trocaNFe::valores;

TGerarXMLCancelamento::TGerarXMLCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa,
                                             const QString& CodCliente, const TRegistroCancelFatur& Registro,
                                             IStatusEnvioNFe* Janela)
    : registro_(Registro), conexao_(Conexao), codEmpresa_(CodEmpresa), numNF_(Registro.GetNumNF()),
      codCliente_(CodCliente), janela_(Janela)
{
    // The constructor refuses bad input before any file or request exists. Only the literal "0" is
    // rejected as a sequence number.
    if (Registro.GetnSeqEvento() == QLatin1String("0"))
        throw Exception(QStringLiteral("O sequencial do evento de cancelamento não foi informado."));
    if (!TClienteDao(Conexao).ExisteCliente(CodCliente))
        throw Exception(QStringLiteral("Cliente não Cadastrado."));
    caminhoAssinador_ = G::FCaminhoAssinador();
    // GerarXML takes the environment, layout, state and A3 flag from the shared values, so they
    // are loaded for this branch here.
    G::PCarregaParametrosNFe(Conexao, CodEmpresa);
}

TGerarXMLCancelamento::~TGerarXMLCancelamento() = default;

bool TGerarXMLCancelamento::ValidarCadastros()
{
    QString mensagens;
    // An empty result means the registers are in order. Otherwise the reasons are shown and false
    // is returned; nothing is thrown, so the caller has to stop the operation itself.
    const QString texto = G::FValidaCadastrosNFe(conexao_, codEmpresa_, mensagens, registro_.GetSerie(), numNF_,
                                                 codCliente_);
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("O cancelamento não poderá ser feito, motivo(s):\r\n") + texto,
                                nullptr, QStringLiteral("Operação Cancelada"));
    return false;
}

void TGerarXMLCancelamento::GerarXML()
{
    try {
        cancelamentoNFeDetalhe::mostrarCancelamento(janela_, QStringLiteral("Gerando XML"));
        const QString cnpj =
            G::FSomenteNumeros(TFiliaisDao(conexao_).RetornaCampos(codEmpresa_, {QStringLiteral("CGC")}).value(0));
        // A reference to the shared values, not a copy: it shows what the last
        // PCarregaParametrosNFe loaded, normally the constructor's call.
        const auto& v = valores();
        config_.SetCNPJ(cnpj);
        config_.SetCodEmpresa(codEmpresa_);
        config_.SetTpAmb(v.TipoAmbiente);
        config_.SetNumNF(numNF_);
        config_.SetSerie(registro_.GetSerie());
        config_.SetVersaoLayout(v.VersaoLayout);
        // The two paths come from the registration record, so the generator, the validation and
        // CancelarNFe, which later waits for the response, work on the same files.
        config_.SetArquivoXML(registro_.GetArqCancAssinada());
        config_.SetArquivoRetorno(registro_.GetArqRetCancela());
        config_.SetTpEvento(registro_.GettpEvento());
        config_.SetCaminhoAssinador(caminhoAssinador_);
        config_.SetDescEvento(QStringLiteral("Cancelamento"));
        config_.SetCertificadoA3(v.A3 == QLatin1String("S"));
        config_.SetUFWS(v.UFWS);
        config_.SetContingenciaSVC(G::FNotaEmContingenciaSVC(conexao_, numNF_, codEmpresa_, registro_.GetSerie()));
        config_.SetTipoWS(QStringLiteral("4"));
        gerador_ = std::make_unique<TGeraXmlLeiauteTEvento>(conexao_, TGeraXmlLeiauteTEvento::kCancelamento, config_,
                                                            janela_);
        gerador_->GerarXml(registro_);
    } catch (const std::exception& e) {
        const QString texto = MensagemDe(e);
        // A message that already has the prefix is rethrown as it is, so the user does not read
        // "Erro ao gerar xml. Motivo: " twice.
        if (texto.startsWith(QLatin1String("Erro ao gerar xml. Motivo: ")))
            throw;
        throw Exception(QStringLiteral("Erro ao gerar xml. Motivo: %1").arg(texto));
    }
}

void TGerarXMLCancelamento::ProcessarCancelamento(bool ManterSVC, QString& Mensagem)
{
    // Mensagem drives the sequence: a step runs only while the steps before it have left it empty,
    // so the first failure is the one reported.
    Mensagem.clear();
    CriarLog(QStringLiteral("CancNfe"), valores().Log);
    GerarXML();
    // This has to follow GerarXML, which sets the flag from the note's contingency status and
    // would overwrite an earlier change.
    if (!ManterSVC && config_.GetContingenciaSVC())
        config_.SetContingenciaSVC(false);
    // Signed first, then validated: the schema asks for the signature.
    gerador_->AssinarXML(Mensagem);
    if (Mensagem.isEmpty()) {
        // The validator receives the bare file name with a leading backslash, not the full path
        // held in the configuration.
        Mensagem = G::FValidarXML(conexao_, QStringLiteral("PCN"),
                                  QStringLiteral("\\") + QFileInfo(config_.GetArquivoXML()).fileName(), codEmpresa_);
        if (!Mensagem.isEmpty())
            cancelamentoNFeDetalhe::logCancelamento(QStringLiteral("Validação do cancelamento: %1").arg(Mensagem));
    }
    if (Mensagem.isEmpty())
        gerador_->TransimitirXMLManifDest(Mensagem);
    // If no response file exists yet, the method returns with an empty message. That is not proof
    // of acceptance: CancelarNFe still waits for the file and checks its status.
    if (Mensagem.isEmpty() && QFile::exists(config_.GetArquivoRetorno())) {
        fProcessaArquivoRetorno(Mensagem);
        Mensagem = TTraraMsgErroWS::TratarMensagem(TGeraXmlLeiauteTEvento::kCancelamento, Mensagem);
        // The marker "-Rejeição-" has 10 characters and is cut so that the user sees only the
        // reason: "-Rejeição-Prazo excedido" becomes "Prazo excedido".
        if (Mensagem.left(10) == QStringLiteral("-Rejeição-"))
            Mensagem.remove(0, 10);
    }
}

void TGerarXMLCancelamento::fProcessaArquivoRetorno(QString& Mensagem)
{
    Mensagem.clear();
    cancelamentoNFeDetalhe::mostrarCancelamento(janela_, QStringLiteral("Conferindo protocolo"));
    cancelamentoNFeDetalhe::logCancelamento(QStringLiteral("Entrando fProcessaArquivoRetorno :%1").arg(config_.GetArquivoRetorno()));
    // The destructor translates and logs the message on every way out, including the early return
    // for an accepted event and the exception for a different key. It works through a reference,
    // so it sees the final text.
    struct TSaida {
        QString& mensagem;
        ~TSaida()
        {
            mensagem = TTraraMsgErroWS::TratarMensagem(TGeraXmlLeiauteTEvento::kCancelamento, mensagem);
            cancelamentoNFeDetalhe::logCancelamento(QStringLiteral("Saindo fProcessaArquivoRetorno :%1").arg(mensagem));
        }
    } saida{Mensagem};
    TProcessaRetornoEventoXML retorno(conexao_, config_.GetArquivoRetorno());
    // A response for another note must not count as the answer for this one. A response without a
    // key passes this test and is judged by its status alone.
    if (!retorno.GetchNFe().isEmpty() && retorno.GetchNFe() != registro_.GetChaveAcesso())
        throw Exception(QStringLiteral("A chave do arquivo de retorno contem chave de acesso diferente da enviada."));
    const QString cStat = retorno.GetcStat();
    // These two statuses count as accepted, and the message stays empty. PVerificaRetornoEvento
    // tests the same pair, so a change here has to be made there too.
    if (cStat == QLatin1String("135") || cStat == QLatin1String("155"))
        return;
    // These two statuses receive the rejection marker that ProcessarCancelamento looks for; other
    // statuses pass on the plain message.
    if (cStat == QLatin1String("220") || cStat == QLatin1String("510"))
        Mensagem = QStringLiteral("-Rejeição-") + retorno.GetMensagem();
    else
        Mensagem = retorno.GetMensagem();
}

QDateTime TCancelaNfEletronica::AjustarDataHoraEvento(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                      const QString& NumNF, const QString& Serie,
                                                      const QDateTime& DataHora)
{
    QDateTime evento = DataHora;
    if (const auto autorizacao = TComplnfeDao(Conexao).RetornaDataHoraProtocolo(CodEmpresa, NumNF, Serie)) {
        // The event may not be earlier than the authorisation, which can happen when the local
        // clock runs behind. Authorised at 10:00:05 with the clock at 10:00:02, the event is dated
        // 10:00:06. Equal times, or a note without a protocol time, leave the value unchanged.
        if (evento < *autorizacao)
            evento = autorizacao->addSecs(1);
    }
    return evento;
}

void TCancelaNfEletronica::GravarCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa,
                                              const QString& ArquivoEnvio, const QString& ArquivoRetorno,
                                              const QString& Justificativa, const QString& Serie,
                                              const QString& NumNF)
{
    const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
    const QString versao = TGeraXmlLeiauteTEvento::VersaoEvento();
    // lerTexto removes the line breaks, so the breaks placed between the parts below are the only
    // ones in the assembled document.
    const QString resposta = trocaNFe::lerTexto(ArquivoRetorno);
    const QString envio = trocaNFe::lerTexto(ArquivoEnvio);
    // Cutting from "<evento" drops the XML declaration and the opening of the lot wrapper;
    // removing the closing tag then leaves just the signed event. If the element is not found,
    // indexOf gives -1, qMax makes it 0 and the whole text is kept.
    QString evento = envio.mid(qMax(0, int(envio.indexOf(QLatin1String("<evento")))));
    evento.remove(QStringLiteral("</envEvento>"));
    // The same cut for the answer. "<retEvento" does not match the outer "<retEnvEvento", so the
    // search lands on the inner element.
    QString retEvento = resposta.mid(qMax(0, int(resposta.indexOf(QLatin1String("<retEvento")))));
    retEvento.remove(QStringLiteral("</retEnvEvento>"));
    // Request and answer are joined under one procEventoNFe root, which is saved in addition to
    // the raw response.
    const QString proc = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoNFe  xmlns=\"%1\" "
                                        "versao=\"%2\">")
                             .arg(p->GetPortalfiscal().trimmed().toHtmlEscaped(), versao)
                         + QStringLiteral("\r\n") + evento + QStringLiteral("\r\n") + retEvento
                         + QStringLiteral("\r\n</procEventoNFe >");
    try {
        const int gravadas = TComplnfeDao(Conexao).GravaCancelamento(CodEmpresa, NumNF, Serie, resposta.toUtf8(),
                                                                     proc.toUtf8(), Justificativa);
        // A cancellation the authority accepted is never dropped unseen.
        if (gravadas == 0)
            throw Exception(QStringLiteral("Nota %1 série %2 não encontrada.").arg(NumNF, Serie));
    } catch (const std::exception& e) {
        // The "not found" exception raised inside the block also passes through here, so both
        // kinds of failure reach the caller with the same prefix.
        throw Exception(QStringLiteral("Erro ao gravar complnfe. Motivo: %1").arg(MensagemDe(e)));
    }
}

void TCancelaNfEletronica::CancelarNFe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                       const QString& CodCliente, const QString& Justificativa,
                                       const QString& Serie, const QString& NumNF, IStatusEnvioNFe* Janela)
{
    TComplnfeDao complementos(Conexao);
    // A note without an electronic record has nothing to cancel with the authority, so the call
    // ends without an error.
    if (complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("NUMNF")).isEmpty())
        return;
    G::PCarregaParametrosNFe(Conexao, CodEmpresa);
    bool ok = false;
    // Only the success of the conversion matters; the number itself is discarded. Empty or
    // non-numeric text is refused.
    NumNF.trimmed().toLongLong(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Erro ao selecionar a Nota Fiscal.\rA série da nota fiscal deverá ser "
                                       "\"U\"."));
    const QString chave =
        complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("CHAVEACESSO")).trimmed();
    const QString protocolo =
        complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("PROTOCOLO")).trimmed();
    // Both are required: the event identifies the note by its access key and the authorisation by
    // its protocol.
    if (chave.isEmpty() || protocolo.isEmpty())
        throw Exception(QStringLiteral("Chave de acesso ou número do protocolo não encontrado. Chave de acesso: %1, "
                                       "número do protocolo: %2.")
                            .arg(chave, protocolo));
    // One mark is used for both names, so the request and response of the same attempt can be
    // matched in the folder.
    const QString marca = cancelamentoNFeDetalhe::marcaTempo();
    const QString envio = trocaNFe::pastaXml(QStringLiteral("CancAssinada") + marca + QStringLiteral(".xml"));
    const QString resposta = trocaNFe::pastaXml(QStringLiteral("RetCancela") + marca + QStringLiteral(".xml"));
    TRegistroCancelFatur registro;
    registro.SetCodEmpresa(CodEmpresa);
    registro.SetNumNF(NumNF);
    registro.SetSerie(Serie);
    registro.SetChaveAcesso(chave);
    registro.SetDataHoraEvento(
        AjustarDataHoraEvento(Conexao, CodEmpresa, NumNF, Serie, QDateTime::currentDateTime()));
    registro.SetJustificativa(Justificativa);
    // The constructor of TGerarXMLCancelamento rejects "0", so the sequence has to be set before
    // the record is passed on.
    registro.SetnSeqEvento(QStringLiteral("1"));
    registro.SetnProt(protocolo);
    registro.SetArqCancAssinada(envio);
    registro.SetArqRetCancela(resposta);
    registro.SetcOrgao(QString::number(G::FRetornaCodigoUF(G::FRetornaUFEmpresa(Conexao, CodEmpresa))));

    QString mensagem, protocoloSit, dataHora, retornoSit, cStat;
    // The authority is asked for the note's situation before anything is generated. On status 101
    // the call returns normally and no event is sent; other results, including a failed query, go
    // on to the cancellation.
    G::FConsultaNotaSefaz(Conexao, chave, mensagem, G::FNotaEmContingenciaSVC(Conexao, NumNF, CodEmpresa, Serie),
                          CodEmpresa, protocoloSit, dataHora, retornoSit, cStat);
    if (cStat == QLatin1String("101"))
        return;

    TGerarXMLCancelamento cancelamento(Conexao, CodEmpresa, CodCliente, registro, Janela);
    // Returning quietly here would let the billing be undone while the
    // note stays authorised.
    if (!cancelamento.ValidarCadastros())
        throw Exception(QStringLiteral("Operação Cancelada."));
    // The false asks for the SVC flag to be cleared after the XML is generated. The call empties
    // the message first, so text left by the query above does not count as a failure.
    cancelamento.ProcessarCancelamento(false, mensagem);
    if (!mensagem.isEmpty())
        throw Exception(mensagem);
    // ProcessarCancelamento can end without an error while the response file is still missing, so
    // the file is awaited before it is read.
    if (!G::FAguardaArqRetorno(resposta, true, Janela))
        throw Exception(QStringLiteral("Foi aguardado 3 minutos, mas sem retorno do arquivo de cancelamento pela "
                                       "Sefaz, tente novamente dentro de alguns minutos."));
    // The authority has seen the cancellation: its answer is kept whatever
    // follows.
    PIniciaTransacao(Conexao, 1);
    try {
        GravarCancelamento(Conexao, CodEmpresa, envio, resposta, Justificativa, Serie, NumNF);
        PConfirmaTransacao(Conexao, 1);
    } catch (...) {
        // The rollback covers any exception type, and the original one is passed on unchanged.
        PCancelaTransacao(Conexao, 1);
        throw;
    }
    // Judged only after the commit: if the status is not an accepted one, the exception below no
    // longer removes the stored answer.
    G::PVerificaRetornoEvento(Conexao, resposta, mensagem);
    if (!mensagem.isEmpty())
        throw Exception(mensagem);
    // Reached only when the event was accepted, so a refused cancellation is not queued for
    // synchronisation.
    TDadosNFe dados;
    dados.Limpar();
    dados.TipoNFe = tpNFe;
    dados.TipoSincNFe = tsCANCELAMENTO;
    dados.SetCodEmpresa(CodEmpresa);
    dados.SetNumNF(NumNF);
    dados.SetSerie(Serie);
    TClassDisponibilizaNFeWSQVD(Conexao).AdicionaFilaSincronizacao(dados, true);
}

void TClassGerarXmlNfe::PVerificaRetornoEvento(TSQLConnection* Conexao, const QString& Arquivo, QString& Mensagem)
{
    Mensagem.clear();
    TProcessaRetornoEventoXML retorno(Conexao, Arquivo);
    if (retorno.GetcStat() != QLatin1String("135") && retorno.GetcStat() != QLatin1String("155"))
        Mensagem = retorno.GetMensagem();
}

void TClassGerarXmlNfe::PResumoCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, QString& Texto,
                                            const QString& Serie, const QString& NumNF)
{
    PCarregaParametrosNFe(Conexao, CodEmpresa);
    // The stored response is the source of the summary; if the column is blank, a fixed text is
    // returned and no file is written.
    const QString cancelamento =
        TComplnfeDao(Conexao).RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("CANCELXML"));
    if (cancelamento.trimmed().isEmpty()) {
        Texto = QStringLiteral("Houve rejeição no cancelamento");
        return;
    }
    const QString arquivo =
        trocaNFe::pastaXml(QStringLiteral("Cancelamento") + cancelamentoNFeDetalhe::marcaTempo() + QStringLiteral(".xml"));
    // The parser takes a path, not text, so the stored XML is first written to the XML folder. The
    // file stays there afterwards.
    trocaNFe::gravarTexto(arquivo, cancelamento.toUtf8());
    TProcessaRetornoEventoXML r(Conexao, arquivo);
    const QString fim = QStringLiteral("\r\n");
    Texto = QStringLiteral("      Cancelamento da Nota Fiscal Eletrônica") + fim + fim + QStringLiteral("Data: ")
            + TFuncoesUTC::StrUTCParaDataHora(r.GetdhRegEvento()).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + fim
            + QStringLiteral("Protocolo: ") + r.GetnProt() + fim + QStringLiteral("Mensagem: ") + r.GetMensagem() + fim
            + QStringLiteral("Chave NF-e: ") + r.GetchNFe() + fim;
}

void TClassGerarXmlNfe::PGerarArquivoCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  QString& Mensagem, const QString& Pasta, bool PularValidacao,
                                                  const QString& Serie, const QString& NumNF)
{
    Mensagem.clear();
    PCarregaParametrosNFe(Conexao, CodEmpresa);
    TComplnfeDao complementos(Conexao);
    // A note without an approved cancellation produces no file and leaves Mensagem empty, so an
    // empty message alone does not mean that a file exists.
    if (!FCancelamentoHomologado(complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("CANCELXML"))))
        return;
    QString texto = complementos.RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("CANCELASSINADAXML"));
    // Only breaks directly between two tags are removed, as in "</a>\r\n<b>" to "</a><b>"; breaks
    // inside a value stay.
    texto.replace(QStringLiteral(">\r\n<"), QStringLiteral("><"));
    // An empty Pasta selects the branch's XML folder. The clean-up matches that of pastaXml, so
    // that the comparison below is between equal forms.
    QString pasta = Pasta.isEmpty() ? valores().DiretorioXML : Pasta;
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (pasta.endsWith(QLatin1Char('/')))
        pasta.chop(1);
    const QString nome = QStringLiteral("XML_CANCEL_NFE") + NumNF.trimmed() + QStringLiteral(".xml");
    if (!trocaNFe::gravarTexto(pasta + QLatin1Char('/') + nome, texto.toUtf8())) {
        Mensagem = QStringLiteral("Não foi possível gravar o arquivo ") + pasta + QLatin1Char('/') + nome;
        return;
    }
    // Validation runs only for the branch's XML folder, because FValidarXML is given a file name
    // and no folder. pastaXml with an empty name returns "C:/NFe/", and chopped(1) drops the slash
    // for the comparison.
    if (!PularValidacao && pasta == trocaNFe::pastaXml(QString()).chopped(1)) {
        const QString erro = FValidarXML(Conexao, QStringLiteral("PCN"), QStringLiteral("\\") + nome, CodEmpresa);
        if (!erro.isEmpty())
            Mensagem = QStringLiteral("Erro ao validar XML de envio de cancelamento. Motivo: ") + erro;
    }
    FEnviarEmailNFe(Conexao, CodEmpresa, NumNF, Serie, pasta + QLatin1Char('/') + nome, true, false);
}

bool TClassGerarXmlNfe::FNotaEmContingenciaSVC(TSQLConnection* Conexao, const QString& NumNF,
                                               const QString& CodEmpresa, const QString& Serie)
{
    // A forced SVC applies to every note and skips the database; otherwise the note's own stored
    // contingency status decides.
    if (valores().ForcarSVC)
        return true;
    return TComplnfeDao(Conexao).RetornaColuna(CodEmpresa, NumNF, Serie, QStringLiteral("STATUSCONTING"))
               .trimmed()
           == QLatin1String("SVC");
}

bool TCancelaNfEletronica::RestringeCancelamentoNFSe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& CodCliente)
{
    const auto paranfse = TParametrosBO::get(Conexao)->BuscaParanfse(CodEmpresa);
    // The restriction is opt-in: without a parameter record, or with a value other than "S", no
    // municipality is looked up.
    if (!paranfse || paranfse->GetRestringecancnfse().trimmed() != QLatin1String("S"))
        return false;
    TConsultasTrocaNFe consultas(Conexao);
    const QString cliente = consultas.MunicipioCliente(CodCliente);
    const QString filial = consultas.MunicipioFilial(CodEmpresa);
    // Both municipalities must be known and different. If either is missing, the cancellation is
    // not restricted.
    return !cliente.isEmpty() && !filial.isEmpty() && cliente != filial;
}

void TCancelaNfEletronica::CancelarNFSePedido(TSQLConnection* Conexao, const QString& CodEmpresa,
                                              const QString& CodPedido, const QString& TipoPedido)
{
    QList<TNotaNFSePedido> notas;
    for (const TNotaNFSePedido& n : TConsultasTrocaNFe(Conexao).NotasNFSeDoPedido(CodEmpresa, CodPedido, TipoPedido)) {
        // A batch row per RPS: each invoice once.
        bool repetida = false;
        for (const TNotaNFSePedido& m : notas)
            repetida = repetida || (m.NumNF == n.NumNF && m.Serie == n.Serie);
        // Rows without an NFS-e number are left out, since both cancellation calls below need it.
        // The number and series together identify an invoice already collected.
        if (!n.NumeroNFSe.isEmpty() && !repetida)
            notas << n;
    }
    for (const TNotaNFSePedido& n : notas) {
        // A restricted invoice is cancelled only in this system, after the user is told so; the
        // others go through the generator. The choice is made per invoice, so one order can
        // contain both cases.
        if (RestringeCancelamentoNFSe(Conexao, CodEmpresa, n.CodCliente)) {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("O cancelamento de NFS-e para Tomadores localizados em outro município\rdeve ser "
                               "realizado por meio de um processo administrativo no Orgão Competente.\rO "
                               "cancelamento desta NFS-e será realizado apenas neste sistema."));
            Registro<IServicosNFSe>::exigido().CancelarNFSeLocal(Conexao, CodEmpresa, n.NumeroNFSe, n.NumNF, n.Serie);
        } else {
            Registro<IServicosNFSe>::exigido()
                .GeradorNFSe(Conexao, CodEmpresa)
                ->GerarXMLCancelamentoNFSe(n.NumeroNFSe, n.NumNF, n.Serie, QString());
        }
    }
}

void TClassGerarXmlNfe::PEnviaCancelamentoNFe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                              const QString& NumNF, const QString& Serie, const QString& CodCliente,
                                              const QString& Justificativa, QString& Mensagem)
{
    Mensagem.clear();
    try {
        // Number and series are trimmed here because CancelarNFe uses them as search keys. No
        // window is passed.
        TCancelaNfEletronica::CancelarNFe(Conexao, CodEmpresa, CodCliente, Justificativa, Serie.trimmed(),
                                          NumNF.trimmed());
    } catch (const std::exception& e) {
        // An empty Mensagem means that CancelarNFe returned without an exception, which includes
        // its early returns for a note without an electronic record and for status 101.
        Mensagem = MensagemDe(e);
    }
}
