// The maximum discount per product group at billing: the header's money
// discount and its percentage of the sale total are checked together.
#include "invoicing/entryform/engine/desconto_grupo.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_teste.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "support/falha.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <gmock/gmock.h>

namespace teste_invoicing_entryform_items_desconto_grupo_test {

namespace {

// Stands in for the group check: it counts its calls, keeps the document discount it was given
// and, with acima set, reports one line above the maximum. That line uses the first item's price,
// so the sale must not be empty.
class GruposFalsos : public IDescontoGrupoDigEmNf {
public:
    TColProdutoSimplificado ValidaDescontoItens(const TColItens& Itens, double DescontoDocumento) override
    {
        ++vezes;
        desconto = DescontoDocumento;
        TColProdutoSimplificado linhas;
        if (acima) {
            TProdutoSimplificado linha;
            linha.PrecoVenda = Itens.Itens().first()->GetPrecoVenda();
            linhas.Add(linha);
        }
        return linhas;
    }
    bool acima = false;
    int vezes = 0;
    // Starts at -1 so that a check that never ran differs from one that received a discount of 0.
    double desconto = -1;
};

// Answers for the user: keeps the number of lines shown and returns autoriza, which refuses until
// a test sets it.
class JanelaFalsa : public IDialogosDigEmNf {
public:
    bool InconsistenciasDescontoGrupo(const TColProdutoSimplificado& Itens) override
    {
        mostrados = Itens.Count();
        return autoriza;
    }
    bool autoriza = false;
    int mostrados = 0;
};

class DescontoGrupo : public TesteRegrasItem {
protected:
    void SetUp() override
    {
        TesteRegrasItem::SetUp();
        banco.executar("INSERT INTO PARAFAT (ULTRAPASSARDESCONTOMAXIMOGRUPO) SELECT 1 FROM RDB$DATABASE "
                       "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
        // The insert above does nothing when a row exists, so the parameter is set here in either
        // case.
        banco.executar("UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = 1");
        TParametrosBO::destruirInstancia();
        motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
        // Two items of quantity 1 make a sale of 120 + 80 = 200,00, the base for the 5 % typed in
        // the header.
        for (double preco : {120.0, 80.0}) {
            auto i = std::make_shared<TItem>();
            i->SetQuantidade(1);
            i->SetPrecoVenda(preco);
            motor->VendaNF().VendaAtual()->vItens->Adiciona(i);
        }
        visao.textos[QStringLiteral("DescontoVlr")] = QStringLiteral("10,00");
        visao.textos[QStringLiteral("DescontoPerc")] = QStringLiteral("5,00");
    }
    bool valida() { return motor->Faturamento().FValidaDescontoMaximoGrupo(); }
    GruposFalsos grupos;
    JanelaFalsa janela;
    // Declared after janela and so destroyed before it; the registry never holds a pointer to a
    // dialog that is gone.
    Registro<IDialogosDigEmNf>::Substituicao dialogosGrupo{&janela};
};

TEST_F(DescontoGrupo, DescontoDoDocumentoEAutorizacao)
{
    // Registered in each test and not in SetUp, because the other test also needs the state
    // without a registered check.
    Registro<IDescontoGrupoDigEmNf>::Substituicao registrado(&grupos);
    EXPECT_TRUE(valida());
    EXPECT_DOUBLE_EQ(grupos.desconto, 20);  // 10,00 + 5 % of 200,00
    EXPECT_EQ(janela.mostrados, 0);
    grupos.acima = true;
    // With one line above the maximum the dialog opens, and its answer becomes the result: refused
    // first, accepted once autoriza is set.
    EXPECT_FALSE(valida());
    EXPECT_EQ(janela.mostrados, 1);
    janela.autoriza = true;
    EXPECT_TRUE(valida());
}

TEST_F(DescontoGrupo, DesligadoNaoConsultaESemRegistroNaoPassaEmSilencio)
{
    // The parameter is on but no check is registered: the call must fail aloud, not let the sale
    // through.
    EXPECT_EQ(falha([this] { valida(); }), QStringLiteral("Rotina não implementada!"));
    banco.executar("UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = 0");
    TParametrosBO::destruirInstancia();
    Registro<IDescontoGrupoDigEmNf>::Substituicao registrado(&grupos);
    EXPECT_TRUE(valida());
    // With the parameter off the sale passes without a call, although a check is registered now.
    EXPECT_EQ(grupos.vezes, 0);
}

}  // namespace

}  // namespace teste_invoicing_entryform_items_desconto_grupo_test
