/*
 * Turns the tables that define the NFS-e classes into test cases, so a member added to a table is
 * tested without further code. The macros below give the table entries a meaning of their own:
 * each class registers a case at program start, and each simple member adds a pair of read and
 * write functions to it. The test then walks the registered cases, writes a distinct value to each
 * member of an empty element, reads them back and compares the resulting child elements with the
 * member tags.
 */
#include "nfse/binding/classes_nfse.h"

#include "support/xml_teste.h"

#include <functional>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <vector>

// Every simple member of every NFS-e class, taken from the class tables:
// on an empty element each takes a value of its own and reads it back, and
// the value stands in the tree under the member's tag.

namespace {

using namespace nfse;

// Hides the member's type from the test: writing takes a number and reading gives text, for text
// and integer members alike.
struct MembroNFSe {
    const char* tag;
    bool atributo;
    std::function<QString()> ler;
    std::function<void(int)> escrever;
};

// Holds a function and not the members themselves, because they have to be bound to a document
// that is created anew for each case.
struct CasoNFSe {
    const char* classe;
    std::function<std::vector<MembroNFSe>(const TDocumentoRef&, xmlNodePtr)> membros;
};

// The list lives inside the function so that it is constructed on first use. The registrations run
// while static variables are being initialised, when a list at namespace scope might not exist
// yet.
std::vector<CasoNFSe>& casosNFSe()
{
    static std::vector<CasoNFSe> todos;
    return todos;
}

// The result only serves to initialise a static variable, which is what makes the call run before
// the tests.
bool registrarCasoNFSe(CasoNFSe c)
{
    casosNFSe().push_back(std::move(c));
    return true;
}

// Combines tag and number, so a value that lands in the wrong member is noticed. Tag Numero with 3
// gives "Numero ç3", and the ç also takes a non-ASCII character through the tree.
QString valorTexto(const char* Tag, int N) { return QStringLiteral("%1 ç%2").arg(QLatin1String(Tag)).arg(N); }

}  // namespace

#define XML_NAMESPACE_INICIO(Nome) namespace Nome {
#define XML_NAMESPACE_FIM(Nome) }
#define XML_USAR(Modulo, Classe)
// The functions capture the shared pointer by value, which keeps the node object alive after the
// function that built the list has returned.
#define MEMBRO_TEXTO(Tag, Atributo)                                                     \
    m.push_back({#Tag, Atributo, [no] { return no->Get_##Tag(); },                      \
                 [no](int n) { no->Set_##Tag(valorTexto(#Tag, n)); }});
#define MEMBRO_INTEIRO(Tag)                                                             \
    m.push_back({#Tag, false, [no] { return QString::number(no->Get_##Tag()); },        \
                 [no](int n) { no->Set_##Tag(n); }});
#define XML_TEXTO(Tag) MEMBRO_TEXTO(Tag, false)
#define XML_TEXTO_ESTRITO(Tag) MEMBRO_TEXTO(Tag, false)
#define XML_TEXTO_8BITS(Tag) MEMBRO_TEXTO(Tag, false)
#define XML_ATRIBUTO(Tag) MEMBRO_TEXTO(Tag, true)
#define XML_INT32(Tag) MEMBRO_INTEIRO(Tag)
#define XML_INT8(Tag) MEMBRO_INTEIRO(Tag)
#define XML_UINT32(Tag) MEMBRO_INTEIRO(Tag)
#define XML_TEXTO_DSIG(Tag)
// Children, lists and records expand to nothing, so they add no member to the case and are not
// expected among the elements.
#define XML_FILHO(Tag, Classe)
#define XML_FILHO_DSIG(Tag, Classe)
#define XML_LISTA(Tag, Lista, Item)
#define XML_LISTA_TEXTO(Tag, Lista)
#define XML_REGISTRO(Tag, Classe)
// The member macros expand inside this function and rely on its names no and m. Each of them ends
// in its own semicolon, so the return can follow directly.
#define XML_CLASSE(Classe, Membros)                                                     \
    [[maybe_unused]] static const bool casoNFSe##Classe = registrarCasoNFSe(            \
        {#Classe, [](const TDocumentoRef& Doc, xmlNodePtr No) {                         \
             auto no = std::make_shared<Classe>(Doc, No);                               \
             std::vector<MembroNFSe> m;                                                 \
             Membros return m;                                                          \
         }});
#define XML_CLASSE_LISTA(Lista, Item)
#define XML_CLASSE_LISTA_TEXTO(Lista)
#define XML_COLECAO_ELEMENTO(Classe, TagItem, Item)
#define XML_COLECAO_TEXTO_ELEMENTO(Classe, TagItem, Membros)

namespace nfse {
namespace nfsexsd {
#include "nfse/binding/tabela_nfsexsd.def"
}
namespace nfsexsdNL {
#include "nfse/binding/tabela_nfsexsdNL.def"
}
#include "nfse/binding/tabela_retornos_nfse.def"
}  // namespace nfse

namespace {

TEST(AcessoresNFSe, CadaMembroSimplesIdaEVolta)
{
    // Version 1: 23 node classes; version 2 and its answers: 36; the
    // standard city's answers: 25.
    EXPECT_EQ(casosNFSe().size(), 23u + 36u + 25u);
    // The expected size above is a fixed sum, so adding a class to a table or removing one
    // requires changing it.
    for (const CasoNFSe& caso : casosNFSe()) {
        SCOPED_TRACE(caso.classe);
        static const char xml[] = "<grupo xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>";
        auto doc = std::make_shared<TDocumentoXml>(xmlReadMemory(xml, int(sizeof xml - 1), nullptr, nullptr, 0));
        xmlNodePtr elemento = xmlDocGetRootElement(doc->doc());
        const std::vector<MembroNFSe> membros = caso.membros(doc, elemento);
        // Members are numbered from 1 in table order. The whole set is written before anything is
        // read, so a setter that overwrites another member's element is caught by the second loop.
        int n = 0;
        for (const MembroNFSe& m : membros)
            m.escrever(++n);
        n = 0;
        QList<QByteArray> tags;
        for (const MembroNFSe& m : membros) {
            const QString lido = m.ler();
            ++n;
            // Text members give back tag and number, integer members the number alone. For the
            // third member that is its tag followed by ç3, or just 3.
            EXPECT_TRUE(lido == valorTexto(m.tag, n) || lido == QString::number(n)) << m.tag << " " << lido.toStdString();
            // Attributes are read back like the others but form no child element, so their tags
            // stay out of the expected list.
            if (!m.atributo)
                tags << QByteArray(m.tag);
        }
        // One element per member, in the order of the members.
        EXPECT_EQ(xmlTeste::nomesDosFilhos(elemento), tags);
    }
}

}  // namespace
