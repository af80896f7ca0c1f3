// The stock write-off of billing on a database with a long history: the
// write-off of an invoice of 500 items (one stock movement each, through
// the movement procedure and the stock triggers) on a database whose
// MVGERAL holds 1,000,000 rows, and the reservation of a 100-item DAV. Each
// run is one transaction rolled back; prints the median and the slowest of
// several runs against each limit, and the statements each runs.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target estoque_baixa_bench
//   build-bench-release/bench/estoque_baixa_bench
#include "banco_novo_bench.h"

#include "core/db/comando.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kProdutos = 1000;
constexpr int kMovimentosPorProduto = 1000;  // 1,000,000 rows in MVGERAL
constexpr int kItensNota = 500;
constexpr int kItensDav = 100;
constexpr int kExecucoes = 5;
constexpr double kLimiteBaixaMs = 5000;
constexpr double kLimiteReservaMs = 2000;
const QDate kHoje(2026, 3, 10);

// The history: kProdutos plain products, each with one movement a day over
// the kMovimentosPorProduto days before today (two entries of 3, then an
// exit of 1) and its COMPPROD row holding the stock they leave. Written by
// one block on the server with the stock triggers off (their work is what
// the stock rows below already hold), then the triggers back on and the
// movement sequence past the rows written.
void preencherHistorico(BancoNovoBench& banco)
{
    const char* gatilhos[] = {"MVGERAL_BI0", "MVGERAL_AI0", "MVGERAL_BU0", "MVGERAL_AU0", "MVGERAL_AD0"};
    for (const char* g : gatilhos)
        banco.executar(QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(g)));
    banco.executar(QStringLiteral(
                       "EXECUTE BLOCK AS "
                       "  DECLARE P INTEGER = 1; DECLARE I INTEGER; DECLARE SEQ INTEGER = 0; "
                       "  DECLARE CP VARCHAR(6); DECLARE EST DOUBLE PRECISION; DECLARE Q DOUBLE PRECISION; "
                       "  DECLARE TM VARCHAR(2); DECLARE DIA DATE; "
                       "BEGIN "
                       "  WHILE (P <= %1) DO BEGIN "
                       "    CP = LPAD(P, 6, '0'); "
                       "    INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD, GRADE) "
                       "      VALUES (:CP, 'PRODUTO ' || :CP, 'UN', 'P', 0); "
                       "    EST = 0; I = 0; "
                       "    WHILE (I < %2) DO BEGIN "
                       "      SEQ = SEQ + 1; "
                       "      IF (MOD(I, 3) = 2) THEN BEGIN TM = '51'; Q = 1; END ELSE BEGIN TM = '01'; Q = 3; END "
                       "      DIA = DATEADD(DAY, I - %2, CAST('%3' AS DATE)); "
                       "      INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, SEQUENCIA, TIPOAGENTE, "
                       "          CODIGOAGENTE, TIPOMOV, DOCUMENTO, QUANTIDADE, ESTOQANT, PRECOMEDIO, PRECOCUSTO, "
                       "          ID_ITEM, PRECMEDANT) "
                       "        VALUES ('01', :CP, '0000', :DIA, :SEQ, 'C', '00000001', :TM, :SEQ, :Q, :EST, 5, 5, 0, 5); "
                       "      IF (TM = '51') THEN EST = EST - Q; ELSE EST = EST + Q; "
                       "      I = I + 1; "
                       "    END "
                       "    INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, QUANTBLOQUEADA, PRECOCUSTO, "
                       "        PRECOMEDIO) VALUES (:CP, '01', '0000', :EST, 0, 5, 5); "
                       "    P = P + 1; "
                       "  END "
                       "  Q = GEN_ID(G_SEQUENCIA, :SEQ); "
                       "END")
                       .arg(kProdutos)
                       .arg(kMovimentosPorProduto)
                       .arg(kHoje.toString(QStringLiteral("yyyy-MM-dd"))));
    for (const char* g : gatilhos)
        banco.executar(QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(g)));
}

int contar(BancoNovoBench& banco, const QString& Sql)
{
    TSQLQuery q(&banco.cn);
    q.SQL() << Sql;
    q.Open();
    return q.Fields(0).AsInteger();
}

// A sale of kind Tipo (10: a DAV being billed) of Itens plain products, 2
// units each at 10.00 less 1.00, each item on the product's grade row.
std::unique_ptr<TVenda> venda(uint8_t Tipo, int Itens, const QString& CodPedido)
{
    auto v = std::make_unique<TVenda>();
    v->Inicializa(Tipo);
    v->vCabecalho->SetCodempresa(QStringLiteral("01"));
    v->vCabecalho->SetTipopedido(QStringLiteral("55"));
    v->vCabecalho->SetCodpedido(CodPedido);
    v->vCabecalho->SetCodcliente(QStringLiteral("00000001"));
    v->vCabecalho->SetDatapedido(kHoje.startOfDay());
    for (int i = 1; i <= Itens; ++i) {
        const QString codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(codigo);
        produto->SetDescricao(QStringLiteral("PRODUTO ") + codigo);
        produto->SetUnidadesaida(QStringLiteral("UN"));
        produto->SetTipoprod(QStringLiteral("P"));
        produto->AtualizarTipoEstoque();
        auto compprod = std::make_shared<TCompprod>();
        compprod->SetCodprod(codigo);
        compprod->SetCodempresa(QStringLiteral("01"));
        compprod->SetCodgrade(QStringLiteral("0000"));
        auto item = std::make_shared<TItem>();
        item->SetVenda(v.get());
        item->SetProduto(produto);
        item->SetIdItem(i);
        item->SetQuantidade(2);
        item->SetPrecoVenda(10);
        item->SetDesconto(1);
        item->SetUnidade(QStringLiteral("UN"));
        item->SetCodGrade(QStringLiteral("0000"));
        item->SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(compprod));
        v->vItens->Adiciona(item);
    }
    return v;
}

struct Medida {
    double mediana = 0;
    double pior = 0;
    quint64 comandos = 0;
};

// Runs Passo kExecucoes times, each in a transaction rolled back afterwards;
// Conferir checks, inside the transaction, that the run did its work.
template <typename FPasso, typename FConferir>
Medida medir(BancoNovoBench& banco, FPasso Passo, FConferir Conferir)
{
    std::vector<double> tempos;
    Medida m;
    for (int i = 0; i < kExecucoes; ++i) {
        TTransactionDesc td;
        TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
        cn->StartTransaction(td);
        const quint64 antes = db::Comando::executados();
        QElapsedTimer relogio;
        relogio.start();
        Passo();
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        m.comandos = db::Comando::executados() - antes;
        const bool ok = Conferir();
        cn->Rollback(td);
        if (!ok)
            std::exit(1);
    }
    std::sort(tempos.begin(), tempos.end());
    m.mediana = tempos[tempos.size() / 2];
    m.pior = tempos.back();
    return m;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("estoque_baixa_bench.fdb"));
    TSessao::getInstancia()->DefineDataMovimento(kHoje.startOfDay());
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().UsuarioLogado = QStringLiteral("BENCH");

    QElapsedTimer relogio;
    relogio.start();
    preencherHistorico(banco);
    const int linhas = contar(banco, QStringLiteral("SELECT COUNT(*) FROM MVGERAL"));
    std::printf("history: %d MVGERAL rows written in %.1f s\n", linhas, relogio.nsecsElapsed() / 1e9);
    // What the engine worked out about MVGERAL while it was empty (the plans
    // of the movement procedures) stays with it while this process holds the
    // database, which a store's database, opened afresh every day, never
    // sees. The statistics of the journal's indexes are recomputed, as the
    // maintenance routine does, and the engine plans again for the million
    // rows.
    for (const char* indice : {"PK_MVGERAL", "MVGERAL_IDX2", "MVGERAL_IDX3", "MVGERAL_IDX4", "MVGERAL_IDX5"})
        banco.executar(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(indice)));
    banco.cn.Close();

    TEstoqueBO* bo = TEstoqueBO::getInstancia(TConexao::getInstancia()->GetConexao());

    // The write-off of a billed DAV of 500 items.
    auto nota = venda(10, kItensNota, QStringLiteral("00009001"));
    const Medida baixa = medir(
        banco,
        [&] {
            for (const auto& item : nota->vItens->Itens())
                bo->BaixarEstoqueItem(*item);
        },
        [&] {
            TSQLQuery q(TConexao::getInstancia()->GetConexao());
            q.SQL() << QStringLiteral("SELECT COUNT(*) FROM MVGERAL WHERE DOCUMENTO = '00009001' AND TIPOMOV = '55'");
            q.Open();
            if (q.Fields(0).AsInteger() == kItensNota)
                return true;
            std::fprintf(stderr, "expected %d movements, got %d\n", kItensNota, q.Fields(0).AsInteger());
            return false;
        });
    std::printf("write-off of a %d-item invoice over %d movements: median %.0f ms, slowest %.0f ms (%d runs), "
                "limit %.0f ms: %s\n",
                kItensNota, linhas, baixa.mediana, baixa.pior, kExecucoes, kLimiteBaixaMs,
                baixa.mediana <= kLimiteBaixaMs ? "ok" : "OVER");
    std::printf("statements: %llu per invoice, %.1f per item\n", static_cast<unsigned long long>(baixa.comandos),
                static_cast<double>(baixa.comandos) / kItensNota);

    // The reservation of a 100-item DAV being edited.
    auto dav = venda(0, kItensDav, QStringLiteral("00009002"));
    const Medida reserva = medir(
        banco,
        [&] {
            dav->vReservasC.reset();
            for (const auto& item : dav->vItens->Itens())
                bo->ReservarItem(*item, false, true, false);
        },
        [&] {
            TSQLQuery q(TConexao::getInstancia()->GetConexao());
            q.SQL() << QStringLiteral("SELECT COUNT(*) FROM RESERVASI");
            q.Open();
            if (q.Fields(0).AsInteger() == kItensDav)
                return true;
            std::fprintf(stderr, "expected %d reservation lines, got %d\n", kItensDav, q.Fields(0).AsInteger());
            return false;
        });
    std::printf("reservation of a %d-item DAV: median %.0f ms, slowest %.0f ms (%d runs), limit %.0f ms: %s\n",
                kItensDav, reserva.mediana, reserva.pior, kExecucoes, kLimiteReservaMs,
                reserva.mediana <= kLimiteReservaMs ? "ok" : "OVER");
    std::printf("statements: %llu per DAV, %.1f per item\n", static_cast<unsigned long long>(reserva.comandos),
                static_cast<double>(reserva.comandos) / kItensDav);
    TEstoqueBO::destruirInstancia();
    return 0;
}
