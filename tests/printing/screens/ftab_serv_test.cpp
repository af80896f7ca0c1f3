/*
 * Exercises the TFTabServ screen over TABULASERVICO, whose rows are keyed by CODIGO as well as
 * ordered by POSICAO. A field saved in the register is parked at position 999, out of print, and
 * an accept on the layout then renumbers the rows. The single invoice flag is given by the caller
 * before the screen is shown and decides whether the asterisk option appears. Results are compared
 * as whole rows, so a column changed by accident also fails a test.
 */
#include "printing/screens/ftab_serv.h"

#include "support/tela_tabulacao_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_printing_screens_ftab_serv_test {

using ::testing::ElementsAre;

namespace {

const QString kServico = QStringLiteral("TABULASERVICO");

class FTabServ : public TesteTelaTabulacao {
protected:
    void abrir(bool notaUnica = false)
    {
        auto* t = new TFTabServ(&bde);
        // Set before the screen is shown, as the visibility of the asterisk option depends on it.
        t->DefinirNotaUnica(notaUnica);
        mostrar(t);
    }
    TFTabServ* serv() { return static_cast<TFTabServ*>(tela.data()); }
    void servico(int codigo, int posicao, const char* nome, const char* impresso = "S", const char* fixo = "N")
    {
        campo({.posicao = posicao, .nome = QLatin1String(nome), .impresso = QLatin1String(impresso),
               .fixo = QLatin1String(fixo), .linha = codigo, .coluna = 10 * codigo, .codigo = codigo},
              kServico);
    }
    QString linha(const char* nome)
    {
        // Only the asterisk mark may be NULL in a good row, so it alone has COALESCE. A NULL
        // elsewhere empties the whole text and the comparison fails.
        return valor(QStringLiteral("SELECT CODIGO || '|' || POSICAO || '|' || SELECIONADO_IMPRESSO || '|' || "
                                    "TAMANHO || '|' || DECIMAIS || '|' || LINHA || '|' || COLUNA || '|' || FIXO || "
                                    "'|' || TIPO || '|' || ROTULO || '|' || COALESCE(ASTERISCOSSENAOULTPAGINA, '') "
                                    "FROM TABULASERVICO WHERE NOME = '%1'")
                         .arg(QLatin1String(nome)))
            .toString();
    }
};

TEST_F(FTabServ, CampoGravadoNoCadastroSaiDaTabulacaoAteOProximoAceite)
{
    abrir();
    dialogos.limpar();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Tabulação de Serviços"));
    EXPECT_TRUE(w<QCheckBox>("CkOpcaoExtra")->isHidden());
    aba(2);
    clicar("BtInc");
    w<QLineEdit>("Nome")->setText(QStringLiteral("Total ISS"));
    // The spaces around the label must be trimmed: the row is expected with "ISS:".
    w<QLineEdit>("Rotulo")->setText(QStringLiteral("  ISS:  "));
    w<QCheckBox>("CheckTamanho")->click();
    w<TNumEdit>("Tamanho")->SetValue(12);
    w<QCheckBox>("CheckDecimais")->click();
    w<TNumEdit>("Decimais")->SetValue(2);
    // Unticking after typing 2 must discard the value, so the decimals are saved as 0, while the
    // size, whose box stays ticked, is saved as 12.
    w<QCheckBox>("CheckDecimais")->click();
    w<QRadioButton>("TipoMemoria")->click();
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // the first field of an empty table takes CODIGO 1; without the single
    // invoice, no asterisk mark is written
    EXPECT_EQ(linha("Total ISS"), "1|999|N|12|0|0|0|N|M|ISS:|");
    EXPECT_EQ(tela->Modo, QStringLiteral("I"));

    // altering a printed field takes it out of the printed layout
    servico(7, 1, "Total Item");
    // The row was inserted by SQL while the screen was open, so the test leaves the register tab
    // and returns before moving to it.
    aba(0);
    aba(2);
    clicar("BtCancel");
    clicar("BtProximo");  // after "Total ISS"
    ASSERT_EQ(w<QLineEdit>("Nome")->text(), QStringLiteral("Total Item"));
    clicar("BtAlt");
    w<QLineEdit>("Rotulo")->setText(QStringLiteral("Item"));
    clicar("BtOk");
    EXPECT_EQ(tela->Modo, QStringLiteral("C"));
    EXPECT_EQ(linha("Total Item"), "7|999|N|0|0|0|0|N|M|Item|");
    aba(0);
    EXPECT_THAT(itens(w<QListWidget>("LbNaoImpressos")), ElementsAre("Total ISS", "Total Item"));
    EXPECT_THAT(itens(w<QListWidget>("LbImpressos")), ElementsAre());
}

TEST_F(FTabServ, ComNotaUnicaOCampoLevaAMarcaDosAsteriscos)
{
    abrir(true);
    dialogos.limpar();
    EXPECT_FALSE(w<QCheckBox>("CkOpcaoExtra")->isHidden());
    EXPECT_FALSE(w<QLabel>("LbOpcaoExtra")->isHidden());
    aba(2);
    clicar("BtInc");
    w<QLineEdit>("Nome")->setText(QStringLiteral("Total Servicos"));
    w<QCheckBox>("CkOpcaoExtra")->click();
    clicar("BtOk");
    // No type was chosen, so the field is saved as A instead of M. The final S is the asterisk
    // mark, which is blank when the single invoice is off.
    EXPECT_EQ(linha("Total Servicos"), "1|999|N|0|0|0|0|N|A||S");
}

TEST_F(FTabServ, FalhaAoGravarOCampoMostraOMotivoENadaFica)
{
    sql(QStringLiteral("CREATE EXCEPTION E_SEM_SERVICO 'tabela bloqueada'"));
    // Refuses inserts only, which is the operation that saving a new field performs. The
    // exception's text must reach the user inside the screen's own message.
    sql(QStringLiteral("CREATE TRIGGER T_SEM_SERVICO FOR TABULASERVICO BEFORE INSERT AS "
                       "BEGIN EXCEPTION E_SEM_SERVICO; END"));
    abrir();
    dialogos.limpar();
    aba(2);
    clicar("BtInc");
    w<QLineEdit>("Nome")->setText(QStringLiteral("Total ISS"));
    clicar("BtOk");
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Erro);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Ocorreu um erro durante a gravação do campo:\r")));
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("tabela bloqueada")));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TABULASERVICO")).toInt(), 0);
}

TEST_F(FTabServ, AceiteRenumeraEGravaOsDoisAjustes)
{
    // Positions deliberately disagree with the codes: Total ISS at 2 must be listed before Total
    // Item at 5, although its code is higher.
    servico(1, 5, "Total Item");
    servico(2, 2, "Total ISS");
    servico(3, 1, "Descricao Avulsa", "N");
    servico(4, 999, "Total Servicos", "N");  // saved in the register since the last accept
    servico(5, 999, "QuantidadeItens", "N", "S");
    sql(QStringLiteral("UPDATE TABULASERVICO SET TAMANHO = 8 WHERE NOME = 'QuantidadeItens'"));
    abrir();
    EXPECT_THAT(itens(w<QListWidget>("LbImpressos")), ElementsAre("Total ISS", "Total Item"));
    // the settings read from their fixed rows, 0 for a missing one
    EXPECT_EQ(w<TNumEdit>("EdQuantidadeItens")->Value(), 8);
    EXPECT_EQ(w<TNumEdit>("EdLinhaInicialItens")->Value(), 0);

    w<QListWidget>("LbImpressos")->setCurrentRow(1);
    clicar("SpinButton1Up");
    clicar("BtGerarTab");
    grade("Linha", 2)->SetValue(40);
    w<TNumEdit>("EdQuantidadeItens")->SetValue(10);
    w<TNumEdit>("EdLinhaInicialItens")->SetValue(22);
    dialogos.limpar();
    clicar("BtAceita");

    EXPECT_THAT(dialogos.textos(), ElementsAre("As alterações foram gravadas com sucesso!"));
    // Printed fields are renumbered from 1 in list order, unprinted ones all get 99 whether they
    // stood at 1 or at 999, and the fixed settings stay at 999.
    EXPECT_EQ(posicoes(kServico), "1:Total Item:S, 2:Total ISS:S, 99:Descricao Avulsa:N, 99:Total Servicos:N, "
                                  "999:LinhaInicialItens:N, 999:QuantidadeItens:N");
    EXPECT_EQ(linha("Total ISS"), "2|2|S|0|0|40|20|N|M||");
    EXPECT_EQ(linha("QuantidadeItens"), "5|999|N|10|0|5|50|S|M||");
    // The missing row is created with the next code after the highest, 5, and holds its value, 22,
    // in the size.
    EXPECT_EQ(linha("LinhaInicialItens"), "6|999|N|22|0|0|0|S|M||");
}

}  // namespace

}  // namespace teste_printing_screens_ftab_serv_test
