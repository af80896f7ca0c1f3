/*
 * Checks the static helpers of the NF-e generator without a database: access keys, the XML tag
 * writer, the call of the external signer, and number and text formats. The key tests build on
 * each other's rule, since a change to one of the first 43 digits calls for a new check digit, and
 * FDigitoChaveAcesso is used to verify keys made by the other methods. The writer tests work on
 * libxml2 documents that each test creates and frees itself. The signer test puts a shell script
 * in the signer's place, and the number test swaps the default locale and puts it back.
 */
#include "core/funcoes/funcoes.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "support/pasta_temporaria.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace teste_nfe_gerar_xml_nfe_test {

namespace {

using G = TClassGerarXmlNfe;

// The published example of the technical responsible's note: its key, the
// key of the same invoice in EPEC and the hash of its CSRT.
const QString kChaveNota = QStringLiteral("41180678393592000146558900000006041028190697");

// The digit is computed from the first 43 digits alone. The 44th is cut off before the call and
// serves as the expected answer.
TEST(ChaveAcessoNFe, DigitoVerificadorDoExemploPublicado)
{
    EXPECT_EQ(G::FDigitoChaveAcesso(kChaveNota.left(43)), QStringLiteral("7"));
}

// The emission type is the 35th digit. It goes from 1 to 4, and with weight 2 at that position the
// sum grows by 6: remainder 4 (digit 7) becomes remainder 10 (digit 1). The numeric code between
// the two stays as it was.
TEST(ChaveAcessoNFe, TipoDeEmissaoTrocadoRecalculaSoODigito)
{
    EXPECT_EQ(G::FAlteraChaveAcesso(kChaveNota, QStringLiteral("4")),
              QStringLiteral("41180678393592000146558900000006044028190691"));
}

// The key takes part in the hash, so it must be final before the hash is made. The 28 characters
// are the base64 form of a 20-byte SHA-1 result.
TEST(ChaveAcessoNFe, HashCSRTDoExemploPublicado)
{
    EXPECT_EQ(G::FHashCSRT(kChaveNota, QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")),
              QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
}

// With 42 leading zeros only the appended 43rd digit counts in the sum, so each remainder can be
// chosen through that one digit.
TEST(ChaveAcessoNFe, RestoZeroOuUmDaDigitoZero)
{
    // 43 zeros and a one in the units: sum 2, remainder 2 -> 9; a sum that is
    // a multiple of 11 (remainder 0) and one of remainder 1 both give 0.
    const QString base(42, QLatin1Char('0'));
    EXPECT_EQ(G::FDigitoChaveAcesso(base + QStringLiteral("1")), QStringLiteral("9"));
    EXPECT_EQ(G::FDigitoChaveAcesso(base + QStringLiteral("0")), QStringLiteral("0"));
    // 5 x weight 2 = 10 -> remainder 10 -> digit 1; 6 x 2 = 12 -> remainder 1 -> 0.
    EXPECT_EQ(G::FDigitoChaveAcesso(base + QStringLiteral("5")), QStringLiteral("1"));
    EXPECT_EQ(G::FDigitoChaveAcesso(base + QStringLiteral("6")), QStringLiteral("0"));
}

// A stored key is brought in line with the invoice: February 2019 puts 1902 in place of 1806, and
// the branch's CNPJ replaces the old one. The day of the month plays no part.
TEST(ChaveAcessoNFe, ChaveGuardadaSegueEmissaoECnpjDaFilial)
{
    const QDate emissao(2019, 2, 14);
    const QString chave = G::VerificaChaveAcesso(kChaveNota, QStringLiteral("11222333000181"), emissao);
    EXPECT_EQ(chave.left(20), QStringLiteral("41190211222333000181"));
    // Model, series, number, emission type and numeric code are carried over, so the invoice keeps
    // its identity when its date or branch changes.
    EXPECT_EQ(chave.mid(20, 23), kChaveNota.mid(20, 23));
    EXPECT_EQ(chave.right(1), G::FDigitoChaveAcesso(chave.left(43)));
    // In line already: unchanged.
    EXPECT_EQ(G::VerificaChaveAcesso(kChaveNota, QStringLiteral("78393592000146"), QDate(2018, 6, 1)), kChaveNota);
}

TEST(ChaveAcessoNFe, ChaveNovaTemCamposNaOrdemECodigoNumericoAceitavel)
{
    // Many keys are made because a numeric code that is unacceptable only now and then would slip
    // through a single call.
    for (int i = 0; i < 200; ++i) {
        // The CNPJ is given with its punctuation and the number and series without padding. The
        // method must strip the first and pad the others to 000001234 and 002.
        const QString chave = G::FGerarChaveAcesso(35, QStringLiteral("12.345.678/0001-95"), QStringLiteral("1"),
                                                   QStringLiteral("1234"), QStringLiteral("2"), QDate(2024, 5, 10));
        ASSERT_EQ(chave.size(), 44);
        EXPECT_EQ(chave.left(34), QStringLiteral("3524051234567800019555002000001234"));
        EXPECT_EQ(chave.mid(34, 1), QStringLiteral("1"));
        const QString cnf = chave.mid(35, 8);
        // The code is checked against the invoice number padded to the same eight digits.
        EXPECT_TRUE(TFuncoes::ValidarSequenciaRepetida(cnf, QStringLiteral("00001234"), 8)) << cnf.toStdString();
        EXPECT_EQ(chave.right(1), G::FDigitoChaveAcesso(chave.left(43)));
    }
}

// One call of the tag writer and its result. In escrito, nullptr and "" differ: the first means no
// element at all, the second an element without text.
struct CasoTag {
    const char* nome;
    const char* valor;
    bool gravaZero, gravaVazio;
    const char* escrito;  // nullptr: nothing written
};

// The result depends on the tag's name as well as on the two flags. The xNome literal with control
// characters is split after \x0b because the A that follows would otherwise be read as part of the
// hex escape.
TEST(EscritorTagsNFe, RegrasDeValoresVaziosEZeros)
{
    // vFrete as 0.000 is dropped even with gravaZero, while IE with the same text is written. An
    // empty xCpl is dropped even with gravaVazio, but an empty CNPJ is kept, and so is an xCpl of
    // blanks. Control characters below the blank are removed, 0x7f stays, and a text made only of
    // them counts as empty.
    const CasoTag casos[] = {
        {"vFrete", "0.000", true, true, nullptr},
        {"vFrete", "0.00", false, true, nullptr},
        {"vFrete", "0.00", true, false, "0.00"},
        {"qCom", "0.0000", false, false, "0.0000"},
        {"xCpl", "", true, true, nullptr},
        {"xCpl", "   ", false, false, nullptr},
        {"xCpl", "   ", false, true, ""},
        {"CNPJ", "", false, true, ""},
        {"CNPJ", "", false, false, nullptr},
        {"IE", "0.000", false, true, "0.000"},
        {"xNome", "  A & <B>  ", false, false, "A & <B>"},
        {"xNome", "\x01JO\x0b" "AO\x1f SILVA\x7f", false, false, "JOAO SILVA\x7f"},
        {"xCpl", "\x02\x03", false, false, nullptr},
    };
    for (const CasoTag& c : casos) {
        // A new document for each case, so that an empty root proves that this call wrote nothing.
        xmlDocPtr d = G::FCriarDocumentoNFe();
        xmlNodePtr raiz = xmlDocGetRootElement(d);
        xmlNodePtr no = G::PAdicionarTag(d, raiz, QString::fromLatin1(c.nome), QString::fromUtf8(c.valor),
                                         c.gravaZero, c.gravaVazio);
        if (!c.escrito) {
            EXPECT_EQ(no, nullptr) << c.nome << " [" << c.valor << "]";
            EXPECT_EQ(raiz->children, nullptr);
        } else {
            ASSERT_NE(no, nullptr) << c.nome << " [" << c.valor << "]";
            // libxml2 returns a copy of the content that the caller owns, hence the xmlFree below.
            xmlChar* t = xmlNodeGetContent(no);
            EXPECT_STREQ(reinterpret_cast<const char*>(t), c.escrito);
            xmlFree(t);
            // The element must carry the NF-e namespace itself. Without it, a namespace-aware
            // search would not find it, although its name looks right.
            EXPECT_STREQ(reinterpret_cast<const char*>(no->ns->href), "http://www.portalfiscal.inf.br/nfe");
        }
        xmlFreeDoc(d);
    }
}

TEST(EscritorTagsNFe, TextoEscapadoPelaBiblioteca)
{
    xmlDocPtr d = G::FCriarDocumentoNFe();
    // The caller passes raw text and leaves the escaping to the library; text escaped beforehand
    // would be escaped twice. The trailing \x01 is not allowed in XML 1.0 and has to be removed,
    // or the document could not be read back.
    G::PAdicionarTag(d, xmlDocGetRootElement(d), QStringLiteral("xNome"), QString::fromUtf8("Ação & <Cia>\x01"));
    xmlChar* mem = nullptr;
    int n = 0;
    // The buffer is allocated by libxml2 and must be released with xmlFree.
    xmlDocDumpMemoryEnc(d, &mem, &n, "UTF-8");
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(mem), n);
    // What was written reads back as a well-formed document.
    xmlDocPtr relido = xmlReadMemory(reinterpret_cast<const char*>(mem), n, nullptr, nullptr, XML_PARSE_NONET);
    EXPECT_NE(relido, nullptr);
    xmlFreeDoc(relido);
    xmlFree(mem);
    xmlFreeDoc(d);
    EXPECT_TRUE(texto.contains(QString::fromUtf8("<xNome>Ação &amp; &lt;Cia&gt;</xNome>"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">")));
}

// Installed in a folder with a blank in its name, the signer still starts
// and gets each file as one argument.
TEST(AssinadorNFe, PastaDoProgramaComEspacoNoNome)
{
    PastaProgramaTemporaria pasta;
    const QString programa = pasta.arquivo(QStringLiteral("Movanta Loja"));
    ASSERT_TRUE(QDir().mkpath(programa));
    // Set before the signer's path is asked for, because that path is derived from this folder.
    qputenv("MOVANTA_HOME", programa.toUtf8());
    QFile assinador(G::FCaminhoAssinador());
    ASSERT_TRUE(assinador.open(QIODevice::WriteOnly));
    assinador.write("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
    assinador.close();
    // Without the execute permission the process could not be started.
    assinador.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const TLinhaComando comando =
        G::FComandoAssinador(QStringLiteral("assina"), {QStringLiteral("infNFe"), programa + QStringLiteral("/nota 1.xml")});
    EXPECT_EQ(comando.Programa, programa + QStringLiteral("/QVD_Assinatura_NF-e.exe"));
    QString saida, erro;
    ASSERT_TRUE(FExecutaProcesso(comando, saida, erro, 10000, false, QStringLiteral("N"), QString())) << erro.toStdString();
    EXPECT_EQ(saida, QStringLiteral("[assina]\n[infNFe]\n[") + programa + QStringLiteral("/nota 1.xml]\n"));
}

TEST(FormatosNFe, NumerosComPontoEArredondamento)
{
    // Remembers the default locale, which is global to the process, so that it can be restored for
    // the tests that follow.
    const QLocale anterior;
    // Under this locale numbers are shown with a decimal comma and dots between thousands. The XML
    // formats must ignore it and give 1234.50.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(G::FFormataNumero(1234.5, 2), QStringLiteral("1234.50"));
    EXPECT_EQ(G::FFormataNumero(1234567.891, 2), QStringLiteral("1234567.89"));
    EXPECT_EQ(G::FFormataNumero(0.125, 2), QStringLiteral("0.13"));
    // 2.675 has no exact binary form and is stored slightly below its value, so plain rounding of
    // the double would give 2.67.
    EXPECT_EQ(G::FFormataNumero(2.675, 2), QStringLiteral("2.68"));
    EXPECT_EQ(G::FFormataNumero(40, 2), QStringLiteral("40.00"));
    EXPECT_EQ(G::FFormataNumero(10, 10), QStringLiteral("10.0000000000"));
    // A small negative value that rounds to zero must not keep its sign.
    EXPECT_EQ(G::FFormataNumero(-0.001, 2), QStringLiteral("0.00"));
    EXPECT_EQ(G::FFormataNumero(3, 0), QStringLiteral("3"));
    QLocale::setDefault(anterior);
    // Cuts and does not round: 0.129 gives 0.12, where rounding would give 0.13.
    EXPECT_DOUBLE_EQ(G::FTruncaDecimais(0.129, 2), 0.12);
    EXPECT_DOUBLE_EQ(G::FTruncaDecimais(1.9999, 3), 1.999);
    EXPECT_DOUBLE_EQ(G::FTruncaDecimais(7, 2), 7);
}

TEST(FormatosNFe, TextosLimpos)
{
    // The ampersand is removed but the blanks on both sides stay, so two blanks remain in the
    // middle. Outer blanks are trimmed.
    EXPECT_EQ(G::FRemoveAcentos(QString::fromUtf8("  Pão & Cia  ")), QStringLiteral("Pao  Cia"));
    EXPECT_EQ(G::FRemoveAcentos(QString::fromUtf8("€ ç Ÿ ÑÃO")), QStringLiteral("C c Y NAO"));
    EXPECT_EQ(G::FRemoveAcentos(QString::fromUtf8("a;b\"c'd“e”f°g½hÆi")), QStringLiteral("abcdefghi"));
    // Angle brackets and line breaks pass through unchanged, so a caller that wants one line must
    // replace the breaks itself.
    EXPECT_EQ(G::FRemoveAcentos(QStringLiteral("<a>\r\nb")), QStringLiteral("<a>\r\nb"));
    EXPECT_EQ(G::FRemoveZerosEsquerda(QStringLiteral("000123")), QStringLiteral("123"));
    // A text of zeros alone becomes empty, not "0".
    EXPECT_EQ(G::FRemoveZerosEsquerda(QStringLiteral("0000")), QString());
    EXPECT_EQ(G::FRemoveZerosEsquerda(QStringLiteral(" -0120")), QStringLiteral("120"));
    EXPECT_EQ(G::FSomenteNumeros(QStringLiteral("12.345.678/0001-95")), QStringLiteral("12345678000195"));
    // Country and area codes are dropped, but the blank and the hyphen remain, so the result is
    // not digits only.
    EXPECT_EQ(G::FFormataTelefone(QStringLiteral("+55 (11) 98765-4321")), QStringLiteral(" 98765-4321"));
    EXPECT_EQ(G::FFormataDataXML(QDate(2024, 1, 5)), QStringLiteral("2024-01-05"));
}

TEST(FormatosNFe, CodigosDosEstadosECfopsDeCombustivel)
{
    EXPECT_EQ(G::FRetornaCodigoUF(QStringLiteral("SP")), 35);
    EXPECT_EQ(G::FRetornaCodigoUF(QStringLiteral("DF")), 53);
    // EX, used for addresses abroad, has no state code and gives 0.
    EXPECT_EQ(G::FRetornaCodigoUF(QStringLiteral("EX")), 0);
    int combustiveis = 0;
    // Every number from 1000 to 7999 is tried. The total catches a code added to or lost from the
    // set, which the few single checks below could miss.
    for (int c = 1000; c < 8000; ++c)
        combustiveis += G::FCfopCombustivel(QString::number(c)) ? 1 : 0;
    EXPECT_EQ(combustiveis, 60);
    EXPECT_TRUE(G::FCfopCombustivel(QStringLiteral("5656")));
    EXPECT_FALSE(G::FCfopCombustivel(QStringLiteral("1654")));
    EXPECT_FALSE(G::FCfopCombustivel(QStringLiteral("7652")));
}

}  // namespace

}  // namespace teste_nfe_gerar_xml_nfe_test
