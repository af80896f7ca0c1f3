// The customer register's search list and browsing without the window, on a
// real database: every filter kind (a quote searched as typed, telephone
// digits however the number was stored), the configured columns, the pages,
// and the previous and next customer in name and code order.
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "registers/customers/pesquisa_clientes.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_pesquisa_clientes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test fills CLIENTE through banco and runs TPesquisaClientes on cn, both taken from the base
// fixture. Searches go through BtPesqClick, which prepares the columns, then BtLocalizarClick,
// which fills the QConsClie dataset that codigos reads back. The next and previous buttons work
// from the code and name passed to them, so that test never opens the list. What the user would be
// told is read from DialogosRoteirizados.
class PesquisaClientes : public TesteComConexao {
protected:
    // Arguments left out are inserted as empty strings, not NULL, so a customer without a
    // telephone still takes part in the telephone filter with an empty value.
    void cliente(const char* Codigo, const char* Nome, const char* Fantasia = "", const char* Email = "",
                 const char* CgcCpf = "", const char* Fone = "", const char* Prefixo = "", const char* Celular = "")
    {
        // The values are pasted between quotes in the statement, so each quote is doubled: D'AVILA
        // goes in as D''AVILA. Without this the literal would end after the D.
        const auto t = [](const char* v) { return QString::fromUtf8(v).replace(u'\'', QStringLiteral("''")); };
        // One arg call with all eight values replaces the markers in a single pass, so a percent
        // sign and digit inside a value would not be taken for a marker.
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, EMAIL, CGCCPF, FONE, "
                                      "PREFIXCELULAR, CELULAR) VALUES ('%1', '%2', '%3', '%4', '%5', '%6', '%7', '%8')")
                           .arg(t(Codigo), t(Nome), t(Fantasia), t(Email), t(CgcCpf), t(Fone), t(Prefixo), t(Celular)));
    }
    // The codes the list holds, in its order.
    QStringList codigos(TPesquisaClientes& p)
    {
        QStringList r;
        auto& ds = p.QConsClie();
        // A closed dataset counts as an empty list, so a search that left nothing open can be
        // compared with an empty expectation.
        if (!ds.Active())
            return r;
        // The walk leaves the cursor at the end, so a caller that needs a given row afterwards
        // must position it again.
        for (ds.First(); !ds.Eof(); ds.Next())
            r << ds.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
        return r;
    }
    // A new search object for each call keeps the filter and rows of one case out of the next. The
    // result of BtLocalizarClick is left aside here; callers judge by the codes and the dialogs.
    QStringList pesquisa(int Tipo, const QString& Texto)
    {
        TPesquisaClientes p(cn.get());
        p.BtPesqClick();
        p.BtLocalizarClick(Tipo, Texto);
        return codigos(p);
    }
    // The rows are chosen to tell the filters apart: ANA begins two names and sits inside MARIANA,
    // two documents begin with 123, and the telephones are stored masked, unmasked, empty, or as a
    // separate prefix and mobile.
    void cadastroBasico()
    {
        cliente("00000001", "ANA PAULA", "LOJA DA ANA", "ana@exemplo.com.br", "12345678901", "(11) 3333-4444");
        cliente("00000002", "MARIANA SOUZA", "MERCADO SOL", "mari@exemplo.com.br", "98765432100", "", "(21)",
                "99876-5432");
        cliente("00000003", "JOSE D'AVILA", "D'AVILA MOVEIS", "jose@exemplo.com.br", "11222333000181", "1155556666");
        cliente("00000004", "ANAIR LIMA", "ANAIR", "", "12399988877", "");
    }
};

TEST_F(PesquisaClientes, CadaTipoDeFiltroAchaOsClientesPelaSuaColuna)
{
    cadastroBasico();
    struct Caso {
        int tipo;
        const char* texto;
        QStringList esperado;
    };
    // Expected codes are in name order, not code order, hence 00000004 (ANAIR LIMA) before
    // 00000002 (MARIANA SOUZA). For 2199876, the stored (21) and 99876-5432 join into 21998765432,
    // which contains the typed digits.
    const Caso casos[] = {
        {0, "ana", {"00000001", "00000004"}},                          // upper-cased, names beginning with it
        {1, "ana", {"00000001", "00000004", "00000002"}},              // also inside, in name order
        {2, "ana@exemplo.com.br", {"00000001"}},                       // the whole address
        {2, "ana@exemplo", {}},                                         // a part finds nothing
        {3, "mercado", {"00000002"}},                                   // trade name
        {4, "123", {"00000001", "00000004"}},                           // taxpayer number beginning
        {5, "3333-4444", {"00000001"}},                                 // as stored
        {5, "33334444", {"00000001"}},                                  // digits, mask removed
        {5, "2199876", {"00000002"}},                                   // prefix joined to the mobile
        {5, "55556666", {"00000003"}},                                  // unmasked number
        {5, " 5555 ", {"00000003"}},                                    // trimmed text
        {1, "d'avila", {"00000003"}},                                   // a quote, as typed
        {3, "D'AV", {"00000003"}},
        {0, "", {"00000001", "00000004", "00000003", "00000002"}},   // every customer in name order
    };
    for (const auto& c : casos) {
        // Built again for each case, so the notice from a search that finds nothing is not counted
        // in the following case, which expects no dialog.
        DialogosRoteirizados dialogos;
        EXPECT_EQ(pesquisa(c.tipo, QString::fromUtf8(c.texto)), c.esperado) << c.tipo << " " << c.texto;
        if (c.esperado.isEmpty())
            EXPECT_THAT(dialogos.textos(), ElementsAre("Não existem clientes cadastrados com esses dados."));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.tipo << " " << c.texto;
    }
}

TEST_F(PesquisaClientes, OEmailEmMinusculasEOsOutrosTiposEmMaiusculas)
{
    // Type 2 is the e-mail filter, the one type for which the call answers true. It is called on
    // the class, so no search object or query is involved.
    EXPECT_TRUE(TPesquisaClientes::cbTipoFiltroChange(2));
    for (int tipo : {0, 1, 3, 4, 5})
        EXPECT_FALSE(TPesquisaClientes::cbTipoFiltroChange(tipo));
}

TEST_F(PesquisaClientes, AListaLePaginasEOsColunasConfiguradas)
{
    // All 250 customers share one name, so page limits fall between equal names and the code has
    // to settle the order. The number is padded to eight digits: 7 becomes 00000007.
    for (int i = 0; i < 250; ++i)
        cliente(qPrintable(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))), "MESMO NOME");
    // The field list ends each name with #. It must be stored before BtPesqClick, which reads it;
    // asking for CIDADE is what brings CIDADES into the base query checked below.
    banco.executar("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('CLIENTE', 'NOME#FONE#CIDADE#')");
    DialogosRoteirizados dialogos;
    TPesquisaClientes p(cn.get());
    p.BtPesqClick();
    EXPECT_TRUE(p.SqlBasePesquisa().contains(QStringLiteral("CIDADES")));
    ASSERT_TRUE(p.BtLocalizarClick(0, QStringLiteral("mesmo")));
    // The search loads the first page alone. The equality also requires the page size to be no
    // greater than the 250 rows inserted.
    EXPECT_EQ(p.QConsClie().RecordCount(), TPesquisaClientes::kTamanhoPagina);
    EXPECT_NE(p.QConsClie().FindField(QStringLiteral("CIDADE")), nullptr);
    EXPECT_EQ(p.QConsClie().FindField(QStringLiteral("ENDERECO")), nullptr);
    EXPECT_EQ(p.TextoStatusLista(),
              QStringLiteral("Pressione <Enter> ou clique duas vezes para consultar os dados.     <ESC> Volta"));
    // Each call adds a page to the same dataset and answers false when nothing is left, so codigos
    // afterwards sees the pages as one list.
    while (p.CarregarMais()) {
    }
    QStringList lidos = codigos(p);
    ASSERT_EQ(lidos.size(), 250);
    EXPECT_EQ(lidos.first(), QStringLiteral("00000000"));
    EXPECT_EQ(lidos.last(), QStringLiteral("00000249"));
    // removeDuplicates returns how many entries it dropped. Zero, together with the size of 250,
    // shows that no customer was repeated or lost where one page meets the next.
    EXPECT_EQ(lidos.removeDuplicates(), 0);
    // Record numbers start at 1, so record 3 is code 00000002, the list having begun at 00000000.
    // Voltacons returns that code and closes the list, which is why a second call comes back
    // empty.
    p.QConsClie().SetRecNo(3);
    EXPECT_EQ(p.Voltacons(), QStringLiteral("00000002"));
    EXPECT_FALSE(p.QConsClie().Active());
    EXPECT_TRUE(p.Voltacons().isEmpty());
}

TEST_F(PesquisaClientes, SemAsColunasConfiguradasAListaTemTodasAsDoCliente)
{
    cadastroBasico();
    TPesquisaClientes p(cn.get());
    p.BtPesqClick();
    ASSERT_TRUE(p.BtLocalizarClick(5, QStringLiteral("3333")));
    // The test stores no column configuration, and a column that cadastroBasico never fills is
    // still present.
    EXPECT_NE(p.QConsClie().FindField(QStringLiteral("PRAZOPGTOLIBERADO")), nullptr);
    EXPECT_EQ(p.ColunasGrid().first().Campo, QStringLiteral("CODCLIENTE"));
}

TEST_F(PesquisaClientes, UmErroNaPesquisaMostraAMensagemDeErro)
{
    cadastroBasico();
    DialogosRoteirizados dialogos;
    TPesquisaClientes p(cn.get());
    p.BtPesqClick();
    // An address longer than the column cannot be compared with it.
    EXPECT_FALSE(p.BtLocalizarClick(2, QString(150, u'a')));
    // The failure gives its own message instead of the one for no matching customers, and no
    // exception reaches the caller.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Erro na pesquisa de clientes."));
    EXPECT_FALSE(p.QConsClie().Active());
}

TEST_F(PesquisaClientes, UmaConfiguracaoIlegivelAvisaEFicaComAsColunasDoCadastro)
{
    cadastroBasico();
    // The table has to go before BtPesqClick, since that is where the configuration is read and
    // the failure is reported.
    banco.executar("DROP TABLE CONFPESQUISA");
    DialogosRoteirizados dialogos;
    TPesquisaClientes p(cn.get());
    p.BtPesqClick();
    // An assertion, because the lines below call first() on this list, which must not be empty.
    // The text between the fixed beginning and end is left unchecked.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        QStringLiteral("Ocorreu um erro durante a abertura da configuração de pesquisa:\r")));
    EXPECT_TRUE(dialogos.textos().first().endsWith(QStringLiteral("\rEntre em contato com o suporte!")));
    EXPECT_TRUE(p.BtLocalizarClick(0, QStringLiteral("ANA")));
    // The failed read does not block searching: the grid falls back to its twelve default columns.
    EXPECT_EQ(p.ColunasGrid().size(), 12);
}

TEST_F(PesquisaClientes, ProximoEAnteriorPeloNomePeloCodigoSemOsCodigosF)
{
    // Inserted out of order so that storage order passes for neither sequence. By name the codes
    // run 10, 11, 12, 5, 2, 7, 3, 1; by code 1, 2, 3, 5, 7, 10, 11, 12.
    cliente("00000005", "BRUNO");
    cliente("00000002", "CARLA");
    cliente("00000007", "CARLA");
    cliente("F0000001", "CARLA");
    cliente("00000003", "DANIEL");
    cliente("F0000002", "EDUARDO");
    cliente("00000001", "FABIO");
    cliente("00000010", "ANA MARIA");
    cliente("00000011", "ANA PAULA");
    cliente("00000012", "ANA PAULA B");
    DialogosRoteirizados dialogos;
    TPesquisaClientes p(cn.get());
    struct Caso {
        const char* opcao;
        bool veioDaPesquisa;
        bool proximo;
        const char* codigo;
        const char* nome;
        const char* esperado;
    };
    // Code order applies to option C reached without the list; P and A follow the name even then.
    // From 00000002 CARLA, P gives 00000007, where code order would give 00000003. The starting
    // code need not be stored: 00000100 still finds 00000012 before it.
    const Caso casos[] = {
        // name order: equal names by code, before any later name
        {"C", true, true, "00000005", "BRUNO", "00000002"},
        {"C", true, true, "00000002", "CARLA", "00000007"},
        {"C", true, true, "00000007", "CARLA", "00000003"},  // F0000001 skipped
        {"C", true, true, "00000003", "DANIEL", "00000001"}, // F0000002 skipped
        {"C", true, false, "00000003", "DANIEL", "00000007"},
        {"C", true, false, "00000007", "CARLA", "00000002"},
        {"C", true, false, "00000002", "CARLA", "00000005"},
        {"P", false, true, "00000002", "CARLA ", "00000007"}, // trailing blanks of the shown name
        {"A", false, false, "00000001", "FABIO", "00000003"},
        {"C", true, false, "00000011", "ANA PAULA", "00000010"},  // a name sharing the first letters
        {"C", true, false, "00000012", "ANA PAULA B", "00000011"},
        {"C", true, false, "00000005", "BRUNO", "00000012"},
        {"C", true, true, "00000012", "ANA PAULA B", "00000005"},
        // code order in a consultation reached without the list
        {"C", false, true, "00000003", "DANIEL", "00000005"},
        {"C", false, false, "00000003", "DANIEL", "00000002"},
        {"C", false, true, "00000005", "BRUNO", "00000007"},
        {"C", false, false, "00000100", "", "00000012"},  // across the codes' first digits
        {"C", false, true, "00000007", "CARLA", "00000010"},
    };
    for (const auto& c : casos) {
        const QString o = QLatin1String(c.opcao), cod = QLatin1String(c.codigo), nome = QLatin1String(c.nome);
        EXPECT_EQ(c.proximo ? p.BtProximoClick(o, c.veioDaPesquisa, cod, nome)
                            : p.BtAnteriorClick(o, c.veioDaPesquisa, cod, nome),
                  QLatin1String(c.esperado))
            << c.opcao << c.veioDaPesquisa << c.proximo << " " << c.codigo;
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // At either end the result is empty and one message is shown. After 00000012 there is nothing
    // in code order, although the F codes would sort after it as text, because they are skipped
    // here too.
    EXPECT_TRUE(p.BtProximoClick("C", true, "00000001", "FABIO").isEmpty());
    EXPECT_TRUE(p.BtAnteriorClick("C", true, "00000010", "ANA MARIA").isEmpty());
    EXPECT_TRUE(p.BtProximoClick("C", false, "00000012", "ANA PAULA B").isEmpty());
    EXPECT_TRUE(p.BtAnteriorClick("C", false, "00000001", "FABIO").isEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Próximo cliente não encontrado.", "Cliente anterior não encontrado.",
                            "Próximo cliente não encontrado.", "Cliente anterior não encontrado."));
}

}  // namespace

}  // namespace teste_registers_customers_pesquisa_clientes_test
