/*
 * Builds the XML requests of the NL layout (batch, batch query, RPS query and cancellation),
 * stores them as files and passes most of them on to TclassTransmiteNFSeNL. An emission checks the
 * RPS, writes one file per batch, signs and validates it where the mode calls for that, saves its
 * rows, and later sends it and asks for the result. The Documento methods only return text; the
 * methods around them do the file, signature and network work. The header file is shared by the
 * requests and is written before the request that goes with it. Regerando is the common switch
 * that turns off schema validation of batches and queries.
 */
#include "nfse/engine/generator/gera_xml_nfse_nl.h"

#include "model/fiscal/complementos/lote_nfse_dao.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/rotinas_texto.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/message_util.h"
#include "nfse/engine/transmission/transmite_nfse_nl.h"
#include "nfse/binding/carregar_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/processing/processa_nfse_nl.h"
#include "params/faturamento/paranfse.h"
#include "refdata/filiais/filiais.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <functional>

namespace {

// Added as plain text in documentoNL, whose stream writer never starts a document of its own and
// so emits no declaration.
const QString kCabecalhoXmlNL = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString kPrefixoErroNL = QStringLiteral("Erro ao gerar o XML da NFS-e: ");

// One request of the layout: the root in the ABRASF namespace, its
// children inheriting it; the text as one line after the XML declaration.
QString documentoNL(const QString& Raiz, const std::function<void(QXmlStreamWriter&)>& Corpo,
                    const QList<QPair<QString, QString>>& Atributos = {})
{
    QString texto;
    QXmlStreamWriter w(&texto);
    w.writeStartElement(Raiz);
    // Has to follow writeStartElement so that the declaration lands on the root itself; children
    // written without a namespace then fall under it.
    w.writeDefaultNamespace(QString::fromLatin1(TClassGeraXMLNFSeNL::Namespace()));
    // Attributes can only be written while the root's start tag is still open, hence before Corpo
    // adds the first child.
    for (const auto& [nome, valor] : Atributos)
        w.writeAttribute(nome, valor);
    Corpo(w);
    w.writeEndElement();
    return kCabecalhoXmlNL + texto.trimmed();
}

void elementoNL(QXmlStreamWriter& W, const QString& Nome, const QString& Valor) { W.writeTextElement(Nome, Valor); }

// Only a truly empty text gets the default. A value made of spaces passes through, so callers that
// want blanks replaced trim first.
QString ouNL(const QString& Valor, const QString& Padrao) { return Valor.isEmpty() ? Padrao : Valor; }

void cpfCnpjNL(QXmlStreamWriter& W, const QString& Documento, bool Cnpj)
{
    W.writeStartElement(QStringLiteral("CpfCnpj"));
    elementoNL(W, Cnpj ? QStringLiteral("Cnpj") : QStringLiteral("Cpf"), Documento);
    W.writeEndElement();
}

// The rate fraction as a percentage in its shortest form ("0.05" -> "5").
QString aliquotaNL(const QString& Fracao)
{
    const double percentual = Fracao.toDouble() * 100;
    // Fixing four decimals first removes the noise of the multiplication, and the second
    // conversion drops the trailing zeros: "0.07" gives 7.000000000000001, then "7.0000", then
    // "7"; "0.0235" ends as "2.35". Text that is not a number in C notation, such as "0,05",
    // converts to 0 and yields "0".
    return QString::number(QString::number(percentual, 'f', 4).toDouble(), 'g', 15);
}

QString semAcentoNL(QString Texto)
{
    // The two strings are matched by position, so they must keep the same length and order: "ê" is
    // at index 2 and becomes the "e" at index 2. "São João" turns into "Sao Joao", while a
    // character not listed, such as "ñ", stays as it is.
    static const QString de = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ");
    static const QString para = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU");
    for (QChar& c : Texto) {
        const qsizetype i = de.indexOf(c);
        if (i >= 0)
            c = para[i];
    }
    return Texto;
}

}  // namespace

TClassGeraXMLNFSeNL::TClassGeraXMLNFSeNL(TSQLConnection* Conexao_, const QString& CodEmpresa_)
    : TClassGeraXMLNFSe(Conexao_, CodEmpresa_)
{
    // RegerarNFSEdeXML turns this on and nothing here turns it off again, so an object used for a
    // regeneration goes on skipping the validation of batches and queries.
    Regerando = false;
}

// The batch number is part of the name, so batch 12 always maps to temp_envio_loterps_12.xml and
// generating it again overwrites the earlier file.
QString TClassGeraXMLNFSeNL::ArquivoLote(const QString& Lote)
{
    return QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_envio_loterps_") + Lote + QStringLiteral(".xml"));
}

// One fixed name for every request, which is why each request writes the header again before it is
// sent.
QString TClassGeraXMLNFSeNL::ArquivoCabecalho()
{
    return QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("cabecalho_envio.xml"));
}

// Completes the RPS first and checks it afterwards, so values filled in by CompletaRPS count as
// informed. The first missing value raises an exception and the remaining checks don't run. A
// company without a parameter row is treated as not using G2KA.
void TClassGeraXMLNFSeNL::ValidaRPS(TObjRPS& RPS)
{
    const std::unique_ptr<TParanfse> p = TParanfseDao(Conexao).Busca(CodEmpresa);
    const bool g2ka = p && p->GetIntegg2ka() == QLatin1String("S");
    CompletaRPS(RPS, !g2ka);
    // The value already on the RPS wins, then the company's parameter; "2" is used when both are
    // empty or there is no parameter row.
    if (RPS.GetIncentivadorCultural().isEmpty())
        RPS.SetIncentivadorCultural(ouNL(p ? p->GetIncentivadorcultural() : QString(), QStringLiteral("2")));

    // Holds pointers to the RPS's own fields, not copies. The order matters to the user: with
    // several fields empty, the message of the first one in the list is shown.
    const QList<QPair<const QString*, const char*>> obrigatorios = {
        {&RPS.GetIssRetido(), "Retenção de ISS não informada!"},
        {&RPS.GetDataEmissao(), "Data de Emissão do RPS vazia!"},
        {&RPS.GetStatusRPS(), "Código de Status do RPS vazio!"},
        {&RPS.GetValorServicos(), "Valor de serviço prestado vazio!"},
        {&RPS.GetBaseCalculo(), "Base de cálculo do serviço prestado vazia!"},
        {&RPS.GetDiscriminacao(), "Discriminação do serviço prestado vazia!"},
    };
    for (const auto& [valor, erro] : obrigatorios)
        if (valor->isEmpty())
            throw Exception(QString::fromUtf8(erro));
    // Kept out of the list above because the message quotes the service description, which the
    // list has already proved to be filled. The same holds for the next check.
    if (RPS.GetCodigoTributacaoMunicipio().isEmpty())
        throw Exception(
            QStringList{QStringLiteral("Código de tributação do serviço [") + RPS.GetDiscriminacao() + QLatin1Char(']'),
                        QStringLiteral("não identificado."),
                        QStringLiteral("A causa dessa falha é que o município associado ao código de serviço NFS-e "
                                       "do produto"),
                        QStringLiteral("é diferente do município registrado no cadastro da filial. A solução para "
                                       "este problema"),
                        QStringLiteral("é alterar o código de serviço vinculado ao produto, escolhendo um serviço "
                                       "que pertença"),
                        QStringLiteral("ao mesmo município presente no cadastro da sua filial.")}
                .join(QLatin1Char('\r')));
    if (RPS.GetItemListaServico().isEmpty())
        throw Exception(QStringLiteral("Código do serviço [") + RPS.GetDiscriminacao()
                        + QStringLiteral("] prestado vazio!"));
    if (RPS.GetCodigoMunicipioServico().isEmpty())
        throw Exception(QStringLiteral("Código do município do serviço vazio!"));
    VerificaTomadorRPS(RPS);
}

// The versaoDados value is the same "2.04" that DocumentoLote writes in the batch's versao
// attribute; the "1.00" is the version of the header itself. Change the layout version in both
// places together.
QString TClassGeraXMLNFSeNL::DocumentoCabecalho() const
{
    return documentoNL(
        QStringLiteral("cabecalho"),
        [](QXmlStreamWriter& w) { elementoNL(w, QStringLiteral("versaoDados"), QStringLiteral("2.04")); },
        {{QStringLiteral("versao"), QStringLiteral("1.00")}});
}

namespace {

void prestadorNL(QXmlStreamWriter& W, const TClassGeraXMLNFSe& G)
{
    W.writeStartElement(QStringLiteral("Prestador"));
    // The length alone decides the element: 14 characters go out as Cnpj, anything else as Cpf.
    // Cnpj must therefore hold bare digits, since a punctuated CNPJ has 18 characters and would be
    // written as Cpf.
    cpfCnpjNL(W, G.Cnpj, G.Cnpj.size() == 14);
    elementoNL(W, QStringLiteral("InscricaoMunicipal"), G.InscricaoMunicipal);
    W.writeEndElement();
}

// Writes one RPS in the fixed order of the layout, so elements can't be rearranged freely. It
// isn't read-only: the customer's name and address fields in R are replaced on the way. Values
// that ValidaRPS requires are written without a default; optional ones are given a default or left
// out.
void infRpsNL(QXmlStreamWriter& W, TObjRPS& R, const TClassGeraXMLNFSe& G, int Exigibilidade)
{
    const QString id = FSomenteNumeros(R.IdInfRps());
    W.writeStartElement(QStringLiteral("InfDeclaracaoPrestacaoServico"));
    W.writeAttribute(QStringLiteral("Id"), id);
    W.writeStartElement(QStringLiteral("Rps"));
    W.writeAttribute(QStringLiteral("Id"), id);
    W.writeStartElement(QStringLiteral("IdentificacaoRps"));
    elementoNL(W, QStringLiteral("Numero"), R.GetNumeroRPS());
    elementoNL(W, QStringLiteral("Serie"), R.GetSerieRPS());
    elementoNL(W, QStringLiteral("Tipo"), R.GetTipoRPS());
    W.writeEndElement();
    // Keeps the date part of an ISO date and time, which takes the first ten characters.
    // Competencia below is cut in the same way and so always equals the issue date.
    elementoNL(W, QStringLiteral("DataEmissao"), R.GetDataEmissao().left(10));
    elementoNL(W, QStringLiteral("Status"), R.GetStatusRPS());
    W.writeEndElement();
    elementoNL(W, QStringLiteral("Competencia"), R.GetDataEmissao().left(10));

    W.writeStartElement(QStringLiteral("Servico"));
    W.writeStartElement(QStringLiteral("Valores"));
    elementoNL(W, QStringLiteral("ValorServicos"), R.GetValorServicos());
    // Amounts that were not informed are written as "0" instead of being left out, so these
    // elements are present in every RPS.
    const QString zero = QStringLiteral("0");
    elementoNL(W, QStringLiteral("ValorDeducoes"), ouNL(R.GetValorDeducoes(), zero));
    elementoNL(W, QStringLiteral("ValorPis"), ouNL(R.GetValorPis(), zero));
    elementoNL(W, QStringLiteral("ValorCofins"), ouNL(R.GetValorCofins(), zero));
    elementoNL(W, QStringLiteral("ValorInss"), ouNL(R.GetValorInss(), zero));
    elementoNL(W, QStringLiteral("ValorIr"), ouNL(R.GetValorIr(), zero));
    elementoNL(W, QStringLiteral("ValorCsll"), ouNL(R.GetValorCsll(), zero));
    elementoNL(W, QStringLiteral("OutrasRetencoes"), ouNL(R.OutrasRetencoes, zero));
    elementoNL(W, QStringLiteral("ValorIss"), ouNL(R.GetValorIss(), zero));
    // Left out when empty, because aliquotaNL would turn an empty text into "0" and so declare a
    // zero rate.
    if (!R.GetAliquota().isEmpty())
        elementoNL(W, QStringLiteral("Aliquota"), aliquotaNL(R.GetAliquota()));
    const QString zeroDecimal = QStringLiteral("0.00");
    elementoNL(W, QStringLiteral("DescontoIncondicionado"), ouNL(R.DescontoIncondicionado, zeroDecimal));
    elementoNL(W, QStringLiteral("DescontoCondicionado"), ouNL(R.DescontoCondicionado, zeroDecimal));
    W.writeEndElement();
    elementoNL(W, QStringLiteral("IssRetido"), R.GetIssRetido());
    elementoNL(W, QStringLiteral("ItemListaServico"), R.GetItemListaServico());
    if (!R.GetCodigoCNAE().isEmpty())
        elementoNL(W, QStringLiteral("CodigoCnae"), R.GetCodigoCNAE());
    elementoNL(W, QStringLiteral("Discriminacao"), R.GetDiscriminacao());
    elementoNL(W, QStringLiteral("CodigoMunicipio"), R.GetCodigoMunicipioServico());
    elementoNL(W, QStringLiteral("ExigibilidadeISS"), QString::number(Exigibilidade));
    // The city of incidence is written for these three codes only and is taken from the provider,
    // not from the service's city in CodigoMunicipio. With the 0 that DocumentoLote passes when no
    // branch is logged in, the element is absent.
    if (Exigibilidade == 1 || Exigibilidade == 6 || Exigibilidade == 7)
        elementoNL(W, QStringLiteral("MunicipioIncidencia"), R.GetCodigoMunicipioPrestador());
    W.writeEndElement();

    prestadorNL(W, G);

    // The unaccented texts are stored back in R, so code that uses the same RPS after the document
    // is built, such as GravaLinhasDoLote, receives them in this form. The service description and
    // the e-mail are not changed.
    R.SetEnderecoTomador(semAcentoNL(R.GetEnderecoTomador()));
    R.SetNumeroTomador(semAcentoNL(R.GetNumeroTomador()));
    R.SetBairroTomador(semAcentoNL(R.GetBairroTomador()));
    R.SetComplementoTomador(semAcentoNL(R.GetComplementoTomador()));
    R.SetRazaoSocialTomador(semAcentoNL(R.GetRazaoSocialTomador()));
    W.writeStartElement(QStringLiteral("TomadorServico"));
    W.writeStartElement(QStringLiteral("IdentificacaoTomador"));
    // A CNPJ takes precedence when both documents are filled. With neither, an empty Cpf element
    // is still written.
    if (!R.GetCNPJTomador().isEmpty())
        cpfCnpjNL(W, R.GetCNPJTomador(), true);
    else
        cpfCnpjNL(W, R.GetCPFTomador(), false);
    W.writeEndElement();
    elementoNL(W, QStringLiteral("RazaoSocial"), R.GetRazaoSocialTomador());
    W.writeStartElement(QStringLiteral("Endereco"));
    elementoNL(W, QStringLiteral("Endereco"), R.GetEnderecoTomador());
    elementoNL(W, QStringLiteral("Numero"), R.GetNumeroTomador());
    // Complemento, Telefone and Email are never sent empty: they fall back to ".", "0" and "-".
    // The last two are trimmed first, so a phone made of spaces also becomes "0".
    elementoNL(W, QStringLiteral("Complemento"), ouNL(R.GetComplementoTomador(), QStringLiteral(".")));
    elementoNL(W, QStringLiteral("Bairro"), R.GetBairroTomador());
    elementoNL(W, QStringLiteral("CodigoMunicipio"), R.GetCodigoMunicipioTomador());
    elementoNL(W, QStringLiteral("Uf"), R.GetUFTomador());
    elementoNL(W, QStringLiteral("Cep"), R.GetCEPTomador());
    W.writeEndElement();
    W.writeStartElement(QStringLiteral("Contato"));
    elementoNL(W, QStringLiteral("Telefone"), ouNL(R.GetTelefoneTomador().trimmed(), QStringLiteral("0")));
    elementoNL(W, QStringLiteral("Email"), ouNL(R.GetEmailTomador().trimmed(), QStringLiteral("-")));
    W.writeEndElement();
    W.writeEndElement();

    // The whole block is left out unless the work code or the ART holds something other than
    // spaces; one of the two is enough to open it.
    if (!R.GetCodigoObra().trimmed().isEmpty() || !R.GetNumeroART().trimmed().isEmpty()) {
        W.writeStartElement(QStringLiteral("ConstrucaoCivil"));
        if (!R.GetCodigoObra().isEmpty())
            elementoNL(W, QStringLiteral("CodigoObra"), R.GetCodigoObra());
        if (!R.GetNumeroART().isEmpty())
            elementoNL(W, QStringLiteral("Art"), R.GetNumeroART());
        W.writeEndElement();
    }
    if (!R.GetRegimeEspecialTributacao().isEmpty())
        elementoNL(W, QStringLiteral("RegimeEspecialTributacao"), R.GetRegimeEspecialTributacao());
    elementoNL(W, QStringLiteral("OptanteSimplesNacional"), R.GetOptanteSimplesNacional());
    elementoNL(W, QStringLiteral("IncentivoFiscal"), R.GetIncentivadorCultural());
    W.writeEndElement();
}

}  // namespace

QString TClassGeraXMLNFSeNL::DocumentoLote(TObjLoteRPS& Lote)
{
    // The exigibility comes from the logged branch and is read once for all RPS of the batch,
    // while the provider's data comes from this generator's own fields. With no logged branch it
    // is 0.
    TFiliais* logada = TSessao::get()->RetornaFilial();
    const int exigibilidade = logada ? logada->GetINDEXIGIBILIDADEISS() : 0;
    return documentoNL(QStringLiteral("EnviarLoteRpsEnvio"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("LoteRps"));
        w.writeAttribute(QStringLiteral("Id"), Lote.NumeroLote());
        w.writeAttribute(QStringLiteral("versao"), QStringLiteral("2.04"));
        elementoNL(w, QStringLiteral("NumeroLote"), Lote.NumeroLote());
        prestadorNL(w, *this);
        // Taken from the same Count that drives the loop below, so the declared quantity matches
        // the number of Rps elements.
        elementoNL(w, QStringLiteral("QuantidadeRps"), QString::number(Lote.Count()));
        w.writeStartElement(QStringLiteral("ListaRps"));
        for (int r = 0; r < Lote.Count(); ++r) {
            w.writeStartElement(QStringLiteral("Rps"));
            infRpsNL(w, Lote.RPS(r), *this, exigibilidade);
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Identifies the batch by its protocol alone, so the batch must already have received one;
// consultaLote fetches it first.
QString TClassGeraXMLNFSeNL::DocumentoConsultaLote(const QString& Protocolo) const
{
    return documentoNL(QStringLiteral("ConsultarLoteRpsEnvio"), [&](QXmlStreamWriter& w) {
        prestadorNL(w, *this);
        elementoNL(w, QStringLiteral("Protocolo"), Protocolo);
    });
}

// Asks for a note by the number, series and type of its RPS, with no protocol. These three must
// match what infRpsNL sent in IdentificacaoRps.
QString TClassGeraXMLNFSeNL::DocumentoConsultaRps(const TObjRPS& RPS) const
{
    return documentoNL(QStringLiteral("ConsultarNfseRpsEnvio"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("IdentificacaoRps"));
        elementoNL(w, QStringLiteral("Numero"), RPS.GetNumeroRPS());
        elementoNL(w, QStringLiteral("Serie"), RPS.GetSerieRPS());
        elementoNL(w, QStringLiteral("Tipo"), RPS.GetTipoRPS());
        w.writeEndElement();
        prestadorNL(w, *this);
    });
}

QString TClassGeraXMLNFSeNL::DocumentoCancelamento(const QString& NumeroNFSe) const
{
    return documentoNL(QStringLiteral("CancelarNfseEnvio"), [&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Pedido"));
        w.writeStartElement(QStringLiteral("InfPedidoCancelamento"));
        // The note's number makes the Id, so note 45 gives "pedidocancelamento_45".
        w.writeAttribute(QStringLiteral("Id"), QStringLiteral("pedidocancelamento_") + NumeroNFSe);
        w.writeStartElement(QStringLiteral("IdentificacaoNfse"));
        elementoNL(w, QStringLiteral("Numero"), NumeroNFSe);
        cpfCnpjNL(w, Cnpj, Cnpj.size() == 14);
        elementoNL(w, QStringLiteral("InscricaoMunicipal"), InscricaoMunicipal);
        elementoNL(w, QStringLiteral("CodigoMunicipio"), CodigoMunicipio);
        w.writeEndElement();
        // The code is fixed, and the reason typed by the user has no place in this document;
        // GerarXMLCancelamentoNFSe hands it on only in the G2KA branch.
        elementoNL(w, QStringLiteral("CodigoCancelamento"), QStringLiteral("2"));
        w.writeEndElement();
        w.writeEndElement();
    });
}

// Used for the queries, which are not signed. The file has to be written first because the
// validation reads it from disk, and the folder is created beforehand if it doesn't exist yet.
void TClassGeraXMLNFSeNL::gravaEValida(const QString& Arquivo, const QString& Texto)
{
    QDir().mkpath(QFileInfo(Arquivo).absolutePath());
    PGravaArquivoTexto(Arquivo, Texto);
    if (!Regerando)
        ValidarXML(Arquivo);
}

void TClassGeraXMLNFSeNL::ValidarXML(const QString& Arquivo)
{
    // The folder name is appended with no separator, so FDiretorioExecutavel has to return a path
    // that ends in one.
    const QString pasta = FDiretorioExecutavel() + QStringLiteral("nfse_xsd");
    PValidaXMLNFSe(Arquivo, pasta, {QStringLiteral("xmldsig-core-schema.xsd"), QStringLiteral("nfse.xsd")},
                   QString::fromLatin1(Namespace()));
}

// Creates, and outside a preview saves, every batch of Lotes(). A preview is validated but neither
// signed nor saved; with G2KA the file is saved but neither signed nor validated; a regeneration
// is saved without validation. It returns true or throws: the first failing batch ends the loop,
// and the batches after it are not generated.
bool TClassGeraXMLNFSeNL::FGerarValidarXmlNfse(bool Previa)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa FGerarValidarXmlNfse"));
    const std::unique_ptr<TParanfse> p = TParanfseDao(Conexao).Busca(CodEmpresa);
    prefeitura_ = p ? p->GetPrefeitura() : 0;
    const bool g2ka = IntegracaoG2KA();
    const QString prefixo = g2ka ? QStringLiteral("Erro ao gerar integração da NFS-e: ") : kPrefixoErroNL;
    const bool a3 = FCertificadoA3NFSe(CodEmpresa);
    // The pointer must live until the method ends, since progresso below is a reference to the
    // object it owns.
    const std::unique_ptr<ProgressoGeracao> preparo = PreparaLotes(Previa);
    const ProgressoGeracao& progresso = *preparo;
    PGravaArquivoTexto(ArquivoCabecalho(), DocumentoCabecalho());
    for (int i = 0; i < Lotes().Count(); ++i) {
        TObjLoteRPS& lote = Lotes().Lote(i);
        try {
            const QString arquivo = ArquivoLote(lote.NumeroLote());
            QDir().mkpath(QFileInfo(arquivo).absolutePath());
            PGravaArquivoTexto(arquivo, DocumentoLote(lote));
            // Signing comes before the validation so that the schema check sees the file in its
            // final form. With an A3 certificate this step is skipped and the unsigned file goes
            // on to the check.
            if (!a3 && !Previa && !g2ka) {
                progresso.mensagem(QStringLiteral("Assinando o XML do Lote ") + lote.NumeroLote());
                AssinaXML(arquivo, QStringLiteral("EnviarLoteRpsEnvio"));
            }
            if (!g2ka && !Regerando)
                ValidarXML(arquivo);
            if (!Previa) {
                if (!g2ka)
                    progresso.mensagem(QStringLiteral("Gravando os dados do Lote ") + lote.NumeroLote());
                GetLogNFSe()->Debug(this, QStringLiteral("Grava Lote e Complnfse FGerarValidarXmlNfse"));
                // Reached only after the file was written and, where required, signed and
                // validated, so a batch that fails one of those steps has no rows saved here.
                GravaLinhasDoLote(lote, arquivo);
                GetLogNFSe()->Debug(this, QStringLiteral("Lote e Complnfse Gravados FGerarValidarXmlNfse"));
            }
        } catch (const std::exception& e) {
            const QString motivo = MensagemDe(e);
            GetLogNFSe()->Erro(this, QStringLiteral("FGerarValidarXmlNfse: ") + motivo);
            // The prefix tells the user which route failed, G2KA integration or XML generation;
            // the log entry above keeps the bare reason.
            throw Exception(prefixo + motivo);
        }
    }
    return true;
}

// A batch with no status counts as pending, as does any status other than "5". Spaces are trimmed
// first, so "5 " is not pending.
bool TClassGeraXMLNFSeNL::FLotePendente(int Lote) const
{
    const std::optional<QString> status = TLoteNfseDao(Conexao).StatusTextoDoLote(CodEmpresa, Lote);
    return !status || status->trimmed() != QLatin1String("5");
}

bool TClassGeraXMLNFSeNL::RealizaConsultaExcecao(TObjLoteRPS& Lote)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa RealizaConsultaExcecao: "));
    return FReconsultaRPS(Lote);
}

// Sends the batch and, if it is still pending, queries it up to twice with a pause before each
// query. A first query that settles the batch ends the loop; after two without a result the user
// is told to consult later, except in the internal installation, where the method just returns.
void TClassGeraXMLNFSeNL::enviaEConsulta(TObjLoteRPS& Lote, int Numero, bool Interna)
{
    // The send's own processing consults the batch once.
    TclassTransmiteNFSeNL(Conexao, CodEmpresa).FEnviaRPS(Numero);
    if (!FLotePendente(Numero))
        return;
    PMensagemProgressoNFSE(QStringLiteral("Transmitindo arquivo de Consulta"));
    bool processado = false;
    for (int rodada = 0; rodada < 2 && !processado; ++rodada) {
        PAguardaNFSe(3000);
        // Both calls send the same protocol query through consultaLote; they differ only in the
        // name of the file written.
        if (Interna)
            GerarXMLConsultaSituacao(Numero);
        else
            GerarXMLConsultaLote(Numero);
        processado = FLoteProcessado(Numero);
    }
    if (!processado && !Interna)
        AvisaConsultaPosterior(Lote.NumeroLote());
}

// EmiteLotes drives the emission and runs the callback for a batch with its number. Outside the
// internal installation a failure goes back to EmiteLotes unchanged; inside it,
// ReconsultaAposFalha receives the message together with a way to query that batch's RPS.
void TClassGeraXMLNFSeNL::ProcessarEmissao()
{
    const bool interna = instalacao::InstalacaoInterna();
    EmiteLotes(
        [this, interna](TObjLoteRPS& Lote, int Numero) {
            try {
                enviaEConsulta(Lote, Numero, interna);
            } catch (const std::exception& e) {
                // In the per-branch installation the city may have issued
                // what its answer failed to say: each RPS is asked for, and
                // the batch stays as those answers leave it.
                if (!interna)
                    throw;
                ReconsultaAposFalha(MensagemDe(e), [&] { return RealizaConsultaExcecao(Lote); });
            }
        },
        true);
}

// Common body of the two batch queries. The protocol is read before any file is written, and both
// the header and the query must be on disk before the transmission, which receives the path and
// not the text.
void TClassGeraXMLNFSeNL::consultaLote(int Lote, const QString& Arquivo)
{
    PAbreDadosBasicos();
    const ProgressoGeracao progresso(true);
    const QString protocolo = ProtocoloDoLote(Lote);
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    PGravaArquivoTexto(ArquivoCabecalho(), DocumentoCabecalho());
    progresso.mensagem(QStringLiteral("Gerando XML de Consulta"));
    gravaEValida(Arquivo, DocumentoConsultaLote(protocolo));
    TclassTransmiteNFSeNL(Conexao, CodEmpresa).FConsultaLoteRPS(Lote, Arquivo);
}

void TClassGeraXMLNFSeNL::GerarXMLConsultaSituacao(int Lote)
{
    consultaLote(Lote, QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_consulta_sit_%1.xml").arg(Lote)));
}

void TClassGeraXMLNFSeNL::GerarXMLConsultaLote(int Lote)
{
    consultaLote(Lote, QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_consulta_lote_%1.xml").arg(Lote)));
}

// Asks for one RPS instead of the whole batch. It uses the same file name as GerarXMLConsultaLote,
// so for batch 12 each of them overwrites the other's temp_consulta_lote_12.xml.
void TClassGeraXMLNFSeNL::GerarXMLConsultaNfseRps(TObjRPS& RPS, int Lote)
{
    PAbreDadosBasicos();
    const ProgressoGeracao progresso(true);
    ProtocoloDoLote(Lote);
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    PGravaArquivoTexto(ArquivoCabecalho(), DocumentoCabecalho());
    progresso.mensagem(QStringLiteral("Gerando XML de Consulta"));
    const QString arquivo = QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_consulta_lote_%1.xml").arg(Lote));
    gravaEValida(arquivo, DocumentoConsultaRps(RPS));
    TclassTransmiteNFSeNL(Conexao, CodEmpresa).FConsultaNfseRPS(Lote, arquivo);
}

// Rebuilds the batches from an answer file that already holds the issued note: takes the note's
// number and RPS identity, generates and saves the batches again, then processes the file as if it
// had just arrived. Lotes() must hold at least one batch, because the answer is applied to the
// first. NumeroNFSe is cleared at the start and may already be filled when a later step throws.
bool TClassGeraXMLNFSeNL::RegerarNFSEdeXML(const QString& Arquivo, QString& NumeroNFSe)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa RegerarNFSEdeXML: "));
    Regerando = true;
    NumeroNFSe.clear();
    try {
        std::shared_ptr<nfse::nfsexsdNL::TXMLConsultarLoteRpsResposta> resposta;
        try {
            // A file that can't be loaded is treated like one without notes, so both end in the
            // same "O XML informado é inválido." message below.
            resposta = nfse::nfsexsdNL::LoadConsultarLoteRpsResposta(Arquivo);
        } catch (const std::exception&) {
            resposta.reset();
        }
        const auto notas = resposta && !resposta->ChildNodes().empty() ? resposta->Get_ListaNfse()->Get_CompNfse()
                                                                        : nullptr;
        if (!notas || notas->Count() == 0)
            throw Exception(QStringLiteral("O XML informado é inválido."));
        // Only the file's first NFS-e is read: every RPS takes its identity.
        const auto comp = notas->Get_Item(0);
        NumeroNFSe = comp->Get_Nfse()->Get_InfNfse()->Get_Numero();
        const TRpsNFSeNL rps = TclassProcessaNFSENL::IdentificacaoRps(*comp);
        for (int i = 0; i < Lotes().Count(); ++i)
            for (int r = 0; r < Lotes().Lote(i).Count(); ++r) {
                TObjRPS& o = Lotes().Lote(i).RPS(r);
                o.SetNumeroRPS(rps.Numero);
                o.SetSerieRPS(rps.Serie);
                o.SetTipoRPS(rps.Tipo);
            }
        // Has to come after the new identity is set and before the answer is processed: it writes
        // the RPS numbers into the files and saves the rows of the batch that
        // ProcessaConsultaLoteRPS is then called for.
        FGerarValidarXmlNfse(false);
        GetLogNFSe()->Debug(this, QStringLiteral("Processa XML Consulta RegerarNFSEdeXML: "));
        TclassTransmiteNFSeNL(Conexao, CodEmpresa).ProcessaConsultaLoteRPS(Lotes().Lote(0).NumeroLote().toInt(), Arquivo);
    } catch (const std::exception& e) {
        GetLogNFSe()->Erro(this, QStringLiteral("RegerarNFSEdeXML: ") + MensagemDe(e));
        throw Exception(QStringLiteral("Falha ao regerar RPS: \r") + MensagemDe(e));
    }
    return true;
}

void TClassGeraXMLNFSeNL::GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                   const QString& SerieNF, const QString& Motivo)
{
    // G2KA takes over the whole cancellation, so nothing below runs for it: no cancellation XML,
    // signature or transmission.
    if (IntegracaoG2KA()) {
        CancelaIntegracaoG2KA(Motivo, NumNF, SerieNF, NumeroNFSe);
        return;
    }
    PAbreDadosBasicos();
    const bool a3 = FCertificadoA3NFSe(CodEmpresa);
    // The branch's own row decides; any other state ends without a word.
    if (!NFSeCancelavel(NumeroNFSe, NumNF, SerieNF))
        return;
    const ProgressoGeracao progresso(true);
    const QString arquivo =
        QDir(FDiretorioXSDNFSe()).filePath(QStringLiteral("temp_solicita_cancelamento_") + NumeroNFSe + ".xml");
    // Deletes the signed copy when the method ends, by return or by exception, so for note 45
    // temp_solicita_cancelamento_45.assinado.xml doesn't stay behind. It works on a copy of the
    // path because replace changes the string in place. The unsigned file is kept.
    struct ApagaAssinadoNL {
        QString arquivo;
        ~ApagaAssinadoNL() { PApagaArquivo(QString(arquivo).replace(QStringLiteral(".xml"), QStringLiteral(".assinado.xml"))); }
    } apaga{arquivo};
    progresso.mensagem(QStringLiteral("Gerando Cabeçalho"));
    PGravaArquivoTexto(ArquivoCabecalho(), DocumentoCabecalho());
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    PGravaArquivoTexto(arquivo, DocumentoCancelamento(NumeroNFSe));
    if (!a3) {
        progresso.mensagem(QStringLiteral("Assinando o XML"));
        // Signs the Pedido element, not the root as in the batch.
        AssinaXML(arquivo, QStringLiteral("Pedido"));
    }
    // Calls the validation directly instead of going through gravaEValida, so a cancellation is
    // checked even when Regerando is on, and after signing.
    ValidarXML(arquivo);
    TclassTransmiteNFSeNL(Conexao, CodEmpresa).FCancelaNFSe(NumeroNFSe, NumNF, SerieNF, arquivo);
}
