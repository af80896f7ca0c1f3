/*
 * Builds São Paulo's RPS and cancellation requests as single-line XML and hands them to the city's
 * transmitter. documentoSP opens the root and runs a callback that fills it, and each block
 * directly under the root leaves the message namespace through abreSemNamespaceSP. Building and
 * sending batches go through base-class routines, which receive DocumentoLote and the
 * transmitter's send as callbacks. Cancellation writes its own temporary file and removes it at
 * the end, while the two consultations use the base's ABRASF request. The documents read the
 * inherited Cnpj and InscricaoMunicipal.
 */
#include "nfse/engine/generator/gera_xml_nfse_sp.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/transmission/transmite_nfse_sp.h"

#include <QFileInfo>

#include <QDate>
#include <QDir>
#include <QXmlStreamWriter>
#include <functional>

namespace {

// A request of the city's layout: the message namespace by default, with
// the types, schema and signature namespaces declared; one line after the
// XML declaration.
QString documentoSP(const QString& Raiz, const std::function<void(QXmlStreamWriter&)>& Corpo)
{
    const QString ns = QString::fromLatin1(TClassGeraXMLNFSeSP::Namespace());
    QString texto;
    QXmlStreamWriter w(&texto);
    // The namespaces go in as plain attributes, so they must follow the start element at once:
    // when Corpo opens its first child the root's tag is closed and takes no more attributes.
    w.writeStartElement(Raiz);
    w.writeAttribute(QStringLiteral("xmlns"), ns);
    w.writeAttribute(QStringLiteral("xmlns:tipos"), ns + QStringLiteral("/tipos"));
    w.writeAttribute(QStringLiteral("xmlns:xs"), QStringLiteral("http://www.w3.org/2001/XMLSchema"));
    w.writeAttribute(QStringLiteral("xmlns:ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
    Corpo(w);
    w.writeEndElement();
    // The writer never starts a document, so the declaration is put in front by hand. Its
    // automatic formatting stays off, which keeps the markup free of line breaks.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto.trimmed();
}

// An element outside the message namespace, as the layout's children are.
void abreSemNamespaceSP(QXmlStreamWriter& W, const QString& Nome)
{
    W.writeStartElement(Nome);
    // An empty xmlns cancels the root's default namespace for this element and its descendants, so
    // nested elements such as ChaveRPS need no xmlns of their own. Callers may still add
    // attributes right after this call, as the headers do with Versao.
    W.writeAttribute(QStringLiteral("xmlns"), QString());
}

void textoSP(QXmlStreamWriter& W, const QString& Nome, const QString& Valor) { W.writeTextElement(Nome, Valor); }

// Writes exactly one of the two identifiers: CNPJ wins when both are filled, and CPF is the
// fallback whenever CNPJ is empty.
void documentoPessoaSP(QXmlStreamWriter& W, const QString& Elemento, const QString& Cnpj, const QString& Cpf)
{
    W.writeStartElement(Elemento);
    if (!Cnpj.isEmpty())
        textoSP(W, QStringLiteral("CNPJ"), Cnpj);
    else
        textoSP(W, QStringLiteral("CPF"), Cpf);
    W.writeEndElement();
}

// Adds one RPS block to the open request. The element order is part of the layout, so a new field
// has to go in at its place in the sequence and not at the end.
void rpsSP(QXmlStreamWriter& W, const TObjRPS& R, const QString& InscricaoPrestador)
{
    abreSemNamespaceSP(W, QStringLiteral("RPS"));
    W.writeStartElement(QStringLiteral("ChaveRPS"));
    textoSP(W, QStringLiteral("InscricaoPrestador"), InscricaoPrestador);
    textoSP(W, QStringLiteral("SerieRPS"), R.GetSerieRPS());
    textoSP(W, QStringLiteral("NumeroRPS"), R.GetNumeroRPS());
    W.writeEndElement();
    textoSP(W, QStringLiteral("TipoRPS"), QStringLiteral("RPS-M"));
    // Keeps the first ten characters, the date part of an ISO date and time: 2024-03-05T10:20:30
    // becomes 2024-03-05.
    textoSP(W, QStringLiteral("DataEmissao"), R.GetDataEmissao().left(10));
    textoSP(W, QStringLiteral("StatusRPS"), QStringLiteral("N"));
    textoSP(W, QStringLiteral("TributacaoRPS"), QStringLiteral("T"));
    textoSP(W, QStringLiteral("ValorServicos"), R.GetValorServicos());
    textoSP(W, QStringLiteral("ValorDeducoes"), R.GetValorDeducoes().isEmpty() ? QStringLiteral("0")
                                                                                : R.GetValorDeducoes());
    // PIS and COFINS are left out when empty, whereas INSS and IR below are written as 0.00, so
    // their elements are present in each RPS.
    if (!R.GetValorPis().isEmpty())
        textoSP(W, QStringLiteral("ValorPIS"), R.GetValorPis());
    if (!R.GetValorCofins().isEmpty())
        textoSP(W, QStringLiteral("ValorCOFINS"), R.GetValorCofins());
    textoSP(W, QStringLiteral("ValorINSS"), R.GetValorInss().isEmpty() ? QStringLiteral("0.00") : R.GetValorInss());
    textoSP(W, QStringLiteral("ValorIR"), R.GetValorIr().isEmpty() ? QStringLiteral("0.00") : R.GetValorIr());
    textoSP(W, QStringLiteral("CodigoServico"), R.GetCodigoTributacaoMunicipio());
    textoSP(W, QStringLiteral("AliquotaServicos"), R.GetAliquota());
    // The RPS holds a code and the layout takes a boolean: "1" becomes true, and any other value,
    // an empty one included, becomes false.
    textoSP(W, QStringLiteral("ISSRetido"),
            R.GetIssRetido() == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false"));
    documentoPessoaSP(W, QStringLiteral("CPFCNPJTomador"), R.GetCNPJTomador(), R.GetCPFTomador());
    textoSP(W, QStringLiteral("RazaoSocialTomador"), R.GetRazaoSocialTomador());
    W.writeStartElement(QStringLiteral("EnderecoTomador"));
    textoSP(W, QStringLiteral("Logradouro"), R.GetEnderecoTomador());
    textoSP(W, QStringLiteral("NumeroEndereco"), R.GetNumeroTomador());
    if (!R.GetComplementoTomador().isEmpty())
        textoSP(W, QStringLiteral("ComplementoEndereco"), R.GetComplementoTomador());
    textoSP(W, QStringLiteral("Bairro"), R.GetBairroTomador());
    textoSP(W, QStringLiteral("Cidade"), R.GetCodigoMunicipioTomador());
    textoSP(W, QStringLiteral("UF"), R.GetUFTomador());
    textoSP(W, QStringLiteral("CEP"), R.GetCEPTomador());
    W.writeEndElement();
    textoSP(W, QStringLiteral("Discriminacao"), R.GetDiscriminacao());
    W.writeEndElement();
}

}  // namespace

void TClassGeraXMLNFSeSP::ValidaRPS(TObjRPS& RPS) { ValidaRPSLayoutMunicipal(RPS); }

QString TClassGeraXMLNFSeSP::DocumentoLote(const TObjLoteRPS& Lote) const
{
    // One RPS and several RPS use different roots and headers. The totals are fetched for the
    // second case alone; with a single RPS the default record stays unread, because the block that
    // uses it is skipped.
    const bool varios = Lote.Count() > 1;
    const TTotaisNotasRPS totais = varios ? TotaisNotasRPS(Lote.RPS(0), false) : TTotaisNotasRPS();
    return documentoSP(varios ? QStringLiteral("PedidoEnvioLoteRPS") : QStringLiteral("PedidoEnvioRPS"),
                       [&](QXmlStreamWriter& w) {
                           abreSemNamespaceSP(w, QStringLiteral("Cabecalho"));
                           w.writeAttribute(QStringLiteral("Versao"), QStringLiteral("1"));
                           documentoPessoaSP(w, QStringLiteral("CPFCNPJRemetente"), Cnpj, QString());
                           if (varios) {
                               textoSP(w, QStringLiteral("transacao"), QStringLiteral("true"));
                               textoSP(w, QStringLiteral("dtInicio"), totais.Inicio.toString(Qt::ISODate));
                               textoSP(w, QStringLiteral("dtFim"), totais.Fim.toString(Qt::ISODate));
                               textoSP(w, QStringLiteral("QtdRPS"), QString::number(Lote.Count()));
                               // QString::number ignores the user's locale, so the total has a
                               // point as its decimal mark and no thousands separator: 1234.5 is
                               // written as 1234.50.
                               textoSP(w, QStringLiteral("ValorTotalServicos"),
                                       QString::number(totais.Valor, 'f', 2));
                               textoSP(w, QStringLiteral("ValorTotalDeducoes"), QStringLiteral("0"));
                           }
                           w.writeEndElement();
                           for (int r = 0; r < Lote.Count(); ++r)
                               rpsSP(w, Lote.RPS(r), InscricaoMunicipal);
                       });
}

// Identifies the note by the provider's municipal registration and the NFS-e number. The file
// written from this text is what FCancelaNFSe receives.
QString TClassGeraXMLNFSeSP::DocumentoCancelamento(const QString& NumeroNFSe) const
{
    return documentoSP(QStringLiteral("PedidoCancelamentoNFe"), [&](QXmlStreamWriter& w) {
        abreSemNamespaceSP(w, QStringLiteral("Cabecalho"));
        w.writeAttribute(QStringLiteral("Versao"), QStringLiteral("1"));
        documentoPessoaSP(w, QStringLiteral("CPFCNPJRemetente"), Cnpj, QString());
        textoSP(w, QStringLiteral("transacao"), QStringLiteral("true"));
        w.writeEndElement();
        abreSemNamespaceSP(w, QStringLiteral("Detalhe"));
        w.writeStartElement(QStringLiteral("ChaveNFe"));
        textoSP(w, QStringLiteral("InscricaoPrestador"), InscricaoMunicipal);
        textoSP(w, QStringLiteral("NumeroNFe"), NumeroNFSe);
        w.writeEndElement();
        w.writeEndElement();
    });
}

bool TClassGeraXMLNFSeSP::FGerarValidarXmlNfse(bool Previa)
{
    // The lambda runs once per batch text needed, so the request's content is decided in
    // DocumentoLote while numbering and storage stay with the base routine.
    return GravaLotesRequisicao(
        Previa, [this](const TObjLoteRPS& Lote) { return DocumentoLote(Lote); }, true);
}

void TClassGeraXMLNFSeSP::ProcessarEmissao()
{
    // The transmitter gets the batch's number and not the object, so it has to find the batch by
    // that number. A new transmitter is made for each call.
    EmiteLotes([this](TObjLoteRPS&, int Numero) { TClassTransmiteNFSeSP(Conexao, CodEmpresa).FEnviaRPS(Numero); },
               false);
}

// The reason is accepted for the shared signature but left unnamed, as this city's request has no
// element for it.
void TClassGeraXMLNFSeSP::GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                   const QString& SerieNF, const QString&)
{
    PAbreDadosBasicos();
    // The branch's own row decides.
    if (!NFSeCancelavel(NumeroNFSe))
        return;
    PMostraProgressoNFSE();
    const QString arquivo =
        QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_solicita_cancelamento_") + NumeroNFSe + ".xml");
    // Cleans up on leaving the method, even when writing or sending throws. It covers the request
    // and its signed copy: for note 123, temp_solicita_cancelamento_123.xml and
    // temp_solicita_cancelamento_123.assinado.xml. It is declared before the file is written so
    // that a failed write is covered too.
    struct FimCancelamentoSP {
        QString arquivo;
        ~FimCancelamentoSP()
        {
            PApagaArquivo(arquivo);
            PApagaArquivo(QString(arquivo).replace(QStringLiteral(".xml"), QStringLiteral(".assinado.xml")));
            PFechaProgressoNFSE();
        }
    } fim{arquivo};
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    PGravaArquivoTexto(arquivo, DocumentoCancelamento(NumeroNFSe));
    TClassTransmiteNFSeSP(Conexao, CodEmpresa).FCancelaNFSe(NumeroNFSe, NumNF, SerieNF, arquivo);
}

void TClassGeraXMLNFSeSP::GerarXMLConsultaSituacao(int Lote)
{
    // The base routine takes the request's root name, the file name and the step that sends the
    // file. Batch 15 uses temp_consulta_sit_15.xml, a different name from the one in
    // GerarXMLConsultaLote, so neither consultation overwrites the other's request.
    ConsultaABRASF(Lote, QStringLiteral("ConsultarSituacaoLoteRpsEnvio"), QStringLiteral("temp_consulta_sit_%1.xml").arg(Lote),
                   [this, Lote](const QString& Arquivo) {
                       TClassTransmiteNFSeSP(Conexao, CodEmpresa).FConsultaSituacaoLoteRPS(Lote, Arquivo);
                   });
}

void TClassGeraXMLNFSeSP::GerarXMLConsultaLote(int Lote)
{
    ConsultaABRASF(Lote, QStringLiteral("ConsultarLoteRpsEnvio"), QStringLiteral("temp_consulta_lote_%1.xml").arg(Lote),
                   [this, Lote](const QString& Arquivo) {
                       TClassTransmiteNFSeSP(Conexao, CodEmpresa).FConsultaLoteRPS(Lote, Arquivo);
                   });
}
