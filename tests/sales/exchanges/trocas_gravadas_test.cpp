/*
 * Drives the search, permission checks and deletion of stored exchanges through the motor's
 * Gravadas() object, on a real test database. A test first inserts its rows with the fixture's
 * helpers, then calls prepara with the screen mode, and loads the exchange into the shared context
 * when the check under test reads it from there. The scripted dialogs and the scripted manager
 * release are shared by a whole test, so they are cleared or reset between steps. Outcomes are
 * judged by the exact dialog texts and by the rows left in the tables.
 */
#include "gravacao_lancamento_trocas_teste.h"

#include "model/pedidos/trocas/troca_cab.h"
#include "sales/exchanges/trocas_gravadas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_gravadas {

using ::testing::ElementsAre;
class TrocasGravadasTeste : public GravacaoTrocasTeste {
protected:
    // Stores a header and a single item of 1 unit worth 30. Id is written as given, so it must be
    // the full ten-digit number. Estoque fills BAIXOUESTNATROCA, the mark that the deletion's
    // stock warning depends on.
    void troca(const QString& Id, const QString& Filial = QStringLiteral("01"), int Estoque = 0)
    {
        executar(QStringLiteral("INSERT INTO TROCA_CAB (IDTROCA, CODEMPRESA, DATA, HORA, CODCLIENTE, USUARIO, "
                                "BAIXOUESTNATROCA) VALUES ('%1', '%2', '2026-05-04', '15:00:00', '00000001', 'ADMIN', "
                                "%3)")
                     .arg(Id, Filial)
                     .arg(Estoque));
        executar(QStringLiteral("INSERT INTO TROCA_ITEM (IDTROCA, IDITEMTROCA, CODPROD, CODGRADE, QUANTIDADE, VALOR, "
                                "CODEMPRESADOCTOORIGEM, TIPODOCTOORIGEM, CODDOCTOORIGEM, CODCLIENTEORIGEM) VALUES "
                                "('%1', 1, '000010', '0000', 1, 30, '01', '55', '00000777', '00000001')")
                     .arg(Id));
    }
    // Registro "C" is the credit that the exchange generated and "M" a movement that used it. For
    // "M", TipoBaixa and DocBaixa identify the document that used the credit, and the refusal
    // message quotes them.
    void credito(const QString& Id, const char* Registro, const char* TipoBaixa, const char* DocBaixa)
    {
        executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, "
                                "VALORMOVIMENTO) VALUES ('01', '99', '%1', '00000001', '%2', '%3', '%4', '01', 30)")
                     .arg(Id, QLatin1String(Registro), QLatin1String(TipoBaixa), QLatin1String(DocBaixa)));
    }
    // Returns void because ASSERT_TRUE requires it. The assertion leaves only this helper, so the
    // calling test runs on after a failed load.
    void carrega(const QString& Id)
    {
        ctx().DefinirTroca(TTrocaBO::get()->ConsultaTroca(Id));
        ASSERT_TRUE(ctx().FTroca());
    }
};

// A short number is looked for as typed, then completed with this year and
// each earlier one down to 2000, never further.
TEST_F(TrocasGravadasTeste, NumeroCurtoCompletadoComOsAnos)
{
    // The first year tried comes from the clock, so fixing it in 2025 makes the search start at
    // prefix 25.
    relogio::fixar(QDateTime(QDate(2025, 3, 1), QTime(10, 0)));
    // Number 125 exists in 24 and in 22, so the later year has to win. 126 exists only in 00, the
    // last year tried, and 127 only in 99, which the walk down must not wrap around to.
    for (const char* id : {"2400000125", "2200000125", "0000000126", "9900000127", "0000000128"})
        troca(QLatin1String(id));
    prepara();
    const struct {
        const char* digitado;
        const char* achado;
    } casos[] = {
        {"125", "2400000125"}, {"126", "0000000126"}, {"127", nullptr}, {"2200000125", "2200000125"},
        {"0000000128", "0000000128"},
    };
    // For "125", neither the typed text nor 2500000125 exists, so 2400000125 is the first hit and
    // 2200000125 is not reached. That older one is found only when typed in full.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        const auto achada = motor->Gravadas().FLocalizaTroca(QLatin1String(caso.digitado));
        if (caso.achado) {
            ASSERT_TRUE(achada);
            EXPECT_EQ(achada->GetIdtroca(), QLatin1String(caso.achado));
        } else {
            EXPECT_FALSE(achada);
        }
    }
}

// Another branch's exchange is consulted and printed, never altered or
// deleted.
TEST_F(TrocasGravadasTeste, TrocaDeOutraFilial)
{
    // Branch 02 instead of the helper's default 01 is what makes this exchange foreign to the
    // running session.
    troca(QStringLiteral("2600000001"), QStringLiteral("02"));
    prepara();
    carrega(QStringLiteral("2600000001"));
    // A null aviso means that the mode is accepted and that no dialog may appear.
    const struct {
        QString modo;
        const char* aviso;
    } casos[] = {
        {modoTroca::Alteracao, "Não é possível alterar trocas de outras filiais."},
        {modoTroca::Exclusao, "Não é possível excluir trocas de outras filiais."},
        {modoTroca::Consulta, nullptr},
        {modoTroca::Impressao, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.modo.toStdString());
        // The texts accumulate between rounds, and ElementsAre accepts exactly one, so the
        // previous round's warning has to go.
        dialogos.limpar();
        ctx().FOperacao = caso.modo;
        EXPECT_EQ(motor->Gravadas().FTrocaDaFilial(), caso.aviso == nullptr);
        if (caso.aviso)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.aviso)));
        else
            EXPECT_TRUE(dialogos.textos().isEmpty());
    }
}

// An exchange whose credit or items were used is refused, naming what used
// them.
TEST_F(TrocasGravadasTeste, UsoDaTrocaImpedeAlterarOuExcluir)
{
    // Three cases: 2600000001 has its credit used, 2600000002 has its item used, and 2600000003 is
    // untouched.
    troca(QStringLiteral("2600000001"));
    credito(QStringLiteral("2600000001"), "C", "0", "00000000");
    troca(QStringLiteral("2600000002"));
    // TIPODOCTO and CODPEDIDO name the document issued for the exchange, unlike the ...ORIGEM
    // columns, which name the one the item came from.
    executar("UPDATE TROCA_ITEM SET TIPODOCTO = '55', CODPEDIDO = '00000900' WHERE IDTROCA = '2600000002'");
    troca(QStringLiteral("2600000003"));
    prepara(modoTroca::Alteracao);
    tela.status[0] = QStringLiteral("Alteração");
    const QString base = QStringLiteral("Operação de alteração não pode ser executada.\r");

    carrega(QStringLiteral("2600000003"));
    EXPECT_TRUE(motor->Gravadas().FPermiteAlterarExcluir()) << "nothing used it";

    // Two uses show that the message lists them all, quoted and separated by commas. The "C" row
    // inserted earlier is not a use and stays out of the list.
    credito(QStringLiteral("2600000001"), "M", "55", "00000010");
    credito(QStringLiteral("2600000001"), "M", "56", "00000020");
    carrega(QStringLiteral("2600000001"));
    dialogos.limpar();
    EXPECT_FALSE(motor->Gravadas().FPermiteAlterarExcluir());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(base + QStringLiteral("Existem as seguintes movimentações de crédito para essa troca:\r"
                                                  "'55-00000010','56-00000020'.")));

    carrega(QStringLiteral("2600000002"));
    dialogos.limpar();
    EXPECT_FALSE(motor->Gravadas().FPermiteAlterarExcluir());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(base + QStringLiteral("Foi emitido o documento \"55-00000900\" para essa troca.")));
}

// A deletion asks its confirmation (with the stock warning only when the
// exchange moved stock) and a manager for a credit under the "ask" setting,
// then removes the exchange with its credit in one transaction.
TEST_F(TrocasGravadasTeste, ExclusaoConfirmadaComGerente)
{
    // Value 2 is the "ask" setting, under which deleting an exchange that has a credit needs the
    // manager.
    executar("UPDATE PARAMTROCAS SET GERACREDITOFINALTROCA = 2");
    troca(QStringLiteral("2600000001"));
    credito(QStringLiteral("2600000001"), "C", "0", "00000000");
    troca(QStringLiteral("2600000002"), QStringLiteral("01"), 1);
    prepara(modoTroca::Exclusao);

    // The stock warning, and No.
    carrega(QStringLiteral("2600000002"));
    // The answer is scripted before the call, since the dialog opens and is answered inside
    // FExcluiTroca.
    dialogos.responder(false);
    EXPECT_FALSE(motor->Gravadas().FExcluiTroca(ctx().FTroca()));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Essa exclusão pode ocasionar diferenças no \restoque dos produtos "
                                           "trocados!\r\rConfirma exclusão da troca \"2600000002\"?")));

    // A credit: the manager refuses, nothing goes.
    carrega(QStringLiteral("2600000001"));
    dialogos.limpar();
    dialogos.responder(true);
    liberacao.liberar = false;
    EXPECT_FALSE(motor->Gravadas().FExcluiTroca(ctx().FTroca()));
    EXPECT_EQ(linhas("TROCA_CAB WHERE IDTROCA = '2600000001'"), 1);
    // A single request in total: the first exchange, which has no credit and was answered No, did
    // not reach the manager.
    EXPECT_THAT(liberacao.pedidos, ElementsAre(true));

    // Released: the exchange and its credit go.
    dialogos.limpar();
    dialogos.responder(true);
    // The refused attempt left the exchange both stored and loaded in the context, so the same one
    // is tried again with only the manager's answer changed.
    liberacao.liberar = true;
    EXPECT_TRUE(motor->Gravadas().FExcluiTroca(ctx().FTroca()));
    // No stock warning precedes this question, because the exchange was stored with
    // BAIXOUESTNATROCA at 0.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma exclusão da troca \"2600000001\"?"),
                                               QStringLiteral("Troca \"2600000001\" excluída com sucesso.")));
    EXPECT_EQ(linhas("TROCA_CAB WHERE IDTROCA = '2600000001'"), 0);
    EXPECT_EQ(linhas("TROCA_ITEM WHERE IDTROCA = '2600000001'"), 0);
    EXPECT_EQ(linhas("CREDITOS WHERE DOCUMENTO = '2600000001'"), 0);
    EXPECT_FALSE(TConexao::get()->GetConexao()->InTransaction());
}

}  // namespace teste_sales_exchanges_gravadas
