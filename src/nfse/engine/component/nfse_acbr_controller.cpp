/*
 * Issues, cancels and consults service invoices through the NFS-e component and keeps the local
 * rows in step with the answers. Issuing gathers the stored invoice, its service and the
 * certificate serial, takes the batch and RPS numbers, sends, and then records either a failed
 * attempt or the issued NFS-e. Cancelling starts from the stored invoice, consulting from its
 * LOTENFSE row, so both depend on rows written earlier. A TEnviarNFSe object carries each
 * operation: its settings must be filled before it runs, and its answer fields are read
 * afterwards. City-hall problems come back as text in Mensagem, while technical failures travel as
 * exceptions.
 */
#include "nfse/engine/component/nfse_acbr_controller.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/xml_externo.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "model/fiscal/emissao/listaservicosnfse.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "nfse/engine/generator/despacho_nfse.h"
#include "nfse/engine/component/enviar_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/batches/id_lote_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <functional>

namespace {

// Raises the failure again as Prefixo, its message and, when asked, a line
// break and its class.
template <class Acao>
auto comPrefixoControlador(const QString& Prefixo, bool ComClasse, Acao&& Corpo)
{
    // The body's result passes through unchanged. A caught failure leaves as a plain Exception, so
    // callers can no longer tell the original type except by the class name in the text. Only
    // EMovanta supplies its own class name; other standard exceptions get the fixed word
    // "Exception".
    try {
        return Corpo();
    } catch (const EMovanta& e) {
        throw Exception(Prefixo + e.Message()
                        + (ComClasse ? QLatin1Char('\r') + QString::fromLatin1(e.ClassName()) : QString()));
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e) + (ComClasse ? QStringLiteral("\rException") : QString()));
    }
}

// Runs the send logic in the send window when one is registered.
void executaEnvioNFSe(TEnviarNFSe& Envio, const std::function<void()>& Trabalho)
{
    // Callers capture locals by reference and read them as soon as this returns, so a registered
    // window has to finish Trabalho before Executar comes back.
    if (IJanelaEnviarNFSe* janela = Registro<IJanelaEnviarNFSe>::atual())
        janela->Executar(Envio, Trabalho);
    else
        Trabalho();
}

// The first text of each element path below the root (local names joined
// by "/"); a text with a DOCTYPE, or too large, is refused before it is read.
QHash<QString, QString> caminhosXmlNFSe(const QString& Xml)
{
    if (const QString recusa = xmlExterno::recusa(Xml); !recusa.isEmpty())
        throw Exception(recusa);
    QHash<QString, QString> valores;
    QXmlStreamReader leitor(Xml);
    // Holds the open elements, root first. For <A><B><C>1</C></B></A> the stack is A, B, C when C
    // closes, which stores "B/C" = "1"; closing B then stores "B" with an empty text, because the
    // buffer was cleared after C.
    QStringList pilha;
    QString texto;
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement:
            pilha << leitor.name().toString();
            // Drops text that came before a child element, so indentation between tags never leaks
            // into the child's value.
            texto.clear();
            break;
        case QXmlStreamReader::Characters:
            // The reader may deliver one element's text in several pieces, so they are appended
            // instead of assigned.
            texto += leitor.text();
            break;
        case QXmlStreamReader::EndElement: {
            // The root alone has no path below itself and is not stored.
            if (pilha.size() > 1) {
                const QString caminho = pilha.mid(1).join(QLatin1Char('/'));
                // With repeated elements the first one wins: in a list of several NFS-e, a path
                // takes its value from the first entry that has it.
                if (!valores.contains(caminho))
                    valores.insert(caminho, texto.trimmed());
            }
            pilha.removeLast();
            texto.clear();
            break;
        }
        default:
            break;
        }
    }
    // atEnd() also turns true on a parse error, so malformed text leaves the loop normally. This
    // check keeps the values read up to that point from being returned as if they were complete.
    if (leitor.hasError())
        throw Exception(leitor.errorString());
    return valores;
}

double numeroXmlNFSe(QString Texto)
{
    Texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = Texto.toDouble(&ok);
    return ok ? v : 0;
}

// The value of Chave among the lines "CHAVE=valor" of a settings text.
QString valorLinhaCertificado(const QString& Texto, const QString& Chave)
{
    // Splitting at either character handles CR, LF and CRLF alike, since the empty piece between
    // CR and LF is skipped.
    for (const QString& linha : Texto.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        // Lines without "=" or with nothing before it are passed over. Only the first "="
        // separates, so " chave = a=b" matches CHAVE and gives "a=b". The first matching line
        // wins.
        if (igual > 0 && linha.left(igual).trimmed().compare(Chave, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1).trimmed();
    }
    return {};
}

// One attempt's COMPLNFSE and LOTENFSE rows.
struct TTentativaNFSe {
    int Lote = 0;
    int NumeroRPS = 0;
    QString LoteEnviado;
    QString Protocolo;
    QString NumeroNFSe;
    QString CodigoVerificacao;
    // Stays 0 for an attempt that brought no NFS-e number; TransmiteNFSeACBR sets 5 once there is
    // one.
    int Status = 0;
};

// Inserts the two rows of one attempt, tied together by company and batch number. It opens no
// transaction itself: call it inside ExecutarEmTransacao, as both callers do, or a failure of the
// second insert could leave the first row alone.
void gravaTentativaNFSe(TSQLConnection* Conexao, const TNfsaidc& Nota, const QString& Serie,
                        const TTentativaNFSe& T)
{
    TIDLoteNFSe ids(Conexao, sessaoAtual::codigoFilial());
    const std::shared_ptr<const TParanfse> logada = TParametrosBO::get()->RetornaParanfse();
    TComplnfse complemento;
    complemento.SetCodEmpresa(Nota.GetCodempresa());
    complemento.SetLote(T.Lote);
    complemento.SetLoteRPSAssinado(T.LoteEnviado);
    // Each batch sent from here carries a single invoice, hence one RPS.
    complemento.SetQuantidadeRPS(1);
    complemento.SetProtocolo(T.Protocolo);
    complemento.SetDt_Criacao(TSessao::get()->RetornaDataMovimento());
    TComplnfseDao(Conexao).Inserir(complemento);
    TLoteNfse lote;
    lote.SetCodEmpresa(Nota.GetCodempresa());
    lote.SetLote(T.Lote);
    lote.SetNumeroRPS(QString::number(T.NumeroRPS));
    // Series and type are the logged branch's defaults, read when the row is written;
    // AtualizarStatusLote later names both columns to find the row again.
    lote.SetSerieRPS(ids.SerieRPSPadrao());
    lote.SetTipoRPS(ids.TipoRPSPadrao());
    lote.SetCodCliente(Nota.GetCodcliente());
    lote.SetTipoPedido(Nota.GetTipopedido());
    lote.SetCodPedido(Nota.GetCodpedido());
    lote.SetNumNF(Nota.GetNumnf());
    lote.SetSerieNF(Serie);
    lote.SetNumeroNFSe(T.NumeroNFSe);
    lote.SetCodigoVerificacao(T.CodigoVerificacao);
    lote.SetStatus(T.Status);
    lote.SetTipoAmbiente(logada ? logada->GetTipoambiente() : QString());
    TLoteNfseDao(Conexao).Inserir(lote);
}

}  // namespace

// The number held by envio after the run decides the outcome, not Mensagem, which serves in turn
// for the local refusals and for the component's text. It is emptied again once a number has
// arrived.
void TNFSEACBRController::TransmiteNFSeACBR(TVendaNF& VendaNF, QString& NumeroNFSe, QString& Mensagem)
{
    Mensagem.clear();
    if (!VendaNF.vCabecalho)
        return;
    const TPedidoc& cab = *VendaNF.vCabecalho;
    TNfsaidcDao notas(conexao_);
    const std::shared_ptr<TNfsaidc> nota = notas.Busca(cab.GetCodempresa(), VendaNF.Numnf, VendaNF.Serie, true);
    if (!nota)
        return;
    const QString filial = sessaoAtual::codigoFilial();
    const TColNfsaidi* itens = nota->GetItens().get();
    // The first item's product alone decides the service of the whole invoice. Without items the
    // product is empty, no service is looked up, and the attempt ends in the message about the
    // unregistered service.
    const QString produto = itens && itens->Count() > 0 ? itens->Get(0)->GetCodprod() : QString();
    const std::unique_ptr<TListaservicosnfse> servico =
        produto.isEmpty() ? nullptr : TListaservicosnfseDao(conexao_).RetornarPorProdutoFilial(produto, filial);
    // May be null; the send receives a plain pointer and ownership stays here until the method
    // ends.
    const std::unique_ptr<TComplnf> complNFSe =
        TComplnfDao(conexao_).RetornarComplnf(cab.GetCodempresa(), VendaNF.Serie, VendaNF.Numnf);

    // The second argument selects the operation: 0 here for issuing, 1 in CancelarNFSe, 2 in
    // consultaPorRps.
    TEnviarNFSe envio(conexao_, 0);
    RetornarNumeroSerieCertificado(envio.NumeroSerieCertificado);
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    envio.ClienteAvulso = parafat ? parafat->GetClienteav() : QString();

    TTentativaNFSe tentativa;
    QString valor;
    // Both numbers are taken before the checks below, so an attempt refused locally is also
    // recorded under a batch and RPS number of its own.
    RetornarSequencia(3, valor);
    tentativa.Lote = valor.toInt();
    RetornarSequencia(2, valor);
    tentativa.NumeroRPS = valor.toInt();

    // An empty serial and the text "0" both count as no certificate. The two refusals only set
    // Mensagem and never run envio, so its NumeroNFSe stays empty and they end in the same failure
    // branch as a rejected send.
    const QString serie = envio.NumeroSerieCertificado;
    if (serie.isEmpty() || serie == QLatin1String("0"))
        Mensagem = QStringLiteral("O ambiente de emissão de NFS-e não está configurado para essa filial.\rNão será "
                                  "possível prosseguir com a emissão.");
    else if (!servico)
        Mensagem = QStringLiteral("O serviço do produto ") + produto
                   + QStringLiteral(" não está cadastrado na lista de serviços da NFS-e da filial.");
    else
        executaEnvioNFSe(envio, [&] {
            Mensagem = envio.EnviarNFSe(*nota, complNFSe.get(), servico.get(), tentativa.Lote, tentativa.NumeroRPS);
        });

    if (envio.NumeroNFSe.trimmed().isEmpty()) {
        // A failure must never come back with an empty Mensagem, because callers read empty as
        // issued.
        if (Mensagem.trimmed().isEmpty())
            Mensagem = QStringLiteral("A prefeitura não retornou o número da NFS-e.");
        Mensagem = QStringLiteral("Ocorreu o seguinte problema na transmissão da NFS-e:\r\n") + Mensagem;
        // Gives back the number the stored invoice already had, so a failed attempt does not blank
        // it for the caller. The invoice row itself is not written here; only the attempt is.
        NumeroNFSe = nota->GetNumeronfse();
        conexao_->ExecutarEmTransacao([&] { gravaTentativaNFSe(conexao_, *nota, VendaNF.Serie, tentativa); });
        return;
    }

    // Issued: the city hall's alerts are shown, the NFS-e is kept.
    const QString alertas = Mensagem;
    // Kept apart first, then cleared: alerts do not make the issue a failure, and they are shown
    // at the end.
    Mensagem.clear();
    NumeroNFSe = envio.NumeroNFSe;
    tentativa.LoteEnviado = envio.XmlEnvio;
    tentativa.Protocolo = envio.Protocolo;
    tentativa.NumeroNFSe = envio.NumeroNFSe;
    tentativa.CodigoVerificacao = envio.CodigoVerificacao;
    tentativa.Status = 5;

    bool aliquotaOk = false;
    // The rate is stored as text. "2,50" fails the first conversion and becomes 2.5 in the second,
    // after the comma is replaced.
    double aliquota = nota->GetAliquotasiss().toDouble(&aliquotaOk);
    if (!aliquotaOk)
        aliquota = QString(nota->GetAliquotasiss()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    double valorIss = nota->GetTotaliss();
    double base = nota->GetBaseiss();
    double liquido = nota->GetTotalnf();
    bool retido = nota->GetValorissretido() > 0;
    const std::shared_ptr<const TParanfse> logada = TParametrosBO::get()->RetornaParanfse();
    const int prefeitura = RetornaPrefeitura();
    const TCliente* cliente = nota->GetCliente().get();
    // City-hall code 6 reads the ISS figures back in every case. Elsewhere the parameter decides:
    // 1 does so for every customer, 2 only for a customer whose Retemiss is "N". With 2 and a
    // missing customer, or one marked "S", the invoice keeps its own figures.
    const bool doXml = prefeitura == 6
                       || (logada
                           && (logada->GetALIQISSPREFEITURA() == 1
                               || (logada->GetALIQISSPREFEITURA() == 2 && cliente
                                   && cliente->GetRetemiss().trimmed() == QLatin1String("N"))));
    // The city issued: a failure to read its ISS figures back keeps the
    // invoice's and is shown, never losing the NFS-e.
    QString falhaIss;
    if (doXml) {
        GetLogNFSe()->Debug(this, QStringLiteral("TransmiteNFSeACBR - Retornando dados de ISS do XML"));
        try {
            QString xml = envio.XmlRetorno;
            // Here the sending answer is replaced by that of a consultation by RPS, whose layout
            // RetornarDadosISSXml reads for this city in asynchronous mode.
            if (prefeitura == 0 && logada && logada->GetUSAMODOASSINCRONO().trimmed() == QLatin1String("S")) {
                // This attempt's RPS: its batch row is written below.
                QString erros;
                consultaPorRps(tentativa.NumeroRPS, erros, &xml);
            }
            // Works on copies because the reader fills its outputs one at a time. If it throws
            // halfway, none of the five figures has changed and the invoice does not end up with a
            // mixture.
            double a = aliquota, b = base, l = liquido, v = valorIss;
            bool r = retido;
            RetornarDadosISSXml(xml, a, r, b, l, v);
            aliquota = a, base = b, liquido = l, valorIss = v, retido = r;
        } catch (const std::exception& e) {
            falhaIss = MensagemDe(e);
            GetLogNFSe()->Erro(this, falhaIss);
        }
    }
    // When nothing was read back, the figures set below are the ones taken from the invoice
    // itself, so only the NFS-e number is new.
    nota->SetNumeronfse(envio.NumeroNFSe);
    nota->SetAliquotasiss(formatarMascara(QStringLiteral("###,###,##0.00"), aliquota));
    nota->SetTotaliss(valorIss);
    nota->SetBaseiss(base);
    nota->SetTotalnf(liquido);
    // The withheld fields repeat the ISS value, rate and base, and are written only when the tax
    // is withheld.
    if (retido) {
        nota->SetValorissretido(valorIss);
        nota->SetAliquotaISSRetido(aliquota);
        nota->SetValorBaseISSRetido(base);
    }
    // The attempt and the invoice are committed together, so an invoice cannot keep an NFS-e
    // number without the LOTENFSE row that later consultations and status changes look up.
    conexao_->ExecutarEmTransacao([&] {
        gravaTentativaNFSe(conexao_, *nota, VendaNF.Serie, tentativa);
        notas.Alterar(*nota);
    });
    // Both notices wait until the commit is done: the issued NFS-e is already stored, and no
    // transaction stays open while the user reads.
    if (!alertas.trimmed().isEmpty())
        TMessageUtil::MostrarAlerta(QStringLiteral("A NFS-e ") + NumeroNFSe
                                    + QStringLiteral(" foi emitida com os seguintes alertas da prefeitura:\r\n")
                                    + alertas);
    if (!falhaIss.isEmpty())
        TMessageUtil::MostrarAlerta(QStringLiteral("A NFS-e ") + NumeroNFSe
                                    + QStringLiteral(" foi emitida, mas os valores do ISS da prefeitura não foram "
                                                     "lidos; a nota manteve os seus:\r\n")
                                    + falhaIss);
}

// The text returned by the send decides: empty means the city hall accepted, and the batch row
// goes to status 6; otherwise the text goes to Mensagem and the row keeps its status. A missing
// invoice or a technical failure is thrown with the prefix instead.
void TNFSEACBRController::CancelarNFSe(const QString& NumNF, const QString& Serie, QString& Mensagem)
{
    Mensagem.clear();
    if (NumNF.trimmed().isEmpty() || Serie.trimmed().isEmpty())
        return;
    comPrefixoControlador(QStringLiteral("Houve um erro ao realizar o cancelamento da NFS-e.\r"), false, [&] {
        const QString filial = sessaoAtual::codigoFilial();
        const std::shared_ptr<TNfsaidc> nota = TNfsaidcDao(conexao_).Busca(filial, NumNF, Serie, false);
        if (!nota)
            throw Exception(QStringLiteral("A nota fiscal ") + NumNF + QStringLiteral(" série ") + Serie
                            + QStringLiteral(" não foi encontrada."));
        TEnviarNFSe envio(conexao_, 1);
        TCertificadoDigitalBO::get()->RetornaSerieCertificado(filial, TSessao::get()->RetornaSerialHD(),
                                                              envio.NumeroSerieCertificado);
        // A branch without a PARANFSE row also yields 0 and therefore gets cancellation code "2"
        // below. Codes other than 0, 4 and 29 keep the value envio starts with.
        const int prefeitura = FRetornaCodigoPrefeitura(conexao_, filial);
        if (prefeitura == 0 || prefeitura == 4 || prefeitura == 29)
            envio.CodigoCancelamento = QStringLiteral("2");
        QString texto;
        executaEnvioNFSe(envio, [&] { texto = envio.CancelarNFSe(*nota); });
        if (texto.trimmed().isEmpty())
            AtualizarStatusLote(nota.get(), 6);
        else
            Mensagem = QStringLiteral("Ocorreu o seguinte problema no cancelamento da NFS-e: \r\n") + texto;
    });
}

// Turns the invoice into its RPS number through the LOTENFSE row, since the city hall is asked by
// RPS. Without that row nothing is sent and the failure is raised with the prefix.
void TNFSEACBRController::ConsultarNFSe(const QString& NumNF, const QString& Serie, QString& Mensagem,
                                        QString* XmlRetorno)
{
    Mensagem.clear();
    if (NumNF.trimmed().isEmpty() || Serie.trimmed().isEmpty())
        return;
    comPrefixoControlador(QStringLiteral("Houve um erro ao realizar a consulta da NFS-e.\r"), false, [&] {
        const std::unique_ptr<TLoteNfse> lote =
            TLoteNfseDao(conexao_).RetornarDaNota(sessaoAtual::codigoFilial(), NumNF, Serie);
        if (!lote)
            throw Exception(QStringLiteral("O lote da NFS-e da nota fiscal ") + NumNF
                            + QStringLiteral(" não foi encontrado."));
        consultaPorRps(lote->GetNumeroRPS().toInt(), Mensagem, XmlRetorno);
    });
}

// Needs no stored batch row, which lets TransmiteNFSeACBR call it before its attempt is written.
// It adds no prefix to failures: ConsultarNFSe adds its own, and the issuing path catches them as
// a failed ISS reading.
void TNFSEACBRController::consultaPorRps(int NumeroRPS, QString& Mensagem, QString* XmlRetorno)
{
    TEnviarNFSe envio(conexao_, 2);
    TCertificadoDigitalBO::get()->RetornaSerieCertificado(sessaoAtual::codigoFilial(), TSessao::get()->RetornaSerialHD(),
                                                          envio.NumeroSerieCertificado);
    executaEnvioNFSe(envio, [&] { Mensagem = envio.ConsultarNFSe(NumeroRPS); });
    GetLogNFSe()->Debug(this, Mensagem);
    // Handed over even when Mensagem carries errors, so the caller has to judge the answer by
    // both.
    if (XmlRetorno)
        *XmlRetorno = envio.XmlRetorno;
}

// Only composes text from stored data and asks no city hall, so it belongs after a cancellation
// that succeeded. The short sentence set first remains when a key is blank or no issued NFS-e is
// found.
void TNFSEACBRController::RetornarMensagemCancelamento(const QString& CodEmpresa, const QString& NumNF,
                                                       const QString& Serie, QString& Mensagem)
{
    Mensagem = QStringLiteral("NFS-e cancelada com sucesso.");
    if (CodEmpresa.trimmed().isEmpty() || NumNF.trimmed().isEmpty())
        return;
    comPrefixoControlador(QString(), true, [&] {
        const TDadosNFSeEmitida dados = TLoteNfseDao(conexao_).RetornarDadosNFSeEmitida(CodEmpresa, NumNF, Serie);
        // A blank number in the returned record means that nothing was found.
        if (!dados.NumNF.trimmed().isEmpty())
            Mensagem = QStringLiteral("    Cancelamento da nota fiscal de serviços eletrônica\r\rData: ")
                       + dados.Data.date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\r')
                       + QStringLiteral("Protocolo: ") + dados.Protocolo + QLatin1Char('\r')
                       + QStringLiteral("Mensagem: NFS-e cancelada com sucesso.") + QLatin1Char('\r')
                       + QStringLiteral("Cod. Verificação: ") + dados.CodigoVerificacao;
    });
}

bool TNFSEACBRController::UtilizaACBr(const QString& CodEmpresa)
{
    // Builds the whole generator just to read its flag, so failures of the parameter reads or of
    // the constructor reach the caller.
    const std::unique_ptr<TClassGeraXMLNFSe> gerador = FRetornaClasseGeraXMLNFSe(conexao_, CodEmpresa);
    return gerador && gerador->EnvioPorControlador;
}

int TNFSEACBRController::RetornaPrefeitura() const
{
    // Unlike comPrefixoControlador, this rewraps EMovanta alone; other exceptions pass through
    // with their type intact.
    try {
        return TParanfseDao(conexao_).RetornaIdPrefeitura(sessaoAtual::codigoFilial());
    } catch (const EMovanta& e) {
        throw Exception(e.Message() + QLatin1Char('\r') + QString::fromLatin1(e.ClassName()));
    }
}

void TNFSEACBRController::RetornarNumeroSerieCertificado(QString& Serie)
{
    comPrefixoControlador(QStringLiteral("Houve um erro ao verificar o número de série do certificado digital.\r"),
                          true, [&] {
                              const QString filial = sessaoAtual::codigoFilial();
                              const QString serial = TSessao::get()->RetornaSerialHD();
                              TCertificadoDigitalBO* bo = TCertificadoDigitalBO::get();
                              // Emptied first so that a serial left in the caller's variable
                              // cannot survive when no certificate is found.
                              Serie.clear();
                              bo->RetornaSerieCertificado(filial, serial, Serie);
                              // The returns in this body leave only the lambda. Serie may still be
                              // empty at the end; that is no exception here, and TransmiteNFSeACBR
                              // turns it into its message about the unconfigured environment.
                              if (!Serie.trimmed().isEmpty())
                                  return;
                              const std::unique_ptr<TNfecert> cert = bo->RetornaCertificado(filial, serial);
                              if (!cert)
                                  return;
                              // The column wins over the text, which is searched only when the
                              // column is blank.
                              if (!cert->GetSerieCertificado().trimmed().isEmpty())
                                  Serie = cert->GetSerieCertificado().trimmed();
                              else
                                  Serie = valorLinhaCertificado(cert->GetTextocertificado().trimmed(),
                                                                QStringLiteral("SERIECERTIFICADO"));
                          });
}

void TNFSEACBRController::RetornarSequencia(int Tipo, QString& Valor)
{
    comPrefixoControlador(QString(), true, [&] {
        const TIDLoteNFSe ids(conexao_, sessaoAtual::codigoFilial());
        switch (Tipo) {
        case 0:
            Valor = ids.SerieRPSPadrao();
            break;
        case 1:
            Valor = ids.TipoRPSPadrao();
            break;
        case 2:
            Valor = ids.NovoNumeroRPS();
            break;
        case 3:
            Valor = ids.NovoNumeroLote(QStringLiteral("1"));
            break;
        default:
            // An unknown Tipo gives an empty text, not an error.
            Valor.clear();
        }
    });
}

// Finds the row and updates it in one transaction. A null invoice or one without a batch row
// changes nothing and raises nothing.
void TNFSEACBRController::AtualizarStatusLote(const TNfsaidc* Nfsaidc, int Status)
{
    if (!Nfsaidc)
        return;
    conexao_->ExecutarEmTransacao([&] {
        TLoteNfseDao dao(conexao_);
        const std::unique_ptr<TLoteNfse> lote =
            dao.RetornarDaNota(Nfsaidc->GetCodempresa(), Nfsaidc->GetNumnf(), Nfsaidc->GetSerie());
        if (!lote)
            return;
        lote->SetStatus(Status);
        // The condition names company, batch, RPS number, series and type, so rows of other
        // attempts for the same invoice keep their status.
        dao.Atualizar(*lote, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND LOTE = :LOTE AND NUMERORPS = "
                                                         ":NUMERORPS AND SERIERPS = :SERIERPS AND TIPORPS = :TIPORPS")));
    });
}

// Outputs are written one by one as their elements are found, so a caller that needs all or
// nothing must pass copies. A blank answer leaves every output as it was.
void TNFSEACBRController::RetornarDadosISSXml(const QString& Xml, double& Aliquota, bool& IssRetido,
                                              double& BaseCalculo, double& ValorLiquido, double& ValorIss)
{
    if (Xml.trimmed().isEmpty())
        return;
    comPrefixoControlador(QStringLiteral("Houve um erro ao retornar os dados do ISS do XML: "), false, [&] {
        const QHash<QString, QString> v = caminhosXmlNFSe(Xml);
        // An absent element leaves the target alone, but one that is present without a readable
        // number sets it to 0.
        const auto atribui = [&](const QString& Caminho, double& Destino, double Fator) {
            const auto it = v.constFind(Caminho);
            if (it != v.constEnd())
                Destino = numeroXmlNFSe(*it) * Fator;
        };
        const std::shared_ptr<const TParanfse> logada = TParametrosBO::get()->RetornaParanfse();
        // Chooses between two layouts: the consultation by RPS holds one CompNfse directly below
        // the root, the other answer holds a ListaNfse. The paths omit the root because
        // caminhosXmlNFSe does.
        const bool porRps =
            RetornaPrefeitura() == 0 && logada && logada->GetUSAMODOASSINCRONO() == QLatin1String("S");
        // This layout supplies only the rate and the ISS value; base, net value and the withheld
        // flag stay as the caller passed them.
        if (!porRps) {
            const QString valores = QStringLiteral("ListaNfse/CompNfse/Nfse/InfNfse/ValoresNfse/");
            atribui(valores + QStringLiteral("Aliquota"), Aliquota, 1);
            atribui(valores + QStringLiteral("ValorIss"), ValorIss, 1);
            return;
        }
        const QString valores = QStringLiteral("CompNfse/Nfse/InfNfse/Servico/Valores/");
        // The rate comes as a fraction in this layout and the invoice holds a percentage: 0.025
        // becomes 2.5. The other layout's rate is taken as it stands.
        atribui(valores + QStringLiteral("Aliquota"), Aliquota, 100);
        atribui(valores + QStringLiteral("ValorIss"), ValorIss, 1);
        atribui(valores + QStringLiteral("BaseCalculo"), BaseCalculo, 1);
        atribui(valores + QStringLiteral("ValorLiquidoNfse"), ValorLiquido, 1);
        const auto retido = v.constFind(valores + QStringLiteral("IssRetido"));
        // Only 1 means withheld; any other content, such as 2, clears the flag.
        if (retido != v.constEnd())
            IssRetido = retido->toDouble() == 1;
    });
}
