/*
 * Processes the city's answers about service-invoice batches and turns issued NFS-e into orders
 * and invoices. The answer handlers read the XML stored in COMPLNFSE, record status, protocol and
 * errors through the base class, and store the issued notes when no error text came. A separate
 * check compares the ISS rates of the issued notes with the service list and the invoice items.
 * For notes that start from a receivable, the order must be written first, because the invoice
 * step finds it through the batch row. That step then moves the receivable from the duplicate to
 * the new invoice.
 */
#include "nfse/engine/processa_nfse_bh.h"

#include "access/sessao.h"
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
#include "core/interface/message_util.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "rotinas/consultas_tributarias.h"
#include "core/texto/rotinas_texto.h"
#include "nfse/binding/carregar_nfse.h"
#include "core/log/log.h"
#include "nfse/engine/funcoes_nfse.h"
#include "nfse/engine/log_nfse.h"
#include "nfse/engine/sincronizacao_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

// Rates as the city and the register write them: four decimals.
bool mesmaAliquotaNFSe(double A, double B)
{
    // Rounding to whole ten-thousandths keeps floating-point noise from counting as a difference:
    // 2.5 and 2.50004 both give 25000 and are equal, while 2.5001 gives 25001 and differs.
    return std::llround(A * 10000) == std::llround(B * 10000);
}

// The answer carries the rate as a fraction and the tables hold a percentage, so "0.025" becomes
// 2.5. Blank text, or text that is no number with a decimal point such as "0,025", gives 0, which
// ConfereAliquotas passes over.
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

// Reads the answer stored for the batch. Erro is raised only when the batch has no row; a row
// whose answer was cleared by fechaListaDoLote is still found, and its content goes to the caller
// as it is.
QString TClassProcessaNFSeBH::RetornoArmazenado(int Lote, const QString& Erro) const
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        throw Exception(Erro);
    const QString retorno = q.FieldByName(QStringLiteral("RETORNOXML")).AsString();
    q.Close();
    return retorno;
}

// Handles the answer to the sending of a batch: status 2, then the protocol, then the errors if
// there are some. Each write commits on its own, so what was stored before a later failure stays.
void TClassProcessaNFSeBH::PProcessaRetornoEnvioLoteRPS(int Lote)
{
    const QString retorno =
        RetornoArmazenado(Lote, QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    // Done before the XML is read, so the batch is at status 2 even when the answer can't be
    // parsed.
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const auto resposta = nfse::retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(retorno);
    // The protocol is stored before the messages are looked at, and so also for an answer that
    // carries errors.
    GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    if (mensagens->Count() == 0)
        return;
    const QString erros = ListaErros(*mensagens);
    GravaListaErros(Lote, erros, true);
    // For a batch tied to a document the stored list is enough and the method returns normally.
    // Without a document the errors are also raised, after they were saved.
    if (!LoteVinculadoDocumento(Lote))
        throw Exception(erros);
}

// Handles the answer about the situation of a batch. Either the situation or the error list is
// written, not both: with messages present, Get_Situacao is not used. Unlike the other handlers,
// this one doesn't raise the city's errors.
void TClassProcessaNFSeBH::PProcessaRetornoConsSit(int Lote)
{
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    const auto resposta = nfse::retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(retorno);
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    // The city's situation goes into STATUS without translation, so the column shares its values
    // with the city's answer as well as with the statuses 6 and 7 set locally.
    if (mensagens->Count() == 0)
        AtualizaStatusRPS(Lote, 0, QString(), QString(), resposta->Get_Situacao(), true);
    else
        GravaListaErros(Lote, ListaErros(*mensagens), true);
}

// Handles an answer that already brings the generated notes. Status and protocol are recorded
// first, then the two message lists, and the notes are stored only when no error text was
// gathered.
void TClassProcessaNFSeBH::PProcessaRetornoEnvioRPS(int Lote)
{
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const bool vinculado = LoteVinculadoDocumento(Lote);
    const auto resposta = nfse::retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(retorno);
    GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
    QString erros;
    if (resposta->Get_ListaMensagemRetorno()->Count() > 0) {
        // This list is saved at once because the throw below may end the method before the second
        // list is reached.
        erros = ListaErros(*resposta->Get_ListaMensagemRetorno());
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (resposta->Get_ListaMensagemRetornoLote()->Count() > 0) {
        // The batch's messages are added to the general ones. GravaListaErros replaces what is
        // stored, so it has to receive the joined text or the first list would be lost.
        erros += ListaErros(*resposta->Get_ListaMensagemRetornoLote());
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    // Reached with errors only when the batch is tied to a document. They are stored by now, and
    // no note is recorded from such an answer.
    if (!erros.trimmed().isEmpty())
        return;
    gravaNFSeDoLote(Lote, *resposta->Get_ListaNfse(), vinculado);
}

// Handles the answer to the consultation of a batch. It follows the same path as
// PProcessaRetornoEnvioRPS, but writes no protocol or status before the messages, and it logs its
// progress.
void TClassProcessaNFSeBH::PProcessaRetornoConsLote(int Lote)
{
    // The log is set up before the first GetLog call below, with the flag that the base class read
    // at construction.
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
        // Here the batch's messages take the place of the general ones, in the variable and in the
        // stored list, when both lists have entries.
        erros = ListaErros(*doLote);
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (!erros.trimmed().isEmpty())
        return;
    // The error is only logged here. The bare throw passes on the same exception, with its type
    // and text unchanged.
    try {
        gravaNFSeDoLote(Lote, *resposta->Get_ListaNfse(), vinculado);
    } catch (const std::exception& e) {
        GetLog()->Info(this, QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, Erro:%2").arg(Lote).arg(MensagemDe(e)));
        throw;
    }
}

// Records an issued NFS-e on its RPS, then on the invoice when the RPS has one, and queues that
// invoice. It opens no transaction, so the caller decides whether these writes stand or fall
// together.
void TClassProcessaNFSeBH::gravaNFSeDoRPS(const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                          const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                                          const QString& Xml)
{
    // Xml must come without an XML declaration, because one is put before it here. The empty
    // arguments leave their columns alone, and the final 0 finds the RPS in whichever batch holds
    // it. Rows with status 7 are not touched.
    AtualizaDadosLote(NumeroRPS, SerieRPS, TipoRPS, {}, {}, {}, {}, {}, {}, {}, NumeroNFSe, CodigoVerificacao,
                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + Xml, {}, 0);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                              ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    // Without a row both values stay empty, which the test below treats like an RPS that has no
    // invoice.
    const QString numNF = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMNF")).AsString();
    const QString serieNF = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SERIENF")).AsString();
    q.Close();
    // An RPS without invoice keeps its NFS-e: the city issued it; there is
    // only no invoice to number and queue.
    if (numNF.trimmed().isEmpty())
        return;
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = :PNUMERONFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF "
                              "= :PNUMNF AND SERIE = :PSERIE");
    u.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    u.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numNF);
    u.ParamByName(QStringLiteral("PSERIE")).SetAsString(serieNF);
    u.ExecSQL();
    // Type 0 is used for an issued note, where the cancellations queue type 1. It is queued after
    // the update, so the invoice already carries its NFS-e number.
    DisponibilizaSincronizacao(0, CodEmpresa(), serieNF, numNF);
}

// Closes a batch whose notes are stored: the list is kept and the processed answer is set to NULL.
// Running a handler again for this batch would find the row but no longer the answer.
void TClassProcessaNFSeBH::fechaListaDoLote(int Lote, const QString& XmlLista, bool LimpaErros)
{
    TSQLQuery q(Conexao);
    // LimpaErros adds one more assignment between SET and WHERE. Without it an earlier error list
    // stays beside the generated notes.
    q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA, RETORNOXML = NULL")
            << (LimpaErros ? QStringLiteral(", LISTAERROS = NULL") : QString())
            << QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PNFSEGERADA")).SetAsMemo(XmlLista);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

// Handles the answer to a cancellation, read from the file given. The RPS is looked up first, so
// an unknown note is reported before the file is opened. Nothing is written until the answer
// counts as a cancellation.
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
        // Code E79 makes the note count as cancelled, whatever messages came before it, and ends
        // the loop. E10 followed by E79 therefore goes on as a success, while E10 alone raises
        // "E10 - " and its message.
        for (int i = 0; i < mensagens->Count() && !cancelada; ++i) {
            const auto m = mensagens->Get_Item(i);
            erros += m->Get_Codigo() + QStringLiteral(" - ") + semAcentosNFSe(m->Get_Mensagem()) + QLatin1Char('\r');
            cancelada = m->Get_Codigo() == QLatin1String("E79");
        }
        if (!cancelada)
            throw Exception(erros);
    }
    // Taken before the two updates, so that a missing service stops the method while the record is
    // still unchanged.
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    // The status is written in the caller's transaction. Status 6 doesn't hide the row from the
    // next call, which leaves out only status 7.
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    // Only the XML of the cancellation is passed, so the NFS-e number, its verification code and
    // the XML of the issued note stay on the row.
    AtualizaDadosLote(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {},
                      {}, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml, 0);
    sincronizacao.AdicionaFilaSincronizacao({2, 1, CodEmpresa(), NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

// Writes the batch's list of notes to a file and returns its path, for a loader that reads from a
// file. An empty result means there is no row or no list. Quantidade is set only when the row
// exists, so the caller must give it a starting value.
QString TClassProcessaNFSeBH::CopiaListaGerada(const QString& CodEmpresa_, int Lote, int& Quantidade)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NFSEGERADA, QUANTIDADERPS FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa_);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        return {};
    const QString lista = q.FieldByName(QStringLiteral("NFSEGERADA")).AsString();
    Quantidade = q.FieldByName(QStringLiteral("QUANTIDADERPS")).AsInteger();
    q.Close();
    if (lista.trimmed().isEmpty())
        return {};

    // The configured XML folder is used when it is filled, otherwise the folder of the executable.
    // The folder must exist, since it isn't created here.
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa());
    const QString pasta = parametros && !parametros->GetDiretorioxml().trimmed().isEmpty()
                              ? parametros->GetDiretorioxml().trimmed()
                              : FDiretorioExecutavel();
    // The name depends on the batch alone: batch 15 gives XML_NFSE_ASSINADO-15.xml. A second run
    // replaces the file, because it is opened with Truncate.
    const QString copia =
        QDir(pasta).filePath(QStringLiteral("XML_NFSE_ASSINADO-") + QString::number(Lote) + QStringLiteral(".xml"));
    QFile arquivo(copia);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(copia, arquivo.errorString()));
    // The destructor of QFile flushes and closes the file on return, before the caller loads it.
    arquivo.write(lista.toUtf8());
    return copia;
}

// Brings the service list up to date and checks the invoice items, note by note. The result
// depends on the items alone. There is no early exit after a mismatch, since the rates of the
// remaining notes must still reach the service list.
bool TClassProcessaNFSeBH::ConfereAliquotas(const TRNotaList& Notas, int Lote)
{
    bool confere = true;
    for (const TRNota& nota : Notas) {
        // A rate of 0 stands for one that was blank or unreadable, and nine zeros for a blank
        // activity code after padding. Neither may overwrite a rate in the service list.
        if (nota.Aliquota == 0 || nota.CodigoAtividade == QLatin1String("000000000"))
            continue;
        FAtualizaAliquotaAtividade(nota.CodigoAtividade, nota.CodigoMunicipio, nota.Aliquota);
        if (!FAliquotaNotaConfere(nota.NumeroNfse, nota.NumeroRps, Lote, nota.Aliquota))
            confere = false;
    }
    return confere;
}

// Compares the rates of the issued notes with those in the system. Mensagem is the result: it is
// cleared first and stays empty when the rates agree or the batch has no list yet.
void TClassProcessaNFSeBH::PVerificaAliquotaISS(const QString& CodEmpresa_, int Lote, QString& Mensagem)
{
    Mensagem.clear();
    int quantidade = 0;
    const QString copia = CopiaListaGerada(CodEmpresa_, Lote, quantidade);
    if (copia.isEmpty())
        return;
    const auto raiz = nfse::nfsexsd::LoadListaNfse(copia);
    TRNotaList notas;
    // The count comes from QUANTIDADERPS of the batch row and not from the list, so the list must
    // hold at least that many notes.
    for (int i = 0; i < quantidade; ++i) {
        const auto inf = raiz->Get_Item(i)->Get_Nfse()->Get_InfNfse();
        const auto servico = inf->Get_Servico();
        TRNota nota;
        nota.NumeroNfse = inf->Get_Numero();
        nota.NumeroRps = inf->Get_IdentificacaoRps()->Get_Numero();
        nota.CodigoMunicipio = QString::number(servico->Get_CodigoMunicipio());
        nota.Aliquota = aliquotaDaRespostaNFSe(servico->Get_Valores()->Get_Aliquota());
        // The register uses nine digits. A longer code keeps its end, "1234567890123" giving
        // "567890123"; a shorter one is padded, "6202300" giving "006202300". A blank one becomes
        // nine zeros, which ConfereAliquotas skips.
        nota.CodigoAtividade =
            TFuncoes::PreencherZerosEsquerda(servico->Get_CodigoTributacaoMunicipio().trimmed().right(9), 9);
        notas.push_back(nota);
    }
    if (!ConfereAliquotas(notas, Lote))
        Mensagem = QStringLiteral(
            "A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema.");
}

// Sets the rate of an activity in a city to the one on the note. It updates and never inserts: for
// a pair missing from the list, the current rate counts as 0 and the update matches no row.
void TClassProcessaNFSeBH::FAtualizaAliquotaAtividade(const QString& CodigoAtividade, const QString& CodigoMunicipio,
                                                      double Aliquota)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT ALIQUOTAISS FROM LISTASERVICOSNFSE WHERE CODIGOATIVIDADE = :PCODIGOATIVIDADE "
                              "AND CODMUNICIPIO = :PCODMUNICIPIO");
    q.ParamByName(QStringLiteral("PCODIGOATIVIDADE")).SetAsString(CodigoAtividade);
    q.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodigoMunicipio);
    q.Open();
    const double atual = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ALIQUOTAISS")).AsFloat();
    q.Close();
    // Rates equal to four decimals cause no write.
    if (mesmaAliquotaNFSe(atual, Aliquota))
        return;
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE LISTASERVICOSNFSE SET ALIQUOTAISS = :PALIQUOTA WHERE CODIGOATIVIDADE = "
                              ":PCODIGOATIVIDADE AND CODMUNICIPIO = :PCODMUNICIPIO");
    u.ParamByName(QStringLiteral("PALIQUOTA")).SetAsFloat(Aliquota);
    u.ParamByName(QStringLiteral("PCODIGOATIVIDADE")).SetAsString(CodigoAtividade);
    u.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodigoMunicipio);
    u.ExecSQL();
}

// Compares the rate with each item of the invoice tied to the RPS; a single different item is
// enough for false. With no items, as for an RPS that has no invoice, the result is true, because
// there is nothing to contradict the rate.
bool TClassProcessaNFSeBH::FAliquotaNotaConfere(const QString& NumeroNfse, const QString& NumeroRps, int Lote,
                                                double Aliquota)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT I.ALIQISS FROM LOTENFSE L JOIN NFSAIDI I ON I.CODEMPRESA = L.CODEMPRESA AND "
                              "I.NUMNF = L.NUMNF AND I.SERIE = L.SERIENF WHERE L.CODEMPRESA = :PCODEMPRESA AND "
                              "L.LOTE = :PLOTE AND L.NUMERORPS = :PNUMERORPS AND L.NUMERONFSE = :PNUMERONFSE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRps);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNfse);
    q.Open();
    bool confere = true;
    for (; confere && !q.Eof(); q.Next())
        confere = mesmaAliquotaNFSe(q.FieldByName(QStringLiteral("ALIQISS")).AsFloat(), Aliquota);
    q.Close();
    return confere;
}

namespace {

// Type of the orders created from these notes. PGravaPedidoNFSe stores it in the order and in the
// batch row, and PGravaNotaNFSe writes it into the invoice and puts it before the order number in
// NUMDOCORIG, so all of them must use this one value.
const QString kTipoPedidoNFSeDocumento = QStringLiteral("51");
// Product code used for the single item of each order and invoice. Its PIS and COFINS settings are
// read from PRODUTODETALHE.
const QString kServicoNFSeDocumento = QStringLiteral("S00001");

// The installation's setting MunicipioNFSeDocumentos, or for an NFS-e found
// by its RPS MunicipioNFSeConsultaRps (an IBGE code).
QString municipioNFSeDocumentos(bool ConsultaPorRps)
{
    // The file is read at each call and nothing is kept, so the next call sees a changed setting.
    return TIniFile(instalacao::arquivo())
        .ReadString(QStringLiteral("Instalacao"), ConsultaPorRps ? QStringLiteral("MunicipioNFSeConsultaRps")
                                                                 : QStringLiteral("MunicipioNFSeDocumentos"))
        .trimmed();
}

// Expects a decimal point: "1500.50" gives 1500.5. Blank text and text such as "1.500,50" give 0
// without an error.
double valorNFSeDocumento(const QString& Texto) { return Texto.trimmed().toDouble(); }

// "yyyy-mm-dd..." as a date.
QDate dataNFSeDocumento(const QString& Texto)
{
    // Cutting to ten characters drops a time that may follow the date, which would make the format
    // fail. Text in another form gives an invalid date, not an exception.
    return QDate::fromString(Texto.left(10), QStringLiteral("yyyy-MM-dd"));
}

QVariant consultaNFSeDocumento(TSQLConnection* Conexao, const QString& Sql,
                               const QList<QPair<QString, QString>>& Parametros, const QString& Campo)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Parametros)
        q.ParamByName(nome).SetAsString(valor);
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : QVariant(q.FieldByName(Campo).AsString());
    q.Close();
    return v;
}

// Opens the batch row of the RPS (not removed; of the batch, when not 0),
// read by the select given over LOTENFSE L; Erro (with the RPS number) when
// there is none.
void abreLinhaRPSDocumento(TSQLQuery& Q, const QString& Selecao, const QString& CodEmpresa, const TNFSeDocumento& N,
                           int Lote, const QString& Erro)
{
    // Selecao must have no WHERE of its own, because the conditions are added after it. Inner
    // joins in it also decide the result: an RPS whose joined client or order is missing raises
    // Erro as well. On success the query stays open on the first row, and the caller closes it.
    Q.SQL() << Selecao
            << QStringLiteral(" WHERE L.CODEMPRESA = :PCODEMPRESA AND L.NUMERORPS = :PNUMERORPS AND L.SERIERPS = "
                              ":PSERIERPS AND L.TIPORPS = :PTIPORPS AND L.STATUS <> 7");
    if (Lote != 0)
        Q.SQL() << QStringLiteral(" AND L.LOTE = :PLOTE");
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(N.NumeroRps);
    Q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(N.SerieRps);
    Q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(N.TipoRps);
    if (Lote != 0)
        Q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    Q.Open();
    if (Q.IsEmpty())
        throw Exception(Erro.arg(N.NumeroRps));
}

// The receivable complements are kept under branch "00".
const QString kEmpresaComplementos = QStringLiteral("00");

// The value of the service of an NFS-e; for one found by its RPS a value
// below 0 counts as 0.
double servicoNFSeDocumento(const TNFSeDocumento& N, bool ConsultaPorRps)
{
    // A value of -50 becomes 0 for a note found by its RPS and stays -50 for the others. The order
    // and the invoice both take the value from here, so their amounts agree.
    const double v = valorNFSeDocumento(N.ValorServicos);
    return ConsultaPorRps && v < 0 ? 0 : v;
}

}  // namespace

// Turns the city's list into plain records for the two writing methods and touches no table.
// Aliquota and ValorIss are not filled here, so for these notes both methods use the rate of the
// service list.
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
        // The amounts stay text on purpose of meaning: blank says the city gave no value, which
        // PGravaNotaNFSe tells apart from "0.00".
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

// Creates an order with one item and one description for each note, and writes its number into the
// batch row. It must run before PGravaNotaNFSe, which joins that order. It opens no transaction,
// so when a later note fails, the orders of earlier ones are undone only if the caller rolls back.
void TClassProcessaNFSeBH::PGravaPedidoNFSe(const std::vector<TNFSeDocumento>& Notas,
                                            const TGravacaoNFSeDocumento& Opcoes)
{
    // May be null. The operation is then empty in the order.
    const std::shared_ptr<const TParatlm> tlm = TParametrosBO::get()->RetornaParatlm();
    const QString estadoEmpresa = EstadoEmpresa();
    const double aliquotaIss = aliquotaNFSeDocumento(Opcoes.ConsultaPorRps);
    for (const TNFSeDocumento& n : Notas) {
        TSQLQuery l(Conexao);
        // The inner join brings the client's state, and a batch row without a known client counts
        // as not found.
        abreLinhaRPSDocumento(l,
                              QStringLiteral("SELECT L.CODCLIENTE, L.TIPODOCTO, L.CODDOCTO, C.ESTADO FROM LOTENFSE L "
                                             "JOIN CLIENTE C ON C.CODCLIENTE = L.CODCLIENTE"),
                              CodEmpresa(), n, Opcoes.Lote, QStringLiteral("RPS %1 não encontrado no lote."));
        const QString cliente = l.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
        const QString tipoDocto = l.FieldByName(QStringLiteral("TIPODOCTO")).AsString();
        const QString codDocto = l.FieldByName(QStringLiteral("CODDOCTO")).AsString();
        const QString estadoCliente = l.FieldByName(QStringLiteral("ESTADO")).AsString();
        l.Close();
        // The receivable's integration codes pass to the order.
        QString tipoIntegracao;
        QString codIntegracao;
        {
            TSQLQuery p(Conexao);
            p.SQL() << QStringLiteral("SELECT TIPOINTEGRACAO, CODINTEGRACAO FROM DOCURECPLU WHERE CODEMPRESA = "
                                      ":PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = :PTIPODOCTO AND "
                                      "CODDOCTO = :PCODDOCTO");
            p.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(kEmpresaComplementos);
            p.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
            p.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(tipoDocto);
            p.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(codDocto);
            p.Open();
            // Without a complement row both codes stay empty and the order is still created.
            if (!p.IsEmpty()) {
                tipoIntegracao = p.FieldByName(QStringLiteral("TIPOINTEGRACAO")).AsString();
                codIntegracao = p.FieldByName(QStringLiteral("CODINTEGRACAO")).AsString();
            }
            p.Close();
        }
        // A client in the branch's own state gets the in-state operation, others the out-of-state
        // one. Both states are trimmed so that padding doesn't turn equal states into different
        // ones.
        const QString operacao = !tlm ? QString()
                                 : estadoCliente.trimmed() == estadoEmpresa.trimmed() ? tlm->GetCodopernfservdentroest()
                                                                                      : tlm->GetCodopernfservforaest();
        const QString nop = NaturezaOperacao(operacao);
        // A new number from the generator for each note, padded to eight digits: 42 becomes
        // "00000042". It links the header, item, description and batch row written below.
        const QString pedido =
            TFuncoes::PreencherZerosEsquerda(QString::number(FValorGenerator(Conexao, QStringLiteral("G_CODPEDIDO"), 1)), 8);
        const double valor = servicoNFSeDocumento(n, Opcoes.ConsultaPorRps);
        // The rate given on the note goes before the one of the service list, which was read once
        // for the whole run.
        const double aliquotaItem = n.Aliquota.value_or(aliquotaIss);
        const QDateTime agora = QDateTime::currentDateTime();
        TSQLQuery c(Conexao);
        c.SQL() << QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                  "FATURADO, CODOPER, DATAFATURA, DATAENTREGA, HORAENTREGA, TIPOFRETE, TOTALPEDIDO, "
                                  "USUARIO, HORA, TIPOINTEGRACAOVDA, CODINTEGRACAOVDA) VALUES (:PCODEMPRESA, "
                                  ":PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE, :PDATAPEDIDO, 'S', :PCODOPER, :PDATAFATURA, "
                                  ":PDATAENTREGA, :PHORAENTREGA, '1', :PTOTALPEDIDO, :PUSUARIO, :PHORA, "
                                  ":PTIPOINTEGRACAOVDA, :PCODINTEGRACAOVDA)");
        c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        c.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(kTipoPedidoNFSeDocumento);
        c.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(pedido);
        c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
        // The order takes the date of the RPS; an invalid QTime with a valid date gives midnight.
        // The invoice and delivery dates below come from the session's movement date, and the two
        // times from the machine's clock.
        c.ParamByName(QStringLiteral("PDATAPEDIDO")).SetAsDateTime(QDateTime(n.DataRps, QTime()));
        c.ParamByName(QStringLiteral("PCODOPER")).SetAsString(operacao);
        c.ParamByName(QStringLiteral("PDATAFATURA")).SetAsDateTime(TSessao::get()->RetornaDataMovimento());
        c.ParamByName(QStringLiteral("PDATAENTREGA")).SetAsDateTime(TSessao::get()->RetornaDataMovimento());
        c.ParamByName(QStringLiteral("PHORAENTREGA")).SetAsString(agora.toString(QStringLiteral("hh:mm")));
        c.ParamByName(QStringLiteral("PTOTALPEDIDO")).SetAsFloat(valor);
        c.ParamByName(QStringLiteral("PUSUARIO")).SetAsString(sessaoAtual::nomeUsuario());
        c.ParamByName(QStringLiteral("PHORA")).SetAsString(agora.toString(QStringLiteral("hh:mm:ss")));
        c.ParamByName(QStringLiteral("PTIPOINTEGRACAOVDA")).SetAsString(tipoIntegracao);
        c.ParamByName(QStringLiteral("PCODINTEGRACAOVDA")).SetAsString(codIntegracao);
        c.ExecSQL();
        TSQLQuery i(Conexao);
        // The quantity is fixed at 1, so unit price, item total and apportioned total are the same
        // amount and share the parameter PVALOR.
        i.SQL() << QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "ALIQISS, QUANTIDADE, PRECOUNIT, QTDEUNIDPADRAO, CFOP, TOTALITEM, TOTALRATEADO) VALUES "
                                  "(:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE, :PCODPROD, '0000', :PALIQISS, 1, "
                                  ":PVALOR, 1, :PCFOP, :PVALOR, :PVALOR)");
        i.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        i.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(kTipoPedidoNFSeDocumento);
        i.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(pedido);
        i.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
        i.ParamByName(QStringLiteral("PCODPROD")).SetAsString(kServicoNFSeDocumento);
        // The order's item keeps the rate of the service list, not the
        // retention flag.
        i.ParamByName(QStringLiteral("PALIQISS")).SetAsFloat(aliquotaItem);
        i.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(valor);
        // The CFOP is the first four characters of the nature: "593301" would give "5933". An
        // empty nature gives an empty CFOP.
        i.ParamByName(QStringLiteral("PCFOP")).SetAsString(nop.left(4));
        i.ExecSQL();
        // For a note found by its RPS with a service value of 0, the description row is still
        // inserted, but with both texts empty.
        const bool comDescricao = !Opcoes.ConsultaPorRps || valor > 0;
        TSQLQuery d(Conexao);
        d.SQL() << QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1, DESCLIVRE) "
                                  "VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODPROD, :PLINHA1, :PDESCLIVRE)");
        d.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        d.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(kTipoPedidoNFSeDocumento);
        d.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(pedido);
        d.ParamByName(QStringLiteral("PCODPROD")).SetAsString(kServicoNFSeDocumento);
        // LINHA1 takes the first 50 characters, and DESCLIVRE the whole text, so nothing of a long
        // description is lost.
        d.ParamByName(QStringLiteral("PLINHA1")).SetAsString(comDescricao ? n.Discriminacao.left(50) : QString());
        d.ParamByName(QStringLiteral("PDESCLIVRE")).SetAsMemo(comDescricao ? n.Discriminacao : QString());
        d.ExecSQL();
        // Puts the order into the batch row, where PGravaNotaNFSe looks for it. The document type
        // and code are passed empty and so stay as they are: that step still needs the duplicate's
        // code to find the receivable.
        AtualizaDadosLote(n.NumeroRps, n.SerieRps, n.TipoRps, cliente, {}, {}, kTipoPedidoNFSeDocumento, pedido, {}, {},
                          {}, {}, {}, {}, Opcoes.Lote);
    }
}

// Rate of the service list for a fixed service item and activity in the configured city. It is 0
// when the list has no such row, and an order or invoice without a rate of its own then gets 0.
double TClassProcessaNFSeBH::aliquotaNFSeDocumento(bool ConsultaPorRps) const
{
    return consultaNFSeDocumento(Conexao,
                                 QStringLiteral("SELECT FIRST 1 ALIQUOTAISS FROM LISTASERVICOSNFSE WHERE "
                                                "CODIGOLISTASERVICO = :PITEM AND CODIGOATIVIDADE = :PATIVIDADE AND "
                                                "CODMUNICIPIO = :PMUNICIPIO"),
                                 {{QStringLiteral("PITEM"), QStringLiteral("105")},
                                  {QStringLiteral("PATIVIDADE"), QStringLiteral("6202300")},
                                  {QStringLiteral("PMUNICIPIO"), municipioNFSeDocumentos(ConsultaPorRps)}},
                                 QStringLiteral("ALIQUOTAISS"))
        .toDouble();
}

// Builds a document in memory with one item of the given value, only to have the tax engine
// compose its text on approximate taxes. The order counts: the item's value, codes and type are
// set before its tax load is read, and the item is added before the text is asked for.
QString TClassProcessaNFSeBH::tributosAproximadosNFSe(double Valor)
{
    TColecaoDocumentoVariosPedidos colecao(Conexao);
    TVariosPedidosBO documento(colecao, Conexao);
    // The item receives the address of documento, so it must not be kept beyond this method, where
    // documento is a local object.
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
    item->CarregarCargaTributaria(CodEmpresa(), Conexao);
    // The pointer is moved into the document and must not be used after this line.
    documento.AdicionarItem(std::move(item));
    QString texto;
    documento.TextoTributosAproximados(texto);
    return texto;
}

// Adds a text to the additional data of an invoice by reading the field and writing it back
// longer. Levanta chooses what a failure does: true logs and raises it, false only shows it and
// lets the caller go on.
void TClassProcessaNFSeBH::PIncrementaDadosAdicionais(const QString& NumNF, const QString& Texto, const QString& Serie,
                                                      bool Levanta)
{
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT DADOSADIC FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                                  "AND SERIE = :PSERIE");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        q.Open();
        // For an invoice that doesn't exist this gives an empty text, and the update below then
        // changes no row.
        const QString atual = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DADOSADIC")).AsString();
        q.Close();
        TSQLQuery u(Conexao);
        u.SQL() << QStringLiteral("UPDATE NFSAIDC SET DADOSADIC = :PDADOSADIC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                  "NUMNF = :PNUMNF AND SERIE = :PSERIE");
        // The separator is written even when the field was empty: "Pedido 7" becomes "Pedido 7 | "
        // and the text, an empty field becomes " | " and the text.
        u.ParamByName(QStringLiteral("PDADOSADIC")).SetAsMemo(atual + QStringLiteral(" | ") + Texto);
        u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        u.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
        u.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        u.ExecSQL();
    } catch (const std::exception& e) {
        const QString mensagem = QStringLiteral("Erro ao gravar incremento dos dados adicionais: ") + MensagemDe(e);
        // The log entry names the invoice and holds the original message; the exception carries
        // the prefixed one. Without Levanta the invoice is kept, just without the added text.
        if (Levanta) {
            GetLogNFSe()->Erro(this, QStringLiteral("PIncrementaDadosAdicionais. NF:") + NumNF + QLatin1Char(':')
                                         + MensagemDe(e));
            throw Exception(mensagem);
        }
        TMessageUtil::MostrarErro(mensagem);
    }
}

// Creates the invoice of each note from the order in its batch row, then moves the receivable, its
// movements and its complements from the duplicate to the invoice. The batch row is updated last
// among these links. No transaction is opened here, so the caller must hold one if a failure
// halfway is to leave no partial invoice.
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
    {
        TSQLQuery p(Conexao);
        p.SQL() << QStringLiteral("SELECT ALIQPIS, PIS_CST, ALIQCOFINS, COFINS_CST FROM PRODUTODETALHE WHERE CODPROD = "
                                  ":PCODPROD");
        p.ParamByName(QStringLiteral("PCODPROD")).SetAsString(kServicoNFSeDocumento);
        p.Open();
        // Without a detail row for the product, the rates stay 0 and the tax codes empty, and the
        // invoice is still written.
        if (!p.IsEmpty()) {
            aliqPis = p.FieldByName(QStringLiteral("ALIQPIS")).AsFloat();
            cstPis = p.FieldByName(QStringLiteral("PIS_CST")).AsString();
            aliqCofins = p.FieldByName(QStringLiteral("ALIQCOFINS")).AsFloat();
            cstCofins = p.FieldByName(QStringLiteral("COFINS_CST")).AsString();
        }
        p.Close();
    }
    const QString serie = SerieNotaServico();
    for (const TNFSeDocumento& n : Notas) {
        TSQLQuery l(Conexao);
        // The join needs the type, number and client of the order that PGravaPedidoNFSe stored in
        // the batch row. If that step hasn't run for the RPS, the error says that the order is
        // missing.
        abreLinhaRPSDocumento(l,
                              QStringLiteral("SELECT L.CODPEDIDO, L.CODCLIENTE, L.CODDOCTO, P.CODOPER FROM LOTENFSE L "
                                             "JOIN PEDIDOC P ON P.CODEMPRESA = L.CODEMPRESA AND P.TIPOPEDIDO = "
                                             "L.TIPOPEDIDO AND P.CODPEDIDO = L.CODPEDIDO AND P.CODCLIENTE = "
                                             "L.CODCLIENTE"),
                              CodEmpresa(), n, Opcoes.Lote, QStringLiteral("Pedido do RPS %1 não encontrado."));
        const QString pedido = l.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
        const QString cliente = l.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
        // Still the code of the duplicate at this point. It is kept for the updates of the
        // receivable below, because the batch row itself will later name the invoice.
        const QString duplicata = l.FieldByName(QStringLiteral("CODDOCTO")).AsString();
        const QString operacao = l.FieldByName(QStringLiteral("CODOPER")).AsString();
        l.Close();
        const QString nop = NaturezaOperacao(operacao);
        // Taken once the order is known to exist, so a note without an order uses up no number. A
        // failure after this line leaves a gap.
        const QString numero = ProximoNumeroNF(Conexao);
        const double servicos = servicoNFSeDocumento(n, Opcoes.ConsultaPorRps);
        const double liquido = valorNFSeDocumento(n.ValorLiquido);
        // The city's rate and ISS value, where its answer gives them.
        const double aliquota = n.Aliquota.value_or(aliquotaIss);
        // The rate is a percentage: services of 1000 at 2.5 give 25.
        const double retido = servicos * aliquota / 100;
        // The city's ISS value, when given, goes to the totals of the header and item. The
        // withheld amount below still uses the calculated value.
        const double iss = n.ValorIss.value_or(retido);
        // The withheld PIS, COFINS and CSLL of an NFS-e found by its RPS
        // count only with a service value.
        const bool comRetencoes = !Opcoes.ConsultaPorRps || servicos > 0;
        double retencoes = 0;
        QString observacao;
        // Each entry points at a field of the note itself. The loop compares these addresses to
        // tell the IRRF line from the others.
        const std::pair<const QString*, const char*> linhas[] = {{&n.ValorIr, "Valor do IRRF: R$"},
                                                                 {&n.ValorPis, "Valor do PIS: R$"},
                                                                 {&n.ValorCofins, "Valor do COFINS: R$"},
                                                                 {&n.ValorCsll, "Valor do CSLL: R$"}};
        for (const auto& [valor, rotulo] : linhas) {
            const bool ir = valor == &n.ValorIr;
            // Blank values are left out, but "0.00" counts as given and is printed as "0,00". The
            // IRRF line doesn't depend on comRetencoes.
            if (valor->trimmed().isEmpty() || (!ir && !comRetencoes))
                continue;
            observacao += QString::fromUtf8(rotulo) + QString(*valor).replace(QLatin1Char('.'), QLatin1Char(','))
                          + QLatin1Char('\r');
            // The IRRF has its own column and stays out of this sum. With IRRF 15.00, PIS 6.50,
            // COFINS 30.00 and CSLL 10.00, the sum is 46.5, while the observation lists all four.
            if (!ir)
                retencoes += valorNFSeDocumento(*valor);
        }
        const bool comIr = !n.ValorIr.trimmed().isEmpty();
        TSQLQuery c(Conexao);
        // The total of the invoice and TOTALAPRAZO share one parameter with the net value, while
        // the ISS base is the full service value.
        c.SQL() << QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO, DT_EMISSAO, "
                                  "CODCLIENTE, CODOPER, TIPOFRETE, CANCELADO, TOTALNF, BASEISS, TOTALISS, ALIQUOTASISS, "
                                  "VALORISSRETIDO, IRRF, ALIQIRRF, VLRRETPISCOFINS, OBSERVACAO, DADOSADIC, "
                                  "FRETEPORCONTA, GERALIVRO, GERALIVROIPI, NOP, TOTALAPRAZO) VALUES (:PCODEMPRESA, "
                                  ":PNUMNF, :PSERIE, :PCODPEDIDO, :PTIPOPEDIDO, :PDT_EMISSAO, :PCODCLIENTE, :PCODOPER, "
                                  "'1', 'N', :PTOTALNF, :PBASEISS, :PTOTALISS, :PALIQUOTASISS, :PVALORISSRETIDO, :PIRRF, "
                                  ":PALIQIRRF, :PVLRRETPISCOFINS, :POBSERVACAO, :PDADOSADIC, '1', '2', '2', :PNOP, "
                                  ":PTOTALNF)");
        c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        c.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
        c.ParamByName(QStringLiteral("PSERIE")).SetAsString(serie);
        c.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(pedido);
        c.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(kTipoPedidoNFSeDocumento);
        // The invoice carries the issue date of the NFS-e, not the date of the RPS used for the
        // order.
        c.ParamByName(QStringLiteral("PDT_EMISSAO")).SetAsDateTime(QDateTime(n.Data, QTime()));
        c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
        c.ParamByName(QStringLiteral("PCODOPER")).SetAsString(operacao);
        c.ParamByName(QStringLiteral("PTOTALNF")).SetAsFloat(liquido);
        c.ParamByName(QStringLiteral("PBASEISS")).SetAsFloat(servicos);
        c.ParamByName(QStringLiteral("PTOTALISS")).SetAsFloat(iss);
        // Written as text: the city's rate through a mask with two decimals, the rate of the
        // service list as the plain number, such as "2.5".
        c.ParamByName(QStringLiteral("PALIQUOTASISS"))
            .SetAsString(n.Aliquota ? formatarMascara(QStringLiteral("0.00"), aliquota) : QString::number(aliquotaIss));
        // Only the flag value 1 means that ISS is withheld; every other value stores 0.
        c.ParamByName(QStringLiteral("PVALORISSRETIDO")).SetAsFloat(n.IssRetido == 1 ? retido : 0);
        c.ParamByName(QStringLiteral("PIRRF")).SetAsFloat(comIr ? valorNFSeDocumento(n.ValorIr) : 0);
        // The rate comes from the parameters and only when the note gives an IRRF value. Without
        // parameters it is 0, and the amount above is still stored.
        c.ParamByName(QStringLiteral("PALIQIRRF")).SetAsFloat(comIr && tlm ? tlm->GetAliqirrf() : 0);
        c.ParamByName(QStringLiteral("PVLRRETPISCOFINS")).SetAsFloat(retencoes);
        c.ParamByName(QStringLiteral("POBSERVACAO")).SetAsMemo(observacao);
        c.ParamByName(QStringLiteral("PDADOSADIC")).SetAsMemo(n.OutrasInformacoes);
        c.ParamByName(QStringLiteral("PNOP")).SetAsString(nop);
        c.ExecSQL();
        passo(QStringLiteral("Inicia PGeraNfSaidIQVD."));
        TSQLQuery i(Conexao);
        // One item with quantity 1. The parameter PVALOR serves as its price and as the base of
        // both PIS and COFINS.
        i.SQL() << QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, QUANTIDADE, PRECOUNIT, "
                                  "ALIQISS, VALORISS, CODPEDIDO, TIPOPEDIDO, CODGRADE, QTDEUNIDPADRAO, CFOP, ALIQPIS, CSTPIS, "
                                  "ALIQCOFINS, CSTCOFINS, BASEPIS, BASECOFINS, VLRPIS, VLRCOFINS) VALUES (:PCODEMPRESA, "
                                  ":PNUMNF, :PSERIE, :PCODPROD, 1, 1, :PVALOR, :PALIQISS, :PVALORISS, :PCODPEDIDO, :PTIPOPEDIDO, "
                                  "'0000', 1, :PCFOP, :PALIQPIS, :PCSTPIS, :PALIQCOFINS, :PCSTCOFINS, :PVALOR, :PVALOR, "
                                  ":PVLRPIS, :PVLRCOFINS)");
        i.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        i.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
        i.ParamByName(QStringLiteral("PSERIE")).SetAsString(serie);
        i.ParamByName(QStringLiteral("PCODPROD")).SetAsString(kServicoNFSeDocumento);
        i.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(servicos);
        i.ParamByName(QStringLiteral("PALIQISS")).SetAsFloat(aliquota);
        i.ParamByName(QStringLiteral("PVALORISS")).SetAsFloat(iss);
        i.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(pedido);
        i.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(kTipoPedidoNFSeDocumento);
        i.ParamByName(QStringLiteral("PCFOP")).SetAsString(nop.left(4));
        i.ParamByName(QStringLiteral("PALIQPIS")).SetAsFloat(aliqPis);
        i.ParamByName(QStringLiteral("PCSTPIS")).SetAsString(cstPis);
        i.ParamByName(QStringLiteral("PALIQCOFINS")).SetAsFloat(aliqCofins);
        i.ParamByName(QStringLiteral("PCSTCOFINS")).SetAsString(cstCofins);
        // PIS and COFINS are calculated from the product's rates: 1000 at 0.65 gives 6.5. They are
        // separate from the withheld amounts of the note, which went into the header.
        i.ParamByName(QStringLiteral("PVLRPIS")).SetAsFloat(servicos * aliqPis / 100);
        i.ParamByName(QStringLiteral("PVLRCOFINS")).SetAsFloat(servicos * aliqCofins / 100);
        i.ExecSQL();
        // Must follow the insert of the header, since it updates that row. For a note found by its
        // RPS a failure stops the run; otherwise it is shown and the work goes on.
        PIncrementaDadosAdicionais(numero, tributosAproximadosNFSe(servicos), serie, Opcoes.ConsultaPorRps);
        passo(QStringLiteral("Finalizado PGeraNfSaidIQVD. NF:") + numero);
        passo(QStringLiteral("Inicia PAtualizaDocuRecQVD. NF:") + numero);
        // The duplicate's receivable becomes the invoice's.
        TSQLQuery r(Conexao);
        // The row is found by type 'DP' and the duplicate's code, and the same statement replaces
        // both. Once it has run, the old key no longer finds the receivable. Sale value and
        // document value both become the net value of the note.
        r.SQL() << QStringLiteral("UPDATE DOCUREC SET CODDOCTO = :PNUMNF, TIPODOCTO = 'NF', NUMDOCORIG = :PORIGEM, "
                                  "DT_EMISSAO = :PDT_EMISSAO, VALORVENDA = :PVALOR, VALORDOCTO = :PVALOR WHERE "
                                  "CODEMPRESA = :PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'DP' AND "
                                  "CODDOCTO = :PDUPLICATA");
        r.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
        // The order type followed by the order number: "51" and "00000042" give "5100000042".
        r.ParamByName(QStringLiteral("PORIGEM")).SetAsString(kTipoPedidoNFSeDocumento + pedido);
        r.ParamByName(QStringLiteral("PDT_EMISSAO")).SetAsDateTime(QDateTime(n.Data, QTime()));
        r.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(liquido);
        r.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        r.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
        r.ParamByName(QStringLiteral("PDUPLICATA")).SetAsString(duplicata);
        r.ExecSQL();
        passo(QStringLiteral("Finaliza PAtualizaDocuRecQVD. NF:") + numero);
        passo(QStringLiteral("Inicializa PAtualizaMoviRecQVD. NF:") + numero);
        TSQLQuery m(Conexao);
        // The movements carry the same document key as the receivable and have to change with it,
        // or they would still point at the duplicate.
        m.SQL() << QStringLiteral("UPDATE MOVIREC SET CODDOCTO = :PNUMNF, TIPODOCTO = 'NF', DT_MOVIMENTO = :PDT_MOVIMENTO, "
                                  "DATAHORA = :PDATAHORA, VALORMOV = :PVALOR WHERE CODEMPRESA = :PCODEMPRESA AND "
                                  "CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'DP' AND CODDOCTO = :PDUPLICATA");
        m.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
        m.ParamByName(QStringLiteral("PDT_MOVIMENTO")).SetAsDateTime(TSessao::get()->RetornaDataMovimento());
        // Twelve digits of day, month, two-digit year and time; without an AM/PM mark in the
        // format, the hour runs from 00 to 23.
        m.ParamByName(QStringLiteral("PDATAHORA"))
            .SetAsString(QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyhhmmss")));
        m.ParamByName(QStringLiteral("PVALOR")).SetAsFloat(liquido);
        m.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        m.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
        m.ParamByName(QStringLiteral("PDUPLICATA")).SetAsString(duplicata);
        m.ExecSQL();
        passo(QStringLiteral("Finaliza PAtualizaMoviRecQVD. NF:") + numero);
        // And so do its complements, kept under branch "00".
        for (const char* tabela : {"DOCURECPLU", "DOCUPAGPLU"}) {
            const QString rotina = tabela == QLatin1String("DOCURECPLU") ? QStringLiteral("PAtualizaDocuRecPLUQVD")
                                                                          : QStringLiteral("PAtualizaDocuPagPLUQVD");
            passo(QStringLiteral("Inicia ") + rotina + QStringLiteral(". NF:") + numero);
            TSQLQuery p(Conexao);
            p.SQL() << QStringLiteral("UPDATE %1 SET CODDOCTO = :PNUMNF, TIPODOCTO = 'NF' WHERE CODEMPRESA = "
                                      ":PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'DP' AND CODDOCTO = "
                                      ":PDUPLICATA")
                           .arg(QLatin1String(tabela));
            p.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
            // The branch is "00" here, unlike in the two updates above, which use the branch of
            // the invoice.
            p.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(kEmpresaComplementos);
            p.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(cliente);
            p.ParamByName(QStringLiteral("PDUPLICATA")).SetAsString(duplicata);
            p.ExecSQL();
            passo(QStringLiteral("Finaliza ") + rotina + QStringLiteral(". NF:") + numero);
        }
        // The batch row now names the invoice instead of the duplicate, with the new number as
        // both document code and invoice number. The order columns are passed empty and keep their
        // values. From here on gravaNFSeDoRPS can find the invoice through the RPS.
        AtualizaDadosLote(n.NumeroRps, n.SerieRps, n.TipoRps, cliente, QStringLiteral("NF"), numero, {}, {}, numero,
                          serie, {}, {}, {}, {}, Opcoes.Lote);
        // The header's discount spread over the item.
        passo(QStringLiteral("Inicializa PTotalRateioNfSaidIQVD. NF:") + numero);
        TSQLQuery rateio(Conexao);
        // Runs after the header and the item have been inserted, because it is given only the
        // invoice's key and works on the stored rows.
        rateio.SQL() << QStringLiteral("EXECUTE PROCEDURE PRATEIA_DESC_NFSAIDI(:PCODEMPRESA, :PNUMNF, :PSERIE)");
        rateio.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
        rateio.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numero);
        rateio.ParamByName(QStringLiteral("PSERIE")).SetAsString(serie);
        rateio.ExecSQL();
        passo(QStringLiteral("Finaliza PTotalRateioNfSaidIQVD. NF:") + numero);
    }
    passo(QStringLiteral("Finalizado PGeraNfSaidQVD."));
}
