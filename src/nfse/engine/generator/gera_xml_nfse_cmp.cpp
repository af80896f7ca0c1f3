/*
 * Builds the Campinas requests as XML text and passes them on to issue, consult or cancel. The
 * three Documento methods share one envelope helper and take the city code from CodigoSIAFIFilial,
 * so a city without that code stops each of them before a request exists. Issue runs through the
 * base class: it gets a callback that builds a batch document, then one that sends a batch and
 * consults it at once. Consultation and cancellation write a temporary file, hand its path to the
 * transmitter and delete it when the method ends.
 */
#include "nfse/engine/generator/gera_xml_nfse_cmp.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"
#include "refdata/localidades/cidades_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/transmission/transmite_nfse_sp.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QXmlStreamWriter>
#include <functional>

namespace {

// Corpo writes only what lies inside the root; the root, its namespaces and its closing belong
// here. The ns1 prefix goes on the root alone, and since no default namespace is declared, the
// unprefixed elements that Corpo writes are in no namespace.
QString documentoCMP(const QString& Raiz, const QString& Esquema, const std::function<void(QXmlStreamWriter&)>& Corpo)
{
    const QString base = QString::fromLatin1(TClassGeraXMLNFSeCMP::EnderecoBase());
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartElement(QStringLiteral("ns1:") + Raiz);
    w.writeAttribute(QStringLiteral("xmlns:ns1"), base + QStringLiteral("/WsNFe2/lote"));
    w.writeAttribute(QStringLiteral("xmlns:tipos"), base + QStringLiteral("/WsNFe2/tp"));
    w.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    // schemaLocation is a pair separated by a space: the lote namespace, then the address of the
    // schema file. With Esquema "ReqConsultaLote.xsd" the second half is the base followed by
    // "/WsNFe2/xsd/ReqConsultaLote.xsd".
    w.writeAttribute(QStringLiteral("xsi:schemaLocation"), base + QStringLiteral("/WsNFe2/lote ") + base
                                                               + QStringLiteral("/WsNFe2/xsd/") + Esquema);
    Corpo(w);
    w.writeEndElement();
    // The declaration is joined by hand in front of the trimmed text, so nothing stands between it
    // and the root element.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + texto.trimmed();
}

// An empty Valor still writes the element, with no content. Callers rely on this for fields that
// stay in the document without a value; a field that must vanish needs its own test, as the
// complement has in DocumentoLote.
void textoCMP(QXmlStreamWriter& W, const QString& Nome, const QString& Valor) { W.writeTextElement(Nome, Valor); }

// Trimmed, its rightmost nine characters, left-padded with zeros.
QString inscricaoTomadorCMP(const QString& Inscricao)
{
    // "12345" becomes "000012345", "1234567890" loses its first digit and becomes "234567890", and
    // an empty registration becomes nine zeros.
    return Inscricao.trimmed().right(9).rightJustified(9, QLatin1Char('0'));
}

QString arquivoCMP(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }

}  // namespace

void TClassGeraXMLNFSeCMP::ValidaRPS(TObjRPS& RPS) { ValidaRPSLayoutMunicipal(RPS); }

// The lookup fills both variables by reference. A code made only of spaces counts as missing
// because the test comes after the trim, and the city name serves only the error text.
QString TClassGeraXMLNFSeCMP::CodigoSIAFIFilial() const
{
    QString siafi;
    QString cidade;
    TCidadesDao(Conexao).SiafiDoMunicipio(CodigoMunicipio, siafi, cidade);
    siafi = siafi.trimmed();
    if (siafi.isEmpty())
        throw Exception(QStringLiteral("Cadastre o código SIAFI no cadastro da cidade de %1.").arg(cidade));
    return siafi;
}

// The batch must hold at least one RPS, because the totals are asked for through RPS 0. Everything
// that can fail on missing registration data is read before the writer starts, so the lambda below
// only formats values already at hand.
QString TClassGeraXMLNFSeCMP::DocumentoLote(const TObjLoteRPS& Lote) const
{
    QString siafi;
    TTotaisNotasRPS totais;
    try {
        siafi = CodigoSIAFIFilial();
        totais = TotaisNotasRPS(Lote.RPS(0), true);
    } catch (const std::exception& e) {
        // Both lookups report under the same heading, with the cause kept after it: a missing
        // SIAFI code reads as the header failure followed by the request to register the code.
        throw Exception(QStringLiteral("Falha ao criar cabeçalho do XML. ") + MensagemDe(e));
    }
    const std::unique_ptr<TParanfse> p = TParanfseDao(Conexao).Busca(CodEmpresa);
    // A branch without a parameter row counts as not opting for Simples. The flag is read once and
    // holds for each RPS of the batch, where it selects "H" or "T" in Tributacao.
    const bool simples = p && p->GetOptantesimples() == QLatin1String("1");
    // The lambda captures by reference, which holds because documentoCMP runs it before returning,
    // while siafi, totais and simples are still alive.
    return documentoCMP(QStringLiteral("ReqEnvioLoteRPS"), QStringLiteral("ReqEnvioLoteRPS.xsd"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Cabecalho"));
        textoCMP(w, QStringLiteral("CodCidade"), siafi);
        textoCMP(w, QStringLiteral("CPFCNPJRemetente"), Cnpj);
        textoCMP(w, QStringLiteral("RazaoSocialRemetente"), RazaoSocial);
        textoCMP(w, QStringLiteral("transacao"), QStringLiteral("true"));
        textoCMP(w, QStringLiteral("dtInicio"), totais.Inicio.toString(Qt::ISODate));
        textoCMP(w, QStringLiteral("dtFim"), totais.Fim.toString(Qt::ISODate));
        textoCMP(w, QStringLiteral("QtdRPS"), QString::number(Lote.Count()));
        // QString::number ignores the system locale, so the decimal separator is a point and there
        // is no thousands separator: 1234.5 is written as 1234.50.
        textoCMP(w, QStringLiteral("ValorTotalServicos"), QString::number(totais.Valor, 'f', 2));
        textoCMP(w, QStringLiteral("ValorTotalDeducoes"), QStringLiteral("0"));
        textoCMP(w, QStringLiteral("Versao"), QStringLiteral("1"));
        textoCMP(w, QStringLiteral("MetodoEnvio"), QStringLiteral("WS"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("Lote"));
        w.writeAttribute(QStringLiteral("Id"), QStringLiteral("lote:") + Lote.NumeroLote());
        const QString zero = QStringLiteral("0.00");
        for (int r = 0; r < Lote.Count(); ++r) {
            const TObjRPS& R = Lote.RPS(r);
            w.writeStartElement(QStringLiteral("RPS"));
            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("rps:") + R.IdInfRps());
            textoCMP(w, QStringLiteral("InscricaoMunicipalPrestador"), InscricaoMunicipal);
            textoCMP(w, QStringLiteral("RazaoSocialPrestador"), RazaoSocial);
            textoCMP(w, QStringLiteral("TipoRPS"), QStringLiteral("RPS"));
            textoCMP(w, QStringLiteral("SerieRPS"), QStringLiteral("NF"));
            textoCMP(w, QStringLiteral("NumeroRPS"), R.GetNumeroRPS());
            textoCMP(w, QStringLiteral("DataEmissaoRPS"), R.GetDataEmissao());
            textoCMP(w, QStringLiteral("SituacaoRPS"), QStringLiteral("N"));
            textoCMP(w, QStringLiteral("SeriePrestacao"), QStringLiteral("99"));
            // The customer's registration is brought to nine digits here, while the provider's
            // goes out as the branch holds it.
            textoCMP(w, QStringLiteral("InscricaoMunicipalTomador"), inscricaoTomadorCMP(R.GetInscricaoMunicipalTomador()));
            // The CNPJ wins when both are filled; the CPF is used only when the CNPJ is empty.
            textoCMP(w, QStringLiteral("CPFCNPJTomador"),
                     R.GetCNPJTomador().isEmpty() ? R.GetCPFTomador() : R.GetCNPJTomador());
            textoCMP(w, QStringLiteral("RazaoSocialTomador"), R.GetRazaoSocialTomador());
            textoCMP(w, QStringLiteral("TipoLogradouroTomador"), QString());
            textoCMP(w, QStringLiteral("LogradouroTomador"), R.GetEnderecoTomador());
            textoCMP(w, QStringLiteral("NumeroEnderecoTomador"), R.GetNumeroTomador());
            // Unlike the other customer fields, the complement is left out altogether when empty.
            if (!R.GetComplementoTomador().isEmpty())
                textoCMP(w, QStringLiteral("ComplementoEnderecoTomador"), R.GetComplementoTomador());
            textoCMP(w, QStringLiteral("TipoBairroTomador"), QStringLiteral("Bairro"));
            textoCMP(w, QStringLiteral("BairroTomador"), R.GetBairroTomador());
            textoCMP(w, QStringLiteral("CidadeTomador"), R.GetCodigoSIAFICliente());
            textoCMP(w, QStringLiteral("CidadeTomadorDescricao"), R.GetNomeMunicipioCliente());
            textoCMP(w, QStringLiteral("CEPTomador"), R.GetCEPTomador());
            textoCMP(w, QStringLiteral("EmailTomador"), QStringLiteral("-"));
            textoCMP(w, QStringLiteral("CodigoAtividade"), R.GetCodigoTributacaoMunicipio());
            textoCMP(w, QStringLiteral("AliquotaAtividade"), R.GetAliquota());
            // Withheld ISS ("1") gives "R"; any other value, an empty one included, gives "A".
            textoCMP(w, QStringLiteral("TipoRecolhimento"),
                     R.GetIssRetido() == QLatin1String("1") ? QStringLiteral("R") : QStringLiteral("A"));
            textoCMP(w, QStringLiteral("MunicipioPrestacao"), R.GetCodigoSIAFIFilial());
            textoCMP(w, QStringLiteral("MunicipioPrestacaoDescricao"), R.GetNomeMunicipioFilial());
            textoCMP(w, QStringLiteral("Operacao"), QStringLiteral("A"));
            textoCMP(w, QStringLiteral("Tributacao"), simples ? QStringLiteral("H") : QStringLiteral("T"));
            // These ten elements get 0.00 for each RPS, without reading values from it.
            for (const char* nome : {"ValorPIS", "ValorCOFINS", "ValorINSS", "ValorIR", "ValorCSLL", "AliquotaPIS",
                                     "AliquotaCOFINS", "AliquotaINSS", "AliquotaIR", "AliquotaCSLL"})
                textoCMP(w, QLatin1String(nome), zero);
            textoCMP(w, QStringLiteral("DescricaoRPS"), R.GetDiscriminacao());
            for (const char* nome : {"DDDPrestador", "TelefonePrestador", "DDDTomador", "TelefoneTomador"})
                textoCMP(w, QLatin1String(nome), QString());
            // The whole service goes out as a single item of quantity 1, which is why unit and
            // total value are the same field: for a service of 150.00, 1 x 150.00 = 150.00.
            w.writeStartElement(QStringLiteral("Itens"));
            w.writeStartElement(QStringLiteral("Item"));
            textoCMP(w, QStringLiteral("DiscriminacaoServico"), R.GetDiscriminacao());
            textoCMP(w, QStringLiteral("Quantidade"), QStringLiteral("1"));
            textoCMP(w, QStringLiteral("ValorUnitario"), R.GetValorServicos());
            textoCMP(w, QStringLiteral("ValorTotal"), R.GetValorServicos());
            // The three closings end Item, Itens and RPS, in that order; Lote is closed after the
            // loop and the root by documentoCMP.
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// NumeroLote is the protocol stored for the batch, which GerarXMLConsultaLote obtains from
// ProtocoloDoLote, and not the local batch number that names the temporary file.
QString TClassGeraXMLNFSeCMP::DocumentoConsultaLote(const QString& NumeroLote) const
{
    const QString siafi = CodigoSIAFIFilial();
    return documentoCMP(QStringLiteral("ReqConsultaLote"), QStringLiteral("ReqConsultaLote.xsd"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Cabecalho"));
        textoCMP(w, QStringLiteral("CodCidade"), siafi);
        textoCMP(w, QStringLiteral("CPFCNPJRemetente"), Cnpj);
        textoCMP(w, QStringLiteral("Versao"), QStringLiteral("1"));
        textoCMP(w, QStringLiteral("NumeroLote"), NumeroLote);
        w.writeEndElement();
    });
}

// Two numbers identify the request: the invoice number forms the Id of Lote, the NFS-e number the
// Id of Nota and NumeroNota. Versao is an attribute of Cabecalho here, whereas the batch and
// consultation documents write it as an element.
QString TClassGeraXMLNFSeCMP::DocumentoCancelamento(const QString& NumeroNFSe, const QString& NumNF,
                                                    const QString& CodigoVerificacao, const QString& Motivo) const
{
    const QString siafi = CodigoSIAFIFilial();
    return documentoCMP(QStringLiteral("ReqCancelamentoNFSe"), QStringLiteral("ReqCancelamentoNFSe.xsd"),
                        [&](QXmlStreamWriter& w) {
                            w.writeStartElement(QStringLiteral("Cabecalho"));
                            w.writeAttribute(QStringLiteral("Versao"), QStringLiteral("1"));
                            textoCMP(w, QStringLiteral("CodCidade"), siafi);
                            textoCMP(w, QStringLiteral("CPFCNPJRemetente"), Cnpj);
                            textoCMP(w, QStringLiteral("transacao"), QStringLiteral("true"));
                            w.writeEndElement();
                            w.writeStartElement(QStringLiteral("Lote"));
                            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("lote:") + NumNF);
                            w.writeStartElement(QStringLiteral("Nota"));
                            w.writeAttribute(QStringLiteral("Id"), QStringLiteral("nota:") + NumeroNFSe);
                            textoCMP(w, QStringLiteral("InscricaoMunicipalPrestador"), InscricaoMunicipal);
                            textoCMP(w, QStringLiteral("NumeroNota"), NumeroNFSe);
                            textoCMP(w, QStringLiteral("CodigoVerificacao"), CodigoVerificacao);
                            textoCMP(w, QStringLiteral("MotivoCancelamento"), Motivo);
                            w.writeEndElement();
                            w.writeEndElement();
                        });
}

bool TClassGeraXMLNFSeCMP::FGerarValidarXmlNfse(bool Previa)
{
    // The base method drives the batches and calls back with each one it needs as text, so an
    // exception thrown by DocumentoLote surfaces from inside this call.
    return GravaLotesRequisicao(
        Previa, [this](const TObjLoteRPS& Lote) { return DocumentoLote(Lote); }, true);
}

void TClassGeraXMLNFSeCMP::ProcessarEmissao()
{
    EmiteLotes(
        [this](TObjLoteRPS&, int Numero) {
            // The send answers only the city's batch number: the batch is
            // consulted until its NFS-e arrive.
            TClassTransmiteNFSeCMP(Conexao, CodEmpresa).FEnviaRPS(Numero);
            // Must follow the send, since the consultation starts from the batch's protocol.
            GerarXMLConsultaLote(Numero);
        },
        false);
}

void TClassGeraXMLNFSeCMP::GerarXMLConsultaSituacao(int Lote)
{
    // ConsultaABRASF produces the file and passes its path to the callback, which only transmits
    // it. Batch 7 uses temp_consulta_sit_7.xml.
    ConsultaABRASF(Lote, QStringLiteral("ConsultarSituacaoLoteRpsEnvio"), QStringLiteral("temp_consulta_sit_%1.xml").arg(Lote),
                   [this, Lote](const QString& Arquivo) {
                       TClassTransmiteNFSeCMP(Conexao, CodEmpresa).FConsultaSituacaoLoteRPS(Lote, Arquivo);
                   });
}

void TClassGeraXMLNFSeCMP::GerarXMLConsultaLote(int Lote)
{
    PAbreDadosBasicos();
    const ProgressoGeracao progresso(true);
    const QString protocolo = ProtocoloDoLote(Lote);
    progresso.mensagem(QStringLiteral("Gerando XML de Consulta"));
    const QString arquivo = arquivoCMP(QStringLiteral("temp_consulta_lote_%1.xml").arg(Lote));
    // Declared before the file is written, so its destructor removes the request on a normal
    // return and also when building, writing or sending throws.
    struct ApagaConsultaCMP {
        QString arquivo;
        ~ApagaConsultaCMP() { PApagaArquivo(arquivo); }
    } apaga{arquivo};
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // The document is built before the write begins: a missing SIAFI code throws with no request
    // written.
    PGravaArquivoTexto(arquivo, DocumentoConsultaLote(protocolo));
    TClassTransmiteNFSeCMP(Conexao, CodEmpresa).FConsultaLoteRPS(Lote, arquivo);
}

void TClassGeraXMLNFSeCMP::GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                    const QString& SerieNF, const QString& Motivo)
{
    PAbreDadosBasicos();
    // The branch's own row decides.
    if (!NFSeCancelavel(NumeroNFSe))
        return;
    // The city wants the verification code along with the number, and it comes from the batch row
    // of this company, invoice and series.
    const QString codigo = TLoteNfseDao(Conexao).CodigoVerificacaoDaNota(CodEmpresa, NumNF, SerieNF);
    const ProgressoGeracao progresso(true);
    const QString arquivo = arquivoCMP(QStringLiteral("temp_solicita_cancelamento_") + NumeroNFSe + ".xml");
    struct ApagaCancelamentoCMP {
        QString arquivo;
        ~ApagaCancelamentoCMP()
        {
            // The signed copy lies beside the request, with ".assinado" before the extension:
            // temp_solicita_cancelamento_123.xml goes together with
            // temp_solicita_cancelamento_123.assinado.xml.
            PApagaArquivo(arquivo);
            PApagaArquivo(QString(arquivo).replace(QStringLiteral(".xml"), QStringLiteral(".assinado.xml")));
        }
    } apaga{arquivo};
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    PGravaArquivoTexto(arquivo, DocumentoCancelamento(NumeroNFSe, NumNF, codigo, Motivo));
    TClassTransmiteNFSeCMP(Conexao, CodEmpresa).FCancelaNFSe(NumeroNFSe, NumNF, SerieNF, arquivo);
}
