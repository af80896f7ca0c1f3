// The sellers and payment terms at the size of a large installation:
// 200,000 orders and 200,000 outgoing invoices, plus 20,000 quotes, spread
// over 50 terms and 20 sellers. Times what a term's deletion or alteration
// asks first, the in-use test over every document and register table
// (limit 200 ms), and what a seller's deletion asks, its technicians,
// customers, orders, quotes and invoices (limit 100 ms). Each is timed on
// the worst case, a code nobody uses (so every table is asked), and on a
// used code, with a fresh query object each run (the catalogue read that a
// newly opened window makes included). Prints the median and the slowest of
// several runs.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target vendedores_prazos_bench
//   build-bench/bench/vendedores_prazos_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "registers/partners/consultas_vendedores.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kPedidos = 200000;
constexpr int kNotas = 200000;
constexpr int kOrcamentos = 20000;
constexpr int kPrazos = 50;
constexpr int kVendedores = 20;
constexpr int kExecucoes = 11;
constexpr double kLimitePrazoMs = 200;
constexpr double kLimiteVendedorMs = 100;

void gerarVendedoresPrazosBench(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PERCENT1) VALUES (LPAD(:I, 3, '0'), "
        "'PRAZO ' || LPAD(:I, 3, '0'), 30, 100); I = I + 1; END END")
                       .arg(kPrazos));
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO) VALUES (LPAD(:I, 4, '0'), "
        "'VENDEDOR ' || LPAD(:I, 4, '0'), 'V', 'S'); I = I + 1; END END")
                       .arg(kVendedores));
    // Row N names the term N mod 50 + 1 and the seller N mod 20 + 1 (held in
    // an integer first: the database's dialect computes MOD as a float).
    const auto bloco = [&](int Linhas, const QString& Insercao) {
        Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 0; DECLARE P VARCHAR(3); "
                                      "DECLARE V VARCHAR(4); DECLARE K INTEGER; BEGIN WHILE (N < %1) DO BEGIN "
                                      "K = MOD(N, %2) + 1; P = LPAD(K, 3, '0'); K = MOD(N, %3) + 1; "
                                      "V = LPAD(K, 4, '0'); "
                                      "%4; N = N + 1; END END")
                           .arg(Linhas)
                           .arg(kPrazos)
                           .arg(kVendedores)
                           .arg(Insercao));
    };
    bloco(kPedidos, QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODPRAZO, "
                                   "CODVENDEDOR, FATURADO) VALUES ('01', 'P', LPAD(:N, 8, '0'), :N, :P, :V, 'N')"));
    bloco(kNotas, QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPRAZO, CODVENDEDOR, CANCELADO) "
                                 "VALUES ('01', LPAD(:N, 10, '0'), '1', :P, :V, 'N')"));
    bloco(kOrcamentos, QStringLiteral("INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODPRAZO, CODVENDEDOR) VALUES ('01', "
                                      "LPAD(:N, 8, '0'), :P, :V)"));
    for (const char* indice : {"PEDIDOC_IDX_CODPRAZO", "NFSAIDC_IDX_CODPRAZO", "ORCCABE_IDX_CODPRAZO",
                               "PEDIDOC_IDX_CODVENDEDOR", "PEDIDOC_IDX_CODVENDEDOR2", "NFSAIDC_IDX_CODVENDEDOR",
                               "ORCCABE_IDX_CODVENDEDOR"})
        Banco.executar(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(indice)));
}

int informarVendedoresPrazos(const char* Nome, const Tempos& T, double Limite)
{
    std::printf("%s:\n  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   comandos %.0f\n", Nome, T.mediana,
                T.pior, Limite, T.comandos);
    return T.mediana > Limite ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("vendedores_prazos_bench.fdb"));
    int falhas = 0;
    try {
        gerarVendedoresPrazosBench(banco);
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        {
            TSQLQuery q(conexao);
            q.SQL() << QStringLiteral("SELECT (SELECT COUNT(*) FROM PEDIDOC), (SELECT COUNT(*) FROM NFSAIDC), "
                                      "(SELECT COUNT(*) FROM ORCCABE) FROM RDB$DATABASE");
            q.Open();
            std::printf("%d pedidos, %d notas, %d orçamentos\n", q.Fields(0).AsInteger(), q.Fields(1).AsInteger(),
                        q.Fields(2).AsInteger());
        }

        for (const char* prazo : {"099", "050"}) {
            QString tabela;
            const QString rotulo = QStringLiteral("prazo %1: verificação de uso (documentos e cadastros)")
                                       .arg(QLatin1String(prazo));
            falhas += informarVendedoresPrazos(rotulo.toUtf8().constData(),
                                               medir(kExecucoes, [] {}, [&] {
                                                   TConsultasPrazosPagamento consultas(conexao);
                                                   tabela = consultas.TabelaQueUsaPrazo(QLatin1String(prazo))
                                                                .value_or(QStringLiteral("nenhuma"));
                                               }),
                                               kLimitePrazoMs);
            std::printf("  usado em: %s\n", qPrintable(tabela));
        }

        for (const char* vendedor : {"0099", "0020"}) {
            QString achados;
            const QString rotulo =
                QStringLiteral("vendedor %1: verificações da exclusão (técnicos, clientes, pedidos, orçamentos, notas)")
                    .arg(QLatin1String(vendedor));
            falhas += informarVendedoresPrazos(
                rotulo.toUtf8().constData(), medir(kExecucoes, [] {}, [&] {
                    TConsultasVendedores consultas(conexao);
                    const QString v = QLatin1String(vendedor);
                    const int vinculos = consultas.TecnicosVinculados(v).size() + consultas.ClientesVinculados(v).size();
                    QStringList documentos;
                    if (consultas.TemPedido(v))
                        documentos << QStringLiteral("pedido");
                    if (consultas.TemOrcamento(v))
                        documentos << QStringLiteral("orçamento");
                    if (consultas.TemNotaFiscal(v))
                        documentos << QStringLiteral("Nota fiscal");
                    achados = QStringLiteral("%1 vínculos; %2").arg(vinculos).arg(documentos.join(u','));
                }),
                kLimiteVendedorMs);
            std::printf("  %s\n", qPrintable(achados));
        }
    } catch (const std::exception& e) {
        std::printf("falhou: %s\n", MensagemDe(e).toLocal8Bit().constData());
        return 2;
    }
    return falhas;
}
