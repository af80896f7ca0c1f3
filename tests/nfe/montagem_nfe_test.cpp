/*
 * Generates whole NF-e documents from rows in a test database and checks the resulting XML through
 * XPath. The fixture stores a minimal branch, customer, operation and invoice header; a test then
 * changes rows with SQL, calls gerar and reads the file named by arquivo. gerar returns an empty
 * text on success or the reason for the failure, and leaves the access key in chave. Runs for the
 * same invoice use the same file name, so a document has to be examined after its own run and
 * before the next. CobrancaNFe extends the fixture with receivables for the billing group.
 */
#include "core/db/sql_query.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe_teste.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <QCryptographicHash>
#include <QFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <gtest/gtest.h>

namespace teste_nfe_montagem_nfe_test {

namespace {

using G = TClassGerarXmlNfe;

using nfeteste::NFeGerada;

// Base of all document tests. The rows stored in SetUp are just enough for a document to be
// generated, and tests rely on their exact values, such as invoice 000123 and order VP 00000009.
class MontagemNFe : public TesteComConexao {
protected:
    // The session of company 01, the same company that the stored rows use. As a member it exists
    // before SetUp runs and lasts until after TearDown.
    SessaoDeTeste sessao{QStringLiteral("01")};

    void SetUp() override
    {
        // Must come first, since the statements below already work on the test database.
        TesteComConexao::SetUp();
        // The shared parameter instance is destroyed here and again in TearDown, so that values
        // held from one test cannot reach another.
        TParametrosBO::destruirInstancia();
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                       "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
        // The CNPJ and the state end up in the access key. SERIESINTEGRA is cleared so that the
        // invoice's own series is used.
        banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', ESTADO = 'SP', CODCIDADE = '00010', "
                       "SERIESINTEGRA = NULL WHERE CODEMPRESA = '01'");
        // These values reappear in the document: the layout as versao, the environment as tpAmb
        // and the application version as verProc.
        banco.executar("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, TIPOAMBIENTE, VERSAOAPL, DANFEPAISAGEM, LOG) "
                       "VALUES ('01', '4.00', '2', 'MOVANTA1.0', 'N', 'N')");
        // The customer is in RJ and the branch in SP, which fits the interstate operation 6102
        // stored below.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO, CONTRIBUINTEICMS, INSCEST) "
                       "VALUES ('00000001', 'CLIENTE', '1', 'RJ', 1, '123456')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA) "
                       "VALUES ('001', '6102', 'VENDA', '1', 'N')");
        // TIPOPEDIDO and CODPEDIDO tie the invoice to its order. Receivables, reversals and
        // payment terms are stored by the tests under this same pair.
        banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, HORAEMISSAO, CODOPER, "
                       "NOP, NOP2, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '000123', '1', '00000001', '2024-05-10', "
                       "'10:20:30', '001', '6102', '', 'VP', '00000009')");
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // Generates invoice 000123 of series 1 with the given emission type. The result is empty when
    // the document was written; otherwise it is the message meant for the user.
    QString gerar(const QString& TpEmis = QStringLiteral("1"))
    {
        TSQLQuery cabecalho(cn.get());
        QString resultado;
        // Cleared so that a key from an earlier run in the same test cannot be taken for the new
        // one.
        chave.clear();
        // The series is passed with a trailing blank, as a padded column would give it, and must
        // still become 001 in the key. The folder goes in without its closing separator.
        G::FMontaXMLNFe(cn.get(), cabecalho, QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1 "),
                        TpEmis, banco.pasta().caminho().chopped(1), false, chave, resultado);
        return resultado;
    }
    // The name is built from the invoice number alone, without series or key.
    QString arquivo() { return banco.pasta().arquivo(QStringLiteral("XML_NFE000123.XML")); }
    // One goods item of Valor, ICMS-exempt unless Colunas say otherwise, so
    // that the stored total adds up to the items.
    void itemDe(double Valor, const char* Colunas = "CODTRIBUT = '040'")
    {
        // Inserts or updates by key, so the helper also works where the classification or the
        // product is already stored.
        banco.executar("UPDATE OR INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('0001', '61091000') "
                       "MATCHING (CODCLASFIS)");
        banco.executar("UPDATE OR INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, CODCLASFIS, "
                       "ENVIARGTIN, SUBSTRIB) VALUES ('000001', 'CAMISETA', 'UN', 'P', '0001', 0, 'N') MATCHING (CODPROD)");
        // With a quantity of 1 the unit price is the item's total. The number is written with a
        // decimal point whatever the locale, but with at most six significant digits, which is
        // enough for amounts such as 129.2.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CFOP, CSTPIS, CSTCOFINS) VALUES ('01', "
                                      "'000123', '1', '000001', '0000', 1, 1, %1, 'UN', '6102', '07', '07')")
                           .arg(Valor));
        // Colunas is a piece of an SQL SET list applied after the insert, so a test can add or
        // replace columns without a longer insert. It reaches every stored item whose ID_ITEM is
        // 1.
        banco.executar(QStringLiteral("UPDATE NFSAIDI SET %1 WHERE ID_ITEM = 1").arg(QLatin1String(Colunas)));
    }
    // Access key of the last generation, filled by the generator.
    QString chave;
};

TEST_F(MontagemNFe, StoredInvoiceBecomesTheDocumentWithItsKeyAndIdentification)
{
    // No goods item is stored, and the document must still be generated.
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    ASSERT_TRUE(nfe.existe());
    ASSERT_EQ(chave.size(), 44);
    // State 35, year and month 2405, the CNPJ, model 55, series 001 and number 000000123. The
    // emission type follows as the 35th digit.
    EXPECT_EQ(chave.left(34), QStringLiteral("3524051234567800019555001000000123"));
    EXPECT_EQ(chave.mid(34, 1), QStringLiteral("1"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/@Id"), QStringLiteral("NFe") + chave);
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/@versao"), QStringLiteral("4.00"));
    // The order counts as much as the names, because the NF-e schema defines these elements as a
    // sequence. Optional ones such as dhSaiEnt must be absent here.
    EXPECT_EQ(nfe.filhosIde(),
              QStringList({"cUF", "cNF", "natOp", "mod", "serie", "nNF", "dhEmi", "tpNF", "idDest", "cMunFG", "tpImp",
                           "tpEmis", "cDV", "tpAmb", "finNFe", "indFinal", "indPres", "procEmi", "verProc"}));
    // The path is a temporary byte array that lives until the end of the full expression, so the
    // pointer remains valid during the call.
    const auto ide = [&](const char* Tag) {
        return nfe.texto((QByteArray("/n:NFe/n:infNFe/n:ide/n:") + Tag).constData());
    };
    EXPECT_EQ(ide("cUF"), QStringLiteral("35"));
    // Must repeat the eight digits of the key, or key and identification would contradict each
    // other.
    EXPECT_EQ(ide("cNF"), chave.mid(35, 8));
    // Operation code and description joined. NOP2 is empty, so only the separator stands between
    // them.
    EXPECT_EQ(ide("natOp"), QStringLiteral("6102/ VENDA"));
    EXPECT_EQ(ide("serie"), QStringLiteral("1"));
    EXPECT_EQ(ide("nNF"), QStringLiteral("123"));
    // Only the first 19 characters are compared, which leaves out the time zone offset; the next
    // check asks only that the offset ends on a full hour.
    EXPECT_EQ(ide("dhEmi").left(19), QStringLiteral("2024-05-10T10:20:30"));
    EXPECT_TRUE(ide("dhEmi").endsWith(QStringLiteral(":00"))) << ide("dhEmi").toStdString();
    EXPECT_EQ(ide("tpNF"), QStringLiteral("1"));
    EXPECT_EQ(ide("idDest"), QStringLiteral("2"));
    EXPECT_EQ(ide("cMunFG"), QStringLiteral("3550308"));
    EXPECT_EQ(ide("tpImp"), QStringLiteral("1"));
    EXPECT_EQ(ide("cDV"), chave.right(1));
    EXPECT_EQ(ide("tpAmb"), QStringLiteral("2"));
    EXPECT_EQ(ide("finNFe"), QStringLiteral("1"));
    EXPECT_EQ(ide("indFinal"), QStringLiteral("0"));
    EXPECT_EQ(ide("indPres"), QStringLiteral("1"));
    EXPECT_EQ(ide("verProc"), QStringLiteral("MOVANTA1.0"));
}

TEST_F(MontagemNFe, StoredKeyKeepsItsNumberAndContingencyWritesItsReason)
{
    // The stored key has emission type 1, numeric code 87654321 and check digit 0. Its first 34
    // digits already match the invoice.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000123', '1', "
                   "'35240512345678000195550010000001231876543210')");
    // Exit date and time are empty in the base rows; filling them makes dhSaiEnt appear.
    banco.executar("UPDATE NFSAIDC SET DATASAIDA = '2024-05-11', HORASAIDA = '08:00:00'");
    ASSERT_EQ(gerar(QStringLiteral("4")), QString());
    // Only the type changes, from 1 to 4. The stored code 87654321 is used again instead of a new
    // one, so the invoice keeps its number code in contingency.
    EXPECT_EQ(chave.left(43), QStringLiteral("3524051234567800019555001000000123487654321"));
    EXPECT_EQ(chave.right(1), G::FDigitoChaveAcesso(chave.left(43)));
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:ide/n:tpEmis"), QStringLiteral("4"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:ide/n:dhSaiEnt").left(19), QStringLiteral("2024-05-11T08:00:00"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:ide/n:xJust"), QStringLiteral("Falha de comunicacao com a SEFAZ de origem"));
    // The contingency date and reason must close the identification group.
    EXPECT_EQ(nfe.filhosIde().mid(nfe.filhosIde().size() - 2), QStringList({"dhCont", "xJust"}));
}

TEST_F(MontagemNFe, FinalConsumerPresenceAndFinalityRules)
{
    // cliente and operacao are pieces of SQL SET lists; the other three are the expected tag
    // values.
    struct Caso {
        const char* cliente;
        const char* operacao;
        const char* indFinal;
        const char* finNFe;
        const char* indPres;
    };
    // For a customer of type 1 who does not contribute, an empty registration makes a final
    // consumer but ISENTO does not. A return gives finNFe 4 and keeps presence 1, while an
    // adjustment (3) and an FCP complement (2) turn the presence to 0.
    const Caso casos[] = {
        {"TIPOCLIENTE = '0', CONTRIBUINTEICMS = 1", "DEVVENDA = 'N'", "1", "1", "1"},
        {"TIPOCLIENTE = '1', CONTRIBUINTEICMS = 0, INSCEST = ''", "DEVVENDA = 'N'", "1", "1", "1"},
        {"TIPOCLIENTE = '1', CONTRIBUINTEICMS = 0, INSCEST = 'ISENTO'", "DEVVENDA = 'N'", "0", "1", "1"},
        {"TIPOCLIENTE = '1', CONTRIBUINTEICMS = 1", "TPOPERACAO = 'A', DEVVENDA = 'S'", "0", "4", "1"},
        {"TIPOCLIENTE = '1', CONTRIBUINTEICMS = 1", "NFEAJUSTE = '1'", "0", "3", "0"},
        {"TIPOCLIENTE = '1', CONTRIBUINTEICMS = 1", "NOTACOMPLEMENTOFCP = 1", "0", "2", "0"},
    };
    for (const Caso& c : casos) {
        // Columns that a case does not name keep their earlier value: the ISENTO of the third case
        // is still stored during the last three.
        banco.executar(QStringLiteral("UPDATE CLIENTE SET %1").arg(QLatin1String(c.cliente)));
        // Puts the operation back to a plain sale first. Otherwise the adjustment flag of one case
        // would still be set in the complement case after it.
        banco.executar("UPDATE CDOPERC SET TPOPERACAO = '1', DEVVENDA = 'N', NFEAJUSTE = NULL, "
                       "NOTACOMPLEMENTOFCP = 0");
        banco.executar(QStringLiteral("UPDATE CDOPERC SET %1").arg(QLatin1String(c.operacao)));
        ASSERT_EQ(gerar(), QString()) << c.cliente;
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:ide/n:indFinal"), QLatin1String(c.indFinal)) << c.cliente;
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:ide/n:finNFe"), QLatin1String(c.finNFe)) << c.operacao;
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:ide/n:indPres"), QLatin1String(c.indPres)) << c.operacao;
    }
}

TEST_F(MontagemNFe, NonNumericOrReservedSeriesTakesTheBranchSeries)
{
    // The series is numeric and yet must not reach the document: the branch's SERIESINTEGRA takes
    // its place.
    banco.executar("UPDATE NFSAIDC SET SERIE = '123'");
    banco.executar("UPDATE FILIAIS SET SERIESINTEGRA = '07' WHERE CODEMPRESA = '01'");
    TSQLQuery cabecalho(cn.get());
    QString resultado;
    // Called directly because gerar always asks for series 1.
    G::FMontaXMLNFe(cn.get(), cabecalho, QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("123"),
                    QStringLiteral("1"), banco.pasta().caminho().chopped(1), false, chave, resultado);
    ASSERT_EQ(resultado, QString());
    // Padded to three digits in the key, while the serie tag carries the same number without
    // leading zeros.
    EXPECT_EQ(chave.mid(22, 3), QStringLiteral("007"));
    EXPECT_EQ(NFeGerada(arquivo()).texto("/n:NFe/n:infNFe/n:ide/n:serie"), QStringLiteral("7"));
}

TEST_F(MontagemNFe, FailureLeavesNoFileAndSaysWhy)
{
    // The first character of the operation code is converted to a number on its own, which is why
    // the message quotes X and not the whole X102.
    banco.executar("UPDATE NFSAIDC SET NOP = 'X102'");
    // The conversion error does not escape to the caller. It comes back as text with a fixed
    // beginning.
    EXPECT_EQ(gerar(), QStringLiteral("Erro ao gerar xml. Motivo: 'X' is not a valid integer value"));
    // Callers can take an existing file as a sign of success, so a failed run must not leave a
    // partial one.
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(MontagemNFe, IssuerIsTheLoggedBranch)
{
    // Each column has its own cleaning rule: the postal code loses its hyphen and the telephone
    // its punctuation and the leading zero of the area code, but the state registration keeps its
    // dot.
    banco.executar("UPDATE FILIAIS SET RAZAOSOCIAL = 'LOJA TESTE LTDA', ENDERECO = 'RUA UM', NUMERO = '10', "
                   "BAIRRO = 'CENTRO', CEP = '01001-000', TELEFONE = '(011) 3333-4444', INSCEST = '111.222', "
                   "INSCMUNICIPAL = '', CODCNAE = '4751201', REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // With INSCMUNICIPAL empty there is no municipal registration, and the filled CODCNAE is not
    // written either.
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:emit/*"),
              QStringList({"CNPJ", "xNome", "enderEmit", "IE", "CRT"}));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:emit/n:enderEmit/*"),
              QStringList({"xLgr", "nro", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:emit/n:CNPJ"), QStringLiteral("12345678000195"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:emit/n:enderEmit/n:CEP"), QStringLiteral("01001000"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:emit/n:enderEmit/n:fone"), QStringLiteral("1133334444"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:emit/n:IE"), QStringLiteral("111.222"));
    // The tax regime is stored as a letter and written as a code: S becomes 1.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:emit/n:CRT"), QStringLiteral("1"));
}

TEST_F(MontagemNFe, RecipientDocumentAndStateRegistrationRules)
{
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                   "VALUES ('00030', 'RIO DE JANEIRO', 'RJ', '3304557')");
    // The invoice address is complete except for the postal code, which is left empty on purpose.
    banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, BAIRRONFE, ESTADONFE, CODCIDADENFE, "
                   "CEPNFE) VALUES ('00000001', 'AV BRASIL', '500', 'CENTRO', 'RJ', '00030', '')");
    // A district different from the one in the invoice address shows which of the two was used.
    // The blanks around the e-mail must disappear.
    banco.executar("UPDATE CLIENTE SET CODCIDADE = '00030', BAIRRO = 'BAIRRO PRINCIPAL', EMAIL = ' c@d.com '");
    // The first text is a piece of an SQL SET list. The others are what the recipient group must
    // contain.
    struct Caso {
        const char* cliente;
        const char* documento;  // "CNPJ=..." or "CPF=..."
        const char* indIEDest;
        const char* ie;          // nullptr: no IE
    };
    // Eleven digits are a CPF; twelve are taken as a CNPJ and filled with zeros to 14, so
    // 123456789012 becomes 00123456789012. A contributor with a number gets indicator 1, a
    // contributor with ISENTO gets 2 and no IE. A non-contributor gets 9, but a registration on
    // file is still written.
    const Caso casos[] = {
        {"CGCCPF = '12345678909', INSCEST = '', CONTRIBUINTEICMS = 0", "CPF=12345678909", "9", nullptr},
        {"CGCCPF = '11222333000181', INSCEST = '12.345.678', CONTRIBUINTEICMS = 1", "CNPJ=11222333000181", "1",
         "12345678"},
        {"CGCCPF = '123456789012', INSCEST = 'ISENTO', CONTRIBUINTEICMS = 1", "CNPJ=00123456789012", "2", nullptr},
        {"CGCCPF = '11222333000181', INSCEST = '123', CONTRIBUINTEICMS = 0", "CNPJ=11222333000181", "9", "123"},
    };
    for (const Caso& c : casos) {
        banco.executar(QStringLiteral("UPDATE CLIENTE SET %1").arg(QLatin1String(c.cliente)));
        ASSERT_EQ(gerar(), QString()) << c.cliente;
        NFeGerada nfe(arquivo());
        // Splits the expected text into tag name and value, so the check also fails when the
        // number is written under the other tag.
        const QStringList doc = QString::fromLatin1(c.documento).split(QLatin1Char('='));
        EXPECT_EQ(nfe.texto(("/n:NFe/n:infNFe/n:dest/n:" + doc[0].toLatin1()).constData()), doc[1]) << c.cliente;
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:indIEDest"), QLatin1String(c.indIEDest)) << c.cliente;
        // The text in angle brackets is what the reader returns for a tag that does not exist,
        // which keeps a missing IE apart from an empty one.
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:IE"), c.ie ? QLatin1String(c.ie) : QLatin1String("<ausente>"))
            << c.cliente;
        // The invoice address lacks its postal code: the main address counts.
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:xBairro"), QStringLiteral("BAIRRO PRINCIPAL"));
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:cMun"), QStringLiteral("3304557"));
        // The street is still AV BRASIL, which these tests store only in the invoice address,
        // while the district above comes from the customer's main record.
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:xLgr"), QStringLiteral("AV BRASIL"));
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:email"), QStringLiteral("c@d.com"));
    }
}

TEST_F(MontagemNFe, ExportRecipientIsAbroad)
{
    banco.executar("UPDATE CDOPERC SET OPERACAOEXPORTACAO = '1'");
    // The customer has no document but does have a state registration. For an export the
    // registration must be ignored and the indicator must be 9.
    banco.executar("UPDATE CLIENTE SET CGCCPF = '', INSCEST = '123', CODPAIS = '0249'");
    // A boarding state and place are given; only the dispatch place is empty.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, UFLOCEMBARQUE, NOMELOCEMBARQUE, NOMELOCDESPACHO) "
                   "VALUES ('01', '000123', '1', 'SP', 'PORTO DE SANTOS', '')");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The names are compared and not the text, because the tag has to exist even though the
    // customer has no document to put in it.
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:dest/n:idEstrangeiro"), QStringList({"idEstrangeiro"}));
    // City, name and state are the fixed values for abroad and not the customer's own RJ. The
    // country code keeps its leading zero.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:cMun"), QStringLiteral("9999999"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:xMun"), QStringLiteral("EXTERIOR"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:UF"), QStringLiteral("EX"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:enderDest/n:cPais"), QStringLiteral("0249"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:dest/n:indIEDest"), QStringLiteral("9"));
    EXPECT_TRUE(nfe.textosNomes("/n:NFe/n:infNFe/n:dest/n:IE").isEmpty());
    // An empty dispatch place: no exporta at all.
    EXPECT_TRUE(nfe.textosNomes("/n:NFe/n:infNFe/n:exporta").isEmpty());
}

TEST_F(MontagemNFe, AccountantPurchaseAndTechnicalResponsible)
{
    // The same CNPJ as the accountant's below, which forces the choice between the accountant's
    // two documents.
    banco.executar("UPDATE CLIENTE SET CGCCPF = '11222333000181'");
    banco.executar("UPDATE FILIAIS SET CNPJCONTADOR = '11222333000181', CPFCONTADOR = '98765432100' "
                   "WHERE CODEMPRESA = '01'");
    // The commitment number has blanks to be trimmed and the order number is empty, so compra must
    // contain two tags and not three.
    banco.executar("UPDATE NFSAIDC SET NOTAEMPENHO = ' 2024NE01 ', NUMEROPEDIDO = '', NUMEROCONTRATO = 'CT-9'");
    // A list of states separated by semicolons. The issuer's state SP is in it, and that is what
    // switches the technical responsible on.
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) VALUES ('UF_GERARESPONSAVELTECNICO', 'S', 'PR;SP')");
    banco.executar("INSERT INTO DADOSRESPONSAVELTECNICO (UF, CNPJ, NOMECONTATO, EMAIL, TELEFONE, ENVIARDADOSCSRT, "
                   "IDCSRT, CSRT) VALUES ('SP', '99888777000166', 'FULANO', 'f@x.com', '11999998888', 1, '1', "
                   "'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO')");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The accountant's CNPJ is the recipient's: the CPF is used.
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:autXML/*"), QStringList({"CPF"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:autXML/n:CPF"), QStringLiteral("98765432100"));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:compra/*"), QStringList({"xNEmp", "xCont"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:compra/n:xNEmp"), QStringLiteral("2024NE01"));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:infRespTec/*"),
              QStringList({"CNPJ", "xContato", "email", "fone", "idCSRT", "hashCSRT"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infRespTec/n:idCSRT"), QStringLiteral("01"));
    // The hash is compared with one made from the key of this very run, so it must be computed
    // after the key has its final form. The id next to it is padded from 1 to 01.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infRespTec/n:hashCSRT"),
              G::FHashCSRT(chave, QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO")));
    // The full order of the groups under infNFe. A det group is present although no item is
    // stored.
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/*"),
              QStringList({"ide", "emit", "dest", "autXML", "det", "total", "transp", "pag", "compra", "infRespTec"}));
}

TEST_F(MontagemNFe, TransportFreightModeCarrierVehicleAndVolumes)
{
    // The street is empty and only number and district are filled, to see how the address line is
    // joined.
    banco.executar("INSERT INTO TRANSPT (CODTRANSPT, NOME, CGCCPF, ENDERECO, NUMERO, BAIRRO, ESTADO, INSCEST, "
                   "CODCIDADE) VALUES ('0001', 'TRANSPORTES X', '11222333000181', '', '12', 'Centro', 'SP', '123', "
                   "'00010')");
    banco.executar("INSERT INTO TRANSPNF (CODEMPRESA, NUMNF, SERIE, PESOBRUTO, PLACA) "
                   "VALUES ('01', '000123', '1', 12.5, 'ABC1234')");
    struct Caso {
        const char* tipoFrete;
        const char* ajuste;
        const char* modFrete;
    };
    // The stored freight code is one higher than the tag: 1 gives 0 and 5 gives 4, while 9 stays
    // 9. No code also means 9, and an adjustment invoice gives 9 whatever is stored.
    for (const Caso& c : {Caso{"1", "", "0"}, Caso{"5", "", "4"}, Caso{"9", "", "9"}, Caso{"", "", "9"},
                          Caso{"1", "1", "9"}}) {
        banco.executar(QStringLiteral("UPDATE NFSAIDC SET TIPOFRETE = '%1', CODTRANSPT = '0001'")
                           .arg(QLatin1String(c.tipoFrete)));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET NFEAJUSTE = '%1'").arg(QLatin1String(c.ajuste)));
        ASSERT_EQ(gerar(), QString());
        EXPECT_EQ(NFeGerada(arquivo()).texto("/n:NFe/n:infNFe/n:transp/n:modFrete"), QLatin1String(c.modFrete))
            << c.tipoFrete << "/" << c.ajuste;
    }
    // Reads the document of the last case, the adjustment: the carrier and the volumes are written
    // even with freight mode 9.
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:transp/n:transporta/*"),
              QStringList({"CNPJ", "xNome", "IE", "xEnder", "xMun", "UF"}));
    // The missing street leaves no stray comma in front of the number.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:transp/n:transporta/n:xEnder"), QStringLiteral("12, Centro"));
    // An interstate sale (6102) under layout 4.00 after the note's date: no vehicle.
    EXPECT_TRUE(nfe.textosNomes("/n:NFe/n:infNFe/n:transp/n:veicTransp").isEmpty());
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:transp/n:vol/*"), QStringList({"pesoB"}));
    // Weights are written with three decimals, so 12.5 becomes 12.500.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:transp/n:vol/n:pesoB"), QStringLiteral("12.500"));

    // The same invoice as a sale inside the state. Only the operation code changes, so the vehicle
    // group that now appears depends on it.
    banco.executar("UPDATE NFSAIDC SET NOP = '5102'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada interna(arquivo());
    EXPECT_EQ(interna.texto("/n:NFe/n:infNFe/n:transp/n:veicTransp/n:placa"), QStringLiteral("ABC1234"));
    // The test stores no vehicle for this plate, so the state does not come from a vehicle's city.
    EXPECT_EQ(interna.texto("/n:NFe/n:infNFe/n:transp/n:veicTransp/n:UF"), QStringLiteral("SP"));
}

TEST_F(MontagemNFe, AdditionalInformationTextsAndReferences)
{
    // The text holds a line break and an ampersand. In the document the break becomes one blank
    // and the ampersand vanishes, which leaves two blanks between ENTREGAR and CONFERIR.
    banco.executar("UPDATE NFSAIDC SET DADOSADIC = 'PEDIDO 12' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'ENTREGAR & "
                   "CONFERIR', TOTALBCMONORET = 1, OBSCAMPO = 'Campo', OBSTEXTO = 'Texto'");
    // The two rows become the lines of a text file whose MD5 opens the additional information.
    banco.executar("INSERT INTO DADOSARQELEANEXOX (REGISTRO) VALUES ('LINHA 1')");
    banco.executar("INSERT INTO DADOSARQELEANEXOX (REGISTRO) VALUES ('LINHA 2')");
    // Three items of the same order with 1000 of deferred ICMS each, which the text must report as
    // 3 items and R$3.000,00.
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "CODPEDIDO, TIPOPEDIDO, PERCDIFERIM, VALORICMSDIFERIM) VALUES ('01', '000123', "
                                      "'1', '00000%1', '0000', %1, '00000009', 'VP', 33.33, 1000)")
                           .arg(i));
    banco.executar("INSERT INTO PROCESSOREFERENCIADO (ID, NUM_PROC) VALUES (7, 'PROC-2024-7')");
    // The branch refers to the process by the id stored above, as text. The origin 1 set here
    // appears as indProc.
    banco.executar("UPDATE FILIAIS SET ORIGEMPROCESSOC111 = 1, IDENTIFICACAOPROCESSOC111 = '7' "
                   "WHERE CODEMPRESA = '01'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    QFile controle(banco.pasta().arquivo(QStringLiteral("ArqEleAnexoX.txt")));
    ASSERT_TRUE(controle.open(QIODevice::ReadOnly));
    // Each line ends with a single line feed, the last one included. The hash is taken over these
    // bytes, so another line ending would change the printed MD5.
    EXPECT_EQ(controle.readAll(), QByteArray("LINHA 1\nLINHA 2\n"));
    // The parts have a fixed order: the hash, the invoice's own text, the deferred ICMS and the
    // fuel notice. Amounts in this free text use the Brazilian format, unlike the numeric tags.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:infCpl"),
              QString::fromUtf8("MD-5: %1 PEDIDO 12 ENTREGAR  CONFERIR; Total ICMS Diferido referente a 3 item(s): "
                                "R$3.000,00; ICMS monofásico sobre combustíveis cobrado anteriormente nos termos da "
                                "Lei Complementar nº 192/2022 e Convênio ICMS 199/2022")
                  .arg(QString::fromLatin1(QCryptographicHash::hash("LINHA 1\nLINHA 2\n", QCryptographicHash::Md5)
                                               .toHex()
                                               .toUpper())));
    // The custom field and the process follow the text, and nothing is written for the tax
    // authority here.
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:infAdic/*"), QStringList({"infCpl", "obsCont", "procRef"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:obsCont/@xCampo"), QStringLiteral("Campo"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:procRef/n:nProc"), QStringLiteral("PROC-2024-7"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:procRef/n:indProc"), QStringLiteral("1"));
}

TEST_F(MontagemNFe, AdditionalInformationOnlyProcessOrFcpComplement)
{
    banco.executar("INSERT INTO PROCESSOREFERENCIADO (ID, NUM_PROC) VALUES (7, 'PROC-2024-7')");
    banco.executar("UPDATE FILIAIS SET ORIGEMPROCESSOC111 = 1, IDENTIFICACAOPROCESSOC111 = '7' "
                   "WHERE CODEMPRESA = '01'");
    ASSERT_EQ(gerar(), QString());
    // The process alone is enough to create the group; no empty text tag goes with it.
    EXPECT_EQ(NFeGerada(arquivo()).textosNomes("/n:NFe/n:infNFe/n:infAdic/*"), QStringList({"procRef"}));

    banco.executar("UPDATE FILIAIS SET ORIGEMPROCESSOC111 = 0 WHERE CODEMPRESA = '01'");
    // The process is switched off in the operation as well as in the branch, so that only the FCP
    // complement can produce the group.
    banco.executar("UPDATE CDOPERC SET NOTACOMPLEMENTOFCP = 1, ORIGEMPROCESSOC111 = 0");
    banco.executar("UPDATE NFSAIDC SET TOTALFCP = 12.5");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:infAdic/*"), QStringList({"infAdFisco"}));
    // The amount goes into a sentence, so it has a decimal comma: 12.5 becomes 12,50.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:infAdFisco"), QStringLiteral("Valor FCP: 12,50"));
}

TEST_F(MontagemNFe, TotalsFromTheStoredHeader)
{
    // The total has to agree with the item stored next: 129.20 goods + 5 freight + 1.50 insurance
    // + 2 other charges + 4.80 ST + 0.50 FCP ST + 7 IPI = 150. Change one of these values and the
    // others must follow.
    banco.executar("UPDATE NFSAIDC SET BASEICM = 100, TOTALICM = 12, TOTALNF = 150, FRETE = 5, SEGURO = 1.5, "
                   "TOTALIPI = 7, BASEIPI = 70, OUTRASDESPESAS = 2, TOTALFCP = 3, TOTALFCPST = 0.5, BASESUBSTRIB = 40, "
                   "TOTALICMSSUBSTRIB = 4.8");
    // The item the header's totals come from: 129.20 of goods with ICMS, ST,
    // FCP ST, IPI and its shares of freight, insurance and other charges.
    itemDe(129.2, "CODTRIBUT = '010', ALIQICM = 12, VLRBASEICMS = 100, VLRICMS = 12, VLRBASEICMSST = 40, "
                  "PERCICMSSUBSTRIBSAIDA = 12, VLRICMSST = 4.8, BASEFCPST = 40, ALIQFCPST = 1.25, VALORFCPST = 0.5, "
                  "CSTIPI = '50', ALIQIPI = 10, VLRBASEIPI = 70, VALORIPI = 7, VLRRATEIOFRETE = 5, "
                  "VLRRATEIOSEGURO = 1.5, VLRRATEIOODESPESAS = 2, ICMSDESONERADO = 1, VLRICMSDESONERADO = 2.25");
    // The item's taxes also follow from its rates: 12% of 100 is 12, 12% of 40 is 4.80, 1.25% of
    // 40 is 0.50 and 10% of 70 is 7.
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The withheld taxes group is written even when there is nothing to put in it; the last check
    // on this document confirms that it is empty.
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:total/*"), QStringList({"ICMSTot", "retTrib"}));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:total/n:ICMSTot/*"),
              QStringList({"vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST", "vFCPSTRet", "vProd",
                           "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS", "vOutro",
                           "vNF"}));
    const auto tot = [&](const char* Tag) {
        return nfe.texto((QByteArray("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:") + Tag).constData());
    };
    EXPECT_EQ(tot("vBC"), QStringLiteral("100.00"));
    EXPECT_EQ(tot("vICMS"), QStringLiteral("12.00"));
    // This total has no value in the header's update above. The 2.25 is the exempted ICMS of the
    // item.
    EXPECT_EQ(tot("vICMSDeson"), QStringLiteral("2.25"));
    EXPECT_EQ(tot("vFCP"), QStringLiteral("3.00"));
    EXPECT_EQ(tot("vST"), QStringLiteral("4.80"));
    EXPECT_EQ(tot("vSeg"), QStringLiteral("1.50"));
    EXPECT_EQ(tot("vIPI"), QStringLiteral("7.00"));
    EXPECT_EQ(tot("vIPIDevol"), QStringLiteral("0.00"));
    EXPECT_EQ(tot("vNF"), QStringLiteral("150.00"));
    EXPECT_TRUE(nfe.textosNomes("/n:NFe/n:infNFe/n:total/n:retTrib/*").isEmpty());

    // A purchase return by a branch that does not use IPI: the IPI is returned IPI.
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'S'");
    // Needed together with the return flag set above. With both, the same 7.00 moves from vIPI to
    // vIPIDevol and is not counted in both.
    banco.executar("UPDATE FILIAIS SET USARIPI = 'N' WHERE CODEMPRESA = '01'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada devolucao(arquivo());
    EXPECT_EQ(devolucao.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vIPI"), QStringLiteral("0.00"));
    EXPECT_EQ(devolucao.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vIPIDevol"), QStringLiteral("7.00"));

    // An FCP complement: no goods, the FCP, no retained FCP-ST, vNF 0.
    banco.executar("UPDATE CDOPERC SET DEVCMP = 'N', NOTACOMPLEMENTOFCP = 1");
    ASSERT_EQ(gerar(), QString());
    NFeGerada fcp(arquivo());
    EXPECT_EQ(fcp.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vProd"), QStringLiteral("0.00"));
    EXPECT_EQ(fcp.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vFCP"), QStringLiteral("3.00"));
    EXPECT_EQ(fcp.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vFCPSTRet"), QStringLiteral("0.00"));
    // The stored total is still 150, so the zero comes from the kind of invoice and not from the
    // header.
    EXPECT_EQ(fcp.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vNF"), QStringLiteral("0.00"));
}

TEST_F(MontagemNFe, WithheldTaxesAndServiceTotals)
{
    // The table is emptied first, so that the row inserted next is the only one the parameter can
    // be read from.
    banco.executar("DELETE FROM PARANF");
    banco.executar("INSERT INTO PARANF (INFVALORESRETENCAOIMPOSTOSNFE) VALUES (1)");
    // The INSS has a base but a withheld value of 0, so neither of the two may appear. PIS and
    // IRRF have values above zero and are written.
    banco.executar("UPDATE NFSAIDC SET VALORPISRETIDO = 0.65, IRRF = 1.5, VALORBASEIRRF = 100, "
                   "VALORBASEINSSRETIDO = 100, INSSRETIDO = 0, BASEISS = 80, TOTALISS = 4, VALORISSRETIDO = 4");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:total/*"), QStringList({"ICMSTot", "ISSQNtot", "retTrib"}));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:total/n:retTrib/*"), QStringList({"vRetPIS", "vBCIRRF", "vIRRF"}));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:total/n:ISSQNtot/*"),
              QStringList({"vServ", "vBC", "vISS", "dCompet", "vISSRet"}));
    // The date of the service is the issue date of the invoice.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:total/n:ISSQNtot/n:dCompet"), QStringLiteral("2024-05-10"));
}

TEST_F(MontagemNFe, ReferencedDocumentsOfReversalComplementAndExport)
{
    // Key of the earlier invoice that the complement and the reversal below both have to refer to.
    const QString original = QStringLiteral("35240412345678000195550010000001001000000018");
    // A complement of invoice 100.
    banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '100', "
                                  "'1', '%1')")
                       .arg(original));
    // Makes 000123 a complement: these two columns name the number and series of the invoice being
    // completed.
    banco.executar("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NUMNFORIGCOMPL, SERIENFORIGEM) "
                   "VALUES ('01', '000123', '1', '100', '1')");
    // Without an item of the complemented invoice there is no document.
    EXPECT_EQ(gerar(), QString::fromUtf8("Nota Fiscal Complementar 100 não encontrada na base de dados."));
    // One item of the completed invoice is what was missing; with it the same call succeeds.
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, CFOP) "
                   "VALUES ('01', '100', '1', '000001', '0000', 1, '6102')");
    ASSERT_EQ(gerar(), QString());
    NFeGerada complemento(arquivo());
    // The line of a complement carries the number of the completed invoice as its product code,
    // not the product 000001 stored for it.
    EXPECT_EQ(complemento.texto("/n:NFe/n:infNFe/n:det/n:prod/n:cProd"), QStringLiteral("100"));
    EXPECT_EQ(complemento.texto("/n:NFe/n:infNFe/n:ide/n:finNFe"), QStringLiteral("2"));
    EXPECT_EQ(complemento.textos("/n:NFe/n:infNFe/n:ide/n:NFref/n:refNFe"), QStringList({original}));
    // The references come after all other tags of the identification.
    EXPECT_EQ(complemento.filhosIde().last(), QStringLiteral("NFref"));

    // A reversal of the order's earlier invoice: its key, finNFe 3.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOESTORNO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, CHAVEACESSO, "
                                  "JUSTIFICATIVA) VALUES ('01', 'VP', '00000009', '99', '%1', 'Prazo perdido')")
                       .arg(original));
    // The complement data is still stored at this point, so the run also shows that a reversal
    // takes precedence: finNFe is 3 and not 2, and the key is listed once.
    ASSERT_EQ(gerar(), QString());
    NFeGerada estorno(arquivo());
    EXPECT_EQ(estorno.texto("/n:NFe/n:infNFe/n:ide/n:natOp"),
              QStringLiteral("999 Estorno de NFe nao cancelada no prazo legal"));
    EXPECT_EQ(estorno.texto("/n:NFe/n:infNFe/n:ide/n:finNFe"), QStringLiteral("3"));
    EXPECT_EQ(estorno.textos("/n:NFe/n:infNFe/n:ide/n:NFref/n:refNFe"), QStringList({original}));
    // The justification stored with the reversal is passed on to the tax authority.
    EXPECT_EQ(estorno.texto("/n:NFe/n:infNFe/n:infAdic/n:infAdFisco"), QStringLiteral("Prazo perdido"));

    // An export of kind 3: one reference per origin key, repeated ones once.
    banco.executar("DELETE FROM PEDIDOESTORNO");
    // With the reversal deleted as well, the invoice is neither a reversal nor a complement, so
    // every reference found below comes from the export's items.
    banco.executar("UPDATE COMPLNFE SET NUMNFORIGCOMPL = NULL WHERE NUMNF = '000123'");
    banco.executar("UPDATE CDOPERC SET OPERACAOEXPORTACAO = '3'");
    // Three rows with two different keys: the first key appears twice and must give a single
    // reference.
    for (const char* chave : {"35240412345678000195550010000000011000000010", "35240412345678000195550010000000011000000010",
                              "35240412345678000195550010000000021000000025"})
        banco.executar(QStringLiteral("INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CHAVENFEORIGEM) "
                                      "VALUES ('01', '000123', '1', '000001', '%1')")
                           .arg(QLatin1String(chave)));
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(NFeGerada(arquivo()).textos("/n:NFe/n:infNFe/n:ide/n:NFref/n:refNFe"),
              QStringList({"35240412345678000195550010000000011000000010",
                           "35240412345678000195550010000000021000000025"}));
}

// Adds receivables to the fixture. The billing group depends on their number, their sum against
// the invoice total, and their due dates.
class CobrancaNFe : public MontagemNFe {
protected:
    // Origem is the order type followed by the order number, so the default VP00000009 points to
    // the order of the fixture's invoice.
    void parcelas(int Quantas, double Valor, const char* Origem = "VP00000009")
    {
        // Installment i is named 123-i and falls due i months after the issue date: 10 June, 10
        // July and so on.
        for (int i = 1; i <= Quantas; ++i)
            banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, "
                                          "NUMDOCORIG, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO) VALUES ('01', "
                                          "'00000001', 'DP', '123-%1', '%2', '2024-05-10', '%3', %4)")
                               .arg(i)
                               .arg(QLatin1String(Origem))
                               .arg(QDate(2024, 5, 10).addMonths(i).toString(QStringLiteral("yyyy-MM-dd")))
                               .arg(Valor));
    }
};

TEST_F(CobrancaNFe, InstallmentsFromTheOrdersReceivables)
{
    // Equal to the three receivables of 100 and to the single item, so the bill and the document's
    // total agree.
    banco.executar("UPDATE NFSAIDC SET TOTALNF = 300");
    itemDe(300);
    parcelas(3, 100);
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:cobr/*"), QStringList({"fat", "dup", "dup", "dup"}));
    EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:cobr/n:fat/*"), QStringList({"nFat", "vOrig", "vDesc", "vLiq"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:cobr/n:fat/n:vOrig"), QStringLiteral("300.00"));
    // The installments are numbered anew in three digits. The codes of the receivables, 123-1 and
    // so on, appear only in the additional information.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:cobr/n:dup/n:nDup"), QStringList({"001", "002", "003"}));
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:cobr/n:dup/n:dVenc"),
              QStringList({"2024-06-10", "2024-07-10", "2024-08-10"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:infCpl"), QStringLiteral("PARCELAS: 123-1, 123-2, 123-3"));
}

TEST_F(CobrancaNFe, ThirteenInstallmentsAreNamedByThePaymentTerm)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('013', '13 VEZES')");
    // The payment term is reached through the order: the invoice names the order, and the order
    // names term 013.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPRAZO) "
                   "VALUES ('01', 'VP', '00000009', '00000001', '013')");
    banco.executar("UPDATE NFSAIDC SET TOTALNF = 130");
    itemDe(130);
    parcelas(13, 10);
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:cobr/n:dup").size(), 13);
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:cobr/n:dup/n:nDup").last(), QStringLiteral("013"));
    // With three installments the codes are listed one by one; with thirteen the description of
    // the term takes their place. The billing group itself still holds all thirteen.
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:infAdic/n:infCpl"), QStringLiteral("PARCELAS: 13 VEZES"));
}

TEST_F(CobrancaNFe, ReceivablesAboveTheTotalOrOneCashInstallmentGiveNoBilling)
{
    // Three receivables of 100 add up to 300, more than the 250 of the invoice, so none of them
    // may be used.
    banco.executar("UPDATE NFSAIDC SET TOTALNF = 250");
    itemDe(250);
    parcelas(3, 100);
    ASSERT_EQ(gerar(), QString());
    EXPECT_TRUE(NFeGerada(arquivo()).textosNomes("/n:NFe/n:infNFe/n:cobr").isEmpty());

    // The earlier receivables must go, or their sum would still suppress the group and hide the
    // effect of the parameter. The one stored next falls due on the day of issue, which makes it a
    // cash payment.
    banco.executar("DELETE FROM DOCUREC");
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                   "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', 'DP', '123-1', 'VP00000009', "
                   "'2024-05-10', '2024-05-10', 250)");
    // With the parameter at 0 a cash payment is still billed as one installment; with 1 it counts
    // as money received and there is no billing.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'RECEBERAVISTACOMODINHEIRO_NFE', 'I', 0)");
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(NFeGerada(arquivo()).textos("/n:NFe/n:infNFe/n:cobr/n:dup").size(), 1);
    // The new value takes effect in the next run although the parameter instance is not destroyed
    // in between.
    banco.executar("UPDATE PARADIVEMP SET CAMPOINTEGER = 1 WHERE ID_DESCRICAO = 'RECEBERAVISTACOMODINHEIRO_NFE'");
    ASSERT_EQ(gerar(), QString());
    EXPECT_TRUE(NFeGerada(arquivo()).textosNomes("/n:NFe/n:infNFe/n:cobr").isEmpty());
}

}  // namespace

}  // namespace teste_nfe_montagem_nfe_test
