// The F12 of the sale closing against the quick order's save of the same
// counter order: 100 items typed on the counter screen and handed over with
// its F12, paid with 3 cheques, receivables in 12 installments of a term
// and 2 convênio cards, recorded in the closing's one transaction with its
// stock, summary, cheques, documents, convênios and totals. The other side
// is the order's save alone (PGravaPedido in one transaction). The sides
// alternate on the same embedded database; each prints its median, and the
// closing's statements (executed and prepared) are printed with the ratio,
// whose target is 1.5.
//
//   cmake -S . -B build -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target fechamento_bench
//   build/bench/fechamento_bench
#include "sales/quickorder/controles_lancamento.h"
#include "banco_novo_bench.h"
#include "pedido_balcao_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"

#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/controles_pdv_enc.h"
#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"
#include "sales/quickorder/motor_lancamento.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

// The total of 10100 below is worked out by hand for this count: 2 units × (1 + 2 + … + 100) = 2 ×
// 5050. Changing the count without that total would leave the payments no longer adding up to the
// order.
constexpr int kFechamentoItens = 100;
// Each round measures one save and one closing, so both medians rest on seven samples.
constexpr int kFechamentoRodadas = 7;
// Median of the closing divided by the median of the save alone. A ratio equal to the target still
// passes.
constexpr double kFechamentoRazaoAlvo = 1.5;
// 100 items of 2 units at 1..100: 10 100,00.
constexpr double kFechamentoTotal = 10100;
constexpr double kFechamentoCheque = 500;      // each of the 3
constexpr double kFechamentoConvenio = 300;    // each of the 2
// What cheques and convênios leave for the installments: 10100 - 3 × 500 - 2 × 300 = 8000. Being
// derived, it keeps the parts equal to the total when a cheque or convênio value changes.
constexpr double kFechamentoReceber = kFechamentoTotal - 3 * kFechamentoCheque - 2 * kFechamentoConvenio;

// The closing's screen without widgets. The closing engine writes to it and the bench reads back
// two things: the field texts kept by the base class, and whether the screen was closed, which is
// the sign that F12 went through.
class VisaoPDVEncBench : public VisaoControlesFalsa<IVisaoPDVEnc> {
public:
    VisaoPDVEncBench() : VisaoControlesFalsa(controlesPDVEnc::Nomes) {}
    void MostrarPagina(const QString& P) override { pagina = P; }
    QString PaginaAtiva() const override { return pagina; }
    // Tabs share the base's record of shown and hidden controls, so there is no second list to
    // keep in step.
    void MostrarAba(const QString& P, bool Sim) override { Mostrar(P, Sim); }
    void DefinirLista(const QString&, const QList<QPair<QString, QString>>&) override {}
    void DefinirGrade(const QString&, const QList<QStringList>&) override {}
    bool ListaAberta() const override { return false; }
    QString ListaAbertaNome() const override { return {}; }
    void FocarProximo() override {}
    void FocarAnterior() override {}
    // Only leaves a mark. The mark stays set until prepararFechamento clears it, without which one
    // good closing would hide the failure of the next.
    void Fechar() override { fechada = true; }
    QString pagina;
    bool fechada = false;
};

// The side that saves the order alone: the hand-over is recorded and
// nothing else.
class EntregaSoGravacaoBench : public IFechamentoLanca {
public:
    void DesabilitarBotoes(const QStringList&) override {}
    void Receber(const TEntrega&) override {}
    void Mostrar() override {}
};

// The print's destination is cancelled, as a clerk who prints nothing.
class DialogosLancaBench : public IDialogosLanca {
public:
    bool FInfSenha(const QString&) override { return false; }
    std::optional<QString> PesquisaProduto() override { return {}; }
    std::optional<QPair<QString, QString>> PesquisaCliente() override { return {}; }
    // The empty braces here and in the other optional results give an optional without a value,
    // which is not the same as one holding an empty list.
    std::optional<QList<QPair<QString, double>>> ValidaComponentesKit(const QString&, double,
                                                                      const QList<QPair<QString, double>>&) override
    {
        return {};
    }
    std::optional<QString> AlteraObservacao(const QString&) override { return {}; }
    std::optional<QList<TComponente>> AlteraKit(const QString&, const QList<TComponente>&) override { return {}; }
    QString DestinoImpressao(bool) override { return QStringLiteral("C"); }
    bool SenhaGerente(const QString&) override { return false; }
};

// Builds one cheque, where Vista decides the entry date and the term together. With Vista true the
// entry is the issue date and the term 000; with false it is 10/12/2026 plus 30 days, 09/01/2027,
// and the term 030. Both terms are rows that main inserts in CONDPAG, so a new term here needs its
// row there.
TChequeFechamento fechamentoBenchCheque(int Numero, bool Vista)
{
    TChequeFechamento c;
    c.CodCliente = QStringLiteral("00000001");
    c.Sacado = QStringLiteral("MARIA");
    c.CodBanco = QStringLiteral("0001");
    c.Banco = QStringLiteral("BANCO UM");
    c.CodAgen = QStringLiteral("00123");
    c.Conta = QStringLiteral("4567");
    c.NumCheque = QString::number(Numero);
    c.DtEmissao = QStringLiteral("10/12/2026");
    c.DtEntrada = Vista ? c.DtEmissao : QStringLiteral("09/01/2027");
    c.CodPrazo = Vista ? QStringLiteral("000") : QStringLiteral("030");
    c.Valor = kFechamentoCheque;
    c.Vista = Vista;
    return c;
}

}  // namespace

// Seeds the database, runs one closing and one save untimed, alternates the timed rounds, then
// splits the closing into its steps. The exit code is 0 only when every typed order and closing
// went through and the ratio is within the target.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("fechamento_bench.fdb"));
    SessaoDeTeste sessao(QStringLiteral("01"));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    ValoresLogin().DataMovimento = QStringLiteral("10/12/2026");
    // The clock is held on the movement date set above. The cheques' issue date and the cash
    // period inserted below agree with this day, so moving it means moving them too.
    relogio::fixar(QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
    Mensagens mensagens;
    // The stock routines reach the products' rows per branch as in the program.
    TCompprodDaoImpl::RegistrarNasRotinas();
    // The program's session object made before the sale, so that the
    // branch and user of this run stay the session the routines see.
    TSessao::getInstancia();
    Registro<ISessaoAtual>::registrar(&sessao);
    DialogosLancaBench dialogos;
    Registro<IDialogosLanca>::Substituicao regDialogos(&dialogos);

    banco.executar(QStringLiteral("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')"));
    banco.executar(QStringLiteral(
        "INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST, GERAREC, INTCXA) VALUES ('001', '1', 'S', 'S', '2')"));
    // The parameter tables are updated, not inserted into, so this relies on the new database
    // already having their rows; on an empty table the statement would change nothing. The
    // operation code must be the one inserted in CDOPERC just above.
    banco.executar(QStringLiteral("UPDATE PARAPED SET CODOPERLANC = '001', CASASDECIMAISVALOR = 2, MERCCONTCX = "
                                  "'1.01'"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDPRE = '1010101', GERARCXAPRE = 'N', TPDOCPDVN = 'DP', "
                                  "ALTERAPRECOPDV = 'N'"));
    banco.executar(QStringLiteral("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')"));
    banco.executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', "
                                  "'2026-01-01', 'S', 0)"));
    // The period covers the whole of December 2026 and so contains the fixed date.
    banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                                  "'2026-12-31')"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('000', 'A VISTA')"));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('030', '30 DIAS', 30)"));
    {
        // Builds the two halves of the insert side by side so that columns and values stay paired:
        // i = 1 adds ", PRAZO1" and ", 30", i = 12 adds ", PRAZO12" and ", 360". Each piece starts
        // with its comma because it follows the fixed columns.
        QString colunas, valores;
        for (int i = 1; i <= 12; ++i) {
            colunas += QStringLiteral(", PRAZO%1").arg(i);
            valores += QStringLiteral(", %1").arg(30 * i);
        }
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO%1) VALUES ('012', '12 VEZES'%2)")
                           .arg(colunas, valores));
    }
    // The convênio's receivables go to the card's own customer.
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000050', 'SAUDE', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO CARTCON (CODIGO, NOME, DIAVENCIMENTO, CODPRAZO, DESATIVADO, CODCLIENTE) "
                                  "VALUES ('0001', 'SAUDE', 10, NULL, 'N', '00000050')"));
    InserirProdutosBench(banco, kFechamentoItens);
    // Drops a parameters object that may have been made before the updates above, so that the
    // engines get one created after them.
    TParametrosBO::destruirInstancia();

    VisaoLancaBench visao;
    VisaoPDVEncBench visaoEnc;
    EntregaSoGravacaoBench soGravacao;
    // The engines are declared after the screens they refer to and before the registration that
    // points to one of them. Locals are destroyed in reverse, so an early exit by exception also
    // releases the registration first and the screens last.
    std::unique_ptr<TMotorLancamento> motor;
    std::unique_ptr<TMotorPDVEnc> enc;
    std::optional<Registro<IFechamentoLanca>::Substituicao> regFechamento;
    // Stays false once a step has failed; later successes can't restore it.
    bool certo = true;
    // Last cheque number given out. Each sale takes three, the first sale 1, 2 and 3 and the next
    // 4, 5 and 6; a braced list is evaluated from left to right, so the lowest of the three is the
    // cheque at sight.
    int cheques = 0;

    // The counter screen made, the 100 rows typed, its F12 pressed: the sale
    // handed to whichever side stands in the closing's slot.
    const auto digitar = [&] {
        // The call stands before the && so that the order is typed even after an earlier failure.
        // The other way round, a false flag would skip the typing and the following steps would
        // work on an empty order.
        certo = DigitarPedidoBench(*motor, visao, kFechamentoItens) && certo;
    };
    // Leaves a typed order ready for PGravaPedido, with no closing engine behind it.
    const auto prepararGravacao = [&] {
        // The closing engine was built on the current order engine, so it goes before that one is
        // replaced.
        enc.reset();
        // Must stand before the typing, as the F12 at its end hands the sale to whatever is
        // registered at that moment. Emplacing ends the previous substitution before the new one
        // is made.
        regFechamento.emplace(&soGravacao);
        motor = std::make_unique<TMotorLancamento>(visao, &banco.cn);
        digitar();
        // The same flag is set before PGravaPedido in the step-by-step run further down, so the
        // save is measured in the state it has there.
        motor->DefinirFaturando(true);
    };
    // The closing received the sale; the payment as its pages leave it.
    const auto prepararFechamento = [&] {
        regFechamento.reset();
        motor.reset();
        enc.reset();
        visaoEnc.fechada = false;
        motor = std::make_unique<TMotorLancamento>(visao, &banco.cn);
        // The closing engine takes the order engine by reference, so the order engine has to exist
        // first, and the registration has to follow both and precede the typing.
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        regFechamento.emplace(enc.get());
        digitar();
        // The state is filled directly instead of through the payment pages. The amounts must
        // agree with the lists and with the total: 500 at sight + 1000 post-dated + 600 in
        // convênios + 8000 receivable = 10100, the same value given below as paid.
        TEstadoFechamento& e = enc->Estado();
        // New numbers each sale: a cheque is recorded once.
        e.ListaCheques = {fechamentoBenchCheque(++cheques, true), fechamentoBenchCheque(++cheques, false),
                          fechamentoBenchCheque(++cheques, false)};
        e.ValorChequeVista = kFechamentoCheque;
        e.ValorChequePre = 2 * kFechamentoCheque;
        e.ChequeInformado = true;
        e.ListaConvenios = {TConvenioFechamento{QStringLiteral("0001"), QStringLiteral("M1"), QStringLiteral("ANA"),
                                                kFechamentoConvenio},
                            TConvenioFechamento{QStringLiteral("0001"), QStringLiteral("M2"), QStringLiteral("ANA"),
                                                kFechamentoConvenio}};
        e.ValorConvenio = 2 * kFechamentoConvenio;
        e.ConvenioInformado = true;
        e.ValorReceber = kFechamentoReceber;
        e.ReceberInformado = true;
        visaoEnc.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        // The term with twelve PRAZO columns filled, which is what makes the receivables twelve
        // installments.
        visaoEnc.textos[QStringLiteral("CodPrazo")] = QStringLiteral("012");
        visaoEnc.textos[QStringLiteral("TipoDocto")] = QStringLiteral("DP");
        enc->DefinirValor(QStringLiteral("ValorRec"), kFechamentoReceber);
        enc->DefinirValor(QStringLiteral("ValorPago"), kFechamentoTotal);
        // Comes last because the received and paid values have to be in their fields by then.
        enc->PValorTroco();
    };
    // The click's outcome is read from the screen's closed mark, since nothing is returned here.
    // This is the body that gets timed, so further checks don't belong in it.
    const auto fechar = [&] {
        enc->BtOkEncerraClick();
        certo = visaoEnc.fechada && certo;
    };

    // A table name can't be a bound parameter, so it is joined into the text; the callers pass
    // only literals from this function.
    const auto contar = [&](const char* Tabela) {
        TSQLQuery q(&banco.cn);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(Tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    };
    // A first closing of each kind outside the figures: its statements
    // prepared, and what it wrote checked once.
    prepararFechamento();
    fechar();
    std::printf("fechamento_bench: primeiro F12 gravou PEDIDOC %d, PEDIDOI %d, PRETERC %d, DOCUREC %d, "
                "CONVENCEFAT %d, ENCEFAT %d, MOVIMEN %d\n",
                contar("PEDIDOC"), contar("PEDIDOI"), contar("PRETERC"), contar("DOCUREC"), contar("CONVENCEFAT"),
                contar("ENCEFAT"), contar("MOVIMEN"));
    // The exact counts hold only now, after the first closing in a new database, because every
    // later sale adds its own rows. They follow from the payment: one order, three cheques, two
    // convênio cards, one closing. For DOCUREC only a minimum is required, and PEDIDOI and MOVIMEN
    // are printed without being checked.
    certo = certo && contar("PEDIDOC") == 1 && contar("PRETERC") == 3 && contar("CONVENCEFAT") == 2 &&
            contar("ENCEFAT") == 1 && contar("DOCUREC") >= 1;
    prepararGravacao();
    banco.cn.ExecutarEmTransacao([&] { motor->PGravaPedido(); });

    std::vector<Tempos> gravacao, fechamento;
    // One run of each side per round, so that the growth of the tables weighs on both alike. The
    // set-up goes to medir as an argument of its own, apart from the body to be measured.
    for (int n = 0; n < kFechamentoRodadas; ++n) {
        gravacao.push_back(medir(1, prepararGravacao, [&] {
            banco.cn.ExecutarEmTransacao([&] { motor->PGravaPedido(); });
        }));
        fechamento.push_back(medir(1, prepararFechamento, fechar));
    }
    const Tempos g = mediana(gravacao);
    const Tempos f = mediana(fechamento);
    // For example, 30 ms for the closing over 20 ms for the save gives 1.50, still within the
    // target.
    const double razao = f.mediana / g.mediana;
    std::printf("fechamento_bench: venda de balcão de %d itens, 3 cheques, 12 parcelas e 2 convênios\n",
                kFechamentoItens);
    std::printf("  gravação do pedido (PGravaPedido): mediana %.1f ms (processador %.1f ms), pior %.1f ms, %.0f comandos "
                "(%.0f preparados)\n",
                g.mediana, g.cpu, g.pior, g.comandos, g.preparos);
    std::printf("  F12 do fechamento: mediana %.1f ms (processador %.1f ms), pior %.1f ms, %.0f comandos (%.0f "
                "preparados)\n",
                f.mediana, f.cpu, f.pior, f.comandos, f.preparos);
    std::printf("  razão %.2f (alvo %.2f): %s\n", razao, kFechamentoRazaoAlvo,
                razao <= kFechamentoRazaoAlvo ? "dentro" : "FORA");
    // The untimed closing should have left its statements prepared, so any preparation counted in
    // the rounds is worth a listing even when the ratio is good. The function takes the action
    // first and its set-up last, the reverse of medir. The ratio is already fixed here, but these
    // extra closings can still turn the success flag false.
    if (razao > kFechamentoRazaoAlvo || f.preparos > 0) {
        imprimirMaisExecutados("F12 do fechamento", 25, fechar, prepararFechamento);
        imprimirMaisExecutados("gravação do pedido", 10,
                               [&] { banco.cn.ExecutarEmTransacao([&] { motor->PGravaPedido(); }); },
                               prepararGravacao);
    }
    // Where the closing's recording spends its statements: each step of
    // the F12's transaction run alone after the order's save, in the
    // recording's order, and rolled back.
    {
        prepararFechamento();
        TEstadoFechamento& e = enc->Estado();
        // Both rounds of questions are dealt with before the transaction starts, and stay out of
        // the steps' figures.
        enc->Cheques().PerguntasAntesDaGravacao();
        enc->ContasReceber().PerguntasAntesDaGravacao();
        std::printf("  passos do F12 numa transação (ms, comandos executados, preparados)\n");
        // The statement counters are running totals, so a step's share is the difference between
        // the readings before and after it. If the step throws, its line is not printed and the
        // catch below reports the failure instead.
        const auto passo = [](const char* Nome, const std::function<void()>& P) {
            const quint64 executados = db::Comando::executados();
            const quint64 preparados = db::Comando::preparados();
            QElapsedTimer t;
            t.start();
            P();
            std::printf("    %-52s %7.1f %6llu %5llu\n", Nome, t.nsecsElapsed() / 1e6,
                        static_cast<unsigned long long>(db::Comando::executados() - executados),
                        static_cast<unsigned long long>(db::Comando::preparados() - preparados));
        };
        // Ended by the rollback below whether the steps finish or one throws, so this sale leaves
        // nothing recorded.
        banco.cn.StartTransaction(banco.cn.DescritorTransacao);
        try {
            motor->DefinirFaturando(true);
            passo("TMotorLancamento::PGravaPedido", [&] { motor->PGravaPedido(); });
            passo("TGravacaoPDVEnc::PGravaEncerra", [&] { enc->Gravacao().PGravaEncerra(); });
            passo("TChequesPDVEnc::PGravaPreDatado (3 cheques)", [&] { enc->Cheques().PGravaPreDatado(); });
            passo("TContasReceberPDVEnc::PGravaReceber (12 parcelas)", [&] { enc->ContasReceber().PGravaReceber(); });
            passo("TConveniosPDVEnc::PGravaConvenios (2 cartões)", [&] { enc->Convenios().PGravaConvenios(); });
            // The state is shared by all the steps, so the amounts may be zeroed only once the
            // cheque, receivable and convênio steps have run; any earlier, those would work on
            // zeros.
            e.ValorReceber = e.ValorChequeVista = e.ValorChequePre = e.ValorDinheiro = e.ValorConvenio = 0;
            passo("TGravacaoPDVEnc::PGeraIntegracaoPdv", [&] { enc->Gravacao().PGeraIntegracaoPdv(); });
        } catch (const std::exception& ex) {
            // A failure here is only printed. It doesn't touch the success flag, so the exit code
            // is not affected.
            std::printf("    falhou: %s\n", ex.what());
        }
        banco.cn.Rollback(banco.cn.DescritorTransacao);
    }
    if (!certo)
        std::printf("  o fechamento não gravou a venda como devia\n");
    // The registration points to the closing engine, which in turn refers to the order engine,
    // hence this order.
    regFechamento.reset();
    enc.reset();
    motor.reset();
    // Preparations counted in the rounds bring out the listing above but don't fail the run.
    return certo && razao <= kFechamentoRazaoAlvo ? 0 : 1;
}
