// The tax engine: the apportioning of the header's discount, freight, other
// expenses and insurance over a sale of 2,000 items (limit 50 ms), and the
// taxes of an interstate invoice of 300 goods items (limit 2 s), with the
// statements the calculation runs per item. Prints the median and the
// slowest of several runs.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target impostos_bench
//   build-bench-release/bench/impostos_bench
#include "banco_novo_bench.h"

#include "core/db/comando.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais.h"
#include "refdata/filiais_dao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kItensRateio = 2000;
constexpr int kItensCalculo = 300;
constexpr int kExecucoes = 11;
constexpr double kLimiteRateioMs = 50;
constexpr double kLimiteCalculoMs = 2000;

struct Tempos {
    double mediana = 0;
    double pior = 0;
};

Tempos medir(int Vezes, const std::function<void()>& Acao)
{
    std::vector<double> ms;
    for (int i = 0; i < Vezes; ++i) {
        QElapsedTimer t;
        t.start();
        Acao();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

QString codigo(int i)
{
    return QString::number(i).rightJustified(6, QLatin1Char('0'));
}

// Branch "01" in SP, customer "00000001" in RJ with its city, operation
// type "500" and kItensCalculo goods products with their detail rows and
// classifications.
void gerarCadastros(BancoNovoBench& banco)
{
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES ('01', 'SP', "
                                  "'N') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('RJ', 20, 20) MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'RIO', 'RJ')"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, "
                                  "TIPOCLIENTE, PESSOA_FJ) VALUES ('00000001', 'CLIENTE', '12345678000199', 'RJ', 'RJ', "
                                  "'00001', '1', 'J')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('500', 'VENDA')"));
    TSQLQuery produto(&banco.cn);
    produto.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS) "
                                    "VALUES (:COD, :COD, 'R', 'UN', :NCM)");
    TSQLQuery detalhe(&banco.cn);
    detalhe.SQL() << QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES (:COD)");
    TSQLQuery clasfisc(&banco.cn);
    clasfisc.SQL() << QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES (:COD, :NCM)");
    for (int n = 0; n < 10; ++n) {
        clasfisc.ParamByName(QStringLiteral("COD")).SetAsString(QStringLiteral("C00%1").arg(n));
        clasfisc.ParamByName(QStringLiteral("NCM")).SetAsString(QStringLiteral("8471301%1").arg(n));
        clasfisc.ExecSQL();
    }
    for (int i = 1; i <= kItensCalculo; ++i) {
        produto.ParamByName(QStringLiteral("COD")).SetAsString(codigo(i));
        produto.ParamByName(QStringLiteral("NCM")).SetAsString(QStringLiteral("C00%1").arg(i % 10));
        produto.ExecSQL();
        detalhe.ParamByName(QStringLiteral("COD")).SetAsString(codigo(i));
        detalhe.ExecSQL();
    }
}

// An invoicing sale whose header carries a discount, freight, other
// expenses and insurance, with kItens items of random values; every tenth
// item a service, every fiftieth cancelled.
std::unique_ptr<TVendaNF> vendaEmMemoria(int kItens)
{
    std::mt19937 gerador(11);
    std::uniform_int_distribution<int> centavos(1, 99999);
    std::uniform_int_distribution<int> dado(1, 9);
    auto venda = std::make_unique<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    cab.SetDescontoperc(3);
    cab.SetDescontovlr(125.37);
    cab.SetFrete(987.65);
    cab.SetOutrasdespesas(43.21);
    cab.SetSeguro(55.55);
    auto mercadoria = std::make_shared<TProduto>();
    mercadoria->SetTipoprod(QStringLiteral("R"));
    auto servico = std::make_shared<TProduto>();
    servico->SetTipoprod(QStringLiteral("S"));
    for (int i = 0; i < kItens; ++i) {
        auto item = std::make_shared<TItem>();
        item->SetProduto(i % 10 == 9 ? servico : mercadoria);
        item->SetPrecoVenda(centavos(gerador) / 100.0);
        item->SetQuantidade(dado(gerador));
        item->SetTruncaValorItem(i % 3 == 0);
        if (i % 50 == 49)
            item->SetStatus(tsCancelado);
        venda->vItens->Adiciona(item);
    }
    return venda;
}

// The interstate invoice of kItensCalculo items, its customer, branch and
// operation type and its products read as the invoicing screens read them.
std::unique_ptr<TVendaNF> vendaInterestadual(TSQLConnection* Conexao)
{
    auto venda = std::make_unique<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetTipopedido(QStringLiteral("55"));
    cab.SetCodpedido(QStringLiteral("00000001"));
    cab.SetCodcliente(QStringLiteral("00000001"));
    cab.SetCodoper(QStringLiteral("500"));
    cab.SetFrete(150);
    cab.SetCliente(std::shared_ptr<TCliente>(TClienteDao(Conexao).RetornaCliente(QStringLiteral("00000001"))));
    cab.SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(Conexao).Busca(QStringLiteral("01"))));
    cab.SetCdoperc(std::shared_ptr<TCdoperc>(TCdopercDaoImpl(Conexao).BuscaPorCodigo(QStringLiteral("500"))));
    std::unique_ptr<TColProduto> produtos = TProdutoDaoImpl(Conexao).RetornaProdutos({}, QStringLiteral("01"), true, false);
    for (int i = 0; produtos && produtos->Count() > 0; ++i) {
        auto item = std::make_shared<TItem>();
        item->SetProduto(std::shared_ptr<TProduto>(produtos->Extrair(0)));
        item->SetPrecoVenda(10 + i);
        item->SetQuantidade(2);
        item->SetUnidade(QStringLiteral("UN"));
        item->SetVenda(venda.get());
        venda->vItens->Adiciona(item);
    }
    return venda;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("impostos_bench.fdb"));
    gerarCadastros(banco);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TImpostoBO* bo = TImpostoBO::getInstancia(&banco.cn, QStringLiteral("01"));
    int falhas = 0;

    std::unique_ptr<TVendaNF> grande = vendaEmMemoria(kItensRateio);
    const Tempos rateio = medir(kExecucoes, [&] { bo->RatearValores(*grande, true); });
    std::printf("rateio do cabeçalho em %d itens, %d execuções:\n", kItensRateio, kExecucoes);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)\n", rateio.mediana, rateio.pior,
                kLimiteRateioMs);
    if (rateio.mediana > kLimiteRateioMs)
        ++falhas;

    std::unique_ptr<TVendaNF> nota = vendaInterestadual(&banco.cn);
    const int itens = nota->vItens->Count();
    quint64 comandos = 0;
    QString erro;
    const Tempos calculo = medir(kExecucoes, [&] {
        if (!erro.isEmpty())
            return;
        const quint64 antes = db::Comando::executados();
        try {
            bo->CalcularImpostos(*nota, true);
        } catch (const std::exception& e) {
            erro = MensagemDe(e);
        }
        comandos = db::Comando::executados() - antes;
    });
    std::printf("impostos de uma nota interestadual de %d itens:\n", itens);
    if (!erro.isEmpty()) {
        std::printf("  o cálculo parou: %s\n", qPrintable(QString(erro).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        std::printf("  comandos até parar: %llu\n", static_cast<unsigned long long>(comandos));
        TImpostoBO::destruirInstancia();
        return falhas;
    }
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)\n", calculo.mediana, calculo.pior,
                kLimiteCalculoMs);
    std::printf("  comandos: %llu por nota, %.2f por item\n", static_cast<unsigned long long>(comandos),
                static_cast<double>(comandos) / std::max(itens, 1));
    if (calculo.mediana > kLimiteCalculoMs)
        ++falhas;
    TImpostoBO::destruirInstancia();
    return falhas;
}
