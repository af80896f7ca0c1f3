#include "xml/no_xml.h"

#include "core/rede/xml_externo.h"
#include "core/texto/conversao_texto.h"
#include "platform/win1252.h"

#include <QByteArray>
#include <QFile>
#include <cstring>
#include <limits>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace xmlbind {

namespace noXmlDetalhe {

const xmlChar* x(const char* Texto) { return reinterpret_cast<const xmlChar*>(Texto); }

const char* c(const xmlChar* Texto) { return reinterpret_cast<const char*>(Texto); }

QString deUtf8(const xmlChar* Texto) { return Texto ? QString::fromUtf8(c(Texto)) : QString(); }

const char* hrefDe(xmlNodePtr No) { return No->ns && No->ns->href ? c(No->ns->href) : ""; }

// Namespaces are told apart without regard to case; an element without one
// is in the empty namespace.
bool mesmoNamespace(const char* A, const char* B)
{
    return QByteArray(A ? A : "").compare(QByteArray(B ? B : ""), Qt::CaseInsensitive) == 0;
}

// An element's node name is its local name or, with a prefix, prefix:name;
// a tag names it when it equals either (case counts).
bool mesmoNome(xmlNodePtr No, const char* Tag)
{
    if (std::strcmp(c(No->name), Tag) == 0)
        return true;
    if (!No->ns || !No->ns->prefix)
        return false;
    const size_t prefixo = std::strlen(c(No->ns->prefix));
    return std::strncmp(Tag, c(No->ns->prefix), prefixo) == 0 && Tag[prefixo] == ':'
           && std::strcmp(Tag + prefixo + 1, c(No->name)) == 0;
}

// A child matches the namespace its parent requires; a parent in no
// namespace requires none, and takes its children in any.
bool namespaceAceito(const char* DoFilho, const char* Exigido)
{
    return !Exigido || !*Exigido || mesmoNamespace(DoFilho, Exigido);
}

bool ehTexto(xmlNodePtr No) { return No->type == XML_TEXT_NODE || No->type == XML_CDATA_SECTION_NODE; }

// The one text or CDATA child of an element, added empty when it has no
// child at all; any other content fails.
xmlNodePtr noDeTexto(xmlNodePtr Elemento)
{
    xmlNodePtr filho = Elemento->children;
    if (!filho) {
        filho = xmlNewDocText(Elemento->doc, x(""));
        xmlAddChild(Elemento, filho);
        return filho;
    }
    if (filho->next || !ehTexto(filho))
        throw EXMLDocError(QStringLiteral("Element does not contain a single text node"));
    return filho;
}

int contarFilhos(xmlNodePtr Elemento)
{
    int n = 0;
    for (xmlNodePtr f = Elemento->children; f; f = f->next)
        ++n;
    return n;
}

// An element for a new child of Pai in Pai's namespace, or in Ns, declared
// on the element itself when no ancestor declares it.
xmlNodePtr novoElemento(xmlNodePtr Pai, const char* Tag, const char* Ns)
{
    // A prefixed tag names the namespace its prefix is declared for.
    if (const char* doisPontos = std::strchr(Tag, ':'); doisPontos && !Ns) {
        const QByteArray prefixo(Tag, int(doisPontos - Tag));
        if (xmlNsPtr declarado = xmlSearchNs(Pai->doc, Pai, x(prefixo.constData())))
            return xmlNewDocNode(Pai->doc, declarado, x(doisPontos + 1), nullptr);
    }
    if (!Ns || mesmoNamespace(Ns, hrefDe(Pai)))
        return xmlNewDocNode(Pai->doc, Pai->ns, x(Tag), nullptr);
    xmlNodePtr novo = xmlNewDocNode(Pai->doc, nullptr, x(Tag), nullptr);
    xmlSetNs(novo, xmlNewNs(novo, x(Ns), nullptr));
    return novo;
}

}  // namespace noXmlDetalhe

using namespace noXmlDetalhe;

TDocumentoXml::~TDocumentoXml()
{
    for (xmlNodePtr no : retirados_)
        xmlFreeNode(no);
    xmlFreeDoc(doc_);
}

void TDocumentoXml::retirar(xmlNodePtr No)
{
    xmlUnlinkNode(No);
    retirados_.push_back(No);
}

void registrar(TRegistro& Registro, const char* Tag, const char* Ns, TFabricaNo Criar)
{
    for (TRegistroFilho& r : Registro) {
        if (std::strcmp(r.tag, Tag) == 0 && mesmoNamespace(r.ns, Ns)) {
            r.criar = Criar;
            return;
        }
    }
    Registro.push_back({Tag, Ns, Criar});
}

TXMLNode::TXMLNode(TDocumentoRef Doc, xmlNodePtr No) : doc_(std::move(Doc)), no_(No) {}

const TRegistro& TXMLNode::registro() const
{
    static const TRegistro vazio;
    return vazio;
}

QString TXMLNode::NodeName() const
{
    if (no_->type == XML_ELEMENT_NODE && no_->ns && no_->ns->prefix)
        return deUtf8(no_->ns->prefix) + QLatin1Char(':') + deUtf8(no_->name);
    return deUtf8(no_->name);
}

QString TXMLNode::LocalName() const { return deUtf8(no_->name); }

QString TXMLNode::NamespaceURI() const { return QString::fromUtf8(hrefDe(no_)); }

QString TXMLNode::Text() const
{
    if (ehTexto(no_))
        return deUtf8(no_->content);
    return deUtf8(noDeTexto(no_)->content);
}

void TXMLNode::SetText(const QString& Valor) const
{
    xmlNodePtr alvo = ehTexto(no_) ? no_ : noDeTexto(no_);
    xmlNodeSetContent(alvo, x(Valor.toUtf8().constData()));
}

std::optional<QString> TXMLNode::Value() const
{
    QString t = Text();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

QString TXMLNode::XML() const
{
    // A copy of its own, on which every namespace in scope at the element
    // is declared with its own prefix (the copy declares those its names
    // use; the others are added), so that the text reads back in the same
    // namespaces and canonicalises as the element did in its document: a
    // signature over it still verifies. No reconciliation: it would invent
    // "default" prefixes for a default namespace declared lower down.
    xmlDocPtr copia = xmlNewDoc(x("1.0"));
    xmlNodePtr raiz = xmlDocCopyNode(no_, copia, 1);
    xmlDocSetRootElement(copia, raiz);
    if (xmlNsPtr* emEscopo = xmlGetNsList(no_->doc, no_)) {
        for (xmlNsPtr* ns = emEscopo; *ns; ++ns) {
            bool declarado = false;
            for (xmlNsPtr d = raiz->nsDef; d && !declarado; d = d->next)
                declarado = xmlStrEqual(d->prefix, (*ns)->prefix);
            if (!declarado)
                xmlNewNs(raiz, (*ns)->href, (*ns)->prefix);
        }
        xmlFree(emEscopo);
    }
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, copia, raiz, 0, 0);
    QString r = QString::fromUtf8(c(xmlBufferContent(buffer)));
    xmlBufferFree(buffer);
    xmlFreeDoc(copia);
    return r;
}

std::vector<std::shared_ptr<TXMLNode>> TXMLNode::ChildNodes() const
{
    // The whitespace between elements is kept in the tree (a signature
    // covers it) but is no child a reader looks for.
    std::vector<std::shared_ptr<TXMLNode>> filhos;
    for (xmlNodePtr f = no_->children; f; f = f->next)
        if (!(f->type == XML_TEXT_NODE && xmlIsBlankNode(f)))
            filhos.push_back(embrulhar(f));
    return filhos;
}

std::shared_ptr<TXMLNode> TXMLNode::embrulhar(xmlNodePtr Filho) const
{
    if (Filho->type == XML_ELEMENT_NODE) {
        for (const TRegistroFilho& r : registro()) {
            const char* ns = r.ns ? r.ns : hrefDe(no_);
            if (mesmoNome(Filho, r.tag) && namespaceAceito(hrefDe(Filho), ns))
                return r.criar(doc_, Filho);
        }
    }
    return std::make_shared<TXMLNode>(doc_, Filho);
}

xmlNodePtr TXMLNode::filhoPorTag(const char* Tag, const char* Ns) const
{
    const char* ns = Ns ? Ns : hrefDe(no_);
    for (xmlNodePtr f = no_->children; f; f = f->next) {
        if (f->type == XML_ELEMENT_NODE && mesmoNome(f, Tag) && namespaceAceito(hrefDe(f), ns))
            return f;
    }
    return xmlAddChild(no_, novoElemento(no_, Tag, Ns));
}

QString TXMLNode::texto(const char* Tag, const char* Ns) const
{
    return deUtf8(noDeTexto(filhoPorTag(Tag, Ns))->content);
}

void TXMLNode::definirTexto(const char* Tag, const QString& Valor, const char* Ns) const
{
    xmlNodeSetContent(noDeTexto(filhoPorTag(Tag, Ns)), x(Valor.toUtf8().constData()));
}

namespace noXmlDetalhe {

[[noreturn]] void erroSemValor()
{
    throw EConvertError(QStringLiteral("Could not convert variant of type (Null) into type (String)"));
}

// An optional minus and decimal digits, nothing else.
qint64 inteiroDoTexto(const QString& Texto)
{
    if (Texto.isEmpty())
        erroSemValor();
    const qsizetype inicio = Texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    bool digitos = Texto.size() > inicio;
    for (qsizetype i = inicio; digitos && i < Texto.size(); ++i)
        digitos = Texto[i].isDigit() && Texto[i].unicode() < 128;
    bool ok = false;
    const qint64 valor = digitos ? Texto.toLongLong(&ok) : 0;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Texto));
    return valor;
}

}  // namespace noXmlDetalhe

QString TXMLNode::textoEstrito(const char* Tag) const
{
    QString t = texto(Tag);
    if (t.isEmpty())
        erroSemValor();
    return t;
}

qint32 TXMLNode::inteiro32(const char* Tag) const
{
    const QString t = texto(Tag);
    const qint64 valor = inteiroDoTexto(t);
    if (valor < std::numeric_limits<qint32>::min() || valor > std::numeric_limits<qint32>::max())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(t));
    return qint32(valor);
}

qint8 TXMLNode::inteiro8(const char* Tag) const
{
    return qint8(quint8(quint64(inteiroDoTexto(texto(Tag))) & 0xFFu));
}

quint32 TXMLNode::inteiroSemSinal32(const char* Tag) const
{
    return quint32(quint64(inteiroDoTexto(texto(Tag))) & 0xFFFFFFFFu);
}

void TXMLNode::definirInteiro(const char* Tag, qint64 Valor) const
{
    definirTexto(Tag, QString::number(Valor));
}

void TXMLNode::definirInteiroSemSinal32(const char* Tag, quint32 Valor) const
{
    if (Valor > quint32(std::numeric_limits<qint32>::max()))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(Valor));
    definirTexto(Tag, QString::number(Valor));
}

QString TXMLNode::texto8Bits(const char* Tag) const
{
    return plataforma::win1252::decodificar(plataforma::win1252::codificarComPerda(texto(Tag)));
}

void TXMLNode::definirTexto8Bits(const char* Tag, const QString& Valor) const
{
    definirTexto(Tag, plataforma::win1252::decodificar(plataforma::win1252::codificarComPerda(Valor)));
}

QString TXMLNode::atributo(const char* Nome) const
{
    xmlAttrPtr a = xmlHasProp(no_, x(Nome));
    if (!a) {
        xmlNewProp(no_, x(Nome), x(""));
        return QString();
    }
    xmlChar* valor = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
    QString r = deUtf8(valor);
    xmlFree(valor);
    return r;
}

void TXMLNode::definirAtributo(const char* Nome, const QString& Valor) const
{
    // The attribute the read finds, in whatever namespace it lies.
    xmlAttrPtr a = xmlHasProp(no_, x(Nome));
    xmlSetNsProp(no_, a ? a->ns : nullptr, x(Nome), x(Valor.toUtf8().constData()));
}

TXMLNodeCollection::TXMLNodeCollection(TDocumentoRef Doc, xmlNodePtr No, const char* TagItem, bool Textual)
    : TXMLNode(std::move(Doc), No), tagItem_(TagItem), textual_(Textual)
{
}

bool TXMLNodeCollection::ehItem(xmlNodePtr Filho) const
{
    if (Filho->type != XML_ELEMENT_NODE)
        return false;
    if (textual_)
        return mesmoNome(Filho, tagItem_);
    return mesmoNome(Filho, tagItem_) && namespaceAceito(hrefDe(Filho), hrefDe(no_));
}

int TXMLNodeCollection::Count() const
{
    int n = 0;
    for (xmlNodePtr f = no_->children; f; f = f->next)
        n += ehItem(f) ? 1 : 0;
    return n;
}

xmlNodePtr TXMLNodeCollection::item(int Indice) const
{
    int n = 0;
    if (Indice >= 0) {
        for (xmlNodePtr f = no_->children; f; f = f->next) {
            if (ehItem(f) && n++ == Indice)
                return f;
        }
    }
    ErroIndiceLista(Indice);
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::embrulharItem(xmlNodePtr Item) const
{
    return std::make_shared<TXMLNode>(doc_, Item);
}

std::shared_ptr<TXMLNode> TXMLNodeCollection::Nodes(int Indice) const { return embrulharItem(item(Indice)); }

void TXMLNodeCollection::Clear() const
{
    for (xmlNodePtr f = no_->children; f;) {
        xmlNodePtr proximo = f->next;
        if (ehItem(f))
            doc_->retirar(f);
        f = proximo;
    }
}

void TXMLNodeCollection::Delete(int Indice) const
{
    doc_->retirar(item(Indice));
}

int TXMLNodeCollection::Remove(const std::shared_ptr<TXMLNode>& Item) const
{
    int n = 0;
    for (xmlNodePtr f = no_->children; f; f = f->next) {
        if (!ehItem(f))
            continue;
        if (Item && f == Item->no()) {
            doc_->retirar(f);
            return n;
        }
        ++n;
    }
    return -1;
}

xmlNodePtr TXMLNodeCollection::criarItem(int Indice) const
{
    if (Indice < -1 || Indice > contarFilhos(no_))
        ErroIndiceLista(Indice);
    xmlNodePtr novo = novoElemento(no_, tagItem_, nullptr);
    xmlNodePtr antes = no_->children;
    for (int i = 0; antes && i < Indice; ++i)
        antes = antes->next;
    if (Indice == -1 || !antes)
        return xmlAddChild(no_, novo);
    return xmlAddPrevSibling(antes, novo);
}

std::shared_ptr<TXMLNode> TXMLListaTexto::Add(const QString& Valor) const
{
    auto novo = std::make_shared<TXMLNode>(doc_, criarItem(-1));
    novo->SetText(Valor);
    return novo;
}

std::shared_ptr<TXMLNode> TXMLListaTexto::Insert(int Indice, const QString& Valor) const
{
    auto novo = std::make_shared<TXMLNode>(doc_, criarItem(Indice));
    novo->SetText(Valor);
    return novo;
}

QString TXMLListaTexto::Get_Item(int Indice) const
{
    std::optional<QString> valor = TXMLNode(doc_, item(Indice)).Value();
    if (!valor)
        erroSemValor();
    return *valor;
}

namespace noXmlDetalhe {

// A DOCTYPE stops the parser where it starts, before any declaration of it
// is read.
void recusarDoctype(void* Contexto, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* contexto = static_cast<xmlParserCtxtPtr>(Contexto);
    contexto->_private = contexto;
    xmlStopParser(contexto);
}

}  // namespace noXmlDetalhe

namespace noXmlDetalhe {

[[noreturn]] void erroAcimaDoTamanho(const QString& Origem)
{
    throw EDOMParseError(QStringLiteral("Documento acima do tamanho máximo de %1 MiB: %2")
                             .arg(xmlExterno::tamanhoMaximo() / (1024 * 1024))
                             .arg(Origem));
}

// Origem names the file, or the text, in the messages.
TDocumentoRef analisar(const QByteArray& Conteudo, const char* Codificacao, const QString& Origem)
{
    if (Conteudo.size() > xmlExterno::tamanhoMaximo())
        erroAcimaDoTamanho(Origem);
    xmlParserCtxtPtr contexto = xmlNewParserCtxt();
    if (!contexto)
        throw EDOMParseError(QStringLiteral("Falta memória para ler %1").arg(Origem));
    contexto->sax->internalSubset = recusarDoctype;
    // Answers come from the network: no external resource, no entity
    // substitution, no DTD. Whitespace-only text stays as read: inside a
    // signed part it is signed too, and the part written back must verify.
    const int opcoes = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc =
        xmlCtxtReadMemory(contexto, Conteudo.constData(), int(Conteudo.size()), nullptr, Codificacao, opcoes);
    const bool comDoctype = contexto->_private != nullptr;
    QString motivo = QStringLiteral("Documento com DOCTYPE recusado: %1").arg(Origem);
    if (!comDoctype && !doc) {
        const xmlError* erro = xmlCtxtGetLastError(contexto);
        motivo = erro && erro->message ? QString::fromUtf8(erro->message).trimmed()
                                       : QStringLiteral("Documento vazio ou mal formado: %1").arg(Origem);
    }
    xmlFreeParserCtxt(contexto);
    TDocumentoRef ref = doc ? std::make_shared<TDocumentoXml>(doc) : nullptr;
    if (comDoctype || !doc)
        throw EDOMParseError(motivo);
    if (!xmlDocGetRootElement(doc))
        throw EDOMParseError(QStringLiteral("Documento sem elemento raiz: %1").arg(Origem));
    return ref;
}

}  // namespace noXmlDetalhe

TDocumentoRef carregarDocumento(const QString& Arquivo)
{
    QFile arquivo(Arquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EDOMParseError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(Arquivo, arquivo.errorString()));
    // A file larger than any answer is refused before it is read.
    if (arquivo.size() > xmlExterno::tamanhoMaximo())
        erroAcimaDoTamanho(Arquivo);
    return analisar(arquivo.readAll(), nullptr, Arquivo);
}

TDocumentoRef lerDocumento(const QString& Texto)
{
    return analisar(Texto.toUtf8(), "UTF-8", QStringLiteral("texto XML"));
}

bool raizConfere(const TDocumentoRef& Doc, const char* Tag, const char* Ns)
{
    xmlNodePtr raiz = xmlDocGetRootElement(Doc->doc());
    return raiz && mesmoNome(raiz, Tag) && (!Ns || mesmoNamespace(hrefDe(raiz), Ns));
}

void erroConversaoInterface()
{
    throw EIntfCastError(QStringLiteral("Interface not supported"));
}

void erroRaizEstranha(const TDocumentoRef& Doc, const char* Tag, const char* Ns)
{
    // The names come from outside: a few characters are enough to tell them.
    const auto curto = [](const char* Texto) { return QString::fromUtf8(Texto).left(80); };
    xmlNodePtr raiz = xmlDocGetRootElement(Doc->doc());
    throw EIntfCastError(
        QStringLiteral("Documento fora do leiaute da autoridade: elemento raiz <%1> no namespace \"%2\", "
                       "esperado <%3> no namespace \"%4\".")
            .arg(raiz ? curto(c(raiz->name)) : QString(), raiz ? curto(hrefDe(raiz)) : QString(),
                 QString::fromUtf8(Tag), QString::fromUtf8(Ns ? Ns : "")));
}

}  // namespace xmlbind
