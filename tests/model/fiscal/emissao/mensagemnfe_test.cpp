// The texts shown for the tax authority's answers, the readable schema
// errors, and the item of a signed invoice that a rejection names.
#include "core/funcoes/excecao.h"
#include "model/fiscal/emissao/mensagemnfe_dao.h"
#include "model/fiscal/emissao/xml_nf_util.h"
#include "support/banco_teste.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_mensagemnfe_test {

namespace {

// A signed NF-e of three items, with the namespace and signature the real
// files carry.
QByteArray nfeAssinada()
{
    QByteArray itens;
    const char* produtos[][2] = {{"0001", "PARAFUSO"}, {"0002", "PORCA"}, {"0003", "ARRUELA LISA 1/4"}};
    // Incremented before use, so nItem starts at 1, the way the rejection texts count items.
    int n = 0;
    for (const auto& p : produtos) {
        // The number is filled in first; code and name then go in together in a single pass, so a
        // percent sign in a code would not be taken for a place marker.
        itens += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><cEAN/><xProd>%3</xProd></prod>"
                                "<imposto/></det>\n")
                     .arg(++n)
                     .arg(QLatin1String(p[0]), QLatin1String(p[1]))
                     .toUtf8();
    }
    // The line breaks between elements and the default namespace are deliberate obstacles: a
    // reader has to find det, cProd and xProd in spite of both.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe3526\" versao=\"4.00\">\n"
           "<ide><nNF>123</nNF></ide><emit/><dest/>\n"
           + itens
           + "<total/><transp/></infNFe>"
             "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature></NFe>\n";
}

// Fixture for the message DAO over a small message table: one status with advice, one without, and
// one entry keyed by an XML tag. Tests of cited items also write a signed invoice into the
// branch's folder, where the reader looks for it by invoice number.
class MensagensNfe : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base must run first, because the DAO is built on the connection it prepares.
        TesteComConexao::SetUp();
        dao = std::make_unique<TMensagemnfeDao>(cn.get());
        banco.executar("INSERT INTO MENSAGENSNFE (ID, CODIGO, TIPO, DESCRICAO_REGRA, MENSAGEMAMIGAVEL) VALUES "
                       "(1, '539', 'SEFAZ', 'Duplicidade de NF-e', 'Verifique a numeração.')");
        // The advice is NULL here, which is the case where the rule's own description has to be
        // shown.
        banco.executar("INSERT INTO MENSAGENSNFE (ID, CODIGO, TIPO, DESCRICAO_REGRA, MENSAGEMAMIGAVEL) VALUES "
                       "(2, '225', 'SEFAZ', 'Falha no Schema XML', NULL)");
        // CODIGO holds a tag name instead of a status; the translation of schema errors finds its
        // guidance through this entry.
        banco.executar("INSERT INTO MENSAGENSNFE (ID, CODIGO, TIPO, DESCRICAO_REGRA, MENSAGEMAMIGAVEL) VALUES "
                       "(3, 'CEP', 'SEFAZ', 'CEP', 'Informe o CEP com 8 dígitos.')");
    }

    // The branch's NF-e folder, written as the Windows installations stored it.
    QString pastaXml()
    {
        const QString pasta = banco.pasta().caminho() + QStringLiteral("xml");
        QDir().mkpath(pasta);
        // Reading a signed invoice starts from this setting, so a test that needs the file calls
        // this first and writes into the folder returned.
        banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, DIRETORIOXML) VALUES ('01', '%1')").arg(pasta));
        return pasta;
    }

    // Writes the file of invoice 123, whose name carries the number padded to eight digits, so a
    // search for 124 finds nothing. Opening with WriteOnly truncates, so a second call replaces
    // the contents. The file is closed on return, before the reader opens it.
    void gravaNfeAssinada(const QString& pasta, const QByteArray& conteudo)
    {
        QFile f(pasta + QStringLiteral("/NFE_ASSINADA00000123.XML"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }

    // Asks for a message on branch 01 and returns the output text. By default no invoice number is
    // given, so no item can be looked up, and completa is off, so a known status shows its advice
    // without the rule's description.
    QString mensagem(const QString& status, const QString& motivo, const QString& numnf = {},
                     const QString& serie = QStringLiteral("1"), bool completa = false)
    {
        QString m;
        dao->RetornaMensagem(status, motivo, m, numnf, QStringLiteral("01"), serie, completa);
        return m;
    }

    std::unique_ptr<TMensagemnfeDao> dao;
};

TEST_F(MensagensNfe, MensagemDoStatus)
{
    // The stored advice takes the place of the authority's reason, which is not shown for a known
    // code.
    EXPECT_EQ(mensagem(QStringLiteral("539"), QStringLiteral("Rejeicao: Duplicidade")),
              QStringLiteral("Status: 539 - Verifique a numeração."));
    EXPECT_EQ(mensagem(QStringLiteral("539"), QStringLiteral("x"), {}, {}, true),
              QStringLiteral("Status: 539 - Duplicidade de NF-e Verifique a numeração."));
    // Without advice the rule's text is shown.
    EXPECT_EQ(mensagem(QStringLiteral("225"), QStringLiteral("x")), QStringLiteral("Status: 225 - Falha no Schema XML"));
    // An unknown code falls back to the reason exactly as received.
    EXPECT_EQ(mensagem(QStringLiteral("999"), QStringLiteral("Rejeicao: desconhecida")),
              QStringLiteral("Status: 999 - Rejeicao: desconhecida"));
    // A search without a match returns an empty object with Id 0, not a null pointer, so callers
    // have to test the Id.
    auto vazia = dao->Busca(QStringLiteral("000"));
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->GetId(), 0);
}

TEST_F(MensagensNfe, ItemCitadoNoMotivoVemDoXmlAssinado)
{
    gravaNfeAssinada(pastaXml(), nfeAssinada());
    // The marker [nItem:3] selects the third det of the signed file; its cProd and xProd, "0003"
    // and "ARRUELA LISA 1/4", then take the marker's place in the text.
    const QString motivo = QStringLiteral("Rejeicao: CFOP de entrada para NF-e de saida [nItem:3]");
    EXPECT_EQ(mensagem(QStringLiteral("999"), motivo, QStringLiteral("123")),
              QStringLiteral("Status: 999 - Rejeicao: CFOP de entrada para NF-e de saida .\r\n"
                             "Código/Referência: 0003 - ARRUELA LISA 1/4]"));
    // A known code adds the item to its advice.
    EXPECT_EQ(mensagem(QStringLiteral("539"), QStringLiteral("Duplicidade [nItem:2]"), QStringLiteral("123")),
              QStringLiteral("Status: 539 - Verifique a numeração..\r\nCódigo/Referência: 0002 - PORCA"));

    // No such item, another invoice whose file is missing, or no invoice at
    // all: the reason stays as it is.
    EXPECT_EQ(mensagem(QStringLiteral("999"), QStringLiteral("Erro [nItem:4]"), QStringLiteral("123")),
              QStringLiteral("Status: 999 - Erro [nItem:4]"));
    // A missing file is no error at this level: the reader returns an empty description and the
    // marker is left in the text.
    EXPECT_EQ(mensagem(QStringLiteral("999"), QStringLiteral("Erro [nItem:1]"), QStringLiteral("124")),
              QStringLiteral("Status: 999 - Erro [nItem:1]"));
    EXPECT_EQ(mensagem(QStringLiteral("999"), QStringLiteral("Erro [nItem:1]")),
              QStringLiteral("Status: 999 - Erro [nItem:1]"));
}

TEST_F(MensagensNfe, LeitorDoXmlAssinado)
{
    const QString pasta = pastaXml();
    // Filled beforehand to show that the reader empties the output. The folder exists but holds no
    // file yet, which gives an empty description and no exception.
    QString d = QStringLiteral("x");
    TXMLNFUtil::RetornaItemXMLAssinado(QStringLiteral("1"), QStringLiteral("01"), d, QStringLiteral("123"));
    EXPECT_EQ(d, QString());

    gravaNfeAssinada(pasta, nfeAssinada());
    TXMLNFUtil::RetornaItemXMLAssinado(QStringLiteral("1"), QStringLiteral("01"), d, QStringLiteral("123"));
    EXPECT_EQ(d, QStringLiteral("0001 - PARAFUSO"));

    // An item that does not convert to a number raises an exception even though the file is there,
    // unlike a missing file.
    for (const char* item : {"", "A"}) {
        try {
            TXMLNFUtil::RetornaItemXMLAssinado(QLatin1String(item), QStringLiteral("01"), d, QStringLiteral("123"));
            FAIL() << "item '" << item << "' is no number";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Não foi possivel localizar o item.\r\n")));
        }
    }

    // A file with a DOCTYPE is refused unread: its entities are never
    // expanded, nor fetched.
    gravaNfeAssinada(pasta, "<?xml version=\"1.0\"?>\n<!DOCTYPE NFe [<!ENTITY segredo SYSTEM \"file:///etc/passwd\">]>\n"
                            "<NFe><infNFe><det><prod><cProd>&segredo;</cProd><xProd>X</xProd></prod></det>"
                            "</infNFe></NFe>");
    // Set again so that the check after the exception proves the output was cleared before the
    // failure and no old description survives.
    d = QStringLiteral("anterior");
    try {
        TXMLNFUtil::RetornaItemXMLAssinado(QStringLiteral("1"), QStringLiteral("01"), d, QStringLiteral("123"));
        // Records the failure without leaving the test, so the state of the output is still
        // checked below.
        ADD_FAILURE() << "a file with a DOCTYPE was read";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possivel localizar o item.\r\nO arquivo XML não pôde ser carregado."));
    }
    EXPECT_EQ(d, QString());

    // Well-formed up to the point where it breaks off: the elements left open must raise an
    // exception, not give an empty description.
    gravaNfeAssinada(pasta, "<NFe><infNFe><det>");
    EXPECT_THROW(
        TXMLNFUtil::RetornaItemXMLAssinado(QStringLiteral("1"), QStringLiteral("01"), d, QStringLiteral("123")),
        Exception);
}

TEST_F(MensagensNfe, Rejeicao806ListaProdutosSemCestComSubstituicao)
{
    // Inserts the branch's row when there is none and updates it otherwise. Regime '3' makes the
    // tax code in CODTRIBUT decide whether an item carries ST.
    banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING (CODEMPRESA)");
    // 23 products with ICMS-ST and no CEST, one with its CEST, one without ST.
    for (int i = 1; i <= 25; ++i) {
        // Pads to three digits, so 1 gives P001 and 25 gives P025, and the order by code is the
        // same as the order by number.
        const QString cod = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        // A CEST holding a single blank has to count as missing, just as an empty one would.
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, CODCEST) VALUES ('%1', '%2')")
                           .arg(cod, i == 24 ? QStringLiteral("0100100") : QStringLiteral(" ")));
        // Items 1 to 24 get tax code 060, with ST, and item 25 gets 000, without. As 24 has its
        // CEST, 23 products remain to be listed.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "TIPOPEDIDO, CODTRIBUT) VALUES ('01', '00000050', '1', '%1', ' ', %2, '51', '%3')")
                           .arg(cod)
                           .arg(i)
                           .arg(i == 25 ? QStringLiteral("000") : QStringLiteral("060")));
    }
    QStringList linhas;
    // The list breaks after 11 codes: P001 to P011, P012 to P022, then P023 alone, since qMin
    // stops the third line at 23.
    for (int l = 0; l < 3; ++l) {
        QStringList codigos;
        for (int i = l * 11 + 1; i <= qMin(23, l * 11 + 11); ++i)
            codigos << QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        linhas << codigos.join(QLatin1Char(','));
    }
    // Lines are joined with a comma before the break, so a comma ends each line but the last.
    EXPECT_EQ(mensagem(QStringLiteral("806"), QStringLiteral("Rejeicao: sem CEST"), QStringLiteral("00000050")),
              QStringLiteral("Status: 806 - Rejeicao: sem CEST\rCódigo dos produtos sem o código CEST:\r")
                  + linhas.join(QStringLiteral(",\r"))
                  + QStringLiteral("\r\rPara informar o código CEST no produto acesse \"Cadastro de Produtos => "
                                   "Dados Tributários => ICMS/IPI\" ou \rutilize a atualização de dados dos produtos "
                                   "em \"Cadastros => Produtos => Atualiza Dados de Produtos\"."));

    // Under the simplified regime the CSOSN decides, and none carries ST.
    banco.executar("UPDATE PARANFE SET CODREGTRIBUT = '1' WHERE CODEMPRESA = '01'");
    // The items were inserted without a CSOSN, so no product qualifies and the message falls back
    // to the plain reason, with no empty heading.
    EXPECT_EQ(mensagem(QStringLiteral("806"), QStringLiteral("Rejeicao: sem CEST"), QStringLiteral("00000050")),
              QStringLiteral("Status: 806 - Rejeicao: sem CEST"));
    // An invoice without items; a call without series goes the ordinary way.
    EXPECT_EQ(mensagem(QStringLiteral("806"), QStringLiteral("Motivo"), QStringLiteral("00000051")),
              QStringLiteral("Status: 806 - Motivo"));
    EXPECT_EQ(mensagem(QStringLiteral("806"), QStringLiteral("Motivo"), QStringLiteral("00000050"), QString()),
              QStringLiteral("Status: 806 - Motivo"));
}

TEST_F(MensagensNfe, TraducaoDosErrosDeSchema)
{
    QString m;
    // The parser writes names as {namespace}tag. The three names, the element, its parent and the
    // one expected, must come out as bare tags.
    dao->TraduzErroValidacao(
        QStringLiteral("Element '{http://www.portalfiscal.inf.br/nfe}infAdic' is unexpected according to content "
                       "model of parent element '{http://www.portalfiscal.inf.br/nfe}NFe'.\r\nExpecting: "
                       "{http://www.portalfiscal.inf.br/nfe}transp."),
        m);
    EXPECT_EQ(m, QStringLiteral("Erro na estrutura do XML gerado.\rElemento <infAdic> não esperado de acordo com "
                                "modelo do elemento pai <NFe>\rElemento esperado: <transp>\rVerifique se foi "
                                "informado valor para o elemento esperado."));

    // The tag CEP and the value 1234 are taken from this text, and the tag is then the key for the
    // advice in the message table, the third row inserted in SetUp.
    dao->TraduzErroValidacao(QStringLiteral("'1234' violation of pattern constraint of 'TCep'.\r\nFail to validate "
                                            "'{http://www.portalfiscal.inf.br/nfe}CEP' whith value '1234'."),
                             m);
    EXPECT_EQ(m, QStringLiteral("O conteúdo [1234] informado para para a tag <CEP> é invalido.\r\rOrientações:\r"
                                "Informe o CEP com 8 dígitos."));

    // Text that fits no known pattern is passed on unchanged, so no error is lost for want of a
    // translation.
    const QString outro = QStringLiteral("Root element is missing.");
    dao->TraduzErroValidacao(outro, m);
    EXPECT_EQ(m, outro);
}

TEST_F(MensagensNfe, FalhaAoTraduzirEhContadaNaoLevantada)
{
    QString m;
    // The same kind of pattern error in Portuguese. It has to be recognised as well, or it would
    // come back unchanged and the table would never be consulted.
    const QString erro = QStringLiteral("'x' viola o padrão 'T'.\r\nFalha ao validar '{ns}xNome' com valor 'x'.");
    // Without the table the search for the advice fails. The method has to catch that and still
    // deliver the original error, followed by a note that it could not be translated.
    banco.executar("DROP TABLE MENSAGENSNFE");
    dao->TraduzErroValidacao(erro, m);
    // Just the fixed beginning is compared; whatever follows the note is left open.
    EXPECT_TRUE(m.startsWith(QStringLiteral("Ocorreu o seguinte erro ao validar o XML:\r") + erro
                             + QStringLiteral("\rNão foi possível traduzir o erro. ")))
        << m.toStdString();
}

}  // namespace

}  // namespace teste_model_fiscal_emissao_mensagemnfe_test
