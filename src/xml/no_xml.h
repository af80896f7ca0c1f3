#pragma once

// The node layer under the typed classes of the fiscal documents (NF-e,
// NFS-e) and of their answers: a thin wrapper of a libxml2 document. A node object wraps one element; every value lives in the tree,
// and each accessor looks its child up by tag at every call. Reading an
// absent element or attribute appends an empty one to the tree in memory, so
// a bound tree is for reading only: it is never signed, sent or saved.
// Every node holds its document, which lives while any node of it is held.
// Nodes of one document belong to one thread.

#include "core/funcoes/excecao.h"

#include <QString>
#include <libxml/tree.h>
#include <memory>
#include <optional>
#include <vector>

namespace xmlbind {

// The namespace of the XML signature.
inline constexpr const char* NamespaceDSig = "http://www.w3.org/2000/09/xmldsig#";

// A file that cannot be read or parsed, or that carries a DOCTYPE; the
// message carries the parser's reason.
class EDOMParseError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EDOMParseError"; }
};

// Text read or written on an element that holds more than one text node.
class EXMLDocError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EXMLDocError"; }
};

// A node asked for as a class it is not (a document element of another tag
// or namespace given to a loader).
class EIntfCastError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EIntfCastError"; }
};

// Owns one parsed document.
class TDocumentoXml {
public:
    explicit TDocumentoXml(xmlDocPtr Doc) : doc_(Doc) {}
    ~TDocumentoXml();
    TDocumentoXml(const TDocumentoXml&) = delete;
    TDocumentoXml& operator=(const TDocumentoXml&) = delete;

    xmlDocPtr doc() const { return doc_; }
    // Takes an element out of the tree; it lives on with the document, so
    // that a node still held over it stays sound.
    void retirar(xmlNodePtr No);

private:
    xmlDocPtr doc_;
    std::vector<xmlNodePtr> retirados_;
};
using TDocumentoRef = std::shared_ptr<TDocumentoXml>;

class TXMLNode;
using TFabricaNo = std::shared_ptr<TXMLNode> (*)(const TDocumentoRef&, xmlNodePtr);

// One registration of a child class: the tag, the namespace (empty: the
// namespace of the element the parent wraps) and the class.
struct TRegistroFilho {
    const char* tag;
    const char* ns;
    TFabricaNo criar;
};
// A class's registrations; a tag registered again for the same namespace
// takes the new class and adds no entry.
using TRegistro = std::vector<TRegistroFilho>;
void registrar(TRegistro& Registro, const char* Tag, const char* Ns, TFabricaNo Criar);

template <class T>
std::shared_ptr<TXMLNode> criarNo(const TDocumentoRef& Doc, xmlNodePtr No)
{
    return std::make_shared<T>(Doc, No);
}

class TXMLNode {
public:
    TXMLNode(TDocumentoRef Doc, xmlNodePtr No);
    virtual ~TXMLNode() = default;
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // The child classes this node's class gives its child tags.
    virtual const TRegistro& registro() const;

    QString NodeName() const;
    QString LocalName() const;
    QString NamespaceURI() const;
    // The element's one text child; an empty element gains an empty text.
    QString Text() const;
    void SetText(const QString& Valor) const;
    // As Text, but nothing for an empty text.
    std::optional<QString> Value() const;
    // The element with all its content, without an XML declaration, with
    // the namespaces it takes from its ancestors declared on it.
    QString XML() const;
    // Every child node but whitespace-only text, elements of a registered
    // tag as their class.
    std::vector<std::shared_ptr<TXMLNode>> ChildNodes() const;

    xmlNodePtr no() const { return no_; }
    const TDocumentoRef& documento() const { return doc_; }

protected:
    // The first child element of the tag in the namespace (null: this
    // element's; an element in no namespace takes its children in any),
    // appended empty when there is none.
    xmlNodePtr filhoPorTag(const char* Tag, const char* Ns = nullptr) const;
    QString texto(const char* Tag, const char* Ns = nullptr) const;
    void definirTexto(const char* Tag, const QString& Valor, const char* Ns = nullptr) const;
    // The typed members: an absent or empty element, or a text that is no
    // integer (optional minus, decimal digits), fails with EConvertError.
    QString textoEstrito(const char* Tag) const;
    qint32 inteiro32(const char* Tag) const;
    // The low 8 bits of the integer, signed.
    qint8 inteiro8(const char* Tag) const;
    // The low 32 bits of a 64-bit integer, unsigned.
    quint32 inteiroSemSinal32(const char* Tag) const;
    void definirInteiro(const char* Tag, qint64 Valor) const;
    // Up to 2147483647; a larger value fails with EConvertError.
    void definirInteiroSemSinal32(const char* Tag, quint32 Valor) const;
    // The text as Windows-1252 holds it: a character outside the set reads
    // as '?'.
    QString texto8Bits(const char* Tag) const;
    void definirTexto8Bits(const char* Tag, const QString& Valor) const;
    QString atributo(const char* Nome) const;
    void definirAtributo(const char* Nome, const QString& Valor) const;
    std::shared_ptr<TXMLNode> embrulhar(xmlNodePtr Filho) const;

    template <class T>
    std::shared_ptr<T> filho(const char* Tag, const char* Ns = nullptr) const
    {
        return std::make_shared<T>(doc_, filhoPorTag(Tag, Ns));
    }

    TDocumentoRef doc_;
    xmlNodePtr no_;
};

// The repeated children of one tag under an element: a list hosted on its
// parent's element, or an element whose own children are its items.
class TXMLNodeCollection : public TXMLNode {
public:
    // Textual: the items are plain nodes of any namespace, read as text.
    TXMLNodeCollection(TDocumentoRef Doc, xmlNodePtr No, const char* TagItem, bool Textual);

    int Count() const;
    std::shared_ptr<TXMLNode> Nodes(int Indice) const;
    void Clear() const;
    void Delete(int Indice) const;
    // The item's former index, -1 when it is not an item.
    int Remove(const std::shared_ptr<TXMLNode>& Item) const;

protected:
    bool ehItem(xmlNodePtr Filho) const;
    xmlNodePtr item(int Indice) const;
    // A new item element at the end (Indice -1) or before the child node
    // at Indice (every child node counts; the number of them appends).
    xmlNodePtr criarItem(int Indice) const;
    virtual std::shared_ptr<TXMLNode> embrulharItem(xmlNodePtr Item) const;

    const char* tagItem_;
    bool textual_;
};

template <class Item>
class TXMLListaTipada : public TXMLNodeCollection {
public:
    TXMLListaTipada(TDocumentoRef Doc, xmlNodePtr No, const char* TagItem)
        : TXMLNodeCollection(std::move(Doc), No, TagItem, false) {}

    std::shared_ptr<Item> Add() const { return std::make_shared<Item>(doc_, criarItem(-1)); }
    std::shared_ptr<Item> Insert(int Indice) const { return std::make_shared<Item>(doc_, criarItem(Indice)); }
    std::shared_ptr<Item> Get_Item(int Indice) const { return std::make_shared<Item>(doc_, item(Indice)); }

protected:
    std::shared_ptr<TXMLNode> embrulharItem(xmlNodePtr No) const override
    {
        return std::make_shared<Item>(doc_, No);
    }
};

// A list whose items are texts (plain nodes read by value).
class TXMLListaTexto : public TXMLNodeCollection {
public:
    TXMLListaTexto(TDocumentoRef Doc, xmlNodePtr No, const char* TagItem)
        : TXMLNodeCollection(std::move(Doc), No, TagItem, true) {}

    std::shared_ptr<TXMLNode> Add(const QString& Valor) const;
    std::shared_ptr<TXMLNode> Insert(int Indice, const QString& Valor) const;
    // The item's value; an empty item has none and fails as a conversion.
    QString Get_Item(int Indice) const;
};

// Parses a file, or a text, without network, entities or DTD; a DOCTYPE, or
// more bytes than the installation's TamanhoMaximoResposta, is refused.
TDocumentoRef carregarDocumento(const QString& Arquivo);
// A text is parsed as UTF-8, whatever its declaration says.
TDocumentoRef lerDocumento(const QString& Texto);

// Whether the document element has the tag and lies in the namespace (null:
// in any namespace, or in none).
bool raizConfere(const TDocumentoRef& Doc, const char* Tag, const char* Ns);
[[noreturn]] void erroConversaoInterface();
// A document element of another tag or namespace than the one asked for: an
// answer (or a file) that is not in the authority's layout, EIntfCastError
// naming both.
[[noreturn]] void erroRaizEstranha(const TDocumentoRef& Doc, const char* Tag, const char* Ns);

// A node of the generic child list as the class it has, failing with
// EIntfCastError when it has another.
template <class T>
std::shared_ptr<T> como(const std::shared_ptr<TXMLNode>& No)
{
    auto tipado = std::dynamic_pointer_cast<T>(No);
    if (!tipado)
        erroConversaoInterface();
    return tipado;
}

// The document element as T when its tag and namespace match; otherwise
// EIntfCastError.
template <class T>
std::shared_ptr<T> ligarRaiz(const TDocumentoRef& Doc, const char* Tag, const char* Ns)
{
    if (!raizConfere(Doc, Tag, Ns))
        erroRaizEstranha(Doc, Tag, Ns);
    return std::make_shared<T>(Doc, xmlDocGetRootElement(Doc->doc()));
}

template <class T>
std::shared_ptr<T> carregarRaiz(const QString& Arquivo, const char* Tag, const char* Ns)
{
    return ligarRaiz<T>(carregarDocumento(Arquivo), Tag, Ns);
}

template <class T>
std::shared_ptr<T> lerRaiz(const QString& Texto, const char* Tag, const char* Ns)
{
    return ligarRaiz<T>(lerDocumento(Texto), Tag, Ns);
}

}  // namespace xmlbind
