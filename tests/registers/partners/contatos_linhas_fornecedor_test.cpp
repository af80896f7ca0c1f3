// The supplier's contacts grid, product lines and tax lists without the
// window, on a real database: the grid as loaded and edited by its keys,
// the duplicate names, the rewrite inside the save's transaction, the
// lines with their codes and the regime lists.
#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "registers/partners/contatos_linhas_fornecedor.h"
#include "registers/partners/contatos_linhas_fornecedor_teste.h"
#include "registers/partners/estado_cad_forne.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_contatos_linhas_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Tecla = TContatosLinhasFornecedor::Tecla;
using C = TContatosLinhasFornecedor;

namespace {

// Drives the engine on a real connection with fake screens. The same paginas object is passed
// twice because it plays both the contacts page and the lines page. The user level goes in as a
// function, so a test can change nivel after the engine is built.
class ContatosLinhasFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Alteration is the default mode; the tests of consultation and inclusion change it, and
        // the engine sees that through the shared estado.
        estado.Opcao = "A";
        topico = std::make_unique<TContatosLinhasFornecedor>(cn.get(), estado, cadastro, paginas, paginas,
                                                             [this] { return nivel; });
    }
    // The supplier's contacts as stored, by name: "name|phone|e-mail|department|fax".
    QString contatosGravados(const char* Fornec = "000001")
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(L, ' ; ') FROM (SELECT CONTATO || '|' || COALESCE(TELEFONE, '') || '|' "
                                  "|| COALESCE(EMAIL, '') || '|' || COALESCE(DEPARTAMENTO, '') || '|' || "
                                  "COALESCE(FAX, '') AS L FROM FORNECCONTATOS WHERE CODFORNEC = '%1' ORDER BY "
                                  "CONTATO)")
                       .arg(QLatin1String(Fornec)))
            .toString();
    }
    // The codes sort as numbers, so 7 comes before 1200.
    QString linhasGravadas(const char* Fornec = "000001")
    {
        return banco
            .valor(QStringLiteral("SELECT LIST(CODLINHA, ',') FROM (SELECT CODLINHA FROM LINHASFORNEC WHERE "
                                  "CODFORNEC = '%1' ORDER BY CODLINHA)")
                       .arg(QLatin1String(Fornec)))
            .toString();
    }
    // Starts at 1 because row 0 holds the titles. The empty row at the end is included, as "".
    QStringList nomes() const
    {
        QStringList r;
        for (int l = 1; l < topico->RowCount(); ++l)
            r << topico->Celula(l, C::ColNome);
        return r;
    }
    // Types a text in a cell and presses Enter there.
    void digitaEnter(int Linha, int Coluna, const QString& Texto)
    {
        // The cursor goes first, because GridContatosKeyDown receives only the key and works on
        // the current cell.
        topico->SetCursor(Linha, Coluna);
        topico->SetCelula(Linha, Coluna, Texto);
        topico->GridContatosKeyDown(Tecla::Enter);
    }

    TEstadoCadForne estado;
    VisaoCadForneFalsaTopicos cadastro;
    VisaoContatosLinhasFalsa paginas;
    QString nivel = "3";
    std::unique_ptr<TContatosLinhasFornecedor> topico;
};

TEST_F(ContatosLinhasFornecedor, ASupplierWithoutContactsShowsTheTitlesAndOneEmptyRow)
{
    // Nothing is stored for this supplier. The view gets the titles apart from the rows, so the
    // one row of five empty cells is the row left for typing.
    topico->PCarregaContatos("000001");
    EXPECT_THAT(paginas.titulos, ElementsAre("Nome Contato", "Telefone", "e-mail", "Departamento", "Fax"));
    EXPECT_THAT(paginas.linhas, ElementsAre(QStringList(5)));
    // Showing the tab rewrites the third title, from "e-mail" to "E-mail".
    topico->tbsContatosShow();
    EXPECT_EQ(paginas.titulos.value(2), "E-mail");
}

TEST_F(ContatosLinhasFornecedor, ContactsAreShownCutAndFormattedAndStoredAsDigits)
{
    banco.executar("INSERT INTO FORNECCONTATOS (CODFORNEC, CONTATO, TELEFONE, EMAIL, DEPARTAMENTO, FAX) VALUES "
                   "('000001', 'ANA MARIA DE SOUZA E SILVA PEREIRA LIMA', '1133334444', 'ana@x.com', 'COMPRAS', "
                   "'33334444')");
    topico->PCarregaContatos("000001");
    // Three rows: the titles, the stored contact and the empty one for typing.
    ASSERT_EQ(topico->RowCount(), 3);
    // The name is cut to thirty characters, the same limit the editor has.
    EXPECT_EQ(topico->Celula(1, C::ColNome), "ANA MARIA DE SOUZA E SILVA PER");
    // The format follows the number of digits: ten give "(11)3333-4444", eight give "3333-4444"
    // and eleven, further down, "(11)98765-4321".
    EXPECT_EQ(topico->Celula(1, C::ColTelefone), "(11)3333-4444");
    EXPECT_EQ(topico->Celula(1, C::ColFax), "3333-4444");
    EXPECT_EQ(topico->Celula(2, C::ColNome), "");

    topico->SetCelula(2, C::ColNome, "BETO");
    // Typed with other spacing than the grid's own; the save keeps the digits only, 11987654321.
    topico->SetCelula(2, C::ColTelefone, "(11) 9 8765-4321");
    cn->ExecutarEmTransacao([&] { topico->Gravar("000001"); });

    // The save writes the contacts back from the grid, so the name that was cut for display is now
    // stored cut as well.
    EXPECT_EQ(contatosGravados(), "ANA MARIA DE SOUZA E SILVA PER|1133334444|ana@x.com|COMPRAS|33334444 ; "
                                  "BETO|11987654321|||");
    topico->PCarregaContatos("000001");
    EXPECT_EQ(topico->Celula(2, C::ColTelefone), "(11)98765-4321");
}

TEST_F(ContatosLinhasFornecedor, EnterUppercasesNamesLowersEmailsAndRefusesABlankName)
{
    DialogosRoteirizados dialogos;
    topico->PCarregaContatos("000001");

    // Enter on another column of a row without a name brings the message and takes the cursor back
    // to the name.
    digitaEnter(1, C::ColTelefone, "");
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Informacao,
                                                           "O nome do contato não pode ficar em branco.",
                                                           "Informação")));
    EXPECT_EQ(topico->ColunaAtual(), C::ColNome);

    // Accented letters are raised too. On success Enter moves on one column, from the name to the
    // phone.
    digitaEnter(1, C::ColNome, "joão da silva");
    EXPECT_EQ(topico->Celula(1, C::ColNome), "JOÃO DA SILVA");
    EXPECT_EQ(topico->ColunaAtual(), C::ColTelefone);
    digitaEnter(1, C::ColEmail, "Joao@Fornecedor.COM.BR");
    EXPECT_EQ(topico->Celula(1, C::ColEmail), "joao@fornecedor.com.br");
    digitaEnter(1, C::ColDepartamento, "vendas");
    EXPECT_EQ(topico->Celula(1, C::ColDepartamento), "VENDAS");

    // From the last column a filled row gets a new one below.
    digitaEnter(1, C::ColFax, "");
    EXPECT_EQ(topico->RowCount(), 3);
    EXPECT_EQ(topico->Linha(), 2);
    EXPECT_EQ(topico->ColunaAtual(), C::ColNome);
    // Still the single message from the blank name: none of the later steps asked or warned.
    EXPECT_EQ(dialogos.mensagens().size(), 1);
}

TEST_F(ContatosLinhasFornecedor, DuplicateNamesAreRefusedOnLeavingTheGridAndAtSave)
{
    DialogosRoteirizados dialogos;
    topico->PCarregaContatos("000001");
    // (names in the rows, row under the cursor, refused)
    const struct {
        QStringList nomes;
        int cursor;
        bool recusado;
    } casos[] = {
        {{"ANA", "BETO", "ANA"}, 3, true},
        {{"ana", "BETO", "ANA "}, 1, true},
        {{"ana", "ana"}, 2, true},
        {{"ANA", "", "", "BETO"}, 2, false},
        {{"ANA", "ANAS"}, 1, false},
    };
    for (const auto& caso : casos) {
        dialogos.limpar();
        topico->PCarregaContatos("000001");
        for (int i = 0; i < caso.nomes.size(); ++i) {
            topico->SetCursor(topico->RowCount() - 1, 0);
            // Builds the rows under temporary names X0, X1 and so on, all different, so that no
            // duplicate is found on the way. Enter on Fax in the last filled row adds the next
            // one: three names end in five rows, with the titles and the empty row.
            topico->SetCelula(topico->RowCount() - 1, C::ColNome, QStringLiteral("X%1").arg(i));
            topico->SetCursor(topico->RowCount() - 1, C::ColFax);
            topico->GridContatosKeyDown(Tecla::Enter);
        }
        // The rows get their names as typed, without Enter.
        for (int i = 0; i < caso.nomes.size(); ++i)
            topico->SetCelula(i + 1, C::ColNome, caso.nomes[i]);
        // Placed on the e-mail, so that a refusal is seen to move the cursor to the name.
        topico->SetCursor(caso.cursor, C::ColEmail);
        const QStringList antes = nomes();
        // True means the grid may be left.
        EXPECT_EQ(topico->GridContatosExit(), !caso.recusado) << caso.nomes.join(',').toStdString();
        if (caso.recusado) {
            EXPECT_THAT(dialogos.textos(), ElementsAre("Existem nomes de contatos duplicados."));
            // Only the name under the cursor is emptied: with "ANA", "BETO", "ANA" and the cursor
            // on 3, the third is the one that goes.
            EXPECT_EQ(topico->Celula(caso.cursor, C::ColNome), "");
            EXPECT_EQ(topico->ColunaAtual(), C::ColNome);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
            EXPECT_EQ(nomes(), antes);
        }
    }
    // In consultation nothing is checked.
    topico->PCarregaContatos("000001");
    topico->SetCelula(1, C::ColNome, "ANA");
    topico->SetCursor(1, C::ColFax);
    topico->GridContatosKeyDown(Tecla::Enter);
    topico->SetCelula(2, C::ColNome, "ANA");
    // Changed only now, because the two equal names are built with Enter in alteration.
    estado.Opcao = "C";
    dialogos.limpar();
    EXPECT_TRUE(topico->FValidaContatos());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ContatosLinhasFornecedor, DeleteRemovesTheWholeRowOnlyInInclusionOrAlterationAboveLevelTwo)
{
    for (const char* n : {"A", "B", "C", "D"})
        banco.executar(QStringLiteral("INSERT INTO FORNECCONTATOS (CODFORNEC, CONTATO, EMAIL) VALUES ('000001', "
                                      "'%1', '%1@x')")
                           .arg(QLatin1String(n)));
    DialogosRoteirizados dialogos;
    // Each case breaks one condition only: the first two have a sufficient level in a wrong mode,
    // the last two a right mode with level 2 or 1.
    const struct {
        const char* modo;
        const char* nivel;
        bool pergunta;
    } casos[] = {{"C", "3", false}, {"P", "3", false}, {"A", "2", false}, {"I", "1", false}};
    for (const auto& caso : casos) {
        estado.Opcao = caso.modo;
        nivel = caso.nivel;
        topico->PCarregaContatos("000001");
        // Row 2 is contact B. The cursor is not on the name, since Delete acts on the row from
        // whatever column it is pressed in.
        topico->SetCursor(2, C::ColEmail);
        topico->GridContatosKeyDown(Tecla::Delete);
        EXPECT_THAT(nomes(), ElementsAre("A", "B", "C", "D", "")) << caso.modo << caso.nivel;
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    estado.Opcao = "A";
    nivel = "3";
    topico->PCarregaContatos("000001");
    topico->SetCursor(2, C::ColEmail);
    // Answers are set before the key, as the question is asked while the key is handled. A "no"
    // leaves all four contacts.
    dialogos.responder(false);
    topico->GridContatosKeyDown(Tecla::Delete);
    EXPECT_THAT(nomes(), ElementsAre("A", "B", "C", "D", ""));
    dialogos.responder(true);
    topico->GridContatosKeyDown(Tecla::Delete);
    EXPECT_THAT(nomes(), ElementsAre("A", "C", "D", ""));
    // C moves up into row 2 with its own e-mail, so the whole row shifts and not the name alone.
    EXPECT_EQ(topico->Celula(2, C::ColEmail), "C@x");
    EXPECT_EQ(dialogos.mensagens().last(),
              DialogosRoteirizados::Mensagem(TipoMensagem::Pergunta, "Deseja excluir este contato?", "Confirmação"));

    // The only row is emptied, never removed.
    topico->PCarregaContatos("000002");
    topico->SetCelula(1, C::ColNome, "ZECA");
    dialogos.responder(true);
    topico->GridContatosKeyDown(Tecla::Delete);
    EXPECT_THAT(nomes(), ElementsAre(""));
}

TEST_F(ContatosLinhasFornecedor, PhonesAcceptOnlyTheirCharactersAndAreFormattedOnLeaving)
{
    // Backspace is in the set: a filter that dropped it would leave the user unable to correct a
    // number.
    for (QChar c : QStringLiteral("0123456789.() -\b"))
        EXPECT_TRUE(C::GridContatosKeyPress(C::ColTelefone, c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ/+#"))
        for (int col : {C::ColTelefone, C::ColFax})
            EXPECT_FALSE(C::GridContatosKeyPress(col, c));
    for (int col : {C::ColNome, C::ColEmail, C::ColDepartamento})
        EXPECT_TRUE(C::GridContatosKeyPress(col, u'a'));
    EXPECT_EQ(C::LimiteEditor(C::ColNome), 30);

    topico->PCarregaContatos("000001");
    topico->SetCelula(1, C::ColNome, "ANA");
    topico->SetCelula(1, C::ColFax, "1133334444");
    topico->SetCursor(1, C::ColFax);
    // The fax was put in without Enter, so it is the leaving that formats it.
    EXPECT_TRUE(topico->GridContatosExit());
    EXPECT_EQ(topico->Celula(1, C::ColFax), "(11)3333-4444");
}

TEST_F(ContatosLinhasFornecedor, ContactsAndLinesAreWrittenInTheCallersTransaction)
{
    banco.executar("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (7, 'PARAFUSOS')");
    banco.executar("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (1200, 'ARRUELAS')");
    banco.executar("INSERT INTO CADLINHA (CODLINHA, DESCRICAO) VALUES (45, 'BROCAS')");
    banco.executar("INSERT INTO FORNECCONTATOS (CODFORNEC, CONTATO) VALUES ('000001', 'VELHO')");
    banco.executar("INSERT INTO LINHASFORNEC (CODFORNEC, CODLINHA) VALUES ('000001', 45)");
    // Must come before Mostrar: the ticks are positions in this list. The lines are in order of
    // description, and codes are filled with zeros to three digits, so 7 shows as 007 while 1200
    // stays whole.
    topico->Preparar();
    EXPECT_THAT(paginas.itensLinhas, ElementsAre("1200 - ARRUELAS", "045 - BROCAS", "007 - PARAFUSOS"));

    topico->Mostrar("000001");
    EXPECT_THAT(paginas.marcadas, ElementsAre(false, true, false));
    topico->SetCelula(1, C::ColNome, "NOVO");
    // The first and third items, ARRUELAS (1200) and PARAFUSOS (7); 45 is unticked and must
    // disappear from the table.
    paginas.marcadas = {true, false, true};

    // A failure later in the save undoes the rewrite.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        // Contacts and lines are both rewritten before the exception, so both old values must come
        // back.
        topico->Gravar("000001");
        throw Exception("falha depois");
    }),
                 Exception);
    EXPECT_EQ(contatosGravados(), "VELHO||||");
    EXPECT_EQ(linhasGravadas(), "45");

    cn->ExecutarEmTransacao([&] { topico->Gravar("000001"); });
    EXPECT_EQ(contatosGravados(), "NOVO||||");
    EXPECT_EQ(linhasGravadas(), "7,1200");

    topico->Limpar();
    EXPECT_THAT(paginas.marcadas, ElementsAre(false, false, false));
    // Read again after Limpar, so the ticks come from the stored lines and not from what the page
    // still held.
    topico->Mostrar("000001");
    EXPECT_THAT(paginas.marcadas, ElementsAre(true, false, true));
}

TEST_F(ContatosLinhasFornecedor, RegimeListsAndTheCharacteristicAsStored)
{
    banco.executar("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (3, 'INDUSTRIA')");
    banco.executar("INSERT INTO CADASTROTRIBUTARIO (COD_TRIBUTARIO, DESCRICAO) VALUES (5, 'COMERCIO')");
    topico->Preparar();
    EXPECT_THAT(cadastro.itens["cmbRegime"],
                ElementsAre("SIMPLES NACIONAL", "SIMPLES NACIONAL COM EXCESSO SUBLIMITE DE RECEITA BRUTA",
                            "REGIME NORMAL"));
    EXPECT_THAT(cadastro.itens["cmbDetalhe"], ElementsAre("", "LUCRO REAL", "LUCRO PRESUMIDO"));
    EXPECT_THAT(cadastro.itens["cmbCtbr"], ElementsAre("INDUSTRIA", "COMERCIO"));
    // 99 stands for "nothing chosen" and is returned here because the list has no selection yet.
    EXPECT_EQ(topico->CaracteristicaEscolhida(), 99);

    // Only the last regime in the list is shown to open the detail list. Going back to the first
    // disables it and sets its index from 1 to 0, the empty item, so no hidden detail remains.
    cadastro.indices["cmbRegime"] = 2;
    topico->cmbRegimeChange();
    EXPECT_TRUE(cadastro.Habilitado("cmbDetalhe"));
    cadastro.indices["cmbDetalhe"] = 1;
    cadastro.indices["cmbRegime"] = 0;
    topico->cmbRegimeChange();
    EXPECT_FALSE(cadastro.Habilitado("cmbDetalhe"));
    EXPECT_EQ(cadastro.indices["cmbDetalhe"], 0);

    // 99 goes in and comes back as no choice. The characteristic is found by its stored code: 5 is
    // the second item, COMERCIO, and is read back as 5, not as a position.
    topico->MostrarConfiguracoes(99, 99, 5);
    EXPECT_EQ(topico->RegimeEscolhido(), 99);
    EXPECT_EQ(topico->DetalheEscolhido(), 99);
    EXPECT_EQ(topico->CaracteristicaEscolhida(), 5);
    // Code 42 is not in the table, so nothing is selected and the answer is 99.
    topico->MostrarConfiguracoes(2, 2, 42);
    EXPECT_EQ(topico->RegimeEscolhido(), 2);
    EXPECT_EQ(topico->DetalheEscolhido(), 2);
    EXPECT_EQ(topico->CaracteristicaEscolhida(), 99);

    // A characteristic table left empty keeps the list read before.
    banco.executar("DELETE FROM CADASTROTRIBUTARIO");
    topico->PCarregaCaracteristicasTributarias();
    EXPECT_THAT(cadastro.itens["cmbCtbr"], ElementsAre("INDUSTRIA", "COMERCIO"));
}

TEST_F(ContatosLinhasFornecedor, AFailedReadOfTheCharacteristicsNamesTheCause)
{
    banco.executar("DROP TABLE CADASTROTRIBUTARIO");
    try {
        topico->PCarregaCaracteristicasTributarias();
        // Reached only if the read does not throw; FAIL ends the test here.
        FAIL() << "no failure";
    } catch (const Exception& e) {
        // The message is built in lines separated by carriage returns: one at the start and at
        // least one more. The missing table must be named somewhere in it.
        EXPECT_TRUE(e.Message().startsWith('\r'));
        EXPECT_TRUE(e.Message().contains("CADASTROTRIBUTARIO"));
        EXPECT_GE(e.Message().count('\r'), 2);
    }
}

}  // namespace
}  // namespace teste_registers_partners_contatos_linhas_fornecedor_test
