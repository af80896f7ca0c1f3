// Fuel-pump dispensings tied to the invoice that bills them: when the
// billing offers them, which are listed, and what saving writes.
#include "invoicing/issuing/transport/abastecimentos_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace teste_invoicing_issuing_transport_abastecimentos_fatura_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The window as a script: what it was shown, and the lines it checks.
class JanelaAbastecimentos : public IDialogosFatura {
public:
    // Zero-based positions in the shown list, in the order Linhas() returns them. A test sets this
    // before the call that opens the window; left empty, it stands for a user who checks nothing.
    QList<int> marcar;
    // One entry for each opening of the window, so its size tells how often the billing showed it
    // and not only what was listed.
    QList<QStringList> mostradas;
    void TFrmMVAbast(TSelecaoAbastecimentos& Selecao) override
    {
        // The lines are copied before saving, because saving changes the rows the list was read
        // from.
        mostradas << Selecao.Linhas();
        // Saving runs even with an empty selection, which lets a test prove that nothing checked
        // writes nothing.
        Selecao.PGravaAbastecimentos(Selecao.FAbastecimentosSelecionados(marcar));
    }
};

// A fuel station branch: group "010" holds fuels; the order's two items
// are product 000001 (fuel, grade 0001) and 000002 (not fuel).
class AbastecimentosFatura : public MotorFaturaTeste {
protected:
    // The order and the engine come first; the statements after them adjust that order's products
    // and items, so they need its rows in place.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        criaMotor();
        banco.executar(u"INSERT INTO PARAMECF (CODEMPRESA, USAPOSTO, GRUPOCOMBUSTIVEL) VALUES ('01', 'S', '010')"_s);
        banco.executar(u"INSERT INTO GRUPROD (CODGRUPO) VALUES ('010')"_s);
        banco.executar(u"INSERT INTO GRUPROD (CODGRUPO) VALUES ('020')"_s);
        banco.executar(u"UPDATE PRODUTO SET CODGRUPO = '010' WHERE CODPROD = '000001'"_s);
        banco.executar(u"UPDATE PRODUTO SET CODGRUPO = '020' WHERE CODPROD = '000002'"_s);
        // The grade has to equal the one in the dispensing rows below, since the list is filtered
        // by the order's grades as well as its product.
        banco.executar(u"UPDATE PEDIDOI SET CODGRADE = '0001' WHERE CODPROD = '000001'"_s);
        // Five rows, of which two qualify: B0001 at 08:00 and B0002. B0003 is of the product that
        // is not fuel, the row of 18/12 is already marked 'F', and B0004 has grade 0009, which the
        // order does not hold.
        for (const char* linha : {"'2026-12-19', '08:00:00', 'B0001', 40.5, '000001', '0001', 'N'",
                                  "'2026-12-19', '09:15:00', 'B0002', 12, '000001', '0001', 'N'",
                                  "'2026-12-19', '09:30:00', 'B0003', 7, '000002', '0001', 'N'",
                                  "'2026-12-18', '18:00:00', 'B0001', 30, '000001', '0001', 'F'",
                                  "'2026-12-19', '10:00:00', 'B0004', 9, '000001', '0009', 'N'"})
            banco.executar(u"INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, CODPROD, CODGRADE, EMITIDO) "
                           "VALUES (%1)"_s.arg(QLatin1String(linha)));
        // From here on the billing reaches the scripted window through the registry. The
        // substitution keeps the address of janela, so it must end before janela does.
        registro_ = std::make_unique<Registro<IDialogosFatura>::Substituicao>(&janela);
    }
    void TearDown() override
    {
        // The window is unregistered before the base fixture is taken down, the reverse of the
        // order in SetUp.
        registro_.reset();
        MotorFaturaTeste::TearDown();
    }
    TTransporteFatura& transporte() { return motor->Transporte(); }
    QString vinculados()
    {
        // The inner query sorts by nozzle so that the joined text has a fixed order. The filter on
        // the number matters: the row of 18/12 is also 'F' but was inserted without an invoice
        // number, so it stays out.
        return banco
            .valor(u"SELECT LIST(L, ',') FROM (SELECT CODBICO || ':' || NUMNF || '/' || SERIE AS L FROM MVABAST "
                   "WHERE EMITIDO = 'F' AND NUMNF = '00000321' ORDER BY CODBICO)"_s)
            .toString();
    }
    JanelaAbastecimentos janela;
    // Declared after janela and therefore destroyed before it, so the registered address stays
    // valid even if TearDown did not reset it.
    std::unique_ptr<Registro<IDialogosFatura>::Substituicao> registro_;
};

TEST_F(AbastecimentosFatura, OsMarcadosGanhamANota)
{
    // Offered because the branch has USAPOSTO 'S' and product 000001 belongs to the fuel group;
    // one fuel item among the two is enough.
    EXPECT_TRUE(transporte().FVinculaAbastecimentosAoFaturar(u"00000001"_s, u"51"_s));
    janela.marcar = {0, 1};
    transporte().PVinculaAbastecimentos(u"00000321"_s, u"1"_s, u"00000001"_s);
    ASSERT_EQ(janela.mostradas.size(), 1);
    // Only open dispensings of the order's fuel product and grades.
    EXPECT_THAT(janela.mostradas[0],
                ElementsAre(u"19/12/2026 - 08:00:00 - B0001 - 40,5"_s, u"19/12/2026 - 09:15:00 - B0002 - 12"_s));
    EXPECT_EQ(vinculados(), u"B0001:00000321/1,B0002:00000321/1"_s);

    // Nothing checked: nothing written.
    janela.marcar.clear();
    // The first call marked both matching rows 'F', so this one has none left to list. The window
    // still opens, with an empty list, which is why mostradas has a second entry.
    transporte().PVinculaAbastecimentos(u"00000322"_s, u"1"_s, u"00000001"_s);
    EXPECT_THAT(janela.mostradas[1], IsEmpty());
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM MVABAST WHERE NUMNF = '00000322'"_s).toInt(), 0);
}

TEST_F(AbastecimentosFatura, QuandoOFaturamentoNaoOferece)
{
    // A case may change the database, the document in memory or both; each lambda ignores the
    // argument it does not need.
    struct Caso {
        const char* nome;
        std::function<void(BancoDeTeste&, DocumentoEntradaFalso&)> prepara;
    };
    // Each case breaks one condition of the offer and leaves the others met, so a refusal points
    // to that condition alone.
    const QList<Caso> casos = {
        {"posto desligado", [](auto& b, auto&) { b.executar(u"UPDATE PARAMECF SET USAPOSTO = NULL"_s); }},
        {"devolução de venda", [](auto&, auto& e) { e.cdOperc->SetDevvenda(u"S"_s); }},
        {"devolução de compra", [](auto&, auto& e) { e.cdOperc->SetDevcmp(u"S"_s); }},
        {"pedido importado", [](auto&, auto& e) { e.pedidoC->SetCodpedidoimportado(u"00000077"_s); }},
        {"sem combustível", [](auto& b, auto&) { b.executar(u"UPDATE PRODUTO SET CODGRUPO = '020'"_s); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The five settings return to the state in which the offer is made before each case;
        // otherwise the change of one case would hide a later one. Product 000002 needs no reset,
        // as it is in group '020' throughout.
        banco.executar(u"UPDATE PARAMECF SET USAPOSTO = 'S'"_s);
        banco.executar(u"UPDATE PRODUTO SET CODGRUPO = '010' WHERE CODPROD = '000001'"_s);
        entrada.cdOperc->SetDevvenda(u"N"_s);
        entrada.cdOperc->SetDevcmp(u"N"_s);
        entrada.pedidoC->SetCodpedidoimportado({});
        c.prepara(banco, entrada);
        EXPECT_FALSE(transporte().FVinculaAbastecimentosAoFaturar(u"00000001"_s, u"51"_s));
    }
}

TEST_F(AbastecimentosFatura, FalhaNaGravacaoAvisaEPara)
{
    // Nine characters where the other tests pass eight, so the update itself fails in the
    // database.
    TSelecaoAbastecimentos selecao(cn.get(), u"000003210"_s, u"1"_s);  // longer than the column
    // Empty product and grade lists lift those filters: of the five rows only the one already
    // marked 'F' is left out.
    selecao.Carrega({}, {});
    EXPECT_EQ(selecao.Linhas().size(), 4);  // every open dispensing without lists
    selecao.PGravaAbastecimentos(selecao.FAbastecimentosSelecionados({0}));
    // One dialog and no exception: the failure is reported to the user and does not reach the
    // caller.
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the start is compared, since the reason that follows depends on the error raised.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Erro ao atualizar a tabela MVAbast.\rMotivo: "_s));
}

}  // namespace

}  // namespace teste_invoicing_issuing_transport_abastecimentos_fatura_test
