/*
 * Gives the macros of the class table a testing meaning, so that including the table registers one
 * case per class while the program starts. The single test then walks the registered cases, builds
 * a fresh one-element document for each and runs the getters and setters on it. What they report
 * is compared with the tree as libxml2 itself shows it. A class added to the table is covered
 * without new test code, but the expected count has to follow.
 */
#include "nfe/binding/classes_nfe.h"

#include "support/xml_teste.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <vector>

// Every text and attribute member of every class, taken from the class
// table: on an empty element each reads empty, takes a value of its own and
// reads it back, and the value stands in the tree under the member's tag.

namespace {

using namespace nfe;

struct Membro {
    const char* tag;
    bool atributo;
    std::function<QString()> ler;
    std::function<void(const QString&)> escrever;
};

struct Caso {
    const char* classe;
    std::function<std::vector<Membro>(const TDocumentoRef&, xmlNodePtr)> membros;
};

std::vector<Caso>& casos()
{
    // Built on the first call, so the list exists before the registrations that run while
    // namespace-scope constants are initialised.
    static std::vector<Caso> todos;
    return todos;
}

// Returns a value so that a namespace-scope constant can be initialised by the call, which makes
// the registration run before the test.
bool registrarCaso(Caso c)
{
    casos().push_back(std::move(c));
    return true;
}

QString textoDoFilho(xmlNodePtr Elemento, const char* Tag)
{
    for (xmlNodePtr f = Elemento->children; f; f = f->next) {
        if (f->type == XML_ELEMENT_NODE && QByteArray(reinterpret_cast<const char*>(f->name)) == Tag) {
            xmlChar* t = xmlNodeGetContent(f);
            QString r = QString::fromUtf8(reinterpret_cast<const char*>(t));
            xmlFree(t);
            return r;
        }
    }
    return QStringLiteral("<ausente>");
}

QString atributoDe(xmlNodePtr Elemento, const char* Nome)
{
    xmlChar* t = xmlGetProp(Elemento, reinterpret_cast<const xmlChar*>(Nome));
    QString r = t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("<ausente>");
    xmlFree(t);
    return r;
}

}  // namespace

namespace nfe {

#define XML_NAMESPACE_INICIO(Nome) namespace Nome {
#define XML_NAMESPACE_FIM(Nome) }
// XML_TEXTO(xCpl) adds the tag "xCpl" with lambdas calling Get_xCpl and Set_xCpl. They copy the
// shared pointer no, so the node object lives as long as the member list.
#define XML_TEXTO(Tag) \
    m.push_back({#Tag, false, [no] { return no->Get_##Tag(); }, [no](const QString& v) { no->Set_##Tag(v); }});
#define XML_ATRIBUTO(Tag) \
    m.push_back({#Tag, true, [no] { return no->Get_##Tag(); }, [no](const QString& v) { no->Set_##Tag(v); }});
#define XML_FILHO(Tag, Classe)
#define XML_FILHO_DSIG(Tag, Classe)
#define XML_LISTA(Tag, Lista, Item)
#define XML_LISTA_TEXTO(Tag, Lista)
#define XML_REGISTRO(Tag, Classe)
#define XML_CLASSE(Classe, Membros)                                                           \
    [[maybe_unused]] static const bool caso##Classe = registrarCaso(                          \
        {#Classe, [](const TDocumentoRef& Doc, xmlNodePtr No) {                 \
             auto no = std::make_shared<Classe>(Doc, No);                                     \
             std::vector<Membro> m;                                                           \
             Membros return m;                                                                \
         }});
#define XML_CLASSE_LISTA(Lista, Item)
#define XML_CLASSE_LISTA_TEXTO(Lista)
#define XML_COLECAO_ELEMENTO(Classe, TagItem, Item)
#define XML_COLECAO_TEXTO_ELEMENTO(Classe, TagItem, Membros) XML_CLASSE(Classe, Membros)

#include "nfe/binding/tabela_classes.def"

}  // namespace nfe

namespace {

TEST(AcessoresNFe, CadaTextoEAtributoIdaEVolta)
{
    // The NF-e's 100 node classes and its transform, the answers' 18.
    ASSERT_EQ(casos().size(), 119u);
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.classe);
        static const char xml[] = "<grupo xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>";
        auto doc = std::make_shared<TDocumentoXml>(xmlReadMemory(xml, int(sizeof xml - 1), nullptr, nullptr, 0));
        xmlNodePtr elemento = xmlDocGetRootElement(doc->doc());
        const std::vector<Membro> membros = caso.membros(doc, elemento);

        // This pass also creates the missing elements in table order, which the tag comparison at
        // the end relies on.
        for (const Membro& m : membros)
            EXPECT_EQ(m.ler(), QString()) << m.tag;
        // Tag plus counter makes the values distinct, as in "xCpl ç1", and ç exercises UTF-8. All
        // are written before any is read back, so a setter that hits another member's place shows
        // up.
        int n = 0;
        for (const Membro& m : membros)
            m.escrever(QStringLiteral("%1 ç%2").arg(QLatin1String(m.tag)).arg(++n));
        n = 0;
        QList<QByteArray> tags;
        for (const Membro& m : membros) {
            const QString esperado = QStringLiteral("%1 ç%2").arg(QLatin1String(m.tag)).arg(++n);
            EXPECT_EQ(m.ler(), esperado) << m.tag;
            EXPECT_EQ(m.atributo ? atributoDe(elemento, m.tag) : textoDoFilho(elemento, m.tag), esperado) << m.tag;
            if (!m.atributo)
                tags << QByteArray(m.tag);
        }
        // One element per text member, in the order of the members' first use.
        EXPECT_EQ(xmlTeste::nomesDosFilhos(elemento), tags);
    }
}

}  // namespace
