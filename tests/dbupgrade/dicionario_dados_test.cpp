// Reading the data dictionary document: attributes, absent parts, first
// occurrence, and the failures of an unreadable document.
#include "dbupgrade/dicionario_dados.h"
#include "support/pasta_temporaria.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste_dbupgrade_dicionario_dados_test {

namespace {

// Wraps the table fragments in a whole document that starts with a byte order mark and uses CRLF
// line ends and tabs, so the reader is tested on that form too. The two-argument arg call fills
// both placeholders in one pass, so a percent sign or a "%1" inside tabelas stays as it is. There
// is no encoding attribute, which means UTF-8 in XML, hence toUtf8.
QByteArray documento(const QString& tabelas, const QString& versao = QStringLiteral("1.0"))
{
    const QString texto = QStringLiteral("\xFEFF<?xml version=\"1.0\"?>\r\n<DicionarioDeDados "
                                         "Version=\"%1\">\r\n"
                                         "\t<Tabelas>\r\n%2\t</Tabelas>\r\n</DicionarioDeDados>\r\n")
                              .arg(versao, tabelas);
    return texto.toUtf8();
}

// Three tables, read by position in the tests, so adding or reordering entries shifts the indexes
// and counts expected below. The first has an empty Indices, no UNQS and an unknown element; the
// second has two Indices elements; the third has nothing but an empty Campos.
const char* const kItemBaixar = R"XML(
<Tabela Descricao="Item a baixar" Nome="ITEMBAIXAR">
  <Campos>
    <Campo Dominio="VARCHAR6" Nome="CODPRODBASE" Obrigatorio="S" Valor_Defaut="" Descricao="Produto base"/>
    <Campo Dominio="VARCHAR6" Nome="CODPROD" Obrigatorio="S" Valor_Defaut=""/>
    <Campo Dominio="NUMERICO" Nome="PERCENTUAL" Obrigatorio="N" Valor_Defaut="0" Descricao="Percentual estoque (%)"/>
    <Campo Dominio="INTEIRO" Nome="ID" Obrigatorio="" Value_Defaut="0"/>
  </Campos>
  <PK><Campo Nome="CODPRODBASE"/><Campo Nome="CODPROD"/></PK>
  <FKS>
    <FK Nome="FK_PRODUTOBASE" Campos="CODPRODBASE" Tabela="PRODUTO" FKCampos="CODPROD"/>
    <FK Nome="FK_PRODUTO" Campos="CODPROD" Tabela="PRODUTO" FKCampos="CODPROD"/>
  </FKS>
  <Indices/>
  <Desconhecido Nome="X"/>
</Tabela>
<Tabela Nome="DAVS">
  <Campos><Campo Nome="CODEMPRESA" Dominio="CHAR2"/></Campos>
  <Indices><Indice Nome="IDX_DAV" Campos="CODEMPRESA, ID_DAV"/></Indices>
  <UNQS><UNQ Nome="UNQ1_DAVS" Campos="CODEMPRESA,ID_DAV"/></UNQS>
  <Indices><Indice Nome="SEGUNDO" Campos="X"/><Indice Nome="TERCEIRO" Campos="Y"/></Indices>
  <PK><Campo Nome="CODEMPRESA,ID_DAV"/></PK>
</Tabela>
<Tabela Nome="SOCAMPOS"><Campos/></Tabela>
)XML";

TEST(DicionarioDeDados, LeAtributosEListasNaOrdemDoDocumento)
{
    const auto raiz = CarregarDicionarioDeDados(documento(QString::fromUtf8(kItemBaixar)));
    EXPECT_EQ(raiz.Version(), "1.0");
    const auto tabelas = raiz.Tabelas();
    // A fatal assertion, because Tabela(0) to Tabela(2) below would raise EListError on a shorter
    // list and hide the real cause.
    ASSERT_EQ(tabelas.Count(), 3);

    const auto t = tabelas.Tabela(0);
    EXPECT_EQ(t.Nome(), "ITEMBAIXAR");
    EXPECT_EQ(t.Descricao(), "Item a baixar");
    ASSERT_EQ(t.Campos().Count(), 4);
    const auto c0 = t.Campos().Campo(0);
    EXPECT_EQ(c0.Dominio(), "VARCHAR6");
    EXPECT_EQ(c0.Obrigatorio(), "S");
    EXPECT_EQ(c0.Descricao(), "Produto base");
    EXPECT_EQ(t.Campos().Campo(1).Descricao(), "");  // absent attribute
    EXPECT_EQ(t.Campos().Campo(2).Valor_Defaut(), "0");
    EXPECT_EQ(t.Campos().Campo(2).Descricao(), "Percentual estoque (%)");
    // A default spelled "Value_Defaut" is not the default.
    EXPECT_EQ(t.Campos().Campo(3).Valor_Defaut(), "");
    // Obrigatorio is written here as an empty attribute and reads like an absent one, so the
    // accessor does not tell the two cases apart.
    EXPECT_EQ(t.Campos().Campo(3).Obrigatorio(), "");

    ASSERT_EQ(t.PK().Count(), 2);
    EXPECT_EQ(t.PK().Campo(0).Nome(), "CODPRODBASE");
    EXPECT_EQ(t.PK().Campo(1).Nome(), "CODPROD");
    ASSERT_EQ(t.FKS().Count(), 2);
    EXPECT_EQ(t.FKS().FK(0).Nome(), "FK_PRODUTOBASE");
    EXPECT_EQ(t.FKS().FK(0).Campos(), "CODPRODBASE");
    EXPECT_EQ(t.FKS().FK(0).Tabela(), "PRODUTO");
    EXPECT_EQ(t.FKS().FK(1).FKCampos(), "CODPROD");
    EXPECT_EQ(t.FKS().FK(1).RegraDelete(), "");
    EXPECT_EQ(t.Indices().Count(), 0);  // present and empty
    EXPECT_EQ(t.UNQS().Count(), 0);     // absent

    // Children in another order; a list written as one entry; blanks after
    // commas kept; the second Indices element never seen.
    const auto d = tabelas.Tabela(1);
    EXPECT_EQ(d.Descricao(), "");
    EXPECT_EQ(d.Campos().Campo(0).Valor_Defaut(), "");
    // Taking the first Indices gives 1 entry; merging both elements would give 3 and taking the
    // last would give 2.
    ASSERT_EQ(d.Indices().Count(), 1);
    EXPECT_EQ(d.Indices().Indice(0).Nome(), "IDX_DAV");
    EXPECT_EQ(d.Indices().Indice(0).Campos(), "CODEMPRESA, ID_DAV");
    ASSERT_EQ(d.UNQS().Count(), 1);
    EXPECT_EQ(d.UNQS().UNQ(0).Nome(), "UNQ1_DAVS");
    EXPECT_EQ(d.UNQS().UNQ(0).Campos(), "CODEMPRESA,ID_DAV");
    ASSERT_EQ(d.PK().Count(), 1);
    // The name is returned whole, comma included, and counts as one key entry. Code that needs the
    // two columns has to split it.
    EXPECT_EQ(d.PK().Campo(0).Nome(), "CODEMPRESA,ID_DAV");

    const auto s = tabelas.Tabela(2);
    EXPECT_EQ(s.Campos().Count(), 0);
    // An absent list element answers as an empty list, so Count can be called without first
    // checking that the element exists.
    EXPECT_EQ(s.PK().Count(), 0);
    EXPECT_EQ(s.FKS().Count(), 0);
    EXPECT_EQ(s.Indices().Count(), 0);
}

TEST(DicionarioDeDados, ItemForaDaListaEhErroDeLista)
{
    // The root is a temporary that dies at the end of this statement, so tabelas has to hold the
    // document by itself for the accesses below.
    const auto tabelas = CarregarDicionarioDeDados(documento(QString::fromUtf8(kItemBaixar))).Tabelas();
    // With three tables the valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(tabelas.Tabela(3), EListError);
    EXPECT_THROW(tabelas.Tabela(-1), EListError);
    EXPECT_THROW(tabelas.Tabela(2).Campos().Campo(0), EListError);
}

TEST(DicionarioDeDados, OutraVersaoELeituraDoArquivoComOsNosVivosAposARaiz)
{
    PastaProgramaTemporaria pasta;
    const QString caminho = pasta.arquivo(QStringLiteral("METADATA.XML"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The accented letters take two bytes each in UTF-8, so the comparisons below fail if the file
    // is decoded one byte per character.
    f.write(documento(QStringLiteral("<Tabela Nome=\"PARAÇÃO\" Descricao=\"Configuração\"/>"), QStringLiteral("7.3")));
    // Closing flushes the buffered bytes; the loader opens the file by its path and must find it
    // complete.
    f.close();

    // Declared outside the block so that it outlives raiz, which is destroyed at the inner closing
    // brace.
    TXMLTabelaType t;
    {
        const auto raiz = LoadDicionarioDeDados(caminho);
        EXPECT_EQ(raiz.Version(), "7.3");
        t = raiz.Tabelas().Tabela(0);
    }
    // The node keeps its document alive after the root is gone.
    EXPECT_EQ(t.Nome(), QStringLiteral("PARAÇÃO"));
    EXPECT_EQ(t.Descricao(), QStringLiteral("Configuração"));
    EXPECT_EQ(t.Campos().Count(), 0);
}

TEST(DicionarioDeDados, DocumentoAusenteOuMalFormadoLevantaErroComOMotivo)
{
    PastaProgramaTemporaria pasta;
    EXPECT_THROW(LoadDicionarioDeDados(pasta.arquivo(QStringLiteral("NAOEXISTE.XML"))), EDicionarioDeDados);
    try {
        // Tabelas is opened and never closed, which breaks XML well-formedness. FAIL returns from
        // the test and throws nothing, so the catch below receives nothing but the loader's own
        // error.
        CarregarDicionarioDeDados("<?xml "
                                  "version=\"1.0\"?>\r\n<DicionarioDeDados><"
                                  "Tabelas></DicionarioDeDados>");
        FAIL() << "documento mal formado aceito";
    } catch (const EDicionarioDeDados& e) {
        // Checks that some reason is given and leaves its wording free.
        EXPECT_FALSE(e.Message().isEmpty());
    }
    // Empty input is an error, while a well-formed document with another root is accepted and
    // answers Existe() with false.
    EXPECT_THROW(CarregarDicionarioDeDados(QByteArray()), EDicionarioDeDados);
    // Another root: no dictionary, read as empty.
    const auto raiz = CarregarDicionarioDeDados("<Outro><Tabelas><Tabela Nome=\"X\"/></Tabelas></Outro>");
    EXPECT_FALSE(raiz.Existe());
    EXPECT_EQ(raiz.Tabelas().Count(), 0);
}

}  // namespace

}  // namespace teste_dbupgrade_dicionario_dados_test
