// The sale screens' price questions and the group discount check on the
// embedded engine and a new database: 200 current and sale-type prices of
// products with grades (limit 200 ms), and the group check of a document
// of 500 lines of distinct products (limit 100 ms). Prints the median and
// the slowest of several runs and the statements of the last one.
//
//   cmake -S . -B build -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target precos_desconto_grupo_bench
//   build/bench/precos_desconto_grupo_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/sessao/valores_login.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "sales/dialogs/desconto_grupo_bo.h"
#include "sales/dialogs/preco_bo.h"
#include "support/estoque_itens_programa.h"
#include "support/sessao_teste.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Counts questions, not products: precosPedidos goes through kPrecos / 2 = 100 products and asks
// two prices of each. Keep it even and at most 2 * kLinhas, because only codes 1 to kLinhas are
// inserted.
constexpr int kPrecos = 200;
constexpr int kLinhas = 500;
constexpr int kExecucoes = 7;
constexpr double kLimitePrecosMs = 200;
constexpr double kLimiteGrupoMs = 100;

// Six digits with leading zeros, so 7 becomes "000007". The inserts, the price questions and the
// document's items all take their codes from here, so that they name the same rows.
QString codigo(int I) { return QStringLiteral("%1").arg(I, 6, 10, QLatin1Char('0')); }

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("precos_desconto_grupo_bench.fdb"));
    SessaoDeTeste sessao(QStringLiteral("01"));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    EstoqueItensDoPrograma estoque;

    banco.executar(QStringLiteral("UPDATE PARAPESQ SET CHAVE1 = 'Código Produto', CHAVE2 = '', CHAVE3 = ''"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = 2, PRECOPORFILIAL = 'N'"));
    banco.executar(QStringLiteral("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, USARPRECO, PERC_LUCRO_P1) "
                                  "VALUES ('0001', 'CALCULADO', 8, 25)"));
    // Groups '001' to '010' get the maximum discounts 1 to 10, so the products differ in how much
    // discount their group allows.
    for (int g = 1; g <= 10; ++g)
        banco.executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO, DESCONTOMAXIMOGRUPO) "
                                      "VALUES ('%1', 'GRUPO', %2)")
                           .arg(g, 3, 10, QLatin1Char('0'))
                           .arg(g));
    // Product i has price i, 2 * i as PRECO2, and falls in group i % 10 + 1: product 9 goes to
    // '010', product 10 to '001'. Each group ends up with 50 of the 500 products.
    for (int i = 1; i <= kLinhas; ++i) {
        const QString cod = codigo(i);
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, PRECO, PRECO2, CODGRUPO, ATIVO) "
                                      "VALUES ('%1', 'PRODUTO', 1, %2, %3, '%4', 'S')")
                           .arg(cod)
                           .arg(i)
                           .arg(2 * i)
                           .arg(i % 10 + 1, 3, 10, QLatin1Char('0')));
        // The 2.0 keeps the halves: product 3 gets a cost of 1.5, where an integer division would
        // give 1.
        banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                                      "VALUES ('%1', '01', '0001', 10, %2)")
                           .arg(cod)
                           .arg(i / 2.0));
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE, ATIVA) "
                                      "VALUES ('%1', '0001', 0, 'S')")
                           .arg(cod));
    }
    // Comes after the parameter updates, so that an instance made earlier, with the old values, is
    // not the one the measured code goes on using.
    TParametrosBO::destruirInstancia();

    TPrecoBO precos(TConexao::getInstancia()->GetConexao(), QStringLiteral("01"), 8);
    double soma = 0;
    // soma starts again at each call, so the printed total is that of one run and stays comparable
    // whatever kExecucoes is.
    const auto precosPedidos = [&] {
        soma = 0;
        for (int i = 1; i <= kPrecos / 2; ++i) {
            soma += precos.RetornaPrecoAtual(1, codigo(i), QStringLiteral("0001"), true, true);
            int usarPreco = 0;
            soma += precos.RetornaPrecoTipoVenda(usarPreco, QStringLiteral("0001"), codigo(i), QStringLiteral("0001"),
                                                 true, true);
        }
    };
    precosPedidos();  // the first run opens the stock and product readers
    const Tempos t = medir(kExecucoes, [] {}, precosPedidos);
    std::printf("precos_desconto_grupo_bench: %d preços (atual e por tipo de venda), soma %.2f\n", kPrecos, soma);
    std::printf("  mediana %.1f ms, pior %.1f ms, %.0f comandos (%.0f preparados) na última\n", t.mediana, t.pior,
                t.comandos, t.preparos);
    // The median decides and the slowest run is only printed; a median of exactly 200 ms already
    // counts as outside.
    bool dentro = t.mediana < kLimitePrecosMs;
    std::printf("  limite %.0f ms: %s\n", kLimitePrecosMs, dentro ? "dentro" : "FORA");
    imprimirMaisExecutados("preços", 6, precosPedidos);

    TColItens itens(nullptr);
    for (int i = 1; i <= kLinhas; ++i) {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(codigo(i));
        produto->SetDescricao(QStringLiteral("PRODUTO"));
        auto item = std::make_shared<TItem>();
        item->SetProduto(produto);
        item->SetIdItem(i);
        item->SetQuantidade(2);
        item->SetPrecoVenda(i);
        item->SetDesconto(i * 0.05);
        item->SetCodGrade(QStringLiteral("0001"));
        itens.Adiciona(item);
    }
    int acima = 0;
    const Tempos g = medir(kExecucoes, [] {}, [&] {
        acima = TDescontoGrupoBO::getInstancia()->ValidaDescontoItens(itens, 1000).Count();
    });
    std::printf("precos_desconto_grupo_bench: desconto por grupo de %d linhas (%d acima do limite)\n", kLinhas, acima);
    std::printf("  mediana %.1f ms, pior %.1f ms, %.0f comandos (%.0f preparados) na última\n", g.mediana, g.pior,
                g.comandos, g.preparos);
    const bool grupoDentro = g.mediana < kLimiteGrupoMs;
    std::printf("  limite %.0f ms: %s\n", kLimiteGrupoMs, grupoDentro ? "dentro" : "FORA");
    imprimirMaisExecutados("desconto por grupo", 3,
                           [&] { TDescontoGrupoBO::getInstancia()->ValidaDescontoItens(itens, 1000); });
    // Both checks run and print even when the first is over its limit; the exit code is 0 only if
    // both medians are below theirs.
    return dentro && grupoDentro ? 0 : 1;
}
