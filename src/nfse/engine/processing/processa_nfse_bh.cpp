/*
 * Applies the city's XML answers to the local records and builds orders and invoices from NFS-e.
 * The batch methods load the answer stored for the batch, save status, protocol and messages in
 * separate transactions, and go on to the NFS-e only when no message came back. Errors of a batch
 * tied to a document stay in its row, while those of an untied batch are also thrown. For
 * documents, NFSeDocumentos reads the list, PGravaPedidoNFSe writes the orders and ties them to
 * the RPS, and PGravaNotaNFSe then finds those orders through the RPS and writes the invoices;
 * these two open no transaction.
 */
#include "nfse/engine/processing/processa_nfse_bh.h"

#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "nfse/engine/common/consultas_nfse.h"
#include "model/pagamentos/titulos/docurecplu_dao.h"
#include "model/fiscal/emissao/listaservicosnfse.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "platform/ini_file.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_numero.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "core/texto/rotinas_texto.h"
#include "nfse/binding/carregar_nfse.h"
#include "core/log/log.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

// Rates as the city and the register write them: four decimals.
bool mesmaAliquotaNFSe(double A, double B)
{
    // Comparing whole ten-thousandths keeps binary rounding from showing as a difference: 2.5 and
    // 2.50004 both give 25000 and match, while 2.5001 gives 25001 and does not.
    return std::llround(A * 10000) == std::llround(B * 10000);
}

double aliquotaDaRespostaNFSe(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double fracao = t.toDouble(&ok);
    return ok ? fracao * 100 : 0;
}

}  // namespace

QString semAcentosNFSe(const QString& Texto) { return FRemoveAcentos(Texto, false); }

// Erro is thrown only when the DAO has no value for the batch; an answer that is present but empty
// is returned and left to the XML loader.
QString TClassProcessaNFSeBH::RetornoArmazenado(int Lote, const QString& Erro) const
{
    const std::optional<QString> retorno = TComplnfseDao(Conexao).RetornoXml(CodEmpresa(), Lote);
    if (!retorno)
        throw Exception(Erro);
    return *retorno;
}

void TClassProcessaNFSeBH::PProcessaRetornoEnvioLoteRPS(int Lote)
{
    const QString retorno =
        RetornoArmazenado(Lote, QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    // Saved in its own transaction before the XML is read, so an answer that fails to load leaves
    // the batch at status 2.
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const auto resposta = nfse::retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(retorno);
    GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    if (mensagens->Count() == 0)
        return;
    const QString erros = ListaErros(*mensagens);
    // MarcaErro keeps its default, so this also moves the batch from status 2 to 3.
    GravaListaErros(Lote, erros, true);
    // The list is already committed at this point, so the exception does not undo it. For a batch
    // tied to a document the method returns normally and the caller has to look at the row to
    // learn of the errors.
    if (!LoteVinculadoDocumento(Lote))
        throw Exception(erros);
}

void TClassProcessaNFSeBH::PProcessaRetornoConsSit(int Lote)
{
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    const auto resposta = nfse::retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(retorno);
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    // Without messages the city's own situation number is stored as the batch status, with no
    // mapping; with messages that number is ignored and the batch goes to 3.
    if (mensagens->Count() == 0)
        AtualizaStatusRPS(Lote, 0, QString(), QString(), resposta->Get_Situacao(), true);
    else
        GravaListaErros(Lote, ListaErros(*mensagens), true);
}

// Handles the answer that may bring the NFS-e at once. Status 2 and the protocol are committed
// first, then two message lists are examined, the general one and the batch's, and the NFS-e are
// stored only when both are empty.
void TClassProcessaNFSeBH::PProcessaRetornoEnvioRPS(int Lote)
{
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const bool vinculado = LoteVinculadoDocumento(Lote);
    const auto resposta = nfse::retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(retorno);
    GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
    QString erros;
    if (resposta->Get_ListaMensagemRetorno()->Count() > 0) {
        erros = ListaErros(*resposta->Get_ListaMensagemRetorno());
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (resposta->Get_ListaMensagemRetornoLote()->Count() > 0) {
        // Appended, so for a tied batch the second write carries both lists: general "A" and batch
        // "B" are stored first as "A", then passed again as "AB". An untied batch with general
        // messages has already left by the exception.
        erros += ListaErros(*resposta->Get_ListaMensagemRetornoLote());
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    // Reached with text only by a batch tied to a document, whose errors are recorded but not
    // thrown; no NFS-e is stored for it.
    if (!erros.trimmed().isEmpty())
        return;
    gravaNFSeDoLote(Lote, *resposta->Get_ListaNfse(), vinculado);
}

void TClassProcessaNFSeBH::PProcessaRetornoConsLote(int Lote)
{
    // Sets up the log used by the GetLog() calls further down, switched by the flag read at
    // construction.
    CriarLog(QStringLiteral("NFe"), LogAtivo() ? QStringLiteral("S") : QStringLiteral("N"));
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar Retorno de Consulta!"));
    const auto resposta = nfse::retProcessamentoNFSE::LoadTRetConsultarLoteRpsRespostaFromXML(retorno);
    const auto gerais = resposta->Get_ListaMensagemRetorno();
    const auto doLote = resposta->Get_ListaMensagemRetornoLote();
    GetLog()->Info(this, QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, MRetorno.ListaMensagemRetorno.Count: %2  "
                                        "MRetorno.ListaMensagemRetornoLote.Count: %3")
                             .arg(Lote)
                             .arg(gerais->Count())
                             .arg(doLote->Count()));
    const bool vinculado = LoteVinculadoDocumento(Lote);
    QString erros;
    if (gerais->Count() > 0) {
        erros = ListaErros(*gerais);
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (doLote->Count() > 0) {
        // Assigned, not appended as in PProcessaRetornoEnvioRPS: when a tied batch has both kinds
        // of message, this second write carries the batch's messages alone.
        erros = ListaErros(*doLote);
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (!erros.trimmed().isEmpty())
        return;
    // The catch only adds the batch number and cause to the log; the bare throw passes on the same
    // exception with its type intact.
    try {
        gravaNFSeDoLote(Lote, *resposta->Get_ListaNfse(), vinculado, QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1"));
    } catch (const std::exception& e) {
        GetLog()->Info(this, QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, Erro:%2").arg(Lote).arg(MensagemDe(e)));
        throw;
    }
}

// Stores one issued NFS-e on its RPS and, when the RPS has an invoice, numbers and queues that
// invoice. It opens no transaction, so the caller's must cover all the writes.
void TClassProcessaNFSeBH::gravaNFSeDoRPS(const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                          const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                                          const QString& Xml)
{
    // The empty arguments leave their columns untouched, and batch 0 means the rows are found by
    // the RPS alone. The declaration is put in front because the stored text has to stand as a
    // document of its own.
    AtualizaDadosLote(NumeroRPS, SerieRPS, TipoRPS, {}, {}, {}, {}, {}, {}, {}, NumeroNFSe, CodigoVerificacao,
                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + Xml, {}, 0);
    QString numNF;
    QString serieNF;
    TLoteNfseDao(Conexao).NotaDoRpsNaoRemovido(CodEmpresa(), NumeroRPS, SerieRPS, TipoRPS, numNF, serieNF);
    // An RPS without invoice keeps its NFS-e: the city issued it; there is
    // only no invoice to number and queue.
    if (numNF.trimmed().isEmpty())
        return;
    TNfsaidcDao(Conexao).GravaNumeroNFSe(CodEmpresa(), numNF, serieNF, NumeroNFSe);
    DisponibilizaSincronizacao(0, CodEmpresa(), serieNF, numNF);
}

void TClassProcessaNFSeBH::fechaListaDoLote(int Lote, const QString& XmlLista, bool LimpaErros)
{
    TComplnfseDao(Conexao).FechaLista(CodEmpresa(), Lote, XmlLista, LimpaErros);
}

// Records the city's answer to a cancellation: finds the RPS, reads the answer, then writes status
// 6, the cancellation XML and the queue entry. A missing RPS or a refusal throws before anything
// is written. The writes join the caller's transaction.
void TClassProcessaNFSeBH::PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                            const QString& ArquivoRetorno, const QString& SerieNF)
{
    const TRPSDaNFSe rps = RPSDaNFSe(
        NumeroNFSe, NumNF, SerieNF, QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!"));
    const auto resposta = nfse::retCancelamentoNFSE::LoadTRetCancelarNfseResposta(ArquivoRetorno);
    const QString xml = resposta->XML();
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    if (mensagens->Count() > 0) {
        QString erros;
        bool cancelada = false;
        // Stops at code E79, which counts as cancelled even though it arrives as a message. With
        // E10, E79 and E12 the loop ends at the second, the text gathered so far is dropped and
        // the cancellation is recorded; with E10 alone the text is thrown.
        for (int i = 0; i < mensagens->Count() && !cancelada; ++i) {
            const auto m = mensagens->Get_Item(i);
            erros += m->Get_Codigo() + QStringLiteral(" - ") + semAcentosNFSe(m->Get_Mensagem()) + QLatin1Char('\r');
            cancelada = m->Get_Codigo() == QLatin1String("E79");
        }
        if (!cancelada)
            throw Exception(erros);
    }
    // Obtained before the writes, since it fails when no service is registered.
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    // Only CANCELXML is filled. The NFS-e's own XML is passed empty, so the one stored at issue
    // stays beside the cancellation.
    AtualizaDadosLote(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {},
                      {}, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml, 0);
    sincronizacao.AdicionaFilaSincronizacao(Conexao, {2, 1, CodEmpresa(), NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

// Writes the batch's stored list to a file and returns its path, or an empty string when there is
// no list. Quantidade comes from the DAO and is used by the caller as its loop limit. The list is
// looked up under CodEmpresa_, but the folder is taken from the parameters of the object's own
// branch.
QString TClassProcessaNFSeBH::CopiaListaGerada(const QString& CodEmpresa_, int Lote, int& Quantidade)
{
    QString lista;
    if (!TComplnfseDao(Conexao).ListaGerada(CodEmpresa_, Lote, lista, Quantidade))
        return {};
    if (lista.trimmed().isEmpty())
        return {};

    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa());
    const QString pasta = parametros && !parametros->GetDiretorioxml().trimmed().isEmpty()
                              ? parametros->GetDiretorioxml().trimmed()
                              : FDiretorioExecutavel();
    // The name depends on the batch alone, such as XML_NFSE_ASSINADO-12.xml for batch 12, so a
    // repeated check overwrites the earlier copy.
    const QString copia =
        QDir(pasta).filePath(QStringLiteral("XML_NFSE_ASSINADO-") + QString::number(Lote) + QStringLiteral(".xml"));
    QFile arquivo(copia);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(copia, arquivo.errorString()));
    // QFile closes, and so flushes, when it goes out of scope at the return; the caller can then
    // load the file by its path.
    arquivo.write(lista.toUtf8());
    return copia;
}

bool TClassProcessaNFSeBH::ConfereAliquotas(const TRNotaList& Notas, int Lote)
{
    bool confere = true;
    for (const TRNota& nota : Notas) {
        // A rate of 0 says nothing to compare, and a code of nine zeros is what the padding in
        // PVerificaAliquotaISS makes of an empty one; neither may reach the service list.
        if (nota.Aliquota == 0 || nota.CodigoAtividade == QLatin1String("000000000"))
            continue;
        FAtualizaAliquotaAtividade(nota.CodigoAtividade, nota.CodigoMunicipio, nota.Aliquota);
        // A mismatch does not end the loop, because the notes after it must still update the
        // service list.
        if (!FAliquotaNotaConfere(nota.NumeroNfse, nota.NumeroRps, Lote, nota.Aliquota))
            confere = false;
    }
    return confere;
}

// Compares the ISS rates of the batch's NFS-e with the local ones. Mensagem stays empty both when
// they agree and when the batch has no list, so the caller cannot tell these two apart. The
// service list may be changed even when a mismatch is reported.
void TClassProcessaNFSeBH::PVerificaAliquotaISS(const QString& CodEmpresa_, int Lote, QString& Mensagem)
{
    Mensagem.clear();
    int quantidade = 0;
    const QString copia = CopiaListaGerada(CodEmpresa_, Lote, quantidade);
    if (copia.isEmpty())
        return;
    const auto raiz = nfse::nfsexsd::LoadListaNfse(copia);
    TRNotaList notas;
    for (int i = 0; i < quantidade; ++i) {
        const auto inf = raiz->Get_Item(i)->Get_Nfse()->Get_InfNfse();
        const auto servico = inf->Get_Servico();
        TRNota nota;
        nota.NumeroNfse = inf->Get_Numero();
        nota.NumeroRps = inf->Get_IdentificacaoRps()->Get_Numero();
        nota.CodigoMunicipio = QString::number(servico->Get_CodigoMunicipio());
        nota.Aliquota = aliquotaDaRespostaNFSe(servico->Get_Valores()->Get_Aliquota());
        // Keeps the last nine characters and fills shorter codes with zeros on the left: "1234"
        // becomes "000001234" and "010500188001" becomes "500188001".
        nota.CodigoAtividade =
            TFuncoes::PreencherZerosEsquerda(servico->Get_CodigoTributacaoMunicipio().trimmed().right(9), 9);
        notas.push_back(nota);
    }
    if (!ConfereAliquotas(notas, Lote))
        Mensagem = QStringLiteral(
            "A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema.");
}

void TClassProcessaNFSeBH::FAtualizaAliquotaAtividade(const QString& CodigoAtividade, const QString& CodigoMunicipio,
                                                      double Aliquota)
{
    TListaservicosnfseDao dao(Conexao);
    // A service without a registered rate counts as 0, so a city rate of 5 is written for it.
    const double atual = dao.Aliquota(CodigoAtividade, CodigoMunicipio).value_or(0);
    if (mesmaAliquotaNFSe(atual, Aliquota))
        return;
    dao.GravaAliquota(CodigoAtividade, CodigoMunicipio, Aliquota);
}

bool TClassProcessaNFSeBH::FAliquotaNotaConfere(const QString& NumeroNfse, const QString& NumeroRps, int Lote,
                                                double Aliquota)
{
    bool confere = true;
    // No rows to compare means the rate agrees. One differing rate is enough to answer false, and
    // the rest are then not compared.
    for (double aliquota : TConsultasNFSe::AliquotasIssDaNFSe(Conexao, CodEmpresa(), Lote, NumeroRps, NumeroNfse)) {
        if (!confere)
            break;
        confere = mesmaAliquotaNFSe(aliquota, Aliquota);
    }
    return confere;
}

namespace {

// Order type and service product shared by the orders and the invoices below. The invoice step
// repeats them for the order it refers to, so both steps must use the same values.
const QString kTipoPedidoNFSeDocumento = QStringLiteral("51");
const QString kServicoNFSeDocumento = QStringLiteral("S00001");

// The installation's setting MunicipioNFSeDocumentos, or for an NFS-e found
// by its RPS MunicipioNFSeConsultaRps (an IBGE code).
QString municipioNFSeDocumentos(bool ConsultaPorRps)
{
    return TIniFile(instalacao::arquivo())
        .ReadString(QStringLiteral("Instalacao"), ConsultaPorRps ? QStringLiteral("MunicipioNFSeConsultaRps")
                                                                 : QStringLiteral("MunicipioNFSeDocumentos"))
        .trimmed();
}

// Expects a point as the decimal mark: "1234.56" is read as it stands, while an empty text or
// "1.234,56" gives 0 without an error.
double valorNFSeDocumento(const QString& Texto) { return Texto.trimmed().toDouble(); }

// "yyyy-mm-dd..." as a date.
QDate dataNFSeDocumento(const QString& Texto)
{
    // The first ten characters leave out the time of day. Text that does not fit the pattern gives
    // a null date, not an exception.
    return QDate::fromString(Texto.left(10), QStringLiteral("yyyy-MM-dd"));
}

// The receivable complements are kept under branch "00".
const QString kEmpresaComplementos = QStringLiteral("00");

// The value of the service of an NFS-e; for one found by its RPS a value
// below 0 counts as 0.
double servicoNFSeDocumento(const TNFSeDocumento& N, bool ConsultaPorRps)
{
    // A value of -10 becomes 0 for an NFS-e found by its RPS and stays -10 for the others.
    const double v = valorNFSeDocumento(N.ValorServicos);
    return ConsultaPorRps && v < 0 ? 0 : v;
}

}  // namespace

// Copies the list's NFS-e into plain records. Amounts stay as text, so that an absent one can
// still be told from zero when the invoice is written. Aliquota and ValorIss are not filled here;
// the steps that follow then use the rate of the service list.
std::vector<TNFSeDocumento> TClassProcessaNFSeBH::NFSeDocumentos(const QString& XmlLista)
{
    std::vector<TNFSeDocumento> notas;
    const auto lista = nfse::nfsexsd::LoadListaNfseFromXML(XmlLista);
    for (int i = 0; i < lista->Count(); ++i) {
        const auto inf = lista->Get_Item(i)->Get_Nfse()->Get_InfNfse();
        const auto rps = inf->Get_IdentificacaoRps();
        const auto servico = inf->Get_Servico();
        const auto valores = servico->Get_Valores();
        TNFSeDocumento n;
        n.NumeroRps = rps->Get_Numero();
        n.SerieRps = rps->Get_Serie();
        n.TipoRps = QString::number(rps->Get_Tipo());
        n.Data = dataNFSeDocumento(inf->Get_DataEmissao());
        n.DataRps = dataNFSeDocumento(inf->Get_DataEmissaoRps());
        n.ValorServicos = valores->Get_ValorServicos();
        n.ValorLiquido = valores->Get_ValorLiquidoNfse();
        n.ValorIr = valores->Get_ValorIr();
        n.ValorPis = valores->Get_ValorPis();
        n.ValorCofins = valores->Get_ValorCofins();
        n.ValorCsll = valores->Get_ValorCsll();
        n.IssRetido = valores->Get_IssRetido();
        n.Discriminacao = servico->Get_Discriminacao();
        n.OutrasInformacoes = inf->Get_OutrasInformacoes();
        notas.push_back(n);
    }
    return notas;
}

// Writes an order with one item and its description for each NFS-e. It must run before
// PGravaNotaNFSe, which looks the order up by the RPS. An RPS that is not found stops the loop
// with the orders before it already written, so the caller's transaction has to undo them.
void TClassProcessaNFSeBH::PGravaPedidoNFSe(const std::vector<TNFSeDocumento>& Notas,
                                            const TGravacaoNFSeDocumento& Opcoes)
{
    const std::shared_ptr<const TParatlm> tlm = TParametrosBO::get()->RetornaParatlm();
    const QString estadoEmpresa = EstadoEmpresa();
    const double aliquotaIss = aliquotaNFSeDocumento(Opcoes.ConsultaPorRps);
    for (const TNFSeDocumento& n : Notas) {
        QString cliente;
        QString tipoDocto;
        QString codDocto;
        QString estadoCliente;
        if (!TConsultasNFSe::ClienteDoRps(Conexao, CodEmpresa(), {n.NumeroRps, n.SerieRps, n.TipoRps}, Opcoes.Lote,
                                          cliente, tipoDocto, codDocto, estadoCliente))
            throw Exception(QStringLiteral("RPS %1 não encontrado no lote.").arg(n.NumeroRps));
        // The receivable's integration codes pass to the order.
        QString tipoIntegracao;
        QString codIntegracao;
        TDocurecpluDao(Conexao).Integracao(kEmpresaComplementos, cliente, tipoDocto, codDocto, tipoIntegracao,
                                           codIntegracao);
        // The customer's state against the branch's decides between the in-state and out-of-state
        // operation; the trims keep padding from making equal states differ. Without sales
        // parameters the operation is empty.
        const QString operacao = !tlm ? QString()
                                 : estadoCliente.trimmed() == estadoEmpresa.trimmed() ? tlm->GetCodopernfservdentroest()
                                                                                      : tlm->GetCodopernfservforaest();
        const QString nop = NaturezaOperacao(operacao);
        const QString pedido =
            TFuncoes::PreencherZerosEsquerda(QString::number(FValorGenerator(Conexao, QStringLiteral("G_CODPEDIDO"), 1)), 8);
        const double valor = servicoNFSeDocumento(n, Opcoes.ConsultaPorRps);
        // The rate carried by the NFS-e wins; the service list's rate, read once before the loop,
        // is the fallback.
        const double aliquotaItem = n.Aliquota.value_or(aliquotaIss);
        const QDateTime agora = QDateTime::currentDateTime();
        TPedidocDaoImpl::TPedidoNFSeDocumento pedidoc;
        pedidoc.CodEmpresa = CodEmpresa();
        pedidoc.TipoPedido = kTipoPedidoNFSeDocumento;
        pedidoc.CodPedido = pedido;
        pedidoc.CodCliente = cliente;
        // The order carries the RPS's date, and an invalid QTime gives midnight in Qt. Billing and
        // delivery take the session's movement date, which need not be today, while the hours come
        // from the clock.
        pedidoc.DataPedido = QDateTime(n.DataRps, QTime());
        pedidoc.CodOper = operacao;
        pedidoc.DataFatura = TSessao::get()->RetornaDataMovimento();
        pedidoc.DataEntrega = TSessao::get()->RetornaDataMovimento();
        pedidoc.HoraEntrega = agora.toString(QStringLiteral("hh:mm"));
        pedidoc.TotalPedido = valor;
        pedidoc.Usuario = sessaoAtual::nomeUsuario();
        pedidoc.Hora = agora.toString(QStringLiteral("hh:mm:ss"));
        pedidoc.TipoIntegracaoVda = tipoIntegracao;
        pedidoc.CodIntegracaoVda = codIntegracao;
        TPedidocDaoImpl(Conexao).InserePedidoNFSeDocumento(pedidoc);
        // The order's item keeps the rate of the service list, not the
        // retention flag.
        TPedidoiDaoImpl(Conexao).InsereItemNFSeDocumento(CodEmpresa(), kTipoPedidoNFSeDocumento, pedido, cliente,
                                                         kServicoNFSeDocumento, aliquotaItem, valor, nop.left(4));
        // For an NFS-e found by its RPS with no service value the description row is still
        // inserted, but with both texts empty. Otherwise it gets the first 50 characters and the
        // full text.
        const bool comDescricao = !Opcoes.ConsultaPorRps || valor > 0;
        TPrdncadDao(Conexao).InsereDescricaoNFSeDocumento(CodEmpresa(), kTipoPedidoNFSeDocumento, pedido,
                                                          kServicoNFSeDocumento,
                                                          comDescricao ? n.Discriminacao.left(50) : QString(),
                                                          comDescricao ? n.Discriminacao : QString());
        // Ties the customer and the order to the RPS's rows of this batch. The empty arguments
        // leave the document and invoice columns as they are until PGravaNotaNFSe fills them.
        AtualizaDadosLote(n.NumeroRps, n.SerieRps, n.TipoRps, cliente, {}, {}, kTipoPedidoNFSeDocumento, pedido, {}, {},
                          {}, {}, {}, {}, Opcoes.Lote);
    }
}

double TClassProcessaNFSeBH::aliquotaNFSeDocumento(bool ConsultaPorRps) const
{
    // The service is fixed, so only the municipality set for the kind of lookup changes the rate.
    // A result that does not convert to a number gives 0.
    return QVariant(TListaservicosnfseDao(Conexao).AliquotaDoServico(QStringLiteral("105"), QStringLiteral("6202300"),
                                                                    municipioNFSeDocumentos(ConsultaPorRps)))
        .toDouble();
}

// Builds in memory a document with one unit of the fixed service at price Valor and has the tax
// engine word the approximate taxes for it.
QString TClassProcessaNFSeBH::tributosAproximadosNFSe(double Valor)
{
    TColecaoDocumentoVariosPedidos colecao(Conexao);
    TVariosPedidosBO documento(colecao, Conexao);
    // The item keeps a pointer to documento, which therefore has to be declared first and live as
    // long as the item does.
    auto item = std::make_shared<documentoImpostos::TItemDocumento>(&documento);
    item->CodProd = kServicoNFSeDocumento;
    item->CodGrade = QStringLiteral("0000");
    item->SetQuantidade(1);
    item->SetPrecoUnit(Valor);
    item->SetDescontoVlr(0);
    classproduto::TClassProdutoDAO::RetornaCodigoNBS(Conexao, kServicoNFSeDocumento, item->CodigoNBS);
    item->CodigoNCM = QStringLiteral("0");
    QString tipo;
    consultasTributarias::FTipoProduto(kServicoNFSeDocumento, Conexao, tipo);
    item->SetTipoProd(tipo);
    item->CodTribut = QStringLiteral("6202300");
    // The tax load is read while the item is still held here; after the std::move below this
    // pointer is empty.
    item->CarregarCargaTributaria(CodEmpresa(), Conexao);
    documento.AdicionarItem(std::move(item));
    QString texto;
    documento.TextoTributosAproximados(texto);
    return texto;
}

// Appends Texto to the invoice's additional data by reading and rewriting it: "A" and "B" give "A
// | B". The invoice header must therefore exist. With Levanta a failure is logged and thrown;
// without it the user sees a message and processing goes on without the text.
void TClassProcessaNFSeBH::PIncrementaDadosAdicionais(const QString& NumNF, const QString& Texto, const QString& Serie,
                                                      bool Levanta)
{
    try {
        TNfsaidcDao notas(Conexao);
        const QString atual = notas.DadosAdicionais(CodEmpresa(), NumNF, Serie);
        notas.GravaDadosAdicionais(CodEmpresa(), NumNF, Serie, atual + QStringLiteral(" | ") + Texto);
    } catch (const std::exception& e) {
        const QString mensagem = QStringLiteral("Erro ao gravar incremento dos dados adicionais: ") + MensagemDe(e);
        if (Levanta) {
            GetLogNFSe()->Erro(this, QStringLiteral("PIncrementaDadosAdicionais. NF:") + NumNF + QLatin1Char(':')
                                         + MensagemDe(e));
            throw Exception(mensagem);
        }
        TMessageUtil::MostrarErro(mensagem);
    }
}

// Writes an invoice for each NFS-e: header, item, additional data, then moves the receivable from
// the duplicate to the invoice and ties the RPS to it. The orders of PGravaPedidoNFSe must exist.
// It opens no transaction, so an exception midway leaves the undoing to the caller.
void TClassProcessaNFSeBH::PGravaNotaNFSe(const std::vector<TNFSeDocumento>& Notas, const TGravacaoNFSeDocumento& Opcoes)
{
    // The invoice of an NFS-e found by its RPS is a step of the consultation,
    // and the consultation's log follows each of its writes.
    const auto passo = [&](const QString& Mensagem) {
        if (Opcoes.ConsultaPorRps)
            GetLogNFSe()->Debug("TClassGeraXMLNFSe", Mensagem);
    };
    passo(QStringLiteral("Inicia PGeraNfSaidQVD."));
    const std::shared_ptr<const TParatlm> tlm = TParametrosBO::get()->RetornaParatlm();
    const double aliquotaIss = aliquotaNFSeDocumento(Opcoes.ConsultaPorRps);
    double aliqPis = 0;
    double aliqCofins = 0;
    QString cstPis;
    QString cstCofins;
    // Read once, since all the invoices bill the same service product.
    TProdutodetalheDao(Conexao).PisCofins(kServicoNFSeDocumento, aliqPis, cstPis, aliqCofins, cstCofins);
    const QString serie = SerieNotaServico();
    for (const TNFSeDocumento& n : Notas) {
        QString pedido;
        QString cliente;
        QString duplicata;
        QString operacao;
        if (!TConsultasNFSe::PedidoDoRps(Conexao, CodEmpresa(), {n.NumeroRps, n.SerieRps, n.TipoRps}, Opcoes.Lote, pedido,
                                         cliente, duplicata, operacao))
            throw Exception(QStringLiteral("Pedido do RPS %1 não encontrado.").arg(n.NumeroRps));
        const QString nop = NaturezaOperacao(operacao);
        // This number serves as the invoice number throughout: header, item, receivable and the
        // RPS's rows.
        const QString numero = ProximoNumeroNF(Conexao);
        const double servicos = servicoNFSeDocumento(n, Opcoes.ConsultaPorRps);
        const double liquido = valorNFSeDocumento(n.ValorLiquido);
        // The city's rate and ISS value, where its answer gives them.
        const double aliquota = n.Aliquota.value_or(aliquotaIss);
        // Always worked out from the rate, while iss prefers the city's amount. For 1000 at 5
        // percent retido is 50; if the city gives 49.99, the ISS is 49.99 and a withheld ISS is
        // still recorded as 50.
        const double retido = servicos * aliquota / 100;
        const double iss = n.ValorIss.value_or(retido);
        // The withheld PIS, COFINS and CSLL of an NFS-e found by its RPS
        // count only with a service value.
        const bool comRetencoes = !Opcoes.ConsultaPorRps || servicos > 0;
        double retencoes = 0;
        QString observacao;
        // The entries hold the addresses of the note's own fields because the loop recognises the
        // income tax by its address; a pointer to a copy would make it count among the other
        // withholdings.
        const std::pair<const QString*, const char*> linhas[] = {{&n.ValorIr, "Valor do IRRF: R$"},
                                                                 {&n.ValorPis, "Valor do PIS: R$"},
                                                                 {&n.ValorCofins, "Valor do COFINS: R$"},
                                                                 {&n.ValorCsll, "Valor do CSLL: R$"}};
        for (const auto& [valor, rotulo] : linhas) {
            const bool ir = valor == &n.ValorIr;
            // The income tax line needs only a text, the other three also need comRetencoes. With
            // 15.00, 6.50, 30.00 and 10.00 all four lines are written, but retencoes is 46.50, as
            // the income tax has its own field in the header.
            if (valor->trimmed().isEmpty() || (!ir && !comRetencoes))
                continue;
            observacao += QString::fromUtf8(rotulo) + QString(*valor).replace(QLatin1Char('.'), QLatin1Char(','))
                          + QLatin1Char('\r');
            if (!ir)
                retencoes += valorNFSeDocumento(*valor);
        }
        // Tests the presence of the text, not its amount, so "0.00" still brings the IRRF rate of
        // the parameters into the header.
        const bool comIr = !n.ValorIr.trimmed().isEmpty();
        TNfsaidcDao::TNotaNFSeDocumento nota;
        nota.CodEmpresa = CodEmpresa();
        nota.NumNF = numero;
        nota.Serie = serie;
        nota.CodPedido = pedido;
        nota.TipoPedido = kTipoPedidoNFSeDocumento;
        nota.DtEmissao = QDateTime(n.Data, QTime());
        nota.CodCliente = cliente;
        nota.CodOper = operacao;
        // The invoice total is the net value, while the ISS base is the gross service value.
        nota.TotalNF = liquido;
        nota.BaseIss = servicos;
        nota.TotalIss = iss;
        nota.AliquotasIss = n.Aliquota ? formatarMascara(QStringLiteral("0.00"), aliquota) : QString::number(aliquotaIss);
        // The withheld amount is recorded only for flag 1; another value leaves it 0 although
        // TotalIss is filled.
        nota.ValorIssRetido = n.IssRetido == 1 ? retido : 0;
        nota.Irrf = comIr ? valorNFSeDocumento(n.ValorIr) : 0;
        nota.AliqIrrf = comIr && tlm ? tlm->GetAliqirrf() : 0;
        nota.VlrRetPisCofins = retencoes;
        nota.Observacao = observacao;
        nota.DadosAdic = n.OutrasInformacoes;
        nota.Nop = nop;
        TNfsaidcDao(Conexao).InsereNotaNFSeDocumento(nota);
        passo(QStringLiteral("Inicia PGeraNfSaidIQVD."));
        TNfsaidiDao::TItemNFSeDocumento item;
        item.CodEmpresa = CodEmpresa();
        item.NumNF = numero;
        item.Serie = serie;
        item.CodProd = kServicoNFSeDocumento;
        item.Valor = servicos;
        item.AliqIss = aliquota;
        item.ValorIss = iss;
        item.CodPedido = pedido;
        item.TipoPedido = kTipoPedidoNFSeDocumento;
        item.Cfop = nop.left(4);
        item.AliqPis = aliqPis;
        item.CstPis = cstPis;
        item.AliqCofins = aliqCofins;
        item.CstCofins = cstCofins;
        // These come from the product's own rates and are separate from the withheld amounts in
        // the header: 1000 at 0.65 percent gives 6.5.
        item.VlrPis = servicos * aliqPis / 100;
        item.VlrCofins = servicos * aliqCofins / 100;
        TNfsaidiDao(Conexao).InsereItemNFSeDocumento(item);
        // Needs the header inserted above. A failure stops the whole run for an NFS-e found by its
        // RPS; otherwise it is only shown.
        PIncrementaDadosAdicionais(numero, tributosAproximadosNFSe(servicos), serie, Opcoes.ConsultaPorRps);
        passo(QStringLiteral("Finalizado PGeraNfSaidIQVD. NF:") + numero);
        passo(QStringLiteral("Inicia PAtualizaDocuRecQVD. NF:") + numero);
        // The duplicate's receivable becomes the invoice's.
        TDocurecDao(Conexao).PassaDuplicataParaNota(CodEmpresa(), cliente, duplicata, numero,
                                                    kTipoPedidoNFSeDocumento + pedido, QDateTime(n.Data, QTime()),
                                                    liquido);
        passo(QStringLiteral("Finaliza PAtualizaDocuRecQVD. NF:") + numero);
        passo(QStringLiteral("Inicializa PAtualizaMoviRecQVD. NF:") + numero);
        // The movements follow the receivable with the same net value, dated by the movement date;
        // the clock's time goes along as twelve digits.
        TMovirecDao(Conexao).PassaDuplicataParaNota(
            CodEmpresa(), cliente, duplicata, numero, TSessao::get()->RetornaDataMovimento(),
            QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss")), liquido);
        passo(QStringLiteral("Finaliza PAtualizaMoviRecQVD. NF:") + numero);
        // And so do its complements, kept under branch "00".
        for (const char* tabela : {"DOCURECPLU", "DOCUPAGPLU"}) {
            // Only the name written to the log depends on the table; the same DAO call serves
            // both.
            const QString rotina = tabela == QLatin1String("DOCURECPLU") ? QStringLiteral("PAtualizaDocuRecPLUQVD")
                                                                          : QStringLiteral("PAtualizaDocuPagPLUQVD");
            passo(QStringLiteral("Inicia ") + rotina + QStringLiteral(". NF:") + numero);
            TDocurecpluDao(Conexao).PassaDuplicataParaNota(QLatin1String(tabela), kEmpresaComplementos, cliente,
                                                           duplicata, numero);
            passo(QStringLiteral("Finaliza ") + rotina + QStringLiteral(". NF:") + numero);
        }
        // Comes after the receivables, so the rows name the invoice as their document, type "NF",
        // once it has taken the duplicate's place. The order columns are passed empty and keep
        // what PGravaPedidoNFSe wrote.
        AtualizaDadosLote(n.NumeroRps, n.SerieRps, n.TipoRps, cliente, QStringLiteral("NF"), numero, {}, {}, numero,
                          serie, {}, {}, {}, {}, Opcoes.Lote);
        // The header's discount spread over the item.
        passo(QStringLiteral("Inicializa PTotalRateioNfSaidIQVD. NF:") + numero);
        // Has to follow the item's insertion, as there would otherwise be no row to spread the
        // discount over.
        TNfsaidiDao(Conexao).RateiaDesconto(CodEmpresa(), numero, serie);
        passo(QStringLiteral("Finaliza PTotalRateioNfSaidIQVD. NF:") + numero);
    }
    passo(QStringLiteral("Finalizado PGeraNfSaidQVD."));
}
