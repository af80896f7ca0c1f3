// The customer's contacts on the register without its window, on a real
// database: the grid as loaded, the e-mail rules, the keys and double-click
// with their warnings and questions, the save that rewrites the contacts and
// the main e-mail contact.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "registers/customers/contatos_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_contatos_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Tecla = TContatosCliente::Tecla;
using Resultado = TContatosCliente::Resultado;

namespace {

// Contacts are put straight into the table or typed into the grid object, then read back from the
// other side. Row 0 of the grid holds the titles, so contacts begin at row 1, and one empty row
// follows them for the next contact.
class ContatosCliente : public TesteComConexao {
protected:
    // The values come as SQL in the order of the columns below, texts with their quotes and NULL
    // bare. The first three switches are texts and the last two are numbers.
    void contato(const QString& Valores)
    {
        banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, TELEFONE, EMAIL, "
                                      "DEPARTAMENTO, FAX, ENVIAREMAILNFE, ENVIAREMAILORCAMENTO, ENVIAREMAILPDV, "
                                      "ENVIAREMAILBOLETO, ENVIAREMAILOS) VALUES (")
                       + Valores + QStringLiteral(")"));
    }
    // The customer's rows as stored, by number: name, phone, e-mail, fax and
    // the five switches.
    QString linhas(const char* Codigo = "00000001")
    {
        // Joining with a null gives null and would lose the whole contact, so nullable parts are
        // replaced. A missing phone leaves two blanks in a row, and a null NF-e switch shows as
        // "-", which tells it apart from one stored empty. The inner query is ordered so that the
        // contacts are joined by number.
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ' | ') FROM (SELECT CONTATO || ' ' || COALESCE(TELEFONE, '') || ' ' "
                                  "|| COALESCE(EMAIL, '') || ' ' || COALESCE(FAX, '') || ' ' || "
                                  "COALESCE(ENVIAREMAILNFE, '-') || ENVIAREMAILORCAMENTO || ENVIAREMAILPDV || "
                                  "ENVIAREMAILBOLETO || ENVIAREMAILOS AS L FROM CLIENTECONTATOS WHERE CODCLIENTE = "
                                  "'%1' ORDER BY CODCLIENTECONTATOS)")
                       .arg(QLatin1String(Codigo)))
            .toString();
    }
    static QStringList linha(const TContatosCliente& c, int Linha)
    {
        QStringList r;
        // The grid has nine columns, or ten with electronic invoicing, so the width is asked of
        // the grid.
        for (int i = 0; i < c.ColCount(); ++i)
            r << c.Celula(Linha, i);
        return r;
    }
    // A grid with one named contact at the cursor.
    TContatosCliente comContato(const char* Email, bool UsaNFe = false)
    {
        TContatosCliente c(cn.get());
        // Set before the load, because it decides whether the grid has the NF-e column and so
        // where the other switches stand.
        c.SetUsaNFe(UsaNFe);
        c.SetOpcao(QStringLiteral("A"));
        // The customer has no contacts stored at this point, so the load leaves row 1 empty for
        // the name and e-mail written next.
        c.PMostraDadosContatos(QStringLiteral("00000001"));
        c.SetCelula(1, TContatosCliente::ColNome, QStringLiteral("ANA"));
        c.SetCelula(1, TContatosCliente::ColEmail, QLatin1String(Email));
        return c;
    }
};

}  // namespace

TEST(EmailContato, Regras)
{
    const struct {
        const char* email;
        bool aceito;
    } casos[] = {
        {"ana@exemplo.com", true},     {"  ana.souza@exemplo.com.br ", true}, {"a-b_c@ex-emplo.com", true},
        {"", false},                   {"ana.exemplo.com", false},            {"ana@exemplocom", false},
        {"@exemplo.com", false},       {"ana@", false},                        {".ana@exemplo.com", false},
        {"ana@exemplo.com.", false},   {"ana @exemplo.com", false},            {"ana@.exemplo.com", false},
        {"ana..b@exemplo.com", false}, {"ana@exemplo..com", false},            {"joão@exemplo.com", false},
        {"josé@exemplo.com", false},   {"ana@a@exemplo.com", false},          {"_ana@exemplo.com", false},
        {"-ana@exemplo.com", false},   {"ana;b@exemplo.com", false},          {"ana'b@exemplo.com", false},
        {"ana+b@exemplo.com", false},  {"ana@ex.c", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TContatosCliente::FValidaEmailContato(QString::fromUtf8(c.email)), c.aceito) << c.email;
}

TEST_F(ContatosCliente, LoadShowsTitlesContactsAndOneEmptyRow)
{
    TContatosCliente sem(cn.get());
    sem.PMostraDadosContatos(QStringLiteral("00000001"));
    // The titles and the empty row make two, even with no contact stored.
    EXPECT_EQ(sem.RowCount(), 2);
    EXPECT_THAT(sem.Titulos(), ElementsAre("Nome Contato", "Telefone", "E-mail", "Departamento", "Fax",
                                           "Enviar Orçamento", "Enviar PDV", "Enviar Boleto", "Enviar O.S."));
    // This builds nine empty texts, one per column without the NF-e switch; it is not a list
    // holding the number nine.
    EXPECT_EQ(linha(sem, 1), QStringList(9));
    // Showing the grid lengthens the title of this column, which the load had left as "Enviar
    // PDV".
    sem.ContatosShow();
    EXPECT_EQ(sem.Celula(0, 6), "Enviar PDV/Pré-Venda");

    // Phones are stored as bare digits and shown with their mask: 1133334444 becomes
    // (11)3333-4444, and 33335555, without an area code, becomes 3333-5555.
    contato(QStringLiteral("'00000001', 'ANA', '1133334444', 'ana@exemplo.com', 'VENDAS', '33335555', 'S', 'N', "
                           "'S', 1, 0"));
    // A row of a database whose text switches were integers.
    contato(QStringLiteral("'00000001', 'BIA', NULL, 'bia@exemplo.com', NULL, NULL, '1', '0', '1', 0, 1"));
    TContatosCliente com(cn.get());
    // The NF-e switch enters at column 5 and pushes the other four one column to the right.
    com.SetUsaNFe(true);
    com.PMostraDadosContatos(QStringLiteral("00000001"));
    ASSERT_EQ(com.RowCount(), 4);
    EXPECT_EQ(com.Titulos().value(5), "Enviar Nfe");
    // "S" and 1 show as an asterisk, "N" and 0 as an empty cell.
    EXPECT_THAT(linha(com, 1), ElementsAre("ANA", "(11)3333-4444", "ana@exemplo.com", "VENDAS", "3333-5555", "*", "",
                                           "*", "*", ""));
    // The texts "1" and "0" are read as on and off too, so this row shows its switches like ANA's.
    // Null phone, department and fax become empty cells.
    EXPECT_THAT(linha(com, 2), ElementsAre("BIA", "", "bia@exemplo.com", "", "", "*", "", "*", "", "*"));
    EXPECT_EQ(linha(com, 3), QStringList(10));
    // This follows the reading order, so the second contact's address replaces the first one's.
    EXPECT_EQ(com.EmailUltimoContatoLido(), "bia@exemplo.com");
}

TEST_F(ContatosCliente, SaveRewritesNamedRowsWithDigitsAndSwitches)
{
    // This contact is loaded into row 1 and overwritten there by ANA, so its old name and address
    // must be gone after the save.
    contato(QStringLiteral("'00000001', 'VELHO', NULL, 'velho@exemplo.com', NULL, NULL, 'S', 'S', 'S', 1, 1"));
    contato(QStringLiteral("'00000002', 'OUTRO', NULL, 'outro@exemplo.com', NULL, NULL, 'S', 'S', 'S', 1, 1"));
    // The second round loads what the first one stored, so a contact saved without electronic
    // invoicing is also read and saved again with it.
    for (const bool usaNFe : {false, true}) {
        SCOPED_TRACE(usaNFe);
        TContatosCliente c(cn.get());
        c.SetUsaNFe(usaNFe);
        c.PMostraDadosContatos(QStringLiteral("00000001"));
        c.SetCelula(1, TContatosCliente::ColNome, QStringLiteral("ANA"));
        c.SetCelula(1, TContatosCliente::ColTelefone, QStringLiteral("(11)3333-4444"));
        c.SetCelula(1, TContatosCliente::ColEmail, QStringLiteral("ana@exemplo.com"));
        c.SetCelula(1, TContatosCliente::ColFax, QStringLiteral("3333-5555"));
        // Covers the four switches of the first round and the five of the second.
        for (int col = TContatosCliente::ColPrimeiraFlag; col < c.ColCount(); ++col)
            c.SetCelula(1, col, QStringLiteral("*"));
        c.SetCelula(2, TContatosCliente::ColEmail, QStringLiteral("semnome@exemplo.com"));
        // The masks are stripped on the way to the table. In the first round the NF-e column does
        // not exist in the grid, and its switch is stored as an empty text and not as null: the
        // result reads "SS11", without the "-" that a null would show.
        c.PGravaContatos(QStringLiteral("00000001"));
        // Without electronic invoicing the NF-e switch is stored empty; the row
        // without a name is dropped.
        EXPECT_EQ(linhas(), usaNFe ? "ANA 1133334444 ana@exemplo.com 33335555 SSS11"
                                   : "ANA 1133334444 ana@exemplo.com 33335555 SS11");
    }
    // The rewrite is confined to the customer given, so the other customer's contact keeps its
    // row.
    EXPECT_EQ(linhas("00000002"), "OUTRO  outro@exemplo.com  SSS11");
}

TEST_F(ContatosCliente, FlagNeedsNameAndValidEmailAndOffNeedsNoCheck)
{
    DialogosRoteirizados dialogos;
    TContatosCliente c = comContato("");
    // Without electronic invoicing this is column 5, the number used directly further down.
    c.SetCursor(1, c.ColunaDaFlag(TContatosCliente::Flag::Orcamento));
    // The call returns true although the switch stays off: the grid did change, since the cursor
    // moved to the e-mail that needs correcting.
    EXPECT_TRUE(c.GridContatosDblClick());
    EXPECT_EQ(c.Celula(1, 5), "");
    EXPECT_EQ(c.ColunaAtual(), TContatosCliente::ColEmail);
    EXPECT_THAT(dialogos.textos(), ElementsAre("E-mail inválido."));

    dialogos.limpar();
    // Name and e-mail are now both empty and only the name is complained about, so the name is
    // checked first.
    c.SetCelula(1, TContatosCliente::ColNome, QString());
    c.SetCursor(1, 5);
    c.GridContatosDblClick();
    EXPECT_EQ(c.ColunaAtual(), TContatosCliente::ColNome);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O nome do contato não pode ficar em branco."));

    dialogos.limpar();
    c.SetCelula(1, TContatosCliente::ColNome, QStringLiteral("ANA"));
    c.SetCelula(1, TContatosCliente::ColEmail, QStringLiteral("ana@exemplo.com"));
    c.SetCursor(1, 5);
    c.GridContatosDblClick();
    EXPECT_EQ(c.Celula(1, 5), "*");
    // Switched off with a bad e-mail: no check.
    c.SetCelula(1, TContatosCliente::ColEmail, QStringLiteral("ruim"));
    // The cursor is still on the switch turned on above, so this double-click turns it off.
    c.GridContatosDblClick();
    EXPECT_EQ(c.Celula(1, 5), "");
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Consulting: no switch; flags are never typed.
    c.SetOpcao(QStringLiteral("C"));
    // In consultation the double-click reports false and the contact stays as it is.
    EXPECT_FALSE(c.GridContatosDblClick());
    EXPECT_FALSE(c.GridContatosGetEditText(5));
    EXPECT_FALSE(c.GridContatosGetEditText(8));
    EXPECT_TRUE(c.GridContatosGetEditText(TContatosCliente::ColEmail));
    EXPECT_EQ(c.LimiteEditor(TContatosCliente::ColNome), 50);
}

// Space on each switch of the row, then a double-click on the slip alone, with and without
// electronic invoicing.
TEST_F(ContatosCliente, SpaceTogglesTheSlipOnlyWithElectronicInvoicing)
{
    for (const bool usaNFe : {false, true}) {
        SCOPED_TRACE(usaNFe);
        TContatosCliente c = comContato("ana@exemplo.com", usaNFe);
        for (int col = TContatosCliente::ColPrimeiraFlag; col < c.ColCount(); ++col) {
            c.SetCursor(1, col);
            // The answer is the same for every switch, even for the slip that space leaves alone,
            // so the cells have to be read to see what happened.
            EXPECT_EQ(c.GridContatosKeyDown(Tecla::Espaco, QStringLiteral("3")), Resultado::Atualizar);
        }
        const int boleto = c.ColunaDaFlag(TContatosCliente::Flag::Boleto);
        EXPECT_EQ(c.Celula(1, boleto), usaNFe ? "*" : "");
        EXPECT_EQ(c.Celula(1, c.ColunaDaFlag(TContatosCliente::Flag::Os)), "*");
        c.SetCursor(1, boleto);
        // The double-click has no such condition and simply reverses the slip: with electronic
        // invoicing it was on and goes off, without it the switch was off and goes on.
        c.GridContatosDblClick();
        EXPECT_EQ(c.Celula(1, boleto), usaNFe ? "" : "*");
    }
}

TEST_F(ContatosCliente, EnterChecksAndWalksTheRow)
{
    DialogosRoteirizados dialogos;
    // The doubled @ makes the address invalid while the name is filled, so the e-mail is the only
    // thing Enter can object to.
    TContatosCliente c = comContato("ana@@exemplo.com");
    c.SetCursor(1, TContatosCliente::ColEmail);
    // Besides warning, Enter empties the bad address and keeps the cursor on it, so the row cannot
    // be walked past with an invalid e-mail.
    EXPECT_EQ(c.GridContatosKeyDown(Tecla::Enter, QStringLiteral("3")), Resultado::Nada);
    EXPECT_EQ(c.Celula(1, TContatosCliente::ColEmail), "");
    EXPECT_EQ(c.ColunaAtual(), TContatosCliente::ColEmail);
    c.SetCelula(1, TContatosCliente::ColEmail, QStringLiteral("ana@exemplo.com"));
    // With a valid address the cursor moves one column on, to the department.
    EXPECT_EQ(c.GridContatosKeyDown(Tecla::Enter, QStringLiteral("3")), Resultado::Atualizar);
    EXPECT_EQ(c.ColunaAtual(), TContatosCliente::ColDepartamento);
    // From the last column: a new row after the named last row.
    c.SetCursor(1, c.ColCount() - 1);
    // Row 1 is the last row and has a name, so a row is added, from two to three, and the cursor
    // starts at its name.
    c.GridContatosKeyDown(Tecla::Enter, QStringLiteral("3"));
    EXPECT_EQ(c.RowCount(), 3);
    EXPECT_EQ(c.Linha(), 2);
    EXPECT_EQ(c.ColunaAtual(), TContatosCliente::ColNome);
    // The new row has no name yet, so Enter warns and stays, and no second empty row can pile up.
    EXPECT_EQ(c.GridContatosKeyDown(Tecla::Enter, QStringLiteral("3")), Resultado::Nada);
    EXPECT_EQ(c.ColunaAtual(), TContatosCliente::ColNome);
    EXPECT_THAT(dialogos.textos(), ElementsAre("E-mail inválido.", "O nome do contato não pode ficar em branco."));
}

TEST_F(ContatosCliente, DeleteByLevelAndTheLastRowEmptiedThenSaved)
{
    contato(QStringLiteral("'00000001', 'ANA', NULL, 'ana@exemplo.com', NULL, NULL, 'S', 'S', 'S', 1, 1"));
    DialogosRoteirizados dialogos;
    TContatosCliente c(cn.get());
    c.PMostraDadosContatos(QStringLiteral("00000001"));
    c.SetCursor(1, 0);
    // These levels may not delete: nothing changes and the question is not even asked.
    for (const char* nivel : {"1", "2"})
        EXPECT_EQ(c.GridContatosKeyDown(Tecla::Delete, QLatin1String(nivel)), Resultado::Nada);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The answers are used up in order by the three deletions below: no, yes, yes.
    dialogos.responder(false).responder(true).responder(true);
    c.GridContatosKeyDown(Tecla::Delete, QStringLiteral("3"));
    EXPECT_EQ(c.Celula(1, 0), "ANA");
    // With ANA gone, the titles and the empty row that followed the contact remain.
    c.GridContatosKeyDown(Tecla::Delete, QStringLiteral("3"));
    EXPECT_EQ(c.RowCount(), 2);
    EXPECT_EQ(c.Celula(1, 0), "");
    // The only row left is emptied, never removed.
    c.GridContatosKeyDown(Tecla::Delete, QStringLiteral("4"));
    EXPECT_EQ(c.RowCount(), 2);
    EXPECT_EQ(dialogos.textos(), QStringList(3, QStringLiteral("Deseja excluir este contato?")));
    // Deleting changes the grid only. The contact stays in the table until the save, which then
    // writes no row for this customer.
    EXPECT_EQ(linhas(), "ANA  ana@exemplo.com  SSS11");
    c.PGravaContatos(QStringLiteral("00000001"));
    EXPECT_EQ(linhas(), "");
}

TEST_F(ContatosCliente, EscAsksBeforeDroppingTheEdit)
{
    DialogosRoteirizados dialogos;
    TContatosCliente c = comContato("ana@exemplo.com");
    dialogos.responder(false).responder(true);
    // Answering no keeps the edit going, so the second Esc has to ask again. Only the yes reports
    // that the form should leave editing.
    EXPECT_EQ(c.GridContatosKeyDown(Tecla::Esc, QStringLiteral("3")), Resultado::Nada);
    EXPECT_EQ(c.GridContatosKeyDown(Tecla::Esc, QStringLiteral("3")), Resultado::VoltaStatus);
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[0].texto, "Deseja realmente abortar esta operação?");
    EXPECT_EQ(dialogos.mensagens()[0].titulo, "Confirmação");
    // ANA was typed into the grid and never saved, so giving up leaves the table empty.
    EXPECT_EQ(linhas(), "");
}

TEST_F(ContatosCliente, MainEmailRowShowsInTheGridAndIsUpdatedNotAdded)
{
    TContatosCliente c(cn.get());
    c.SetUsaNFe(true);
    // With no such row yet, one is created under a fixed name with all five switches on. The code
    // is completed to 00000001 and the blanks around the address are removed.
    c.PGravaEmailPrincipal(QStringLiteral("1"), QStringLiteral(" ana@exemplo.com "));
    EXPECT_EQ(linhas(), "Email Principal  ana@exemplo.com  SSS11");
    c.PMostraDadosContatos(QStringLiteral("00000001"));
    EXPECT_THAT(linha(c, 1), ElementsAre("Email Principal", "", "ana@exemplo.com", "", "", "*", "*", "*", "*", "*"));
    // Row 2 is the empty row after the main contact, so BIA is added and does not replace it.
    c.SetCelula(2, TContatosCliente::ColNome, QStringLiteral("BIA"));
    c.SetCelula(2, TContatosCliente::ColEmail, QStringLiteral("bia@exemplo.com"));
    // The save rewrites the main row with the others; the main e-mail written
    // after it updates that row.
    c.PGravaContatos(QStringLiteral("00000001"));
    // The order matters: the contact save writes the main row with the address held in the grid,
    // and this call then puts the new address in it. Done the other way round, the grid's old
    // address would win.
    c.PGravaEmailPrincipal(QStringLiteral("00000001"), QStringLiteral("novo@exemplo.com"));
    // Still one main row. BIA's switches were never touched, and empty cells are stored as "N" and
    // 0; with electronic invoicing on, that includes the NF-e switch.
    EXPECT_EQ(linhas(), "Email Principal  novo@exemplo.com  SSS11 | BIA  bia@exemplo.com  NNN00");
}

TEST_F(ContatosCliente, MainEmailFailureFailsTheSave)
{
    TContatosCliente c(cn.get());
    try {
        // An address of 61 characters makes the write fail, which must surface as an exception and
        // not pass unnoticed.
        c.PGravaEmailPrincipal(QStringLiteral("00000001"), QString(61, u'a'));
        FAIL() << "no error";
    } catch (const Exception& e) {
        // Only the opening of the message, up to its line break, is compared, so the test does not
        // depend on the wording that follows.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro durante a gravação do email principal.\r")))
            << e.Message().toStdString();
    }
}

}  // namespace teste_registers_customers_contatos_cliente_test
