// The customer history's "Vendas" page against its plain query: a customer
// with 50,000 sold lines, the page's whole load (query, in-memory copy,
// totals, display patterns) timed beside reading the same query's rows.
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/db/field.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "finance/history/consultas_historico_vendas.h"
#include "finance/history/screens/pagina_vendas_historico.h"

#include <QApplication>
#include <cstdio>

namespace {

// Orders times lines per order gives the 50,000 sold lines.
constexpr int kPedidos = 5000;
constexpr int kLinhasPorPedido = 10;
constexpr int kRodadas = 5;

// Builds one customer, one product and two operations, then all the orders in a single server-side
// block.
void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('000001', 'MARIA', 'F1')"));
    Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('P00001', "
                                  "'PARAFUSO SEXTAVADO', 'UN')"));
    // Operation 501 is flagged as a sale and 502 as a return. Orders whose number is a multiple of
    // 10 use 502, which makes 500 of the 5,000.
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('501', 'S', 'N')"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('502', 'N', 'S')"));
    Banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO 30')"));
    // The same '504' is passed to OperacoesVenda in main; change both together.
    Banco.executar(QStringLiteral("UPDATE PARATLM SET CODOPERPRONTAENTRE = '504'"));
    Banco.executar(QStringLiteral("DELETE FROM PARACAD"));
    Banco.executar(QStringLiteral("INSERT INTO PARACAD (ABRIRCOMBOFILIAIS) VALUES ('S')"));
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE P VARCHAR(8); BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "P = LPAD(I, 8, '0'); "
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, DATAPEDIDO, "
        "CODPRAZO, ID_DAVPV, OBSERVACAO1) VALUES ('01', '01', :P, '000001', IIF(MOD(:I, 10) = 0, '502', '501'), "
        "IIF(MOD(:I, 3) = 0, 'N', 'S'), '2025-01-01', '001', '', 'PEDIDO ' || :P); "
        "J = 0; WHILE (J < %2) DO BEGIN "
        "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, SEQUENCIA, "
        "NUMSERIE, CONTRATO, ID_ITEM, IDSEQKIT, QUANTIDADE, PRECOUNIT, TOTALRATEADO) VALUES ('01', '01', :P, "
        "'000001', 'P00001', '0000', :J, '', '', :I * 100 + :J, 0, 2, 10, 20); "
        "J = J + 1; END "
        "I = I + 1; END END")
                       .arg(kPedidos)
                       .arg(kLinhasPorPedido));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("historico_vendas_bench.fdb"));
    preencher(banco);
    // The page is constructed from its state alone and gets no connection from here, so the main
    // connection is registered before the page exists.
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(&banco.cn);
    ValoresLogin().FilialLogada = QStringLiteral("01");

    // The plain query: its rows read to the end, every column.
    TConsultasHistoricoVendas consultas(&banco.cn);
    const TCondicaoSQL consulta = TConsultasHistoricoVendas::ConsultaVendas(
        QStringLiteral("000001"), consultas.OperacoesVenda(QStringLiteral("504")), consultas.DevolucoesVenda(),
        QString());
    int linhas = 0;
    // Each round prepares, binds, opens and closes its own query, so every round pays the full
    // cost.
    const Tempos simples = medir(kRodadas, [] {}, [&] {
        TSQLQuery q(&banco.cn);
        q.SQL() << consulta.Texto;
        for (const auto& [nome, valor] : consulta.Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
        // Reset per round, so the printed figure is the row count of one reading and not the sum
        // of five.
        linhas = 0;
        for (; !q.Eof(); q.Next()) {
            // Values are fetched and dropped, so that reading every column is part of the baseline
            // the page is compared with.
            for (int i = 0; i < q.FieldCount(); ++i)
                (void)q.Fields(i).Value();
            ++linhas;
        }
        q.Close();
    });

    TEstadoHistorico estado;
    estado.CodCliente = QStringLiteral("000001");
    TPaginaVendasHistorico pagina(estado);
    // Done once, outside the timing; only the load itself is repeated and measured.
    pagina.Inicializa();
    const Tempos tela = medir(kRodadas, [] {}, [&] { pagina.PCarregaVendas(); });

    // Medians are compared, so one slow round on either side hardly moves the result. A page at
    // 240 ms over a query at 100 ms gives 2.40 and passes.
    const double razao = tela.mediana / simples.mediana;
    std::printf("linhas vendidas: %d\n", linhas);
    std::printf("consulta simples: %.1f ms (pior %.1f)\n", simples.mediana, simples.pior);
    std::printf("carga da página \"Vendas\": %.1f ms (pior %.1f), %.0f comandos\n", tela.mediana, tela.pior,
                tela.comandos);
    std::printf("razão %.2fx, alvo <= 3x: %s\n", razao, razao <= 3.0 ? "atingido" : "NÃO atingido");
    // Withdraws the pointer while the database object it belongs to is still alive.
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    return razao <= 3.0 ? 0 : 1;
}
