// An order of 200 items read as the sale screens read it: the header with
// its related objects and its items (each with its product, free
// description, sale unit, environments and vehicle data), then the sale's
// item list rebuilt from the rows. And 1,000 items added to a sale's item
// list, the header's total kept after every add, under a DAV letter and
// under another. Prints the median and the slowest of several runs.
//
// The stock is the tests' stand-in, which gives each item the grade row its
// order row names (the stock business object comes later).
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target pedido_bench
//   build-bench-release/bench/pedido_bench
#include "banco_novo_bench.h"
#include "support/estoque_pedido_falso.h"

#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kItensPedido = 200;
constexpr int kLeituras = 11;
constexpr int kItensLista = 1000;
constexpr int kListas = 51;

QString codigo(int i)
{
    return QString::number(i).rightJustified(6, QLatin1Char('0'));
}

// One order of kItensPedido items, each of its own product with a sale
// unit; every tenth item has a free description and an environment row.
void gerarPedido(BancoNovoBench& banco)
{
    TSQLConnection& cn = banco.cn;
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO) VALUES ('00000001', 'CLIENTE', 'SP')"));
    banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, CODEMPRESA) VALUES ('0001', 'VENDEDOR', '01')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, "
                                "TIPODAV, ID_DAVPV, TRUNCAVALOR) VALUES ('01', '55', '00000001', '00000001', '0001', 'D', "
                                "'0000000001', 0)"));
    TSQLQuery produto(&cn);
    produto.SQL() << QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, PRECO, PESO, UNIDADESAIDA, "
                                    "CFOPDENTROUF, CFOPFORAUF) VALUES (:COD, :DESCR, 'R', 0, :PRECO, 0.25, 'UN', '5102', '6102')");
    TSQLQuery unidade(&cn);
    unidade.SQL() << QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA, FATORCONVERSAO, MULTDIVIDE) "
                                    "VALUES (:COD, 'UN', '01', 1, 'M')");
    TSQLQuery item(&cn);
    item.SQL() << QStringLiteral(
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, ID_ITEM, "
        "NUMSERIE, CONTRATO, CANCELADO, PRECOUNIT, QUANTIDADE, DESCONTOVLR, ACRESCIMOVLR, UNIDADESAIDA, CODTRIBUT, "
        "ALIQICM, BASEICM, CFOP) VALUES ('01', '55', '00000001', '00000001', :COD, '0000', :SEQ, :ID, '', '', 'N', "
        ":PRECO, :QTD, 0.1, 0.05, 'UN', '000', 18, 100, '5102')");
    TSQLQuery texto(&cn);
    texto.SQL() << QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, LINHA1, DESCLIVRE) "
                                  "VALUES ('01', '55', '00000001', :COD, :ID, 'PRESENTE', 'Embalar para presente')");
    TSQLQuery ambiente(&cn);
    ambiente.SQL() << QStringLiteral(
        "INSERT INTO DOCUMENTOAMBIENTE (CODDOCUMENTOAMBIENTE, CODAMBIENTE, QUANTIDADE, CODEMPRESA, CODORC, CODPROD, "
        "CODGRADE, ID_ITEM, ORCDAV, DESCAMBIENTEAVULSO) VALUES (:ID, 0, 1, '01', '00000001', :COD, '0000', :ID, 1, 'SALA')");
    cn.StartTransaction({});
    for (int i = 1; i <= kItensPedido; ++i) {
        const QString cod = codigo(i);
        produto.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        produto.ParamByName(QStringLiteral("DESCR")).SetAsString(QStringLiteral("PRODUTO %1").arg(i));
        produto.ParamByName(QStringLiteral("PRECO")).SetAsFloat(1 + i % 50 + 0.005);
        produto.ExecSQL();
        unidade.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        unidade.ExecSQL();
        item.ParamByName(QStringLiteral("COD")).SetAsString(cod);
        item.ParamByName(QStringLiteral("SEQ")).SetAsInteger(i);
        item.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
        item.ParamByName(QStringLiteral("PRECO")).SetAsFloat(1 + i % 50 + 0.005);
        item.ParamByName(QStringLiteral("QTD")).SetAsFloat(1 + i % 3);
        item.ExecSQL();
        if (i % 10 == 0) {
            texto.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            texto.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            texto.ExecSQL();
            ambiente.ParamByName(QStringLiteral("COD")).SetAsString(cod);
            ambiente.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            ambiente.ExecSQL();
        }
    }
    cn.Commit({});
}

struct Tempos {
    double mediana;
    double pior;
};

Tempos medir(int Vezes, const std::function<void()>& Preparar, const std::function<void()>& Medido)
{
    std::vector<double> tempos;
    QElapsedTimer relogio;
    for (int n = 0; n < Vezes; ++n) {
        Preparar();
        relogio.start();
        Medido();
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    return {tempos[tempos.size() / 2], tempos.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("PEDIDO.FDB"));
    TSQLConnection& cn = banco.cn;
    gerarPedido(banco);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TItemBO::DefinirEstoque([](TSQLConnection*) { return std::make_shared<EstoquePedidoFalso>(); });
    TItemBO* bo = TItemBO::getInstancia(&cn, QStringLiteral("01"));

    // Each reading in one transaction with a new header DAO, as the sale
    // loader makes one per task; the item business object keeps its own for
    // the process.
    double total = 0;
    int itens = 0;
    const Tempos leitura = medir(
        kLeituras, [] {},
        [&] {
            cn.StartTransaction({});
            TPedidocDaoImpl dao(&cn);
            TVenda venda;
            venda.vCabecalho = dao.RetornaPedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000001"));
            venda.vItens = bo->RetornaItens(venda, 0, false);
            itens = venda.vItens ? venda.vItens->Count() : 0;
            total = venda.vCabecalho->GetTotalpedido();
            cn.Commit({});
        });
    if (itens != kItensPedido) {
        std::fprintf(stderr, "o pedido trouxe %d itens em vez de %d\n", itens, kItensPedido);
        return 1;
    }
    std::printf("pedido de %d itens lido com seus objetos e a lista da venda refeita (total %.2f), %d leituras:\n",
                kItensPedido, total, kLeituras);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite 1000 ms)\n", leitura.mediana, leitura.pior);
    std::fflush(stdout);

    std::mt19937 gerador(7);
    std::uniform_int_distribution<int> centavos(1, 99999);
    std::uniform_int_distribution<int> dado(0, 9);
    for (const char* letra : {"D", "X"}) {
        std::vector<std::shared_ptr<TItem>> novos;
        std::unique_ptr<TVenda> venda;
        const Tempos lista = medir(
            kListas,
            [&] {
                venda = std::make_unique<TVenda>();
                venda->vCabecalho->SetTipodav(QLatin1String(letra));
                novos.clear();
                for (int i = 0; i < kItensLista; ++i) {
                    auto it = std::make_shared<TItem>();
                    it->SetPrecoVenda(centavos(gerador) / 1000.0);
                    it->SetQuantidade(1 + dado(gerador));
                    it->SetDesconto(dado(gerador) / 10.0);
                    it->SetAcrescimo(dado(gerador) / 20.0);
                    it->SetTruncaValorItem(dado(gerador) < 3);
                    it->SetStatus(dado(gerador) == 0 ? tsCancelado : tsAtivo);
                    novos.push_back(std::move(it));
                }
            },
            [&] {
                for (const std::shared_ptr<TItem>& it : novos)
                    venda->vItens->Adiciona(it);
            });
        if (venda->vCabecalho->GetTotalpedido() != venda->vItens->RetornaTotal()) {
            std::fprintf(stderr, "o total acumulado difere do recalculado\n");
            return 1;
        }
        std::printf("%d itens adicionados a uma venda de letra \"%s\" (total %.2f), %d vezes:\n", kItensLista, letra,
                    venda->vCabecalho->GetTotalpedido(), kListas);
        std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite 50 ms)\n", lista.mediana, lista.pior);
        std::fflush(stdout);
    }

    TItemBO::destruirInstancia();
    TItemBO::DefinirEstoque({});
    return 0;
}
