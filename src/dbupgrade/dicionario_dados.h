#pragma once

#include "core/funcoes/excecao.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

// Typed reading of the data dictionary document (METADATA.XML): every value
// is an attribute, so each element kind is a small handle over its XML
// element with one getter per attribute and per child. Reading never fails
// for absence: a missing attribute reads as an empty text and a missing child
// as an empty element (an empty list where the child is a list). A lookup by
// tag takes the first child with that tag; unknown elements and attributes
// are ignored. The handles share the parsed document, which lives while any
// of them is held; nothing is ever written back.

struct _xmlDoc;
struct _xmlNode;

namespace dicionario {
// The parsed document, shared by every handle taken from it.
using Documento = std::shared_ptr<_xmlDoc>;
// The child elements of `no` with that tag, in document order.
std::vector<_xmlNode*> itens(_xmlNode* no, const char* tag);
[[noreturn]] void erroIndice(int indice);
}  // namespace dicionario

// An item asked for outside 0..Count-1.
class EListError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EListError"; }
};

// A document that is missing, unreadable or not well-formed XML.
class EDicionarioDeDados : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EDOMParseError"; }
};

// Base of the element handles: the element (null when absent) and the
// document that keeps it alive.
class TXMLNode {
public:
    TXMLNode() = default;
    TXMLNode(dicionario::Documento doc, _xmlNode* no) : doc_(std::move(doc)), no_(no) {}

    bool Existe() const { return no_ != nullptr; }

protected:
    QString atributo(const char* nome) const;
    // First child element with that tag (absent handle when none).
    _xmlNode* filho(const char* tag) const;
    const dicionario::Documento& doc() const { return doc_; }
    _xmlNode* no() const { return no_; }

private:
    dicionario::Documento doc_;
    _xmlNode* no_ = nullptr;
};

// An element whose children are the items of one kind.
template <class Item> class TXMLNodeCollection : public TXMLNode {
public:
    TXMLNodeCollection() = default;
    TXMLNodeCollection(dicionario::Documento doc, _xmlNode* no, const char* tagItem);

    int Count() const { return static_cast<int>(itens_.size()); }
    // Raises EListError for an index outside 0..Count-1.
    Item item(int Index) const;

private:
    std::vector<_xmlNode*> itens_;
};

class TXMLCampoType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QString Dominio() const { return atributo("Dominio"); }
    QString Nome() const { return atributo("Nome"); }
    QString Obrigatorio() const { return atributo("Obrigatorio"); }
    QString Valor_Defaut() const { return atributo("Valor_Defaut"); }
    QString Descricao() const { return atributo("Descricao"); }
};

class TXMLUNQType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QString Campos() const { return atributo("Campos"); }
    QString Nome() const { return atributo("Nome"); }
};

class TXMLFKType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QString Nome() const { return atributo("Nome"); }
    QString Campos() const { return atributo("Campos"); }
    QString Tabela() const { return atributo("Tabela"); }
    QString FKCampos() const { return atributo("FKCampos"); }
    QString RegraUpdate() const { return atributo("RegraUpdate"); }
    QString RegraDelete() const { return atributo("RegraDelete"); }
    QString Ordenacao() const { return atributo("Ordenacao"); }
};

class TXMLIndiceType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QString Campos() const { return atributo("Campos"); }
    QString Nome() const { return atributo("Nome"); }
};

class TXMLCamposType : public TXMLNodeCollection<TXMLCampoType> {
public:
    TXMLCamposType() = default;
    TXMLCamposType(dicionario::Documento doc, _xmlNode* no) : TXMLNodeCollection(std::move(doc), no, "Campo") {}
    TXMLCampoType Campo(int Index) const { return item(Index); }
};

class TXMLPKType : public TXMLNodeCollection<TXMLCampoType> {
public:
    TXMLPKType() = default;
    TXMLPKType(dicionario::Documento doc, _xmlNode* no) : TXMLNodeCollection(std::move(doc), no, "Campo") {}
    TXMLCampoType Campo(int Index) const { return item(Index); }
};

class TXMLUNQSType : public TXMLNodeCollection<TXMLUNQType> {
public:
    TXMLUNQSType() = default;
    TXMLUNQSType(dicionario::Documento doc, _xmlNode* no) : TXMLNodeCollection(std::move(doc), no, "UNQ") {}
    TXMLUNQType UNQ(int Index) const { return item(Index); }
};

class TXMLFKSType : public TXMLNodeCollection<TXMLFKType> {
public:
    TXMLFKSType() = default;
    TXMLFKSType(dicionario::Documento doc, _xmlNode* no) : TXMLNodeCollection(std::move(doc), no, "FK") {}
    TXMLFKType FK(int Index) const { return item(Index); }
};

class TXMLIndicesType : public TXMLNodeCollection<TXMLIndiceType> {
public:
    TXMLIndicesType() = default;
    TXMLIndicesType(dicionario::Documento doc, _xmlNode* no) : TXMLNodeCollection(std::move(doc), no, "Indice") {}
    TXMLIndiceType Indice(int Index) const { return item(Index); }
};

class TXMLTabelaType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QString Descricao() const { return atributo("Descricao"); }
    QString Nome() const { return atributo("Nome"); }
    TXMLCamposType Campos() const { return {doc(), filho("Campos")}; }
    TXMLPKType PK() const { return {doc(), filho("PK")}; }
    TXMLUNQSType UNQS() const { return {doc(), filho("UNQS")}; }
    TXMLFKSType FKS() const { return {doc(), filho("FKS")}; }
    TXMLIndicesType Indices() const { return {doc(), filho("Indices")}; }
};

class TXMLTabelasType : public TXMLNodeCollection<TXMLTabelaType> {
public:
    TXMLTabelasType() = default;
    TXMLTabelasType(dicionario::Documento doc, _xmlNode* no) : TXMLNodeCollection(std::move(doc), no, "Tabela") {}
    TXMLTabelaType Tabela(int Index) const { return item(Index); }
};

class TXMLDicionarioDeDadosType : public TXMLNode {
public:
    using TXMLNode::TXMLNode;
    QString Version() const { return atributo("Version"); }
    TXMLTabelasType Tabelas() const { return {doc(), filho("Tabelas")}; }
};

// Opens the dictionary file and answers its root element "DicionarioDeDados"
// (an absent element when the document's root is another). A missing or
// unreadable file, or text that is not well-formed XML, raises
// EDicionarioDeDados with the reason.
TXMLDicionarioDeDadosType LoadDicionarioDeDados(const QString& FileName);
// The same over the document's bytes (the compiled-in dictionary, tests).
TXMLDicionarioDeDadosType CarregarDicionarioDeDados(const QByteArray& conteudo);

// ---------------------------------------------------------------------------

template <class Item>
TXMLNodeCollection<Item>::TXMLNodeCollection(dicionario::Documento doc, _xmlNode* no, const char* tagItem)
    : TXMLNode(std::move(doc), no), itens_(dicionario::itens(no, tagItem))
{
}

template <class Item> Item TXMLNodeCollection<Item>::item(int Index) const
{
    if (Index < 0 || Index >= Count())
        dicionario::erroIndice(Index);
    return Item(doc(), itens_[static_cast<size_t>(Index)]);
}
