// An invoice of 100 items saved by the invoice issuer (order update, header,
// items, transport and complements in one transaction), against the very
// same rows written by plain prepared inserts in one transaction. Prints
// the median and the slowest of several runs of each, and their ratio.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target nota_bench
//   build-bench-release/bench/nota_bench
#include "banco_novo_bench.h"

#include "core/db/field.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Each item gets its own product code and price from its position, so this count also sets how far
// montarVenda's prices climb: 11 for the first item, 110 for the hundredth.
constexpr int kItens = 100;
// Odd, so the sorted times have a true middle one. The runs number their invoices from 100, 500
// and 700, so a count above 200 would make the second and third series reuse the same numbers.
constexpr int kVezes = 31;

// Pads to eight digits, so 100 becomes "00000100". Saving and reading back both go through here,
// which keeps the text compared with NUMNF identical.
QString numeroNota(int n)
{
    return QString::number(n).rightJustified(8, QLatin1Char('0'));
}

// The keys written here are repeated as literals in montarVenda and in the plain order update, so
// a change to one has to reach the others.
void gerarCadastros(BancoNovoBench& banco)
{
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ESTADO, CONTRIBUINTEICMS, TIPOCLIENTE) "
                                  "VALUES ('00000001', 'CLIENTE', 'SP', 1, '1')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO) VALUES ('500', 'VENDA', 'A')"));
    // An update, not an insert: it relies on the branch row being in the new database already.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = 'SP', REGIMETRIBUTARIO = 'N' WHERE CODEMPRESA = '01'"));
    // The order starts as not invoiced, under the same branch, type and code that the sale's
    // header carries.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) "
                                  "VALUES ('01', '55', '00000001', '00000001', '500', 'N')"));
}

// The sale of a 100-item invoice, every item of its own goods product with
// ICMS, PIS and COFINS filled in.
std::unique_ptr<TVendaNF> montarVenda()
{
    auto venda = std::make_unique<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetTipopedido(QStringLiteral("55"));
    cab.SetCodpedido(QStringLiteral("00000001"));
    cab.SetCodcliente(QStringLiteral("00000001"));
    cab.SetCodoper(QStringLiteral("500"));
    venda->Serie = QStringLiteral("1");
    venda->DtEmissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    for (int i = 1; i <= kItens; ++i) {
        auto produto = std::make_shared<TProduto>();
        // Codes run from "000001" to "000100". The products live only in memory, as gerarCadastros
        // inserts none.
        produto->SetCodprod(QString::number(i).rightJustified(6, QLatin1Char('0')));
        produto->SetTipoprod(QStringLiteral("R"));
        auto item = std::make_shared<TItem>();
        item->SetProduto(produto);
        item->SetIdItem(i);
        item->SetSequencial(i);
        item->SetQuantidade(2);
        item->SetPrecoVenda(10 + i);
        item->SetUnidade(QStringLiteral("UN"));
        TImposto& imp = *item->GetImpostos();
        imp.SetCFOP(QStringLiteral("5102"));
        imp.GetICMS()->SetCST(QStringLiteral("00"));
        imp.GetICMS()->SetAliquota(18);
        // Quantity 2 times the price 10 + i; the value below is 18% of it, hence the factor 0.36.
        // Item 1 has a base of 22 and a value of 3.96.
        imp.GetICMS()->SetBase(2 * (10 + i));
        imp.GetICMS()->SetValor(0.36 * (10 + i));
        // PIS and COFINS receive only their rates here, while ICMS also gets its base and value.
        imp.GetPIS()->SetAliquota(1.65);
        imp.GetCOFINS()->SetAliquota(7.6);
        // The item gets the bare address of the sale. Returning the unique_ptr moves the ownership
        // and not the object, so that address holds after this function ends.
        item->SetVenda(venda.get());
        venda->vItens->Adiciona(item);
    }
    // Taken after the loop, once the list holds every item.
    venda->TotalNF = venda->vItens->RetornaTotal();
    TTranspnf& t = *venda->GetTranspnf();
    t.SetCodempresa(QStringLiteral("01"));
    // The series is copied from the sale, but the invoice number is left for salvar, which sets it
    // again before each save.
    t.SetSerie(venda->Serie);
    t.SetQtdvolumes(3);
    TComplnf& c = *venda->GetComplnf();
    c.SetCodempresa(QStringLiteral("01"));
    c.SetSerie(venda->Serie);
    c.SetNome(QStringLiteral("ENTREGA"));
    return venda;
}

// A row read back, to be written again under another invoice number.
struct Linha {
    // Runs parallel to valores: the name at position i belongs to the value at position i.
    QStringList colunas;
    QVariantList valores;
};

// Reads whole rows with their column names, so the inserts follow the table's own columns without
// listing them here. The table name is put into the text because a parameter cannot stand for an
// identifier. The filter is the number alone, not branch or series.
std::vector<Linha> lerLinhas(TSQLConnection& Cn, const QString& Tabela, const QString& NumNF)
{
    std::vector<Linha> linhas;
    TSQLQuery q(&Cn);
    q.SQL() << QStringLiteral("SELECT * FROM %1 WHERE NUMNF = :NUMNF").arg(Tabela);
    q.ParamByName(QStringLiteral("NUMNF")).SetAsString(NumNF);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        Linha l;
        for (int i = 0; i < q.FieldCount(); ++i) {
            l.colunas << q.Fields(i).FieldName();
            l.valores << q.Fields(i).Value();
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// The rows of one table written by one prepared insert each, the number
// replaced.
class InsercaoSimples {
public:
    // Needs at least one row, because the first one supplies the column list for all of them.
    InsercaoSimples(TSQLConnection& Cn, const QString& Tabela, std::vector<Linha> Linhas)
        : q_(&Cn), linhas_(std::move(Linhas))
    {
        // Read from the member, since the parameter has already been moved from.
        const QStringList& colunas = linhas_.front().colunas;
        // The text supplies the first colon and the separator the others: columns A and B give
        // "(A, B) VALUES (:A, :B)".
        q_.SQL() << QStringLiteral("INSERT INTO %1 (%2) VALUES (:%3)")
                        .arg(Tabela, colunas.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", :")));
    }
    // Runs the insert once per row and sets every parameter each time, so nothing carries over
    // from the previous row. It opens no transaction; gravarSimples does that around the four
    // tables.
    void gravar(const QString& NumNF)
    {
        for (const Linha& l : linhas_) {
            for (int i = 0; i < l.colunas.size(); ++i) {
                TParam& p = q_.ParamByName(l.colunas.at(i));
                // Only the invoice number changes; every other column repeats what the first save
                // stored.
                p.Value = l.colunas.at(i) == QLatin1String("NUMNF") ? QVariant(NumNF) : l.valores.at(i);
            }
            q_.ExecSQL();
        }
    }

private:
    TSQLQuery q_;
    std::vector<Linha> linhas_;
};

// Both figures are in milliseconds.
struct Tempos {
    double mediana;
    double pior;
};

// Hands the run's index to the measured function, which turns it into a fresh invoice number.
// Vezes must be at least 1, as an empty list has no median or slowest time.
Tempos medir(int Vezes, const std::function<void(int)>& Medido)
{
    std::vector<double> tempos;
    QElapsedTimer relogio;
    for (int n = 0; n < Vezes; ++n) {
        relogio.start();
        Medido(n);
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    // With 31 runs this is index 15, with 15 times on either side. An even count would give the
    // upper of the two middle times.
    return {tempos[tempos.size() / 2], tempos.back()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("NOTA.FDB"));
    gerarCadastros(banco);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(cn, QStringLiteral("01"), nullptr);
    auto venda = montarVenda();

    // A first save warms the caches and gives the rows the plain inserts
    // write again.
    const auto salvar = [&](const QString& NumNF) {
        // The same sale is saved over and over, so the number has to change in all three objects
        // before each save.
        venda->Numnf = NumNF;
        venda->GetTranspnf()->SetNumnf(NumNF);
        venda->GetComplnf()->SetNumnf(NumNF);
        emissor->GravaNota(*venda);
    };
    salvar(numeroNota(1));
    // Numbers 100 to 130, clear of invoice 1, whose rows are read back below.
    const Tempos gravaNota = medir(kVezes, [&](int n) { salvar(numeroNota(100 + n)); });

    TSQLConnection& proprio = banco.cn;
    const std::vector<Linha> linhasCabecalho = lerLinhas(proprio, QStringLiteral("NFSAIDC"), numeroNota(1));
    const std::vector<Linha> linhasItens = lerLinhas(proprio, QStringLiteral("NFSAIDI"), numeroNota(1));
    const std::vector<Linha> linhasTransporte = lerLinhas(proprio, QStringLiteral("TRANSPNF"), numeroNota(1));
    const std::vector<Linha> linhasComplemento = lerLinhas(proprio, QStringLiteral("COMPLNF"), numeroNota(1));
    // The plain inserts of one invoice: with PreparadosAntes their
    // statements were prepared once for every run; otherwise each run
    // prepares its own, as the save of a single invoice does.
    struct Insercoes {
        InsercaoSimples cabecalho, itens, transporte, complemento;
        TSQLQuery pedido;
    };
    const auto novasInsercoes = [&] {
        // The braces fill the members in their declared order, so the two must stay in step. Each
        // insert takes its own copy of the rows, leaving the lists read above intact for the next
        // set.
        auto i = std::unique_ptr<Insercoes>(new Insercoes{
            InsercaoSimples(proprio, QStringLiteral("NFSAIDC"), linhasCabecalho),
            InsercaoSimples(proprio, QStringLiteral("NFSAIDI"), linhasItens),
            InsercaoSimples(proprio, QStringLiteral("TRANSPNF"), linhasTransporte),
            InsercaoSimples(proprio, QStringLiteral("COMPLNF"), linhasComplemento), TSQLQuery(&proprio)});
        i->pedido.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S', DATAFATURA = :DATA WHERE CODEMPRESA = "
                                          "'01' AND TIPOPEDIDO = '55' AND CODPEDIDO = '00000001'");
        return i;
    };
    // One transaction covers the order update and the four tables. The update hits the same order
    // in every run; only the invoice number differs.
    const auto gravarSimples = [&](Insercoes& I, const QString& Numero) {
        proprio.StartTransaction({});
        I.pedido.ParamByName(QStringLiteral("DATA")).SetAsDateTime(venda->DtEmissao);
        I.pedido.ExecSQL();
        I.cabecalho.gravar(Numero);
        I.itens.gravar(Numero);
        I.transporte.gravar(Numero);
        I.complemento.gravar(Numero);
        proprio.Commit({});
    };
    // Built outside the measurement, so creating the objects and copying the rows is not timed in
    // the first series.
    std::unique_ptr<Insercoes> preparadas = novasInsercoes();
    const Tempos simples = medir(kVezes, [&](int n) { gravarSimples(*preparadas, numeroNota(500 + n)); });
    const Tempos simplesPreparando = medir(kVezes, [&](int n) {
        // Built and destroyed inside the measured function, so its time includes composing the SQL
        // and copying the rows as well as preparing.
        std::unique_ptr<Insercoes> proprias = novasInsercoes();
        gravarSimples(*proprias, numeroNota(700 + n));
    });

    std::printf("GravaNota, %d itens:        mediana %8.2f ms, pior %8.2f ms\n", kItens, gravaNota.mediana,
                gravaNota.pior);
    std::printf("Inserções simples, %d itens: mediana %8.2f ms, pior %8.2f ms\n", kItens, simples.mediana,
                simples.pior);
    std::printf("Inserções simples, preparadas a cada nota: mediana %8.2f ms, pior %8.2f ms\n",
                simplesPreparando.mediana, simplesPreparando.pior);
    // Above 1 the issuer is the slower: medians of 30 ms and 20 ms print 1.50.
    std::printf("Razão (medianas), inserções preparadas uma vez: %.2f\n", gravaNota.mediana / simples.mediana);
    std::printf("Razão (medianas), inserções preparadas a cada nota: %.2f\n",
                gravaNota.mediana / simplesPreparando.mediana);
    // Done before main returns, while the database object declared above still exists.
    TEmissorNFBO::destruirInstancia();
    return 0;
}
