/*
 * Calls a distributor's B2B web service by SOAP over HTTP and turns its XML answers into typed
 * structs. Each operation lists its parameters as TElementoSoap trees, which
 * TChamadorSoapDocumento wraps in an envelope and posts; Chamar raises ESoapB2B on a transport
 * failure, a fault or a bad status. The body it returns is parsed again by the operation, whose
 * result element is then read field by field by the soapB2b functions. Nodes stay valid only while
 * their SoapB2bDocumento lives, so results are copied into Qt types before it goes. An element
 * missing from a result leaves a default value and raises nothing.
 */
#include "registers/partners/service_soap.h"

#include "core/rede/cliente_http.h"
#include "registers/partners/distribuidor_b2b.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>

namespace b2b {

namespace {

using namespace Qt::StringLiterals;

// The SOAP 1.1 envelope namespace, used in writing only: reading compares local names and accepts
// whatever namespace an answer declares.
const char* const kSoapB2bEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";

// Borrows the bytes without copying, so the pointer lasts only as long as Texto. A temporary is
// enough inside a single libxml2 call, because the tree functions used here copy the strings they
// are given.
const xmlChar* soapB2bX(const QByteArray& Texto)
{
    return reinterpret_cast<const xmlChar*>(Texto.constData());
}

// ---------------------------------------------------------------- reading

struct SoapB2bDocumento {
    // Owner of a parsed tree. It is handed on by reference, never by value, since two holders of
    // one pointer would both free it.
    xmlDocPtr doc = nullptr;
    ~SoapB2bDocumento()
    {
        if (doc)
            xmlFreeDoc(doc);
    }
};

// Compares the local name, which libxml2 keeps apart from the prefix: soap:Body and s:Body both
// match "Body". The comparison is case-sensitive. A null node is simply no match, which lets
// callers pass on the result of a failed search unchecked.
bool soapB2bNome(xmlNodePtr No, const char* Nome)
{
    return No && No->type == XML_ELEMENT_NODE && xmlStrcmp(No->name, reinterpret_cast<const xmlChar*>(Nome)) == 0;
}

// Skips the text nodes that line breaks and indentation leave between elements; taking children
// directly would often yield such a blank.
xmlNodePtr soapB2bPrimeiroElemento(xmlNodePtr Pai)
{
    for (xmlNodePtr n = Pai ? Pai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            return n;
    return nullptr;
}

// Looks at direct children only and takes the first match, so the same name at a deeper level does
// not interfere. A null parent gives nullptr, which lets searches be chained.
xmlNodePtr soapB2bFilho(xmlNodePtr Pai, const char* Nome)
{
    for (xmlNodePtr n = Pai ? Pai->children : nullptr; n; n = n->next)
        if (soapB2bNome(n, Nome))
            return n;
    return nullptr;
}

QString soapB2bConteudo(xmlNodePtr No)
{
    if (!No)
        return {};
    // Gathers the text of the node and all its descendants, with entities resolved, in a buffer
    // the caller must release; it is freed once converted.
    xmlChar* c = xmlNodeGetContent(No);
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(c));
    xmlFree(c);
    return r;
}

// The base of the typed readers below. An absent and an empty element both come out as an empty
// text, so the two cannot be told apart from here on.
QString soapB2bTexto(xmlNodePtr Pai, const char* Nome)
{
    return soapB2bConteudo(soapB2bFilho(Pai, Nome));
}

// Gives 0 for whatever toInt rejects: an absent or empty element, "12.5", or a number beyond
// 2147483647. Fields that can exceed that go through soapB2bLongo.
int soapB2bInteiro(xmlNodePtr Pai, const char* Nome)
{
    return soapB2bTexto(Pai, Nome).trimmed().toInt();
}

qint64 soapB2bLongo(xmlNodePtr Pai, const char* Nome)
{
    return soapB2bTexto(Pai, Nome).trimmed().toLongLong();
}

// Reads with a decimal point whatever the machine's locale, as XML writes numbers; "12,5" is
// rejected and gives 0.
double soapB2bDuplo(xmlNodePtr Pai, const char* Nome)
{
    return soapB2bTexto(Pai, Nome).trimmed().toDouble();
}

// XML Schema writes a boolean as true, false, 1 or 0. Anything else, including "True" and an
// absent element, counts as false.
bool soapB2bLogico(xmlNodePtr Pai, const char* Nome)
{
    const QString t = soapB2bTexto(Pai, Nome).trimmed();
    return t == QLatin1String("true") || t == QLatin1String("1");
}

// Keeps the digits as sent instead of converting them: "12.50" stays "12.50", where a double would
// lose the trailing zero.
TDecimalXml soapB2bDecimal(xmlNodePtr Pai, const char* Nome)
{
    return {soapB2bTexto(Pai, Nome).trimmed()};
}

// An absent or unreadable date gives an invalid QDateTime, so isValid tells whether the service
// sent one.
QDateTime soapB2bDataHora(xmlNodePtr Pai, const char* Nome)
{
    return QDateTime::fromString(soapB2bTexto(Pai, Nome).trimmed(), Qt::ISODateWithMs);
}

// The items of the array element Nome of Pai, each read by Ler.
template <class T>
QList<T> soapB2bLista(xmlNodePtr Pai, const char* Nome, const std::function<T(xmlNodePtr)>& Ler)
{
    // Every element child counts as an item, whatever its name, since only the array's own name is
    // checked. An absent array and an empty one both give an empty list. Callers must spell out T,
    // which cannot be deduced from a plain function passed as a std::function.
    QList<T> r;
    for (xmlNodePtr n = soapB2bFilho(Pai, Nome) ? soapB2bFilho(Pai, Nome)->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE)
            r << Ler(n);
    return r;
}

// Filled by position, so the order here must follow the fields of Endereco exactly. All of them
// are strings, and a swapped pair would still compile.
Endereco soapB2bEndereco(xmlNodePtr No)
{
    return {soapB2bTexto(No, "Cep"),    soapB2bTexto(No, "Logradouro"), soapB2bTexto(No, "Numero"),
            soapB2bTexto(No, "Complemento"), soapB2bTexto(No, "Bairro"), soapB2bTexto(No, "Cidade"),
            soapB2bTexto(No, "Estado")};
}

CondPgto soapB2bCondPgto(xmlNodePtr No)
{
    return {soapB2bInteiro(No, "Codigo"), soapB2bTexto(No, "Descricao")};
}

Login soapB2bLogin(xmlNodePtr No)
{
    Login l;
    l.ValorComprasMes = soapB2bDecimal(No, "ValorComprasMes");
    // The optional is set only when the element is there, so an address that was not sent differs
    // from one sent with empty fields.
    if (xmlNodePtr e = soapB2bFilho(No, "Endereco"))
        l.Endereco = soapB2bEndereco(e);
    l.PrevisaoEntrega = soapB2bDataHora(No, "PrevisaoEntrega");
    l.PrevisaoEntregaTexto = soapB2bTexto(No, "PrevisaoEntregaTexto");
    l.PedidoEmAberto = soapB2bLogico(No, "PedidoEmAberto");
    l.RegiaoDistribuicao = soapB2bInteiro(No, "RegiaoDistribuicao");
    l.FilialExpedicao = soapB2bInteiro(No, "FilialExpedicao");
    l.FilialFaturamento = soapB2bInteiro(No, "FilialFaturamento");
    l.CondicoesPagamento = soapB2bLista<CondPgto>(No, "CondicoesPagamento", soapB2bCondPgto);
    return l;
}

// Estoque is a yes/no flag here, while in Retorno the same name is a list. The two don't collide
// because soapB2bFilho never looks below the direct children.
Mercadoria soapB2bMercadoria(xmlNodePtr No)
{
    Mercadoria m;
    m.Estoque = soapB2bLogico(No, "Estoque");
    m.CodigoMercadoria = soapB2bInteiro(No, "CodigoMercadoria");
    m.PrecoNormal = soapB2bDecimal(No, "PrecoNormal");
    m.PrecoDeCaixa = soapB2bDecimal(No, "PrecoDeCaixa");
    m.FreteNormal = soapB2bDecimal(No, "FreteNormal");
    m.FreteCaixaFechada = soapB2bDecimal(No, "FreteCaixaFechada");
    m.Mensagem = soapB2bTexto(No, "Mensagem");
    return m;
}

// Another positional fill: code, flag, message, in the order Estoque declares them.
Estoque soapB2bEstoque(xmlNodePtr No)
{
    return {soapB2bInteiro(No, "CodigoMercadoria"), soapB2bLogico(No, "Estoque"), soapB2bTexto(No, "Mensagem")};
}

// Dates and the amount stay as the service's own text; nothing here checks or converts their
// format.
titulosBoleto soapB2bTitulo(xmlNodePtr No)
{
    titulosBoleto t;
    t.LinkBoleto = soapB2bTexto(No, "LinkBoleto");
    t.Cliente = soapB2bTexto(No, "Cliente");
    t.NossoNumero = soapB2bInteiro(No, "NossoNumero");
    t.TituloCobranca = soapB2bInteiro(No, "TituloCobranca");
    t.DataVencimento = soapB2bTexto(No, "DataVencimento");
    t.DataEmissao = soapB2bTexto(No, "DataEmissao");
    t.ValorBoleto = soapB2bTexto(No, "ValorBoleto");
    return t;
}

// The mix of upper and lower case in these names is part of the match. Changing CODPACBTB to lower
// case would find no element and silently leave the field at 0.
Parceiros soapB2bParceiro(xmlNodePtr No)
{
    Parceiros p;
    p.CODPACBTB = soapB2bLongo(No, "CODPACBTB");
    p.despacbtb = soapB2bTexto(No, "despacbtb");
    p.codcnlvndini = soapB2bLongo(No, "codcnlvndini");
    p.coditlcmcvtl = soapB2bLongo(No, "coditlcmcvtl");
    p.percalcms = soapB2bDuplo(No, "percalcms");
    p.datcad = soapB2bDataHora(No, "datcad");
    p.datdst = soapB2bDataHora(No, "datdst");
    p.percalcmsclinvo = soapB2bDuplo(No, "percalcmsclinvo");
    p.deschvacspacbtb = soapB2bTexto(No, "deschvacspacbtb");
    return p;
}

// The 64-bit fields use soapB2bLongo to match their type in the struct; reading them with
// soapB2bInteiro would turn large values into 0.
MercadoriaInformacoes soapB2bInformacoes(xmlNodePtr No)
{
    MercadoriaInformacoes m;
    m.CODIGO_EAN = soapB2bTexto(No, "CODIGO_EAN");
    m.CODIGO = soapB2bLongo(No, "CODIGO");
    m.DESCRICAO = soapB2bTexto(No, "DESCRICAO");
    m.MARCA = soapB2bTexto(No, "MARCA");
    m.QDE_MIN_VEND = soapB2bLongo(No, "QDE_MIN_VEND");
    m.CONVERSOR_UN_VND = soapB2bInteiro(No, "CONVERSOR_UN_VND");
    m.QDE_CXA_FECHADA = soapB2bLongo(No, "QDE_CXA_FECHADA");
    m.END_IMAGEM = soapB2bTexto(No, "END_IMAGEM");
    m.COD_GRUPO = soapB2bInteiro(No, "COD_GRUPO");
    m.DES_GRUPO = soapB2bTexto(No, "DES_GRUPO");
    m.COD_FAMILIA = soapB2bInteiro(No, "COD_FAMILIA");
    m.DES_FAMILIA = soapB2bTexto(No, "DES_FAMILIA");
    m.FICHA_TECNICA = soapB2bTexto(No, "FICHA_TECNICA");
    m.IND_QDE_MULTIPLA_VND = soapB2bInteiro(No, "IND_QDE_MULTIPLA_VND");
    return m;
}

// Positional as well, and all three fields are strings, so only the order ties each text to its
// field.
DANFENotaFiscal soapB2bDanfe(xmlNodePtr No)
{
    return {soapB2bTexto(No, "NUMNOTFSC"), soapB2bTexto(No, "DATIPRNOTFSC"), soapB2bTexto(No, "DESCHVACSNOTFSCETN")};
}

trackingData soapB2bTracking(xmlNodePtr No)
{
    trackingData t;
    t.DataVenda = soapB2bTexto(No, "DataVenda");
    t.DataPagamento = soapB2bTexto(No, "DataPagamento");
    t.DataFaturamento = soapB2bTexto(No, "DataFaturamento");
    t.DataEntrega = soapB2bTexto(No, "DataEntrega");
    t.DataSaiuParaEntrega = soapB2bTexto(No, "DataSaiuParaEntrega");
    t.DataConclusao = soapB2bTexto(No, "DataConclusao");
    t.DataCancelamento = soapB2bTexto(No, "DataCancelamento");
    t.DataInicioAnaliseCredito = soapB2bTexto(No, "DataInicioAnaliseCredito");
    t.DataFimAnaliseCredito = soapB2bTexto(No, "DataFimAnaliseCredito");
    return t;
}

// Fills the part that Retorno and RetornoTraking inherit from RetornoToken, so both readers share
// it through a reference to the base.
void soapB2bToken(xmlNodePtr No, RetornoToken& R)
{
    R.StatusToken = soapB2bInteiro(No, "StatusToken");
    R.MensagemToken = soapB2bTexto(No, "MensagemToken");
    R.ChaveAcesso = soapB2bTexto(No, "ChaveAcesso");
}

// One reader serves nearly all operations: each answer fills just the parts it carries and the
// rest keep their defaults. A null node, from an answer without a result, gives a wholly default
// Retorno with Status 0.
Retorno soapB2bRetorno(xmlNodePtr No)
{
    Retorno r;
    if (!No)
        return r;
    soapB2bToken(No, r);
    r.Status = soapB2bInteiro(No, "Status");
    r.Mensagem = soapB2bTexto(No, "Mensagem");
    if (xmlNodePtr l = soapB2bFilho(No, "Login"))
        r.Login = soapB2bLogin(l);
    r.Mercadorias = soapB2bLista<Mercadoria>(No, "Mercadorias", soapB2bMercadoria);
    r.Estoque = soapB2bLista<Estoque>(No, "Estoque", soapB2bEstoque);
    // As with Login, the optional stays empty unless the element was sent, so a Codigo of 0 is not
    // mistaken for a missing order.
    if (xmlNodePtr p = soapB2bFilho(No, "Pedido"))
        r.Pedido = b2b::Pedido{soapB2bInteiro(p, "Codigo")};
    r.LinkBoleto = soapB2bTexto(No, "LinkBoleto");
    r.boletosPendentes = soapB2bLista<titulosBoleto>(No, "boletosPendentes", soapB2bTitulo);
    r.Parceiros = soapB2bLista<Parceiros>(No, "Parceiros", soapB2bParceiro);
    r.MercadoriasInformacoes =
        soapB2bLista<MercadoriaInformacoes>(No, "MercadoriasInformacoes", soapB2bInformacoes);
    r.DANFENotaFiscal = soapB2bLista<DANFENotaFiscal>(No, "DANFENotaFiscal", soapB2bDanfe);
    return r;
}

// Counterpart of soapB2bRetorno for order tracking, with the same handling of a null node.
RetornoTraking soapB2bRetornoTraking(xmlNodePtr No)
{
    RetornoTraking r;
    if (!No)
        return r;
    soapB2bToken(No, r);
    r.PedidoStatus = soapB2bTexto(No, "PedidoStatus");
    r.Status = soapB2bInteiro(No, "Status");
    r.Mensagem = soapB2bTexto(No, "Mensagem");
    r.trackingData = soapB2bLista<trackingData>(No, "trackingData", soapB2bTracking);
    return r;
}

// The body's first element of an answer, parsed; nullptr for a body that
// is no SOAP envelope. A document with a DOCTYPE is refused.
xmlNodePtr soapB2bCorpo(SoapB2bDocumento& Documento, const QByteArray& Resposta)
{
    // Expects a Documento still empty, because its pointer is overwritten without freeing an
    // earlier tree. The options keep libxml2 off the network and stop it printing errors; a
    // malformed body shows up as a null doc.
    Documento.doc = xmlReadMemory(Resposta.constData(), int(Resposta.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // intSubset is set when the document carries a DOCTYPE. The refused tree remains in Documento,
    // whose destructor frees it.
    if (!Documento.doc || Documento.doc->intSubset)
        return nullptr;
    xmlNodePtr env = xmlDocGetRootElement(Documento.doc);
    if (!soapB2bNome(env, "Envelope"))
        return nullptr;
    return soapB2bPrimeiroElemento(soapB2bFilho(env, "Body"));
}

// The result element of an operation's answer (its wrapper's first child;
// nullptr when the answer carries none).
xmlNodePtr soapB2bResultado(SoapB2bDocumento& Documento, const QByteArray& Resposta, const QString& Operacao)
{
    // A null here means no envelope or an empty Body, which is an error. A wrapper without
    // children is not: it returns nullptr and the readers turn that into defaults.
    xmlNodePtr corpo = soapB2bCorpo(Documento, Resposta);
    if (!corpo)
        throw ESoapB2B(QStringLiteral("Resposta inválida do serviço B2B em %1.").arg(Operacao));
    return soapB2bPrimeiroElemento(corpo);
}

// ---------------------------------------------------------------- writing

void soapB2bEscreve(xmlNodePtr Pai, xmlNsPtr Ns, const TElementoSoap& Elemento)
{
    // Writes an element and, recursively, its children in list order. Texto is used only when
    // there are no children, so an array without items comes out as an empty element rather than
    // being left out.
    const QByteArray nome = Elemento.Nome.toUtf8();
    if (Elemento.Filhos.isEmpty()) {
        // xmlNewTextChild escapes the value, so "A & B" is written as "A &amp; B". xmlNewChild
        // would take the ampersand for the start of an entity reference; below it is used only
        // without content.
        xmlNewTextChild(Pai, Ns, soapB2bX(nome), soapB2bX(Elemento.Texto.toUtf8()));
        return;
    }
    xmlNodePtr no = xmlNewChild(Pai, Ns, soapB2bX(nome), nullptr);
    for (const TElementoSoap& f : Elemento.Filhos)
        soapB2bEscreve(no, Ns, f);
}

TElementoSoap soapB2bP(const QString& Nome, const QString& Valor)
{
    return {Nome, Valor, {}};
}

TElementoSoap soapB2bP(const QString& Nome, int Valor)
{
    return {Nome, QString::number(Valor), {}};
}

// Seventeen significant digits are enough to read back the very same double: 2.5 is written "2.5",
// and 0.1 becomes "0.10000000000000001". The int overload of soapB2bP would cut 12.5 down to 12.
TElementoSoap soapB2bPDuplo(const QString& Nome, double Valor)
{
    return {Nome, QString::number(Valor, 'g', 17), {}};
}

// Builds two levels: the array element Nome and, for each product, a MercadoriaGet element holding
// its code and quantity.
TElementoSoap soapB2bProdutos(const QString& Nome, const ArrayOfMercadoriaGet& Produtos)
{
    TElementoSoap e{Nome, {}, {}};
    for (const MercadoriaGet& m : Produtos)
        e.Filhos << TElementoSoap{QStringLiteral("MercadoriaGet"),
                                  {},
                                  {soapB2bP(QStringLiteral("CodigoMercadoria"), m.CodigoMercadoria),
                                   soapB2bP(QStringLiteral("Quantidade"), m.Quantidade)}};
    return e;
}

// Items are named after their XML type, long. Each value is turned into text here because the int
// overload of soapB2bP would narrow a 64-bit number.
TElementoSoap soapB2bLongos(const QString& Nome, const ArrayOfLong& Valores)
{
    TElementoSoap e{Nome, {}, {}};
    for (qint64 v : Valores)
        e.Filhos << soapB2bP(QStringLiteral("long"), QString::number(v));
    return e;
}

TElementoSoap soapB2bTextos(const QString& Nome, const ArrayOfString& Valores)
{
    TElementoSoap e{Nome, {}, {}};
    for (const QString& v : Valores)
        e.Filhos << soapB2bP(QStringLiteral("string"), v);
    return e;
}

// ---------------------------------------------------------------- service

class TServiceSoapDocumento : public ServiceSoap {
public:
    explicit TServiceSoapDocumento(TConfiguracaoServiceSoap Configuracao) : chamador_(std::move(Configuracao)) {}

    Retorno RecuperarChaveAcesso(const QString& cnpj, const QString& token) override
    {
        return retorno(u"RecuperarChaveAcesso"_s, {soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"token"_s, token)});
    }
    // The result is a bare string, not a Retorno, so the element's content is returned as it is.
    // An answer without a result gives an empty string.
    QString recuperaToken(const QString& cnpj, const QString& email, const QString& token) override
    {
        const QString op = u"recuperaToken"_s;
        // Must be declared in this scope and outlive r, which points into its tree.
        SoapB2bDocumento d;
        xmlNodePtr r = soapB2bResultado(
            d,
            chamador_.Chamar(op, {soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"email"_s, email),
                                  soapB2bP(u"token"_s, token)}),
            op);
        return soapB2bConteudo(r);
    }
    Retorno logarUsuario(const QString& chpac, const QString& cnpj, const QString& email,
                         const QString& token) override
    {
        return retorno(u"logarUsuario"_s, {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj),
                                            soapB2bP(u"email"_s, email), soapB2bP(u"token"_s, token)});
    }
    Retorno cadastrarCliente(const QString& chpac, const QString& cnpj, const QString& email, const QString& nome,
                             const QString& cep, const QString& logradouro, const QString& numero,
                             const QString& complemento, const QString& bairro, const QString& cidade,
                             const QString& estado, const QString& telefone, const QString& token) override
    {
        return retorno(u"cadastrarCliente"_s,
                       {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"email"_s, email),
                        soapB2bP(u"nome"_s, nome), soapB2bP(u"cep"_s, cep),
                        soapB2bP(u"logradouro"_s, logradouro), soapB2bP(u"numero"_s, numero),
                        soapB2bP(u"complemento"_s, complemento), soapB2bP(u"bairro"_s, bairro),
                        soapB2bP(u"cidade"_s, cidade), soapB2bP(u"estado"_s, estado),
                        soapB2bP(u"telefone"_s, telefone), soapB2bP(u"token"_s, token)});
    }
    Retorno consultarPreco(const QString& chpac, const QString& cnpj, const QString& email, int CondicaoPagamento,
                           int FilialExpedicao, int FilialFaturamento, const QString& token,
                           const ArrayOfMercadoriaGet& produtos) override
    {
        // Shares its parameter list with consultarEstoque; the two requests differ in the
        // operation's name alone.
        return retorno(u"consultarPreco"_s,
                       pedidoProdutos(chpac, cnpj, email, u"CondicaoPagamento"_s, CondicaoPagamento,
                                      u"FilialExpedicao"_s, FilialExpedicao, u"FilialFaturamento"_s,
                                      FilialFaturamento, token, produtos));
    }
    Retorno consultarEstoque(const QString& chpac, const QString& cnpj, const QString& email, int CondicaoPagamento,
                             int FilialExpedicao, int FilialFaturamento, const QString& token,
                             const ArrayOfMercadoriaGet& produtos) override
    {
        return retorno(u"consultarEstoque"_s,
                       pedidoProdutos(chpac, cnpj, email, u"CondicaoPagamento"_s, CondicaoPagamento,
                                      u"FilialExpedicao"_s, FilialExpedicao, u"FilialFaturamento"_s,
                                      FilialFaturamento, token, produtos));
    }
    // Repeats the steps of retorno because its answer is read into RetornoTraking.
    RetornoTraking trankingPedido(const QString& chpac, const QString& cnpj, const QString& email, int pedidoId,
                                  const QString& token) override
    {
        const QString op = u"trankingPedido"_s;
        SoapB2bDocumento d;
        xmlNodePtr r = soapB2bResultado(
            d,
            chamador_.Chamar(op, {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj),
                                  soapB2bP(u"email"_s, email), soapB2bP(u"pedidoId"_s, pedidoId),
                                  soapB2bP(u"token"_s, token)}),
            op);
        return soapB2bRetornoTraking(r);
    }
    Retorno consultaBoletosPendente(const QString& chpac, const QString& cnpj, const QString& email,
                                    const QString& token) override
    {
        return retorno(u"consultaBoletosPendente"_s,
                       {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"email"_s, email),
                        soapB2bP(u"token"_s, token)});
    }
    Retorno cadastrarPedido(const QString& chpac, const QString& cnpj, const QString& email, int CondicaoPagamento,
                            int FilialDeExpedicao, int FilialDeFaturamento, const QString& token,
                            const ArrayOfMercadoriaGet& produtos) override
    {
        // The branch elements are called FilialDeExpedicao and FilialDeFaturamento here, without a
        // match in the two queries above; that is why pedidoProdutos takes these names as
        // arguments.
        return retorno(u"cadastrarPedido"_s,
                       pedidoProdutos(chpac, cnpj, email, u"CondicaoPagamento"_s, CondicaoPagamento,
                                      u"FilialDeExpedicao"_s, FilialDeExpedicao, u"FilialDeFaturamento"_s,
                                      FilialDeFaturamento, token, produtos));
    }
    Retorno consultaParceiros(const QString& token) override
    {
        return retorno(u"consultaParceiros"_s, {soapB2bP(u"token"_s, token)});
    }
    Retorno validaExisteChaveParceiro(const QString& token, const QString& CHVPACBTB) override
    {
        return retorno(u"validaExisteChaveParceiro"_s,
                       {soapB2bP(u"token"_s, token), soapB2bP(u"CHVPACBTB"_s, CHVPACBTB)});
    }
    Retorno cadastrarParceiro(const QString& DESPACBTB, int CODCNLVNDINI, int CODITLCMCVTL, double PERCALCMS,
                              double PERCALCMSCLINVO, const QString& chaveacesso, const QString& token) override
    {
        return retorno(u"cadastrarParceiro"_s,
                       {soapB2bP(u"DESPACBTB"_s, DESPACBTB), soapB2bP(u"CODCNLVNDINI"_s, CODCNLVNDINI),
                        soapB2bP(u"CODITLCMCVTL"_s, CODITLCMCVTL), soapB2bPDuplo(u"PERCALCMS"_s, PERCALCMS),
                        soapB2bPDuplo(u"PERCALCMSCLINVO"_s, PERCALCMSCLINVO),
                        soapB2bP(u"chaveacesso"_s, chaveacesso), soapB2bP(u"token"_s, token)});
    }
    Retorno atualizarParceiro(int CODPACBTB, const QString& chaveacesso, const QString& token) override
    {
        return retorno(u"atualizarParceiro"_s, {soapB2bP(u"CODPACBTB"_s, CODPACBTB),
                                                 soapB2bP(u"chaveacesso"_s, chaveacesso),
                                                 soapB2bP(u"token"_s, token)});
    }
    Retorno consultarInfoMercadoriasPorCodigo(const QString& chpac, const QString& cnpj, const QString& token,
                                              const ArrayOfLong& Mercadorias) override
    {
        return retorno(u"consultarInfoMercadoriasPorCodigo"_s,
                       {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"token"_s, token),
                        soapB2bLongos(u"Mercadorias"_s, Mercadorias)});
    }
    // Codes travel as text, so leading zeros of an EAN survive, which they would not as numbers.
    Retorno consultarInfoMercadoriasPorEAN(const QString& chpac, const QString& cnpj, const QString& token,
                                           const ArrayOfString& Mercadorias) override
    {
        return retorno(u"consultarInfoMercadoriasPorEAN"_s,
                       {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"token"_s, token),
                        soapB2bTextos(u"Mercadorias"_s, Mercadorias)});
    }
    Retorno consultarDANFENotaFiscal(const QString& chpac, const QString& cnpj, const QString& token,
                                     const ArrayOfLong& Pedidos) override
    {
        return retorno(u"consultarDANFENotaFiscal"_s,
                       {soapB2bP(u"chpac"_s, chpac), soapB2bP(u"cnpj"_s, cnpj), soapB2bP(u"token"_s, token),
                        soapB2bLongos(u"Pedidos"_s, Pedidos)});
    }

private:
    // Raises ESoapB2B only when the call itself fails. A refusal the service reports inside its
    // result comes back normally, so callers must look at Status and StatusToken.
    Retorno retorno(const QString& Operacao, const QList<TElementoSoap>& Parametros)
    {
        // Keeps the tree alive until soapB2bRetorno has copied everything out of it; the returned
        // Retorno holds no pointer into it.
        SoapB2bDocumento d;
        return soapB2bRetorno(soapB2bResultado(d, chamador_.Chamar(Operacao, Parametros), Operacao));
    }
    // The order of this list is the order of the elements in the request, with the product array
    // last.
    static QList<TElementoSoap> pedidoProdutos(const QString& chpac, const QString& cnpj, const QString& email,
                                               const QString& NomeCondicao, int Condicao,
                                               const QString& NomeExpedicao, int Expedicao,
                                               const QString& NomeFaturamento, int Faturamento,
                                               const QString& token, const ArrayOfMercadoriaGet& produtos)
    {
        return {soapB2bP(u"chpac"_s, chpac),         soapB2bP(u"cnpj"_s, cnpj),
                soapB2bP(u"email"_s, email),         soapB2bP(NomeCondicao, Condicao),
                soapB2bP(NomeExpedicao, Expedicao),   soapB2bP(NomeFaturamento, Faturamento),
                soapB2bP(u"token"_s, token),         soapB2bProdutos(u"produtos"_s, produtos)};
    }

    TChamadorSoapDocumento chamador_;
};

}  // namespace

// Takes only the address from the link, trimmed of stray blanks; namespace and wait keep the
// defaults of the struct.
TConfiguracaoServiceSoap TConfiguracaoServiceSoap::DoDistribuidor(const TDistribuidorb2b& Distribuidor)
{
    TConfiguracaoServiceSoap c;
    c.Endereco = Distribuidor.GetUrlwebservice().trimmed();
    return c;
}

// The caller owns the service, which holds its own copy of the settings: later changes to
// Configuracao do not reach it.
std::unique_ptr<ServiceSoap> GetServiceSoap(const TConfiguracaoServiceSoap& Configuracao)
{
    return std::make_unique<TServiceSoapDocumento>(Configuracao);
}

TChamadorSoapDocumento::TChamadorSoapDocumento(TConfiguracaoServiceSoap Configuracao)
    : configuracao_(std::move(Configuracao))
{
}

// Joins the two without adding a separator, so a namespace must already end in the slash its
// actions need.
QString TChamadorSoapDocumento::AcaoSoap(const QString& Operacao) const
{
    return configuracao_.Namespace + Operacao;
}

QByteArray TChamadorSoapDocumento::Envelope(const QString& Operacao, const QList<TElementoSoap>& Parametros) const
{
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr env = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Envelope"));
    xmlNsPtr soap = xmlNewNs(env, reinterpret_cast<const xmlChar*>(kSoapB2bEnvelope),
                             reinterpret_cast<const xmlChar*>("soap"));
    // Declaring a namespace on a node does not put the node in it; this step gives Envelope its
    // soap prefix.
    xmlSetNs(env, soap);
    xmlDocSetRootElement(doc, env);
    xmlNodePtr corpo = xmlNewChild(env, soap, reinterpret_cast<const xmlChar*>("Body"), nullptr);
    const QByteArray nome = Operacao.toUtf8();
    // Created without a namespace, the element inherits Body's, so the service's own must be set
    // on it afterwards. That one is declared with no prefix and becomes the default for the
    // operation; each parameter is given the same ns.
    xmlNodePtr op = xmlNewChild(corpo, nullptr, soapB2bX(nome), nullptr);
    xmlNsPtr ns = xmlNewNs(op, soapB2bX(configuracao_.Namespace.toUtf8()), nullptr);
    xmlSetNs(op, ns);
    for (const TElementoSoap& p : Parametros)
        soapB2bEscreve(op, ns, p);
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &texto, &tamanho, "UTF-8");
    // Copies the bytes, since the buffer belongs to libxml2 and is freed next. Freeing doc then
    // releases the whole tree, env included.
    const QByteArray r(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    xmlFreeDoc(doc);
    return r;
}

QByteArray TChamadorSoapDocumento::Chamar(const QString& Operacao, const QList<TElementoSoap>& Parametros) const
{
    TRequisicaoHttp req;
    req.Metodo = "POST";
    req.Url = configuracao_.Endereco;
    req.Cabecalhos.push_back({"Content-Type", "text/xml; charset=utf-8"});
    // SOAP 1.1 wants the action as a quoted string, hence the added quotation marks.
    req.Cabecalhos.push_back({"SOAPAction", '"' + AcaoSoap(Operacao).toUtf8() + '"'});
    req.Corpo = Envelope(Operacao, Parametros);
    // Zero or a negative wait falls back to the installation's setting.
    const int espera =
        configuracao_.TempoEsperaMs > 0 ? configuracao_.TempoEsperaMs : clienteHttp::tempoEsperaServicos();
    const TRespostaHttp resp = clienteHttp::enviar(req, espera);
    // Status 0 stands for no HTTP answer at all. The two-text form of arg fills both places in one
    // pass, so a %1 inside the error text is left alone.
    if (resp.Status == 0)
        throw ESoapB2B(QStringLiteral("Sem resposta do serviço B2B em %1: %2").arg(Operacao, resp.Erro));
    // A fault comes with its own status (500): its text says why.
    SoapB2bDocumento d;
    // Parsed only to look for a fault. A body that is no envelope, such as a proxy's HTML page,
    // gives nullptr and goes on to the status check.
    xmlNodePtr corpo = soapB2bCorpo(d, resp.Corpo);
    // Must come before the status check: otherwise a fault sent with 500 would be reported by its
    // number alone and its explanation lost. A fault sent with status 200 is caught too.
    if (soapB2bNome(corpo, "Fault"))
        throw ESoapB2B(QStringLiteral("O serviço B2B recusou %1: %2")
                           .arg(Operacao, soapB2bTexto(corpo, "faultstring").trimmed()));
    if (resp.Status < 200 || resp.Status > 299)
        throw ESoapB2B(QStringLiteral("O serviço B2B respondeu %1 a %2.").arg(resp.Status).arg(Operacao));
    // A 2xx body that is no SOAP envelope also gets this far; soapB2bResultado refuses it when the
    // operation reads it.
    return resp.Corpo;
}

}  // namespace b2b
