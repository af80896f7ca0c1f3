/*
 * Checks the loaders of the authority's answers against the sample XML: a text is stored as a
 * file, loaded into a typed document and read through getters that follow the element names. Two
 * behaviours run through the tests. Reading an absent single element yields empty text and may add
 * an empty element to the tree in memory, whereas reading an absent list adds nothing and counts
 * zero. Where the position or number of nodes matters, the libxml2 tree under the document is
 * inspected directly, so the order of reads within a test is part of what it checks.
 */
#include "nfe/binding/carregar_nfe.h"

#include "core/texto/conversao_texto.h"
#include "nfe/binding/apoio_binding.h"
#include "nfe/binding/respostas_exemplo.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

namespace teste_nfe_binding_respostas_test {

using namespace nfe;
namespace ex = respostasExemplo;

namespace {

// libxml2 stores names as UTF-8 bytes of its own character type, hence the cast. The node must not
// be null; an absent child would be dereferenced here.
QString nomeDe(xmlNodePtr No) { return QString::fromUtf8(reinterpret_cast<const char*>(No->name)); }

// GoogleTest builds a new fixture object for each test, so the file counter starts from zero every
// time.
class RespostasAutoridade : public ::testing::Test {
protected:
    // Each answer passes its schema before it is written for the loader.
    QString gravar(const QByteArray& Xml, const char* Esquema)
    {
        // An empty list of errors means the text is valid; QString() equals any empty string, null
        // or not. The check does not stop the test: an invalid sample is reported with the name of
        // its schema and is still written and loaded.
        EXPECT_EQ(apoioBinding::errosDeEsquema(Xml, QString::fromLatin1(Esquema)), QString()) << Esquema;
        // The counter rises before it is used, giving resposta1.xml, resposta2.xml and so on, so
        // that several answers of one test do not overwrite each other.
        return arquivos.gravar(QStringLiteral("resposta%1.xml").arg(++gravados), Xml);
    }

    apoioBinding::Arquivos arquivos;
    int gravados = 0;
};

// Codes and times are compared as text, exactly as they stand in the XML, with no conversion to
// numbers or dates.
TEST_F(RespostasAutoridade, StatusDoServicoLidoComoTextoEOpcionaisAcrescentados)
{
    const QString arquivo = gravar(ex::statusServico(), "retConsStatServ_v4.00.xsd");
    auto status = LoadretConsStatServ(arquivo);
    EXPECT_EQ(status->Get_cStat(), QStringLiteral("107"));
    EXPECT_EQ(status->Get_dhRecbto(), QStringLiteral("2024-05-10T10:00:00-03:00"));
    // This read has a side effect the next line relies on: the missing tMed comes back empty and
    // an empty tMed now stands last under the root.
    EXPECT_EQ(status->Get_tMed(), QString());
    EXPECT_EQ(nomeDe(xmlGetLastChild(status->no())), QStringLiteral("tMed"));
    status->Set_xObs(QStringLiteral("Manutencao programada"));
    // The second assignment replaces the text of the first; xObs, absent from the sample, is now
    // the last child, after the tMed added by the read above.
    status->Set_xObs(QStringLiteral("Sem manutencao"));
    EXPECT_EQ(status->Get_xObs(), QStringLiteral("Sem manutencao"));
    EXPECT_EQ(nomeDe(xmlGetLastChild(status->no())), QStringLiteral("xObs"));
    // The file stays as it was.
    EXPECT_EQ(LoadretConsStatServ(arquivo)->Get_verAplic(), QStringLiteral("SP_NFE_PL009_V4"));
    // A new load sees the six elements of the stored answer. Had tMed and xObs reached the file,
    // there would be eight.
    EXPECT_EQ(xmlChildElementCount(LoadretConsStatServ(arquivo)->no()), 6u);
}

// A loader accepts a document by its root element and namespace. The wrong kind of answer raises
// EIntfCastError, which lets a caller try one loader after another on the same file.
TEST_F(RespostasAutoridade, CadaCarregadorRecusaAsOutrasRespostas)
{
    const QString recibo = gravar(ex::reciboLote(), "retEnviNFe_v4.00.xsd");
    const QString resultado = gravar(ex::resultadoLote(), "retConsReciNFe_v4.00.xsd");
    const QString status = gravar(ex::statusServico(), "retConsStatServ_v4.00.xsd");
    EXPECT_THROW(LoadretConsReciNFe(recibo), EIntfCastError);
    EXPECT_THROW(LoadretConsReciNFe(status), EIntfCastError);
    EXPECT_THROW(LoadretEnviNFe(resultado), EIntfCastError);
    EXPECT_THROW(LoadretConsStatServ(recibo), EIntfCastError);
    EXPECT_THROW(LoadretEnvEvento(recibo), EIntfCastError);
    EXPECT_THROW(LoadretConsSitNFe(resultado), EIntfCastError);
    EXPECT_THROW(LoadretInutNFe(status), EIntfCastError);
    EXPECT_THROW(LoadNFe(recibo), EIntfCastError);
    // As the exchange does with a stored answer: the lot result first, then the receipt.
    EXPECT_EQ(LoadretEnviNFe(recibo)->Get_infRec()->Get_nRec(), QStringLiteral("351000012345678"));

    // The right root name is not enough: with its only namespace declaration removed, the root
    // belongs to no namespace and is refused. The text is written straight to the folder, past the
    // schema check that gravar makes.
    QByteArray foraDoNamespace = ex::situacao(true);
    foraDoNamespace.replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "");
    EXPECT_THROW(LoadretConsSitNFe(arquivos.gravar(QStringLiteral("semns.xml"), foraDoNamespace)), EIntfCastError);

    QByteArray comDoctype = ex::statusServico();
    // The search text ends in a space, so it matches the opening tag and not the closing one. The
    // document type lands between the XML declaration and the root, where XML allows it, and the
    // refusal is a parse error rather than a cast error.
    comDoctype.replace("<retConsStatServ ", "<!DOCTYPE retConsStatServ [<!ENTITY e \"x\">]><retConsStatServ ");
    EXPECT_THROW(LoadretConsStatServ(arquivos.gravar(QStringLiteral("doctype.xml"), comDoctype)), EDOMParseError);
}

// Here the message matters as well as the type, so the exceptions are caught by hand. ADD_FAILURE
// covers the case where nothing is thrown; an exception of another type escapes and fails the test
// too.
TEST_F(RespostasAutoridade, RespostaAlheiaOuGrandeDemaisDizPorQueFoiRecusada)
{
    QByteArray outroNamespace = ex::statusServico();
    outroNamespace.replace("http://www.portalfiscal.inf.br/nfe", "urn:outro");
    try {
        LoadretConsStatServ(arquivos.gravar(QStringLiteral("alheia.xml"), outroNamespace));
        ADD_FAILURE() << "an answer of another namespace was loaded";
    } catch (const EIntfCastError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Documento fora do leiaute da autoridade: elemento raiz <retConsStatServ> "
                                              "no namespace \"urn:outro\", esperado <retConsStatServ> no namespace "
                                              "\"http://www.portalfiscal.inf.br/nfe\"."));
    }

    PastaProgramaTemporaria pasta;
    // The limit is set before the load: a value of 1 is reported as 1 MiB in the message expected
    // below.
    pasta.escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTamanhoMaximoResposta=1\n"));
    QByteArray grande = ex::statusServico();
    // The filler alone is 1024 * 1024 = 1048576 bytes, the whole limit, so the markup around it
    // takes the answer over.
    grande.replace("<xMotivo>", "<xMotivo>" + QByteArray(1024 * 1024, 'a'));
    const QString arquivo = arquivos.gravar(QStringLiteral("grande.xml"), grande);
    try {
        LoadretConsStatServ(arquivo);
        ADD_FAILURE() << "an oversized answer was loaded";
    } catch (const EDOMParseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Documento acima do tamanho máximo de 1 MiB: ") + arquivo);
    }
}

TEST_F(RespostasAutoridade, ReciboDoLoteComReciboOuComProtocolo)
{
    auto recebido = LoadretEnviNFe(gravar(ex::reciboLote(), "retEnviNFe_v4.00.xsd"));
    EXPECT_EQ(recebido->Get_cStat(), QStringLiteral("103"));
    EXPECT_EQ(recebido->Get_infRec()->Get_tMed(), QStringLiteral("1"));
    // The answer has a receipt and no protocol, yet the chain of getters never meets a null: each
    // missing level is supplied empty, and protNFe becomes the last child of the root.
    EXPECT_EQ(recebido->Get_protNFe()->Get_infProt()->Get_cStat(), QString());
    EXPECT_EQ(nomeDe(xmlGetLastChild(recebido->no())), QStringLiteral("protNFe"));

    auto processado = LoadretEnviNFe(gravar(ex::reciboLote(true), "retEnviNFe_v4.00.xsd"));
    auto prot = processado->Get_protNFe();
    EXPECT_EQ(prot->Get_versao(), QStringLiteral("4.00"));
    EXPECT_EQ(prot->Get_infProt()->Get_chNFe(), QString::fromLatin1(ex::Chave1));
    EXPECT_EQ(prot->Get_infProt()->Get_nProt(), QStringLiteral("135240000012345"));
    // The sample's infProt has no Id attribute; a missing attribute reads as empty text, as a
    // missing element does.
    EXPECT_EQ(prot->Get_infProt()->Get_Id(), QString());
    EXPECT_EQ(processado->Get_infRec()->Get_nRec(), QString());
}

TEST_F(RespostasAutoridade, ResultadoDoLoteListaOsProtocolosEmOrdem)
{
    auto resultado = LoadretConsReciNFe(gravar(ex::resultadoLote(), "retConsReciNFe_v4.00.xsd"));
    auto protocolos = resultado->Get_protNFe();
    // Asking again returns the same list object, so an item added through one handle is seen
    // through the other.
    EXPECT_EQ(resultado->Get_protNFe(), protocolos);
    ASSERT_EQ(protocolos->Count(), 3);
    EXPECT_EQ(protocolos->Get_Item(0)->Get_infProt()->Get_chNFe(), QString::fromLatin1(ex::Chave1));
    EXPECT_EQ(protocolos->Get_Item(2)->Get_infProt()->Get_chNFe(), QString::fromLatin1(ex::Chave3));
    // The rejected note sits between two authorised ones. Its missing number and digest must read
    // as empty and not be taken from a neighbour.
    auto rejeitado = protocolos->Get_Item(1)->Get_infProt();
    EXPECT_EQ(rejeitado->Get_cStat(), QStringLiteral("539"));
    EXPECT_EQ(rejeitado->Get_nProt(), QString());
    EXPECT_EQ(rejeitado->Get_digVal(), QString());
    EXPECT_EQ(resultado->Get_cMsg(), QString());

    // Inserted at 0, a protocol stands before tpAmb and is the first item.
    auto primeiro = protocolos->Insert(0);
    primeiro->Get_infProt()->Set_chNFe(QStringLiteral("novo"));
    EXPECT_EQ(xmlFirstElementChild(resultado->no()), primeiro->no());
    EXPECT_EQ(nomeDe(xmlNextElementSibling(primeiro->no())), QStringLiteral("tpAmb"));
    EXPECT_EQ(protocolos->Get_Item(0)->Get_infProt()->Get_chNFe(), QStringLiteral("novo"));
    // Add appends at the end of the root, unlike Insert(0). With the three stored protocols, the
    // inserted one and this one, the count is 5.
    auto ultimo = protocolos->Add();
    EXPECT_EQ(xmlGetLastChild(resultado->no()), ultimo->no());
    EXPECT_EQ(protocolos->Count(), 5);
    // A created element must carry the NF-e namespace, as the loaded ones do.
    EXPECT_EQ(ultimo->NamespaceURI(), QString::fromLatin1(NamespaceNFe));
}

TEST_F(RespostasAutoridade, LoteEmProcessamentoNaoTemProtocolos)
{
    QByteArray emProcessamento = ex::resultadoLote();
    // Cutting at the first protocol drops all three and the closing tag of the root with them,
    // which is why that tag is appended again below.
    emProcessamento.truncate(emProcessamento.indexOf("<protNFe"));
    emProcessamento.replace("<cStat>104</cStat><xMotivo>Lote processado</xMotivo>",
                            "<cStat>105</cStat><xMotivo>Lote em processamento</xMotivo>");
    emProcessamento += "</retConsReciNFe>";
    auto resultado = LoadretConsReciNFe(gravar(emProcessamento, "retConsReciNFe_v4.00.xsd"));
    // Counted before the list is touched: asking for a list of no items must leave the tree alone,
    // where asking for a single absent group would add one.
    const unsigned filhos = xmlChildElementCount(resultado->no());
    EXPECT_EQ(resultado->Get_protNFe()->Count(), 0);
    EXPECT_EQ(xmlChildElementCount(resultado->no()), filhos);
    EXPECT_EQ(resultado->Get_cStat(), QStringLiteral("105"));
}

TEST_F(RespostasAutoridade, SituacaoComProtocoloEEventos)
{
    auto situacao = LoadretConsSitNFe(gravar(ex::situacao(), "retConsSitNFe_v4.00.xsd"));
    EXPECT_EQ(situacao->Get_protNFe()->Get_infProt()->Get_dhRecbto(), QStringLiteral("2024-05-10T10:05:00-03:00"));
    auto eventos = situacao->Get_procEventoNFe();
    ASSERT_EQ(eventos->Count(), 2);
    // Index 1 is the second event, built with sequence "2": nSeqEvento reads "2" and the
    // signature's reference ends in "02".
    auto evento = eventos->Get_Item(1);
    EXPECT_EQ(evento->Get_evento()->Get_infEvento()->Get_nSeqEvento(), QStringLiteral("2"));
    EXPECT_EQ(evento->Get_evento()->Get_Signature()->Get_SignedInfo()->Get_Reference()->Get_URI(),
              QStringLiteral("#ID110111") + QLatin1String(ex::Chave1) + QStringLiteral("02"));
    auto registro = evento->Get_retEvento()->Get_infEvento();
    EXPECT_EQ(registro->Get_cStat(), QStringLiteral("135"));
    // The request's group has no status: reading it adds an empty one there only.
    EXPECT_EQ(evento->Get_evento()->Get_infEvento()->Get_cStat(), QString());
    // Request and reply use the same names for their groups, so a write to one must not show up in
    // the other.
    evento->Get_evento()->Get_infEvento()->Set_nProt(QStringLiteral("1"));
    EXPECT_EQ(registro->Get_nProt(), QStringLiteral("135240000099999"));
    // The retEvento of a situation answer is not signed.
    EXPECT_EQ(evento->Get_retEvento()->Get_Signature()->Get_Id(), QString());

    auto soStatus = LoadretConsSitNFe(gravar(ex::situacao(true), "retConsSitNFe_v4.00.xsd"));
    EXPECT_EQ(soStatus->Get_cStat(), QStringLiteral("217"));
    // With the status alone, the event list counts zero, while the single groups, even two levels
    // deep, still read as empty text.
    EXPECT_EQ(soStatus->Get_procEventoNFe()->Count(), 0);
    EXPECT_EQ(soStatus->Get_retCancNFe()->Get_infCanc()->Get_nProt(), QString());
    EXPECT_EQ(soStatus->Get_protNFe()->Get_infProt()->Get_nProt(), QString());
}

TEST_F(RespostasAutoridade, RespostaDoEpecComChavesPendentes)
{
    auto resposta = LoadretEnvEvento(gravar(ex::respostaEpec(), "retEnvEPEC_v1.00.xsd"));
    EXPECT_EQ(resposta->Get_cStat(), QStringLiteral("128"));
    ASSERT_EQ(resposta->Get_retEvento()->Count(), 1);
    auto infEvento = resposta->Get_retEvento()->Get_Item(0)->Get_infEvento();
    // The event's own status, 136, is told apart from the 128 of the lot read above.
    EXPECT_EQ(infEvento->Get_cStat(), QStringLiteral("136"));
    EXPECT_EQ(infEvento->Get_nProt(), QStringLiteral("891240000000123"));
    EXPECT_EQ(infEvento->Get_cOrgaoAutor(), QStringLiteral("35"));
    auto pendentes = infEvento->Get_chNFePend();
    ASSERT_EQ(pendentes->Count(), 2);
    EXPECT_EQ(pendentes->Get_Item(1), QString::fromLatin1(ex::Chave3));
    // The list holds bare texts: Get_Item gives the string, Nodes the element behind it. The added
    // key takes index 2 and becomes the last child of infEvento.
    pendentes->Add(QString::fromLatin1(ex::Chave1));
    EXPECT_EQ(pendentes->Get_Item(2), QString::fromLatin1(ex::Chave1));
    EXPECT_EQ(xmlGetLastChild(infEvento->no()), pendentes->Nodes(2)->no());

    // Stored without the schema check, since this variant carries an empty key on purpose.
    auto comVazia = LoadretEnvEvento(arquivos.gravar(QStringLiteral("vazia.xml"), ex::respostaEpec(true)));
    auto vazias = comVazia->Get_retEvento()->Get_Item(0)->Get_infEvento()->Get_chNFePend();
    ASSERT_EQ(vazias->Count(), 3);
    EXPECT_EQ(vazias->Get_Item(0), QString::fromLatin1(ex::Chave2));
    // An empty item of this list throws when read, unlike an empty single element, which gives
    // empty text. Counting it is still allowed.
    EXPECT_THROW(vazias->Get_Item(2), EConvertError);
    // Adding an empty text succeeds and makes index 3; the error comes only when that item is
    // read.
    vazias->Add(QString());
    EXPECT_THROW(vazias->Get_Item(3), EConvertError);
}

TEST_F(RespostasAutoridade, InutilizacaoAssinadaESemOpcionais)
{
    auto inutilizacao = LoadretInutNFe(gravar(ex::inutilizacao(), "retInutNFe_v4.00.xsd"));
    auto inf = inutilizacao->Get_infInut();
    EXPECT_EQ(inf->Get_cStat(), QStringLiteral("102"));
    EXPECT_EQ(inf->Get_nNFFin(), QStringLiteral("12"));
    EXPECT_EQ(inf->Get_nProt(), QStringLiteral("135240000054321"));
    EXPECT_EQ(inutilizacao->Get_Signature()->Get_SignatureValue()->Text(), QStringLiteral("QXV0b3JpZGFkZQ=="));
    EXPECT_EQ(inutilizacao->Get_Signature()->Get_SignedInfo()->Get_SignatureMethod()->Get_Algorithm(),
              QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1"));

    QByteArray rejeitada = ex::inutilizacao();
    // Takes out everything from ano up to dhRecbto, that is ano, CNPJ, mod, serie, nNFIni and
    // nNFFin. The length is the distance between the two tags.
    rejeitada.remove(rejeitada.indexOf("<ano>"), rejeitada.indexOf("<dhRecbto>") - rejeitada.indexOf("<ano>"));
    // The positions are searched again because the first cut moved all that follows it. From nProt
    // to the end of infInut only nProt itself is lost.
    rejeitada.remove(rejeitada.indexOf("<nProt>"), rejeitada.indexOf("</infInut>") - rejeitada.indexOf("<nProt>"));
    rejeitada.replace("<cStat>102</cStat>", "<cStat>241</cStat>");
    auto semOpcionais = LoadretInutNFe(gravar(rejeitada, "retInutNFe_v4.00.xsd"));
    // The time stood between the two parts cut out, so reading it shows that both cuts stopped
    // where they should.
    EXPECT_EQ(semOpcionais->Get_infInut()->Get_dhRecbto(), QStringLiteral("2024-05-10T11:00:00-03:00"));
    EXPECT_EQ(semOpcionais->Get_infInut()->Get_nProt(), QString());
    // Each load is a document of its own.
    EXPECT_EQ(inf->Get_nProt(), QStringLiteral("135240000054321"));
}

}  // namespace

}  // namespace teste_nfe_binding_respostas_test
