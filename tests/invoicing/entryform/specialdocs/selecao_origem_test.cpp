/*
 * Checks how the form picks its source document for two kinds of operation: an ST refund, which
 * needs an entry invoice, and a freight annulment, which needs a received CT-e. A fake dialog
 * counts how often each selection opens and returns a prepared answer, so the tests can tell a
 * refusal before the dialog from one after it. The chosen document is kept in the engine's return
 * checks and fills the customer on the screen. The last test reaches the same selection through
 * the exit of the order number.
 */
#include "invoicing/entryform/specialdocs/selecao_origem_dig_em_nf.h"

#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_selecao_origem_test {

using ::testing::Contains;

namespace {

// The counters show whether a dialog was opened at all, which the return values alone would not
// reveal.
class DialogosOrigemFalsos : public IDialogosDigEmNf {
public:
    int Entradas = 0, CTes = 0;
    QString NotaEntrada;
    bool Ok = true;
    TCTeRecebido CTe;
    // The number is set whatever the answer. An empty NotaEntrada with Ok true therefore stands
    // for a dialog that was confirmed without a document.
    bool IndicaDocumentoEntrada(TNfsaidcressarcimentost& Documento) override
    {
        ++Entradas;
        Documento.SetNumnfentrada(NotaEntrada);
        return Ok;
    }
    // After a cancel the caller's CT-e is left as it was; the call is counted either way.
    bool SelecionaCTeRecebido(TCTeRecebido& Cte, const QString&, const QString&) override
    {
        ++CTes;
        if (Ok)
            Cte = CTe;
        return Ok;
    }
};

// Branch 01 (CNPJ 11.222.333/0001-81) in header mode "I".
class SelecaoOrigem : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        // UPDATE OR INSERT works whether or not the base set-up has already created branch 01.
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, CGC, ESTADO) VALUES ('01', '11.222.333/0001-81', "
                       "'SP') MATCHING (CODEMPRESA)");
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
        Registro<IDialogosDigEmNf>::registrar(&falsos);
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        MotorDigEmNfTeste::TearDown();
    }
    // Replaces the whole operation and does not edit the current one, so no setting from an
    // earlier step of the same test remains.
    void operacao(const char* Tipo, const char* Nop, const char* Nop2, int Ajuste, int Anulacao = 0)
    {
        TCdoperc op;
        op.SetCodoper(QStringLiteral("040"));
        op.SetTpoperacao(QLatin1String(Tipo));
        op.SetNop(QLatin1String(Nop));
        op.SetNop2(QLatin1String(Nop2));
        op.SetNfajusteicmsst(Ajuste);
        op.SetNotaAnulacaoFrete(Anulacao);
        motor->CdOperc() = op;
    }
    void clienteDaFilial()
    {
        // The CNPJ is written in digits only, while the branch has it as 11.222.333/0001-81. The
        // match between the two must therefore ignore the punctuation.
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, CGCCPF, TIPOCLIENTE, PESSOA_FJ) "
                       "VALUES ('00000009', 'A PROPRIA LOJA', 'S', 'N', '11222333000181', '1', 'J')");
    }
    TSelecaoOrigemDigEmNf selecao() { return TSelecaoOrigemDigEmNf(*motor); }
    DialogosOrigemFalsos falsos;
};

// An ST refund needs a customer with the branch's CNPJ and the CFOP 5603
// before the entry-document dialog opens; the document chosen puts the
// branch's customer on the header.
TEST_F(SelecaoOrigem, RessarcimentoDeST)
{
    // The CFOP is already 5603, so the customer that does not exist yet is the only reason for
    // this refusal.
    operacao("C", "5603", "", 6);
    selecao().PSelecionaDocumentoOrigem();
    EXPECT_THAT(dialogos.textos(),
                Contains(QStringLiteral("Para emitir uma NF-e de ressarcimento de ST, é necessário que exista um cliente "
                                        "com CNPJ igual ao do cadastro da filial que está emitindo a NF-e.")));
    EXPECT_EQ(falsos.Entradas, 0);
    EXPECT_EQ(visao.foco, QStringLiteral("CodOper"));

    clienteDaFilial();
    dialogos.limpar();
    // The customer exists now and neither CFOP is 5603, so the refusal comes from the CFOP and the
    // dialog still does not open.
    operacao("C", "5102", "6102", 6);
    EXPECT_FALSE(selecao().FPreparaRessarcimentoST());
    EXPECT_THAT(dialogos.textos(), Contains(QStringLiteral("Para nota de ressarcimento de ICMS-ST use CFOP 5603.")));
    EXPECT_EQ(falsos.Entradas, 0);

    dialogos.limpar();
    // Having 5603 as the second CFOP is enough to open the dialog. The answer is Ok, but the
    // document number is empty, so the preparation still fails.
    operacao("C", "5102", "5603", 6);
    EXPECT_FALSE(selecao().FPreparaRessarcimentoST());  // no document chosen
    EXPECT_EQ(falsos.Entradas, 1);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().last().startsWith(QStringLiteral("Atenção. É necessário que seja informada uma nota")));

    falsos.NotaEntrada = QStringLiteral("000456");
    EXPECT_TRUE(selecao().FPreparaRessarcimentoST());
    EXPECT_EQ(visao.Texto(QStringLiteral("CodCliente")), QStringLiteral("00000009"));
    ASSERT_TRUE(motor->Devolucao().RessarcimentoST());
    EXPECT_EQ(motor->Devolucao().RessarcimentoST()->GetNumnfentrada(), QStringLiteral("000456"));
}

// A freight annulment needs a received CT-e: cancelling without one warns;
// a CT-e chosen earlier stays and fills the customer again.
TEST_F(SelecaoOrigem, CTeDaAnulacaoDeFrete)
{
    operacao("B", "5206", "", 0, 1);
    falsos.Ok = false;
    // Starts as true so that the test proves the call sets it to false on a cancel.
    bool confirmado = true;
    EXPECT_FALSE(selecao().FSelecionaCTeAnulacao(confirmado));
    EXPECT_FALSE(confirmado);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().last().startsWith(
        QStringLiteral("É necessário que seja informado um CT-e recebido para dar sequência")));

    clienteDaFilial();
    // Takes the current data, changes four fields and stores the result, so the remaining fields
    // keep their values.
    TChecagensDevolucaoDigEmNf::TNotaAnulada anulada = motor->Devolucao().NotaAnulada();
    anulada.Numero = QStringLiteral("000777");
    anulada.Serie = QStringLiteral("1");
    // Three decimals on purpose: 150.456 has to appear on the screen rounded as 150,46.
    anulada.Valor = 150.456;
    anulada.CodCliente = QStringLiteral("00000009");
    motor->Devolucao().DefinirNotaAnulada(anulada);
    dialogos.limpar();
    // The dialog is still set to cancel. The call succeeds because of the CT-e stored above, while
    // confirmado stays false because nothing was confirmed this time.
    EXPECT_TRUE(selecao().FSelecionaCTeAnulacao(confirmado));
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(motor->Devolucao().NotaAnulada().Numero, QStringLiteral("000777"));
    EXPECT_EQ(visao.Texto(QStringLiteral("CodCliente")), QStringLiteral("00000009"));
    EXPECT_EQ(visao.Texto(QStringLiteral("ValorTotal")), QStringLiteral("150,46"));

    // From the operation exit with the CT-e already chosen: no dialog.
    motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    falsos.CTes = 0;
    selecao().PSelecionaDocumentoOrigem(true);
    EXPECT_EQ(falsos.CTes, 0);
}

// Leaving the order number with Enter while a freight annulment is being
// entered opens the received CT-e at once and holds the header; other
// operations, other keys and other modes take the number.
TEST_F(SelecaoOrigem, SaidaDoPedidoAbreOCTeDaAnulacao)
{
    falsos.Ok = false;  // the clerk leaves the CT-e dialog without one
    // Restores the mode, the key and the number before each exit, because the exit itself can
    // change them; the key, for one, is back at 0 after the first call.
    const auto sair = [&](int Tecla) {
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("I"));
        motor->Quadro().DefinirUltimaTecla(Tecla);
        visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("123"));
        return motor->Cabecalho().CodPedidoExit2();
    };
    operacao("B", "5206", "", 0, 1);
    EXPECT_FALSE(sair(13));
    EXPECT_EQ(falsos.CTes, 1);
    EXPECT_EQ(visao.dicas.value(QStringLiteral("btnSelNFEmitidas")), QStringLiteral("Informar dados para anulação de frete"));
    // The Enter has been used up, so it cannot open the dialog a second time.
    EXPECT_EQ(motor->Quadro().UltimaTecla(), 0);

    // Key 9 is Tab: the number is accepted and the CT-e dialog stays closed.
    EXPECT_TRUE(sair(9));
    // With the selection button disabled, Enter does not open the dialog either.
    visao.desabilitados << QStringLiteral("btnSelNFEmitidas");
    EXPECT_TRUE(sair(13));
    visao.desabilitados.clear();
    operacao("B", "5202", "", 0, 0);
    EXPECT_TRUE(sair(13));
    // The count is still 1, so none of the three exits since the first one opened the dialog.
    EXPECT_EQ(falsos.CTes, 1);

    // From its button an empty order number is not told as missing.
    banco.executar("UPDATE PARAFAT SET NUMERARPEDAUTO = 'N'");
    // The parameters are held in a single shared instance; it is destroyed so that the next use
    // reads the changed PARAFAT row.
    TParametrosBO::destruirInstancia();
    operacao("B", "5206", "", 0, 1);
    visao.DefinirTexto(QStringLiteral("CodPedido"), QString());
    // The flag affects only the message: the exit returns false with it on or off, but the text
    // about the blank order appears only when it is off.
    motor->Devolucao().DefinirSelecaoNotasPeloBotao(true);
    dialogos.limpar();
    EXPECT_FALSE(motor->Cabecalho().CodPedidoExit2());
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("Pedido não pode ficar em branco.")));
    motor->Devolucao().DefinirSelecaoNotasPeloBotao(false);
    EXPECT_FALSE(motor->Cabecalho().CodPedidoExit2());
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Pedido não pode ficar em branco.")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_selecao_origem_test
