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
#include "faturamento_bench_comum.h"
#include "linhas_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/issuing/documento_entrada_falso.h"
#include "invoicing/issuing/visao_fatura_falsa.h"
#include "support/venda_impostos_teste.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "core/sessao/valores_login.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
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
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe&) override { return {}; }
};

void gravarCadastros(BancoNovoBench& Banco, QList<vendaImpostos::ProdutoImpostos>& Produtos)
{
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                  "VALUES ('01', 'SP', 'N') MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT, TIPOAMBIENTE, VERSAOLAYOUT) "
                                  "VALUES ('01', '3', '2', '4.00') MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', 0)"));
    faturamentoBench::gravarPedido(Banco, Produtos, kItens, false);
}

using faturamentoBench::carregarEntrada;

void limparFaturamento(BancoNovoBench& Banco)
{
    faturamentoBench::limparFaturamento(Banco, kTabelas, QStringLiteral("UPDATE NUMERACAOSERIENFE SET NUMERO = 0"));
}

void imprimir(const char* Titulo, const Tempos& T) { faturamentoBench::imprimir(Titulo, T, kItens); }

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
