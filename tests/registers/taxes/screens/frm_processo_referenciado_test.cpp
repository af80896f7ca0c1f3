// The referenced processes register as the branch register opens it (its
// "+" beside the process list, after the program's registration), driven
// headless through its widgets against a fresh database: the caption and
// layout of each kind, the inclusion whose ID the generator draws, the
// duplicate and date refusals, the query, the alteration and the deletion.

#include "../../../access/filiais/screens/cad_fili_teste_base.h"

#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/formato_br.h"
#include "registers/screens/registro_telas_registers.h"
#include "registers/taxes/screens/frm_processo_referenciado.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>

namespace teste_registers_taxes_screens_frm_processo_referenciado_test {

using ::testing::ElementsAre;
using Processo = TfrmProcessoReferenciado;

namespace {

// Drives the register of referenced processes inside the click that opens it. The fixture opens
// the branch register and picks an origin, then puts its own executor in place of the modal dialog
// run, so a test's steps act on the live form while the "+" click is still in progress. Once that
// click returns, the tests look at the PROCESSOREFERENCIADO table and, where a process was
// included, at the branch's process list. The database, the branch form and the recorded messages
// come from the base fixture and are shared by both stages, so rows must be inserted before the
// steps that expect to find them.
class ProcessoNaFilial : public CadFiliTesteBase {
protected:
    IPassosCadastroFilial& passosDoTeste() override { return passos; }
    void SetUp() override
    {
        CadFiliTesteBase::SetUp();
        registrarTelasRegisters();
    }
    void desfazRegistros() override
    {
        // Both entries are replaced by empty ones. The executor left by registroDoMais captures
        // that call's locals by reference, so it must not be run once the call has returned.
        Registro<TCadFili::CadastroProcesso>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
    }

    // The branch register including a branch, on the taxes tab with the
    // process origin chosen (0 "1- Justiça Federal", 1 "3- Secretaria da
    // Receita Federal do Brasil").
    void filialComOrigem(int Origem)
    {
        abrir();
        tecla(Qt::Key_F2);
        preencherFilial(QStringLiteral("LOJA"), QStringLiteral("LOJA LTDA"));
        tela->PageControl1->setCurrentWidget(tela->tsTributos);
        tela->cbbOrigem->setCurrentIndex(Origem);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is raised by hand to let the form react to the origin.
        emit tela->cbbOrigem->activated(Origem);
    }
    // The "+" beside the process list, with the register driven by Passo
    // and then left with "&Sair".
    void registroDoMais(const std::function<void(Processo&)>& Passo)
    {
        bool aberto = false;
        // Runs in place of the dialog's modal loop, so nothing blocks and Passo finishes before
        // the click returns. The flag matters because a "+" that opened nothing would skip every
        // expectation inside Passo without failing the test.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& Dialogo) {
            aberto = true;
            auto* p = qobject_cast<Processo*>(&Dialogo);
            EXPECT_NE(p, nullptr);
            if (p) {
                Passo(*p);
                // "&Sair" is clicked only with no operation pending, which the disabled "Cancelar"
                // shows. Steps that end in the middle of an inclusion or a consultation go
                // straight to the return.
                if (!p->btnCancelar->isEnabled())
                    QTest::mouseClick(p->btnSair, Qt::LeftButton);
            }
            return 0;
        });
        clicar(tela->btnCadProcesso);
        EXPECT_TRUE(aberto);
    }
    // Keys go to the widget in focus, as they would from a keyboard, so Enter leaves the field
    // being tested; the form itself gets them when nothing has focus. The using declaration below
    // keeps the base's one-argument version visible, which this overload would otherwise hide and
    // filialComOrigem needs.
    static void tecla(Processo& P, Qt::Key Tecla)
    {
        QWidget* alvo = P.focusWidget() ? P.focusWidget() : &P;
        QTest::keyClick(alvo, Tecla);
    }
    using CadFiliTesteBase::tecla;
    static void clicar(QPushButton* Botao) { QTest::mouseClick(Botao, Qt::LeftButton); }
    // A judicial action typed in, nature 12, dated 10/03/2024.
    static void acaoJudicial(Processo& P, const QString& Numero)
    {
        // Only for the judicial kind: in the administrative one edtSecJud and memDescricao are
        // null.
        P.edtNumProc->setText(Numero);
        P.edtSecJud->setText(QStringLiteral("SECAO JUDICIARIA DE SP"));
        P.edtVara->setText(QStringLiteral("03"));
        // The index is a position in the list and not the code: position 9 holds nature 12, so the
        // codes have gaps and index plus one does not give them.
        P.cmbNatureza->setCurrentIndex(9);
        P.edtData->setText(QStringLiteral("10/03/2024"));
        P.memDescricao->setPlainText(QStringLiteral("EXCLUSAO DO ICMS DA BASE"));
    }
    // A process stored as the register stores it: the database draws its ID.
    void processo(const char* NumReg, const char* Numero, const char* Natureza = "12",
                  const char* Data = "2024-03-10")
    {
        // With ID 0 sent, rows in a fresh database are numbered from 1 in the order of the calls.
        // Tests rely on that order when they name an ID.
        banco.executar(QStringLiteral("INSERT INTO PROCESSOREFERENCIADO (ID, NUM_REG, NUM_PROC, SEC_JUD, VARA, "
                                      "IND_NAT_ACAO, DESC_DEC_JUD, DATA) VALUES (0, '%1', '%2', 'SECAO', '01', "
                                      "'%3', 'EFEITOS', '%4')")
                           .arg(QLatin1String(NumReg), QLatin1String(Numero), QLatin1String(Natureza),
                                QLatin1String(Data)));
    }
    QString processos() const
    {
        // Gives the whole table as one string in ID order, such as "1 1010 JUD-1 | 2 1020 jud-1",
        // so a single comparison also catches extra or missing rows.
        return banco
            .valor("SELECT LIST(L, ' | ') FROM (SELECT ID || ' ' || NUM_REG || ' ' || NUM_PROC AS L "
                   "FROM PROCESSOREFERENCIADO ORDER BY ID)")
            .toString();
    }
    static bool habilitados(Processo& P, std::initializer_list<QPushButton*> Ligados)
    {
        // Checks both directions: a listed button that is off fails, and so does an unlisted one
        // that is on. "&Sair" is not among those compared.
        for (QPushButton* b : {P.btnInclusao, P.btnAlteracao, P.btnExclusao, P.btnOk, P.btnLimpar, P.btnCancelar})
            if (b->isEnabled() != (std::find(Ligados.begin(), Ligados.end(), b) != Ligados.end()))
                return false;
        return true;
    }

    PassosFilialSemEfeito passos;
};

TEST_F(ProcessoNaFilial, AcaoJudicialIncluidaPeloMaisVoltaNaListaComOIdDoGerador)
{
    filialComOrigem(0);
    registroDoMais([&](Processo& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Processo Referenciado - Ação Judicial (Registro 1010)"));
        // Both the smallest size the layout accepts and the frame as shown must fit a 1366 x 768
        // screen.
        EXPECT_LE(p.minimumSizeHint().width(), 1366);
        EXPECT_LE(p.minimumSizeHint().height(), 768);
        EXPECT_LE(p.frameGeometry().width(), 1366);
        EXPECT_LE(p.frameGeometry().height(), 768);
        EXPECT_EQ(p.pgcPaginas->tabText(0), QStringLiteral("Manutenção"));
        EXPECT_EQ(p.pgcPaginas->tabText(1), QStringLiteral("Consulta"));
        EXPECT_TRUE(habilitados(p, {p.btnInclusao}));
        EXPECT_FALSE(p.edtNumProc->isEnabled());
        EXPECT_EQ(p.lblContSecJud->text(), QStringLiteral("(0/100)"));
        EXPECT_EQ(p.lblContVara->text(), QStringLiteral("(0/2)"));

        tecla(p, Qt::Key_F2);
        EXPECT_EQ(p.Modo(), QStringLiteral("I"));
        EXPECT_EQ(p.stbStatus->currentMessage(), QStringLiteral("Inclusão"));
        EXPECT_TRUE(habilitados(p, {p.btnOk, p.btnLimpar, p.btnCancelar}));
        EXPECT_EQ(p.focusWidget(), p.edtNumProc);
        // The file's separator cannot be typed.
        QTest::keyClicks(p.edtNumProc, QStringLiteral("12|3"));
        EXPECT_EQ(p.edtNumProc->text(), QStringLiteral("123"));
        EXPECT_EQ(p.lblContNumProc->text(), QStringLiteral("(3/20)"));
        acaoJudicial(p, QStringLiteral("0001234-55.2019"));
        clicar(p.btnOk);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Dados gravados com sucesso!")));
        EXPECT_TRUE(habilitados(p, {p.btnInclusao}));
    });
    EXPECT_EQ(processos(), QStringLiteral("1 1010 0001234-55.2019"));
    // A step of 0 reads the generator without advancing it. The value 1 shows that the inclusion
    // drew a single number.
    EXPECT_EQ(banco.valor("SELECT GEN_ID(GEN_PROCESSOREFERENCIADO_ID, 0) FROM RDB$DATABASE").toInt(), 1);
    ASSERT_EQ(tela->cmbProcesso->count(), 1);
    // The item carries the process ID as its data, while the text shows the number.
    EXPECT_EQ(tela->cmbProcesso->itemData(0).toInt(), 1);
    EXPECT_EQ(tela->cmbProcesso->itemText(0), QStringLiteral("0001234-55.2019"));
}

TEST_F(ProcessoNaFilial, ProcessoAdministrativoSoTemNumeroNaturezaEData)
{
    processo("1010", "JUD-1");
    filialComOrigem(1);
    registroDoMais([&](Processo& p) {
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Processo Referenciado - Processo Administrativo (Registro 1020)"));
        EXPECT_EQ(p.edtSecJud, nullptr);
        EXPECT_EQ(p.memDescricao, nullptr);
        EXPECT_EQ(p.cmbNatureza->count(), 7);
        EXPECT_EQ(p.grdConsulta->horizontalHeaderItem(1)->text(), QStringLiteral("Natureza  da  Ação"));
        clicar(p.btnInclusao);
        // The number already taken by the judicial action is free here.
        p.edtNumProc->setText(QStringLiteral("jud-1"));
        // Position 5, the sixth nature, is stored as the two-character text "06".
        p.cmbNatureza->setCurrentIndex(5);
        p.edtData->setText(QStringLiteral("01/02/2024"));
        clicar(p.btnOk);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Dados gravados com sucesso!")));
    });
    EXPECT_EQ(processos(), QStringLiteral("1 1010 JUD-1 | 2 1020 jud-1"));
    EXPECT_EQ(banco.valor("SELECT IND_NAT_ACAO FROM PROCESSOREFERENCIADO WHERE ID = 2").toString(),
              QStringLiteral("06"));
    // The table now has two processes, but the list for this origin shows just one.
    EXPECT_EQ(tela->cmbProcesso->count(), 1);
}

TEST_F(ProcessoNaFilial, NumeroRepetidoEDataEmBrancoNaoGravam)
{
    processo("1010", "ABC-1");
    filialComOrigem(0);
    registroDoMais([&](Processo& p) {
        tecla(p, Qt::Key_F2);
        // The spaces and lower case are deliberate: the number must still match the stored
        // "ABC-1", and the message quotes it trimmed.
        acaoJudicial(p, QStringLiteral(" abc-1 "));
        p.edtData->clear();
        clicar(p.btnOk);
        // The number is a duplicate too, yet only the date is reported: the blank date stops the
        // save first.
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Data de operação não pode ficar em branco.")));
        EXPECT_EQ(p.focusWidget(), p.edtData);
        dialogos.limpar();
        p.edtData->setText(QStringLiteral("10/03/2024"));
        clicar(p.btnOk);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Processo abc-1 já está cadastrado!\rInforme um novo número de "
                                               "processo ou altere o cadastro.")));
        // The refusal empties the number but keeps the inclusion open, so another can be typed.
        EXPECT_EQ(p.edtNumProc->text(), QString());
        EXPECT_EQ(p.Modo(), QStringLiteral("I"));
        // Leaving the number blank with Enter is refused at once.
        dialogos.limpar();
        p.edtNumProc->setFocus();
        tecla(p, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre(QStringLiteral("Informe a identificação do número do processo da ação judicial.")));
        EXPECT_EQ(p.focusWidget(), p.edtNumProc);
        // The answer has to be set before the key, because the confirmation is asked while the key
        // is being handled.
        dialogos.responder(true);
        tecla(p, Qt::Key_Escape);  // Cancelar, confirmed
        EXPECT_EQ(p.Modo(), QString());
    });
    EXPECT_EQ(processos(), QStringLiteral("1 1010 ABC-1"));
}

TEST_F(ProcessoNaFilial, ConsultaAlteraEExclui)
{
    processo("1010", "JAN", "12", "2024-01-31");
    processo("1010", "FEV", "01", "2024-02-15");
    processo("1020", "ADM", "01", "2024-02-15");
    // FEV was the second row inserted, so it has ID 2 and this branch refers to it. That link is
    // what later blocks its deletion.
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, IDENTIFICACAOPROCESSOC111) VALUES ('09', '2')");
    filialComOrigem(0);
    registroDoMais([&](Processo& p) {
        p.pgcPaginas->setCurrentWidget(p.tsConsulta);
        clicar(p.btnFiltrar);  // both dates blank: every judicial action
        // ASSERT inside the lambda leaves only the lambda; the check of the table after the "+"
        // still runs.
        ASSERT_EQ(p.grdConsulta->rowCount(), 2);
        EXPECT_EQ(p.grdConsulta->item(0, 3)->text(),
                  QStringLiteral("12 - Decisão judicial não transitada em julgado, a favor da pessoa jurídica - "
                                 "Exigibilidade suspensa de contribuição"));
        emit p.grdConsulta->cellDoubleClicked(0, 0);
        EXPECT_EQ(p.pgcPaginas->currentWidget(), p.tsManutencao);
        EXPECT_EQ(p.stbStatus->currentMessage(), QStringLiteral("Consulta"));
        // The list's text ends with a full stop that the grid's text lacks, so the two cannot be
        // compared as equal strings.
        EXPECT_TRUE(p.cmbNatureza->currentText().endsWith(QStringLiteral("contribuição.")));
        EXPECT_EQ(p.edtData->text(), QStringLiteral("31/01/2024"));
        EXPECT_TRUE(habilitados(p, {p.btnAlteracao, p.btnExclusao, p.btnCancelar}));

        tecla(p, Qt::Key_F3);
        EXPECT_EQ(p.Modo(), QStringLiteral("A"));
        p.edtVara->setText(QStringLiteral("07"));
        clicar(p.btnOk);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Dados gravados com sucesso!")));

        // A period with no process.
        dialogos.limpar();
        p.pgcPaginas->setCurrentWidget(p.tsConsulta);
        p.edtDataIni->setText(QStringLiteral("01/01/2020"));
        p.edtDataFim->setText(QStringLiteral("31/01/2020"));
        clicar(p.btnFiltrar);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro não encontrado.")));
        // An emptied date reads as its separators alone, not as an empty string.
        EXPECT_EQ(p.edtDataIni->text(), QStringLiteral("//"));

        // The branch's process cannot go.
        dialogos.limpar();
        p.edtDataIni->setText(QStringLiteral("01/02/2024"));
        p.edtDataFim->setText(QStringLiteral("29/02/2024"));
        clicar(p.btnFiltrar);
        // ADM has the same date as FEV, 15/02/2024, but is of the other kind, so one row remains.
        ASSERT_EQ(p.grdConsulta->rowCount(), 1);
        emit p.grdConsulta->cellDoubleClicked(0, 0);
        tecla(p, Qt::Key_F4);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                           "Existem documentos vinculados à este processo, não é possível realizar "
                                           "a exclusão.")));

        // No deletes nothing; Yes deletes.
        for (const bool sim : {false, true}) {
            // "No" goes first because "Yes" removes the row. In each pass the blank period brings
            // back JAN at row 0. "No" records just the question, one message; "Yes" adds the
            // success notice, making two.
            dialogos.limpar();
            p.pgcPaginas->setCurrentWidget(p.tsConsulta);
            p.edtDataIni->clear();
            p.edtDataFim->clear();
            clicar(p.btnFiltrar);
            emit p.grdConsulta->cellDoubleClicked(0, 0);
            dialogos.responder(sim);
            clicar(p.btnExclusao);
            EXPECT_EQ(dialogos.textos().size(), sim ? 2 : 1);
            if (sim)
                EXPECT_EQ(dialogos.textos().back(), QStringLiteral("Dados excluídos com sucesso!"));
            else
                EXPECT_EQ(p.Modo(), QStringLiteral("E"));
        }
    });
    EXPECT_EQ(processos(), QStringLiteral("2 1010 FEV | 3 1020 ADM"));
}

TEST_F(ProcessoNaFilial, DatasDoPeriodoAoSairComEnter)
{
    filialComOrigem(1);
    registroDoMais([&](Processo& p) {
        // The expected limits come from the program's own clock, so the test holds in any month:
        // in February 2024 they would be 01/02/2024 and 29/02/2024.
        const QDate hoje = relogio::hoje();
        p.pgcPaginas->setCurrentWidget(p.tsConsulta);
        p.edtDataIni->setFocus();
        tecla(p, Qt::Key_Return);  // blank: the month's first day
        EXPECT_EQ(p.edtDataIni->text(), formatoBR::data(QDate(hoje.year(), hoje.month(), 1)));
        p.edtDataFim->setFocus();
        tecla(p, Qt::Key_Return);  // blank: the month's last day, then on to "&Filtrar"
        EXPECT_EQ(p.edtDataFim->text(), formatoBR::data(QDate(hoje.year(), hoje.month(), hoje.daysInMonth())));
        EXPECT_EQ(p.focusWidget(), p.btnFiltrar);
        EXPECT_THAT(dialogos.textos(), ElementsAre());

        // Complete but not a calendar date: it is refused, emptied and keeps the focus, unlike a
        // blank one, which is filled in silently.
        p.edtDataIni->setText(QStringLiteral("31/02/2024"));
        p.edtDataIni->setFocus();
        tecla(p, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Data inicial inválida.")));
        EXPECT_EQ(p.edtDataIni->text(), QStringLiteral("//"));
        EXPECT_EQ(p.focusWidget(), p.edtDataIni);

        dialogos.limpar();
        p.edtDataIni->setText(QStringLiteral("01/01/2024"));
        // One day before the start is enough for refusal, and the end date is emptied.
        p.edtDataFim->setText(QStringLiteral("31/12/2023"));
        p.edtDataFim->setFocus();
        tecla(p, Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Data final não pode ser menor que data inicial.")));
        EXPECT_EQ(p.edtDataFim->text(), QStringLiteral("//"));
    });
}

}  // namespace

}  // namespace teste_registers_taxes_screens_frm_processo_referenciado_test
