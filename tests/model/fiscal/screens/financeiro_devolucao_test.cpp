// The payables write-off of a billed purchase return: the supplier's open
// payables of received invoices listed, the value spread, checked and
// written off as discounts with their settlement rows, in one transaction.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "model/fiscal/devolucoes/abate_financeiro_devolucao.h"
#include "model/fiscal/notas_entrada_teste.h"
#include "model/fiscal/screens/financeiro_devolucao_view.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QAbstractItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QValidator>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace teste_model_fiscal_screens_financeiro_devolucao_test {

namespace {

// Gives each test a session for company 01 and user MARIA, a fixed clock, two received invoices
// and four payables, of which D1 and D2 qualify for the list. The session, clock and dialog
// executor are global, so TearDown has to undo them.
class FinanceiroDevolucao : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        TSessao* s = TSessao::getInstancia();
        s->DefineFilial(QStringLiteral("01"));
        s->DefineUsuario(QStringLiteral("MARIA"));
        // The movement date is 6 March while the clock below says 7 March, so a test can tell
        // which of the two a stored date came from.
        s->DefineDataMovimento(QDateTime(QDate(2026, 3, 6), QTime()));
        relogio::fixar(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)));
        notas_entrada::fornecedores(banco);
        notas_entrada::nota(banco, QStringLiteral("00000001"), QStringLiteral("5501"));
        notas_entrada::nota(banco, QStringLiteral("00000002"), QStringLiteral("5502"));
        // NUMORD links a payable to its received invoice: 10 and 11 have one, while the 99 given
        // to D4 matches none.
        banco.executar("UPDATE NFENTRC SET NUMORD = IIF(NUMERONF = '00000001', 10, 11)");
        // Balances 80.00 and 40.00; one settled and one not of an invoice:
        // neither listed.
        payable("D1", 10, 100, 20, "2026-01-05");
        payable("D2", 11, 40, 0, "2026-01-06");
        payable("D3", 11, 50, 0, "2026-01-07", "2");
        payable("D4", 99, 50, 0, "2026-01-08");
    }
    void TearDown() override
    {
        // Left in place, the fixed time, the registered executor or the session would carry over
        // into later tests.
        relogio::fixar({});
        Registro<dialogoModal::Executor>::registrar({});
        TSessao::destruirInstancia();
    }
    // Paid amount and interest are stored as zero, so the balance is the value less the discount:
    // 100 - 20 = 80 for D1. A payable is open, situation 1, unless told otherwise.
    void payable(const char* Documento, int Numord, double Valor, double Desconto, const char* Emissao,
                 const char* Situacao = "1")
    {
        // Each arg call fills the lowest placeholder still left, so the calls must follow the
        // order of %1 to %6; the call with two strings fills %4 and %5 together.
        banco.executar(QStringLiteral("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, "
                                      "VALORDESC, VALORPAGO, JUROSMULTA, DT_EMISSAO, DT_VENCIMENTO, SITUACAO, NUMORD) "
                                      "VALUES ('01', 'DP', '%1', 'F00001', %2, %3, 0, 0, '%4', '2026-04-01', '%5', "
                                      "'%6')")
                           .arg(QLatin1String(Documento))
                           .arg(Valor)
                           .arg(Desconto)
                           .arg(QLatin1String(Emissao), QLatin1String(Situacao))
                           .arg(Numord));
    }
    // Prepares the form as Executar would need it but without showing it: first the return's
    // series, number and value, then the supplier's payables.
    std::unique_ptr<TFrmFinanceiroDevolucao> form(double Valor, const QString& Cliente = QStringLiteral("00000001"))
    {
        auto f = std::make_unique<TFrmFinanceiroDevolucao>();
        // The unique_ptr owns the form. If closing it also deleted it, the pointer would be left
        // dangling and the form freed twice.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->Prepara(QStringLiteral("51"), QStringLiteral("00000900"), Valor);
        f->CarregaFinanceiro(QStringLiteral("01"), Cliente);
        return f;
    }
    QString situacao(const char* Documento) const
    {
        return banco.valor(QStringLiteral("SELECT SITUACAO FROM DOCUPAG WHERE CODDOCTO = '%1'").arg(QLatin1String(Documento)))
            .toString();
    }

    ConexaoDosParametros conexaoParametros;
    // Gathers the texts of the messages shown, so the tests can compare them without a dialog
    // waiting for a user.
    DialogosRoteirizados dialogos;
};

TEST_F(FinanceiroDevolucao, ListaOsAbertosDeNotasDeEntrada)
{
    auto f = form(100);
    EXPECT_EQ(f->lblValorDevolucao->text(), QStringLiteral("Valor da devolução: 100,00"));
    ASSERT_EQ(f->Dados().RecordCount(), 2);
    // D1, issued a day before D2, comes first. The tests below rely on this when they type into
    // row 0 for D1 and row 1 for D2.
    EXPECT_EQ(f->Dados().FieldByName(QStringLiteral("CODDOCTO")).AsString(), QStringLiteral("D1"));
    EXPECT_DOUBLE_EQ(f->Dados().FieldByName(QStringLiteral("SALDODOCTO")).AsFloat(), 80);
    EXPECT_TRUE(f->grdFinanceiro->isEnabled());
    // While there are payables to write off, the choice of generating a credit is closed and
    // unchecked.
    EXPECT_FALSE(f->rbGerarCredito->parentWidget()->isEnabled());
    EXPECT_FALSE(f->rbGerarCredito->isChecked());
}

// In the first case D1 goes from a discount of 20 to 80, leaving 20 of its 100 open, hence
// situation 3; D2 is covered in full and gets 2. A refused case must leave situations, discounts
// and settlement rows as they were.
TEST_F(FinanceiroDevolucao, CasosDeAbatimento)
{
    const QString diferente = QStringLiteral("O valor a abater tem de ser o mesmo do documento de origem.");
    const QString maior = QStringLiteral("Valor a abater não pode ser maior que o saldo do documento.");
    const QString nenhum = QStringLiteral("Informe algum valor para fazer o abatimento no financeiro.");
    struct Caso {
        const char* nome;
        double devolucao;
        const char* d1;
        const char* d2;
        QString mensagem;  // empty: written off
        const char* situacaoD1;
        const char* situacaoD2;
        double descontoD1;
    } casos[] = {
        {"100 = 60 + 40", 100, "60,00", "40,00", {}, "3", "2", 80},
        {"99,99 for 100", 100, "59,99", "40,00", diferente, "1", "1", 20},
        {"rounded to 4 decimals", 100.0000, "60,00004", "40", {}, "3", "2", 80.00004},
        {"within 0.001 of the balance", 120.0005, "80,0005", "40", {}, "2", "2", 100.0005},
        {"above the balance", 120.01, "80,01", "40", maior, "1", "1", 20},
        {"nothing typed", 100, "0", "0", nenhum, "1", "1", 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so discounts and situations return to their starting
        // values before each; otherwise the 60 written off in the first case would lower the
        // balance in the next.
        banco.executar("UPDATE DOCUPAG SET VALORDESC = IIF(CODDOCTO = 'D1', 20, 0), SITUACAO = IIF(CODDOCTO = 'D3', "
                       "'2', '1')");
        banco.executar("DELETE FROM MOVIPAG");
        // Messages from the case before would otherwise be counted in this one.
        dialogos.limpar();
        auto f = form(c.devolucao);
        f->DefineValorAbater(0, c.d1);
        f->DefineValorAbater(1, c.d2);
        f->btnFinalizarClick();
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(dialogos.textos().isEmpty());
            EXPECT_EQ(f->Resultado(), TFrmFinanceiroDevolucao::Abatido);
            // One settlement row per payable, both of movement type 9.
            EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIPAG WHERE TIPOMOV = '9'").toInt(), 2);
        } else {
            // Exactly one message appears, so the checks stop at the first that fails. With
            // nothing typed, 0 also differs from 100, yet the missing value is what gets reported.
            EXPECT_EQ(dialogos.textos(), QStringList{c.mensagem});
            EXPECT_EQ(f->Resultado(), TFrmFinanceiroDevolucao::SemMovimento);
            EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIPAG").toInt(), 0);
        }
        EXPECT_EQ(situacao("D1"), QLatin1String(c.situacaoD1));
        EXPECT_EQ(situacao("D2"), QLatin1String(c.situacaoD2));
        // The tolerance is finer than the 0.00004 and 0.0005 of the cases above, so a stored
        // discount rounded to two decimals would be noticed.
        EXPECT_NEAR(banco.valor("SELECT VALORDESC FROM DOCUPAG WHERE CODDOCTO = 'D1'").toDouble(), c.descontoD1, 1e-6);
    }
}

// The typed values add up to the 120,01 of the return, so the refusal comes from D1 alone: 80,01
// is 0,01 above its balance, beyond the tolerance of 0,001. The offending value is zeroed in both
// the data and the grid, and D2 keeps its 40.
TEST_F(FinanceiroDevolucao, ValorAcimaDoSaldoEZeradoNaGrade)
{
    auto f = form(120.01);
    f->DefineValorAbater(0, QStringLiteral("80,01"));
    f->DefineValorAbater(1, QStringLiteral("40"));
    f->btnFinalizarClick();
    // The click may leave the data set on another row, so it goes back to D1 before the field is
    // read.
    f->Dados().First();
    EXPECT_DOUBLE_EQ(f->Dados().FieldByName(QStringLiteral("VALORABATER")).AsFloat(), 0);
    EXPECT_EQ(f->grdFinanceiro->item(0, 5)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->grdFinanceiro->item(1, 5)->text(), QStringLiteral("40,00"));
    // The total is left as it was.
    EXPECT_DOUBLE_EQ(f->ValorTotalAbater(), 120.01);
}

TEST_F(FinanceiroDevolucao, LinhaDeBaixaGravada)
{
    auto f = form(100);
    f->DefineValorAbater(0, QStringLiteral("60"));
    f->DefineValorAbater(1, QStringLiteral("40"));
    f->btnFinalizarClick();
    ASSERT_EQ(f->Resultado(), TFrmFinanceiroDevolucao::Abatido);
    const QVariant numord = banco.valor("SELECT NUMORD FROM MOVIPAG WHERE CODDOCTO = 'D1'");
    // The order number is text of twelve characters filled with zeros on the left.
    EXPECT_EQ(numord.toString().size(), 12);
    EXPECT_TRUE(numord.toString().startsWith(QStringLiteral("0000")));
    // The series 51 followed by the number 00000900, both as handed to Prepara.
    EXPECT_EQ(banco.valor("SELECT NUMDOCPGTO FROM MOVIPAG WHERE CODDOCTO = 'D1'").toString(), QStringLiteral("5100000900"));
    // Day, month, two-digit year, hour and minute: 060326 is the session's movement date and 1405
    // the clock's time, with the seconds dropped.
    EXPECT_EQ(banco.valor("SELECT DATAHORA FROM MOVIPAG WHERE CODDOCTO = 'D1'").toString(), QStringLiteral("0603261405"));
    EXPECT_EQ(banco.valor("SELECT USUARIO FROM MOVIPAG WHERE CODDOCTO = 'D1'").toString(), QStringLiteral("MARIA"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALORMOV FROM MOVIPAG WHERE CODDOCTO = 'D2'").toDouble(), 40);
    // Three columns are joined to be checked at once: payment form 01, then S and N for the two
    // flags.
    EXPECT_EQ(banco.valor("SELECT CODFORMAPGTO || SIST_MANU || ESTORNADO FROM MOVIPAG WHERE CODDOCTO = 'D2'").toString(),
              QStringLiteral("01SN"));
}

TEST_F(FinanceiroDevolucao, FalhaNaBaixaNaoDeixaNada)
{
    banco.executar("CREATE EXCEPTION E_TESTE_MOVIPAG 'movimento recusado'");
    // The trigger refuses D2 alone, so D1's write-off can succeed first. Finding D1 open again
    // with no settlement row shows that the two payables share one transaction.
    banco.executar("CREATE TRIGGER TESTE_MOVIPAG FOR MOVIPAG BEFORE INSERT AS BEGIN "
                   "IF (NEW.CODDOCTO = 'D2') THEN EXCEPTION E_TESTE_MOVIPAG; END");
    auto f = form(100);
    f->DefineValorAbater(0, QStringLiteral("60"));
    f->DefineValorAbater(1, QStringLiteral("40"));
    try {
        f->btnFinalizarClick();
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        // The failure leaves the click as an exception, not as a message on screen. The text after
        // the line break depends on the database and is not compared.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Houve um erro ao abater o valor no financeiro dessa nota.\r")));
    }
    EXPECT_EQ(situacao("D1"), QStringLiteral("1"));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIPAG").toInt(), 0);
}

TEST_F(FinanceiroDevolucao, ValorDigitadoInvalido)
{
    auto f = form(100);
    f->DefineValorAbater(0, QStringLiteral("12,50"));
    // The total follows each value as it is typed, before anything is finished.
    EXPECT_DOUBLE_EQ(f->edtTotalAbater->Value(), 12.5);
    // A refused value does not bring back the earlier one: the 12,50 on this row becomes zero, so
    // the total drops to 0.
    f->DefineValorAbater(0, QStringLiteral("abc"));
    f->DefineValorAbater(1, QStringLiteral("1000000000"));
    EXPECT_EQ(dialogos.textos(), (QStringList{"Valor inválido para o campo.", "Valor inválido para o campo."}));
    EXPECT_DOUBLE_EQ(f->edtTotalAbater->Value(), 0);
    f->DefineValorAbater(0, QStringLiteral("30"));
    f->DefineValorAbater(1, QStringLiteral("10"));
    f->LimpaValores();
    EXPECT_DOUBLE_EQ(f->edtTotalAbater->Value(), 0);
    // The sum is taken again from the data set, since a zero in the total box alone would not
    // prove that the 30 and the 10 were cleared.
    EXPECT_DOUBLE_EQ(TAbateFinanceiroDevolucao::TotalAbater(f->Dados()), 0);
}

// With no open payables the grid is disabled and the credit option comes already checked, so
// finishing straight away answers GerarCredito. Choosing to disregard the return answers
// SemMovimento. Neither path writes a settlement row.
TEST_F(FinanceiroDevolucao, SemAbertosCreditoOuNada)
{
    auto comCredito = form(100, QStringLiteral("00000002"));
    EXPECT_EQ(comCredito->Dados().RecordCount(), 0);
    EXPECT_FALSE(comCredito->grdFinanceiro->isEnabled());
    EXPECT_TRUE(comCredito->rbGerarCredito->isChecked());
    comCredito->btnFinalizarClick();
    EXPECT_EQ(comCredito->Resultado(), TFrmFinanceiroDevolucao::GerarCredito);

    auto desconsiderar = form(100, QStringLiteral("00000002"));
    desconsiderar->rbDesconsiderar->setChecked(true);
    desconsiderar->btnFinalizarClick();
    EXPECT_EQ(desconsiderar->Resultado(), TFrmFinanceiroDevolucao::SemMovimento);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIPAG").toInt(), 0);
}

TEST_F(FinanceiroDevolucao, ExecutarSemClienteNaoMostraNada)
{
    bool mostrou = false;
    // The registered function runs in place of the modal dialog and its return value stands for
    // the dialog's result. It holds a reference to a local of this test, so it must not outlast
    // it; TearDown clears the registration.
    Registro<dialogoModal::Executor>::registrar([&](QDialog&) {
        mostrou = true;
        return int(QDialog::Rejected);
    });
    // A supplier code made of blanks counts as empty: the answer comes back without a dialog being
    // opened.
    EXPECT_EQ(TFrmFinanceiroDevolucao::Executar(QStringLiteral("01"), QStringLiteral("  "), QStringLiteral("51"),
                                                QStringLiteral("00000900"), 100),
              TFrmFinanceiroDevolucao::SemMovimento);
    EXPECT_FALSE(mostrou);

    Registro<dialogoModal::Executor>::registrar([&](QDialog& Dialogo) {
        mostrou = true;
        // The cast is unchecked and holds because the dialog opened by Executar is this form.
        auto& f = static_cast<TFrmFinanceiroDevolucao&>(Dialogo);
        f.DefineValorAbater(0, QStringLiteral("60"));
        f.DefineValorAbater(1, QStringLiteral("40"));
        f.btnFinalizarClick();
        // Finishing has already set the dialog's result, so handing it back lets Executar map it
        // to Abatido as after a real run.
        return f.result();
    });
    EXPECT_EQ(TFrmFinanceiroDevolucao::Executar(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                                                QStringLiteral("00000900"), 100),
              TFrmFinanceiroDevolucao::Abatido);
    EXPECT_TRUE(mostrou);
}

}  // namespace

namespace {

TEST_F(FinanceiroDevolucao, ValorAbaterSoAceitaNumeros)
{
    auto f = form(100);
    // The editor is asked of the column's delegate directly, so its validator can be tested
    // without showing the grid or starting an edit.
    QWidget* editor = f->grdFinanceiro->itemDelegateForColumn(5)->createEditor(
        f->grdFinanceiro->viewport(), QStyleOptionViewItem(), f->grdFinanceiro->model()->index(0, 5));
    auto* linha = qobject_cast<QLineEdit*>(editor);
    ASSERT_TRUE(linha);
    // validate takes the text and the position by non-const reference, so both must be named
    // variables.
    int posicao = 0;
    QString valido = QStringLiteral("1.234,56"), invalido = QStringLiteral("12a");
    // The dot is accepted as thousands separator and the comma as decimal mark. A letter is
    // Invalid, not Intermediate, so it cannot even be typed.
    EXPECT_EQ(linha->validator()->validate(valido, posicao), QValidator::Acceptable);
    EXPECT_EQ(linha->validator()->validate(invalido, posicao), QValidator::Invalid);
    // The viewport is its parent and would free it later; deleting it here also takes it off the
    // parent's list, so it is not freed twice.
    delete editor;
}

}  // namespace

}  // namespace teste_model_fiscal_screens_financeiro_devolucao_test
