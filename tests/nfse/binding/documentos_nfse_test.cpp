/*
 * Feeds sample XML to the loaders of both NFS-e layouts and checks what the bound classes give
 * back. Many samples are first checked against a schema, then reach a loader either as a file
 * written by the fixture or as decoded text. Reading is not passive: asking for an absent member
 * adds an empty element to the tree, so the order of reads and of XML() checks matters. Depending
 * on the member, an absent value reads empty or throws EConvertError. A root of another name
 * throws EIntfCastError in both layouts, and one in another namespace does so in version 1 only.
 */
#include "nfse/binding/carregar_nfse.h"

#include "core/texto/conversao_texto.h"
#include "nfse/binding/exemplos_nfse.h"
#include "support/esquemas_nfse.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The NFS-e lists and the city halls' answers as the readers take them, from
// documents valid against their schemas.

namespace teste_nfse_binding_documentos_nfse_test {

namespace {

using namespace nfse;
using namespace exemplosNFSe;
using esquemasNFSe::TEsquemas;

// gtest builds a new fixture object for every test, so each test starts with an empty directory
// and a counter at zero, and no test sees the files of another.
class DocumentosNFSe : public ::testing::Test {
protected:
    // Writes the bytes unchanged to a new file and returns its path, for the loaders that read
    // from disk. The counter goes up before it is used, so the calls of one test give doc1.xml,
    // doc2.xml and so on, and an earlier file stays as it was. The QFile closes as the function
    // returns, which flushes the data before a loader opens the path.
    QString gravar(const QByteArray& Conteudo)
    {
        const QString caminho = pasta_.filePath(QStringLiteral("doc%1.xml").arg(++n_));
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        arquivo.write(Conteudo);
        return caminho;
    }

    // Compares the list of schema errors with an empty string, so a failure prints the errors and
    // the document together. Being an EXPECT, it lets the test go on to its reading checks when
    // the document is not valid.
    static void valido(const QByteArray& Xml, const QString& Esquema)
    {
        EXPECT_EQ(TEsquemas::instancia().erros(Xml, Esquema).toStdString(), std::string()) << Xml.constData();
    }

    // Removed from disk with its files when the fixture is destroyed, so a path from gravar must
    // not outlive the test.
    QTemporaryDir pasta_;
    int n_ = 0;
};

// The samples are UTF-8 bytes with accented letters, such as "Suporte técnico", while the FromXML
// loaders take a QString; decoding as anything else would spoil those texts.
QString u(const QByteArray& Xml) { return QString::fromUtf8(Xml); }

// The batch consultation of the standard city, version 1 types.
QByteArray loteV1()
{
    // The three items differ where a reader could go wrong: a 15-digit number that does not fit in
    // 32 bits, an RPS number with leading zeros beside a cancellation, and a rate written as the
    // fraction 0.0200 instead of a percentage.
    return raiz("ConsultarLoteRpsResposta",
                "<ListaNfse>" + compNfseV1("201500000000001", "15000011", "5.0000")
                    + compNfseV1("2", "0012", "2.00", cancelamentoV1("2")) + compNfseV1("3", "3", "0.0200")
                    + "</ListaNfse>");
}

// Cuts the list out of a valid batch answer, loads it as a root of its own and reads it member by
// member, then appends an item with no content to see how absent members behave.
TEST_F(DocumentosNFSe, ListaNfseVersao1)
{
    const QByteArray lote = loteV1();
    valido(lote, TEsquemas::instancia().cidade());
    // The stored list is the "ListaNfse" of the answer, in its namespace.
    QByteArray lista = lote;
    lista.replace("ConsultarLoteRpsResposta", "Envelope");
    const int inicio = lista.indexOf("<ListaNfse>");
    // The offset ends up just past the closing tag: sizeof counts the 12 characters of
    // "</ListaNfse>" and the terminating zero, hence the minus one.
    const int fim = lista.indexOf("</ListaNfse>") + int(sizeof "</ListaNfse>") - 1;
    // The 11 characters of "<ListaNfse>" are skipped and an opening tag with the namespace is put
    // in their place; the closing tag is still part of the slice. Cut out as it was, the list
    // would lose the default namespace it inherits from the answer's root, and the version 1
    // loader would refuse it.
    const QByteArray somenteLista =
        "<ListaNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\">" + lista.mid(inicio + 11, fim - inicio - 11);

    auto r = nfsexsd::LoadListaNfse(gravar(somenteLista));
    // An ASSERT, because the reads below index items 0 to 2 and an index out of range throws.
    ASSERT_EQ(r->Count(), 3);
    auto primeira = r->Get_Item(0)->Get_Nfse()->Get_InfNfse();
    EXPECT_EQ(primeira->Get_Numero(), QStringLiteral("201500000000001"));
    EXPECT_EQ(primeira->Get_IdentificacaoRps()->Get_Numero(), QStringLiteral("15000011"));
    EXPECT_EQ(primeira->Get_Servico()->Get_Valores()->Get_Aliquota(), QStringLiteral("5.0000"));
    // A text member, so the leading zero stays; the municipality code below is read as an integer.
    EXPECT_EQ(primeira->Get_Servico()->Get_CodigoTributacaoMunicipio(), QStringLiteral("010701"));
    EXPECT_EQ(primeira->Get_Servico()->Get_CodigoMunicipio(), 3106200);
    EXPECT_EQ(primeira->Get_Servico()->Get_Valores()->Get_IssRetido(), 2);
    EXPECT_EQ(primeira->Get_Servico()->Get_Discriminacao(), QStringLiteral("Suporte técnico"));
    // Version 1 gives the postal code as an integer; version 2 gives it as a text.
    EXPECT_EQ(primeira->Get_PrestadorServico()->Get_Endereco()->Get_Cep(), 30110000);
    EXPECT_EQ(primeira->Get_TomadorServico()->Get_IdentificacaoTomador()->Get_CpfCnpj()->Get_Cpf(),
              QStringLiteral("12345678909"));
    // The signature declares the XML signature namespace, not that of the list, and has to be
    // found all the same.
    EXPECT_EQ(r->Get_Item(0)->Get_Nfse()->Get_Signature()->Count(), 1);
    EXPECT_EQ(r->Get_Item(1)->Get_Nfse()->Get_InfNfse()->Get_IdentificacaoRps()->Get_Numero(), QStringLiteral("0012"));
    EXPECT_EQ(r->Get_Item(1)->Get_NfseCancelamento()->Get_Confirmacao()->Get_DataHoraCancelamento(),
              QStringLiteral("2026-12-19T11:00:00"));
    EXPECT_EQ(r->Get_Item(2)->Get_Nfse()->Get_InfNfse()->Get_Servico()->Get_Valores()->Get_Aliquota(),
              QStringLiteral("0.0200"));

    // A "CompNfse" without cancellation yields an empty one, and its empty
    // confirmation; an absent NFS-e number fails, an absent rate reads empty.
    auto semCancelamento = r->Get_Item(0)->Get_NfseCancelamento();
    EXPECT_EQ(semCancelamento->Get_versao(), QString());
    EXPECT_EQ(semCancelamento->Get_Confirmacao()->Get_DataHoraCancelamento(), QString());
    EXPECT_EQ(semCancelamento->Get_Confirmacao()->Get_Pedido()->Get_InfPedidoCancelamento()->Get_CodigoCancelamento(),
              QString());
    // Add appends a new "CompNfse" at the end, and each getter on the way down supplies the
    // element that is not there, so the chain reaches its last member without a null check.
    auto vazia = r->Add()->Get_Nfse()->Get_InfNfse();
    EXPECT_THROW(vazia->Get_Numero(), EConvertError);
    EXPECT_THROW(vazia->Get_IdentificacaoRps()->Get_Numero(), EConvertError);
    EXPECT_EQ(vazia->Get_Servico()->Get_Valores()->Get_Aliquota(), QString());
    EXPECT_THROW(vazia->Get_PrestadorServico()->Get_Endereco()->Get_Cep(), EConvertError);
    // Zero is a stored value like any other: once set it reads back as 0, while a CNAE that is
    // absent throws.
    vazia->Get_Servico()->Set_CodigoCnae(0);
    EXPECT_EQ(vazia->Get_Servico()->Get_CodigoCnae(), 0);
}

// Both the local name and the namespace of the root must match in version 1. Each case breaks one
// of them, and the last ones cover a missing file and a list without items of its own.
TEST_F(DocumentosNFSe, ListaNfseVersao1RecusaOutraRaizOuNamespace)
{
    // The name is right but the root is in no namespace.
    EXPECT_THROW(nfsexsd::LoadListaNfse(gravar("<ListaNfse><CompNfse/></ListaNfse>")), EIntfCastError);
    // Here the namespace is right and the root is the whole answer, not the list inside it.
    EXPECT_THROW(nfsexsd::LoadListaNfse(gravar(loteV1())), EIntfCastError);
    // A namespace name is another one when a letter differs in case.
    EXPECT_THROW(nfsexsd::LoadListaNfse(gravar(raiz("ListaNfse", "", "http://www.ABRASF.org.br/nfse.xsd"))),
                 EIntfCastError);
    EXPECT_THROW(retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(
                     u(raiz("EnviarLoteRpsResposta", "<Protocolo>P</Protocolo>", "http://www.abrasf.org.br/NFSE.xsd"))),
                 EIntfCastError);
    // A file that does not exist fails as a parse error, which a caller can tell from the cast
    // error of a wrong root.
    EXPECT_THROW(nfsexsd::LoadListaNfse(pasta_.filePath(QStringLiteral("nenhum.xml"))), EDOMParseError);
    // Neither child counts as an item: the first has the item's name in another namespace, the
    // second has the list's namespace and another name.
    auto vazia = nfsexsd::LoadListaNfse(gravar(raiz("ListaNfse", "<CompNfse xmlns=\"urn:x\"/><Outro/>")));
    EXPECT_EQ(vazia->Count(), 0);
    EXPECT_THROW(vazia->Get_Item(0), Exception);
}

// Covers the three forms of a generation answer: NFS-e issued, messages for the whole request, and
// messages tied to one RPS.
TEST_F(DocumentosNFSe, RespostaDeGeracao)
{
    // The cancellation inside the second item names NFS-e 9, unlike the NFS-e beside it, so a
    // reader that picked the "Numero" of the wrong branch would return 9 instead of
    // 201500000000002.
    const QByteArray gerada = raiz("GerarNfseResposta",
                                   "<NumeroLote>17</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                                   "<Protocolo>PROT-17</Protocolo><ListaNfse>"
                                       + compNfseV1("201500000000001", "1", "5.0000")
                                       + compNfseV1("201500000000002", "2", "5.0000", cancelamentoV1("9"))
                                       + compNfseV1("3", "3", "5.0000") + "</ListaNfse>");
    valido(gerada, TEsquemas::instancia().cidade());
    auto r = retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(u(gerada));
    EXPECT_EQ(r->Get_NumeroLote(), QStringLiteral("17"));
    EXPECT_EQ(r->Get_Protocolo(), QStringLiteral("PROT-17"));
    ASSERT_EQ(r->Get_ListaNfse()->Count(), 3);
    EXPECT_EQ(r->Get_ListaNfse()->Get_Item(0)->Get_Nfse()->Get_InfNfse()->Get_Numero(),
              QStringLiteral("201500000000001"));
    // A "CompNfse" with a cancellation yields its NFS-e, nothing else.
    auto segunda = r->Get_ListaNfse()->Get_Item(1);
    EXPECT_EQ(segunda->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("201500000000002"));
    auto valores = segunda->Get_Nfse()->Get_InfNfse()->Get_Servico()->Get_Valores();
    // Amounts are texts, so the two decimals come back exactly as written.
    EXPECT_EQ(valores->Get_ValorServicos(), QStringLiteral("1000.00"));
    EXPECT_EQ(valores->Get_ValorPis(), QStringLiteral("6.50"));
    EXPECT_EQ(valores->Get_IssRetido(), 2);
    // The service has no CNAE: reading it fails.
    EXPECT_THROW(segunda->Get_Nfse()->Get_InfNfse()->Get_Servico()->Get_CodigoCnae(), EConvertError);
    EXPECT_EQ(r->Get_ListaMensagemRetorno()->Count(), 0);

    // Messages only: no NFS-e, no batch number, and the list is added empty.
    auto erro = retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(u(raiz("GerarNfseResposta", mensagens(1))));
    // This read is what adds the empty "ListaNfse" that the XML check below looks for, so it has
    // to stay ahead of it.
    EXPECT_EQ(erro->Get_ListaNfse()->Count(), 0);
    EXPECT_EQ(erro->Get_NumeroLote(), QString());
    EXPECT_TRUE(erro->XML().contains(QStringLiteral("<ListaNfse/>")));
    EXPECT_EQ(erro->Get_ListaMensagemRetorno()->Get_Item(0)->Get_Correcao(), QStringLiteral("Corrija 1"));

    // The two lists share the item tag; each gives its own class.
    const QByteArray lote = raiz("GerarNfseResposta",
                                 mensagens(1)
                                     + "<ListaMensagemRetornoLote><MensagemRetorno><IdentificacaoRps>"
                                       "<Numero>15000011</Numero><Serie>1</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                                       "<Codigo>E9</Codigo><Mensagem>RPS já informado</Mensagem></MensagemRetorno>"
                                       "</ListaMensagemRetornoLote>");
    valido(lote, TEsquemas::instancia().cidade());
    auto porRps = retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(u(lote));
    // Items of this list carry the RPS they refer to. The codes differ, E9 here and E1 in the
    // general list, so mixing up the two lists would show.
    auto itemLote = porRps->Get_ListaMensagemRetornoLote()->Get_Item(0);
    EXPECT_EQ(itemLote->Get_IdentificacaoRps()->Get_Numero(), QStringLiteral("15000011"));
    EXPECT_EQ(itemLote->Get_Mensagem(), QStringLiteral("RPS já informado"));
    EXPECT_EQ(porRps->Get_ListaMensagemRetorno()->Get_Item(0)->Get_Codigo(), QStringLiteral("E1"));

    // Another address under the same host is still another namespace, so the root is refused.
    EXPECT_THROW(retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(
                     u(raiz("GerarNfseResposta", mensagens(1), "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd"))),
                 EIntfCastError);
}

// Loads the whole answer from text, where the first test loads only its list from a file. The list
// without the lot's messages comes back as an empty collection, not as a failure.
TEST_F(DocumentosNFSe, ConsultaDeLoteDaCidade)
{
    auto r = retProcessamentoNFSE::LoadTRetConsultarLoteRpsRespostaFromXML(u(loteV1()));
    EXPECT_EQ(r->Get_ListaNfse()->Count(), 3);
    EXPECT_EQ(r->Get_ListaNfse()->Get_Item(1)->Get_Nfse()->Get_InfNfse()->Get_IdentificacaoRps()->Get_Numero(),
              QStringLiteral("0012"));
    EXPECT_EQ(r->Get_ListaMensagemRetornoLote()->Count(), 0);
}

// Reads the answers to sending a batch and to asking for its status, each once with its data and
// once with messages only.
TEST_F(DocumentosNFSe, EnvioESituacaoDoLote)
{
    const QByteArray aceito = raiz("EnviarLoteRpsResposta",
                                   "<NumeroLote>17</NumeroLote><DataRecebimento>2026-12-19T10:00:00</DataRecebimento>"
                                   "<Protocolo>PROT-17</Protocolo>");
    const QByteArray recusado = raiz("EnviarLoteRpsResposta", mensagens(2));
    const QByteArray situacao = raiz("ConsultarSituacaoLoteRpsResposta", "<NumeroLote>17</NumeroLote><Situacao>4</Situacao>");
    for (const QByteArray* x : {&aceito, &recusado, &situacao})
        valido(*x, TEsquemas::instancia().cidade());

    auto a = retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(u(aceito));
    EXPECT_EQ(a->Get_Protocolo(), QStringLiteral("PROT-17"));
    EXPECT_EQ(a->Get_ListaMensagemRetorno()->Count(), 0);
    auto b = retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(u(recusado));
    // A refused batch has neither number nor protocol, and both are texts that read empty, so a
    // caller tells refusal by these and by the messages, not by an exception.
    EXPECT_EQ(b->Get_NumeroLote(), QString());
    EXPECT_EQ(b->Get_Protocolo(), QString());
    ASSERT_EQ(b->Get_ListaMensagemRetorno()->Count(), 2);
    // Items count from 0 while mensagens numbers from 1, so index 1 holds "Erro 2".
    EXPECT_EQ(b->Get_ListaMensagemRetorno()->Get_Item(1)->Get_Mensagem(), QStringLiteral("Erro 2"));

    auto s = retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(u(situacao));
    EXPECT_EQ(s->Get_ListaMensagemRetorno()->Count(), 0);
    EXPECT_EQ(s->Get_Situacao(), 4);
    auto semLote = retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(
        u(raiz("ConsultarSituacaoLoteRpsResposta", mensagens(1))));
    EXPECT_EQ(semLote->Get_NumeroLote(), QString());
    // The status is an integer and has no empty form: when the answer holds only messages, reading
    // it throws, unlike the batch number above.
    EXPECT_THROW(semLote->Get_Situacao(), EConvertError);
    // The namespace is the right one, but the root belongs to the answer for sending a batch.
    EXPECT_THROW(retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(u(aceito)), EIntfCastError);
}

// A refused cancellation gives messages and no confirmations, an accepted one the reverse; in
// both, the absent list reads as an empty collection.
TEST_F(DocumentosNFSe, RespostaDeCancelamento)
{
    const QByteArray recusado = raiz("CancelarNfseResposta", mensagens(2));
    valido(recusado, TEsquemas::instancia().cidade());
    auto r = retCancelamentoNFSE::LoadTRetCancelarNfseResposta(gravar(recusado));
    EXPECT_EQ(r->Get_ListaMensagemRetorno()->Count(), 2);
    EXPECT_EQ(r->Get_RetCancelamento()->Count(), 0);

    auto aceito = retCancelamentoNFSE::LoadTRetCancelarNfseResposta(gravar(
        raiz("CancelarNfseResposta", "<RetCancelamento>" + cancelamentoV1("201500000000001") + cancelamentoV1("7")
                                         + "</RetCancelamento>")));
    ASSERT_EQ(aceito->Get_RetCancelamento()->Count(), 2);
    // Walks from the i-th confirmation down to the NFS-e it cancels. Index 1 gives the entry built
    // with "7", which shows that each item is bound to its own subtree.
    auto id = [&](int i) {
        return aceito->Get_RetCancelamento()->Get_Item(i)->Get_Confirmacao()->Get_Pedido()->Get_InfPedidoCancelamento()
            ->Get_IdentificacaoNfse();
    };
    EXPECT_EQ(id(0)->Get_Numero(), QStringLiteral("201500000000001"));
    EXPECT_EQ(id(1)->Get_Numero(), QStringLiteral("7"));
    EXPECT_EQ(id(1)->Get_CodigoMunicipio(), 3106200);
    // Must run before the XML checks below: this read appends the empty message list after
    // "RetCancelamento", making it the last child of the root.
    EXPECT_EQ(aceito->Get_ListaMensagemRetorno()->Count(), 0);
    // The record of the cancellation is the root's text, the empty message
    // list the read added included.
    EXPECT_TRUE(aceito->XML().startsWith(QStringLiteral("<CancelarNfseResposta")));
    EXPECT_TRUE(aceito->XML().endsWith(QStringLiteral("<ListaMensagemRetorno/></CancelarNfseResposta>")));
}

// Version 2, the lists and answers of the cities that follow it.
QByteArray listaV2(int Quantas, const char* Namespace = "http://www.abrasf.org.br/nfse.xsd")
{
    // NFS-e numbers start at 101 and RPS numbers at 1, so the two cannot be confused: listaV2(3)
    // gives 101, 102 and 103 for RPS 1, 2 and 3.
    QByteArray itens;
    for (int i = 1; i <= Quantas; ++i)
        itens += compNfseV2(QByteArray::number(100 + i), QByteArray::number(i));
    return raiz("ConsultarLoteRpsResposta", "<Situacao>4</Situacao><ListaNfse>" + itens + "</ListaNfse>", Namespace);
}

// Version 2 roots bind whatever their namespace, so the same list is read under several; then file
// and text loading are compared and the wrapped declaration is read.
TEST_F(DocumentosNFSe, ConsultaDeLoteVersao2)
{
    const QByteArray lote = listaV2(3);
    valido(lote, TEsquemas::instancia().versao2());
    for (const char* ns : {"http://www.abrasf.org.br/nfse.xsd", "http://cidade.example/nfse", ""}) {
        SCOPED_TRACE(ns);
        QByteArray texto = listaV2(3, ns);
        // Given an empty name, raiz writes an empty xmlns attribute; taking it out leaves a root
        // with no declaration at all. The other texts do not contain it and stay unchanged.
        texto.replace(" xmlns=\"\"", "");
        auto r = nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(u(texto));
        EXPECT_EQ(r->Get_Situacao(), 4);
        ASSERT_EQ(r->Get_ListaNfse()->Get_CompNfse()->Count(), 3);
        EXPECT_EQ(r->Get_ListaNfse()->Get_CompNfse()->Get_Item(2)->Get_Nfse()->Get_InfNfse()->Get_Numero(),
                  QStringLiteral("103"));
    }
    // The same text from a file gives the same tree.
    auto doArquivo = nfsexsdNL::LoadConsultarLoteRpsResposta(gravar(lote));
    auto doTexto = nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(u(lote));
    // Compared before the member reads below, because Get_Rps adds an element to the tree of
    // doTexto alone and the two texts would then differ.
    EXPECT_EQ(doArquivo->XML(), doTexto->XML());

    auto inf = doTexto->Get_ListaNfse()->Get_CompNfse()->Get_Item(0)->Get_Nfse()->Get_InfNfse();
    EXPECT_EQ(inf->Get_ValoresNfse()->Get_Aliquota(), QStringLiteral("5.00"));
    EXPECT_EQ(inf->Get_PrestadorServico()->Get_Endereco()->Get_Cep(), QStringLiteral("30110000"));
    auto declaracao = inf->Get_DeclaracaoPrestacaoServico();
    auto servico = declaracao->Get_InfDeclaracaoPrestacaoServico()->Get_Servico();
    EXPECT_EQ(servico->Get_CodigoPais(), QStringLiteral("1058"));
    EXPECT_EQ(servico->Get_CodigoMunicipio(), 3106200);
    // Version 2 reads the RPS number as an unsigned integer, where version 1 keeps it as text with
    // its leading zeros.
    EXPECT_EQ(declaracao->Get_InfDeclaracaoPrestacaoServico()->Get_Rps()->Get_IdentificacaoRps()->Get_Numero(), 1u);
    // The wrapped layout read as flat adds an empty "Rps" directly under the
    // declaration.
    auto plano = declaracao->Get_Rps();
    // Empty although the wrapped "Rps" has a date: the lookup sees direct children only and does
    // not go down into "InfDeclaracaoPrestacaoServico".
    EXPECT_EQ(plano->Get_DataEmissao(), QString());
    // One is the wrapped "Rps" and the other the one just added; closing tags start with "</" and
    // are not counted.
    EXPECT_EQ(declaracao->XML().count(QStringLiteral("<Rps")), 2);

    auto vazia = nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(
        u(raiz("ConsultarLoteRpsResposta", "<Situacao>2</Situacao>" + mensagens(1))));
    EXPECT_EQ(vazia->Get_ListaNfse()->Get_CompNfse()->Count(), 0);
    EXPECT_TRUE(vazia->XML().contains(QStringLiteral("<ListaNfse/>")));
    EXPECT_EQ(vazia->Get_ListaMensagemRetorno()->Get_Item(0)->Get_Correcao(), QStringLiteral("Corrija 1"));
    // Any namespace will do in version 2, but the name of the root still has to match.
    EXPECT_THROW(nfsexsdNL::LoadEnviarLoteRpsRespostaFromXML(u(lote)), EIntfCastError);
}

// In the flat layout "Rps", "Servico" and "Prestador" sit directly under the declaration, and the
// same class reads them through getters of its own, without the wrapper.
TEST_F(DocumentosNFSe, DeclaracaoNoLeiautePlano)
{
    auto r = nfsexsdNL::LoadConsultarNfseRpsRespostaFromXML(
        QStringLiteral("<ConsultarNfseRpsResposta><CompNfse><Nfse><InfNfse><Numero>5</Numero>"
                       "<DeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>9</Numero></IdentificacaoRps></Rps>"
                       "<Servico><Discriminacao>Plano</Discriminacao></Servico>"
                       "<Prestador><Senha>s3</Senha><FraseSecreta>f</FraseSecreta></Prestador>"
                       "</DeclaracaoPrestacaoServico><PrestadorServico><Endereco><CodigoPais>1058</CodigoPais>"
                       "</Endereco></PrestadorServico></InfNfse></Nfse></CompNfse></ConsultarNfseRpsResposta>"));
    auto declaracao = r->Get_CompNfse()->Get_Nfse()->Get_InfNfse()->Get_DeclaracaoPrestacaoServico();
    EXPECT_EQ(declaracao->Get_Servico()->Get_Discriminacao(), QStringLiteral("Plano"));
    EXPECT_EQ(declaracao->Get_Rps()->Get_IdentificacaoRps()->Get_Numero(), 9u);
    EXPECT_EQ(declaracao->Get_Prestador()->Get_Senha(), QStringLiteral("s3"));
    EXPECT_EQ(declaracao->Get_Prestador()->Get_FraseSecreta(), QStringLiteral("f"));
    // "CodigoPais" is an integer in an address, a text in a service.
    EXPECT_EQ(r->Get_CompNfse()->Get_Nfse()->Get_InfNfse()->Get_PrestadorServico()->Get_Endereco()->Get_CodigoPais(),
              1058);
    // "NfseCancelamento" read on an NFS-e without one follows "Nfse".
    auto comp = r->Get_CompNfse();
    // This one read creates the whole chain down to "DataHora". Only the levels passed through are
    // added, so the text checked next has no "Pedido".
    EXPECT_EQ(comp->Get_NfseCancelamento()->Get_Confirmacao()->Get_DataHora(), QString());
    EXPECT_TRUE(comp->XML().endsWith(QStringLiteral("</Nfse><NfseCancelamento><Confirmacao><DataHora></DataHora>"
                                                    "</Confirmacao></NfseCancelamento></CompNfse>")));
}

// A stored list can be bound in two ways: LoadListaNfse3 gives "CompNfse" as a collection,
// LoadListaNfse as a single element, which is the first of the file.
TEST_F(DocumentosNFSe, ListasGuardadasVersao2)
{
    QByteArray tres = listaV2(3);
    const int inicio = tres.indexOf("<ListaNfse>");
    const int fim = tres.indexOf("</ListaNfse>");
    // Here the slice stops before the closing tag, which is added by hand. The items declare no
    // namespace, so they take the one of the new opening tag.
    const QByteArray lista = "<ListaNfse xmlns=\"http://cidade.example/nfse\">" + tres.mid(inicio + 11, fim - inicio - 11)
                             + "</ListaNfse>";
    const QString arquivo = gravar(lista);
    auto varias = nfsexsdNL::LoadListaNfse3(arquivo);
    EXPECT_EQ(varias->Get_CompNfse()->Count(), 3);
    EXPECT_EQ(varias->Get_CompNfse()->Get_Item(1)->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("102"));
    auto primeira = nfsexsdNL::LoadListaNfse(arquivo);
    EXPECT_EQ(primeira->Get_CompNfse()->Get_Nfse()->Get_InfNfse()->Get_Numero(), QStringLiteral("101"));

    auto uma = nfsexsdNL::LoadListaNfse3(gravar("<ListaNfse>" + compNfseV2("1", "1") + "</ListaNfse>"));
    EXPECT_EQ(uma->Get_CompNfse()->Count(), 1);
}

// Checks the members whose type or name differs from version 1, in the messages of a batch and in
// a confirmed cancellation.
TEST_F(DocumentosNFSe, MensagensECancelamentoVersao2)
{
    auto lote = nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(QStringLiteral(
        "<ConsultarLoteRpsResposta><ListaMensagemRetornoLote><MensagemRetorno><IdentificacaoRps>"
        "<Numero>15000011</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><Codigo>E4</Codigo>"
        "<Mensagem>m</Mensagem></MensagemRetorno></ListaMensagemRetornoLote></ConsultarLoteRpsResposta>"));
    auto id = lote->Get_ListaMensagemRetornoLote()->Get_Item(0)->Get_IdentificacaoRps();
    EXPECT_EQ(id->Get_Numero(), 15000011u);
    EXPECT_EQ(id->Get_Serie(), QStringLiteral("A"));
    EXPECT_EQ(id->Get_Tipo(), 1);

    auto cancelada = nfsexsdNL::LoadCancelarNfseResposta(
        gravar("<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><RetCancelamento>"
               "<NfseCancelamento versao=\"2.04\"><Confirmacao Id=\"c1\"><Pedido><InfPedidoCancelamento Id=\"p1\">"
               "<IdentificacaoNfse><Numero>5</Numero></IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento>"
               "</InfPedidoCancelamento></Pedido><DataHora>2026-12-19T11:00:00</DataHora></Confirmacao>"
               "</NfseCancelamento></RetCancelamento></CancelarNfseResposta>"));
    ASSERT_EQ(cancelada->Get_RetCancelamento()->Count(), 1);
    auto confirmacao = cancelada->Get_RetCancelamento()->Get_Item(0)->Get_Confirmacao();
    EXPECT_EQ(confirmacao->Get_DataHora(), QStringLiteral("2026-12-19T11:00:00"));
    // An integer here, while version 1 gives the cancellation code as a text; the time is likewise
    // in "DataHora" and not in "DataHoraCancelamento".
    EXPECT_EQ(confirmacao->Get_Pedido()->Get_InfPedidoCancelamento()->Get_CodigoCancelamento(), 2);
}

}  // namespace

}  // namespace teste_nfse_binding_documentos_nfse_test
