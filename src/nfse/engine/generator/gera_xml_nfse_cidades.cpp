/*
 * Holds two generators: one that answers emission and cancellation with
 * registroDetalhe::naoImplementada, and one for a city that takes the standard InfRps content in
 * envelopes of its own. The second signs each Rps as a whole but not the batch, and its ValidarXML
 * checks nothing. Its requests carry no default namespace, only the two schema prefixes on the
 * root. After sending a batch it always polls the city, reading the outcome from the stored batch
 * status and not from the call that made the consultation.
 */
#include "nfse/engine/generator/gera_xml_nfse_cidades.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/message_util.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/transmission/transmite_nfse_moc.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <functional>

void TClassGeraXMLNFSeNaoImplementada::ProcessarEmissao() { registroDetalhe::naoImplementada(); }

void TClassGeraXMLNFSeNaoImplementada::GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&,
                                                               const QString&)
{
    registroDetalhe::naoImplementada();
}

namespace {

// GerarXMLRPS strips this exact text from files read back, so whatever is saved must start with
// the same constant.
const QString kDeclaracaoMOC = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

QString arquivoMOC(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }

// A document of the city's: the root declaring the schema namespaces only,
// written as one line after the XML declaration, without empty namespace
// declarations.
void gravaDocumentoMOC(const QString& Arquivo, const QString& Raiz, const std::function<void(QXmlStreamWriter&)>& Corpo)
{
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartElement(Raiz);
    // Namespaces have to be declared before Corpo writes anything, because the first child closes
    // the root's start tag. Corpo closes its own elements only; the root is closed here.
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema"), QStringLiteral("xsd"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    Corpo(w);
    w.writeEndElement();
    QDir().mkpath(QFileInfo(Arquivo).absolutePath());
    PGravaArquivoTexto(Arquivo, kDeclaracaoMOC + texto.trimmed());
    TClassGeraXMLNFSe::RemoveXmlnsVazio(Arquivo);
}

void prestadorMOC(QXmlStreamWriter& W, const TClassGeraXMLNFSe& G)
{
    W.writeStartElement(QStringLiteral("Prestador"));
    W.writeTextElement(QStringLiteral("Cnpj"), G.Cnpj);
    W.writeTextElement(QStringLiteral("InscricaoMunicipal"), G.InscricaoMunicipal);
    W.writeEndElement();
}

}  // namespace

// Empty on purpose of the override: any call made through the base class passes without a schema
// check.
void TClassGeraXMLNFSeMOC::ValidarXML(const QString&) {}

void TClassGeraXMLNFSeMOC::MontaInfRps(QXmlStreamWriter& W, const TObjRPS& R)
{
    // No Id and no construction-work block.
    W.writeStartElement(QStringLiteral("InfRps"));
    montaDadosInfRps(W, R);
    W.writeEndElement();
}

// Reads a3MOC_ and previaMOC_, which FGerarValidarXmlNfse sets beforehand. The content of Xml is
// replaced, not extended.
void TClassGeraXMLNFSeMOC::GerarXMLRPS(TObjLoteRPS& Lote, QString& Xml)
{
    QString lista;
    for (int r = 0; r < Lote.Count(); ++r) {
        const TObjRPS& rps = Lote.RPS(r);
        const QString id = IdentificacaoRPS(rps);
        if (!previaMOC_)
            PMensagemProgressoNFSE(QStringLiteral("Gravando o XML para o RPS ") + id);
        // The file exists only during its turn of the loop, so the RPS number is enough to name
        // it.
        const QString arquivo = arquivoMOC(QStringLiteral("temp_rps_") + rps.GetNumeroRPS() + ".xml");
        QString texto;
        QXmlStreamWriter w(&texto);
        w.writeStartElement(QStringLiteral("Rps"));
        MontaInfRps(w, rps);
        w.writeEndElement();
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        PGravaArquivoTexto(arquivo, kDeclaracaoMOC + texto.trimmed());
        RemoveXmlnsVazio(arquivo);
        // The signature is asked for on Rps, not on InfRps, which has no Id in this layout. Only
        // the A3 certificate and the preview prevent it; the city code plays no part.
        if (!a3MOC_ && !previaMOC_) {
            PMensagemProgressoNFSE(QStringLiteral("Assinando o XML do RPS ") + id);
            lista += AssinaXML(arquivo, QStringLiteral("Rps")).trimmed();
        } else {
            QString lido = FLeArquivoTexto(arquivo).trimmed();
            // An unsigned text still has its declaration, which is not allowed in the middle of
            // the batch document.
            if (lido.startsWith(kDeclaracaoMOC))
                lido = lido.mid(kDeclaracaoMOC.size());
            lista += lido;
        }
        PApagaArquivo(arquivo);
    }
    Xml = QStringLiteral("<ListaRps>") + lista + QStringLiteral("</ListaRps>");
}

bool TClassGeraXMLNFSeMOC::FGerarValidarXmlNfse(bool Previa)
{
    // Both flags must be set before the loop, since GerarXMLRPS reads them and receives only the
    // batch.
    previaMOC_ = Previa;
    a3MOC_ = FCertificadoA3NFSe(CodEmpresa);
    lePrefeitura();
    const std::unique_ptr<ProgressoGeracao> preparo = PreparaLotes(Previa);
    const ProgressoGeracao& progresso = *preparo;
    GerarCabecalho();
    bool algum = false;
    for (int i = 0; i < Lotes().Count(); ++i) {
        TObjLoteRPS& lote = Lotes().Lote(i);
        try {
            const QString numero = lote.NumeroLote();
            const QString arquivo = arquivoMOC(QStringLiteral("temp_envio_loterps_") + numero + ".xml");
            QString lista;
            GerarXMLRPS(lote, lista);
            // The root is the same for any number of RPS, unlike the standard layout, which has a
            // separate one for up to three.
            gravaDocumentoMOC(arquivo, QStringLiteral("EnviarLoteRpsEnvio"), [&](QXmlStreamWriter& w) {
                w.writeStartElement(QStringLiteral("LoteRps"));
                w.writeTextElement(QStringLiteral("NumeroLote"), numero);
                w.writeTextElement(QStringLiteral("Cnpj"), Cnpj);
                w.writeTextElement(QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
                w.writeTextElement(QStringLiteral("QuantidadeRps"), QString::number(lote.Count()));
                w.writeEndElement();
            });
            // The list goes in after gravaDocumentoMOC has cleaned the envelope, so
            // RemoveXmlnsVazio does not run over RPS that are already signed. The file is read
            // back whole and overwritten with the completed text.
            PGravaArquivoTexto(arquivo, FInsereAntes(FLeArquivoTexto(arquivo), lista, QStringLiteral("</LoteRps>")));
            // Comes after every step that can fail while building, so a batch that could not be
            // built leaves no rows. In a preview nothing is stored.
            if (!Previa) {
                progresso.mensagem(QStringLiteral("Gravando os dados do Lote ") + numero);
                GravaLinhasDoLote(lote, arquivo);
            }
            algum = true;
        } catch (const std::exception& e) {
            // One failed batch ends the run, and the batches after it are not built.
            throw Exception(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + MensagemDe(e));
        }
    }
    return algum;
}

void TClassGeraXMLNFSeMOC::ProcessarEmissao()
{
    EmiteLotes(
        [this](TObjLoteRPS&, int Numero) {
            // Sending and waiting happen batch by batch: the next batch only starts once this one
            // has an outcome or its attempts have run out.
            TClassTransmiteNFSeMOC(Conexao, CodEmpresa).FEnviaRPS(Numero);
            AguardaProcessamentoLote(Numero);
        },
        false);
}

void TClassGeraXMLNFSeMOC::consultaMOC(int Lote, bool Situacao)
{
    PAbreDadosBasicos();
    const ProgressoGeracao progresso(true);
    lePrefeitura();
    const QString protocolo = ProtocoloDoLote(Lote);
    // Without a protocol there is nothing to ask for, so this stops before any file is written or
    // the city is contacted.
    if (protocolo.trimmed().isEmpty())
        throw Exception(QStringLiteral("Lote não encontrado!"));
    const QString arquivo = arquivoMOC(
        (Situacao ? QStringLiteral("temp_consulta_sit_%1.xml") : QStringLiteral("temp_consulta_lote_%1.xml")).arg(Lote));
    // Deletes the request when the method ends, also when the transmitter throws.
    struct ApagaConsultaMOC {
        QString arquivo;
        ~ApagaConsultaMOC() { PApagaArquivo(arquivo); }
    } apaga{arquivo};
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    GerarCabecalho();
    progresso.mensagem(QStringLiteral("Gerando XML de Consulta"));
    gravaDocumentoMOC(arquivo,
                      Situacao ? QStringLiteral("ConsultarSituacaoLoteRpsEnvio") : QStringLiteral("ConsultarLoteRpsEnvio"),
                      [&](QXmlStreamWriter& w) {
                          prestadorMOC(w, *this);
                          w.writeTextElement(QStringLiteral("Protocolo"), protocolo);
                      });
    TClassTransmiteNFSeMOC transmissor(Conexao, CodEmpresa);
    if (Situacao)
        transmissor.FConsultaSituacaoLoteRPS(Lote, arquivo);
    else
        transmissor.FConsultaLoteRPS(Lote, arquivo);
}

void TClassGeraXMLNFSeMOC::GerarXMLConsultaSituacao(int Lote) { consultaMOC(Lote, true); }

void TClassGeraXMLNFSeMOC::GerarXMLConsultaLote(int Lote) { consultaMOC(Lote, false); }

// The reason, the last parameter, is not used. The request is neither signed nor validated here
// before it goes to the transmitter.
void TClassGeraXMLNFSeMOC::GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                    const QString& SerieNF, const QString&)
{
    PAbreDadosBasicos();
    // A note that cannot be cancelled raises an exception, where the standard generator simply
    // returns. Only the NFS-e number is given for the check.
    if (!NFSeCancelavel(NumeroNFSe))
        throw Exception(
            QStringLiteral("Nota de serviço eletrônica com status diferente de processado ou faturado."));
    const ProgressoGeracao progresso(true);
    lePrefeitura();
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    GerarCabecalho();
    const QString arquivo = arquivoMOC(QStringLiteral("temp_solicita_cancelamento_") + NumeroNFSe + ".xml");
    // Covers both the request and a copy ending in ".assinado.xml", on every way out of the
    // method.
    struct ApagaCancelamentoMOC {
        QString arquivo;
        ~ApagaCancelamentoMOC()
        {
            PApagaArquivo(arquivo);
            PApagaArquivo(QString(arquivo).replace(QStringLiteral(".xml"), QStringLiteral(".assinado.xml")));
        }
    } apaga{arquivo};
    gravaDocumentoMOC(arquivo, QStringLiteral("CancelarNfseEnvio"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Pedido"));
        w.writeStartElement(QStringLiteral("InfPedidoCancelamento"));
        w.writeStartElement(QStringLiteral("IdentificacaoNfse"));
        w.writeTextElement(QStringLiteral("Numero"), NumeroNFSe);
        w.writeTextElement(QStringLiteral("Cnpj"), Cnpj);
        w.writeTextElement(QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
        w.writeTextElement(QStringLiteral("CodigoMunicipio"), CodigoMunicipio);
        w.writeEndElement();
        w.writeTextElement(QStringLiteral("CodigoCancelamento"), QStringLiteral("E46"));
        w.writeEndElement();
        w.writeEndElement();
    });
    TClassTransmiteNFSeMOC(Conexao, CodEmpresa).FCancelaNFSe(NumeroNFSe, NumNF, SerieNF, arquivo);
}

void TClassGeraXMLNFSeMOC::AguardaProcessamentoLote(int Lote)
{
    // The text is centred by blanks on the progress window's line.
    const QString aguardando = QStringLiteral("Aguardando prefeitura processar lote %1").arg(Lote);
    // For batch 123 the text has 40 characters, so 12 blanks go on each side. The lower limit of 0
    // keeps a longer text from giving a negative length.
    const QString margem(qMax<qsizetype>(0, 52 - aguardando.size()), QLatin1Char(' '));
    int status = 0;
    // Makes at most 11 attempts and leaves early once the status reaches 3. It starts at 0, so at
    // least one consultation is made.
    for (int tentativa = 1; tentativa <= 11 && status < 3; ++tentativa) {
        // The consultation below runs a progress object of its own, so the window is asked for
        // again in each round.
        PMostraProgressoNFSE();
        PMensagemProgressoNFSE(margem + aguardando + margem + QStringLiteral("(%1a tentativa)").arg(tentativa));
        PAguardaNFSe(20000);
        GerarXMLConsultaSituacao(Lote);
        // The consultation returns nothing, so its effect is read from the stored batch. A missing
        // or non-numeric status becomes 0 and the polling goes on.
        status = TLoteNfseDao(Conexao).StatusTextoDoLote(CodEmpresa, Lote).value_or(QString()).toInt();
    }
    // The window is closed before the outcome is handled, since the exception below would
    // otherwise leave it open.
    PFechaProgressoNFSE();
    // Status 3 turns the errors stored for the batch into the exception's message. Status 4 leads
    // to one more request, this time for the batch itself.
    if (status == 3)
        throw Exception(TComplnfseDao(Conexao).ListaErros(CodEmpresa, Lote));
    if (status == 4) {
        GerarXMLConsultaLote(Lote);
        return;
    }
    // Reached with any other status, such as 2 after the eleventh attempt. The user is told to
    // consult later, and nothing is thrown.
    AvisaConsultaPosterior(QString::number(Lote), QStringLiteral("Status NFS-e"));
}
