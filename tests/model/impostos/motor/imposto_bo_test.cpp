// The tax engine's frame: the parameter rows per branch (a branch switch
// reloads them, a failed load is shown and stops every calculation), the
// registers checked before a calculation, the item's profile chosen before
// its detail row is required, and the two shared tests.
#include "model/impostos/motor/imposto_bo.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/paranfe.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/estados.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>
#include <functional>

namespace teste_model_impostos_motor_imposto_bo_test {

using vendaImpostos::ProdutoImpostos;

namespace {

// CalcularImpostos puts this text before the reason of a failure, while CarregarAliquotasItem has
// an opening of its own that ends in "Motivo: ". The tests that use it compare the whole message,
// so the two carriage returns count as much as the words.
const QString kPrefixoDocumento = QStringLiteral("Ocorreu um erro ao calcular os impostos de produtos.\r\r");

class MotorDeImpostos : public TesteVendaImpostos {};

}  // namespace

TEST_F(MotorDeImpostos, SemListaDeItensNadaEValidado)
{
    // The customer's state is removed along with the item list. Had the registers been checked
    // first, the missing state would throw, so a quiet return shows that the missing list ends the
    // calculation before that check.
    auto v = venda({ProdutoImpostos{}});
    v->vCabecalho->GetCliente()->EstadoCliente.reset();
    v->vItens.reset();
    EXPECT_NO_THROW(motor()->CalcularImpostos(*v, false));
}

TEST_F(MotorDeImpostos, CadastroAusenteParaOCalculoComOTextoDoCadastro)
{
    const struct {
        const char* caso;
        // Takes one register away from a sale that is already complete, so the failure can come
        // from that register alone.
        std::function<void(TVendaNF&)> tirar;
        const char* texto;
    } casos[] = {
        {"tipo de operação", [](TVendaNF& v) { v.vCabecalho->SetCdoperc(nullptr); },
         "Não foi encontrado o cadastro do tipo de operação do pedido 00000001\rPor favor verifique o cadastro de "
         "tipos de operação."},
        {"estado do cliente", [](TVendaNF& v) { v.vCabecalho->GetCliente()->EstadoCliente.reset(); },
         "Não foi encontrado o cadastro do estado do cliente 00000001 - CLIENTE DE TESTE\rPor favor verifique o "
         "cadastro do cliente e o cadastro de estados."},
        {"estado da filial", [](TVendaNF& v) { v.vCabecalho->GetFilial()->SetUF(nullptr); },
         "Não foi encontrado o cadastro do estado desta filial: SP.\rPor favor verifique o cadastro da filial e o "
         "cadastro de estados."},
        {"cidade do cliente", [](TVendaNF& v) { v.vCabecalho->GetCliente()->CidadeCliente.reset(); },
         "Não foi encontrado o cadastro da cidade do cliente 00000001 - CLIENTE DE TESTE\rPor favor verifique o "
         "cadastro do cliente e o cadastro de cidades."},
        {"estado de entrega", [](TVendaNF& v) { v.vCabecalho->GetCliente()->EstadoEntrega.reset(); },
         "Não foi encontrado o cadastro do estado de entrega do cliente 00000001 - CLIENTE DE TESTE\rPor favor "
         "verifique o cadastro do cliente e o cadastro de estados."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case needs a fresh sale, because the register taken away from the last one stays
        // away. A shared sale would go on failing with the text of the first case.
        auto v = venda({ProdutoImpostos{}});
        c.tirar(*v);
        EXPECT_EQ(falha([&] { motor()->CalcularImpostos(*v, false); }), kPrefixoDocumento + QString::fromUtf8(c.texto));
        // The same sale is used again, with its register still missing. The entry for a single
        // item has to run the same check as the whole document and give the same reason, with a
        // different opening.
        EXPECT_EQ(falha([&] { motor()->CarregarAliquotasItem(v->vItens->GetItem(0)); }),
                  QStringLiteral("Ocorreu um erro ao calcular os impostos do produto.\rMotivo: ") + QString::fromUtf8(c.texto));
    }
}

TEST_F(MotorDeImpostos, PedidoSemCodigoLeOTipoDeOperacaoPeloCodoper)
{
    auto v = venda({ProdutoImpostos{}});
    v->vCabecalho->SetCdoperc(nullptr);
    // Without an order number, ValidarCadastros looks the operation type up by Codoper instead of
    // giving up. With the number still in place, the same null Cdoperc is an error, as the first
    // case of the test above shows.
    v->vCabecalho->SetCodpedido({});
    motor()->ValidarCadastros(*v);
    ASSERT_TRUE(motor()->Cdoperc);
    EXPECT_EQ(motor()->Cdoperc->GetCodoper(), QStringLiteral("500"));
    // Compared as addresses: the engine points at the customer's own state and city objects and
    // holds no copies. These pointers are good only while the sale that owns them is alive.
    EXPECT_EQ(motor()->EstadoCliente, v->vCabecalho->GetCliente()->EstadoCliente.get());
    EXPECT_EQ(motor()->CidadeCliente, v->vCabecalho->GetCliente()->CidadeCliente.get());

    // The engine still holds the type it read for "500". An unknown code must fail all the same,
    // so the earlier record may not stand in for the new code.
    v->vCabecalho->SetCodoper(QStringLiteral("999"));
    EXPECT_TRUE(falha([&] { motor()->ValidarCadastros(*v); })
                    .startsWith(QStringLiteral("Não foi encontrado o cadastro do tipo de operação")));
}

TEST_F(MotorDeImpostos, ProdutoSemDetalheParaODocumentoDepoisDeEscolherOPerfil)
{
    auto v = venda({ProdutoImpostos{}});
    TItem& item = *v->vItens->GetItem(0);
    item.GetProduto()->SetProdutodetalhe(nullptr);
    // The marks are set to values that differ from the cleared ones, 7 and true, so that the
    // checks at the end can tell clearing from never having been touched.
    item.SetId_PerfilImposto_Tributacao(7);
    item.SetBloquearAlteracaoItemNF(true);
    EXPECT_EQ(falha([&] { motor()->CalcularImpostos(*v, false); }),
              kPrefixoDocumento + QStringLiteral("O cadastro do produto 000001 - PRODUTO encontra-se desatualizado. "
                                                 "Acesse o cadastro deste produto, atualize suas informações e salve."));
    // No profile applies: the item's profile marks were cleared first.
    EXPECT_FALSE(motor()->UsaPerfil);
    EXPECT_EQ(item.GetId_PerfilImposto_Tributacao(), 0);
    EXPECT_FALSE(item.GetBloquearAlteracaoItemNF());
}

TEST_F(MotorDeImpostos, FalhaAoCarregarParametrosAvisaEImpedeOCalculo)
{
    // A column the installation's parameter row cannot do without is gone.
    banco.executar(QStringLiteral("INSERT INTO PARATLM (ICMSFRETEMAIORALIQUOTA) VALUES ('N')"));
    // The insert has to run first because it names the column dropped here. What is left is a row
    // that is present but lacks a column, so the load fails.
    banco.executar(QStringLiteral("ALTER TABLE PARATLM DROP ICMSFRETEMAIORALIQUOTA"));
    auto v = venda({ProdutoImpostos{}});
    // Must exist before motor() is called: getting the engine runs the load, and the load shows
    // the alert that is counted right after.
    DialogosRoteirizados dialogos;
    TImpostoBO* bo = motor();
    ASSERT_EQ(dialogos.textos(TipoMensagem::Alerta).size(), 1);
    // Kept whole, since the later failures must repeat this text word for word after their own
    // opening.
    const QString aviso = dialogos.textos(TipoMensagem::Alerta).first();
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Ocorreu um erro ao carregar os dados:\rMotivo: "))) << aviso.toStdString();
    EXPECT_FALSE(bo->Paratlm);
    // The calculation tries the load again and stops with the same text.
    EXPECT_EQ(falha([&] { bo->CalcularImpostos(*v, false); }), kPrefixoDocumento + aviso);
    EXPECT_EQ(falha([&] { bo->CarregarAliquotasItem(v->vItens->GetItem(0)); }),
              QStringLiteral("Ocorreu um erro ao calcular os impostos do produto.\rMotivo: ") + aviso);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta).size(), 1);  // shown once
}

TEST_F(MotorDeImpostos, OutraFilialRecarregaOsParametrosDaquelaFilial)
{
    gravarCenario();
    filial(QStringLiteral("RJ"), QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("02"));
    // Only branch "02" gets this row. Branch "01" has none and must read as false, which makes the
    // flag a second sign, besides the tax regime code, of whose parameters are loaded.
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('02', 'INFORMAIPIOUTRASDESPEDASDECRETO7212_2010', 'I', 1)"));
    TConexao* c = TConexao::get();
    // Calls getInstancia directly because the branch code it receives is what is being tested.
    TImpostoBO* bo = TImpostoBO::getInstancia(c->GetConexao(), QStringLiteral("01"));
    // A bare address, kept to see whether the row object was replaced. It is compared while branch
    // "01" is still current and is not used after the switch.
    const TParanfe* paranfe01 = bo->Paranfe.get();
    ASSERT_TRUE(paranfe01 && bo->Filial && bo->Paracad && bo->Paranf && bo->Parafat && bo->Paratlm);
    EXPECT_EQ(paranfe01->GetCodregtribut(), QStringLiteral("3"));
    EXPECT_FALSE(bo->InformaIPIOutrasDespesas);
    EXPECT_EQ(bo->Filial->GetCodempresa(), QStringLiteral("01"));

    EXPECT_EQ(TImpostoBO::getInstancia(c->GetConexao(), QStringLiteral("01")), bo);
    EXPECT_EQ(bo->Paranfe.get(), paranfe01);  // same branch: the rows kept

    // The same engine object comes back with its rows replaced. Code that holds a pointer to the
    // engine therefore sees the other branch's parameters as soon as someone asks for that branch.
    EXPECT_EQ(TImpostoBO::getInstancia(c->GetConexao(), QStringLiteral("02")), bo);
    EXPECT_EQ(bo->GetCodEmpresa(), QStringLiteral("02"));
    EXPECT_EQ(bo->Paranfe->GetCodregtribut(), QStringLiteral("1"));
    EXPECT_TRUE(bo->InformaIPIOutrasDespesas);
    EXPECT_EQ(bo->Filial->GetCodempresa(), QStringLiteral("02"));
}

TEST_F(MotorDeImpostos, PerfilDoSimplesSoNaVendaDentroDaBahiaAPessoaFisicaNaoContribuinte)
{
    // The first row meets every condition and the others break one each. The row for a branch in
    // another state moves the customer to SP too, so the sale stays within one state and only the
    // Bahia condition fails.
    const struct {
        const char* caso;
        const char* ufFilial;
        const char* ufCliente;
        const char* regime;
        int priorizar;
        const char* tipoCliente;
        const char* pessoa;
        bool esperado;
    } casos[] = {
        {"todas as condições", "BA", "BA", "S", 1, "0", "F", true},
        {"filial de outro estado", "SP", "SP", "S", 1, "0", "F", false},
        {"cliente de outro estado", "BA", "SE", "S", 1, "0", "F", false},
        {"regime normal", "BA", "BA", "N", 1, "0", "F", false},
        {"parâmetro desligado", "BA", "BA", "S", 0, "0", "F", false},
        {"cliente contribuinte", "BA", "BA", "S", 1, "1", "F", false},
        {"pessoa jurídica", "BA", "BA", "S", 1, "0", "J", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        liberar();
        cenario.ufFilial = QLatin1String(c.ufFilial);
        cenario.ufCliente = QLatin1String(c.ufCliente);
        cenario.regime = QLatin1String(c.regime);
        cenario.tipoCliente = QLatin1String(c.tipoCliente);
        cenario.pessoa = QLatin1String(c.pessoa);
        // The loop writes the same key seven times, so the statement updates the row when it
        // exists. It is written for a value of 0 as well, or the 1 of an earlier case would
        // remain, and it runs before the engine is fetched.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                      "VALUES ('01', 'PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL', 'I', %1) "
                                      "MATCHING (ID_CODEMPRESA, ID_DESCRICAO)")
                           .arg(c.priorizar));
        auto v = venda({ProdutoImpostos{}});
        EXPECT_EQ(motor()->UsaPerfilImposto(*v->vItens->GetItem(0)), c.esperado);
    }
}

TEST(EstadoNaLista, ProcuraOCodigoDoEstadoEmQualquerPartedaLista)
{
    TEstados sp;
    sp.SetEstado(QStringLiteral("SP"));
    TEstados vazio;
    EXPECT_TRUE(TImpostoBO::EstadoNaLista(&sp, QStringLiteral("RJ,SP,MG")));
    // The separator plays no part: the code is looked for as a piece of the text, so a list with
    // semicolons works as well as one with commas.
    EXPECT_TRUE(TImpostoBO::EstadoNaLista(&sp, QStringLiteral("RJ;SP")));
    EXPECT_FALSE(TImpostoBO::EstadoNaLista(&sp, QStringLiteral("RJ,MG")));
    EXPECT_FALSE(TImpostoBO::EstadoNaLista(&sp, {}));
    EXPECT_FALSE(TImpostoBO::EstadoNaLista(nullptr, QStringLiteral("SP")));
    // A state without a code needs a test of its own, because a QString search finds an empty text
    // inside any list and would answer true.
    EXPECT_FALSE(TImpostoBO::EstadoNaLista(&vazio, QStringLiteral("SP")));
}

}  // namespace teste_model_impostos_motor_imposto_bo_test
