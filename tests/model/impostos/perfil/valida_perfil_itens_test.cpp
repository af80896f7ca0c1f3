// Before an order of a Simples Nacional branch of Bahia is invoiced, every
// item that takes its taxes from a tax profile must have one, and one for
// the ST operation where its profile gives an ST code; the items that lack
// them are shown in the list of inconsistencies.
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda_bo.h"
#include "support/estoque_pedido_falso.h"
#include "support/lista_inconsistencias_gravada.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_model_impostos_perfil_valida_perfil_itens_test {

namespace {

using vendaImpostos::ProdutoImpostos;

class ValidaPerfilItens : public TesteVendaImpostos {
public:
    using TesteVendaImpostos::cenario;
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        TItemBO::DefinirEstoque([](TSQLConnection*) { return std::make_shared<EstoquePedidoFalso>(); });
        // The branch and the customer of the Simples Nacional priority.
        cenario.ufFilial = QStringLiteral("BA");
        cenario.ufCliente = QStringLiteral("BA");
        cenario.regime = QStringLiteral("S");
        cenario.tipoCliente = QStringLiteral("0");
        cenario.pessoa = QStringLiteral("F");
        cenario.codoper = QStringLiteral("001");
        priorizar(1);
        // 000001: no profile. 000002: a profile with CSOSN 0102 for BA and
        // none for ST. 000003: the same, with an ST profile under 005.
        // 000004: a profile with CSOSN 0500.
        perfil(2, "001", "000002", "0102");
        perfil(3, "001", "000003", "0102");
        perfil(4, "005", "000003", "0202");
        perfil(5, "001", "000004", "0500");
        for (const char* codigo : {"000001", "000002", "000003", "000004"}) {
            ProdutoImpostos p;
            p.codigo = QLatin1String(codigo);
            p.descricao = QStringLiteral("PRODUTO ") + QLatin1String(codigo);
            produtos << p;
        }
    }
    void TearDown() override
    {
        TesteVendaImpostos::TearDown();
        TItemBO::DefinirEstoque({});
    }
    void liberar() override
    {
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TesteVendaImpostos::liberar();
    }

    void priorizar(int Valor)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('01', 'PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL', 'I', %1) "
                                      "MATCHING (ID_CODEMPRESA, ID_DESCRICAO)")
                           .arg(Valor));
    }
    // An active profile of branch 01 for the operation and the product,
    // whose default taxation has one per-state row for BA.
    void perfil(int Id, const char* CodOper, const char* CodProd, const char* Csosn)
    {
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, 1, 'PERFIL %1')").arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '01')").arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (%1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(CodOper)));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (%1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(CodProd)));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES (%1, %1, 1)")
                           .arg(Id));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, ID_PERFILIMPOSTO_TRIBUTACAO, "
                                      "UF, CST, CSOSN, CFOP) VALUES (%1, %1, 'BA', '000', '%2', '5102')")
                           .arg(Id)
                           .arg(QLatin1String(Csosn)));
    }
    // The invoicing sale of the products, its header holding one order row
    // per product.
    std::unique_ptr<TVendaNF> pedido(const QList<ProdutoImpostos>& Produtos)
    {
        auto v = venda(Produtos);
        auto linhas = std::make_shared<TColPedidoi>();
        for (const ProdutoImpostos& p : Produtos) {
            auto linha = std::make_unique<TPedidoi>();
            linha->SetCodempresa(QStringLiteral("01"));
            linha->SetCodprod(p.codigo);
            linhas->Add(std::move(linha));
        }
        v->vCabecalho->SetItens(linhas);
        return v;
    }
    bool validar(TVendaNF& Venda, int Origem = 0)
    {
        return motor()->ValidaPerfilImpostoItens(*Venda.vCabecalho, Venda, Origem);
    }

    QList<ProdutoImpostos> produtos;
    ListaGravada lista;
};

}  // namespace

TEST_F(ValidaPerfilItens, ItensSemPerfilOuSemPerfilDeSTSaoListados)
{
    auto v = pedido(produtos);
    EXPECT_FALSE(validar(*v));

    ASSERT_EQ(lista.exibidas.size(), 1);
    const auto& linhas = lista.exibidas.first();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0].Codigo, QStringLiteral("000001"));
    EXPECT_EQ(linhas[0].Descricao, QStringLiteral("PRODUTO 000001"));
    EXPECT_EQ(linhas[0].TipoMensagem, 1);
    EXPECT_EQ(linhas[0].Mensagem, QStringLiteral("Perfil de imposto não vinculado."));
    EXPECT_EQ(linhas[0].MensagemDetalhe,
              QStringLiteral("Não existe para esse tipo de operação um perfil de imposto vinculado no cadastro do "
                             "produto: 000001.\rAltere o cadastro do produto e realize o vínculo para calcular a "
                             "tributação correta."));
    EXPECT_EQ(linhas[1].Codigo, QStringLiteral("000002"));
    EXPECT_EQ(linhas[1].TipoMensagem, 1);
    EXPECT_EQ(linhas[1].Mensagem, QStringLiteral("Perfil de imposto para substituição tributária não vinculado."));
    EXPECT_EQ(linhas[1].MensagemDetalhe,
              QStringLiteral("O perfil de imposto para a operação de substituição tributária não está vinculado no "
                             "cadastro do produto: 000002.\rAltere o cadastro do produto e realize o vínculo para "
                             "calcular a tributação correta."));
    // The list is emptied for the next check.
    EXPECT_TRUE(lista.linhas.isEmpty());

    // Only the items with what they need: nothing to show.
    auto completo = pedido({produtos[2], produtos[3]});
    EXPECT_TRUE(validar(*completo));
    EXPECT_EQ(lista.exibidas.size(), 1);
}

TEST_F(ValidaPerfilItens, SemAPrioridadeDoSimplesNacionalNadaEExigido)
{
    struct Caso {
        const char* caso;
        std::function<void(ValidaPerfilItens&)> preparar;
    } casos[] = {
        {"parâmetro desligado", [](ValidaPerfilItens& t) { t.priorizar(0); }},
        {"cliente contribuinte", [](ValidaPerfilItens& t) { t.cenario.tipoCliente = QStringLiteral("1"); }},
        {"filial de outro estado",
         [](ValidaPerfilItens& t) {
             t.cenario.ufFilial = QStringLiteral("SE");
             t.cenario.ufCliente = QStringLiteral("SE");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        liberar();
        cenario.ufFilial = cenario.ufCliente = QStringLiteral("BA");
        cenario.tipoCliente = QStringLiteral("0");
        priorizar(1);
        c.preparar(*this);
        auto v = pedido(produtos);
        EXPECT_TRUE(validar(*v));
    }
    EXPECT_TRUE(lista.exibidas.isEmpty());

    // An order imported from a consumer coupon is not examined either.
    liberar();
    cenario.tipoCliente = QStringLiteral("0");
    auto v = pedido(produtos);
    v->vCabecalho->SetTipopedidoimportado(QStringLiteral("56"));
    EXPECT_TRUE(validar(*v));
    EXPECT_TRUE(lista.exibidas.isEmpty());
}

TEST_F(ValidaPerfilItens, PreVendaImportadaUsaAOperacaoDosSeusImpostos)
{
    auto v = pedido({produtos[2], produtos[3]});
    v->vCabecalho->SetCodoper(QStringLiteral("999"));
    v->vCabecalho->SetCodoperImpostosPrevenda(QStringLiteral("001"));
    EXPECT_TRUE(validar(*v, 1));
    EXPECT_FALSE(validar(*v, 0));
    ASSERT_EQ(lista.exibidas.size(), 1);
    EXPECT_EQ(lista.exibidas.first().size(), 2);
}

}  // namespace teste_model_impostos_perfil_valida_perfil_itens_test
