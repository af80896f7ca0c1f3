// The market segments register through its real widgets: the flag kept as
// "S" or "N" and listed as "Sim" or "Não", the two Oks of an alteration,
// the search grid led by the description and the deletions it refuses.
#include "registers/sales/screens/cad_segm.h"

#include "model/produto/screens/cadastro_produto_teste.h"

#include <QCheckBox>
#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cad_segm_test {

using ::testing::ElementsAre;

namespace {

// Plays the market segments screen through its widgets and checks the CADSEGM rows, the printed
// list, the dialogs and the integration rows. The fixture adds one helper that inserts segments by
// SQL and one that reads a segment back as text. The tests follow the withholding flag from the
// check box to the column and on to the list, then go through alteration, search, deletion and
// Esc. Opcao tells them which mode the screen is in, and it is empty at idle.
class CadSegm : public TesteCadastroProduto<TCdSegm> {
protected:
    // The flag is written as given, with no check, so a test can prepare any stored value.
    // Inserting this way leaves no integration row.
    void segmentos(std::initializer_list<std::tuple<const char*, const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao, retem] : Linhas)
            banco.executar(
                QStringLiteral("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('%1', '%2', '%3')")
                    .arg(QLatin1String(codigo), QString::fromUtf8(descricao), QLatin1String(retem)));
    }
    // Description and flag in one text, such as "VAREJO/S", so one comparison covers both.
    QString linha(const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT TRIM(DESCRICAO) || '/' || RETEMPISCOFINS FROM CADSEGM "
                                          "WHERE CODSEGMENTO = '%1'")
                               .arg(QLatin1String(Codigo)))
            .toString();
    }
};

}  // namespace

TEST_F(CadSegm, MarcaGravadaComoSOuNEListadaComoSimOuNao)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Segmento de Mercado"));
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->CodSegmento->text(), QStringLiteral("001"));
    EXPECT_TRUE(tela->CodSegmento->isEnabled());  // the proposal can be changed
    tela->Descricao->setText(QStringLiteral("VAREJO"));
    tela->chkRetemPisConfins->setChecked(true);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->CodSegmento->text(), QStringLiteral("002"));
    // The box is cleared after a save. Left ticked, it would pass the "S" of VAREJO on to ATACADO,
    // which is saved as "N" below.
    EXPECT_FALSE(tela->chkRetemPisConfins->isChecked());
    tela->Descricao->setText(QStringLiteral("ATACADO"));
    clicar(tela->BtOk);
    EXPECT_EQ(linha("001"), QStringLiteral("VAREJO/S"));
    EXPECT_EQ(linha("002"), QStringLiteral("ATACADO/N"));
    tecla(Qt::Key_Escape);

    // Shown again, "S" ticks the box; anything else leaves it unticked.
    banco.executar("INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('003', 'OUTRO', 'X')");
    // The typed 1, 2 and 3 find 001, 002 and 003, with "S", "N" and "X" stored.
    for (const auto& [codigo, marcado] : {std::pair{"1", true}, {"2", false}, {"3", false}}) {
        tecla(Qt::Key_F5);
        digitar(tela->CodSegmento, QLatin1String(codigo));
        EXPECT_EQ(tela->chkRetemPisConfins->isChecked(), marcado) << codigo;
        // In consultation the box only shows the value and can't be changed.
        EXPECT_FALSE(tela->chkRetemPisConfins->isEnabled());
        tecla(Qt::Key_Escape);
    }
    const QByteArray lista = imprimirLista();
    EXPECT_TRUE(lista.contains("Relatorio Segmento de Mercado")) << lista.constData();
    EXPECT_TRUE(lista.contains("001       VAREJO                                            Sim")) << lista.constData();
    // The list comes as single bytes, with C6 for the letter ã, so this is "Não". The "o" can
    // follow directly because it is not a hexadecimal digit and ends the escape.
    EXPECT_TRUE(lista.contains("002       ATACADO                                           N\xC6o"))
        << lista.constData();
    // Only the two segments saved on the screen are here; 003 went in by SQL.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CADSEGM 001 I"), QStringLiteral("CADSEGM 002 I")));
}

TEST_F(CadSegm, AlteracaoCarregaNoPrimeiroOkEGravaNoSegundo)
{
    ValoresSistema().UsaIntegracao = true;
    segmentos({{"001", "VAREJO", "N"}});
    abrir();
    tecla(Qt::Key_F3);
    // setText leaves the code uncommitted, so the first Ok finds it typed but not loaded.
    tela->CodSegmento->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("VAREJO"));
    // With the row loaded the code is locked, and from here Ok means save.
    EXPECT_FALSE(tela->CodSegmento->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_TRUE(integracoes().isEmpty());  // nothing saved yet
    tela->chkRetemPisConfins->setChecked(true);
    clicar(tela->BtOk);
    EXPECT_EQ(linha("001"), QStringLiteral("VAREJO/S"));
    // The screen stays in alteration after the save, ready for another code.
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CADSEGM 001 A")));
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
}

TEST_F(CadSegm, PesquisaPelaDescricaoEExclusoes)
{
    ValoresSistema().UsaIntegracao = true;
    // By description the grid shows ATACADO, INDUSTRIA, VAREJO, which is codes 002, 003, 001.
    segmentos({{"001", "VAREJO", "N"}, {"002", "ATACADO", "S"}, {"003", "INDUSTRIA", "N"}});
    // This customer is what holds segment 002, the first row of the grid.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODSEGMENTO) VALUES ('00000001', 'JOSE', '002')");
    abrir();
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    const auto* modelo = tela->GridPesq->model();
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Segmento"));
    EXPECT_EQ(modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Código"));
    // The hidden first column is why the description is read from column 1 and the code from
    // column 2.
    EXPECT_TRUE(tela->GridPesq->isColumnHidden(0));
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QStringLiteral("ATACADO"));
    // A segment a customer has stays, by Delete in the grid as by Exclusão.
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(tela->GridPesq->model()->rowCount(), 3);
    QTest::keyClicks(tela->GridPesq, QStringLiteral("v"));
    // "v" leads to VAREJO, the last of the three rows.
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 2);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodSegmento->text(), QStringLiteral("001"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    // Deleting the segment shown ends at idle, not on the next one.
    dialogos.responder(true);
    clicar(tela->BtExcluir);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(tela->CodSegmento->text().isEmpty());
    EXPECT_FALSE(tela->BtProximo->isVisible());
    tecla(Qt::Key_F4);
    digitar(tela->CodSegmento, QStringLiteral("2"));
    // Of three segments only 001 went; 002 was refused a second time, now through F4.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CADSEGM"), 2);
    const QString emUso = QStringLiteral("Este Segmento está sendo utilizado, não é possível excluí-lo!");
    // The question comes only for the segment that is free. The one in use is refused before
    // anything is asked, once in the grid and once by its code.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(emUso, QStringLiteral("Confirma exclusão deste segmento de mercado?"), emUso));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CADSEGM 001 E")));
}

TEST_F(CadSegm, EscVoltaAoInicioEFechaSoComConsultaHabilitada)
{
    segmentos({{"001", "VAREJO", "N"}});
    abrir();
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_TRUE(tela->isVisible());
    tecla(Qt::Key_F5);
    digitar(tela->CodSegmento, QStringLiteral("1"));
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->CodSegmento->text().isEmpty());
    EXPECT_TRUE(tela->isVisible());
    // The Esc before this one only cleared the segment shown. This one finds the screen at idle
    // and closes it.
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());

    // Without Consulta (no level) Esc leaves the screen open.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    // Opened again with no level, for a user who has none of his own.
    abrir(QString());
    // Checked first, because the Esc below proves nothing unless Consulta is really off.
    ASSERT_FALSE(tela->BtConsulta->isEnabled());
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(tela->isVisible());
}

}  // namespace teste_registers_sales_screens_cad_segm_test
