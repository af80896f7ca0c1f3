/*
 * Runs the generator FMontaXMLNFe on invoices stored in a test database and checks the XML file it
 * writes by XPath. The fixture stores one invoice with one item; a test changes rows by SQL, calls
 * gerar() and reads the result through a new NFeGerada. An empty text from gerar() means success,
 * any other text is the error. The generator compares header totals with the items, so amounts
 * often have to change in both tables. Later stages of a test build on the rows left by earlier
 * ones, so the order of the statements matters.
 */
#include "core/db/sql_query.h"
#include "model/produto/unidades/unidade_bo.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe_teste.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/pasta_temporaria.h"
#include "support/sessao_teste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace teste_nfe_documentos_nfe_test {

namespace {

using G = TClassGerarXmlNfe;
using nfeteste::NFeGerada;

const QString kNamespace = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// A branch in Sao Paulo under the normal regime, a final consumer in the
// same state, one product and an invoice of its order with one item; each
// test changes what its document needs.
class DocumentosNFe : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};

    // The connection comes first, since the inserts need it. Both shared objects are dropped
    // before data is stored, so nothing held from another test's database is used.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        TUnidadeBO::destruirInstancia();
        nfeteste::gravarNotaDeVenda(banco);
        // The amounts agree with two units at 50.00: base 100, ICMS 18% = 18, PIS 1.65% = 1.65 and
        // COFINS 7.6% = 7.6. A test that changes the ICMS or a value that enters the total must
        // bring NFSAIDC in line, or the generator refuses the invoice.
        item(1, "CODTRIBUT = '000', ALIQICM = 18, VLRBASEICMS = 100, VLRICMS = 18, CSTPIS = '01', ALIQPIS = 1.65, "
                "BASEPIS = 100, VLRPIS = 1.65, CSTCOFINS = '01', ALIQCOFINS = 7.6, BASECOFINS = 100, VLRCOFINS = 7.6");
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TUnidadeBO::destruirInstancia();
    }

    // An item of two units at 50.00, with the columns given.
    void item(int Id, const char* Colunas, const char* Produto = "000001")
    {
        // The fixed columns are inserted first and the caller's columns are set by an update, so
        // Colunas is a plain SQL SET list and may also override a fixed column such as CFOP.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CFOP) VALUES ('01', '000123', '1', '%1', "
                                      "'0000', %2, 2, 50, 'UN', '5102')")
                           .arg(QLatin1String(Produto))
                           .arg(Id));
        // The row is found by ID_ITEM alone. Call this before another invoice's item with the same
        // number is stored, or that one is changed too.
        banco.executar(QStringLiteral("UPDATE NFSAIDI SET %1 WHERE ID_ITEM = %2").arg(QLatin1String(Colunas)).arg(Id));
    }

    // Returns the generator's error text, empty on success. The parameter object is dropped on
    // entry, so changes a test has just made to the parameter tables are read again; without this
    // a second stage could run on old settings.
    QString gerar(bool Faturamento = false)
    {
        TParametrosBO::destruirInstancia();
        TSQLQuery cabecalho(cn.get());
        QString resultado;
        // A second call in the same test must not start with the key that the first one filled in.
        chave.clear();
        // The folder path ends in a separator, which chopped(1) takes off. The generator puts the
        // file name XML_NFE000123.XML after it, the one arquivo() looks for.
        G::FMontaXMLNFe(cn.get(), cabecalho, QStringLiteral("01"), QStringLiteral("000123"), QStringLiteral("1"),
                        QStringLiteral("1"), banco.pasta().caminho().chopped(1), Faturamento, chave, resultado);
        return resultado;
    }
    // The name depends on the invoice number only, so each successful gerar() in a test replaces
    // the file of the one before. Read it again after every call.
    QString arquivo() { return banco.pasta().arquivo(QStringLiteral("XML_NFE000123.XML")); }
    QString chave;
};

// A file that cannot be opened gives an empty array, so the check that uses the content has to
// notice it.
QByteArray lerArquivo(const QString& Arquivo)
{
    QFile f(Arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds an XPath below det without an item number, so with several items it matches all of them.
// The prefix n: has to be written in Resto for each step too.
QString det(const char* Resto)
{
    return QStringLiteral("/n:NFe/n:infNFe/n:det/") + QLatin1String(Resto);
}

// One kind of document: what its stored invoice differs in, and an element
// that kind must carry.
struct TipoDocumento {
    // nome also becomes part of the GoogleTest name, so it must be unique and made of letters and
    // digits, without blanks. The statements in sql run in the order given, on top of the
    // fixture's invoice. caminho is relative to det.
    const char* nome;
    std::vector<const char*> sql;
    const char* caminho;
    const char* esperado;
};

// Header and item amounts are kept consistent in each kind. With ST and DIFAL: ST is 100 x 17% -
// 12 = 5, so the total is 105; the DIFAL is 20% - 12% = 8% of 100, all of it for the destination
// state. For the import, 100 + 12 of import tax + 2.50 of AFRMM give 114.50. The adjustment
// deletes the items, so its det is made from the header, with a product code built from the CFOP.
// "Importacao" is also looked up by name in a later test, so renaming it would empty that test's
// setup.
const TipoDocumento kTipos[] = {
    {"MercadoriaComSTeDifal",
     {"UPDATE CLIENTE SET ESTADO = 'RJ', CODCIDADE = '00030'",
      "UPDATE NFSAIDC SET NOP = '6102', BASESUBSTRIB = 100, TOTALICMSSUBSTRIB = 5, TOTALNF = 105, TOTALICM = 12, "
      "TOTALICMSUFDEST = 8, TOTALFCPUFDEST = 2",
      "UPDATE NFSAIDI SET CFOP = '6102', CODTRIBUT = '010', ALIQICM = 12, VLRICMS = 12, "
      "PERCBASESUBSTRIBSAIDA = 140, VLRBASEICMSST = 100, PERCICMSSUBSTRIBSAIDA = 17, VLRICMSST = 5, "
      "ALIQICMSINTER = 12, ALIQICMSOPINTERESTADUAL = 100, BASEDEST = 100, ALIQICMSUFDEST = 20, "
      "ALIQFCPUFDEST = 2, VLRFCPUFDEST = 2, VLRICMSUFDEST = 8, VLRICMSUFORIG = 0"},
     "n:imposto/n:ICMSUFDest/n:vICMSUFDest", "8.00"},
    {"SimplesNacional",
     {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'", "UPDATE NFSAIDI SET CODCSOSN = '0102'",
      "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0"},
     "n:imposto/n:ICMS/n:ICMSSN102/n:CSOSN", "102"},
    {"Servicos",
     {"INSERT INTO LISTASERVICOSNFSE (CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
      "VALUES ('3550308', '0101', '01.01')",
      "INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE, CODIGOLISTASERVICO) "
      "VALUES ('000002', '3550308', '0101', '01.01')",
      "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, ENVIARGTIN) "
      "VALUES ('000002', 'INSTALACAO', 'UN', 'S', 0)",
      "UPDATE NFSAIDI SET CODPROD = '000002', ALIQISS = 5, VALORISS = 5, CFOP = '5933'",
      "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0, BASEISS = 100, TOTALISS = 5",
      "UPDATE FILIAIS SET INDEXIGIBILIDADEISS = '1', INDINCENTIVOFISCAL = '2' WHERE CODEMPRESA = '01'"},
     "n:imposto/n:ISSQN/n:cListServ", "01.01"},
    {"Devolucao",
     {"UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', NOP = '1202'", "UPDATE NFSAIDC SET NOP = '1202'",
      "UPDATE NFSAIDI SET CFOP = '1202'"},
     "n:prod/n:CFOP", "1202"},
    {"Complemento",
     {"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000100', '1', "
      "'35240512345678000195550010000001001000000011')",
      "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NUMNFORIGCOMPL, SERIENFORIGEM) "
      "VALUES ('01', '000123', '1', '000100', '1')"},
     "n:prod/n:NCM", "00"},
    {"Exportacao",
     {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00099', 'EXTERIOR', 'EX', '9999999')",
      "UPDATE CLIENTE SET ESTADO = 'EX', CODCIDADE = '00099', CGCCPF = '', PESSOA_FJ = 'J', CODPAIS = '0249', "
      "CONTRIBUINTEICMS = 1, TIPOCLIENTE = '1'",
      "UPDATE CDOPERC SET OPERACAOEXPORTACAO = '1', NOP = '7102'",
      "UPDATE NFSAIDC SET NOP = '7102', BASEICM = 0, TOTALICM = 0",
      "UPDATE NFSAIDI SET CFOP = '7102', CODTRIBUT = '041', VLRBASEICMS = 0, VLRICMS = 0, ALIQICM = 0",
      "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, UFLOCEMBARQUE, NOMELOCEMBARQUE) "
      "VALUES ('01', '000123', '1', 'SP', 'PORTO DE SANTOS')",
      "INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, NRDRAWBACK) "
      "VALUES ('01', '000123', '1', '000001', '20240000001')"},
     "n:prod/n:detExport/n:nDraw", "20240000001"},
    {"Importacao",
     {"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00099', 'EXTERIOR', 'EX', '9999999')",
      "UPDATE CLIENTE SET ESTADO = 'EX', CODCIDADE = '00099', CGCCPF = '', PESSOA_FJ = 'J', CODPAIS = '0249', "
      "CONTRIBUINTEICMS = 1, TIPOCLIENTE = '1'",
      // The total carries the import tax and the AFRMM, as the billing adds them.
      "UPDATE CDOPERC SET TPOPERACAO = 'A', NOP = '3102'", "UPDATE NFSAIDC SET NOP = '3102', TOTALNF = 114.5",
      "UPDATE NFSAIDI SET CFOP = '3102'",
      "INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, NRODOCIMP, DTREGDI, DTDESEMBARACO, UFLOCEMBARQUE, "
      "NOMELOCEMBARQUE, VIATRANSP) VALUES ('01', '000123', '1', '2412345678', '2024-05-02', '2024-05-06', 'SP', "
      "'SANTOS', '1')",
      "INSERT INTO COMPLNFEI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, "
      "AFRMMITEM) VALUES ('01', '000123', '1', '000001', 'FAB01', 90, 5, 12, 0, 2.5)"},
     "n:imposto/n:II/n:vII", "12.00"},
    {"Ajuste",
     {"UPDATE CDOPERC SET NFEAJUSTE = '1', NOP = '5949', DESCRICAO = 'AJUSTE DE ICMS'", "DELETE FROM NFSAIDI",
      "UPDATE NFSAIDC SET NOP = '5949', TOTALNF = 40, BASEICM = 0, TOTALICM = 0"},
     "n:prod/n:cProd", "CFOP5949"},
    {"CreditoDeIcms",
     {"UPDATE CDOPERC SET NOTACREDITOICMS = 1, NOP = '5949'", "UPDATE NFSAIDC SET NOP = '5949'",
      "INSERT INTO NFSAIDC_CREDITO_ICMS (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE, DESCRICAO, "
      "OBSERVACAO_FISCAL, VALOR_CREDITO_ICMS) VALUES ('01', '51', '00000009', '000123', '1', 'CREDITO DE ICMS', "
      "'CREDITO PRESUMIDO', 25.5)"},
     "n:imposto/n:ICMS/n:ICMS90/n:vICMS", "25.50"},
    {"CombustivelDeBomba",
     {"INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, GRUPOCOMBUSTIVEL) VALUES ('01', 'S', '010')",
      "INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ANPMONOFASICO, UNIDADETRIB, GERAORIGCOMB) "
      "VALUES ('320102001', 'GASOLINA', 1, 'L', 1)",
      "UPDATE PRODUTO SET CODPRODANP = '320102001', CODGRUPO = '010'",
      "INSERT INTO BOMBAS (CODBICO, CODTANQUE) VALUES ('01003', 'T1-02')",
      "INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, EMITIDO, NUMNF, SERIE) "
      "VALUES ('2024-05-10', '10:00:00', '01003', 2, '000001', '0000', 'F', '000123', '1')",
      "UPDATE NFSAIDC SET NOP = '5656'",
      "UPDATE NFSAIDI SET CFOP = '5656', CODBICO = '01003', ENCERRANTEINICIAL = 1000.5, ENCERRANTEFINAL = 1002.5"},
     "n:prod/n:comb/n:encerrante/n:nBomba", "01"},
};

// Deriving from the fixture gives each kind its own database, so the kinds need no clean-up and
// cannot affect one another.
class DocumentoCompleto : public DocumentosNFe, public ::testing::WithParamInterface<TipoDocumento> {};

// Generated from the stored invoice, signed by the stand-in signer and valid
// against the published schemas.
TEST_P(DocumentoCompleto, BecomesASignedValidDocument)
{
    const TipoDocumento& c = GetParam();
    // The signer works inside this temporary program folder, and the signed file is written there,
    // apart from the folder of the generated XML.
    PastaProgramaTemporaria programa;
    nfeteste::AssinadorTeste assinador{programa.caminho()};
    ASSERT_TRUE(assinador.valido());
    for (const char* s : c.sql)
        banco.executar(QString::fromUtf8(s));
    // Later steps need the file, so a failure has to end the test here; the assertion prints the
    // generator's own error text.
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.texto(det(c.caminho).toLatin1().constData()), QLatin1String(c.esperado));
    const QString assinado = programa.arquivo(QStringLiteral("NFE_ASSINADA.XML"));
    QString saida;
    // The signer gets the name of the element to sign, infNFe, then the input and the output file.
    // Its exit code must be 0, and its output is shown if it is not.
    ASSERT_EQ(assinador.executar({QStringLiteral("assina"), QStringLiteral("infNFe"), arquivo(), assinado}, &saida), 0)
        << saida.toStdString();
    // The signed file is validated, not the generated one, because the schema demands the
    // Signature element. An empty answer means valid; converting it to std::string makes a failure
    // readable in the test output.
    EXPECT_EQ(TEsquemaNFe::ValidarArquivo(assinado, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespace)
                  .toStdString(),
              "");
    EXPECT_TRUE(nfeteste::assinaturaConfere(lerArquivo(assinado), assinador.certificado()));
}

// The lambda names each instance after its row, so a failing kind can be seen, and filtered, by
// name instead of by index.
INSTANTIATE_TEST_SUITE_P(Tipos, DocumentoCompleto, ::testing::ValuesIn(kTipos),
                         [](const ::testing::TestParamInfo<TipoDocumento>& I) { return std::string(I.param.nome); });


// A case of the item's tax groups: what the stored item (and its branch,
// product or customer) differs in, the subgroups expected and some of their
// texts.
struct CasoGrupo {
    // This nome is used only as a trace text, not as a test name, so it may contain blanks.
    const char* nome;
    std::vector<const char*> sql;
    const char* pai;   // path under det whose children are listed
    // Compared as a whole list: an extra, missing or misplaced element fails the case. When pai
    // ends at the tax itself, the list holds the chosen group; when it ends inside a group, it
    // holds the group's fields.
    QStringList filhos;
    std::vector<std::pair<const char*, const char*>> textos;  // path under det, text
};

// Under the normal regime CODTRIBUT picks the group; with REGIMETRIBUTARIO 'S' it is CODCSOSN,
// except that CST 61 still gives ICMS61. Stored CSOSN codes have four digits and lose the first:
// '0103' is written as 103. Codes 103 and 400 both go into ICMSSN102, and 203 into ICMSSN202.
// Cases whose group carries no own ICMS set BASEICM and TOTALICM to 0, as the header must match
// the items.
TEST_F(DocumentosNFe, IcmsGroupFollowsTheIssuerRegimeAndTheTaxCode)
{
    // The MVA is the stored base percentage less 100: 140 gives 40.00. With USASTNASAIDAPORUF 'S'
    // the stored PERCIVASUBSTRIBSAIDA of 35 is written instead, and modBC changes from 3 to 0. The
    // ST amount fits the base: 140 x 18% = 25.20, less 18.00 of own ICMS, is 7.20, and the invoice
    // total is 107.20. For CST 20 a base percentage of 100 means a reduction of 0.00, and the
    // field is still written. CST 90 without ST data ends after vICMS.
    const CasoGrupo casos[] = {
        {"CST 61 under CRT 1",
         {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'",
          "UPDATE NFSAIDI SET CODTRIBUT = '061', CODCSOSN = '0102', BCMONORET = 10, ADREMICMSRET = 1.2, "
          "ICMSMONORET = 12", "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0"},
         "n:imposto/n:ICMS/*",
         {"ICMS61"},
         {{"n:imposto/n:ICMS/n:ICMS61/n:qBCMonoRet", "10.0000"}, {"n:imposto/n:ICMS/n:ICMS61/n:vICMSMonoRet", "12.00"}}},
        {"CSOSN 103",
         {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'", "UPDATE NFSAIDI SET CODCSOSN = '0103'",
          "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0"},
         "n:imposto/n:ICMS/n:ICMSSN102/*",
         {"orig", "CSOSN"},
         {{"n:imposto/n:ICMS/n:ICMSSN102/n:CSOSN", "103"}}},
        {"CSOSN 400",
         {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'", "UPDATE NFSAIDI SET CODCSOSN = '0400'",
          "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0"},
         "n:imposto/n:ICMS/*",
         {"ICMSSN102"},
         {{"n:imposto/n:ICMS/n:ICMSSN102/n:CSOSN", "400"}}},
        {"CSOSN 203",
         {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'",
          "UPDATE NFSAIDI SET CODCSOSN = '0203', PERCBASESUBSTRIBSAIDA = 40, VLRBASEICMSST = 140, VLRICMSST = 7",
          "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0, BASESUBSTRIB = 140, TOTALICMSSUBSTRIB = 7, TOTALNF = 107"},
         "n:imposto/n:ICMS/n:ICMSSN202/*",
         {"orig", "CSOSN", "modBCST", "pMVAST", "vBCST", "pICMSST", "vICMSST"},
         {{"n:imposto/n:ICMS/n:ICMSSN202/n:CSOSN", "203"},
          // Without a stored ST rate, the customer's state rate.
          {"n:imposto/n:ICMS/n:ICMSSN202/n:pICMSST", "18.00"}}},
        {"CST 41 interstate with ST passes on",
         {"UPDATE CLIENTE SET ESTADO = 'RJ'", "UPDATE PRODUTO SET SUBSTRIB = 'S'",
          "UPDATE NFSAIDI SET CODTRIBUT = '041'", "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0"},
         "n:imposto/n:ICMS/*",
         {"ICMSST"},
         {{"n:imposto/n:ICMS/n:ICMSST/n:CST", "41"}, {"n:imposto/n:ICMS/n:ICMSST/n:vBCSTRet", "0.00"}}},
        {"CST 60 interstate without pass-on",
         {"UPDATE CLIENTE SET ESTADO = 'RJ'", "UPDATE NFSAIDI SET CODTRIBUT = '060'",
          "UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0"},
         "n:imposto/n:ICMS/n:ICMS60/*",
         {"orig", "CST"},
         {}},
        {"MVA from a stored 140",
         {"UPDATE NFSAIDI SET CODTRIBUT = '010', PERCBASESUBSTRIBSAIDA = 140, PERCIVASUBSTRIBSAIDA = 35, "
          "VLRBASEICMSST = 140, PERCICMSSUBSTRIBSAIDA = 18, VLRICMSST = 7.2",
          "UPDATE NFSAIDC SET BASESUBSTRIB = 140, TOTALICMSSUBSTRIB = 7.2, TOTALNF = 107.2"},
         "n:imposto/n:ICMS/n:ICMS10/*",
         {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVAST", "vBCST", "pICMSST", "vICMSST"},
         {{"n:imposto/n:ICMS/n:ICMS10/n:pMVAST", "40.00"}, {"n:imposto/n:ICMS/n:ICMS10/n:modBC", "3"},
          {"n:imposto/n:ICMS/n:ICMS10/n:modBCST", "4"}}},
        {"MVA by state",
         {"INSERT INTO PARANF (USASTNASAIDAPORUF) VALUES ('S')",
          "UPDATE NFSAIDI SET CODTRIBUT = '010', PERCBASESUBSTRIBSAIDA = 140, PERCIVASUBSTRIBSAIDA = 35, "
          "VLRBASEICMSST = 140, PERCICMSSUBSTRIBSAIDA = 18, VLRICMSST = 7.2",
          "UPDATE NFSAIDC SET BASESUBSTRIB = 140, TOTALICMSSUBSTRIB = 7.2, TOTALNF = 107.2"},
         "n:imposto/n:ICMS/*",
         {"ICMS10"},
         {{"n:imposto/n:ICMS/n:ICMS10/n:pMVAST", "35.00"}, {"n:imposto/n:ICMS/n:ICMS10/n:modBC", "0"}}},
        {"CST 20 without reduction",
         {"UPDATE NFSAIDI SET CODTRIBUT = '020', PERCBASEICMS = 100"},
         "n:imposto/n:ICMS/n:ICMS20/*",
         {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"},
         {{"n:imposto/n:ICMS/n:ICMS20/n:pRedBC", "0.00"}}},
        {"CST 90 without ST",
         {"UPDATE NFSAIDI SET CODTRIBUT = '090'"},
         "n:imposto/n:ICMS/n:ICMS90/*",
         {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS"},
         {}},
    };
    // The cases run one after another in the same database. A failed ASSERT leaves the whole test,
    // so the cases after it do not run, while a failed EXPECT lets the loop go on.
    for (const CasoGrupo& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* sql : c.sql)
            banco.executar(QString::fromUtf8(sql));
        ASSERT_EQ(gerar(), QString());
        NFeGerada nfe(arquivo());
        // Both paths are XPath below det; the names come back in document order, which the schema
        // fixes for these groups.
        EXPECT_EQ(nfe.textosNomes(det(c.pai).toLatin1().constData()), c.filhos);
        for (const auto& [caminho, texto] : c.textos)
            EXPECT_EQ(nfe.texto(det(caminho).toLatin1().constData()), QLatin1String(texto)) << caminho;
        // Back to the plain item for the next case.
        banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'N' WHERE CODEMPRESA = '01'");
        banco.executar("UPDATE CLIENTE SET ESTADO = 'SP'");
        banco.executar("UPDATE PRODUTO SET SUBSTRIB = 'N'");
        banco.executar("DELETE FROM PARANF");
        // A column that a new case sets must be put back here unless the later cases are
        // indifferent to it. The CST 61 columns and PERCIVASUBSTRIBSAIDA are not restored, so they
        // keep their values for the cases that follow.
        banco.executar("UPDATE NFSAIDI SET CODTRIBUT = '000', CODCSOSN = NULL, PERCBASEICMS = NULL, "
                       "PERCBASESUBSTRIBSAIDA = NULL, VLRBASEICMSST = NULL, VLRICMSST = NULL, "
                       "PERCICMSSUBSTRIBSAIDA = NULL");
        // The header has to return to the plain item's 100.00 and 18.00 as well, or the check of
        // the totals would stop the next case before any XML is written.
        banco.executar("UPDATE NFSAIDC SET BASEICM = 100, TOTALICM = 18, BASESUBSTRIB = 0, TOTALICMSSUBSTRIB = 0, "
                       "TOTALNF = 100");
    }
}

// The CST picks the subgroup: PIS 01 gives PISAliq, 03 PISQtde and 49 PISOutr, COFINS 06 gives
// COFINSNT, IPI 50 gives IPITrib and 53 IPINT. An exit with an IPI rate but no stored CST is
// written as CST 50 with cEnq 999, and a rate of 0 without a CST leaves the IPI out.
TEST_F(DocumentosNFe, IpiPisAndCofinsGroups)
{
    // PIS is cut, not rounded: 0.129 becomes 0.12, where rounding would give 0.13. PIS by quantity
    // without a base writes 0.00 although VLRPIS still holds 1.65. An IPI rate of 6.5 is rounded
    // to 7 unless IMPDECIMAISIPI is 'S', which gives 6.50. The IPI amount is part of the invoice
    // total, so these cases raise TOTALNF to 105 or 106.50.
    const CasoGrupo casos[] = {
        {"PIS cut to two decimals", {"UPDATE NFSAIDI SET VLRPIS = 0.129"}, "n:imposto/n:PIS/*", {"PISAliq"},
         {{"n:imposto/n:PIS/n:PISAliq/n:vPIS", "0.12"}, {"n:imposto/n:PIS/n:PISAliq/n:pPIS", "1.6500"}}},
        {"PIS by quantity without base", {"UPDATE NFSAIDI SET CSTPIS = '03', BASEPIS = 0"}, "n:imposto/n:PIS/n:PISQtde/*",
         {"CST", "qBCProd", "vAliqProd", "vPIS"},
         {{"n:imposto/n:PIS/n:PISQtde/n:qBCProd", "0.0000"}, {"n:imposto/n:PIS/n:PISQtde/n:vPIS", "0.00"}}},
        {"PIS CST 49", {"UPDATE NFSAIDI SET CSTPIS = '49'"}, "n:imposto/n:PIS/*", {"PISOutr"}, {}},
        {"COFINS not taxed", {"UPDATE NFSAIDI SET CSTCOFINS = '06'"}, "n:imposto/n:COFINS/n:COFINSNT/*", {"CST"}, {}},
        {"IPI without CST on an exit",
         {"UPDATE NFSAIDI SET ALIQIPI = 5, VALORIPI = 5", "UPDATE NFSAIDC SET TOTALIPI = 5, TOTALNF = 105"},
         "n:imposto/n:IPI/*",
         {"cEnq", "IPITrib"},
         {{"n:imposto/n:IPI/n:IPITrib/n:CST", "50"}, {"n:imposto/n:IPI/n:cEnq", "999"},
          {"n:imposto/n:IPI/n:IPITrib/n:vBC", "100.00"}}},
        {"IPI not taxed", {"UPDATE NFSAIDI SET CSTIPI = '53'"}, "n:imposto/n:IPI/*", {"cEnq", "IPINT"}, {}},
        {"IPI rate as a whole number",
         {"UPDATE NFSAIDI SET CSTIPI = '50', ALIQIPI = 6.5, VALORIPI = 6.5",
          "UPDATE NFSAIDC SET TOTALIPI = 6.5, TOTALNF = 106.5"},
         "n:imposto/n:IPI/n:IPITrib/*", {"CST", "vBC", "pIPI", "vIPI"},
         {{"n:imposto/n:IPI/n:IPITrib/n:pIPI", "7"}}},
        {"IPI rate with decimals",
         {"UPDATE PARANFE SET IMPDECIMAISIPI = 'S'", "UPDATE NFSAIDI SET CSTIPI = '50', ALIQIPI = 6.5, VALORIPI = 6.5",
          "UPDATE NFSAIDC SET TOTALIPI = 6.5, TOTALNF = 106.5"},
         "n:imposto/n:IPI/*", {"cEnq", "IPITrib"}, {{"n:imposto/n:IPI/n:IPITrib/n:pIPI", "6.50"}}},
        {"no IPI at all", {"UPDATE NFSAIDI SET ALIQIPI = 0"}, "n:imposto/*", {"ICMS", "PIS", "COFINS"}, {}},
    };
    for (const CasoGrupo& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* sql : c.sql)
            banco.executar(QString::fromUtf8(sql));
        ASSERT_EQ(gerar(), QString());
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textosNomes(det(c.pai).toLatin1().constData()), c.filhos);
        for (const auto& [caminho, texto] : c.textos)
            EXPECT_EQ(nfe.texto(det(caminho).toLatin1().constData()), QLatin1String(texto)) << caminho;
        // The restored option takes effect in the next case because gerar() drops the parameter
        // object before it reads anything.
        banco.executar("UPDATE PARANFE SET IMPDECIMAISIPI = 'N'");
        // Without this the next case would be refused, as its item no longer has the IPI that the
        // total includes.
        banco.executar("UPDATE NFSAIDC SET TOTALIPI = 0, TOTALNF = 100");
        banco.executar("UPDATE NFSAIDI SET VLRPIS = 1.65, CSTPIS = '01', BASEPIS = 100, CSTCOFINS = '01', "
                       "CSTIPI = NULL, ALIQIPI = NULL, VALORIPI = NULL");
    }
}

TEST_F(DocumentosNFe, DiscountsOfTheItemsAddUpOnTheLastOne)
{
    // This update has no WHERE and must come before items 2 and 3 are stored, although they get
    // the same discount.
    banco.executar("UPDATE NFSAIDI SET TOTDESCITEM = 0.333");
    item(2, "CODTRIBUT = '000', TOTDESCITEM = 0.333");
    item(3, "CODTRIBUT = '000', TOTDESCITEM = 0.333");
    // Three items of 100.00 less 1.00 of discount. TOTALICM can stay at 18, because items 2 and 3
    // are stored without an ICMS amount.
    banco.executar("UPDATE NFSAIDC SET TOTALNF = 299");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The sum is rounded, 3 x 0.333 = 0.999 to 1.00, and the items have to add up to it: two get
    // 0.33 and the last one takes the rest, 1.00 - 0.66 = 0.34.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:det/n:prod/n:vDesc"), QStringList({"0.33", "0.33", "0.34"}));
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:det/@nItem"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vDesc"), QStringLiteral("1.00"));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:total/n:ICMSTot/n:vProd"), QStringLiteral("300.00"));
}

TEST_F(DocumentosNFe, ProductDataOfTheItem)
{
    // 120 letters, a blank and 29 more letters make 150 characters, so the text is longer than
    // xProd takes and its one blank sits just behind the limit.
    const QString longa = QString(120, QLatin1Char('A')) + QLatin1Char(' ') + QString(29, QLatin1Char('B'));
    banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, DESCLIVRE) "
                                  "VALUES ('01', '51', '00000009', '000001', 1, '%1')")
                       .arg(longa));
    // Freight of 5.00 is written as vFrete and raises the total to 105. Other expenses of 0 must
    // leave no element, which the list of names below shows.
    banco.executar("UPDATE NFSAIDI SET VLRRATEIOFRETE = 5, VLRRATEIOODESPESAS = 0, LINHAPEDIDOCOMPRA = '3'");
    banco.executar("UPDATE NFSAIDC SET PEDIDOCOMPRA = 'PC-77', FRETE = 5, TOTALNF = 105");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The order of the list is the order in the file. xPed comes from the header's PEDIDOCOMPRA
    // and nItemPed from the item's LINHAPEDIDOCOMPRA.
    EXPECT_EQ(nfe.textosNomes(det("n:prod/*").toLatin1().constData()),
              QStringList({"cProd", "cEAN", "xProd", "NCM", "CFOP", "uCom", "qCom", "vUnCom", "vProd", "cEANTrib",
                           "uTrib", "qTrib", "vUnTrib", "vFrete", "indTot", "xPed", "nItemPed"}));
    // The blank at 121 becomes "_": no blank to cut at, so the first 120 stay.
    EXPECT_EQ(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()), QString(120, QLatin1Char('A')));
    // What does not fit in xProd is not lost: the 30 characters left over, starting with the "_",
    // move to infAdProd.
    EXPECT_EQ(nfe.texto(det("n:infAdProd").toLatin1().constData()), QStringLiteral("_") + QString(29, QLatin1Char('B')));
    EXPECT_EQ(nfe.texto(det("n:prod/n:cEAN").toLatin1().constData()), QStringLiteral("SEM GTIN"));
    EXPECT_EQ(nfe.texto(det("n:prod/n:NCM").toLatin1().constData()), QStringLiteral("61091000"));
    // Quantities are written with four decimals and unit prices with ten.
    EXPECT_EQ(nfe.texto(det("n:prod/n:qCom").toLatin1().constData()), QStringLiteral("2.0000"));
    EXPECT_EQ(nfe.texto(det("n:prod/n:vUnCom").toLatin1().constData()), QStringLiteral("50.0000000000"));
    EXPECT_EQ(nfe.texto(det("n:prod/n:indTot").toLatin1().constData()), QStringLiteral("1"));

    // A description of exactly 120 characters is written whole.
    banco.executar(QStringLiteral("UPDATE PRDNCAD SET DESCLIVRE = '%1'").arg(QString(120, QLatin1Char('C'))));
    ASSERT_EQ(gerar(), QString());
    NFeGerada inteira(arquivo());
    EXPECT_EQ(inteira.texto(det("n:prod/n:xProd").toLatin1().constData()), QString(120, QLatin1Char('C')));
    // texto() gives "<ausente>" when the path matches nothing, so a missing element can be told
    // from an empty one. Here nothing was left over for infAdProd.
    EXPECT_EQ(inteira.texto(det("n:infAdProd").toLatin1().constData()), QStringLiteral("<ausente>"));
}

TEST_F(DocumentosNFe, DescriptionTakesTheSerialNumbersAndTheGrade)
{
    banco.executar("UPDATE PRODUTO SET CONTROLESERIE = 'S'");
    // The serial numbers hang on the order 51/00000009 of the invoice and on item 1. They are
    // joined with " / " behind the product name.
    for (const char* serie : {"SN-1", "SN-2"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, ID_ITEM) VALUES ('%1', '000001', '01', '51', '00000009', "
                                      "'X', 'S', 1)")
                           .arg(QLatin1String(serie)));
    ASSERT_EQ(gerar(), QString());
    {
        // The block ends the life of this reader before the file is written again, so a later
        // check cannot use the old document by mistake.
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()),
                  QStringLiteral("CAMISETA No.Serie(s) - SN-1 / SN-2"));
    }
    // Grade code "0000" adds nothing; a grade of two divisions names both.
    banco.executar("UPDATE PRODUTO SET CONTROLESERIE = 'N', GRADE = '3'");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()), QStringLiteral("CAMISETA"));
    }
    // A grade code is made of two codes of two digits. '0102' is read as 01 of division 1, "AZUL",
    // and 02 of division 2, "M", joined with " - ".
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'AZUL', 1)");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 2)");
    banco.executar("UPDATE NFSAIDI SET CODGRADE = '0102'");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()), QStringLiteral("CAMISETA AZUL - M"));
    }
    // A branch whose bookkeeping does not detail grades leaves them out.
    banco.executar("INSERT INTO PARAMSPED (CODEMPRESA, SPEDDETALHAMENTODEGRADE, PERCPIS, PERCCOFINS) "
                   "VALUES ('01', 'N', 1.65, 7.6)");
    // Grade and product are unchanged since the last stage, so the shorter name is the effect of
    // the new PARAMSPED row alone.
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()), QStringLiteral("CAMISETA"));
}

TEST_F(DocumentosNFe, UnreadablePisCofinsPercentagesStopTheItems)
{
    // Without the table the query for the percentages fails. The failure has to come back as the
    // text of gerar() and not as an exception.
    banco.executar("DROP TABLE PARAMSPED");
    const QString erro = gerar();
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Erro ao obter percentual PIS/Cofins. Motivo: "))) << erro.toStdString();
    // The error must come before anything is written, so a half-made file cannot be signed.
    EXPECT_FALSE(QFile::exists(arquivo()));
}

TEST_F(DocumentosNFe, SimplesPurchaseReturnNotesTheOrderItemsFcp)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'");
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'B', DEVCMP = 'S', NOP = '5202'");
    banco.executar("UPDATE NFSAIDC SET NOP = '5202'");
    banco.executar("UPDATE NFSAIDI SET CODCSOSN = '0900', CFOP = '5202'");
    // The FCP values stand on the order's item, not on the invoice's. The row is keyed by the
    // order 51/00000009 and item 1, and its amounts agree: 1000 x 2% = 20.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, "
                   "CONTRATO, ID_ITEM, IDSEQKIT, BASEFCP, ALIQFCP, VALORFCP) VALUES ('01', '51', '00000009', '000001', "
                   "'0000', 1, '', '', 1, 0, 1000, 2, 20)");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // This text is meant for a person to read, so it uses a decimal comma and a point for
    // thousands, unlike the XML's number fields.
    EXPECT_EQ(nfe.texto(det("n:infAdProd").toLatin1().constData()),
              QStringLiteral("B.C.FECP: R$1.000,00; Alq.FECP: 2,00; Vlr.FECP: R$20,00"));
}

TEST_F(DocumentosNFe, GoodsItemWithoutTaxCodeStopsTheDocument)
{
    // Under the normal regime the item needs CODTRIBUT. The message names the invoice and the
    // product, so the user can find the row.
    banco.executar("UPDATE NFSAIDI SET CODTRIBUT = NULL");
    EXPECT_EQ(gerar(), QString::fromUtf8("Falta informação do Código da Tributação na nota fiscal 000123 produto 000001."));
    EXPECT_FALSE(QFile::exists(arquivo()));
    // The missing CODTRIBUT no longer matters after the change of regime: now CODCSOSN is
    // required, which the fixture's item has not got either.
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'");
    EXPECT_EQ(gerar(), QString::fromUtf8("Falta informação do CSOSN na nota fiscal 000123 produto 000001."));
}

// A stored invoice whose totals do not add up to its items is refused, no
// file is written for signing; mended, it is made.
TEST_F(DocumentosNFe, TotalsThatDoNotAddUpStopTheDocument)
{
    // The item holds 18.00, so the header is 0.90 too high. The message quotes both values, header
    // first.
    banco.executar("UPDATE NFSAIDC SET TOTALICM = 18.9");
    EXPECT_EQ(gerar(), QString::fromUtf8("Total vICMS da NF-e (18,90) difere da soma dos itens (18,00)."));
    EXPECT_FALSE(QFile::exists(arquivo()));

    // An import whose total leaves out the import tax and the AFRMM.
    for (const TipoDocumento& t : kTipos)
        if (std::string(t.nome) == "Importacao")
            for (const char* s : t.sql)
                banco.executar(QString::fromUtf8(s));
    // The ICMS is put back to 18 so that the comparison reaches vNF. The import's items come to
    // 100 + 12 + 2.50 = 114.50, against the 100 stored here.
    banco.executar("UPDATE NFSAIDC SET TOTALICM = 18, TOTALNF = 100");
    EXPECT_EQ(gerar(), QString::fromUtf8("Total vNF da NF-e (100,00) difere da soma dos itens (114,50)."));
    EXPECT_FALSE(QFile::exists(arquivo()));
    banco.executar("UPDATE NFSAIDC SET TOTALNF = 114.5");
    EXPECT_EQ(gerar(), QString());
    EXPECT_TRUE(QFile::exists(arquivo()));
}

TEST_F(DocumentosNFe, DocumentsWithoutGoodsTakeTheirDetFromTheHeader)
{
    // With no items stored, the det has to be built from the operation and the header totals. The
    // CDOPERC flags set in each stage choose its form.
    banco.executar("DELETE FROM NFSAIDI");
    // A credit reversal names its amount in words.
    banco.executar("UPDATE CDOPERC SET NFAJUSTEICMSST = 3, TPOPERACAO = '1', NOP = '5949'");
    // An amount with cents, so that the text in words has to be made for both parts of the number.
    banco.executar("UPDATE NFSAIDC SET NOP = '5949', TOTALNF = 1234.56");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        // The wording inside the braces is left open; the test fixes only the prefix and the
        // closing brace.
        EXPECT_TRUE(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()).startsWith(QStringLiteral("ESTORNO DE CREDITO {")));
        EXPECT_TRUE(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()).endsWith(QLatin1Char('}')));
        EXPECT_EQ(nfe.textosNomes(det("n:imposto/n:ICMS/*").toLatin1().constData()), QStringList({"ICMS90"}));
    }
    // A regime-normal complement with ST: the ST rate without decimals.
    banco.executar("UPDATE CDOPERC SET NFAJUSTEICMSST = NULL, NOP = '5102'");
    // NFAJUSTEICMSST is cleared above, so this stage falls to the plain complement. Its total
    // consists of the ST alone: 18 on a base of 100.
    banco.executar("UPDATE NFSAIDC SET NOP = '5102', TOTALNF = 18, BASEICM = 0, TOTALICM = 0, BASESUBSTRIB = 100, "
                   "TOTALICMSSUBSTRIB = 18");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        // The rate fits the two totals, 18 / 100, and is written as "18" where the item groups
        // write "18.00".
        EXPECT_EQ(nfe.texto(det("n:imposto/n:ICMS/n:ICMS90/n:pICMSST").toLatin1().constData()), QStringLiteral("18"));
        EXPECT_EQ(nfe.texto(det("n:prod/n:CEST").toLatin1().constData()), QStringLiteral("0000000"));
    }
    // ICMS-ST apportionment: a candidate of 0.00 writes nothing but keeps its number.
    banco.executar("UPDATE CDOPERC SET NFAPURACAOICMSST = 2, TPOPERACAO = 'C', NOP = '5949'");
    // This stage needs a row in NFSAIDCAPURACAOICMSST. Without it the generator names the missing
    // data instead of making an empty document.
    banco.executar("UPDATE NFSAIDC SET NOP = '5949'");
    EXPECT_EQ(gerar(), QString::fromUtf8("Dados de Complemento/Ressarcimento de ICMS ST (Decreto 47.547) não encontrada "
                                         "na base de dados."));
    // The ST amount of 0 is the first candidate and the FEM amount of 3.50 the second, so a single
    // row covers both the skipped and the written case.
    banco.executar("INSERT INTO NFSAIDCAPURACAOICMSST (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, VALORICMSST, "
                   "VALORFEM) VALUES ('01', '000123', '1', '51', '00000009', 0, 3.5)");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The FEM det keeps number 2 although it is the only one: numbers are given to the candidates
    // before the empty one is left out.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:det/@nItem"), QStringList({"2"}));
    EXPECT_EQ(nfe.texto(det("n:prod/n:xProd").toLatin1().constData()), QStringLiteral("COMPLEMENTO DE VALOR DE FEM"));
    EXPECT_EQ(nfe.texto(det("n:prod/n:vProd").toLatin1().constData()), QStringLiteral("3.50"));
}

// A form of the det of a document without goods: what its operation and
// stored invoice differ in, and texts under det its single det must carry.
struct CasoAjuste {
    // Like TipoDocumento, the name goes into the GoogleTest name and must be a plain identifier.
    // The texts are paths below det.
    const char* nome;
    std::vector<const char*> sql;
    std::vector<std::pair<const char*, const char*>> textos;  // path under det, text
};

// Each row sets the CDOPERC flag that selects the form and the header totals that feed it. The
// freight annulment keeps its stored item, yet vProd is 40.00 from TOTALNF and not the item's
// 100.00. The FCP complement fits its rate: 2.00 is 2% of 100.00. In its infAdProd text the
// numbers have a decimal comma, while the tax fields have a point. Under Simples Nacional the
// adjustment is written with CSOSN 400 instead of an ICMS90 group.
const CasoAjuste kAjustes[] = {
    {"AnulacaoDeFreteDoRegimeNormal",
     {"UPDATE CDOPERC SET TPOPERACAO = 'B', NOTAANULACAOFRETE = 1, NOP = '5206'",
      "UPDATE NFSAIDC SET NOP = '5206', TOTALNF = 40, TOTALICM = 4.8"},
     {{"n:prod/n:NCM", "00000000"},
      {"n:prod/n:vProd", "40.00"},
      {"n:imposto/n:ICMS/n:ICMS90/n:vBC", "40.00"},
      {"n:imposto/n:ICMS/n:ICMS90/n:pICMS", "18.00"},
      {"n:imposto/n:ICMS/n:ICMS90/n:vICMS", "4.80"},
      {"n:imposto/n:IPI/n:IPINT/n:CST", "53"}}},
    {"AjusteDeIcmsStOito",
     {"UPDATE CDOPERC SET NFAJUSTEICMSST = 8, TPOPERACAO = '1', NOP = '5949', DESCRICAO = 'AJUSTE ST'",
      "DELETE FROM NFSAIDI", "UPDATE NFSAIDC SET NOP = '5949', TOTALNF = 30, BASEICM = 0, TOTALICM = 5.4"},
     {{"n:prod/n:xProd", "AJUSTE ST"},
      {"n:prod/n:NCM", "00000000"},
      {"n:prod/n:vUnCom", "30.00"},
      {"n:imposto/n:ICMS/n:ICMS90/n:modBC", "3"},
      {"n:imposto/n:ICMS/n:ICMS90/n:vICMS", "5.40"}}},
    {"ComplementoDeDifal",
     {"UPDATE CDOPERC SET NOTACOMPLEMENTODIFAL = 1", "DELETE FROM NFSAIDI",
      "UPDATE NFSAIDC SET TOTALNF = 8, BASEICM = 0, TOTALICM = 0, TOTALICMSUFDEST = 8"},
     {{"n:prod/n:xProd", "Complemento de valor de DIFAL"},
      {"n:imposto/n:ICMS/n:ICMS00/n:CST", "00"},
      {"n:imposto/n:ICMSUFDest/n:vICMSUFDest", "8.00"}}},
    {"ComplementoDeFcp",
     {"UPDATE CDOPERC SET NOTACOMPLEMENTOFCP = 1", "DELETE FROM NFSAIDI",
      "UPDATE NFSAIDC SET TOTALNF = 2, BASEICM = 0, TOTALICM = 0, TOTALFCP = 2, ALIQFCPCOMPLEMENTO = 2"},
     {{"n:prod/n:xProd", "Complemento de valor de FCP"},
      {"n:prod/n:uCom", "UN"},
      {"n:imposto/n:ICMS/n:ICMS00/n:pFCP", "2.00"},
      {"n:imposto/n:ICMS/n:ICMS00/n:vFCP", "2.00"},
      {"n:infAdProd", "Valor BC FCP: 100,00 Aliquota FCP: 2,00 Valor FCP: 2,00"}}},
    {"ComplementoDeFcpSt",
     {"UPDATE CDOPERC SET NOTACOMPLEMENTOFCP = 1", "DELETE FROM NFSAIDI",
      "UPDATE NFSAIDC SET TOTALNF = 3, BASEICM = 0, TOTALICM = 0, TOTALFCPST = 3, ALIQFCPSTCOMPLEMENTO = 1.5"},
     {{"n:prod/n:CEST", "0000000"},
      {"n:imposto/n:ICMS/n:ICMS10/n:vBCFCPST", "100.00"},
      {"n:imposto/n:ICMS/n:ICMS10/n:pFCPST", "1.50"},
      {"n:imposto/n:ICMS/n:ICMS10/n:vFCPST", "3.00"},
      {"n:infAdProd", "Valor BC FCP ST: 100,00 Aliquota FCP ST: 1,50 Valor FCP ST: 3,00"}}},
    {"AjusteDoSimplesNacional",
     {"UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'",
      "UPDATE CDOPERC SET NFEAJUSTE = '1', NOP = '5949', DESCRICAO = 'AJUSTE DE ICMS'", "DELETE FROM NFSAIDI",
      "UPDATE NFSAIDC SET NOP = '5949', TOTALNF = 40, BASEICM = 0, TOTALICM = 0"},
     {{"n:prod/n:cProd", "CFOP5949"}, {"n:prod/n:vProd", "40.00"}, {"n:imposto/n:ICMS/n:ICMSSN102/n:CSOSN", "400"}}},
};

// Shares the fixture but not the data: each form starts again from the plain invoice with its one
// item.
class FormaDeAjuste : public DocumentosNFe, public ::testing::WithParamInterface<CasoAjuste> {};

TEST_P(FormaDeAjuste, SingleDetComesFromTheHeader)
{
    const CasoAjuste& c = GetParam();
    for (const char* s : c.sql)
        banco.executar(QString::fromUtf8(s));
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The list must hold exactly one number, so a det made from a remaining item beside the
    // header's det would fail here.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:det/@nItem"), QStringList({"1"}));
    for (const auto& [caminho, texto] : c.textos)
        EXPECT_EQ(nfe.texto(det(caminho).toLatin1().constData()), QString::fromUtf8(texto)) << caminho;
}

INSTANTIATE_TEST_SUITE_P(Formas, FormaDeAjuste, ::testing::ValuesIn(kAjustes),
                         [](const ::testing::TestParamInfo<CasoAjuste>& I) { return std::string(I.param.nome); });

TEST_F(DocumentosNFe, FuelItemsCarryTheirAnpGroup)
{
    // CFOP 5656 alone makes this a fuel item, and the product has no ANP code yet. The expected
    // text has a bare carriage return in the middle and two full stops at the end.
    banco.executar("UPDATE NFSAIDI SET CFOP = '5656'");
    EXPECT_EQ(gerar(), QString::fromUtf8("Erro ao gerar xml em Gravar Detalhamento Produto. Motivo: O código de produto "
                                         "ANP não foi encontrado para o produto (000001).\rVerifique no cadastro do "
                                         "produto se esta informado o campo \"Produto ANP\" na aba complementos "
                                         "corretamente.."));
    // ANPMONOFASICO 0 keeps this fuel out of the monophase rule, so its taxable unit comes from
    // the product's weight.
    banco.executar("INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ANPMONOFASICO) VALUES ('210203001', 'GLP', 0)");
    banco.executar("UPDATE PRODUTO SET CODPRODANP = '210203001', PESO = 13, PERCGLPDERIVADO = 100");
    // A per-item value, written as vPart in the group below. It stays stored for the second fuel,
    // whose group must leave it out.
    banco.executar("UPDATE NFSAIDI SET VALORPARTIDAANP = 3.25");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textosNomes(det("n:prod/n:comb/*").toLatin1().constData()),
                  QStringList({"cProdANP", "descANP", "pGLP", "pGNn", "pGNi", "vPart", "UFCons"}));
        EXPECT_EQ(nfe.texto(det("n:prod/n:comb/n:pGLP").toLatin1().constData()), QStringLiteral("100.0000"));
        // The state of consumption is that of the customer, who is in Sao Paulo in this fixture.
        EXPECT_EQ(nfe.texto(det("n:prod/n:comb/n:UFCons").toLatin1().constData()), QStringLiteral("SP"));
        // The taxable unit in weight.
        EXPECT_EQ(nfe.texto(det("n:prod/n:qTrib").toLatin1().constData()), QStringLiteral("26.0000"));
        // Two units of weight 13 give the 26.0000 above, so the unit price has to be divided by
        // the same 13: 50 / 13 = 3.8461538462. Quantity times price remains 100.00.
        EXPECT_EQ(nfe.texto(det("n:prod/n:vUnTrib").toLatin1().constData()), G::FFormataNumero(50.0 / 13, 10));
    }
    // A monophase fuel is taxed in the unit of its ANP code.
    banco.executar("INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ANPMONOFASICO, UNIDADETRIB) "
                   "VALUES ('320102001', 'GASOLINA', 1, 'L')");
    // The weight goes back to 0 together with the new code, so the unit can come only from
    // UNIDADETRIB of the ANP row.
    banco.executar("UPDATE PRODUTO SET CODPRODANP = '320102001', PESO = 0");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The gas percentages and vPart are gone although PERCGLPDERIVADO and VALORPARTIDAANP are
    // still stored; they belong to the other product code.
    EXPECT_EQ(nfe.textosNomes(det("n:prod/n:comb/*").toLatin1().constData()),
              QStringList({"cProdANP", "descANP", "UFCons"}));
    EXPECT_EQ(nfe.texto(det("n:prod/n:uTrib").toLatin1().constData()), QStringLiteral("L"));
}

TEST_F(DocumentosNFe, PumpReadingsAndOriginOfAFuelItem)
{
    // Shortens the paths of this test, which all lie in the fuel group.
    const auto comb = [](const char* Resto) { return det("n:prod/n:comb/") + QLatin1String(Resto); };
    // USAPOSTO turns the pump readings on, and GRUPOCOMBUSTIVEL has to equal the product's
    // CODGRUPO for the item to count as fuel from the pump.
    banco.executar("INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, GRUPOCOMBUSTIVEL) VALUES ('01', 'S', '010')");
    banco.executar("INSERT INTO PRODUTOANP (CODPRODANP, DESCPRODANP, ANPMONOFASICO, UNIDADETRIB, GERAORIGCOMB) "
                   "VALUES ('320102001', 'GASOLINA', 1, 'L', 1)");
    banco.executar("UPDATE PRODUTO SET CODPRODANP = '320102001', CODGRUPO = '010'");
    // The codes are taken apart for the XML: nozzle '01003' gives nBico 03 and nBomba 01, and tank
    // 'T1-02' gives nTanque 102.
    banco.executar("INSERT INTO BOMBAS (CODBICO, CODTANQUE) VALUES ('01003', 'T1-02')");
    banco.executar("INSERT INTO BOMBAS (CODBICO, CODTANQUE) VALUES ('02004', 'T3-05')");
    // Two stored dispensings with other readings, one of them on another nozzle. They would show
    // up in the result if the item's own readings were passed over.
    banco.executar("INSERT INTO MVABAST (DATA, HORA, CODBICO, CODPROD, CODGRADE, NUMNF, SERIE, ENCERRANTEINICIAL, "
                   "ENCERRANTEFINAL) VALUES ('2024-05-10', '09:00:00', '02004', '000001', '0000', '000123', '1', 500, "
                   "520)");
    banco.executar("INSERT INTO MVABAST (DATA, HORA, CODBICO, CODPROD, CODGRADE, NUMNF, SERIE, ENCERRANTEINICIAL, "
                   "ENCERRANTEFINAL) VALUES ('2024-05-10', '10:00:00', '01003', '000001', '0000', '000123', '1', 900, "
                   "910)");
    banco.executar("UPDATE NFSAIDC SET NOP = '5656'");
    // The item names its nozzle and its readings itself: 1002.5 - 1000.5 is the quantity of 2
    // sold.
    banco.executar("UPDATE NFSAIDI SET CFOP = '5656', CODBICO = '01003', ENCERRANTEINICIAL = 1000.5, "
                   "ENCERRANTEFINAL = 1002.5");
    // The fuel group: the item's nozzle, its pump and its own readings.
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textosNomes(comb("*").toLatin1().constData()),
                  QStringList({"cProdANP", "descANP", "UFCons", "encerrante", "origComb"}));
        // In order: nozzle, pump, tank, first and last reading, the readings with three decimals.
        EXPECT_EQ(nfe.textos(comb("n:encerrante/*").toLatin1().constData()),
                  QStringList({"03", "01", "102", "1000.500", "1002.500"}));
        // 35 is the official code of the state of Sao Paulo. One origin covers the whole quantity,
        // hence 100.0000.
        EXPECT_EQ(nfe.textos(comb("n:origComb/*").toLatin1().constData()), QStringList({"0", "35", "100.0000"}));
    }
    // Another group: the readings of the stored dispensing, no pump.
    banco.executar("UPDATE PRODUTO SET CODGRUPO = '020'");
    // Leaves the dispensing of nozzle 01003 as the only one, so the readings expected below are
    // certain to be its 900 and 910.
    banco.executar("DELETE FROM MVABAST WHERE CODBICO = '02004'");
    banco.executar("UPDATE PRODUTOANP SET GERAORIGCOMB = 0");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        // nBomba is missing here, and the readings differ from the item's own, which are still
        // stored. The product group decides both.
        EXPECT_EQ(nfe.textosNomes(comb("n:encerrante/*").toLatin1().constData()),
                  QStringList({"nBico", "nTanque", "vEncIni", "vEncFin"}));
        EXPECT_EQ(nfe.textos(comb("n:encerrante/*").toLatin1().constData()),
                  QStringList({"03", "102", "900.000", "910.000"}));
        EXPECT_EQ(nfe.texto(comb("n:origComb").toLatin1().constData()), QStringLiteral("<ausente>"));
    }
    // Outside a fuel station there are no readings.
    banco.executar("UPDATE PARAMECF SET USAPOSTO = 'N'");
    // Nozzle, tank and dispensing are still in the database, so the missing group is due to
    // USAPOSTO alone.
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textosNomes(comb("*").toLatin1().constData()), QStringList({"cProdANP", "descANP", "UFCons"}));
}

TEST_F(DocumentosNFe, BatchesAndMedicineOfTheItem)
{
    // The number has 10 digits, while the XML expects 13: it is filled up with zeros on the left
    // to 0001234567890.
    banco.executar("UPDATE PRODUTO SET CODREGISTROANVISA = 1234567890");
    banco.executar("UPDATE NFSAIDI SET CFOP = '5102'");
    // The batch belongs to the order 51/00000009, not to the invoice number, and to item 1.
    // Together the two batches cover the quantity: 1.5 + 0.5 = 2.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE, "
                   "DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '51', '00000009', '000001', 'L1', 1, 1.5, '2024-01-10', "
                   "'2025-01-10')");
    // Without a manufacturing date the batch register's dates count.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE) "
                   "VALUES ('01', '51', '00000009', '000001', 'L2', 1, 0.5)");
    // The register row has another document and movement type than the sale, so its dates are
    // found by the product and the batch code.
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, DT_FABRICACAO, "
                   "DT_VALIDADE) VALUES ('01', '01', '0001', '1', '000001', 'L2', '2024-02-01', '2025-02-01')");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textos(det("n:prod/n:rastro/n:nLote").toLatin1().constData()), QStringList({"L1", "L2"}));
        // Batch quantities have three decimals, unlike qCom with four.
        EXPECT_EQ(nfe.textos(det("n:prod/n:rastro/n:qLote").toLatin1().constData()), QStringList({"1.500", "0.500"}));
        EXPECT_EQ(nfe.textos(det("n:prod/n:rastro/n:dFab").toLatin1().constData()),
                  QStringList({"2024-01-10", "2024-02-01"}));
        EXPECT_EQ(nfe.textosNomes(det("n:prod/n:med/*").toLatin1().constData()), QStringList({"cProdANVISA", "vPMC"}));
        EXPECT_EQ(nfe.texto(det("n:prod/n:med/n:cProdANVISA").toLatin1().constData()), QStringLiteral("0001234567890"));
    }
    // Before the 1.5 note each batch is a medicine group of its own.
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPODATE) VALUES ('DATA_NT_1.5', 'D', '2999-01-01')");
    // A date in 2999 means the note is not yet in force; without the PARADIV row, as in the first
    // stage, the newer layout is used.
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The batches have moved from rastro into med, so the same data must not appear in both
    // places.
    EXPECT_EQ(nfe.textos(det("n:prod/n:rastro").toLatin1().constData()), QStringList());
    EXPECT_EQ(nfe.textos(det("n:prod/n:med/n:nLote").toLatin1().constData()), QStringList({"L1", "L2"}));
}

TEST_F(DocumentosNFe, MedicineExemptFromRegistrationGivesItsReason)
{
    // 15 characters and 285 more make 300, well above the 255 that the reason may have in the XML.
    const QString motivo = QStringLiteral("USO HOSPITALAR ") + QString(285, QLatin1Char('X'));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CODREGISTROANVISA = 0, ISENTOANVISA = 1, MOTIVOISENTOANVISA = '%1'")
                       .arg(motivo));
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE, "
                   "DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '51', '00000009', '000001', 'L1', 1, 2, '2024-01-10', "
                   "'2025-01-10')");
    // The first date is past and the second, below, is far in the future. One of them being
    // reached is enough for the exempt product to get its group.
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPODATE) VALUES ('DATA_NT_2018.005_1.0', 'D', '2018-01-01')");
    banco.executar("INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPODATE) VALUES ('NOTATECNICA_2018.005_1.10', 'D', "
                   "'2999-01-01')");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        // The register number is replaced by the word ISENTO, and the reason stands between it and
        // the price.
        EXPECT_EQ(nfe.textosNomes(det("n:prod/n:med/*").toLatin1().constData()),
                  QStringList({"cProdANVISA", "xMotivoIsencao", "vPMC"}));
        EXPECT_EQ(nfe.texto(det("n:prod/n:med/n:cProdANVISA").toLatin1().constData()), QStringLiteral("ISENTO"));
        // The reason is cut at 255 characters without a mark, and what is left over is not
        // required to appear elsewhere.
        EXPECT_EQ(nfe.texto(det("n:prod/n:med/n:xMotivoIsencao").toLatin1().constData()), motivo.left(255));
    }
    // Before both dates of the technical note an exempt product without registration has no medicine group.
    banco.executar("UPDATE PARADIV SET CAMPODATE = '2999-01-01' WHERE ID_DESCRICAO = 'DATA_NT_2018.005_1.0'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // Only the medicine group depends on the two dates. The batch itself is still written, in
    // rastro.
    EXPECT_EQ(nfe.textos(det("n:prod/n:med").toLatin1().constData()), QStringList());
    EXPECT_EQ(nfe.textos(det("n:prod/n:rastro/n:nLote").toLatin1().constData()), QStringList({"L1"}));
}

TEST_F(DocumentosNFe, ReferencedDocumentsOfReturnsRestitutionsAndCounterNotes)
{
    // This local variable hides the fixture's chave, which holds the key of the generated
    // document; here it is the key of the document referred to.
    const QString chave = QStringLiteral("35240412345678000195550010000000501000000502");
    const char* ref = "/n:NFe/n:infNFe/n:ide/n:NFref";
    // A sale return of an NF-e and of a fiscal printer's coupon.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', NOP = '1202'");
    // This update has no WHERE and so must run before invoice 000050 is stored. The later stages
    // name NUMNF 000123 for the same reason.
    banco.executar("UPDATE NFSAIDC SET NOP = '1202'");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, CODOPER, NOP) "
                   "VALUES ('01', '000050', '1', '00000001', '2024-04-02', '001', '5102')");
    // The key is stored under number 000050 and series 1. Having it decides between refNFe and the
    // longer refNF.
    banco.executar(QStringLiteral("INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '000050', "
                                  "'1', '%1')")
                       .arg(chave));
    banco.executar("INSERT INTO ENCERRA (CODEMPRESA, PDV, CUPOM) VALUES ('01', '0002', '000077')");
    // For an origin of type 'NF' the two fields are number and series; for 'CF', in the next row,
    // they are coupon number and printer. One return may name both kinds.
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES "
                   "('01', '51', '00000009', '000001', '0000', 1, 1, '-', 'G', '000050', '1', 'NF', 1)");
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES "
                   "('01', '51', '00000009', '000001', '0000', 2, 2, '-', 'G', '000077', '0002', 'CF', 1)");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textosNomes((QByteArray(ref) + "/*").constData()), QStringList({"refNFe", "refECF"}));
        EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNFe").constData()), chave);
        // The printer number '0002' is shortened to three digits, while the coupon number keeps
        // its six.
        EXPECT_EQ(nfe.textos((QByteArray(ref) + "/n:refECF/*").constData()), QStringList({"2D", "002", "000077"}));
    }
    // An origin invoice of series "U" without key: the branch's series.
    banco.executar("DELETE FROM PEDIDOIDEVOLUCAO WHERE SEQUENCIA = 2");
    // The origin now has series 'U', but the key is stored under series 1, so it is no longer
    // found and the invoice has to be described field by field.
    banco.executar("UPDATE PEDIDOIDEVOLUCAO SET COMPDOCTOORIGEM = 'U'");
    banco.executar("UPDATE NFSAIDC SET SERIE = 'U' WHERE NUMNF = '000050'");
    // 'U' is no number, so the document needs another series for refNF; the 7 stored here is the
    // one expected.
    banco.executar("UPDATE FILIAIS SET SERIESINTEGRA = '7' WHERE CODEMPRESA = '01'");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textosNomes((QByteArray(ref) + "/n:refNF/*").constData()),
                  QStringList({"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"}));
        EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNF/n:serie").constData()), QStringLiteral("7"));
        // The number loses its leading zeros, 000050 to 50. The AAMM below is year and month of
        // the origin's issue date, 2024-04-02.
        EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNF/n:nNF").constData()), QStringLiteral("50"));
        EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNF/n:AAMM").constData()), QStringLiteral("2404"));
    }
    // A restitution names each return invoice once.
    banco.executar("UPDATE FILIAIS SET SERIESINTEGRA = NULL WHERE CODEMPRESA = '01'");
    // The row in PEDIDOIDEVOLUCAO is still there, but with DEVVENDA 'N' and NFAJUSTEICMSST 7 the
    // references come from RESTITUICAOICMSSTDEV.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '1', DEVVENDA = 'N', NFAJUSTEICMSST = 7, NOP = '5603'");
    banco.executar("UPDATE NFSAIDC SET NOP = '5603' WHERE NUMNF = '000123'");
    // Two rows with the same key stand for two items returned on one invoice.
    for (int i = 1; i <= 2; ++i)
        banco.executar(QStringLiteral("INSERT INTO RESTITUICAOICMSSTDEV (ID, CODEMPRESA, NUMNF, SERIE, CHAVENFEDEVOLUCAO) "
                                      "VALUES (%1, '01', '000123', '1', '%2')")
                           .arg(i)
                           .arg(chave));
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textos((QByteArray(ref) + "/n:refNFe").constData()), QStringList({chave}));
    }
    // An ICMS-ST refund names the entry invoices of its items once each.
    banco.executar("DELETE FROM RESTITUICAOICMSSTDEV");
    // Value 6 selects the refund, whose references come from the entry invoices named for the
    // items. The restitution rows are deleted above to keep the two sources apart.
    banco.executar("UPDATE CDOPERC SET NFAJUSTEICMSST = 6, TPOPERACAO = 'C', NOP = '5603'");
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, ESTADO, CGCCPF) VALUES ('0001', 'FORNECEDOR', 'RJ', "
                   "'11222333000181')");
    // Entry invoice 700 is stored because it has no key and must be described by its fields; 600,
    // which is not stored, is named by its key.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, MODELO) VALUES ('01', '700', '0001', '01')");
    // Row 1 points to invoice 600 with a key, rows 2 and 3 both to 700 without one. The result has
    // to be one refNFe and one refNF, not three groups. The first arg(i) fills both places marked
    // %1, so ID and CODITEM are equal.
    for (int i = 1; i <= 3; ++i)
        banco.executar(QStringLiteral("INSERT INTO NFSAIDIRESSARCIMENTOST (ID, CODEMPRESA, NUMNF, SERIE, CODPROD, "
                                      "CODGRADE, CODITEM, NUMNFENTRADA, SERIENFENTRADA, CODFORNECE, CHAVEACESSONFENT, "
                                      "DTEMISSAONFENT) VALUES (%1, '01', '000123', '1', '000001', '0000', %1, '%2', '1', "
                                      "'0001', '%3', '2024-03-05')")
                           .arg(i)
                           .arg(i == 1 ? QStringLiteral("600") : QStringLiteral("700"))
                           .arg(i == 1 ? chave : QString()));
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textosNomes((QByteArray(ref) + "/*").constData()), QStringList({"refNFe", "refNF"}));
        EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNF/n:nNF").constData()), QStringLiteral("700"));
        // 33 is the official code of Rio de Janeiro, the supplier's state, and not that of the
        // issuing branch.
        EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNF/n:cUF").constData()), QStringLiteral("33"));
    }
    // A counter-note names the rural producer's invoice.
    banco.executar("UPDATE CDOPERC SET NFAJUSTEICMSST = 0, TPOPERACAO = '1', CONTRANOTAPRODUTOR = 'S', NOP = '1102'");
    banco.executar("UPDATE NFSAIDC SET NOP = '1102' WHERE NUMNF = '000123'");
    banco.executar("INSERT INTO CONTRANOTAPRODUTOR (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNFPRODUTOR, SERIENFPRODUTOR, "
                   "MODELONFPRODUTOR, DTEMISSAONFPRODUTOR) VALUES ('01', '51', '00000009', '321', '1', '04', '2024-05-01')");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The producer is a person, so the group has a CPF instead of a CNPJ. The IE is a required
    // field and says ISENTO when there is no number to give.
    EXPECT_EQ(nfe.textosNomes((QByteArray(ref) + "/n:refNFP/*").constData()),
              QStringList({"cUF", "AAMM", "CPF", "IE", "mod", "serie", "nNF"}));
    EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNFP/n:IE").constData()), QStringLiteral("ISENTO"));
    EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refNFP/n:nNF").constData()), QStringLiteral("321"));
}

TEST_F(DocumentosNFe, ReferencedSatCouponsAndTheCteOfACounterNote)
{
    // Digits 21 and 22 of an access key are the model of the document; 59 here marks a SAT coupon.
    const QString chaveSAT = QStringLiteral("35240412345678000195590000123450000771234563");
    const char* ref = "/n:NFe/n:infNFe/n:ide/n:NFref";
    // Opens the file anew at each call, so it returns the references of the latest gerar(). An
    // empty list means there is no NFref content.
    const auto refs = [&] {
        NFeGerada nfe(arquivo());
        return nfe.textos((QByteArray(ref) + "/*").constData());
    };
    // This row ties the coupon order 56/02000077 to the serial number and the coupon number
    // 000345. The access key itself is in COMPLCFESAT, so the stages below can reach it by coupon
    // number or by order.
    banco.executar(QStringLiteral("INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, TIPOPEDIDO, CODPEDIDO, "
                                  "NUMCUPOMSAT) VALUES ('01', '900001234', '02000077', '56', '02000077', '000345')"));
    banco.executar(QStringLiteral("INSERT INTO COMPLCFESAT (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, NUMCUPOMSAT, "
                                  "CHAVEACESSO) VALUES ('01', '900001234', '02000077', '000345', '%1')")
                       .arg(chaveSAT));
    // A sale return of a SAT coupon named by its serial and coupon number.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S', NOP = '1202'");
    banco.executar("UPDATE NFSAIDC SET NOP = '1202'");
    // For type 'ST' the origin number is the coupon's, 000345, and the second field is the serial
    // number of the device.
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES "
                   "('01', '51', '00000009', '000001', '0000', 1, 1, '-', 'G', '000345', '900001234', 'ST', 1)");
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(refs(), QStringList({chaveSAT}));
    // A SAT origin without stored key gives no group.
    banco.executar("UPDATE PEDIDOIDEVOLUCAO SET DOCTOORIGEM = '000999'");
    // A coupon that cannot be found is no error: the document is made, just without a reference.
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(refs(), QStringList());
    // A returned coupon order found neither as a printer coupon nor as an NFC-e.
    banco.executar("DELETE FROM PEDIDOIDEVOLUCAO");
    // Now the order as a whole says what it returns, type 56 and number 02000077, and no item
    // names an origin. The key is reached through CFESATC.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPOPEDIDODEVOLUCAO, "
                   "CODPEDIDODEVOLUCAO) VALUES ('01', '51', '00000009', '00000001', '56', '02000077')");
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(refs(), QStringList({chaveSAT}));
    // A returned coupon without SAT key: an empty group, except for an exchange,
    // which names the origins of its items.
    banco.executar("UPDATE PEDIDOC SET CODPEDIDODEVOLUCAO = '02000088'");
    banco.executar("INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, "
                   "ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES "
                   "('01', '51', '00000009', '000001', '0000', 1, 1, '-', 'G', '000345', '900001234', 'ST', 1)");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        // One text that is empty, as against the empty list above: the NFref element is there but
        // has no content.
        EXPECT_EQ(nfe.textos(ref), QStringList({QString()}));
    }
    banco.executar("DELETE FROM PARAMTROCAS");
    // The exchange operation is copied from the invoice itself, which makes this return an
    // exchange whatever code the fixture uses. The item's origin, stored one step earlier and
    // ignored then, is now used.
    banco.executar("INSERT INTO PARAMTROCAS (CODOPERDOCTOIDENT, CODOPERDOCTONAOIDENT) SELECT CODOPER, '099' FROM NFSAIDC");
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(refs(), QStringList({chaveSAT}));
    banco.executar("DELETE FROM PARAMTROCAS");
    banco.executar("DELETE FROM PEDIDOIDEVOLUCAO");
    banco.executar("UPDATE PEDIDOC SET CODPEDIDODEVOLUCAO = '02000077'");
    // An invoice covering coupons: the SAT key of the coupon's order.
    banco.executar("DELETE FROM PEDIDOC");
    // An invoice under CFOP 5929 covers sales already made by coupon, so it is an exit and no
    // longer a return.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = '1', DEVVENDA = 'N', NOP = '5929'");
    banco.executar("UPDATE NFSAIDC SET NOP = '5929'");
    // NFECUPOM links the invoice to the coupon's order, and the key is found from the order as
    // before.
    banco.executar("INSERT INTO NFECUPOM (CODEMPRESA, NUMNF, SERIE, CODPEDIDO, TIPOPEDIDO) "
                   "VALUES ('01', '000123', '1', '02000077', '56')");
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(refs(), QStringList({chaveSAT}));
    // A counter-note whose producer's invoice came with a CT-e.
    const QString chaveCTe = QStringLiteral("35240411222333000181570010000001231000001236");
    banco.executar("DELETE FROM NFECUPOM");
    banco.executar("UPDATE CDOPERC SET CONTRANOTAPRODUTOR = 'S', NOP = '1102'");
    banco.executar("UPDATE NFSAIDC SET NOP = '1102'");
    // The CT-e is stored by supplier, so the customer needs a supplier code for the two to be
    // matched.
    banco.executar("UPDATE CLIENTE SET CODFORNEC = '0001'");
    banco.executar("INSERT INTO CONTRANOTAPRODUTOR (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNFPRODUTOR, SERIENFPRODUTOR, "
                   "MODELONFPRODUTOR, DTEMISSAONFPRODUTOR) VALUES ('01', '51', '00000009', '321', '1', '04', '2024-05-01')");
    // The row carries the number 000123 of the counter-note, not the producer's 321, and model 57,
    // which stands for a CT-e.
    banco.executar(QStringLiteral("INSERT INTO CHAVENFEVINCULADACTE_NFENTRCMAT (CODIGO, CODEMPRESA, CODFORNEC, NUMERONF, "
                                  "CHAVEACESSO, MODELOCHAVE) VALUES (1, '01', '0001', '000123', '%1', '57')")
                       .arg(chaveCTe));
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The CT-e is named in addition to the producer's invoice and comes after it.
    EXPECT_EQ(nfe.textosNomes((QByteArray(ref) + "/*").constData()), QStringList({"refNFP", "refCTe"}));
    EXPECT_EQ(nfe.texto((QByteArray(ref) + "/n:refCTe").constData()), chaveCTe);
}

TEST_F(DocumentosNFe, RetainedStOfTheLatestSourcePerUnit)
{
    // The retained values need both a product under ST and CST 60. Such an item has no ICMS of its
    // own, so the header totals are set to 0.
    banco.executar("UPDATE PRODUTO SET SUBSTRIB = 'S'");
    banco.executar("UPDATE NFSAIDI SET CODTRIBUT = '060'");
    banco.executar("UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0");
    // Turns on the sending of the retained ST values for this branch.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE', 'I', 1)");
    banco.executar("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'SP', 2)");
    // A purchase, and a later own sale whose per-unit values count.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA) VALUES ('01', '9', '0001', "
                   "'2024-03-01')");
    // Per unit this purchase would give a base of 50, ST of 5 and ICMS of 3. Base and ICMS differ
    // from those of the sale below, so the result shows which source was used.
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, QUANTIDADE, BASESTVALOR, "
                   "VALORSUBSTRIB, VLRICMS, VALORFCPST) VALUES ('01', '9', '0001', '000001', '0000', 10, 500, 50, 30, 0)");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, CODOPER, NOP) "
                   "VALUES ('01', '000090', '1', '00000001', '2024-04-01', '002', '5405')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP) "
                   "VALUES ('002', '5405', 'VENDA ST', 'A', 'N', 'N')");
    // Four units: 240 / 4 = 60 of base, 20 / 4 = 5 of ST and 8 / 4 = 2 of own ICMS. The sale is
    // dated 2024-04-01, a month after the purchase, so it is the latest source.
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                   "VLRBASEICMSST, VLRICMSST, VLRICMS) VALUES ('01', '000090', '1', '000001', '0000', 1, 4, 240, 20, 8)");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // Reads a field of ICMS60 from the one document of this test.
    const auto tag = [&](const char* Nome) {
        return nfe.texto((det("n:imposto/n:ICMS/n:ICMS60/n:") + QLatin1String(Nome)).toLatin1().constData());
    };
    // Two units at 60.00 base, 5.00 ST and 2.00 own ICMS each; 18 + 2 borne by the consumer.
    EXPECT_EQ(tag("vBCSTRet"), QStringLiteral("120.00"));
    EXPECT_EQ(tag("pST"), QStringLiteral("20.00"));
    EXPECT_EQ(tag("vICMSSubstituto"), QStringLiteral("4.00"));
    EXPECT_EQ(tag("vICMSSTRet"), QStringLiteral("10.00"));
    // The FCP rate goes into pST, but the source has no FCP amount, so there is no element for it.
    EXPECT_EQ(tag("vFCPSTRet"), QStringLiteral("<ausente>"));
}

TEST_F(DocumentosNFe, RetainedStPaidOutsideThePurchaseThenTheStockImplantation)
{
    banco.executar("UPDATE PRODUTO SET SUBSTRIB = 'S'");
    banco.executar("UPDATE NFSAIDI SET CODTRIBUT = '060'");
    banco.executar("UPDATE NFSAIDC SET BASEICM = 0, TOTALICM = 0");
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE', 'I', 1)");
    // A purchase without ST on the invoice, its ST paid apart.
    banco.executar("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, DT_ENTRADA) VALUES ('01', '9', '0001', "
                   "'2024-03-01')");
    // The purchase itself has no ST, but its ICMS of 30 on 10 units still gives the own ICMS: 3.00
    // per unit, 6.00 for the two sold.
    banco.executar("INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, QUANTIDADE, "
                   "BASESTVALOR, VALORSUBSTRIB, VLRICMS) VALUES ('01', '9', '0001', '000001', '0000', 1, 10, 0, 0, 30)");
    // The ST paid apart supplies what the invoice lacks: 400 / 10 = 40 of base and 40 / 10 = 4 of
    // ST per unit.
    banco.executar("INSERT INTO NFENTRIICMSST (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, ID_ITEM, "
                   "BASESTFORANF, VALORSTFORANF) VALUES ('01', '9', '0001', '000001', '0000', 1, 400, 40)");
    // Kept in the database from the start, with other values, to show that it stays unused as long
    // as a purchase with ST exists.
    banco.executar("INSERT INTO INCIEST (CODEMPRESA, CODPROD, CODGRADE, DATAINICIO, QUANTIDADE, PRECOMEDIO, "
                   "VLRICMSSTIMPLANTACAO, VLRICMSOPIMPLANTACAO) VALUES ('01', '000001', '0000', '2024-01-01', 0, 100, "
                   "7, 1.5)");
    // Returns base, own ICMS and retained ST in this order, read from the file of the latest
    // gerar().
    const auto tags = [&] {
        NFeGerada nfe(arquivo());
        QStringList t;
        for (const char* nome : {"vBCSTRet", "vICMSSubstituto", "vICMSSTRet"})
            t << nfe.texto((det("n:imposto/n:ICMS/n:ICMS60/n:") + QLatin1String(nome)).toLatin1().constData());
        return t;
    };
    ASSERT_EQ(gerar(), QString());
    EXPECT_EQ(tags(), QStringList({"80.00", "6.00", "8.00"}));
    // Without the paid-apart row the implantation counts, its quantity 0 as 1.
    banco.executar("DELETE FROM NFENTRIICMSST");
    ASSERT_EQ(gerar(), QString());
    // Twice the values per unit: average price 100 as the base, 1.50 of own ICMS and 7 of ST.
    // Dividing by the stored quantity of 0 is avoided by counting it as 1.
    EXPECT_EQ(tags(), QStringList({"200.00", "3.00", "14.00"}));
    // An implantation after the invoice date gives nothing.
    banco.executar("UPDATE INCIEST SET DATAINICIO = '2024-06-01'");
    ASSERT_EQ(gerar(), QString());
    // With no source left the fields are still written, as 0.00, and the document is made.
    EXPECT_EQ(tags(), QStringList({"0.00", "0.00", "0.00"}));
}

TEST_F(DocumentosNFe, ReceivablesDueOnTheSaleDayCountAsMoneyOrOnTerm)
{
    // The summary's amounts, 30 in money and 70 to receive, add up to the 100.00 of the invoice.
    banco.executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DT_MOVIMENTO, VLRDINHEIRO, "
                   "VLRRECEBER) VALUES ('01', '51', '00000009', '00000001', '2024-05-10', 30, 70)");
    // NUMDOCORIG is the order type followed by the order number, 51 and 00000009. Issue and due
    // date are the same day, the case this test is about.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                   "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', 'DP', '123-1', '5100000009', '2024-05-10', "
                   "'2024-05-10', 70)");
    // With this option a receivable due on the day of the sale counts as money.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'RECEBERAVISTACOMODINHEIRO_NFE', 'I', 1)");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        // The two amounts are joined into one entry of 30 + 70 = 100 and not written as two
        // entries with the same code.
        EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), QStringList({"01"}));
        EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), QStringList({"100.00"}));
    }
    // Without the option a receivable due that day is received on term (money
    // already took the at-sight code).
    banco.executar("UPDATE PARADIVEMP SET CAMPOINTEGER = 0 WHERE ID_DESCRICAO = 'RECEBERAVISTACOMODINHEIRO_NFE'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), QStringList({"01", "99"}));
    // Both entries are needed for the total: the same 70.00 that went into the money entry before
    // now stands alone.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), QStringList({"30.00", "70.00"}));
    EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:pag/n:detPag[2]/n:xPag"), QStringLiteral("Receber a prazo"));
}

TEST_F(DocumentosNFe, PaymentsOfTheImportedOrder)
{
    // The invoice's order 00000009 was imported from 00000005 and has no payment summary of its
    // own, so the payments have to be looked for in the other order.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000009', '00000001', '51', '00000005')");
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) "
                   "VALUES ('01', '51', '00000005', '00000001')");
    // Stored under the imported order's number. The later update of ENCEFAT has no WHERE and
    // relies on this being the only row.
    banco.executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) "
                   "VALUES ('01', '51', '00000005', 100)");
    ASSERT_EQ(gerar(), QString());
    {
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), QStringList({"01"}));
        EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), QStringList({"100.00"}));
    }
    // A service order of the imported order, received later.
    banco.executar("UPDATE ENCEFAT SET VLRDINHEIRO = 0, VLRRECEBER = 100");
    // NUMDOCORIG names the service order, so the receivable can be tied to the sale only by
    // CODDOCTO, which starts with type 51 and number 00000005.
    banco.executar("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, DT_EMISSAO, "
                   "DT_VENCIMENTO, VALORDOCTO) VALUES ('01', '00000001', 'DP', '5100000005-1', 'OS000001', "
                   "'2024-05-10', '2024-06-10', 100)");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), QStringList({"99"}));
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:xPag"), QStringList({"Receber a prazo"}));
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), QStringList({"100.00"}));
}

TEST_F(DocumentosNFe, PixPaymentsOfTheOrder)
{
    // Turns on the card group for PIX payments, checked at the end of this test.
    banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                   "VALUES ('01', 'TAG_CARD_PIX_NT_2023.004_NFE', 'I', 1)");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000088', 'BANCO PIX', '11222333000181')");
    // The wallet points to customer 00000088, whose row with the CNPJ is stored just before it.
    banco.executar("INSERT INTO CARTEIRADIGITAL (ID, DESCRICAO, SITEF, CODCLIENTE) VALUES (1, 'PIX', 0, '00000088')");
    // The summary row has no amounts, so the two digital payments below have to cover the invoice
    // total: 60 + 40 = 100.
    banco.executar("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000009')");
    // An online payment: PIXOFFLINE is 0 and IDPAGAMENTO holds the number that is written as the
    // authorisation.
    banco.executar("INSERT INTO PAGAMENTODIGITAL (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, IDCARTEIRADIGITAL, "
                   "IDCONFIGCARTEIRADIGITAL, IDPAGAMENTO, VALOR, PIXOFFLINE) VALUES (1, '01', '51', '00000009', 1, 0, "
                   "4455, 60, 0)");
    // An offline payment has PIXOFFLINE 1 and no IDPAGAMENTO, so there is nothing to name in a
    // card group.
    banco.executar("INSERT INTO PAGAMENTODIGITAL (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, IDCARTEIRADIGITAL, "
                   "IDCONFIGCARTEIRADIGITAL, VALOR, PIXOFFLINE) VALUES (2, '01', '51', '00000009', 1, 0, 40, 1)");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // The flag decides the payment code, 17 for the online payment and 20 for the offline one, so
    // the two amounts are not joined.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), QStringList({"17", "20"}));
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), QStringList({"60.00", "40.00"}));
    // The PIX paid online names its authorisation; the offline one has no card group.
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag[1]/n:card/*"), QStringList({"1", "99", "4455"}));
    EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag[2]/n:card"), QStringList());
}

TEST_F(DocumentosNFe, BatchesOfTheImportedOrdersItem)
{
    // The order's item 1 is item 7 of the order it was imported from.
    banco.executar("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, TIPOPEDIDOIMPORTADO, "
                   "CODPEDIDOIMPORTADO, CODEMPRESAIMPORTADO) VALUES ('01', '51', '00000009', '00000001', '55', "
                   "'00000005', '01')");
    // The item stands in order 55/00000005 with ID_ITEM 7. Searching the batches with the
    // invoice's own item number 1 would find nothing.
    banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SEQUENCIA, NUMSERIE, "
                   "CONTRATO, ID_ITEM, IDSEQKIT) VALUES ('01', '55', '00000005', '000001', '0000', 1, '', '', 7, 0)");
    // The batch is stored for the imported order and its item 7, and its quantity of 2 covers the
    // invoice's item.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE, "
                   "DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '55', '00000005', '000001', 'LI', 7, 2, '2024-01-10', "
                   "'2025-01-10')");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    EXPECT_EQ(nfe.textos(det("n:prod/n:rastro/n:nLote").toLatin1().constData()), QStringList({"LI"}));
}

TEST_F(DocumentosNFe, InvoiceWithoutOrderNamesTheBatchesInTheItemText)
{
    // Without an order the batches cannot be found by its number, and they are written as text
    // instead of a rastro group.
    banco.executar("UPDATE NFSAIDC SET TIPOPEDIDO = NULL, CODPEDIDO = NULL");
    // The document number is the invoice number followed by "CE", and this is the key that ties
    // the batch to an invoice without an order.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE, "
                   "DT_FABRICACAO, DT_VALIDADE) VALUES ('01', '51', '000123CE', '000001', 'L9', 1, 2, '2024-01-10', "
                   "'2025-01-10')");
    // A batch unknown to the batch register is left out.
    banco.executar("INSERT INTO LOTEMOVBAIXA (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, ID_ITEM, QUANTIDADE) "
                   "VALUES ('01', '51', '000123CE', '000001', 'LX', 1, 1)");
    // The register row has no dates of its own; the ones in the text come from the batch movement.
    // Batch LX gets no such row.
    banco.executar("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE) "
                   "VALUES ('01', '01', '0001', '1', '000001', 'L9')");
    ASSERT_EQ(gerar(), QString());
    NFeGerada nfe(arquivo());
    // Dates are day first here, unlike the XML's date fields, while the quantity keeps a decimal
    // point and two places.
    EXPECT_EQ(nfe.texto(det("n:infAdProd").toLatin1().constData()),
              QStringLiteral("Lote: L9 Qtd: 2.00 Fab: 10/01/2024 Val: 10/01/2025"));
}

// The payments of the order's summary against the document total of 100.00.
TEST_F(DocumentosNFe, PaymentsOfTheSaleAddUpToTheDocumentTotal)
{
    struct Caso {
        // tPag and vPag run in parallel, one entry per expected detPag; vTroco is "<ausente>" when
        // no change is written.
        const char* nome;
        const char* encefat;  // columns = values of the order's summary, or nullptr for none
        const char* operacao;
        QStringList tPag, vPag;
        const char* vTroco;
    };
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000077', 'ADMINISTRADORA', '11222333000181')");
    // The card convention 001 supplies the data of the card group, and through CODCLIENTE it leads
    // to the administrator stored above.
    banco.executar("INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, TIPOBANDEIRA, MODELOCARTAO, TIPOCONVENIO) "
                   "VALUES ('001', '1', 'CARTAO', '00000077', '01', 1, 0)");
    // The 40 paid by card equal the VLRCARTAO of the second case. The row stays for all the cases,
    // but the others have no card amount and must show no card entry.
    banco.executar("INSERT INTO CONVENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, VALOR, "
                   "CODAUTORIZACAO) VALUES ('01', '51', '00000009', '001', '1', 40, 'AUT1')");
    // Payments less change must give 100.00: a cheque of 120 with 20 of change, 60 + 40, or 30
    // plus the missing 70, which is added as code 99. Without a summary row the operation decides:
    // 'S' puts the whole 100.00 under 99, 'N' writes code 90 with 0.00.
    const Caso casos[] = {
        {"cheque above the total with change", "VLRCHEQUE = 120, VLRDINHEIRO = 0, VLRTROCO = 20", "N", {"02"},
         {"120.00"}, "20.00"},
        {"money and credit card", "VLRDINHEIRO = 60, VLRCARTAO = 40", "N", {"01", "03"}, {"60.00", "40.00"},
         "<ausente>"},
        {"payments short of the total", "VLRDINHEIRO = 30", "N", {"01", "99"}, {"30.00", "70.00"}, "<ausente>"},
        {"no payment records, payment forms used", nullptr, "S", {"99"}, {"100.00"}, "<ausente>"},
        {"no payment records", nullptr, "N", {"90"}, {"0.00"}, "<ausente>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starting without a row is itself the setup of the last two cases, and it clears the
        // amounts of the case before.
        banco.executar("DELETE FROM ENCEFAT");
        if (c.encefat)
            banco.executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) "
                                          "VALUES ('01', '51', '00000009')"));
        // The row is inserted with its key only and the case's amounts are set afterwards, so a
        // case lists just the columns it needs.
        if (c.encefat)
            banco.executar(QStringLiteral("UPDATE ENCEFAT SET %1").arg(QLatin1String(c.encefat)));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET USAFORMADEPAGAMENTO = '%1'").arg(QLatin1String(c.operacao)));
        ASSERT_EQ(gerar(), QString());
        NFeGerada nfe(arquivo());
        EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), c.tPag);
        EXPECT_EQ(nfe.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), c.vPag);
        EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:pag/n:vTroco"), QLatin1String(c.vTroco));
        // The change does not make a cheque count as money: it keeps code 02 and is marked with
        // indPag 1.
        if (c.tPag.first() == QLatin1String("02")) {
            EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:pag/n:detPag/n:indPag"), QStringLiteral("1"));
        }
        if (c.tPag.contains(QStringLiteral("03"))) {
            // The card is the second entry, after the money. The group holds three fields, with no
            // CNPJ, and the authorisation comes from CONVENCEFAT.
            EXPECT_EQ(nfe.textosNomes("/n:NFe/n:infNFe/n:pag/n:detPag[2]/n:card/*"),
                      QStringList({"tpIntegra", "tBand", "cAut"}));
            EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:pag/n:detPag[2]/n:card/n:cAut"), QStringLiteral("AUT1"));
        }
        if (c.tPag.contains(QStringLiteral("99"))) {
            // The entry is selected by its code because its position differs between the cases. No
            // receivable is stored in this test, so the text is "Receber" without "a prazo".
            EXPECT_EQ(nfe.texto("/n:NFe/n:infNFe/n:pag/n:detPag[n:tPag='99']/n:xPag"), QStringLiteral("Receber"));
        }
    }
    // A return gets the no-payment entry whatever the sale paid.
    banco.executar("UPDATE CDOPERC SET TPOPERACAO = 'A', DEVVENDA = 'S'");
    ASSERT_EQ(gerar(), QString());
    NFeGerada devolucao(arquivo());
    EXPECT_EQ(devolucao.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:tPag"), QStringList({"90"}));
    EXPECT_EQ(devolucao.textos("/n:NFe/n:infNFe/n:pag/n:detPag/n:vPag"), QStringList({"0.00"}));
}

}  // namespace

}  // namespace teste_nfe_documentos_nfe_test
