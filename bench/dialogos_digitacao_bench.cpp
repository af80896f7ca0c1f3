// The invoice entry's satellite work at size: a coupon of 100 items copied
// into a new invoice order (its taxes and CFOP chosen for the invoice's
// operation, one transaction), and 500 marked origin rows moved into a
// return's selection. Prints the median and the slowest of several runs.
//
//   cmake -S . -B build -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target dialogos_digitacao_bench
//   build/bench/dialogos_digitacao_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entrydialogs/imports/gera_nfe_bo.h"
#include "invoicing/entrydialogs/selection/selecao_documento_origem_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Sets the products and coupon items created as well as the number of items the import must
// return.
constexpr int kItensCupom = 100;
constexpr int kLinhasOrigem = 500;

// Answers every session question with fixed values, so the import needs no login. The branch must
// stay 01, the same one given to TSessao and used in all the rows below.
class SessaoBench : public ISessaoAtual {
public:
    QString CodigoFilial() override { return QStringLiteral("01"); }
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return {}; }
    QString NomeUsuario() override { return QStringLiteral("ADMIN"); }
    int NivelAcesso(const QString&) override { return 3; }
    QString NomeComputador() override { return QStringLiteral("BENCH"); }
};

// Runs once, before any timing. The reset between runs touches only items of type 51, so the
// coupon, type 56, stays in place for each run to read.
void gerarCadastros(BancoNovoBench& b)
{
    b.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO, CODCIDADE) VALUES "
                              "('01', 'SP', 'N', '00001') MATCHING (CODEMPRESA)"));
    b.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') MATCHING "
                              "(CODEMPRESA)"));
    b.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
    b.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CIDADE', "
                              "'SP') MATCHING (CODCIDADE)"));
    b.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, ESTADO, ESTADOENT, TIPOCLIENTE, PESSOA_FJ, "
                              "CODCIDADE) VALUES ('00000001', 'MARIA', 'S', 'SP', 'SP', '1', 'F', '00001')"));
    // The operation holds two CFOPs in one field, 5929 for sales within the state and 6929 for
    // sales to another. Branch and customer are both in SP, and the CST_CFOP row below pairs tax
    // code 000 with 5929, the one that fits.
    b.executar(QStringLiteral("UPDATE OR INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO, ATUALEST, ICMS) "
                              "VALUES ('029', 'CUPOM', '2', '5929 6929', 'S', 'N', 'S') MATCHING (CODOPER)"));
    b.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)"));
    b.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5929')"));
    b.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO, "
                              "STATUSPEDIDO) VALUES ('01', '56', '01000123', '00000001', '029', 'S', '01')"));
    // Each product gets one coupon line of quantity 1 at price 10.
    for (int i = 1; i <= kItensCupom; ++i) {
        const QString codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        b.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, UNIDADESAIDA, PRECO, "
                                  "CODTRIBUT00) VALUES ('%1', 'PRODUTO %1', 'S', 'R', 'UN', 10, '000')")
                       .arg(codigo));
        b.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(codigo));
        // The first arg fills every %1 and the second every %2, so for i = 7 the product is 000007
        // while sequence and item id are both 7.
        b.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                  "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, CODTRIBUT, UNIDADESAIDA, CANCELADO) VALUES "
                                  "('01', '56', '01000123', '00000001', '%1', '0000', %2, %2, 1, 10, '000', 'UN', 'N')")
                       .arg(codigo)
                       .arg(i));
    }
}

// The limit is only printed here, not compared; the exit code of this program depends on the row
// counts alone. Flushing shows each result at once, even if a later part stops the program.
void imprimir(const char* Titulo, const Tempos& t, double Limite)
{
    std::printf("%s:\n  mediana %8.3f ms   pior %8.3f ms   %6.0f comandos   (limite %.0f ms)\n", Titulo, t.mediana,
                t.pior, t.comandos, Limite);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("DIALOGOS.FDB"));
    gerarCadastros(banco);
    // The movement date and the branch are global state, set before the first import runs.
    ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    SessaoBench sessao;
    // The registry gets the address of a local object, so the entry is cleared at the end of main.
    Registro<ISessaoAtual>::registrar(&sessao);
    TSQLConnection* cn = TConexao::get()->GetConexao();

    int itens = 0;
    // The first step removes type 51 items left by the previous run and is kept apart from the
    // timed one. The timed step includes loading the coupon and its operation, not just the copy.
    const Tempos cupom = medir(
        5,
        [&] {
            TSQLQuery limpa(cn);
            limpa.SQL() << QStringLiteral("DELETE FROM PEDIDOI WHERE TIPOPEDIDO = '51'");
            limpa.ExecSQL();
        },
        [&] {
            auto documento = TPedidocDaoImpl(cn).RetornaPedido(QStringLiteral("01"), QStringLiteral("56"),
                                                               QStringLiteral("01000123"), true);
            auto operacao = TCdopercDaoImpl(cn).BuscaPorCodigo(QStringLiteral("029"));
            auto novo = TGeraNFeBO::getInstancia(cn)->ImportarCupomFiscal(*operacao, *documento);
            // A missing order or item list counts as 0, which the check below reports as a
            // failure. Only the last run's count is kept.
            itens = novo && novo->GetItens() ? novo->GetItens()->Count() : 0;
        });
    if (itens != kItensCupom) {
        std::fprintf(stderr, "o cupom gerou %d itens em vez de %d\n", itens, kItensCupom);
        return 1;
    }
    imprimir("cupom de 100 itens importado numa nova nota", cupom, 3000);

    // Both live outside the steps because the setup fills them, the timed step uses them and the
    // final check reads the selection.
    QList<TLinhaOrigemDevolucao> linhas;
    std::unique_ptr<TSelecaoDocumentoOrigemBO> selecao;
    const Tempos movidas = medir(
        20,
        [&] {
            TSelecaoDocumentoOrigemBO::TConfiguracao c;
            // Leaves exactly enough room: 500 rows returning 2 each make 1000, the item's
            // quantity. Raising QtdDevolvida below means raising this factor too.
            c.QuantidadeItem = kLinhasOrigem * 2;
            // A new object per run starts with an empty selection, so the count checked at the end
            // is that of one run.
            selecao = std::make_unique<TSelecaoDocumentoOrigemBO>(nullptr, c);
            linhas.clear();
            for (int i = 0; i < kLinhasOrigem; ++i) {
                TLinhaOrigemDevolucao l;
                // Documents 100000 to 100499 keep the rows distinct, since product and origin item
                // are the same in all of them.
                l.Documento = QString::number(100000 + i);
                l.Tipo = QStringLiteral("1");
                l.CodProd = QStringLiteral("000001");
                l.IdItemOrigem = 1;
                l.Saldo = 5;
                l.QtdeTotal = 5;
                l.PrecoVenda = 10;
                l.ValorIPI = 10;
                l.Selecionado = true;
                // The returned quantity of 2 stays within the row's balance of 5.
                l.QtdDevolvida = 2;
                linhas.append(l);
            }
        },
        [&] { selecao->SelecionaMarcados(linhas); });
    if (selecao->Selecionados().size() != kLinhasOrigem) {
        std::fprintf(stderr, "a seleção ficou com %d linhas\n", int(selecao->Selecionados().size()));
        return 1;
    }
    imprimir("500 linhas de origem marcadas movidas para a seleção", movidas, 1000);
    // The shared instances are destroyed by hand while the database object still exists, and the
    // session is unregistered only after them.
    TGeraNFeBO::destruirInstancia();
    TImpostoBO::destruirInstancia();
    Registro<ISessaoAtual>::registrar(nullptr);
    return 0;
}
