// The customer history's pages over a large customer: a customer with 5,000
// receivables (a third of them partly settled, half of them overdue, one in
// ten extended and one in twenty returned after the extension) and their
// movements, and 50,000 sold lines (5,000 orders of ten lines, one in ten a
// return), in a fresh embedded database with interest and fine set. Each
// page's load (the rows it shows, every cell computed as the page shows it,
// for "Vendas" the whole load of the page: query, in-memory copy, totals,
// display patterns) is timed against the plain query of its rows, and the
// ratio is printed with its target.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target historico_bench
//   build-bench-release/bench/historico_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_basico.h"
#include "core/sessao/valores_login.h"
#include "finance/history/consultas_historico_vendas.h"
#include "finance/history/screens/pagina_vendas_historico.h"
#include "finance/history/vencimentos_historico.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kDocumentos = 5000;
constexpr int kPedidos = 5000;
constexpr int kLinhasPorPedido = 10;
constexpr int kVezes = 5;
const QString kCliente = QStringLiteral("00000001");

// Messages (none expected) are printed, never shown.
class MensagensBench : public IApresentadorMensagens {
public:
    bool Mostrar(TipoMensagem, const QString& Texto, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return false;
    }
    void Focar(QWidget*) override {}
};

void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')"));
    Banco.executar(QStringLiteral("INSERT INTO CARTEIR (CODCART, DESCRICAO) VALUES ('01', 'SIMPLES')"));
    Banco.executar(QStringLiteral("INSERT INTO FERIADOS (DATA) VALUES ('21/04')"));
    Banco.executar(QStringLiteral("DELETE FROM PARAREC"));
    Banco.executar(QStringLiteral("INSERT INTO PARAREC (TAXAJUROS, JUROSVMDOLAR, CARENCIAJUROS, TIPODIASJUROS, "
                                  "TIPOJUROS) VALUES (3, 2, 1, '1', 'S')"));
    // Due dates spread over two years around the movement date; every
    // receivable has its entry movement, the extended ones an extension and
    // some of those a later return, the partly settled ones a payment.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE D VARCHAR(15); DECLARE V TIMESTAMP; BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "D = LPAD(:I, 8, '0') || '-1'; "
        "V = DATEADD(DAY, MOD(:I * 37, 730) - 365, CAST('10.03.2026' AS TIMESTAMP)); "
        "INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, DT_EMISSAO, "
        "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, CODMOEDA, CODBANCO, CODCART) VALUES ('01', '%2', 'DP', :D, "
        "IIF(MOD(:I, 3) = 0, '3', '1'), :V, DATEADD(DAY, -30, :V), 100 + MOD(:I, 900), 0, "
        "IIF(MOD(:I, 3) = 0, 40, 0), IIF(MOD(:I, 10) = 0, 10, 0), '01', '0001', '01'); "
        "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, DT_MOVIMENTO, VALORMOV, NUMORD) "
        "VALUES ('01', '%2', 'DP', :D, '01', DATEADD(DAY, -30, :V), 100, LPAD(:I, 12, '0')); "
        "IF (MOD(:I, 3) = 0) THEN INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, "
        "DT_MOVIMENTO, VALORMOV, ESTORNADO) VALUES ('01', '%2', 'DP', :D, '05', DATEADD(DAY, -10, :V), 40, 'N'); "
        "IF (MOD(:I, 10) = 0) THEN INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, "
        "DT_MOVIMENTO, VALORMOV) VALUES ('01', '%2', 'DP', :D, '06', DATEADD(DAY, -5, :V), 0); "
        "IF (MOD(:I, 20) = 0) THEN INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, "
        "DT_MOVIMENTO, VALORMOV) VALUES ('01', '%2', 'DP', :D, '09', DATEADD(DAY, -2, :V), 10); "
        "I = I + 1; END END")
                       .arg(kDocumentos)
                       .arg(kCliente));
}

// The sold lines: orders of customer 000001, a tenth of them returns.
void preencherVendas(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODFORNEC) VALUES ('000001', 'MARIA', 'F1')"));
    Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('P00001', "
                                  "'PARAFUSO SEXTAVADO', 'UN')"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('501', 'S', 'N')"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, MAPAVENDA, DEVVENDA) VALUES ('502', 'N', 'S')"));
    Banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'A PRAZO 30')"));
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

// The plain read of the page's rows: the receivables with their bank and
// portfolio names, every row fetched.
int consultaSimples(BancoNovoBench& Banco)
{
    return static_cast<int>(
        db::TodasLinhas(&Banco.cn,
                        QStringLiteral("SELECT DOCUREC.*, BANCOS.NOMEBANCO, CARTEIR.DESCRICAO FROM DOCUREC "
                                       "LEFT JOIN BANCOS ON (BANCOS.CODBANCO = DOCUREC.CODBANCO) "
                                       "LEFT JOIN CARTEIR ON (CARTEIR.CODCART = DOCUREC.CODCART) "
                                       "WHERE DOCUREC.CODCLIENTE = :PCODCLIENTE "
                                       "ORDER BY DOCUREC.DT_EMISSAO, DOCUREC.DT_VENCIMENTO, DOCUREC.TIPODOCTO"),
                        {{QStringLiteral("PCODCLIENTE"), kCliente}})
            .size());
}

struct Pagina {
    const char* rotulo;
    std::function<int()> consulta;  // the plain query; rows read
    std::function<int()> carga;     // the page's load; rows shown
    double alvo;                    // the most the load may take, as a multiple of the query
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("historico_bench.fdb"));
    MensagensBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");

    QElapsedTimer relogio;
    relogio.start();
    preencher(banco);
    preencherVendas(banco);
    std::printf("%d documentos a receber e %d linhas vendidas gravados em %lld ms\n", kDocumentos,
                kPedidos * kLinhasPorPedido, static_cast<long long>(relogio.elapsed()));
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(&banco.cn);

    // "Vendas": the page and the plain read of its query, every column.
    TConsultasHistoricoVendas consultasVendas(&banco.cn);
    const TCondicaoSQL consultaVendas = TConsultasHistoricoVendas::ConsultaVendas(
        QStringLiteral("000001"), consultasVendas.OperacoesVenda(QStringLiteral("504")),
        consultasVendas.DevolucoesVenda(), QString());
    TEstadoHistorico estadoVendas;
    estadoVendas.CodCliente = QStringLiteral("000001");
    TPaginaVendasHistorico paginaVendas(estadoVendas);
    paginaVendas.Inicializa();

    const std::vector<Pagina> paginas{
        {"Vencimentos", [&] { return consultaSimples(banco); },
         [&] {
             return static_cast<int>(TVencimentosHistorico(&banco.cn)
                                         .Carregar(QStringLiteral("01"), kCliente, TOrdemVencimentos::Emissao)
                                         .Linhas.size());
         },
         3.0},
        {"Vendas",
         [&] {
             TSQLQuery q(&banco.cn);
             q.SQL() << consultaVendas.Texto;
             for (const auto& [nome, valor] : consultaVendas.Parametros)
                 q.ParamByName(nome).Value = valor;
             q.Open();
             int linhas = 0;
             for (; !q.Eof(); q.Next()) {
                 for (int i = 0; i < q.FieldCount(); ++i)
                     (void)q.Fields(i).Value();
                 ++linhas;
             }
             q.Close();
             return linhas;
         },
         [&] {
             paginaVendas.PCarregaVendas();
             return paginaVendas.QuantidadeLinhas();
         },
         3.0},
    };

    bool dentro = true;
    for (const Pagina& p : paginas) {
        int linhasConsulta = 0;
        int linhasCarga = 0;
        p.consulta();  // first read: the pages come into the server's cache
        const Tempos consulta = medir(kVezes, [] {}, [&] { linhasConsulta = p.consulta(); });
        const Tempos carga = medir(kVezes, [] {}, [&] { linhasCarga = p.carga(); });
        const double razao = carga.mediana / std::max(consulta.mediana, 0.001);
        const bool ok = razao <= p.alvo;
        dentro = dentro && ok;
        std::printf("%-12s consulta: %5d linhas em %7.1f ms; carga: %5d linhas em %7.1f ms (%4.0f comandos); "
                    "razão %.2f (alvo <= %.1f)%s\n",
                    p.rotulo, linhasConsulta, consulta.mediana, linhasCarga, carga.mediana, carga.comandos, razao,
                    p.alvo, ok ? "" : "  ACIMA DO ALVO");
    }
    Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
    Registro<IApresentadorMensagens>::registrar(nullptr);
    return dentro ? 0 : 1;
}
