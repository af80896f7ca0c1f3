#include "nfse/binding/carregar_nfse.h"

#include "core/texto/conversao_texto.h"

#include <functional>
#include <gtest/gtest.h>
#include <libxml/tree.h>

// The node layer as the NFS-e classes use it: roots in a namespace or in
// any, lookups in the parent's namespace, the shapes of the members and the
// collections.

namespace teste_nfse_binding_no_xml_nfse_test {

namespace {

using namespace nfse;

QString abrasf(const QString& Corpo)
{
    return QStringLiteral("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">%1"
                          "</EnviarLoteRpsResposta>")
        .arg(Corpo);
}

std::shared_ptr<retEnviarLoteNFSE::TXMLTRetEnviarLoteRpsResposta> envio(const QString& Corpo)
{
    return retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(abrasf(Corpo));
}

// The local names of the element's children, in order.
QStringList filhos(const TXMLNode& No)
{
    QStringList nomes;
    for (xmlNodePtr f = No.no()->children; f; f = f->next)
        nomes << (f->type == XML_ELEMENT_NODE ? QString::fromUtf8(reinterpret_cast<const char*>(f->name))
                                              : QStringLiteral("#%1").arg(int(f->type)));
    return nomes;
}

TEST(NoXmlNFSe, RaizNoNamespaceExigidoOuEmQualquerUm)
{
    const QString outro = QStringLiteral("<EnviarLoteRpsResposta xmlns=\"urn:outro\"><Protocolo>1</Protocolo>"
                                         "</EnviarLoteRpsResposta>");
    EXPECT_THROW(retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(outro), EIntfCastError);
    EXPECT_THROW(retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(
                     QStringLiteral("<EnviarLoteRpsResposta><Protocolo>1</Protocolo></EnviarLoteRpsResposta>")),
                 EIntfCastError);
    // Version 2 roots bind in any namespace, and their children are found in
    // the root's.
    EXPECT_EQ(nfsexsdNL::LoadEnviarLoteRpsRespostaFromXML(outro)->Get_Protocolo(), QStringLiteral("1"));
    EXPECT_THROW(retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(QStringLiteral("<EnviarLoteRpsResposta")),
                 EDOMParseError);
    EXPECT_THROW(retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(
                     QStringLiteral("<!DOCTYPE x [<!ENTITY e \"z\">]><EnviarLoteRpsResposta "
                                    "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>")),
                 EDOMParseError);
}

TEST(NoXmlNFSe, BuscaDeFilhos)
{
    // A child with a prefix of its own, in the parent's namespace, is found
    // by its local name; of two of one name, the first; one in another
    // namespace is not found, and an empty one is appended after the rest.
    auto r = envio(QStringLiteral("<a:Protocolo xmlns:a=\"http://www.abrasf.org.br/nfse.xsd\">P1</a:Protocolo>"
                                  "<Protocolo>P2</Protocolo><DataRecebimento xmlns=\"urn:x\">D</DataRecebimento>"));
    EXPECT_EQ(r->Get_Protocolo(), QStringLiteral("P1"));
    EXPECT_EQ(r->Get_DataRecebimento(), QString());
    EXPECT_EQ(filhos(*r), (QStringList{"Protocolo", "Protocolo", "DataRecebimento", "DataRecebimento"}));
    EXPECT_EQ(r->Get_NumeroLote(), QString());
    EXPECT_EQ(filhos(*r).last(), QStringLiteral("NumeroLote"));
}

TEST(NoXmlNFSe, PaiSemNamespaceAchaFilhosEmQualquerUm)
{
    // A root written in no namespace finds its children, and its lists their
    // items, in any; below them the lookup is in the child's own namespace.
    auto r = nfsexsdNL::LoadEnviarLoteRpsRespostaFromXML(QStringLiteral(
        "<EnviarLoteRpsResposta><Protocolo xmlns=\"urn:x\">P1</Protocolo><ListaMensagemRetorno>"
        "<MensagemRetorno xmlns=\"urn:y\"><Codigo>E1</Codigo><Mensagem xmlns=\"urn:z\">M</Mensagem>"
        "</MensagemRetorno></ListaMensagemRetorno></EnviarLoteRpsResposta>"));
    EXPECT_EQ(r->Get_Protocolo(), QStringLiteral("P1"));
    auto lista = r->Get_ListaMensagemRetorno();
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_EQ(lista->Get_Item(0)->Get_Codigo(), QStringLiteral("E1"));
    EXPECT_EQ(lista->Get_Item(0)->Get_Mensagem(), QString());
    EXPECT_EQ(filhos(*r), (QStringList{"Protocolo", "ListaMensagemRetorno"}));
}

TEST(NoXmlNFSe, AtributoEmOutroNamespaceLidoEEscritoNoLugar)
{
    auto inf = ligarRaiz<nfsexsdNL::TXMLTcInfNfse>(
        lerDocumento(QStringLiteral("<InfNfse xmlns:a=\"urn:a\" a:Id=\"X\"/>")), "InfNfse", nullptr);
    EXPECT_EQ(inf->Get_Id(), QStringLiteral("X"));
    inf->Set_Id(QStringLiteral("Y & Z"));
    EXPECT_EQ(inf->Get_Id(), QStringLiteral("Y & Z"));
    EXPECT_EQ(inf->XML(), QStringLiteral("<InfNfse xmlns:a=\"urn:a\" a:Id=\"Y &amp; Z\"/>"));
}

// An element written on its own carries the namespaces in scope as they
// were read: a default namespace declared on a signature inside another
// default namespace keeps its declaration and gains no invented prefix, and
// a declaration of the ancestors the element does not use is kept too, and
// so is the whitespace between the signature's elements (signed with them):
// the text canonicalises as the element did in its document.
TEST(NoXmlNFSe, ElementoEscritoComOsNamespacesComoLidos)
{
    const QString assinatura = QStringLiteral(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">\n<SignedInfo>\n<Reference URI=\"#N1\"/>\n"
        "</SignedInfo>\n<SignatureValue>AAAA</SignatureValue></Signature>");
    const auto doc = lerDocumento(QStringLiteral(
        "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><ListaNfse><CompNfse><Nfse><InfNfse Id=\"N1\">"
        "<Numero>1</Numero></InfNfse>%1</Nfse></CompNfse></ListaNfse></ConsultarLoteRpsResposta>")
                                       .arg(assinatura));
    xmlNodePtr comp = xmlDocGetRootElement(doc->doc())->children->children;
    const QString escrito = TXMLNode(doc, comp).XML();
    EXPECT_EQ(escrito, QStringLiteral("<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\" "
                                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Nfse><InfNfse "
                                      "Id=\"N1\"><Numero>1</Numero></InfNfse>")
                           + assinatura + QStringLiteral("</Nfse></CompNfse>"));
    // Read again and written again: the same text.
    const auto relido = lerDocumento(escrito);
    EXPECT_EQ(TXMLNode(relido, xmlDocGetRootElement(relido->doc())).XML(), escrito);
    // The whitespace kept for the signature is no child a reader sees.
    xmlNodePtr assinado = comp->children->children->next;
    ASSERT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(assinado->name)), QStringLiteral("Signature"));
    EXPECT_EQ(TXMLNode(doc, assinado).ChildNodes().size(), 2u);
    // A prefixed namespace of an ancestor used lower down is declared once.
    const auto prefixado = lerDocumento(QStringLiteral("<a:R xmlns:a=\"urn:a\"><a:C><a:D a:x=\"1\"/></a:C></a:R>"));
    EXPECT_EQ(TXMLNode(prefixado, xmlDocGetRootElement(prefixado->doc())->children).XML(),
              QStringLiteral("<a:C xmlns:a=\"urn:a\"><a:D a:x=\"1\"/></a:C>"));
}

TEST(NoXmlNFSe, TextoDoElemento)
{
    struct Caso {
        const char* corpo;
        QString esperado;
        bool falha;
    };
    const Caso casos[] = {
        {"<Protocolo><![CDATA[a<b]]></Protocolo>", QStringLiteral("a<b"), false},
        {"<Protocolo>  com brancos  </Protocolo>", QStringLiteral("  com brancos  "), false},
        {"<Protocolo/>", QString(), false},
        {"<Protocolo>texto<!-- nota --></Protocolo>", QString(), true},
        {"<Protocolo><Numero>1</Numero></Protocolo>", QString(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.corpo);
        auto r = envio(QString::fromUtf8(c.corpo));
        if (c.falha) {
            EXPECT_THROW(r->Get_Protocolo(), EXMLDocError);
            EXPECT_THROW(r->Set_Protocolo(QStringLiteral("x")), EXMLDocError);
        } else {
            EXPECT_EQ(r->Get_Protocolo(), c.esperado);
            r->Set_Protocolo(QStringLiteral("novo"));
            EXPECT_EQ(r->Get_Protocolo(), QStringLiteral("novo"));
        }
    }
}

TEST(NoXmlNFSe, MembrosInteiros)
{
    // Read through the version 2 RPS identification: Numero uint32, Tipo int8;
    // and the address: CodigoMunicipio int32.
    struct Caso {
        const char* texto;
        std::function<qint64(const nfsexsdNL::TXMLTcIdentificacaoRps&)> ler;
        std::optional<qint64> esperado;
    };
    using Id = nfsexsdNL::TXMLTcIdentificacaoRps;
    auto numero = [](const Id& i) -> qint64 { return i.Get_Numero(); };
    auto tipo = [](const Id& i) -> qint64 { return i.Get_Tipo(); };
    const Caso casos[] = {
        {"4294967295", numero, 4294967295LL},
        {"0012", numero, 12},
        {"4294967297", numero, 1},
        {"0", tipo, 0},
        {"-5", tipo, -5},
        {"300", tipo, 44},
        {"", tipo, std::nullopt},
        {"+5", tipo, std::nullopt},
        {" 5", tipo, std::nullopt},
        {"1.0", tipo, std::nullopt},
        {"abc", numero, std::nullopt},
        {"-", numero, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        auto r = nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(
            QStringLiteral("<ConsultarLoteRpsResposta><ListaMensagemRetornoLote><MensagemRetorno>"
                           "<IdentificacaoRps><Numero>%1</Numero><Tipo>%1</Tipo></IdentificacaoRps>"
                           "</MensagemRetorno></ListaMensagemRetornoLote></ConsultarLoteRpsResposta>")
                .arg(QString::fromUtf8(c.texto)));
        auto id = r->Get_ListaMensagemRetornoLote()->Get_Item(0)->Get_IdentificacaoRps();
        if (c.esperado)
            EXPECT_EQ(c.ler(*id), *c.esperado);
        else
            EXPECT_THROW(c.ler(*id), EConvertError);
    }
    // An absent integer fails, and leaves an empty element behind.
    auto vazio = nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(QStringLiteral("<ConsultarLoteRpsResposta/>"));
    EXPECT_THROW(vazio->Get_Situacao(), EConvertError);
    EXPECT_EQ(filhos(*vazio), QStringList{QStringLiteral("Situacao")});
    vazio->Set_Situacao(-3);
    EXPECT_EQ(vazio->Get_Situacao(), -3);
    auto envioV2 = nfsexsdNL::LoadEnviarLoteRpsRespostaFromXML(QStringLiteral("<EnviarLoteRpsResposta/>"));
    envioV2->Set_NumeroLote(2147483647u);
    EXPECT_EQ(envioV2->Get_NumeroLote(), 2147483647u);
    EXPECT_THROW(envioV2->Set_NumeroLote(2147483648u), EConvertError);
    EXPECT_EQ(envioV2->Get_NumeroLote(), 2147483647u);
}

TEST(NoXmlNFSe, Texto8BitsETextoEstrito)
{
    auto r = envio(QStringLiteral("<NumeroLote>ação €1 Ω</NumeroLote>"));
    EXPECT_EQ(r->Get_NumeroLote(), QStringLiteral("ação €1 ?"));
    r->Set_NumeroLote(QStringLiteral("Ωx"));
    EXPECT_EQ(r->Get_NumeroLote(), QStringLiteral("?x"));

    auto v1 = ligarRaiz<nfsexsd::TXMLTcIdentificacaoRps>(
        lerDocumento(QStringLiteral("<IdentificacaoRps xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                    "<Numero></Numero><Serie/></IdentificacaoRps>")),
        "IdentificacaoRps", NamespaceABRASF);
    EXPECT_THROW(v1->Get_Numero(), EConvertError);
    EXPECT_EQ(v1->Get_Serie(), QString());
    v1->Set_Numero(QStringLiteral("0007"));
    EXPECT_EQ(v1->Get_Numero(), QStringLiteral("0007"));
}

TEST(NoXmlNFSe, ColecaoContaSoOsItens)
{
    // Items are the children of the item tag in the list's namespace, in
    // document order; other children and comments are passed over.
    auto r = retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(QStringLiteral(
        "<GerarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><Outro/>"
        "<CompNfse><Nfse><InfNfse><Numero>1</Numero></InfNfse></Nfse></CompNfse><!-- c -->"
        "<CompNfse xmlns=\"urn:x\"/><CompNfse><Nfse><InfNfse><Numero>2</Numero></InfNfse></Nfse></CompNfse>"
        "</ListaNfse></GerarNfseResposta>"));
    auto lista = r->Get_ListaNfse();
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->Get_Item(0)->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("1"));
    EXPECT_EQ(lista->Get_Item(1)->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("2"));
    EXPECT_THROW(lista->Get_Item(2), Exception);
    EXPECT_THROW(lista->Get_Item(-1), Exception);

    // A new item goes at the end, in the list's namespace; insert, delete and
    // remove keep the rest in order.
    lista->Add()->Get_Nfse()->Get_InfNfse()->Set_Numero(QStringLiteral("3"));
    lista->Insert(0)->Get_Nfse()->Get_InfNfse()->Set_Numero(QStringLiteral("0"));
    ASSERT_EQ(lista->Count(), 4);
    EXPECT_EQ(lista->Get_Item(0)->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("0"));
    EXPECT_EQ(lista->Get_Item(3)->NamespaceURI(), QString::fromLatin1(NamespaceABRASF));
    auto segundo = lista->Get_Item(1);
    EXPECT_EQ(lista->Remove(segundo), 1);
    lista->Delete(0);
    ASSERT_EQ(lista->Count(), 2);
    EXPECT_EQ(lista->Get_Item(0)->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("2"));
    // The node removed stays readable while it is held.
    EXPECT_EQ(segundo->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("1"));
    lista->Clear();
    EXPECT_EQ(lista->Count(), 0);
    EXPECT_EQ(filhos(*lista), (QStringList{"Outro", "#8", "CompNfse"}));
}

TEST(NoXmlNFSe, OTextoXmlDaRaiz)
{
    auto r = envio(QStringLiteral("<Protocolo>P</Protocolo>"));
    r->Get_ListaMensagemRetorno();
    EXPECT_EQ(r->XML(), QStringLiteral("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                       "<Protocolo>P</Protocolo><ListaMensagemRetorno/></EnviarLoteRpsResposta>"));
    // A child's text declares the namespace it inherits.
    EXPECT_EQ(r->Get_ListaMensagemRetorno()->XML(),
              QStringLiteral("<ListaMensagemRetorno xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>"));
}

}  // namespace

}  // namespace teste_nfse_binding_no_xml_nfse_test
