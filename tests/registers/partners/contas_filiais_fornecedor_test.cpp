// The supplier's accounting account per branch on a real database: what the
// save writes to COMPFORNECE by the parameter (inside the save's own
// transaction), the loading of a supplier's accounts, the editing of the
// list and its check.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/contas_filiais_fornecedor.h"
#include "registers/partners/estado_cad_forne.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "visao_cad_forne_topicos_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace teste_registers_partners_contas_filiais_fornecedor_test {

using ::testing::ElementsAre;

namespace {

// The list of accounts per branch as plain values.
class ListaContasFalsa : public IVisaoContasFiliaisFornecedor {
public:
    void MostrarLista(bool Sim) override { visivel = Sim; }
    bool ListaVisivel() const override { return visivel; }
    void DefinirLinhas(const QList<TLinhaContaFilialFornecedor>& Linhas) override { linhas = Linhas; }
    void DefinirCelulaAtual(int Linha, int Coluna) override
    {
        linha = Linha;
        coluna = Coluna;
    }
    int LinhaAtual() const override { return linha; }
    void HabilitarLimpar(bool Sim) override { limpar = Sim; }
    void DefinirContas(const QList<TContaListaFornecedor>& Contas) override { contas = Contas; }
    void MostrarListaContas(bool Sim) override { listaContas = Sim; }
    int ContaAtual() const override { return contaAtual; }
    void FocarGrade() override { foco = "grade"; }
    void FocarFechar() override { foco = "fechar"; }

    bool visivel = false;
    QList<TLinhaContaFilialFornecedor> linhas;
    // -1 until the engine places the cursor. DefinirCelulaAtual writes this field and LinhaAtual
    // reads it back, so a test can also assign it to play the user moving to another row.
    int linha = -1;
    int coluna = -1;
    bool limpar = false;
    QList<TContaListaFornecedor> contas;
    bool listaContas = false;
    // Index into contas, which the engine never sets: the test assigns it to play the user's
    // choice in the list box.
    int contaAtual = -1;
    QString foco;
};

// Runs the accounts object against a real database with fake views. SetUp leaves three branches
// (01, 02 and 03, shown as rows 0, 1 and 2), with 02 logged in, and four accounts of which only
// 210 and 310 may be chosen. The parameter starts as "S"; a test that needs "N" calls parametro
// itself.
class ContasFiliaisFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        ValoresLogin().FilialLogada = QStringLiteral("02");
        // Branch 01 is updated, not inserted, so it must already be there after the base SetUp.
        // Its name is longer than ten characters on purpose: the list shows "01 - MATRIZ CEN".
        banco.executar("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ CENTRO SUL' WHERE CODEMPRESA = '01'");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'LOJA')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (210, '2.1.0', 'FORNECEDORES', 'A')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (310, '3.1.0', 'CUSTOS', 'A')");
        // Neither a synthetic account nor an asset is in the list.
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (200, '2', 'PASSIVO', 'S')");
        banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                       "VALUES (110, '1.1.0', 'CAIXA', 'A')");
        // The parameter row is in place before the object under test is built.
        parametro("S");
        contas = std::make_unique<TContasFiliaisFornecedor>(cn.get(), visao, estado, lista);
    }
    void TearDown() override
    {
        // Released before parametros, the reverse of the order in which SetUp builds them.
        contas.reset();
        parametros.reset();
    }

    void parametro(const char* ContasPorFilial)
    {
        // The delete leaves PARACTB with exactly one row, whatever an earlier call wrote.
        banco.executar("DELETE FROM PARACTB");
        banco.executar(QStringLiteral("INSERT INTO PARACTB (CONTASPORFILIAL) VALUES ('%1')")
                           .arg(QLatin1String(ContasPorFilial)));
        // Dropped after the write, so that the next use reads the new row. Without this a test
        // that changes "S" to "N" after SetUp would go on with the old value.
        TParametrosBO::destruirInstancia();
    }
    // Gravar inside a transaction of the test, as the save runs it.
    void gravar(const QString& CodFornec)
    {
        cn->ExecutarEmTransacao([&] { contas->Gravar(CodFornec); });
    }
    QStringList gravadas(const QString& CodFornec) const
    {
        QStringList r;
        // Reads through a connection of its own, so the result is what the transaction on cn left
        // stored and not what cn sees of its own work.
        auto c = banco.novaConexao();
        for (const QVariantHash& l :
             db::TodasLinhas(c.get(), QStringLiteral("SELECT CODEMPRESA, CONTAREDU FROM COMPFORNECE "
                                                     "WHERE CODFORNEC = :C ORDER BY CODEMPRESA"),
                             {{QStringLiteral("C"), CodFornec}}))
            r << db::TextoDaLinha(l, QStringLiteral("CODEMPRESA")) + u'=' + db::TextoDaLinha(l, QStringLiteral("CONTAREDU"));
        return r;
    }
    // One text per row, "branch|account|description"; a branch without an account ends in "||".
    static QStringList linhas(const QList<TLinhaContaFilialFornecedor>& Linhas)
    {
        QStringList r;
        for (const auto& l : Linhas)
            r << l.Filial + u'|' + l.Conta + u'|' + l.Descricao;
        return r;
    }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    VisaoCadForneTopicosFalsa visao;
    TEstadoCadForne estado;
    ListaContasFalsa lista;
    std::unique_ptr<TContasFiliaisFornecedor> contas;
};

}  // namespace

TEST_F(ContasFiliaisFornecedor, UmaContaParaTodasAsFiliaisSemContasPorFilialEOBotaoNaoAparece)
{
    // The object was built under "S", so this also shows that the parameter is not fixed at
    // construction.
    parametro("N");
    contas->Mostrar("000001");
    EXPECT_FALSE(visao.Visivel("btListarContas"));
    EXPECT_FALSE(visao.Habilitado("btListarContas"));
    EXPECT_FALSE(contas->TeclaF12());
    EXPECT_FALSE(lista.visivel);

    // Set after Mostrar, because showing a supplier writes to ContaRedu as well.
    visao.DefinirTexto("ContaRedu", "210");
    gravar("000001");
    // A single account in ContaRedu becomes one row for each of the three branches.
    EXPECT_THAT(gravadas("000001"), ElementsAre("01=210", "02=210", "03=210"));

    // The check of the list does not apply: nothing is refused.
    EXPECT_TRUE(contas->FValidaContasFiliais());
}

TEST_F(ContasFiliaisFornecedor, ComContasPorFilialSoAsFiliaisComContaSaoGravadas)
{
    struct Caso {
        const char* nome;
        // The index is the row of the list: {"210", "", "310"} gives 210 to branch 01, nothing to
        // 02 and 310 to 03.
        QStringList contasDigitadas;  // account per branch row, in branch order
        const char* contaRedu;
        QStringList esperado;
    };
    // ContaRedu is only a fallback. In the first case branch 02 stays without a row although it is
    // the logged one and ContaRedu holds 210, because other branches have accounts; in the second
    // no row has one, so 02 gets 310.
    const QList<Caso> casos = {
        {"two of three", {"210", "", "310"}, "210", {"01=210", "03=310"}},
        {"none: the logged branch with ContaRedu", {"", "", ""}, "310", {"02=310"}},
        {"none and no ContaRedu: nothing", {"", "", ""}, "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM COMPFORNECE");
        // An old row that each case must replace or remove. The last case expects an empty table,
        // so the old rows are deleted even when there is nothing new to write.
        banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('02', '000007', 110)");
        estado.Opcao = "I";
        visao.DefinirTexto("ContaRedu", QString::fromLatin1(c.contaRedu));
        contas->Mostrar("");
        contas->Limpar();
        // The list is opened but never closed here. FecharLista copies the logged branch's account
        // into ContaRedu, even an empty one, and the second case would lose its 310.
        contas->AbrirLista();
        for (int i = 0; i < c.contasDigitadas.size(); ++i)
            contas->GridContasSetEditText(i, 1, c.contasDigitadas.at(i));
        gravar("000007");
        EXPECT_EQ(gravadas("000007"), c.esperado);
    }
}

TEST_F(ContasFiliaisFornecedor, AGravacaoFicaNaTransacaoDoChamador)
{
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('01', '000003', 310)");
    visao.DefinirTexto("ContaRedu", "210");
    contas->Mostrar("000003");
    // Gravar runs to its end before the throw, so its writes are already made when the transaction
    // is undone. The exception must also reach the caller with its own type.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        contas->Gravar("000003");
        throw std::runtime_error("a later step of the save fails");
    }),
                 std::runtime_error);
    EXPECT_THAT(gravadas("000003"), ElementsAre("01=310"));
}

TEST_F(ContasFiliaisFornecedor, OFornecedorMostradoTrazSuasContasEUmaContaQueSumiuMostraInterrogacoes)
{
    // Account 999 is not in CONTACT: the row keeps the number and shows question marks as its
    // description.
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('01', '000003', 999)");
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('02', '000003', 310)");
    // Belongs to another supplier, so row 03 must stay empty when 000003 is shown.
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('03', '000004', 210)");
    estado.Opcao = "C";
    contas->Mostrar("000003");
    EXPECT_TRUE(visao.Visivel("btListarContas"));
    // ContaRedu and its description come from the logged branch, 02, and not from the first row
    // that has an account.
    EXPECT_EQ(visao.Texto("ContaRedu"), "310");
    EXPECT_EQ(visao.Texto("MostraCtCtBred"), "CUSTOS");
    EXPECT_THAT(linhas(lista.linhas), ElementsAre("01 - MATRIZ CEN|999|?????????????????????????",
                                                  "02 - FILIAL NOR|310|CUSTOS", "03 - LOJA||"));

    // A consultation opens the list but edits nothing.
    EXPECT_TRUE(contas->TeclaF12());
    EXPECT_TRUE(lista.visivel);
    // The button gives way while the list is open and comes back when the list is closed.
    EXPECT_FALSE(visao.Visivel("btListarContas"));
    EXPECT_FALSE(lista.limpar);
    EXPECT_FALSE(contas->GridContasKeyPress(2, 1, "", u'5'));
    EXPECT_FALSE(contas->GridContasGetEditText(2, 1));
    // Refusing the key is not enough: a text that reaches the cell anyway is ignored in
    // consultation, and row 2 stays empty.
    contas->GridContasSetEditText(2, 1, "210");
    EXPECT_EQ(contas->Linhas().at(2).Conta, "");

    // An inclusion right after starts with an empty list.
    estado.Opcao = "I";
    // ContaRedu still holds the 310 of the consultation, so the test empties it itself and does
    // not leave that to Limpar.
    visao.DefinirTexto("ContaRedu", "");
    contas->Limpar();
    contas->AbrirLista();
    EXPECT_THAT(linhas(lista.linhas), ElementsAre("01 - MATRIZ CEN||", "02 - FILIAL NOR||", "03 - LOJA||"));
    EXPECT_TRUE(lista.limpar);
}

TEST_F(ContasFiliaisFornecedor, EditarALista)
{
    estado.Opcao = "A";
    contas->Mostrar("000009");
    contas->AbrirLista();
    EXPECT_EQ(lista.linha, 0);
    EXPECT_EQ(lista.coluna, 1);
    EXPECT_EQ(lista.foco, "grade");

    // Digits only, and no eighth one; the description is not edited.
    EXPECT_TRUE(contas->GridContasKeyPress(0, 1, "123456", u'1'));
    EXPECT_FALSE(contas->GridContasKeyPress(0, 1, "", u'a'));
    EXPECT_FALSE(contas->GridContasKeyPress(0, 1, "1234567", u'8'));
    EXPECT_TRUE(contas->GridContasKeyPress(0, 1, "1234567", u'\b'));
    EXPECT_FALSE(contas->GridContasKeyPress(0, 2, "", u'1'));
    EXPECT_FALSE(contas->GridContasGetEditText(0, 2));
    EXPECT_EQ(lista.coluna, 1);
    EXPECT_TRUE(contas->GridContasGetEditText(0, 1));

    // Enter: an unknown account is refused and emptied, a known one
    // brings its description and the next row.
    contas->GridContasSetEditText(0, 1, "1234567");
    contas->GridContasKeyDown(0, 1);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Conta não cadastrada."));
    EXPECT_EQ(contas->Linhas().at(0).Conta, "");
    contas->GridContasSetEditText(0, 1, "210");
    contas->GridContasKeyDown(0, 1);
    EXPECT_EQ(contas->Linhas().at(0).Descricao, "FORNECEDORES");
    EXPECT_EQ(lista.linha, 1);

    // An account outside the list (an asset) is no account of it.
    contas->GridContasSetEditText(1, 1, "110");
    contas->GridContasKeyDown(1, 1);
    // The messages add up over the test: this is the refusal of 1234567 plus the one of 110.
    EXPECT_EQ(dialogos.textos().size(), 2);
    EXPECT_EQ(contas->Linhas().at(1).Conta, "");

    // Enter without an account: the accounts' list box, by description.
    contas->GridContasKeyDown(1, 1);
    EXPECT_TRUE(lista.listaContas);
    // Of the four accounts in CONTACT only 210 and 310 are offered, and CUSTOS (310) comes before
    // FORNECEDORES (210). The assert protects the at(0) that follows.
    ASSERT_EQ(lista.contas.size(), 2);
    EXPECT_EQ(lista.contas.at(0).Descricao, "CUSTOS");
    // The fake does not move by itself: row 1 and the first account are placed by hand, so the
    // double click must put 310 into branch 02.
    lista.linha = 1;
    lista.contaAtual = 0;
    contas->ListaContasDblClick();
    EXPECT_FALSE(lista.listaContas);
    EXPECT_EQ(contas->Linhas().at(1).Conta, "310");
    EXPECT_EQ(contas->Linhas().at(1).Descricao, "CUSTOS");

    // Enter on the last row goes to "Fechar Lista de Contas".
    contas->GridContasSetEditText(2, 1, "210");
    // Row 2 is the last of the three branches, so there is no next row to go to.
    contas->GridContasKeyDown(2, 1);
    EXPECT_EQ(lista.foco, "fechar");
    // Esc in the list box empties the row; emptying column 1 empties 2.
    lista.linha = 2;
    contas->GridContasDblClick();
    contas->ListaContasEsc();
    EXPECT_EQ(contas->Linhas().at(2).Conta + contas->Linhas().at(2).Descricao, "");
    contas->GridContasSetEditText(0, 1, "");
    EXPECT_EQ(contas->Linhas().at(0).Descricao, "");

    // Closing copies the logged branch's account, then an empty one.
    contas->FecharLista();
    EXPECT_FALSE(lista.visivel);
    EXPECT_TRUE(visao.Visivel("btListarContas"));
    // Row 1 is branch 02, the logged one, and holds the 310 chosen in the list box; rows 0 and 2
    // were emptied above and play no part.
    EXPECT_EQ(visao.Texto("ContaRedu"), "310");
    EXPECT_EQ(visao.foco, "ContaRedu");
    contas->AbrirLista();
    contas->btLimparContasClick();
    EXPECT_THAT(linhas(lista.linhas), ElementsAre("01 - MATRIZ CEN||", "02 - FILIAL NOR||", "03 - LOJA||"));
    contas->FecharLista();
    // An empty account is copied too, so ContaRedu does not keep the earlier 310.
    EXPECT_EQ(visao.Texto("ContaRedu"), "");
}

TEST_F(ContasFiliaisFornecedor, AChecagemRecusaUmaContaForaDaListaEAbreALista)
{
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('01', '000003', 210)");
    banco.executar("INSERT INTO COMPFORNECE (CODEMPRESA, CODFORNEC, CONTAREDU) VALUES ('03', '000003', 999)");
    estado.Opcao = "A";
    contas->Mostrar("000003");
    // Row 0 has a known account and row 1 has none. Only the 999 in row 2 is refused, and the
    // cursor goes to that row.
    EXPECT_FALSE(contas->FValidaContasFiliais());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Conta não cadastrada."));
    EXPECT_TRUE(lista.visivel);
    EXPECT_EQ(lista.linha, 2);
    EXPECT_EQ(lista.coluna, 1);

    contas->GridContasSetEditText(2, 1, "310");
    // Row 1 is still empty here, so a branch without an account passes the check.
    EXPECT_TRUE(contas->FValidaContasFiliais());
    // The account typed in ContaRedu goes into the logged branch's row.
    contas->PoeContaFilialLogada("210", "FORNECEDORES");
    gravar("000003");
    EXPECT_THAT(gravadas("000003"), ElementsAre("01=210", "02=210", "03=310"));
}

}  // namespace teste_registers_partners_contas_filiais_fornecedor_test
