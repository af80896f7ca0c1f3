// A branch's save and delete with the real dependent steps: generators,
// default settings, product complements, fiscal-printer row, pre-sale switch
// and DAV report models, all kept or undone with the branch's row.
#include "cad_fili_com_passos.h"
#include "access/filiais/screens/cad_fili_regime_especial.h"

#include "access/sessao/sessao.h"
#include "core/screens/radio_group.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_access_filiais_screens_cad_fili_dependentes_test {

using ::testing::ElementsAre;

namespace {

using CadFiliDependentes = CadFiliComPassos;

// Runs the whole inclusion through the screen and then reads each dependent table back. The new
// branch is expected under code 02, and the checks rely on that code, so another branch added
// before this save would shift them.
TEST_F(CadFiliDependentes, NovaFilialGanhaGeneratorsPadroesEComplementos)
{
    // Two products, so the complement step has something to multiply: one COMPPROD row with grade
    // '0000' is expected per product, which gives the 2 counted further down.
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD) VALUES ('000001')"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD) VALUES ('000002')"));
    // A row left by a deleted branch of the same code keeps its value.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('02', 'USAEXTIPI', 'I', 1)"));
    incluirPelaTela(QStringLiteral("RS"), QStringLiteral("00003"));
    // An assertion that stops the test: a dialog here means the save was refused or failed, and
    // the counts below would then report many misleading errors.
    ASSERT_THAT(dialogos.textos(), ElementsAre());
    ASSERT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 1);

    // These generators must end at 1 once the steps have run. GEN_NUMERONFSE02 shows the
    // difference the steps make: the fiscal tests, which use steps without effect, find it at 0
    // after the same kind of inclusion.
    for (const char* nome : {"GENORC02", "GENPDV02", "GEN_DAV02", "GENPREVENDA02", "GEN_CODVENDACOMANDA02",
                             "GEN_NUMERONFSE02", "GEN_PREVENDA02", "GEN_PEDIDO02"})
        EXPECT_EQ(generator(QLatin1String(nome)), 1) << nome;

    // The USAEXTIPI row inserted beforehand counts among the 38. A step that added its default
    // beside the existing row would give 39, and one that overwrote it could lose the value
    // checked next.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARADIVEMP WHERE ID_CODEMPRESA = '02'")), 38);
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("USAEXTIPI")).toInt(), 1);
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("EMITE_NF_PAGTO_ELETRONICO")).toInt(), 1);
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE")).toInt(), 1);
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("VALIDABLOQUEIAULTIMADATAHORASEFAZ")).toInt(), 2);
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("UTILIZADAV")).toInt(), 0);
    // The third argument names the column to read, because a setting keeps its value in a column
    // that fits its type. This date is in CAMPODATE, while the row inserted above uses
    // CAMPOINTEGER.
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("DATA_NT_2024.0107"), "CAMPODATE").toDate(),
              QDate(2024, 7, 1));
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("ENVIARSEMGTIN"), "LEGENDA").toString(),
              QStringLiteral("NF-e/NFC-e - GERAR A TAG EAN DA NF-e/NFC-e (Movanta NFCe) COM O TERMO SEM GTIN"));
    // The rules-panel flag belongs to each setting and has no common default: ENVIARSEMGTIN
    // carries 1 and EMITE_NF_PAGTO_ELETRONICO carries 0, so both values are checked.
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("ENVIARSEMGTIN"), "UTILIZA_PAINEL_REGRAS").toInt(), 1);
    EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QStringLiteral("EMITE_NF_PAGTO_ELETRONICO"), "UTILIZA_PAINEL_REGRAS")
                  .toInt(),
              0);

    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM COMPPROD WHERE CODEMPRESA = '02' AND CODGRADE = '0000'")), 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARAMECF WHERE CODEMPRESA = '02'")), 1);
    // Eight report models are created, and the next query looks for the one flagged as customised
    // for both the DAV and the quotation, so the flags are checked together with the description.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DAV_RELATORIOS WHERE CODEMPRESA = '02'")), 8);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DESCRICAO FROM DAV_RELATORIOS WHERE CODEMPRESA = '02' AND "
                                         "PERSONALIZADODAV = 1 AND PERSONALIZADOORCAMENTO = 1"))
                  .toString(),
              QStringLiteral("Etiqueta de Produto"));
    // One entry means that the state typed on the screen reached the benefit-code settings exactly
    // once. A second call for the same save would add a second RS and fail here.
    EXPECT_THAT(estadosConfigurados, ElementsAre(QStringLiteral("RS")));
    // Not the head office: its region stays as it was.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARAFAT WHERE REGIAO00 = 'RS'")), 0);
}

// The state decides some defaults. For RS the previous test finds
// ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE and EMITE_NF_PAGTO_ELETRONICO at 1; for PE the same two
// must read 0, and so must the NFC-e counterpart.
TEST_F(CadFiliDependentes, FilialDePernambucoNaoGeraOGrupoDoStRetido)
{
    incluirPelaTela(QStringLiteral("PE"), QStringLiteral("00004"));
    ASSERT_THAT(dialogos.textos(), ElementsAre());
    for (const char* chave : {"ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFE", "ENVIARDADOS_STRET_ICMSSUBSTITUTO_NFCE",
                              "EMITE_NF_PAGTO_ELETRONICO"})
        EXPECT_EQ(paraDivEmp(QStringLiteral("02"), QLatin1String(chave)).toInt(), 0) << chave;
}

// Shows that the branch row, its generators and its settings stand or fall together. The failure
// is placed late on purpose, so that there is earlier work to undo when it comes.
TEST_F(CadFiliDependentes, FalhaDeUmPassoDesfazFilialEGenerators)
{
    // The benefit-code settings run after the generators and the defaults.
    TPassosCadastroFilial falhando([](const QString&) { throw std::runtime_error("sem conexao"); });
    // The registry receives the address of a local object, so the object has to stay alive for the
    // whole save, and it must be registered before the save in order to replace the fixture's own
    // steps.
    Registro<IPassosCadastroFilial>::registrar(&falhando);
    incluirPelaTela(QStringLiteral("SP"), QStringLiteral("00001"));
    // The text of the exception is appended to the screen's own sentence, so whatever a step
    // throws is what the clerk reads after "Motivo:".
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Problemas ao inserir a filial.\rMotivo: sem conexao")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
    // A completed inclusion leaves these generators at 1, so 0 shows that their numbering was
    // undone along with the row.
    EXPECT_EQ(generator(QStringLiteral("GEN_DAV02")), 0);
    EXPECT_EQ(generator(QStringLiteral("GEN_PREVENDA02")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARADIVEMP WHERE ID_CODEMPRESA = '02'")), 0);
}

// Follows the pre-sale switch through three saves: off to on clears the pre-sale configuration, on
// to on keeps it, and on to off keeps it too. Only the first change resets anything, so the step
// has to know the value stored before the save.
TEST_F(CadFiliDependentes, PreVendaLigadaNaAlteracaoVoltaAConfiguracaoBase)
{
    // Branch 01 already exists in the fresh database, and here it is given name, tax number,
    // address and tax regime so that altering it through the screen can be saved.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET NOMEEMPRESA = 'MATRIZ', RAZAOSOCIAL = 'X', CGC = "
                                  "'11222333000181', ESTADO = 'SP', CODCIDADE = '00001', CEP = '01310100', ENDERECO = "
                                  "'RUA A', REGIMETRIBUTARIO = 'S' WHERE CODEMPRESA = '01'"));
    // Called twice, before the first and the second save. The first two inserts can be plain
    // because the reset empties those tables for the branch. The report model survives the reset
    // with its flags cleared, so it needs UPDATE OR INSERT to be set again without adding a second
    // row.
    auto configuracaoPreVenda = [this] {
        banco.executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA) VALUES ('01')"));
        banco.executar(QStringLiteral("INSERT INTO ORDEMPESQUISAPRODUTO (CODEMPRESA, CODPESQ) VALUES ('01', 1)"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO DAV_RELATORIOS (CODMODELOREL, CODEMPRESA, SELECIONADO, "
                                      "PADRAO) VALUES (1, '01', 1, 1) MATCHING (CODMODELOREL, CODEMPRESA)"));
    };
    configuracaoPreVenda();
    // One complete alteration: F3 enters the mode, the code loads the branch, OK saves and Cancel
    // leaves the branch so that the next call can start again with F3.
    auto alterar = [this](bool UtilizaPreVenda) {
        tecla(Qt::Key_F3);
        digitar(tela->CodEmpresa, QStringLiteral("01"));
        tela->chkUtilizaDav->setChecked(UtilizaPreVenda);
        clicar(tela->BtOk);
        clicar(tela->BtCancelar);
    };
    abrir();
    alterar(true);  // switched on: back to the base
    EXPECT_EQ(paraDivEmp(QStringLiteral("01"), QStringLiteral("UTILIZADAV")).toInt(), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARAMDAV WHERE CODEMPRESA = '01'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM ORDEMPESQUISAPRODUTO WHERE CODEMPRESA = '01'")), 0);
    // Both flags are read in one query by adding them: the sum is 2 after the configuration above
    // and must be 0 after the reset.
    EXPECT_EQ(contar(QStringLiteral("SELECT SELECIONADO + PADRAO FROM DAV_RELATORIOS WHERE CODEMPRESA = '01'")), 0);
    EXPECT_EQ(generator(QStringLiteral("GENPREVENDA01")), 1);

    // The configuration is put back because the first save removed it; without it the next checks
    // could not tell a kept row from one that had never been there.
    configuracaoPreVenda();
    alterar(true);  // saved on again: nothing goes
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARAMDAV WHERE CODEMPRESA = '01'")), 1);
    alterar(false);  // switched off: nothing goes either
    EXPECT_EQ(paraDivEmp(QStringLiteral("01"), QStringLiteral("UTILIZADAV")).toInt(), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARAMDAV WHERE CODEMPRESA = '01'")), 1);
}

// Tries the same exclusion twice, first with a movement that blocks it and then without, and ends
// with what goes with the branch and what remains.
TEST_F(CadFiliDependentes, ExclusaoRecusadaEmUsoEDaFilialLivreLevaSeusGenerators)
{
    incluirPelaTela(QStringLiteral("SP"), QStringLiteral("00001"));
    ASSERT_THAT(dialogos.textos(), ElementsAre());
    clicar(tela->BtCancelar);
    // A receivable alone makes the branch in use.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO) VALUES "
                                  "('02', '00000001', 'DP', '1')"));
    tecla(Qt::Key_F4);
    // Entering the code is enough to start the exclusion, with no OK button involved. While the
    // branch is in use the refusal is the only dialog, so the confirmation is not even asked.
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não é permitido a exclusão, pois existe(m) movimento(s) para esta "
                                           "Filial.\rCaso deseje desativa-la, desmarque a opção \"Ativa\".")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 1);
    EXPECT_EQ(generator(QStringLiteral("GEN_DAV02")), 1);

    banco.executar(QStringLiteral("DELETE FROM DOCUREC"));
    // The branch's NF-e e-mail recipients go with it; another branch's stay.
    banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('02', 1, 'a@b.com')"));
    banco.executar(QStringLiteral("INSERT INTO FILIAISEMAIL (CODEMPRESA, CODEMAIL, EMAIL) VALUES ('01', 1, 'm@b.com')"));
    dialogos.limpar();
    // The answer has to be queued before the code is entered, because the question opens while
    // digitar is still running. The screen is still in exclusion mode after the refusal, so F4 is
    // not pressed again.
    dialogos.responder(true);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma exclusão desta filial?")));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAIS WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL WHERE CODEMPRESA = '02'")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM FILIAISEMAIL WHERE CODEMPRESA = '01'")), 1);
    // The fixture's generator helper gives 0 for these names after the exclusion, where GEN_DAV02
    // was still 1 after the refused attempt.
    for (const char* nome : {"GEN_DAV02", "GENPREVENDA02", "GEN_CODVENDACOMANDA02"})
        EXPECT_EQ(generator(QLatin1String(nome)), 0) << nome;
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARAMECF WHERE CODEMPRESA = '02'")), 0);
    // The settings, the NFS-e numbering and the report models outlive the branch.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM PARADIVEMP WHERE ID_CODEMPRESA = '02'")), 38);
    // This remainder is why including a branch again under an old code has to deal with existing
    // numbering; the fiscal tests cover that case with branch 03, whose generator goes from 7 back
    // to 0.
    EXPECT_EQ(generator(QStringLiteral("GEN_NUMERONFSE02")), 1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM DAV_RELATORIOS WHERE CODEMPRESA = '02'")), 8);
}

}  // namespace

namespace {

// Calls the step directly instead of going through the screen, because what matters is only the
// branch code handed to AposAlterar: 01 must leave the region alone and 00 must change it.
TEST_F(CadFiliDependentes, RegiaoDaMatrizSoParaAFilial00)
{
    // The UPDATE that follows needs a row to act on, so one is added only when the table is empty.
    // The region then starts at SP, whatever the fresh database contained.
    if (contar(QStringLiteral("SELECT COUNT(*) FROM PARAFAT")) == 0)
        banco.executar(QStringLiteral("INSERT INTO PARAFAT (REGIAO00) VALUES ('SP')"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET REGIAO00 = 'SP'"));
    TDadosDependentesFilial dados;
    dados.Estado = QStringLiteral("MG");
    // The step is run inside a transaction, as it would be during a save. Its result is read only
    // after the transaction has ended.
    bde.ExecutarEmTransacao([&] { passos.AposAlterar(QStringLiteral("01"), dados); });
    // Trimmed before comparing, so that blanks padding the column do not matter. The same data
    // with state MG is used in both calls, so the branch code is the only difference.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT REGIAO00 FROM PARAFAT")).toString().trimmed(), QStringLiteral("SP"));
    bde.ExecutarEmTransacao([&] { passos.AposAlterar(QStringLiteral("00"), dados); });
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT REGIAO00 FROM PARAFAT")).toString().trimmed(), QStringLiteral("MG"));
}

}  // namespace

namespace {

// The "Regime Especial" tab of a branch being included.
class CadFiliRegimeEspecial : public CadFiliDependentes {
protected:
    // Looks the tab up through the screen on each call instead of keeping a pointer to it, so
    // abrir() must have been called first.
    TRegimeEspecialFilialTab& aba() { return *tela->RegimeEspecial; }
    void incluirNaTela()
    {
        abrir();
        tecla(Qt::Key_F2);
        // The tab is brought to the front because escolher clicks at a position inside the grid,
        // which needs the grid to be shown and laid out.
        tela->PageControl1->setCurrentWidget(tela->TabSheet1);
    }
    // Types a regime in the editor and confirms it.
    void confirmar(const QString& Numero, const QString& Descricao, int Tipo, const QString& Ini, const QString& Fim,
                   const QString& Embasamento = {})
    {
        aba().edtNumRegimeEspecial->setText(Numero);
        aba().edtDescricaoRegEspecial->setText(Descricao);
        // An index of -1 leaves the combo without a choice, which is how a test enters a regime
        // without a type.
        aba().cmbTipoRegime->setCurrentIndex(Tipo);
        aba().mskdataIni->setText(Ini);
        aba().mskDataFim->setText(Fim);
        // Written even when the argument is left out, so a legal basis from an earlier regime
        // cannot slip into this one.
        aba().edtEmbasamentoFiscal->setText(Embasamento);
        clicar(aba().btnConfirma);
    }
    // Clicks a row of the grid, which offers "Alteração" and "Exclusão".
    void escolher(int Linha)
    {
        // An item view takes its mouse events on the viewport, and visualItemRect gives
        // coordinates relative to it. Clicking the table widget itself would be offset by the
        // headers.
        QTableWidget* grade = aba().dbgridRegimeEspecial;
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {},
                          grade->visualItemRect(grade->item(Linha, 0)).center());
    }
    // Reduces each regime to "number type start-end", for example "7 0 01/01/1950-01/01/2999", so
    // that one comparison covers content, order and count.
    QStringList linhas()
    {
        QStringList r;
        for (const TRegimeEspecialFilial& g : aba().Regimes())
            r << QStringLiteral("%1 %2 %3-%4").arg(g.Numero).arg(g.CodTipo).arg(
                     g.DataIni.toString(QStringLiteral("dd/MM/yyyy")), g.DataFim.toString(QStringLiteral("dd/MM/yyyy")));
        return r;
    }
};

// Each refused entry must show exactly one message and leave the list empty. The cases run one
// after another on the same open editor, so confirmar rewrites all the fields each time.
TEST_F(CadFiliRegimeEspecial, ChecagensDoEditor)
{
    incluirNaTela();
    const struct {
        const char* numero;
        const char* descricao;
        int tipo;
        const char* mensagem;
    } casos[] = {
        {"", "REGIME", 0, "O código do regime especial não pode ficar em branco."},
        {"1", "", 0, "A descrição do regime especial não pode ficar em branco."},
        {"1", "REGIME", -1, "O tipo do regime especial não pode ficar em branco."},
    };
    for (const auto& c : casos) {
        dialogos.limpar();
        confirmar(QLatin1String(c.numero), QString::fromUtf8(c.descricao), c.tipo, {}, {});
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.mensagem;
        EXPECT_TRUE(aba().Regimes().isEmpty());
    }
    dialogos.limpar();
    // February has no 31st, so the date has the right shape but is not a real day. The two blanks
    // at the end belong to the expected message.
    confirmar(QStringLiteral("7"), QStringLiteral("REGIME"), 0, QStringLiteral("31/02/2024"), {});
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Data Inicial inválida.  ")));
    EXPECT_TRUE(aba().Regimes().isEmpty());

    // Both dates blank: open-ended.
    dialogos.limpar();
    confirmar(QStringLiteral("7"), QStringLiteral("REGIME"), 0, {}, {});
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    // Blank dates are not stored as empty: the start becomes 01/01/1950 and the end 01/01/2999,
    // which lets the period comparisons work with real dates.
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("7 0 01/01/1950-01/01/2999")));
    EXPECT_TRUE(aba().edtNumRegimeEspecial->text().isEmpty());  // the editor is ready for the next one
}

// A new regime of type 1 is refused when its start or its end falls inside the period of an
// existing one of that type, first and last day included. The test looks only at the two ends of
// the new period, so one that surrounds the old one passes.
TEST_F(CadFiliRegimeEspecial, EstornoNaoComecaNemTerminaDentroDeOutro)
{
    // The period quoted is that of the regime already in the list, not of the one being entered,
    // so the text is the same for both refused cases.
    const QString recusa = QStringLiteral(
        "Não será permitido inserir um regime com o tipo \"1 - Estorno de Crédito\", entre o período \"01/01/2024\" e "
        "\"31/12/2024\" pois já existe um registro vinculado a esta filial.\r\rSelecione outro tipo de regime "
        "especial, informe outro período ou altere o registro correspondente.");
    const struct {
        int tipo;
        const char* ini;
        const char* fim;
        bool aceito;
    } casos[] = {
        {1, "01/06/2024", "30/06/2025", false},  // starts within
        {1, "01/06/2023", "01/01/2024", false},  // ends on its first day
        {1, "01/01/2023", "31/12/2025", true},   // encloses it: neither end within
        {0, "01/06/2024", "30/06/2025", true},   // "Outros" may overlap
    };
    incluirNaTela();
    for (const auto& c : casos) {
        // Empties the list so that each case meets only the base regime of 2024. Accepted regimes
        // from earlier cases would otherwise take part in the check and change the sizes expected
        // below.
        aba().PLimpaLista();
        confirmar(QStringLiteral("1"), QStringLiteral("BASE"), 1, QStringLiteral("01/01/2024"),
                  QStringLiteral("31/12/2024"));
        dialogos.limpar();
        confirmar(QStringLiteral("2"), QStringLiteral("NOVO"), c.tipo, QLatin1String(c.ini), QLatin1String(c.fim));
        const std::string rotulo = std::string(c.ini) + "-" + c.fim;
        if (c.aceito) {
            EXPECT_THAT(dialogos.textos(), ElementsAre()) << rotulo;
            EXPECT_EQ(aba().Regimes().size(), 2) << rotulo;
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(recusa)) << rotulo;
            EXPECT_EQ(aba().Regimes().size(), 1) << rotulo;
        }
    }
}

// Altering a regime must leave its own stored period out of the overlap check, and removing one
// must depend on the clerk's answer.
TEST_F(CadFiliRegimeEspecial, AlteracaoMantemOProprioPeriodoEExclusaoPergunta)
{
    incluirNaTela();
    confirmar(QStringLiteral("1"), QStringLiteral("PRIMEIRO"), 1, QStringLiteral("01/01/2024"),
              QStringLiteral("31/12/2024"));
    confirmar(QStringLiteral("2"), QStringLiteral("SEGUNDO"), 0, {}, {});
    escolher(0);
    EXPECT_TRUE(aba().btnAlteracao->isEnabled());
    clicar(aba().btnAlteracao);
    // The number is locked during an alteration, so it keeps identifying the regime being changed.
    EXPECT_FALSE(aba().edtNumRegimeEspecial->isEnabled());
    EXPECT_EQ(aba().edtDescricaoRegEspecial->text(), QStringLiteral("PRIMEIRO"));
    aba().edtDescricaoRegEspecial->setText(QStringLiteral("PRIMEIRO ALTERADO"));
    // The start, 01/01/2024, lies within the period stored for this very regime. If the regime
    // were compared with itself, this confirmation would be refused.
    aba().mskDataFim->setText(QStringLiteral("30/06/2025"));
    dialogos.limpar();
    clicar(aba().btnConfirma);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("1 1 01/01/2024-30/06/2025"),
                                      QStringLiteral("2 0 01/01/1950-01/01/2999")));
    EXPECT_EQ(aba().Regimes().first().Descricao, QStringLiteral("PRIMEIRO ALTERADO"));

    escolher(1);
    dialogos.responder(false);
    clicar(aba().btnExclusao);
    EXPECT_EQ(aba().Regimes().size(), 2);
    dialogos.limpar();
    dialogos.responder(true);
    // The row is selected again before the second attempt. The dialogs were cleared after the
    // refused one, so the list below holds only the question that was answered with yes.
    escolher(1);
    clicar(aba().btnExclusao);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Confirma a exclusão do regime especial \" 2 - SEGUNDO\" do tipo 0 - Outros?")));
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("1 1 01/01/2024-30/06/2025")));
}

// Regimes live only in the tab until the branch is saved. The test checks the rows written, the
// reload, and an exclusion that takes effect in the database only on the next OK.
TEST_F(CadFiliRegimeEspecial, RegimesGravadosComAFilialERecarregados)
{
    incluirNaTela();
    // The blanks around the legal basis are there to be removed: the column must hold "ART. 6".
    confirmar(QStringLiteral("10"), QStringLiteral("ESTORNO"), 1, QStringLiteral("01/01/2024"),
              QStringLiteral("31/12/2024"), QStringLiteral("  ART. 6  "));
    confirmar(QStringLiteral("20"), QStringLiteral("OUTRO"), 0, {}, {});
    preencher();
    clicar(tela->BtOk);
    ASSERT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM REGIMEESPECIAL WHERE CODEMPRESA = '02'")), 2);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT EMBASAMENTOFISCAL FROM REGIMEESPECIAL WHERE CODREGIMEESPECIAL = '10'"))
                  .toString(),
              QStringLiteral("ART. 6"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT PERIODOFINAL FROM REGIMEESPECIAL WHERE CODREGIMEESPECIAL = '20'"))
                  .toDate(),
              QDate(2999, 1, 1));
    // Remembered in order to compare after the second save, when regime 10 is the one that
    // remains.
    const int idAntes =
        banco.valor(QStringLiteral("SELECT ID FROM REGIMEESPECIAL WHERE CODREGIMEESPECIAL = '10'")).toInt();

    clicar(tela->BtCancelar);
    tecla(Qt::Key_F3);
    digitar(tela->CodEmpresa, QStringLiteral("02"));
    EXPECT_THAT(linhas(), ElementsAre(QStringLiteral("10 1 01/01/2024-31/12/2024"),
                                      QStringLiteral("20 0 01/01/1950-01/01/2999")));
    // Reloading the branch does not guarantee which page is in front, and the click on the grid
    // needs this one shown.
    tela->PageControl1->setCurrentWidget(tela->TabSheet1);
    escolher(1);
    dialogos.responder(true);
    clicar(aba().btnExclusao);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM REGIMEESPECIAL WHERE CODEMPRESA = '02'")), 2);  // until saved
    dialogos.limpar();
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM REGIMEESPECIAL WHERE CODEMPRESA = '02'")), 1);
    // Regime 10 itself was not touched, yet its ID is different: saving writes the regime rows
    // anew instead of updating them. An ID read before a save therefore must not be used after it.
    EXPECT_NE(banco.valor(QStringLiteral("SELECT ID FROM REGIMEESPECIAL WHERE CODEMPRESA = '02'")).toInt(), idAntes);
}

}  // namespace

}  // namespace teste_access_filiais_screens_cad_fili_dependentes_test
