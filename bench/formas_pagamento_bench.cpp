// The opening of the payment-forms screen (its engine: the lookups, the
// parameters and the loading of a composite) over 2,000 convênios and card
// administrators, 2,000 agencies and 2,000 accounts, on the embedded engine
// and a new database (limit 300 ms). Prints the median and the slowest of
// several runs and the statements of the last one.
//
//   cmake -S . -B build -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target formas_pagamento_bench
//   build/bench/formas_pagamento_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"

#include "core/sessao/valores_login.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/parametros_bo.h"
#include "sales/payment_forms/controles_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Used both to fill the tables and, at the end, to check that the opening loaded every card.
constexpr int kLinhas = 2000;
constexpr int kExecucoes = 7;
constexpr double kLimiteMs = 300;

// Screen without widgets that remembers the grids and pages the engine sets, so that what is
// written can be read back. The rest answers as an idle screen: no current row (-1), no open list,
// an empty status.
class VisaoFormaPagamentoBench : public VisaoControlesFalsa<IVisaoFormaPagamento> {
public:
    VisaoFormaPagamentoBench() : VisaoControlesFalsa(controlesFormaPagamento::Nomes) {}
    void DefinirGrade(const QString& C, const QList<QStringList>& L) override { grades[C] = L; }
    QList<QStringList> Grade(const QString& C) const override { return grades.value(C); }
    int LinhaAtual(const QString&) const override { return -1; }
    void DefinirLinhaAtual(const QString&, int) override {}
    void DefinirLista(const QString&, const QList<QPair<QString, QString>>&) override {}
    // The key is the page control and the value its active page, so several controls can be
    // followed at once.
    void MostrarPagina(const QString& P, const QString& Pagina) override { paginas[P] = Pagina; }
    QString PaginaAtiva(const QString& P) const override { return paginas.value(P); }
    void DefinirStatus(const QString&) override {}
    QString Status() const override { return {}; }
    bool ListaAberta() const override { return false; }
    void LimparAreaTransferencia() override {}
    void Fechar() override {}

    QHash<QString, QList<QStringList>> grades;
    QHash<QString, QString> paginas;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("formas_pagamento_bench.fdb"));
    SessaoDeTeste sessao(QStringLiteral("01"));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    Mensagens mensagens;

    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, GERAREC) "
                                  "VALUES ('001', 'VENDA', '2', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('001', 'BANCO')"));
    // The loop runs inside the database as one statement instead of 6,000 separate inserts. With I
    // = 7 it writes card 0007 of type 1 (7 mod 3), agency 00007 and account 00000007 of that
    // agency. LPAD also cuts what is too long, so from 10,000 rows on card codes would repeat:
    // 10000 becomes 1000.
    banco.executar(QStringLiteral(
                       "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODCLIENTE, CODPRAZO, DESATIVADO) VALUES "
                       "(LPAD(:I, 4, '0'), MOD(:I, 3), 'CONVENIO ' || :I, '00000001', '000', 'N'); "
                       "INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('001', LPAD(:I, 5, '0'), "
                       "'AGENCIA ' || :I); "
                       "INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA) VALUES ('001', LPAD(:I, 5, '0'), "
                       "LPAD(:I, 8, '0'), '01'); I = I + 1; END END")
                       .arg(kLinhas));
    // A parameters object made before this point is discarded, so the engine starts from one
    // created over the filled database.
    TParametrosBO::destruirInstancia();

    VisaoFormaPagamentoBench visao;
    TFormaPagamentoMovanta forma;
    // Branch, customer and operation repeat the codes used in the session and the inserts above;
    // they have to change together.
    forma.CodEmpresa = QStringLiteral("01");
    forma.CodCliente = QStringLiteral("00000001");
    forma.CodOper = QStringLiteral("001");
    TEntradaFormaPagamento entrada;
    entrada.Conexao = &banco.cn;
    entrada.ValorTotal = 100;
    entrada.DtEmissao = QDate(2026, 12, 10);
    std::unique_ptr<TMotorFormaPagamento> motor;
    // The previous engine is destroyed in the set-up. Left to the assignment in the measured body,
    // its destruction would count as part of the opening. The engine of the last run stays alive
    // for the check below.
    const Tempos t = medir(kExecucoes, [&] { motor.reset(); }, [&] {
        motor = std::make_unique<TMotorFormaPagamento>(visao, entrada);
        // The whole opening is timed: construction, Create, the loading of the composite and
        // FormShow, in that order.
        motor->Create();
        motor->PPreparaEdicao(forma);
        motor->FormShow();
    });
    std::printf("formas_pagamento_bench: abertura sobre %d convênios, agências e contas\n", kLinhas);
    std::printf("  mediana %.1f ms, pior %.1f ms, %.0f comandos (%.0f preparados) na última\n", t.mediana, t.pior,
                t.comandos, t.preparos);
    // The size check keeps an opening that loaded too little from passing just because it was
    // quick. A median equal to the limit fails, as the comparison is strict.
    const bool dentro = t.mediana < kLimiteMs && motor->CartCon().size() == kLinhas;
    std::printf("  limite %.0f ms: %s\n", kLimiteMs, dentro ? "dentro" : "FORA");
    return dentro ? 0 : 1;
}
