/*
 * Checks what the user reads when an NF-e is refused. TrataMensagem turns a rejection or schema
 * message into a list of tips, and FValidarXML and the EPEC ValidarXML check a file against the
 * schemas listed in the database. The validation fixture stores the folders and schema names as
 * parameters before a test writes its XML file. Both validators return their finding as text, so
 * the tests compare the beginning, the end or a part of it.
 */
#include "nfe/exchange/contingencia_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/msg_erro_nfe.h"
#include "nfe_teste.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"

#include <QFile>

#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace teste_nfe_dicas_validacao_nfe_test {

namespace {

// Opens the expected text of the messages for which a tip is found; a message without a tip comes
// back without it.
const QString kCabecalho = QStringLiteral("Verifique se as seguintes informações estão corretas:\r\n");

// a3 is passed on to TrataMensagem and changes the wording of the tip about blanks, as the two
// vProd rows show.
struct CasoDica {
    const char* mensagem;
    bool a3;
    QString esperado;
};

TEST(DicasCadastroNFe, TextosDasDicasPorPadrao)
{
    const QString ie = QStringLiteral("- No Cadastro de Filiais, o preenchimento da Inscrição Estadual.\r\n"
                                      "- No Cadastro de Clientes, o preenchimento da Inscrição Estadual.\r\n"
                                      "- No Cadastro da Transportadora, o preenchimento da Inscrição Estadual.\r\n");
    const QString inconsistente =
        QStringLiteral("- A informação do campo tem caracter inconsistente conforme o padrão da Sefaz.\r\n");
    const QString exemploNcm = QStringLiteral("- Por exemplo: Campo NCM tem que ter 2 ou 8 caracteres.\r\n");
    // Tips add up in a fixed order: a message naming both IE and CNPJ gets the IE lines first,
    // then the CNPJ line, then one empty line. A pattern error on xLgr speaks of the address, on
    // another field of "campo apresentado após }", and with a3 set that phrase is dropped, leaving
    // two blanks. "Lote recebido com sucesso" matches no tip and is returned as it is, with one
    // line break added and no heading.
    const CasoDica casos[] = {
        {"Rejeicao: IE do destinatario invalida; CNPJ invalido", false,
         kCabecalho + ie + QStringLiteral("- O campo CNPJ deve conter apenas valores numéricos com 14 dígitos.\r\n")
             + QStringLiteral("\r\n")},
        {"The value ' RUA' is not accepted by the pattern '...' {ns}xLgr", false,
         kCabecalho + QStringLiteral("- Retirar espaço em branco a mais do  endereço ( início, meio ou final ).\r\n")
             + inconsistente + exemploNcm + QStringLiteral("\r\n")},
        {"pattern violado em {ns}vProd", false,
         kCabecalho
             + QStringLiteral("- Retirar espaço em branco a mais do campo apresentado após } ( início, meio ou final ).\r\n")
             + inconsistente + exemploNcm + QStringLiteral("\r\n")},
        {"pattern violado em {ns}vProd", true,
         kCabecalho + QStringLiteral("- Retirar espaço em branco a mais do  ( início, meio ou final ).\r\n")
             + inconsistente + exemploNcm + QStringLiteral("\r\n")},
        {"Rejeicao: NCM inexistente", false,
         kCabecalho
             + QStringLiteral("- No Cadastro de Produtos, na aba Dados Tributários, a informação de Classificação "
                              "Fiscal (NCM).\r\n- No Cadastro de Classificação Fiscal, a informação do código NCM.\r\n")
             + QStringLiteral("\r\n")},
        {"Rejeicao: CNPJ do campo ID difere da concatenacao", false,
         kCabecalho
             + QStringLiteral("- O CNPJ da chave de acesso, posição 7 a 20, difere do CNPJ da tag do XML.\r\n"
                              "- Neste caso, o suporte deverá excluir a chave de acesso na tabela de complemento da "
                              "NF-e.\r\n- O campo CNPJ deve conter apenas valores numéricos com 14 dígitos.\r\n")
             + QStringLiteral("\r\n")},
        {"valor invalido em {ns}cMun e xBairro", false,
         kCabecalho
             + QStringLiteral("- No Cadastro de Clientes, na aba Cobrança/Entrega/Nfe, os campos de endereço para "
                              "NF-e.\r\n- No Cadastro de Clientes, a informação do código da cidade.\r\n- No Cadastro "
                              "de Cidades, a informação do código do município.\r\n")
             + QStringLiteral("\r\n")},
        {"Lote recebido com sucesso", false, QStringLiteral("Lote recebido com sucesso\r\n")},
    };
    for (const CasoDica& c : casos) {
        QString texto;
        // A new object and an empty text for each row keep the tips of one message out of the
        // next.
        TClassMsgErroNFe().TrataMensagem(QString::fromUtf8(c.mensagem), c.a3, texto);
        EXPECT_EQ(texto, c.esperado) << c.mensagem;
    }
}

class ValidacaoArquivoNFe : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The parameter object is shared by the whole process, so it is dropped here and in
        // TearDown; otherwise a test could see the folders of an earlier database.
        TParametrosBO::destruirInstancia();
        banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, DIRETORIOXML, DIRETORIOXSD, "
                                      "PORTALFISCAL, LOG) VALUES ('01', '4.00', '%1', '%2', "
                                      "'http://www.portalfiscal.inf.br/nfe', 'N')")
                           .arg(banco.pasta().caminho(), nfeteste::pastaEsquemas()));
        // The schema list is chosen by VERSAOXML. The 4.00 row names a schema in the test folder,
        // while the 3.10 row below names one that cannot be loaded, which gives the load error its
        // own case.
        banco.executar(QStringLiteral("INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) "
                                      "VALUES (1, 'NFE', 1, 'nfe_v4.00.xsd', '4.00')"));
        banco.executar(QStringLiteral("INSERT INTO PARANFEXSD (IDNFEXSD, TIPOARQUIVO, ORDEM, NOMEARQUIVO, VERSAOXML) "
                                      "VALUES (2, 'NFE', 1, 'naoexiste_v3.10.xsd', '3.10')"));
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
};

TEST_F(ValidacaoArquivoNFe, BranchSchemasValidateTheFileAndTheErrorIsMadeReadable)
{
    // The document belongs to this test: its text is written to the file first, then it is freed,
    // and the validator works from the file alone.
    xmlDocPtr d = nfeteste::novaNFe();
    QFile f(banco.pasta().arquivo(QStringLiteral("XML_NFE1.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(nfeteste::textoDe(d));
    f.close();
    xmlFreeDoc(d);
    // The file name starts with a backslash and is joined to DIRETORIOXML from the parameters.
    // With no version given, the 4.00 schemas are used.
    const QString r = TClassGerarXmlNfe::FValidarXML(cn.get(), QStringLiteral("NFE"), QStringLiteral("\\XML_NFE1.XML"),
                                                     QStringLiteral("01"));
    // Unsigned: the schema's complaint comes back in libxml2's words.
    EXPECT_TRUE(r.contains(QStringLiteral("{http://www.w3.org/2000/09/xmldsig#}Signature"))) << r.toStdString();

    // Asking for 3.10 selects the row whose schema file is absent, so the answer concerns the
    // schemas and not the document.
    const QString semEsquema = TClassGerarXmlNfe::FValidarXML(cn.get(), QStringLiteral("NFE"),
                                                              QStringLiteral("\\XML_NFE1.XML"), QStringLiteral("01"),
                                                              QStringLiteral("3.10"));
    EXPECT_TRUE(semEsquema.startsWith(QStringLiteral("Erro ao carregar os XSD's: "))) << semEsquema.toStdString();
    // No file of this name was written, which gives the third kind of answer, the one about
    // loading the XML.
    const QString semArquivo = TClassGerarXmlNfe::FValidarXML(cn.get(), QStringLiteral("NFE"),
                                                              QStringLiteral("\\NFE_ASSINADA9.XML"), QStringLiteral("01"));
    EXPECT_TRUE(semArquivo.startsWith(QStringLiteral("Erro ao carregar o XML. "))) << semArquivo.toStdString();
    // Despite its name the method reports the libxml2 version, the same text as the library's
    // header macro.
    EXPECT_EQ(TClassGerarXmlNfe::FRetornaVersaoMSXML(), QStringLiteral(LIBXML_DOTTED_VERSION));
}

// The EPEC batch is checked on its own: the message says where the schema
// error lies and quotes that line, untranslated.
TEST_F(ValidacaoArquivoNFe, EpecValidationNamesTheLineAndQuotesIt)
{
    QFile f(banco.pasta().arquivo(QStringLiteral("NFE_EPECASSINADO1.XML")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">\n"
            "  <errado/>\n</NFe>\n");
    f.close();
    TGeraXMLEPEC epec(cn.get());
    const QString r = epec.ValidarXML(QStringLiteral("NFE"), QStringLiteral("\\NFE_EPECASSINADO1.XML"),
                                      QStringLiteral("01"));
    EXPECT_TRUE(r.startsWith(QStringLiteral("Erro na linha 3, coluna "))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("errado': This element is not expected."))) << r.toStdString();
    // The quoted line comes after a line break and without the two blanks that indent it in the
    // file.
    EXPECT_TRUE(r.endsWith(QStringLiteral("\r\n<errado/>"))) << r.toStdString();
    EXPECT_TRUE(epec.ValidarXML(QStringLiteral("NFE"), QStringLiteral("\\NFE_EPECASSINADO9.XML"), QStringLiteral("01"))
                    .startsWith(QStringLiteral("Erro ao carregar o XML. ")));
}

}  // namespace

}  // namespace teste_nfe_dicas_validacao_nfe_test
