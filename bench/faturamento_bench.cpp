// The issuing form's billing run on an order of 100 items, on the embedded
// engine and a new database, with the NF-e send answered at once:
//   (a) OK of the issuing form: the lock, the checks, the number, the
//       header, the stock, the invoice and its commit before the send;
//   (b) the same rows the run left, written again by plain inserts in one
//       transaction (the rows it changes in place, by their keys).
// The two alternate; prints the median and the slowest of several runs of
// each, the statements run per item and the ratio of the medians.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target faturamento_bench
//   build-bench/bench/faturamento_bench
#include "banco_novo_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/issuing/documento_entrada_falso.h"
#include "invoicing/issuing/visao_fatura_falsa.h"
#include "support/venda_impostos_teste.h"

#include "core/interface/apresentador_mensagens.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/execucao_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/preparacao_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItens = 100;
// MOVANTA_BENCH_VEZES runs each step more often (for a profiler).
const int kVezes = qEnvironmentVariableIsSet("MOVANTA_BENCH_VEZES") ? qEnvironmentVariableIntValue("MOVANTA_BENCH_VEZES") : 15;
// What a billing writes, in the order the plain inserts write it again.
const char* const kTabelas[] = {"NFSAIDC", "NFSAIDI", "TRANSPNF", "COMPLNFE", "MVGERAL"};
// Rows the billing changes in place: the recipient's complement and the
// series' number, written again over their keys.
const std::pair<const char*, const char*> kAlteradas[] = {{"COMPLNF", "CODEMPRESA, NUMNF, SERIE"},
                                                          {"NUMERACAOSERIENFE", "ID"}};

class EnvioAutorizado : public IEnvioNFe {
public:
    QString EnviaNFe(const TEnvioNFe&) override { return {}; }
};

void gravarCadastros(BancoNovoBench& Banco, QList<vendaImpostos::ProdutoImpostos>& Produtos)
{
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                  "VALUES ('01', 'SP', 'N') MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE, VERSAOLAYOUT) "
                                  "VALUES ('01', '3', '2', '4.00') MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', 0)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 18) "
                                  "MATCHING (ESTADO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                  "'CIDADE', 'SP') MATCHING (CODCIDADE)"));
    Banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, ESTADO, ESTADOENT, CODCIDADE, "
                                  "TIPOCLIENTE, PESSOA_FJ, ENDERECO) VALUES ('00000001', 'CLIENTE', '11222333000181', "
                                  "'SP', 'SP', '00001', '1', 'J', 'RUA A')"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, DEVCMP, INTCXA, "
                                  "ICMS) VALUES ('500', 'VENDA', '2', 'N', 'N', '1', 'S')"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('5102', "
                                  "'VENDA', 0) MATCHING (CFOP)"));
    Banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('2201', '22011000')"));
    for (int i = 1; i <= kItens; ++i) {
        vendaImpostos::ProdutoImpostos p;
        p.codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        p.preco = 10;
        Produtos << p;
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CODCLASFIS, "
                                      "CODTRIBUT00) VALUES ('%1', 'PRODUTO %1', 'R', 'UN', '2201', '000')")
                           .arg(p.codigo));
        Banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(p.codigo));
        Banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, UNIDADESAIDA, "
                                      "CFOP, CODTRIBUT, ALIQICM, BASEICM, CANCELADO) VALUES ('01', '51', '00000001', "
                                      "'00000001', '%1', '0000', %2, %2, 1, 10, 10, 'UN', '5102', '000', 18, 10, 'N')")
                           .arg(p.codigo)
                           .arg(i));
    }
    Banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '00000001', "
                                  "'00000001', '500', '2026-12-19', %1, 'N', '1')")
                       .arg(kItens * 10));
}

// The entry form as it hands the order to the issuing form.
void carregarEntrada(TSQLConnection* Conexao, DocumentoEntradaFalso& Entrada,
                     const QList<vendaImpostos::ProdutoImpostos>& Produtos)
{
    Entrada.campos.CodPedido = QStringLiteral("00000001");
    Entrada.campos.CodOper = QStringLiteral("500");
    Entrada.campos.CodCliente = QStringLiteral("00000001");
    if (auto cab = TPedidocDaoImpl(Conexao).RetornaPedido(QStringLiteral("01"), QStringLiteral("51"),
                                                            QStringLiteral("00000001"), false))
        Entrada.pedidoC = std::move(*cab);
    if (auto op = TCdopercDaoImpl(Conexao).BuscaPorCodigo(QStringLiteral("500")))
        Entrada.cdOperc = std::move(*op);
    Entrada.cliente = TClienteDao(Conexao).RetornaCliente(QStringLiteral("00000001"));
    vendaImpostos::CenarioImpostos cenario;
    auto venda = vendaImpostos::montarVenda(Conexao, cenario, Produtos);
    venda->vCabecalho->SetTipopedido(QStringLiteral("51"));
    venda->GetTranspnf()->SetCodempresa(QStringLiteral("01"));
    Entrada.venda = std::shared_ptr<TVendaNF>(std::move(venda));
}

// Every row of the table that the billing wrote, as an INSERT of its
// values: the table's columns bound one by one.
struct Linhas {
    QString tabela;
    QStringList colunas;
    QList<QVariantList> valores;
};

Linhas lerLinhas(TSQLConnection& Cn, const QString& Tabela)
{
    Linhas l{Tabela, {}, {}};
    TSQLQuery q(&Cn);
    q.SQL() << QStringLiteral("SELECT * FROM ") + Tabela;
    q.Open();
    for (int i = 0; i < q.FieldCount(); ++i)
        l.colunas << q.Fields(i).FieldName();
    for (; !q.Eof(); q.Next()) {
        QVariantList v;
        for (int i = 0; i < q.FieldCount(); ++i)
            v << q.Fields(i).Value();
        l.valores << v;
    }
    return l;
}

void inserirLinhas(TSQLConnection& Cn, const Linhas& L, const QString& Chave = {})
{
    QStringList marcas;
    for (const QString& c : L.colunas)
        marcas << QLatin1Char(':') + c;
    TSQLQuery q(&Cn);
    q.SQL() << QStringLiteral("%1 INTO %2 (%3) VALUES (%4)%5")
                   .arg(Chave.isEmpty() ? QStringLiteral("INSERT") : QStringLiteral("UPDATE OR INSERT"), L.tabela,
                        L.colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')),
                        Chave.isEmpty() ? QString() : QStringLiteral(" MATCHING (%1)").arg(Chave));
    for (const QVariantList& v : L.valores) {
        for (int i = 0; i < L.colunas.size(); ++i)
            q.ParamByName(L.colunas[i]).Value = v[i];
        q.ExecSQL();
    }
}

void limparFaturamento(BancoNovoBench& Banco)
{
    for (const char* t : kTabelas)
        Banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    Banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N'"));
    Banco.executar(QStringLiteral("UPDATE NUMERACAOSERIENFE SET NUMERO = 0"));
}

// The median and the slowest of single runs.
Tempos mediana(std::vector<Tempos> Vezes)
{
    std::sort(Vezes.begin(), Vezes.end(), [](const Tempos& a, const Tempos& b) { return a.mediana < b.mediana; });
    Tempos t = Vezes[Vezes.size() / 2];
    t.pior = Vezes.back().mediana;
    std::sort(Vezes.begin(), Vezes.end(), [](const Tempos& a, const Tempos& b) { return a.cpu < b.cpu; });
    t.cpu = Vezes[Vezes.size() / 2].cpu;
    return t;
}

void imprimir(const char* Titulo, const Tempos& T)
{
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   %.1f comandos por item (%.0f no total, %.0f preparados)\n",
                Titulo, T.mediana, T.pior, T.comandos / kItens, T.comandos, T.preparos);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("FATURAMENTO.FDB"));
    QList<vendaImpostos::ProdutoImpostos> produtos;
    gravarCadastros(banco, produtos);
    Mensagens mensagens;
    const LoginBench login;
    EnvioAutorizado envio;
    const Registro<IEnvioNFe>::Substituicao registroEnvio(&envio);
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();

    VisaoFaturaFalsa visao;
    DocumentoEntradaFalso entrada;
    std::unique_ptr<TMotorFatura> motor;
    const auto prepararFaturamento = [&] {
        limparFaturamento(banco);
        carregarEntrada(conexao, entrada, produtos);
        motor = std::make_unique<TMotorFatura>(visao, entrada, conexao);
        motor->DefinirCdOperc(TCdopercDaoImpl(conexao).BuscaPorCodigo(QStringLiteral("500")));
        // The recipient's address, as the form's set-up copies it.
        motor->Preparacao().PPreencheComplementoNF();
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
        visao.DefinirIndice(QStringLiteral("rgTipoNota"), 0);
    };
    const auto faturar = [&] { motor->Execucao().btOkClick(); };

    // A first billing, not timed: it checks the run and leaves the rows the
    // plain inserts write again.
    prepararFaturamento();
    faturar();
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Faturamento", 40, faturar, prepararFaturamento);
    const int itensNota = banco.cn.InTransaction() ? -1 : [&] {
        TSQLQuery q(&banco.cn);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM NFSAIDI");
        q.Open();
        return q.Fields(0).AsInteger();
    }();
    if (mensagens.quantas > 0 || itensNota != kItens) {
        std::fprintf(stderr, "o faturamento não gravou a nota (%d itens)\n", itensNota);
        return 1;
    }
    QList<Linhas> linhas;
    for (const char* t : kTabelas)
        linhas << lerLinhas(banco.cn, QLatin1String(t));
    QList<std::pair<Linhas, QString>> alteradas;
    for (const auto& [t, chave] : kAlteradas)
        alteradas.append({lerLinhas(banco.cn, QLatin1String(t)), QLatin1String(chave)});
    const auto inserir = [&] {
        banco.cn.ExecutarEmTransacao([&] {
            for (const Linhas& l : linhas)
                inserirLinhas(banco.cn, l);
            for (const auto& [l, chave] : alteradas)
                inserirLinhas(banco.cn, l, chave);
            banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S'"));
        });
    };

    // The two runs alternate, so that a load which comes and goes on the
    // machine weighs on both alike.
    std::vector<Tempos> faturamentos;
    std::vector<Tempos> insercoes;
    for (int n = 0; n < kVezes; ++n) {
        faturamentos.push_back(medir(1, prepararFaturamento, faturar));
        insercoes.push_back(medir(1, [&] { limparFaturamento(banco); }, inserir));
    }
    motor.reset();
    TEstoqueBO::destruirInstancia();
    TEmissorNFBO::destruirInstancia();
    const Tempos faturamento = mediana(faturamentos);
    const Tempos insercao = mediana(insercoes);
    imprimir("Faturamento de 100 itens (btOkClick, envio imediato)", faturamento);
    imprimir("As mesmas linhas por inserções simples", insercao);
    std::printf("  razão das medianas: %.2f (tempo de processador: %.2f, %.3f ms contra %.3f ms)\n",
                faturamento.mediana / insercao.mediana, faturamento.cpu / insercao.cpu, faturamento.cpu,
                insercao.cpu);
    return 0;
}
