// A future-delivery document delivers no more than the origin lines have
// left.
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_teste.h"
#include "invoicing/entryform/specialdocs/entrega_futura_dig_em_nf.h"

#include "core/interface/relatorios/lista_inconsistencias.h"
#include "model/pedidos/itens/pedidoi.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entryform_specialdocs_entrega_futura_test {

namespace {

// The related-items check of the entry dialogs: an item passes while its
// quantity is within the balance each product has left.
class SaldosRelacionadosFalsos : public IDialogosDigEmNf {
public:
    bool ValidaSaldoRelacionado(const QString&, const QString&, const QString&, const QString& CodProd,
                                const QString&, int, int, double Quantidade) override
    {
        return Quantidade <= saldos.value(CodProd);
    }
    QHash<QString, double> saldos;
};

class EntregaFutura : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        Registro<IDialogosDigEmNf>::registrar(&saldos);
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, FATURAMENTOENTREGAFUTURA) "
                       "VALUES ('099', 'REMESSA', '2', 2)");
        visao.textos[QStringLiteral("CodOper")] = QStringLiteral("099");
        listaInconsistencias::LimparEmMemoria();
    }
    void TearDown() override
    {
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        TesteRegrasItem::TearDown();
    }
    void item(const char* CodProd, double Quantidade)
    {
        TPedidoi i;
        i.SetCodprod(QString::fromLatin1(CodProd));
        i.SetQuantidade(Quantidade);
        motor->PedidoI() << i;
    }
    SaldosRelacionadosFalsos saldos;
};

// Two items above their balance give two rows and one refusal; within
// them the billing goes on.
TEST_F(EntregaFutura, ItensAcimaDoSaldoListadosERecusados)
{
    saldos.saldos = {{QStringLiteral("000010"), 5}, {QStringLiteral("000020"), 1}, {QStringLiteral("000030"), 9}};
    item("000010", 6);
    item("000020", 2);
    item("000030", 9);
    EXPECT_FALSE(TEntregaFuturaDigEmNf(*motor).FValidaSaldoEntregaFutura());
    const auto& linhas = listaInconsistencias::LinhasEmMemoria();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas.at(0).Codigo, QStringLiteral("000010"));
    EXPECT_EQ(linhas.at(1).Codigo, QStringLiteral("000020"));
    EXPECT_EQ(linhas.at(0).Mensagem, QStringLiteral("A quantidade a entregar é superior ao saldo disponível."));

    motor->PedidoI().removeAt(0);
    motor->PedidoI().removeAt(0);
    listaInconsistencias::LimparEmMemoria();
    EXPECT_TRUE(TEntregaFuturaDigEmNf(*motor).FValidaSaldoEntregaFutura());
}

}  // namespace

}  // namespace teste_invoicing_entryform_specialdocs_entrega_futura_test
