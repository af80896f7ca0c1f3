/*
 * Loads the example NF-e, whole or with a piece of its text replaced, and checks how the typed
 * nodes behave against the libxml2 tree beneath them. The rule behind many of the tests is that
 * reading an absent text, attribute or group returns an empty value and adds the missing node,
 * whereas lists are counted without adding anything. Other tests cover refused documents, the
 * typing of child nodes and the lifetime of nodes. Edits are made by replacing exact substrings of
 * the example, so a change to its text can leave an edit without effect.
 */
#include "nfe/binding/carregar_nfe.h"

#include "core/texto/conversao_texto.h"
#include "nfe/binding/apoio_binding.h"
#include "nfe/binding/leitura_danfe.h"
#include "nfe/binding/nfe_exemplo.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

namespace teste_nfe_binding_documento_nfe_test {

using namespace nfe;

namespace {

QString nomeDe(xmlNodePtr No) { return QString::fromUtf8(reinterpret_cast<const char*>(No->name)); }

// Counts direct children only; the type test comes first so that text and comment nodes are passed
// over.
int contarFilhosChamados(xmlNodePtr Pai, const char* Nome)
{
    int n = 0;
    for (xmlNodePtr f = Pai->children; f; f = f->next)
        n += f->type == XML_ELEMENT_NODE && nomeDe(f) == QLatin1String(Nome) ? 1 : 0;
    return n;
}

// Returns the last node of whatever type. The example has no white space between elements, so here
// that is an element.
xmlNodePtr ultimoFilho(xmlNodePtr Pai) { return xmlGetLastChild(Pai); }

class DocumentoNFe : public ::testing::Test {
protected:
    // Every fixture passes the official schema before a test reads it.
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a missing schema folder is
        // reported once and not as a series of odd errors.
        ASSERT_FALSE(apoioBinding::pastaEsquemas().isEmpty()) << "schemas of the NF-e not found";
        // This validates the default example, with three items and a signature. The edited
        // documents that tests build afterwards do not pass through here.
        ASSERT_EQ(apoioBinding::errosDeEsquema(nfeExemplo::nfe(), QStringLiteral("nfe_v4.00.xsd")), QString());
    }

    // Writes the bytes to a real file first, because LoadNFe takes a path. A second call in the
    // same test writes over the same nfe.xml.
    std::shared_ptr<TXMLTNFe> carregar(const QByteArray& Xml = nfeExemplo::nfe())
    {
        return LoadNFe(arquivos.gravar(QStringLiteral("nfe.xml"), Xml));
    }

    apoioBinding::Arquivos arquivos;
};

TEST_F(DocumentoNFe, EnderecoSemComplementoLeVazioEAcrescentaUmSoElemento)
{
    auto nfe = carregar();
    auto endereco = nfe->Get_infNFe()->Get_dest()->Get_enderDest();
    // Counted before the first read, because that read changes the tree: the recipient's address
    // in the example has no xCpl.
    const int filhosAntes = int(xmlChildElementCount(endereco->no()));

    EXPECT_EQ(endereco->Get_xCpl(), QString());
    EXPECT_EQ(nomeDe(ultimoFilho(endereco->no())), QStringLiteral("xCpl"));
    // The second read has to find the element the first one added; the two counts below would
    // otherwise come out one too high.
    EXPECT_EQ(endereco->Get_xCpl(), QString());
    EXPECT_EQ(contarFilhosChamados(endereco->no(), "xCpl"), 1);
    EXPECT_EQ(int(xmlChildElementCount(endereco->no())), filhosAntes + 1);
    // The issuer's address has its own.
    EXPECT_EQ(nfe->Get_infNFe()->Get_emit()->Get_enderEmit()->Get_xCpl(), QStringLiteral("SALA 2"));
}

TEST_F(DocumentoNFe, AtributoAusenteLeVazioEFicaNoElemento)
{
    QByteArray xml = nfeExemplo::nfe();
    // The trailing space in both strings keeps the Id attribute separated from the element name
    // once versao is gone.
    xml.replace("<infNFe versao=\"4.00\" ", "<infNFe ");
    auto infNFe = carregar(xml)->Get_infNFe();
    EXPECT_EQ(infNFe->Get_versao(), QString());
    // The read above has already put the attribute on the element, with an empty value.
    EXPECT_TRUE(xmlHasProp(infNFe->no(), reinterpret_cast<const xmlChar*>("versao")));
    infNFe->Set_versao(QStringLiteral("4.00"));
    EXPECT_EQ(infNFe->Get_versao(), QStringLiteral("4.00"));
    EXPECT_EQ(infNFe->Get_Id(), QStringLiteral("NFe35240512345678000195550010000012341123456780"));
}

TEST_F(DocumentoNFe, CodigosNveLidosEmOrdemEVazioFalha)
{
    QByteArray xml = nfeExemplo::nfe();
    // Puts an empty code behind the two that the first item carries, which makes three entries.
    xml.replace("<NVE>BB0002</NVE>", "<NVE>BB0002</NVE><NVE></NVE>");
    auto prod = carregar(xml)->Get_infNFe()->Get_det()->Get_Item(0)->Get_prod();
    auto nve = prod->Get_NVE();
    ASSERT_EQ(nve->Count(), 3);
    EXPECT_EQ(nve->Get_Item(0), QStringLiteral("AA0001"));
    EXPECT_EQ(nve->Get_Item(1), QStringLiteral("BB0002"));
    // An empty list entry raises an error, unlike an empty or absent single field, which reads as
    // an empty string.
    EXPECT_THROW(nve->Get_Item(2), EConvertError);

    nve->Add(QStringLiteral("CC0003"));
    EXPECT_EQ(nve->Count(), 4);
    EXPECT_EQ(nve->Get_Item(3), QStringLiteral("CC0003"));
    // Add appends at the end of prod, behind rastro, and not next to the NVE elements already
    // there. The list still counts it as its fourth entry, index 3.
    EXPECT_EQ(nomeDe(ultimoFilho(prod->no())), QStringLiteral("NVE"));
    // Compares shared pointers: asking again returns the same list object, not a new one over the
    // same elements.
    EXPECT_EQ(prod->Get_NVE(), nve);
}

TEST_F(DocumentoNFe, NotaSemAssinaturaGanhaAssinaturaVaziaNoFim)
{
    auto semAssinatura = carregar(nfeExemplo::nfe({.Itens = 1, .Assinada = false}));
    // The document has no Signature, so this call creates it as the last child of the root.
    auto assinatura = semAssinatura->Get_Signature();
    EXPECT_EQ(assinatura->no()->parent, semAssinatura->no());
    EXPECT_EQ(ultimoFilho(semAssinatura->no()), assinatura->no());
    // The new element gets the XML signature namespace; it does not inherit the one of its parent.
    EXPECT_EQ(assinatura->NamespaceURI(), QString::fromLatin1(NamespaceDSig));
    EXPECT_EQ(assinatura->NodeName(), QStringLiteral("Signature"));
    EXPECT_EQ(assinatura->Get_SignedInfo()->Get_Reference()->Get_DigestValue(), QString());

    auto assinada = carregar();
    // Taken before Get_Signature, to show that reading a signature that is already there adds no
    // second one.
    const int filhos = int(xmlChildElementCount(assinada->no()));
    auto referencia = assinada->Get_Signature()->Get_SignedInfo()->Get_Reference();
    EXPECT_EQ(int(xmlChildElementCount(assinada->no())), filhos);
    EXPECT_EQ(referencia->Get_URI(), QStringLiteral("#NFe35240512345678000195550010000012341123456780"));
    auto transforms = referencia->Get_Transforms();
    ASSERT_EQ(transforms->Count(), 2);
    EXPECT_EQ(transforms->Get_Item(0)->Get_Algorithm(),
              QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature"));
    // A Transform is a list of texts and also has an attribute. The example's second one starts
    // with no entries, and adding one must leave Algorithm as it was.
    auto canonicalizacao = transforms->Get_Item(1);
    EXPECT_EQ(canonicalizacao->Count(), 0);
    canonicalizacao->Add(QStringLiteral("not(ancestor-or-self::Signature)"));
    EXPECT_EQ(canonicalizacao->Get_Item(canonicalizacao->Count() - 1), QStringLiteral("not(ancestor-or-self::Signature)"));
    EXPECT_EQ(canonicalizacao->Get_Algorithm(), QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315"));
    EXPECT_EQ(assinada->Get_Signature()->Get_SignatureValue()->Text(), QStringLiteral("TW92YW50YSBleGVtcGxv"));
    EXPECT_EQ(assinada->Get_Signature()->Get_KeyInfo()->Get_X509Data()->Get_X509Certificate(),
              QStringLiteral("TW92YW50YSBjZXJ0aWZpY2Fkbw=="));
}

TEST_F(DocumentoNFe, RaizesQueNaoSaoNFeSaoRecusadas)
{
    const QByteArray nota = nfeExemplo::nfe();
    // Copying from "<NFe" on drops the XML declaration, which may stand only at the very start of
    // a document. The result is well-formed and fails for its root element alone.
    QByteArray processada = "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                            + nota.mid(nota.indexOf("<NFe")) + "</nfeProc>";
    EXPECT_THROW(carregar(processada), EIntfCastError);

    QByteArray outroNamespace = nota;
    // Changes the NF-e namespace only; the signature declares its own and keeps it.
    outroNamespace.replace("xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "xmlns=\"http://example.com/nfe\"");
    EXPECT_THROW(carregar(outroNamespace), EIntfCastError);

    QByteArray minusculas = nota;
    // Element names are compared with case, so a well-formed nfe root is refused.
    minusculas.replace("<NFe ", "<nfe ").replace("</NFe>", "</nfe>");
    EXPECT_THROW(carregar(minusculas), EIntfCastError);

    // The namespace is compared without regard to case.
    QByteArray maiusculas = nota;
    maiusculas.replace("http://www.portalfiscal.inf.br/nfe\"", "HTTP://WWW.PORTALFISCAL.INF.BR/NFE\"");
    EXPECT_EQ(carregar(maiusculas)->Get_infNFe()->Get_ide()->Get_nNF(), QStringLiteral("1234"));

    // Empty input, a truncated document and a missing file all end in the parse error, distinct
    // from the cast error raised for a readable document with the wrong root.
    EXPECT_THROW(carregar(QByteArray()), EDOMParseError);
    EXPECT_THROW(carregar("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe>"), EDOMParseError);
    EXPECT_THROW(LoadNFe(QStringLiteral("/nao/existe/nfe.xml")), EDOMParseError);
}

TEST_F(DocumentoNFe, DoctypeERecusadoSemLerEntidades)
{
    QByteArray xml = nfeExemplo::nfe();
    // Declares an entity that points to a file, and the next line uses it inside infCpl.
    xml.replace("<NFe ", "<!DOCTYPE NFe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><NFe ");
    xml.replace("PEDIDO 778", "&x;");
    try {
        carregar(xml);
        ADD_FAILURE() << "a DOCTYPE was loaded";
    } catch (const EDOMParseError& e) {
        // The message is checked as well, because another parse failure would raise the same
        // exception type.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("DOCTYPE"))) << e.what();
    }
}

TEST_F(DocumentoNFe, ListaDeItensSemItensNaoCriaNadaEAddVaiParaOFim)
{
    QByteArray xml = nfeExemplo::nfe();
    // Removes everything from the first item up to the totals. The space in "<det " keeps the
    // search from matching detPag.
    xml.remove(xml.indexOf("<det "), xml.indexOf("<total>") - xml.indexOf("<det "));
    auto infNFe = carregar(xml)->Get_infNFe();
    auto det = infNFe->Get_det();
    // Eight children are left. The number must still hold after Count and the failed Get_Item, and
    // it also serves to compute an index out of range below.
    const int filhos = int(xmlChildElementCount(infNFe->no()));
    EXPECT_EQ(det->Count(), 0);
    EXPECT_THROW(det->Get_Item(0), Exception);
    EXPECT_EQ(int(xmlChildElementCount(infNFe->no())), filhos);

    auto novo = det->Add();
    novo->Set_nItem(QStringLiteral("1"));
    // The new item lands behind infAdic, not before total where the example keeps its items.
    EXPECT_EQ(ultimoFilho(infNFe->no()), novo->no());
    EXPECT_EQ(det->Count(), 1);

    auto primeiro = det->Insert(0);
    // Insert(0) puts the element in front of all children of infNFe, ide included, so the list
    // order becomes primeiro, novo.
    EXPECT_EQ(infNFe->no()->children, primeiro->no());
    EXPECT_EQ(det->Get_Item(0)->no(), primeiro->no());
    EXPECT_EQ(det->Get_Item(1)->Get_nItem(), QStringLiteral("1"));
    // With eight children at first this asks for index 11, past both the two items and the ten
    // children there are by now. The failed call must add nothing.
    EXPECT_THROW(det->Insert(filhos + 3), Exception);
    EXPECT_EQ(det->Count(), 2);

    // An item taken out stays readable through a node still held.
    det->Delete(1);
    EXPECT_EQ(novo->Get_nItem(), QStringLiteral("1"));
    // Remove returns the index the item had, or -1 when it is no longer in the list.
    EXPECT_EQ(det->Remove(novo), -1);
    EXPECT_EQ(det->Remove(primeiro), 0);
    EXPECT_EQ(det->Count(), 0);
}

TEST_F(DocumentoNFe, TextoSoDeUmNoDeTextoOuCdata)
{
    QByteArray xml = nfeExemplo::nfe();
    xml.replace("<infCpl>PEDIDO 778</infCpl>", "<infCpl><![CDATA[PEDIDO <778>]]></infCpl>");
    // Gives infAdFisco a text followed by a child element, the mixed content that the loop below
    // expects to be refused.
    xml.replace("<infAdFisco>DOCUMENTO EMITIDO EM HOMOLOGACAO</infAdFisco>",
                "<infAdFisco>DOCUMENTO<b>EM</b></infAdFisco>");
    auto infAdic = carregar(xml)->Get_infNFe()->Get_infAdic();
    EXPECT_EQ(infAdic->Get_infCpl(), QStringLiteral("PEDIDO <778>"));
    infAdic->Set_infCpl(QStringLiteral("PEDIDO 779"));
    EXPECT_EQ(infAdic->Get_infCpl(), QStringLiteral("PEDIDO 779"));

    // The first round reads and the second writes; both have to fail with the same message.
    for (int escrita = 0; escrita < 2; ++escrita) {
        try {
            if (escrita)
                infAdic->Set_infAdFisco(QStringLiteral("x"));
            else
                infAdic->Get_infAdFisco();
            ADD_FAILURE() << "mixed content was read";
        } catch (const EXMLDocError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Element does not contain a single text node"));
        }
    }
    // The first child of infAdic is infAdFisco and its last child is b. These counts show that
    // neither refused call altered the element.
    EXPECT_EQ(xmlChildElementCount(xmlGetLastChild(xmlFirstElementChild(infAdic->no()))), 0u);
    EXPECT_EQ(xmlChildElementCount(xmlFirstElementChild(infAdic->no())), 1u);
}

TEST_F(DocumentoNFe, VarianteDeIcmsAusenteLeVaziaEAcrescentaGrupo)
{
    // Index 1 is the second item, which the example taxes with ICMS10.
    auto icms = carregar()->Get_infNFe()->Get_det()->Get_Item(1)->Get_imposto()->Get_ICMS();
    EXPECT_EQ(icms->Get_ICMS10()->Get_pMVAST(), QStringLiteral("40.00"));
    EXPECT_EQ(icms->Get_ICMS00()->Get_CST(), QString());
    EXPECT_EQ(icms->Get_ICMSSN101()->Get_CSOSN(), QString());
    // One group was there, and reading ICMS00 and ICMSSN101 added two empty ones, which makes
    // three.
    EXPECT_EQ(int(xmlChildElementCount(icms->no())), 3);
    EXPECT_EQ(icms->Get_ICMS10()->Get_CST(), QStringLiteral("10"));
}

TEST_F(DocumentoNFe, ImpostoRegistraNoveEtiquetasEIpiDaDevolucaoEOutraClasse)
{
    auto det = carregar()->Get_infNFe()->Get_det()->Get_Item(0);
    auto imposto = det->Get_imposto();
    const TRegistro& registro = imposto->registro();
    // The register lists the child tags that have a class of their own; IPI must stand in it
    // exactly once.
    ASSERT_EQ(registro.size(), 9u);
    int ipi = 0;
    for (const TRegistroFilho& r : registro)
        ipi += QByteArray(r.tag) == "IPI";
    EXPECT_EQ(ipi, 1);

    EXPECT_EQ(imposto->Get_IPI()->Get_IPITrib()->Get_pIPI(), QStringLiteral("5.00"));
    EXPECT_EQ(imposto->Get_IPI()->Get_IPITrib()->Get_qUnid(), QString());
    EXPECT_EQ(imposto->Get_IPI()->Get_clEnq(), QString());
    // The IPI under impostoDevol shares its tag with the one under imposto but has other fields,
    // so the parent decides which class is used. The example has neither group, and both are
    // created on the way.
    det->Get_impostoDevol()->Get_IPI()->Set_vIPIDevol(QStringLiteral("1.50"));
    EXPECT_EQ(det->Get_impostoDevol()->Get_IPI()->Get_vIPIDevol(), QStringLiteral("1.50"));

    // The generic child list types the registered children.
    int tipados = 0;
    for (const auto& filho : imposto->ChildNodes())
        tipados += std::dynamic_pointer_cast<TXMLTIpi>(filho) || std::dynamic_pointer_cast<TXMLICMS>(filho);
    EXPECT_EQ(tipados, 2);
    // The children begin with vTotTrib and then ICMS. Index 1 therefore casts to TXMLICMS, while
    // index 0 is a plain node and its cast throws.
    EXPECT_EQ(como<TXMLICMS>(imposto->ChildNodes()[1])->Get_ICMS00()->Get_vICMS(), QStringLiteral("12.00"));
    EXPECT_THROW(como<TXMLTIpi>(imposto->ChildNodes()[0]), EIntfCastError);
}

TEST_F(DocumentoNFe, GruposRepetidosDeTransportePagamentoEInformacoes)
{
    auto infNFe = carregar()->Get_infNFe();
    auto transp = infNFe->Get_transp();
    ASSERT_EQ(transp->Get_reboque()->Count(), 2);
    EXPECT_EQ(transp->Get_reboque()->Get_Item(1)->Get_UF(), QStringLiteral("PR"));
    // The tag UF occurs in several groups; the vehicle must give its own SP and not a trailer's
    // value.
    EXPECT_EQ(transp->Get_veicTransp()->Get_UF(), QStringLiteral("SP"));
    ASSERT_EQ(transp->Get_vol()->Count(), 2);
    EXPECT_EQ(transp->Get_vol()->Get_Item(0)->Get_lacres()->Count(), 2);
    EXPECT_EQ(transp->Get_vol()->Get_Item(0)->Get_lacres()->Get_Item(1)->Get_nLacre(), QStringLiteral("L2"));
    auto novoVolume = transp->Get_vol()->Add();
    // The added volume starts with an empty list of its own, not with the two entries of the first
    // volume.
    EXPECT_EQ(novoVolume->Get_lacres()->Count(), 0);
    EXPECT_EQ(transp->Get_vol()->Count(), 3);

    auto pag = infNFe->Get_pag();
    ASSERT_EQ(pag->Get_detPag()->Count(), 2);
    EXPECT_EQ(pag->Get_detPag()->Get_Item(1)->Get_card()->Get_tBand(), QStringLiteral("01"));
    EXPECT_EQ(pag->Get_vTroco(), QString());

    auto infAdic = infNFe->Get_infAdic();
    // The example has two obsCont groups and this getter returns a single one: the first, Vendedor
    // with ANA, and not Rota with NORTE.
    EXPECT_EQ(infAdic->Get_obsCont()->Get_xCampo(), QStringLiteral("Vendedor"));
    EXPECT_EQ(infAdic->Get_obsCont()->Get_xTexto(), QStringLiteral("ANA"));
    EXPECT_EQ(infNFe->Get_ide()->Get_NFref()->Count(), 0);
    EXPECT_EQ(infNFe->Get_ide()->Get_dEmi(), QString());
    // Both groups are absent, so both are created by this line, and they must be two separate
    // elements.
    EXPECT_NE(infNFe->Get_retirada()->no(), infNFe->Get_entrega()->no());
}

TEST_F(DocumentoNFe, NoGuardaODocumentoDepoisDeLargadaARaiz)
{
    std::shared_ptr<TXMLProd> prod;
    {
        // The root and the nodes in between are released at the end of this block, so prod alone
        // has to keep the document alive for the read that follows.
        auto nfe = carregar();
        prod = nfe->Get_infNFe()->Get_det()->Get_Item(0)->Get_prod();
    }
    EXPECT_EQ(prod->Get_xProd(), QStringLiteral("PARAFUSO SEXTAVADO 1 & PORCA"));
}

}  // namespace

namespace {

TEST_F(DocumentoNFe, CamposDoDanfeLidos)
{
    const QStringList campos = leituraDanfe::lerCampos(carregar());
    // Checks that these lines occur, not their order or number. "ICMS=010" is origin 0 followed by
    // code 10; "ICMSUFDest=" with two spaces comes from an item without that group, where three
    // empty values are joined.
    for (const char* esperado :
         {"Id=NFe35240512345678000195550010000012341123456780", "ide=VENDA DE MERCADORIA", "ide=", "ide=1234",
          "emit=SALA 2", "dest=CONSTRUTORA HORIZONTE SA", "dest=compras@horizonte.example", "det=2 Item 2",
          "prod=PARAFUSO SEXTAVADO 1 & PORCA", "rastro=L2024-07 10.000 2024-01-15 2026-01-15", "comb=", "ICMS=000",
          "ICMS=010", "IPI=5.00 5.00", "ICMSUFDest=2.00 6.00 0.00", "ICMSUFDest=  ", "ICMSTot=300.00",
          "retTrib=0.65", "modFrete=0", "transporta=RODOVIA SP 330 KM 10", "veicTransp=ABC1D23 SP 12345678",
          "vol=2 CAIXA MOVANTA 1 20.000 22.000", "vol=1 PALETE    ", "dup=002 2024-07-10 100.00", "detPag=03 300.00",
          "infAdFisco=DOCUMENTO EMITIDO EM HOMOLOGACAO", "infCpl=PEDIDO 778"})
        EXPECT_TRUE(campos.contains(QString::fromUtf8(esperado))) << esperado;
    // filter matches substrings, and "detPag=" does not contain "det=", so this counts the three
    // items alone.
    EXPECT_EQ(campos.filter(QStringLiteral("det=")).size(), 3);
    EXPECT_EQ(campos.filter(QStringLiteral("med=")).size(), 0);
}

}  // namespace

}  // namespace teste_nfe_binding_documento_nfe_test
